// The skill-learning panel: the hero's five career skills as cells with icon, level line and
// upgrade mark, the hero's level, experience, money and training; a touched icon opens a bubble
// with the skill's details and the button that learns or levels it up.
#pragma once
#include <memory>
#include <vector>

#include "ext/CCStandardLoaders.h"
#include "roles/GuideTargets.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d
// The header holds these types only by pointer, so naming them is enough here; code that reads a
// record's fields or calls a button has to include their own headers.
struct SkillPanelInfoBean;
class SkillIcon;
class TagParser;
class UDButton;

// One cell of the panel, built from its own layout. Its node pointers start null and are filled
// through onAssignCCBMemberVariable while the layout is read, so the getters return null until
// then and must not be relied on earlier.
class NewSkillViewCell : public ccbClass<NewSkillViewCell, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "NewSkillViewCell";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kLearnedFrame = "jineng_iconbox_01.png";
    static constexpr const char* kLockedFrame = "jineng_iconbox_02.png";
    static constexpr float kArrowBob = 8;
    static constexpr float kArrowSeconds = 0.5f;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void setSkillStatus(const SkillPanelInfoBean* record);

    SkillIcon* getSkillIcon() const { return m_icon; }
    cocos2d::CCLabelTTF* getLevelDes() const { return m_levelDes; }
    cocos2d::CCSprite* getUpdateFlag() const { return m_updateFlag; }
    cocos2d::CCSprite* getMaxFlag() const { return m_maxFlag; }

private:
    cocos2d::CCSprite* m_labelBg = nullptr;
    cocos2d::CCLabelTTF* m_name = nullptr;
    cocos2d::CCSprite* m_skillBtn = nullptr;
    SkillIcon* m_icon = nullptr;
    cocos2d::CCLabelTTF* m_levelDes = nullptr;
    cocos2d::CCSprite* m_updateFlag = nullptr;
    cocos2d::CCSprite* m_maxFlag = nullptr;
};

// The panel is at once a sprite, a touch delegate and the guide's target. The guide's interface
// has the same short name, so the base must be written with its namespace; inside this class the
// plain name means the class itself.
class NewSkillView : public ccbClass<NewSkillView, cocos2d::CCSprite>,
                     public UIHandleTouchDelegate,
                     public guide::NewSkillView {
public:
    static constexpr const char* kClassName = "NewSkillView";
    static constexpr const char* kFolder = "ccb/ccb";
    // Sizes m_cellMembers, so valid slots run from 0 to 4.
    static constexpr int kCells = 5;
    static constexpr int kSkillMenuItem = 1;
    // One pointer shared by the whole program, null at start. It keeps nothing alive, so code that
    // reads it has to test it first.
    static inline NewSkillView* openedView = nullptr;

    ~NewSkillView() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void setSkillInfos();
    void refreshSkillInfos() { setSkillInfos(); }
    // Taking a single CCObject pointer and returning nothing gives this method, like the touch and
    // close handlers below, the shape cocos2d-x needs for an object selector; changing the
    // signature breaks such use.
    void rolePropertyChanged(cocos2d::CCObject* object);
    void skillIconTouched(cocos2d::CCObject* sender);
    void close(cocos2d::CCObject* sender);

    cocos2d::CCNode* getSkillCell(int index) override;
    cocos2d::CCNode* getCloseBtn() override;
    NewSkillViewCell* getCell(int index) const;

private:
    void showExp();
    void showMoney();
    void showTraining();

    cocos2d::CCLabelBMFont* m_curLevel = nullptr;
    cocos2d::CCLabelBMFont* m_curExp = nullptr;
    cocos2d::CCLabelBMFont* m_curMoney = nullptr;
    cocos2d::CCLabelTTF* m_training = nullptr;
    UDButton* m_close = nullptr;
    NewSkillViewCell* m_cellMembers[kCells] = {};
    // Both lists hold plain pointers: clearing or copying them neither releases nor retains a
    // node.
    std::vector<NewSkillViewCell*> m_cells;
    std::vector<SkillIcon*> m_icons;
};

class NewSkillViewTips : public cocos2d::extension::CCScale9Sprite,
                         public UIHandleTouchDelegate,
                         public guide::NewSkillViewTips {
public:
    static constexpr float kWidth = 330;
    static constexpr float kHeight = 520;
    static constexpr float kEdge = 20;
    static constexpr int kRowInterval = 5;
    static constexpr int kTextSize = 22;
    // Text lines are 300 wide in a bubble of 330, which leaves 30 units across for the margins;
    // change the two widths together.
    static constexpr int kTextWidth = 300;
    static inline NewSkillViewTips* openedView = nullptr;

    // The constructor and initWith are private, so outside code gets a bubble only through here.
    static NewSkillViewTips* create(cocos2d::CCNode* icon, const SkillPanelInfoBean* record);
    ~NewSkillViewTips() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    cocos2d::CCNode* makeInfoNode(const SkillPanelInfoBean* record);
    void refreshInfoNode();
    void autoAdjustPosition();
    void funcBtnClicked(cocos2d::CCObject* sender = nullptr);
    void touchAllEnd(cocos2d::CCObject* object);
    // The default sender lets code close the bubble directly as well as from a button;
    // funcBtnClicked has the same default.
    void closeTips(cocos2d::CCObject* sender = nullptr);

    UDButton* getBtnFunc() const { return m_funcBtn; }
    cocos2d::CCNode* getLearnBtn() override;
    cocos2d::CCLabelBMFont* getFuncLabel() const { return m_funcLabel; }
    // The text the details show, as markup (what the scroll view's node was made from).
    const std::string& getInfoMarkup() const { return m_markup; }

private:
    NewSkillViewTips();
    bool initWith(cocos2d::CCNode* icon, const SkillPanelInfoBean* record);
    void placeInfo(cocos2d::CCNode* info);

    // The bubble keeps the skill's id and no pointer to the record it was made from, so a refresh
    // has to find the record again by this id.
    int m_skillId = 0;
    // The icon's centre and size are copies, so placing the bubble from them doesn't need the icon
    // node to be alive.
    cocos2d::CCPoint m_iconCentre;
    cocos2d::CCSize m_iconSize;
    UDButton* m_closeBtn = nullptr;
    UDButton* m_funcBtn = nullptr;
    cocos2d::CCLabelBMFont* m_funcLabel = nullptr;
    cocos2d::extension::CCScrollView* m_scroll = nullptr;
    // TagParser is only declared in this header, and unique_ptr needs the full type to delete it.
    // That is why the destructor and constructor must be defined in a source file that includes
    // the parser, not inline here.
    std::unique_ptr<TagParser> m_parser;
    std::string m_markup;
    bool m_watchingTouchEnd = false;
};

// The panel's layout nests each cell's own layout as a sub-file.
class NewSkillViewCellLoader : public ccbClassLoader<NewSkillViewCell, NewSkillViewCellLoader, cocos2d::extension::CCNodeLoader> {};
// The node loader named last has to suit the class's cocos2d base: a sprite loader for this panel,
// which is a CCSprite, and a plain node loader for the cell, which is a CCNode.
class NewSkillViewLoader : public ccbClassLoader<NewSkillView, NewSkillViewLoader, cocos2d::extension::CCSpriteLoader> {};
