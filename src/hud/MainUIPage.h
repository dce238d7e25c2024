// The in-game heads-up display: one layer over the map for the whole time the player is in the
// game scene. It holds the heads, the experience bar, the map name, the HUD menu items, the
// function list, the task/team bar, the chat float box, the notice buttons and the main menu
// page; it reacts to calls from the message handlers and opens most windows of the game through
// the window root. Built from its layout by Instance(); a bare page (create()) works with every
// member empty.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "entry/notice/NoticeView.h"
#include "ext/CCBAnimationManager.h"
#include "ext/CCStandardLoaders.h"
#include "hud/GuideTargets.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDTabBar.h"

namespace hud {
class PetBarView;
}  // namespace hud
namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
class CCMenu;
class CCMenuItem;
class CCMenuItemImage;
class CCSprite;
}  // namespace cocos2d
class MedicineShortcut;
class DynamicMenu;
class MainMenuPage;
class MainMutualMenu;
class RatioBar;
class StrokeLabel;
class UDButton;
class UDCutNode;

// Tags of the HUD menu items that code relies on; the layout gives the others theirs.
enum kHUDMenuType : int {
    kHUDMenuWelfareNotice = 1,
    kHUDMenuDailyActivity = 2,
    kHUDMenuRedWelfare = 3,
    kHUDMenuMall = 6,
    kHUDMenuVipWelfare = 7,
    kHUDMenuRecharge = 8,
    kHUDMenuActivity = 11,
    kHUDMenuLast = 12,
};

class MainUIPage : public ccbClass<MainUIPage, cocos2d::CCLayer>,
                   public UDTabBarDelegate,
                   public cocos2d::extension::CCBAnimationManagerDelegate,
                   public guide::MainUIPage {
public:
    static constexpr const char* kLayoutName = "MainUIPage";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    // What the tab bar the page delegates for shows: 1 VIP, 2 money exchange.
    static constexpr int kViewTypeVip = 1;
    static constexpr int kViewTypeMoneyExchange = 2;
    static constexpr int kViewTypeNpcShop = 0;
    static constexpr int kVipTag = 33;
    static constexpr int kMoneyExchangeTag = 37;
    static constexpr int kRechargeTag = 34;
    static constexpr int kWelfareTag = 45;
    static constexpr int kRankTag = 39;
    static constexpr int kHangTag = 46;
    static constexpr int kMysteryShopTag = 24;
    static constexpr int kMysteryShopZOrder = 24;
    static constexpr const char* kStartImageFrame = "count_down_start.png";
    static constexpr int kStartImageTag = 50;
    static constexpr float kStartImageTime = 0.5f;
    static constexpr int kLightTag = 100;
    static constexpr int kTouchPriority = 2;
    static constexpr int kKillerModeLevel = 40;
    static constexpr int kCompetitionLevel = 40;
    static constexpr int kUpgradeTipLevel = 10;
    static constexpr long long kDelayWarningMs = 1000;
    static constexpr int kFirstRechargeIcon = 20009;
    static constexpr const char* kRechargeFrame = "small_icon_recharge.png";
    static constexpr const char* kFirstRechargeFrame = "small_icon_firstrecharge.png";
    static constexpr const char* kKillerFrame = "PVP_button01_02.png";
    static constexpr const char* kPeaceFrame = "PVP_button01_01.png";
    static constexpr float kFuncListOpenX = 190;
    static constexpr float kFuncListOpenSeconds = 0.2f;
    static constexpr float kFuncListCloseSeconds = 0.3f;
    static constexpr float kShortcutUIDelay = 0.5f;
    static constexpr float kPotion1Y = 170;
    static constexpr float kPotion2Y = 263;
    static constexpr float kOutOfSight = 5000;
    static constexpr float kPotionRight = 50;
    static constexpr const char* kCanUpgrade = "canUpgrade";
    static constexpr const char* kShortcutUIClose = "shortcut_UI_close";

    ~MainUIPage() override;
    // The single HUD, built from its layout on first call (a bare page when the layout cannot be
    // read) and kept until purgeInstance().
    static MainUIPage* Instance();
    static void purgeInstance();
    // Makes the page the one the game holds in place of any held before (Instance() holds the page
    // it builds); for a page built otherwise that stands for the game's, such as a bare one.
    static void hold(MainUIPage* page);
    // The page Instance() holds, the one the game shows; never builds one (an entry screen has no
    // HUD). A page made otherwise (a layout read on its own, a bare create()) is not the game's.
    static MainUIPage* existing() { return s_held; }
    // Creation steps after the layout: chat box, main menu page, task/team bar, notice buttons.
    void initInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    // The HUD never takes a touch: what misses its buttons goes to the map.
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return false; }
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override {}

    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // The joystick, null before the first scene load. Kept (retained) and shown on the page.
    cocos2d::CCNode* getStick() const { return m_stick; }
    void setStick(cocos2d::CCNode* stick);

    void addStartImg();
    void removeStartImg();
    // The node at the page's upper right that holds the server-driven function buttons.
    cocos2d::CCNode* getRightUpNode();

    // Peace/killer switch: shown on maps that allow PvP, from level 40.
    void updatePVPMode(bool show);
    bool getPVPMode() const { return m_pvpMode; }
    void switchPVPMode(cocos2d::CCObject* sender = nullptr);

    // Whether the game-notice and daily-activity windows open after entering the game.
    static inline bool _showDailyActiveView = true;
    static inline bool& _showGameNoticeView = NoticeView::showGameNoticeView;
    bool haveShortcutUI() const { return _showGameNoticeView || _showDailyActiveView; }
    void showShortcutUI();
    void shortcutUICloseNotify(cocos2d::CCObject* object);
    void shortcutUIAction(float dt);

    // HUD menu items.
    void button_welfare(cocos2d::CCObject* sender = nullptr);
    void button_redwelfare(cocos2d::CCObject* sender = nullptr);
    void button_normalday(cocos2d::CCObject* sender = nullptr);
    void button_store(cocos2d::CCObject* sender = nullptr);
    void button_vip(cocos2d::CCObject* sender = nullptr);
    void button_recharge(cocos2d::CCObject* sender = nullptr);
    void button_first_recharge(cocos2d::CCObject* sender = nullptr);
    void button_competition(cocos2d::CCObject* sender = nullptr);
    void button_activity(cocos2d::CCObject* sender = nullptr);
    void button_rank(cocos2d::CCObject* sender = nullptr);
    void button_user_centre(cocos2d::CCObject* sender = nullptr);
    void button_hang(cocos2d::CCObject* sender = nullptr);
    void button_attack(cocos2d::CCObject* sender = nullptr);
    void openMiniMap(cocos2d::CCObject* sender = nullptr);

    int getCurViewType() const { return m_curViewType; }
    void setCurViewType(int type) { m_curViewType = type; }
    // The view of the tab bar's tab for the current view type; null for a view not built yet.
    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;

    // Skill bar and potions (MainUIPageBars.cpp).
    static constexpr int kSkillButtons = 5;
    static constexpr float kSkillButtonZoom = 0.08f;
    static constexpr int kFourSkillCareer = 2;  // the career whose fifth skill takes button 4
    static constexpr const char* kSkillSheet = "plist/skillIcon_%d";
    static constexpr const char* kAttackFrame = "hud_navigation_up_%d.png";
    void initShortcutIcons();
    // The server used a potion: kind 1 health, 2 mana.
    void doEatMedicine(int kind, int articleId);
    MedicineShortcut* getMedicineShortcut(int kind) const;
    // Dungeon block.
    static constexpr float kInstanceUpdateSeconds = 1.0f;
    void showInstanceTips(bool show);
    void updateInstanceInfo(float dt);
    void showTowerPercent(bool show);
    // Activity entrances the server switches on and off.
    static constexpr int kEntranceWindow = 31;
    static constexpr int kShownEntrances = 4;
    struct Entrance {
        int type;
        std::string key;
    };
    void updateUnityEnterance(bool open, int type);
    static std::string getUEMenuFuncKey(int type);
    void addUEMenu(int type, const std::string& key);
    void removeUEMenu(int type, const std::string& key);
    void arrangeUEMenu();
    void unityEnteranceMenuCallBack(cocos2d::CCObject* sender);
    const std::vector<Entrance>& getEntrances() const { return m_entrances; }
    const std::vector<cocos2d::CCMenuItem*>& getEntranceItems() const { return m_entranceItems; }
    // New items fly from the page's item point into the bag, one after the other.
    static constexpr float kFlightStep = 0.3f;
    static constexpr float kFlightGap = 60;
    static constexpr float kFlightWait = 0.5f;
    static constexpr float kFlightGather = 0.5f;
    static constexpr float kFlightLeave = 0.8f;
    static constexpr float kFlightCellScale = 0.8f;
    static constexpr float kBagCorner = 50;
    void showNewItemsAni(const std::vector<int64_t>& itemIds);

    // HUD notice flags (12 bits, bit n−1 for item n) and lights.
    void setHUDMenuItemNoticeFlag(int type, bool on);
    bool isHUDMenuItemHaveNoticeFlag() const { return m_noticeMask != 0; }
    unsigned getHUDNoticeMask() const { return m_noticeMask; }
    void addNoticeFlagForHUDMenuItem(int type);
    void removeNoticeFlagForHUDMenuItem(int type);
    void addOutsideLightForHUDMenuItem(int type);
    void removeOutsideLightForHUDMenuItem(int type);
    cocos2d::CCNode* getHUDMenuItem(int type) override;

    void setIconState(int id, unsigned char state);
    unsigned char getIconState(int id) const;

    // Bottom bar and main menu row.
    void button_menuItems() override;
    void button_menuItems(cocos2d::CCObject* sender) { button_menuItems(); }
    void move_leftDown_node(bool away);
    void moveShortcutNode(bool away);
    void move_down_node(bool down) {}
    void recover_all_node();
    bool isSlidAway() const { return m_slidAway; }

    // Function list.
    void button_funcListView(cocos2d::CCObject* sender = nullptr);
    void openFuncList();
    void openFuncListFinishCallBack();
    void closeFuncList();
    void hideFunctionList(bool hide);
    // Task/team bar.
    void button_teamTask(cocos2d::CCObject* sender = nullptr);
    void openTeamTaskView();
    void closeTeamTaskView();
    void changeToTeamList(bool team);

    void handleNodesForCompetition(bool in);
    void changeNpcViewMode(bool on);
    void showNetworkDelay(long long ms);
    void setMapShowName();
    void canUpgrade(cocos2d::CCObject* object);
    void open_npc_shop(int shopId, const std::string& name);

    void showPetBar();
    void hidePetBar();
    bool isPetWar() const;
    void changePetAction(int mode);

    cocos2d::CCNode* getHeroInfo() override { return m_heroInfo; }
    // The hero's head shows the hero (once both exist; the hero's data may come first).
    void showHeroOnHead();
    cocos2d::CCNode* getTargetInfo() const { return m_targetInfo; }
    RatioBar* getExpBar() const { return m_expBar; }
    cocos2d::CCNode* getLeftUpNode() const { return m_leftUpNode; }
    cocos2d::CCNode* getLeftDownNode() const { return m_leftDownNode; }
    cocos2d::CCNode* getRightDownNode() const { return m_rightDownNode; }
    cocos2d::CCNode* getDownCenterNode() const { return m_downCenterNode; }
    cocos2d::CCNode* getDownNode() const { return m_downNode; }
    UDButton* getPvpModeBtn() const { return m_pvpModeBtn; }
    UDButton* getNaviMapBtn() const { return m_naviMapBtn; }
    UDButton* getChallengeBtn() const { return m_challengeBtn; }
    StrokeLabel* getMapNameLabel() const { return m_mapNameLabel; }
    cocos2d::CCLabelBMFont* get_lblNetworkDelay() const { return m_lblNetworkDelay; }
    cocos2d::CCNode* getMenuBtn() override;
    cocos2d::CCMenu* getMenuOnTop() const { return m_menuOnTop; }
    cocos2d::CCNode* getFuncListBtn() override;
    cocos2d::CCNode* getFuncList() const { return m_funcList; }
    bool getIsFuncListOpen() override { return m_isFuncListOpen; }
    void setIsFuncListOpen(bool open) { m_isFuncListOpen = open; }
    cocos2d::CCNode* getTeamTaskBtn() override;
    bool getIsTeamTaskOpen() override { return m_isTeamTaskOpen; }
    void setIsTeamTaskOpen(bool open) { m_isTeamTaskOpen = open; }
    MainMutualMenu* getTeamTaskBar() const { return m_teamTaskBar; }
    cocos2d::CCNode* getMsgBox() const { return m_msgBox; }
    DynamicMenu* getDynamicMenu() const { return m_dynamicMenu; }
    MainMenuPage* getMainMenuPage() const { return m_mainMenu; }
    cocos2d::CCNode* getPetView() const;
    cocos2d::CCNode* getNewItemPosition() const { return m_newItemPosition; }
    cocos2d::CCMenu* getUnityEnteranceMenu() const { return m_unityEnteranceMenu; }
    cocos2d::CCNode* getUnityEnteranceNode() const { return m_unityEnteranceNode; }
    // Instance panel labels: 0/1 time title and value, 2/3 monsters, 4/5 tower percent.
    cocos2d::CCLabelBMFont* getInstanceLabel(int index) const {
        return index >= 0 && index < 6 ? m_instanceLabels[index] : nullptr;
    }
    cocos2d::CCSprite* getInstanceTipsBgd() const { return m_instanceTipsBgd; }
    cocos2d::CCLabelTTF* getInstanceTips() const { return m_instanceTips; }

private:
    void refreshFuncListNotice();
    void placePotions();
    void setRechargeImage(const char* frame);

    cocos2d::CCNode* m_stick = nullptr;  // retained
    int m_curViewType = 0;
    bool m_pvpMode = false;
    bool m_isFuncListOpen = true;
    bool m_isTeamTaskOpen = true;
    bool m_slidAway = false;
    bool m_allNodesShown = false;
    bool m_suppressExpAnimation = false;
    bool m_redWelfareOpened = false;
    unsigned m_noticeMask = 0;
    std::map<int, unsigned char> m_iconStates;

    // Bound from the layout (descendants, not retained).
    StrokeLabel* m_mapNameLabel = nullptr;
    cocos2d::CCNode* m_heroInfo = nullptr;
    cocos2d::CCNode* m_targetInfo = nullptr;
    hud::PetBarView* m_petBar = nullptr;
    cocos2d::CCMenuItemImage* m_platformUserCenter = nullptr;
    UDButton* m_attackBtn = nullptr;
    UDButton* m_challengeBtn = nullptr;
    UDButton* m_pvpModeBtn = nullptr;
    cocos2d::CCNode* m_leftUpNode = nullptr;
    cocos2d::CCNode* m_leftDownNode = nullptr;
    cocos2d::CCNode* m_rightUpNode = nullptr;
    cocos2d::CCNode* m_rightDownNode = nullptr;
    cocos2d::CCNode* m_downCenterNode = nullptr;
    cocos2d::CCNode* m_downNode = nullptr;
    cocos2d::CCMenu* m_menuOnTop = nullptr;
    cocos2d::CCLabelBMFont* m_lblNetworkDelay = nullptr;
    RatioBar* m_expBar = nullptr;
    UDButton* m_naviMapBtn = nullptr;
    UDButton* m_menuBtn = nullptr;
    cocos2d::CCSprite* m_menuBtnSign = nullptr;
    cocos2d::CCNode* m_newItemPosition = nullptr;
    UDCutNode* m_funcListView = nullptr;
    cocos2d::CCNode* m_funcList = nullptr;
    cocos2d::CCSprite* m_funcListBtnArrow = nullptr;
    cocos2d::CCSprite* m_teamTaskBtnArrow = nullptr;
    UDButton* m_funcListBtn = nullptr;
    UDButton* m_teamTaskBtn = nullptr;
    cocos2d::CCMenu* m_unityEnteranceMenu = nullptr;
    cocos2d::CCNode* m_unityEnteranceNode = nullptr;
    UDButton* m_hangBtn = nullptr;
    // The instance panel, filled by its own code (any may be missing).
    cocos2d::CCLabelBMFont* m_instanceLabels[6] = {};
    cocos2d::CCSprite* m_instanceTipsBgd = nullptr;
    cocos2d::CCLabelTTF* m_instanceTips = nullptr;

    // Potions (children, not retained) and entrance entries with their menu items (in the menu).
    MedicineShortcut* m_potions[2] = {};
    std::vector<Entrance> m_entrances;
    std::vector<cocos2d::CCMenuItem*> m_entranceItems;

    // Made by initInstance (children, not retained).
    cocos2d::CCNode* m_msgBox = nullptr;
    MainMenuPage* m_mainMenu = nullptr;
    MainMutualMenu* m_teamTaskBar = nullptr;
    DynamicMenu* m_dynamicMenu = nullptr;

    static inline MainUIPage* s_held = nullptr;  // the reference Instance() and hold() keep
};

class MainUIPageLoader : public ccbClassLoader<MainUIPage, MainUIPageLoader, cocos2d::extension::CCLayerLoader> {};
