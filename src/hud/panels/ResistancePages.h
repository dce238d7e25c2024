// The role window's fourth tab: the element page (ice, fire, wind and shock attack, defence and
// defence piercing) and, behind a two-button segment, the status page (stun, binding, silence
// and slowing values and the two critical-hit resistances). Every value has a tip button.
#pragma once
#include <string>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
// Forward declarations are enough here, since the header only stores and returns pointers to these
// types.
class CCLabelBMFont;
}  // namespace cocos2d
class PropertyTips;
class UDButton;


// The status page, which takes touches itself: while on stage and visible it claims those inside
// its own area. Its values are written once on load and then one by one as property notifications
// arrive.
class ResistancePanel : public ccbClass<ResistancePanel, cocos2d::CCNode>, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "ResistancePanel";
    // Must equal the number of rows in kStatusValues: two critical-hit values plus four groups of
    // four.
    static constexpr int kValueCount = 18;
    // The dispatcher asks smaller numbers first, so this page comes before delegates registered at
    // 0.
    static constexpr int kTouchPriority = -128;

    void initAllStatus();
    void delayInit() { initAllStatus(); }
    void propertyChanged(cocos2d::CCObject* member);
    void menuCallBack(cocos2d::CCObject* sender);
    void showTipsAction(const std::string& text, const cocos2d::CCPoint& point);
    void tipsActionCallBack(float dt);
    cocos2d::CCLabelBMFont* label(const std::string& name);
    PropertyTips* getTips() { return m_tips; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    // Starts as null and is filled while the layout binds. The labels belong to the node tree, so
    // these pointers own nothing.
    cocos2d::CCLabelBMFont* m_labels[kValueCount] = {};
    // Set through the reference passed to PropertyTips::showOn. It stays non-null while the bubble
    // is merely hidden; only tipsActionCallBack clears it.
    PropertyTips* m_tips = nullptr;
};

class ResistancePanelLoader : public ccbClassLoader<ResistancePanel, ResistancePanelLoader, cocos2d::extension::CCNodeLoader> {};

// Holds the element values and owns the switch to the status page, which it adds as its own child
// beside the element layer. Hiding that layer therefore leaves the status page and the segment in
// place.
class ResistanceElement : public ccbClass<ResistanceElement, cocos2d::CCSprite>, public UDStackSegmentDelegate {
public:
    static constexpr const char* kClassName = "ResistanceElement";
    // RoleInfo opens this page through its own constant of the same value, so moving the layouts
    // means changing both.
    static constexpr const char* kFolder = "ccb/person/";
    // Four elements with three values each, matching the rows of kElementValues.
    static constexpr int kValueCount = 12;

    void setValues();
    void propertyChanged(cocos2d::CCObject* member);
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void menuCallBack(cocos2d::CCObject* sender);
    void showTipsAction(const std::string& text, const cocos2d::CCPoint& point);
    void tipsActionCallBack(float dt);
    void closeClicked();
    cocos2d::CCLabelBMFont* label(const std::string& name);
    cocos2d::CCNode* getElementLayer() { return m_layer; }
    ResistancePanel* getStatusPage() { return m_statusPage; }
    UDStackSegment* getSegment() { return m_segment; }
    PropertyTips* getTips() { return m_tips; }

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    // Stays null if the layout has no "layer_1"; switching then affects the status page alone.
    cocos2d::CCNode* m_layer = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCLabelBMFont* m_labels[kValueCount] = {};
    ResistancePanel* m_statusPage = nullptr;  // a child
    UDStackSegment* m_segment = nullptr;      // a child while on stage
    PropertyTips* m_tips = nullptr;
};

class ResistanceElementLoader
    : public ccbClassLoader<ResistanceElement, ResistanceElementLoader, cocos2d::extension::CCSpriteLoader> {};
