// The post dialog of the member page: one select box per post, appointing the chosen post to a
// member (the master's post only after a confirmation).
#pragma once
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "net/records/GangRecords.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}
class UDButton;
class UDSelectBox;

class MyGang_offer : public ccbClass<MyGang_offer, cocos2d::CCSprite>,
                     public once_singleton<MyGang_offer>,
                     public UIHandleTouchDelegate {
public:
    using once_singleton<MyGang_offer>::singleton;
    static constexpr const char* kClassName = "MyGang_offer";
    // Also the upper bound of the posts that offerClicked sends directly, so a post numbered above
    // it would not be sent at all.
    static constexpr int kMasterPost = 4;
    static constexpr int kHelpId = 19;
    static constexpr int kHelpTag = 11;

    static MyGang_offer* createWithData(const GangMemberPojo& member);
    // Can be called again to show another member; it resets the choice and the offer button each
    // time.
    bool initWithData(const GangMemberPojo& member);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    // Claims each touch offered to the dialog, wherever it lands.
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }

    void selectBoxClicked(cocos2d::CCObject* sender);
    void offerClicked(cocos2d::CCObject* sender = nullptr);
    void infoClicked(cocos2d::CCObject* sender = nullptr);
    // The default argument lets code call the handler without a sender, as offerClicked does when
    // it closes the dialog.
    void closeClicked(cocos2d::CCObject* sender = nullptr);

    int32_t getMemberId() const { return m_memberId; }
    int getChosenPost() const { return m_chosenPost; }
    int getCurrentPost() const { return m_currentPost; }
    // Returns null when no box carries the post as its tag.
    UDSelectBox* boxOfPost(int post) const;
    UDButton* getOfferButton() const { return m_offerBtn; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLab; }

private:
    void choose(UDSelectBox* box);
    void showOfferButton();

    // While this is -1 offerClicked returns early, neither sending nor closing.
    int32_t m_memberId = -1;
    std::string m_memberName;
    // Changes together with m_chosenPost: null goes with -1, otherwise the post is this box's tag.
    // It points at one of m_boxes.
    UDSelectBox* m_chosen = nullptr;
    int m_chosenPost = -1;
    int m_currentPost = -1;
    // Plain pointers that are not retained here; the boxes belong to the layout's node tree and
    // are valid only as long as it holds them.
    std::vector<UDSelectBox*> m_boxes;
    cocos2d::CCLabelTTF* m_nameLab = nullptr;
    UDButton* m_offerBtn = nullptr;
    UDButton* m_infoBtn = nullptr;
    UDButton* m_close = nullptr;
};

class MyGang_offerLoader : public ccbClassLoader<MyGang_offer, MyGang_offerLoader, cocos2d::extension::CCSpriteLoader> {};
