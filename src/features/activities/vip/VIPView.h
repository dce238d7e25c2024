// The VIP window under the "vipTag" tab bar: recharge progress and the next level's tip over one
// page per VIP level with that level's welfare package (tab 0), or the privileges of the current
// level, each used through the server (tab 1).
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "hud/HudWindows.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageView.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
// Pointers and references are the only uses of these types here, so forward declarations are
// enough. Code that calls through one of the getters has to include that type's own header.
class CCTouch;
namespace extension {
class CCScale9Sprite;
class CCScrollView;
}  // namespace extension
}  // namespace cocos2d
class RatioBar;
class UDButton;
class UDFormatText;
class VIPLabel;
struct Welfare;

// One level's page: its welfare package's texts, contents and claim button.
class VIPDetailNode : public ccbClass<VIPDetailNode, cocos2d::CCNode>, public UDPageViewGridDelegate {
public:
    static constexpr const char* kClassName = "VIPDetailNode";
    static constexpr const char* kFolder = "ccb/ccb/";

    // Null when the level has no VIP welfare package.
    static VIPDetailNode* createWithLevel(const int& level);
    // Second half of createWithLevel, public like the factory. A node made any other way keeps
    // m_level at -1 until a level is set.
    bool initWithLevel(int level);

    int getLevel() const { return m_level; }
    // Stores the number and nothing else, so texts, grid cells and button that are already built
    // stay as they are until they are refreshed.
    void setLevel(int level) { m_level = level; }
    void getWelfareBtnClicked();
    void welfareGetted();
    void refreshContent();
    UDButton* getWelfareBtn() const { return _getWelfareBtn; }
    UDPageViewGrid* getGrid() const { return m_grid; }

    // The index runs over the fixed five cells, 0 to 4, whatever the package holds, so an index
    // past the last item has to be handled as well.
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override { return 5; }
    cocos2d::CCSize cellSizeInPageView(UDPageViewGrid* grid) override { return cocos2d::CCSize(78, 78); }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    // The CCB reader calls this for each named node of the layout. The result tells it whether the
    // node was taken.
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    // Called once the node and its children are read, so work that needs the assigned members
    // belongs here and not in a constructor.
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    const Welfare* package() const;

    // -1 stands for no level yet, since 0 could be taken for a real one.
    int m_level = -1;
    UDPageViewGrid* m_grid = nullptr;
    cocos2d::CCNode* _welfareLabel = nullptr;
    cocos2d::CCNode* _packageLabel = nullptr;
    UDFormatText* _desc = nullptr;
    UDButton* _getWelfareBtn = nullptr;
};

// Empty because the template supplies the loader. The type lets the CCB reader build a
// VIPDetailNode for that custom class.
class VIPDetailNodeLoader : public ccbClassLoader<VIPDetailNode, VIPDetailNodeLoader, cocos2d::extension::CCNodeLoader> {};

// The privileges of the current level, two to a row.
class VIPFeatureNode : public cocos2d::CCNode, public virtual Lifeline {
public:
    static VIPFeatureNode* create();
    ~VIPFeatureNode() override;

    void refreshContent();
    void functionClicked(cocos2d::CCObject* sender);
    void useVipFunction();
    // Returned by reference: it changes with the member and ends with the node, so copy it to keep
    // it longer.
    const std::string& getPendingKey() const { return m_pendingKey; }
    // The function button of an index, or null.
    UDButton* functionButton(int index) const;

    // An override has to pass on to CCNode::onExit, which the children and the node's running
    // state depend on.
    void onExit() override;

private:
    bool init() override;

    cocos2d::extension::CCScrollView* m_scroll = nullptr;
    std::string m_pendingKey;
};

class VIPView : public ccbClass<VIPView, cocos2d::CCSprite>,
                public UDPageViewDelegate,
                public hud::TabbedPage,
                public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "VIPView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kTag = 33;
    static constexpr int kContentTag = 10;
    // getTip finds its node by this tag, so no other direct child may use 20.
    static constexpr int kTipTag = 20;

    // One pointer for the whole program, holding no reference. Test it for null before use.
    static inline VIPView* openedView = nullptr;

    static VIPView* createCCBNode();

    void changeViewType(int type) override;
    // Both arguments are bools, so swapping them still compiles: the level flag comes first, the
    // recharge flag second.
    void refreshVipInfo(const bool& levelChanged, const bool& rechargeChanged);
    void welfareGetted(int level);
    void setLevelProgress();
    void addRechargeTipLabel();
    void closeClicked();
    void rechargeClicked();
    // Takes a sender, as a menu handler does. The similarly named pageChangeCallBack is the page
    // view's delegate call and receives the page number.
    void changePageCallBack(cocos2d::CCObject* sender);
    void pageChangeCallBack(UDPageView* view, int page) override;

    int getCurPage() const { return m_curPage; }
    int getPageCount() const { return m_pageCount; }
    UDPageView* getPageView() const { return m_pageView; }
    VIPFeatureNode* getFeatureNode();
    VIPDetailNode* detailForLevel(int level);
    cocos2d::CCNode* getProgressLabel() const { return m_progressLabel; }
    VIPLabel* getBadge() const { return m_badge; }
    RatioBar* getProgressBar() const { return _progressBar; }
    // Looked up on each call and not cached, so it gives null while no tip is attached.
    cocos2d::CCNode* getTip() { return getChildByTag(kTipTag); }
    UDButton* getLeftBtn() const { return _leftBtn; }
    UDButton* getRightBtn() const { return _rightBtn; }

    // Returning true claims the touch, so its later move and end events come to this view.
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void updateArrows();

    int m_pageCount = 0;
    // Starts at 0 together with m_pageCount, so 0 is a real page only when the count is above
    // zero.
    int m_curPage = 0;
    UDPageView* m_pageView = nullptr;
    VIPLabel* m_badge = nullptr;
    cocos2d::CCNode* m_progressLabel = nullptr;
    cocos2d::extension::CCScale9Sprite* _background = nullptr;
    RatioBar* _progressBar = nullptr;
    UDButton* _close = nullptr;
    UDButton* _recharge = nullptr;
    UDButton* _leftBtn = nullptr;
    UDButton* _rightBtn = nullptr;
};

// Based on CCSpriteLoader because VIPView is a CCSprite, which lets the layout set sprite
// properties on it.
class VIPViewLoader : public ccbClassLoader<VIPView, VIPViewLoader, cocos2d::extension::CCSpriteLoader> {};
