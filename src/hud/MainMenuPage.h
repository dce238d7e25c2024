// The row of main-menu items in the lower part of the main page: bag, skills, pets, quests, the
// stove, forging, team, gang, arena, social and functions. An item shows once the server has
// opened its function for the hero; a function opened while playing is announced and its icon
// flies into its place in the row. Each item opens its window, most of them as a tab bar whose
// tabs the page fills.
#pragma once
#include <vector>

#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "ext/CCBAnimationManager.h"
#include "ext/CCStandardLoaders.h"
#include "hud/AddFuncBtnLayer.h"
#include "hud/GuideTargets.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDTabBar.h"

namespace cocos2d {
class CCMenu;
class CCSprite;
}  // namespace cocos2d

enum kViewType : int {
    kViewNone = -1,
    kViewBag = 0,
    kViewSkill = 1,
    kViewPet = 2,
    kViewTask = 3,
    kViewStove = 4,
    kViewForging = 5,
    kViewTeam = 6,
    kViewGang = 7,
    kViewArena = 8,
    kViewSocial = 9,
    kViewFunction = 10,
    kViewPlayerDetail = 12,
};

class MainMenuPage : public ccbClass<MainMenuPage, cocos2d::CCLayer>,
                     public UDTabBarDelegate,
                     public cocos2d::extension::CCBAnimationManagerDelegate,
                     public AddFuncBtnLayerDelegate,
                     public guide::MainMenuPage {
public:
    static constexpr const char* kLayoutName = "MainMenuPage";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    // Item row: the k-th opened item's place.
    static constexpr float kItemX0 = 55;
    static constexpr float kItemStep = 90;
    static constexpr float kItemY = 0.6f;
    static constexpr float kFlightTargetY = 14.1f;
    static constexpr int kLastFunctionBit = 10;
    static constexpr int kFunctionMember = 139;  // kPlayerMem of the opened-functions value
    static constexpr float kRowDownY = -130;
    static constexpr float kRowSpeed = 300;
    static constexpr float kMakeRoomDelay = 0.7f;
    static constexpr float kMakeRoomSeconds = 0.5f;
    static constexpr float kFlightSeconds = 1.5f;
    static constexpr int kAnnouncementZ = 44;
    static constexpr int kGangTag = 40;
    static constexpr int kSocialContentTag = 100;
    static constexpr int kParticleType = 2;

    ~MainMenuPage() override;

    // The open main menu (on stage), or null.
    static ::MainMenuPage* openedView;
    // The menu of the HUD page the game holds, or null; never builds one. A menu page made
    // otherwise (a layout read on its own) is not the game's.
    static ::MainMenuPage* existing();
    // The page from its layout (autoreleased), or null when the layout cannot be read.
    static ::MainMenuPage* createFromLayout();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override {}

    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;
    void AddFuncBtnLayerClosed(int viewType) override;

    int getViewType() const { return m_viewType; }
    void setViewType(int type) { m_viewType = type; }
    int getDefaultViewType() const { return m_defaultViewType; }
    void setDefaultViewType(int type) { m_defaultViewType = type; }
    int get_defaultIndex() const { return m_defaultIndex; }
    void set_defaultIndex(int index) { m_defaultIndex = index; }
    const std::vector<unsigned char>& getOpenedFuncs() const { return m_openedFuncs; }
    void setOpenedFuncs(const std::vector<unsigned char>& funcs) { m_openedFuncs = funcs; }
    const std::vector<unsigned char>& getWaitingFuncs() const { return m_waitingFuncs; }
    void setWaitingFuncs(const std::vector<unsigned char>& funcs) { m_waitingFuncs = funcs; }
    cocos2d::CCSprite* getNewFuncIcon() const { return m_newFuncIcon; }
    bool getIsNewFuncOpening() const { return m_isNewFuncOpening; }
    void setIsNewFuncOpening(bool opening) { m_isNewFuncOpening = opening; }

    void buttonClicked(cocos2d::CCObject* sender);
    void openViewForType(int view, int index);
    // The window the last item opened, while it is open.
    cocos2d::CCNode* getOpenedWindow() const {
        return m_openedWindow && m_openedWindow->getParent() ? m_openedWindow : nullptr;
    }
    // The item of a view type, or null.
    cocos2d::CCNode* getItemByType(int view) override;
    cocos2d::CCMenu* getMenu() const { return m_menu; }

    void move_menuItems_node(bool down);
    void setDownNodeVisible(const bool& visible);
    bool isDownNodeVisible() const { return m_downNodeVisible; }
    cocos2d::CCNode* getDownNode() const { return m_downNode; }
    void setDownNode(cocos2d::CCNode* node) { m_downNode = node; }
    // The open page's row flag; false when no page is open.
    static bool menuItemsVisible() { return openedView && openedView->m_menuItemsVisible; }
    bool isMenuItemsVisible() override { return m_menuItemsVisible; }

    void hideMenuPage();
    void removeFromParent() override { hideMenuPage(); }

    void addNoticeFlagForMenuItem(int view);
    void removeNoticeFlagForMenuItem(int view);

    void showNewFuncBtn(int view);
    void updateFuncBtns(cocos2d::CCObject* object);
    void arrangeFuncBtns(int view);
    void btnFly(int view);
    void btnFlyCallBack(int view);
    void btnFlyEnd(int view);

private:
    cocos2d::CCNode* makeWindow(int view, int index);
    cocos2d::CCNode* tabBarOver(const char* titlesKey, int index);
    cocos2d::CCNode* socialTab(UDTabBar* bar, int index);
    int heroFunctions() const;
    void flyStarted();
    void flyEnded();

    cocos2d::CCMenu* m_menu = nullptr;       // bound from the layout
    cocos2d::CCNode* m_downNode = nullptr;   // bound from the layout
    cocos2d::CCNode* m_openedWindow = nullptr;  // retained, so a window that closed itself is seen
    cocos2d::CCNode* m_particle = nullptr;      // not retained: a child of the menu's parent
    cocos2d::CCSprite* m_newFuncIcon = nullptr; // not retained: held by the window root
    int m_viewType = kViewNone;
    int m_defaultViewType = kViewNone;
    int m_defaultIndex = 0;
    std::vector<unsigned char> m_openedFuncs;
    std::vector<unsigned char> m_waitingFuncs;
    int m_flyingView = kViewNone;
    bool m_isNewFuncOpening = false;
    bool m_menuItemsVisible = true;
    bool m_downNodeVisible = true;
};

class MainMenuPageLoader : public ccbClassLoader<MainMenuPage, MainMenuPageLoader, cocos2d::extension::CCLayerLoader> {};
