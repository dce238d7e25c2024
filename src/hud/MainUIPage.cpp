/*
 * Runs the in-game HUD page: builds and holds one page, ties the layout's nodes to its members,
 * and turns button presses into windows, server requests or slides of its own groups. While the
 * layout loads, onAssignCCBMemberVariable() fills the members and onNodeLoaded() prepares them;
 * Instance() then holds the page and initInstance() adds the children that code creates. onEnter()
 * subscribes to notifications and brings the bar, icons and lights up to date, and onExit() takes
 * much of that back. Hero data is read afresh through heroInfo() and not cached. The methods share
 * a few open/slid flags, the notice mask and the icon-state map. Layout members can be null, which
 * is why they are tested before use.
 */
#include "hud/MainUIPage.h"

#include <cmath>

#include "app/Global.h"
#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCBool.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouchDispatcher.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/DynamicMenu.h"
#include "hud/FeatureLinks.h"
#include "hud/HudLinks.h"
#include "hud/HudWindows.h"
#include "hud/MainMenuPage.h"
#include "hud/MainMutualMenu.h"
#include "hud/panels/RoleInfoBase.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "platform/PlatformUserCenter.h"
#include "roles/Hero.h"
#include "roles/ShortcutIcon.h"
#include "roles/SkillCenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDCutNode.h"
#include "ui/widgets/UDMenuItemImage.h"
#include "world/GMapLayer.h"
#include "app/Strings.h"
#include "ui/AlertView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Negative orders draw these two behind the page's children at the default order 0.
constexpr int kChatBoxZ = -2;
constexpr int kMainMenuZ = -1;
constexpr float kDynamicMenuY = 350;
constexpr int kAutoControlPeace = 4;
constexpr int kAutoControlKiller = 5;
// Away positions are y coordinates below the screen's bottom edge; the speeds are in points per
// second, so a slide's duration is worked out from the distance still to go.
constexpr float kLeftDownAwayY = -100;
constexpr float kLeftDownSpeed = 300;
constexpr float kShortcutAwayY = -190;
constexpr float kShortcutAwaySpeed = 800;
constexpr float kShortcutBackSpeed = 500;
constexpr float kSignTurnSeconds = 0.3f;
constexpr float kSignAwayAngle = 45;

Hero* hero() { return Hero::Instance(); }
// Null both when there is no hero and when the hero has no data yet, so callers need only this one
// test.
const PlayerBattleAgent* heroInfo() {
    Hero* h = hero();
    return h ? h->getInfo() : nullptr;
}

using hud::notBuilt;

// The string table's delay note with the delay put in place of its one integer conversion; any
// other conversion in the table's text stays as it is.
std::string fillDelay(const std::string& note, long long ms) {
    // Copies the note one character at a time. With ms = 1500, "Delay %lld ms" becomes "Delay 1500
    // ms". The text never goes through a printf-style call, so a conversion that doesn't match
    // cannot read an argument that was not passed.
    std::string out;
    bool filled = false;
    for (size_t i = 0; i < note.size(); ++i) {
        // A '%' as the last character has nothing after it to inspect and is copied like plain
        // text.
        if (note[i] != '%' || i + 1 >= note.size()) {
            out += note[i];
            continue;
        }
        // "%%" gives one '%', as printf would; the extra step skips the second sign so that it
        // cannot start a conversion.
        if (note[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // No entry is a prefix of another, so the order of the three does not affect which one
        // matches.
        for (const char* conversion : {"lld", "ld", "d"}) {
            const size_t length = std::char_traits<char>::length(conversion);
            if (!filled && note.compare(i + 1, length, conversion) == 0) {
                out += std::to_string(ms);
                // Leaves i on the conversion's last letter, and the loop's own increment then
                // moves past it. For "%lld" at index 6, i becomes 9, the 'd', and copying resumes
                // at 10.
                i += length;
                filled = true;
                break;
            }
        }
        // Tells the two outcomes apart by where i stands: after a match it is on a 'd', otherwise
        // still on the '%'. An unmatched sign is copied here and its letters follow as plain text,
        // so "%s" or a second "%d" survives unchanged.
        if (note[i] == '%') out += '%';
    }
    return out;
}
}  // namespace

// Gives back the reference setStick() took. The other node members are not retained and need
// nothing here.
MainUIPage::~MainUIPage() { CC_SAFE_RELEASE(m_stick); }

// Returns the held page or builds one. The loader class is registered before the layout is read,
// because the reader needs it to create the page's root. If reading fails, a bare page takes its
// place and goes through the same later steps.
MainUIPage* MainUIPage::Instance() {
    if (s_held) return s_held;
    registerLayoutClass<MainUIPageLoader>(kLayoutName);
    MainUIPage* page = createFile(kLayoutName, kLayoutFolder);
    if (!page) {
        CCLog("MainUIPage: no layout, the page starts bare");
        page = create();
    }
    // The page is held before initInstance() runs, so code that asks for Instance() or existing()
    // during those steps gets this page and does not start building a second one.
    hold(page);
    page->initInstance();
    return page;
}

// Drops only the held reference; the page is destroyed at this point if nothing else, such as a
// parent node, retains it.
void MainUIPage::purgeInstance() { hold(nullptr); }

// Retains the new page, switches s_held, and only then releases the old one. If that release
// destroys the old page, existing() already answers with the new one. Holding the same page again
// returns early and leaves the reference count unchanged.
void MainUIPage::hold(MainUIPage* page) {
    if (page == s_held) return;
    if (page) page->retain();
    MainUIPage* old = s_held;
    s_held = page;
    if (old) old->release();
}

bool MainUIPage::init() {
    if (!CCLayer::init()) return false;
    hud::installHudLinks();
    // Both hooks look the page up at each call and do not capture this one, so they stay valid
    // after the page is replaced or purged and do nothing while no page is held.
    UIHandle::companions.showMainPage = [](bool visible) {
        if (MainUIPage* page = MainUIPage::existing()) page->setVisible(visible);
    };
    AlertView::companions.openStore = [] {
        if (MainUIPage* page = MainUIPage::existing()) page->button_store(nullptr);
    };
    return true;
}

// Needs the layout members already bound, and is meant to run once per page: each call creates
// another chat box, main menu, task/team bar and dynamic menu.
void MainUIPage::initInstance() {
    if (m_menuBtn) m_menuBtn->extendTouchRect(-30, -30, 10, 0);
    m_msgBox = hud::makeWindow("ChatFloatBox");
    // Under the left-down node the chat box slides and hides together with that group. On a page
    // without the node it hangs on the page itself.
    if (m_msgBox) (m_leftDownNode ? m_leftDownNode : this)->addChild(m_msgBox, kChatBoxZ);
    m_mainMenu = MainMenuPage::createFromLayout();
    if (m_mainMenu) addChild(m_mainMenu, kMainMenuZ);
    setTouchEnabled(true);
    if (m_targetInfo) m_targetInfo->setVisible(false);
    showHeroOnHead();
    m_teamTaskBar = MainMutualMenu::create();
    if (m_teamTaskBar) {
        addChild(m_teamTaskBar);
        m_teamTaskBar->attachBox(this);
    }
    m_dynamicMenu = DynamicMenu::create();
    m_dynamicMenu->setPosition(CCPoint(getContentSize().width, kDynamicMenuY));
    addChild(m_dynamicMenu);
    // Walks tags 1 to 12. The tags need not all be in use: a missing item gives null, and
    // dynamic_cast of null or of another item class is null too, so such tags are skipped.
    for (int type = 1; type <= kHUDMenuLast; ++type) {
        if (auto* item = dynamic_cast<UDMenuItemImage*>(getHUDMenuItem(type))) item->extendTouchArea(0, 3);
    }
}

// Does nothing until both the head and the hero exist, so it can be called again once the missing
// one has arrived.
void MainUIPage::showHeroOnHead() {
    auto* head = dynamic_cast<RoleInfoBase*>(m_heroInfo);
    if (Hero* hero = Hero::Instance(); head && hero) head->setTarget(hero);
}

// Maps the selector names written in the layout to handlers; a name must match its entry exactly,
// and an unknown one gives null. Buttons of type UDButton are absent from the table because they
// get their handlers in onNodeLoaded() and onEnter().
SEL_MenuHandler MainUIPage::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName) {
    if (pTarget != this) return nullptr;
    const std::string name = pSelectorName;
    struct Entry {
        const char* name;
        SEL_MenuHandler handler;
    };
    static const Entry kSelectors[] = {
        {"button_welfare", menu_selector(MainUIPage::button_welfare)},
        {"button_redwelfare", menu_selector(MainUIPage::button_redwelfare)},
        {"button_normalday", menu_selector(MainUIPage::button_normalday)},
        {"button_store", menu_selector(MainUIPage::button_store)},
        {"button_vip", menu_selector(MainUIPage::button_vip)},
        {"button_first_recharge", menu_selector(MainUIPage::button_first_recharge)},
        {"button_competition", menu_selector(MainUIPage::button_competition)},
        {"button_activity", menu_selector(MainUIPage::button_activity)},
        {"button_rank", menu_selector(MainUIPage::button_rank)},
        {"button_user_centre", menu_selector(MainUIPage::button_user_centre)},
    };
    for (const Entry& entry : kSelectors) {
        if (name == entry.name) return entry.handler;
    }
    return nullptr;
}

// Called once for each named node while the layout is read. The string is the name in the layout
// and must match it to the letter; otherwise the member stays null and the features that test it
// silently do nothing. Names with no entry here end in false.
bool MainUIPage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("nameLabel", StrokeLabel, m_mapNameLabel)
    CCB_MEMBER_ASSIGN("heroInfo", CCNode, m_heroInfo)
    CCB_MEMBER_ASSIGN("targetInfo", CCNode, m_targetInfo)
    CCB_MEMBER_ASSIGN("_petView", hud::PetBarView, m_petBar)
    CCB_MEMBER_ASSIGN("PlatformUserCenter", CCMenuItemImage, m_platformUserCenter)
    CCB_MEMBER_ASSIGN("attackBtn", UDButton, m_attackBtn)
    CCB_MEMBER_ASSIGN("challengeBtn", UDButton, m_challengeBtn)
    CCB_MEMBER_ASSIGN("peaceModeButton", UDButton, m_pvpModeBtn)
    CCB_MEMBER_ASSIGN("leftUpNode", CCNode, m_leftUpNode)
    CCB_MEMBER_ASSIGN("leftDownNode", CCNode, m_leftDownNode)
    CCB_MEMBER_ASSIGN("rightUpNode", CCNode, m_rightUpNode)
    CCB_MEMBER_ASSIGN("rightDownNode", CCNode, m_rightDownNode)
    CCB_MEMBER_ASSIGN("downCenterNode", CCNode, m_downCenterNode)
    CCB_MEMBER_ASSIGN("downNode", CCNode, m_downNode)
    CCB_MEMBER_ASSIGN("_menuOnTop", CCMenu, m_menuOnTop)
    CCB_MEMBER_ASSIGN("_lblNetworkDelay", CCLabelBMFont, m_lblNetworkDelay)
    CCB_MEMBER_ASSIGN("_expBar", RatioBar, m_expBar)
    CCB_MEMBER_ASSIGN("naviMapBtn", UDButton, m_naviMapBtn)
    CCB_MEMBER_ASSIGN("_menuBtn", UDButton, m_menuBtn)
    CCB_MEMBER_ASSIGN("_menuBtnSign", CCSprite, m_menuBtnSign)
    CCB_MEMBER_ASSIGN("_newItemPosition", CCNode, m_newItemPosition)
    CCB_MEMBER_ASSIGN("_funcListView", UDCutNode, m_funcListView)
    CCB_MEMBER_ASSIGN("_funcList", CCNode, m_funcList)
    CCB_MEMBER_ASSIGN("_funcListBtnArrow", CCSprite, m_funcListBtnArrow)
    CCB_MEMBER_ASSIGN("_teamTaskBtnArrow", CCSprite, m_teamTaskBtnArrow)
    CCB_MEMBER_ASSIGN("_funcListBtn", UDButton, m_funcListBtn)
    CCB_MEMBER_ASSIGN("_teamTaskBtn", UDButton, m_teamTaskBtn)
    CCB_MEMBER_ASSIGN("_unityEnteranceMenu", CCMenu, m_unityEnteranceMenu)
    CCB_MEMBER_ASSIGN("_unityEnteranceNode", CCNode, m_unityEnteranceNode)
    CCB_MEMBER_ASSIGN("_hangBtn", UDButton, m_hangBtn)
    CCB_MEMBER_ASSIGN("ccbInstanceLeftTime", CCLabelBMFont, m_instanceLabels[0])
    CCB_MEMBER_ASSIGN("ccbInstanceLeftTimeV", CCLabelBMFont, m_instanceLabels[1])
    CCB_MEMBER_ASSIGN("ccbInstanceLeftMonster", CCLabelBMFont, m_instanceLabels[2])
    CCB_MEMBER_ASSIGN("ccbInstanceLeftMonsterV", CCLabelBMFont, m_instanceLabels[3])
    CCB_MEMBER_ASSIGN("ccbInstanceLeftPrecent", CCLabelBMFont, m_instanceLabels[4])
    CCB_MEMBER_ASSIGN("ccbInstanceLeftPrecentV", CCLabelBMFont, m_instanceLabels[5])
    CCB_MEMBER_ASSIGN("ccbInstanceTipsBgd", CCSprite, m_instanceTipsBgd)
    CCB_MEMBER_ASSIGN("ccbInstanceTips", CCLabelTTF, m_instanceTips)
    return false;
}

// Runs when the layout's members have been assigned, so it can hide and wire them. It is the place
// for set-up needed once per load; what must be renewed on each entry belongs in onEnter().
void MainUIPage::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // The instance panel shows only in a dungeon.
    for (CCNode* node : m_instanceLabels) {
        if (node) node->setVisible(false);
    }
    if (m_instanceTipsBgd) m_instanceTipsBgd->setVisible(false);
    if (m_instanceTips) m_instanceTips->setVisible(false);
    // Child order belongs to the parent, hence the parent test. Order 1 draws these nodes above
    // siblings at order 0.
    if (m_downCenterNode && m_downCenterNode->getParent()) m_downCenterNode->getParent()->reorderChild(m_downCenterNode, 1);
    if (m_teamTaskBtn && m_teamTaskBtn->getParent()) m_teamTaskBtn->getParent()->reorderChild(m_teamTaskBtn, 1);
    // These buttons take their handlers in code, so their names do not appear in
    // onResolveCCBCCMenuItemSelector().
    if (m_naviMapBtn) m_naviMapBtn->registerMenuHandler(this, menu_selector(MainUIPage::openMiniMap));
    if (m_menuBtn) m_menuBtn->registerMenuHandler(this, menu_selector(MainUIPage::button_menuItems));
    if (m_funcListBtn) m_funcListBtn->registerMenuHandler(this, menu_selector(MainUIPage::button_funcListView));
    if (m_teamTaskBtn) m_teamTaskBtn->registerMenuHandler(this, menu_selector(MainUIPage::button_teamTask));
    if (m_hangBtn) m_hangBtn->registerMenuHandler(this, menu_selector(MainUIPage::button_hang));
}

void MainUIPage::registerWithTouchDispatcher() {
    // The last argument asks for swallowing, but a targeted delegate swallows only touches it
    // claims. ccTouchBegan() returns false, so touches still pass on to later delegates.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Can run many times for one page, so each step either overwrites earlier state or checks what is
// already there. The observers are added before kCanUpgrade is posted below; in the other order
// the experience bar would miss its first update.
void MainUIPage::onEnter() {
    CCLayer::onEnter();
    recover_all_node();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(MainUIPage::canUpgrade), kCanUpgrade, nullptr);
    centre->addObserver(this, callfuncO_selector(MainUIPage::shortcutUICloseNotify), kShortcutUIClose, nullptr);
    if (m_attackBtn) {
        m_attackBtn->setZoomDelta(0.2f);
        m_attackBtn->extendTouchRect(-30, -30, 30, 30);
        m_attackBtn->registerMenuHandler(this, menu_selector(MainUIPage::button_attack));
    }
    // Stays hidden after an entry until updatePVPMode() decides whether it may be shown.
    if (m_pvpModeBtn) {
        m_pvpModeBtn->registerMenuHandler(this, menu_selector(MainUIPage::switchPVPMode));
        m_pvpModeBtn->setVisible(false);
    }
    if (m_rightDownNode) {
        // The five buttons are found by tag, and a missing one is skipped. The first gets touch
        // margins different from those of the other four.
        for (int tag = 1; tag <= 5; ++tag) {
            auto* button = dynamic_cast<UDButton*>(m_rightDownNode->getChildByTag(tag));
            if (!button) continue;
            if (tag == 1) {
                button->extendTouchRect(-6, -4, 10, 0);
            } else {
                button->extendTouchRect(-6, -18, 6, 4);
            }
        }
    }
    showInstanceTips(false);
    placePotions();
    // The experience bar shows its ratio at once on entry.
    m_suppressExpAnimation = true;
    const PlayerBattleAgent* info = heroInfo();
    // True when the hero has the experience for the next level and is at least level 10: with 1000
    // of 1000 it is true at level 10 and false at level 9. A next-level value of 0 is ruled out
    // first, since any experience total would satisfy the comparison with it.
    const bool ready = info && info->getNextLevelExp() != 0 && info->getExp() >= info->getNextLevelExp() &&
                       info->getLevel() >= kUpgradeTipLevel;
    // Observers are called within this post, so m_suppressExpAnimation covers exactly this one
    // update of the bar. This page's own canUpgrade() ignores the posted flag and reads the hero
    // itself.
    centre->postNotification(kCanUpgrade, CCBool::create(ready));
    m_suppressExpAnimation = false;
    feature_links::checkBagCapacity();
    initShortcutIcons();
    // Missing hero data is treated like VIP level 0, so the light appears in that case too.
    if (!info || info->getVipLevel() == 0) addOutsideLightForHUDMenuItem(kHUDMenuRecharge);
    addOutsideLightForHUDMenuItem(kHUDMenuRedWelfare);
    // An id never set reads as 0, so the first-recharge picture is the default. onExit() empties
    // the map, which means the state has to be set again before the recharge picture returns.
    setRechargeImage(getIconState(kFirstRechargeIcon) == 1 ? kRechargeFrame : kFirstRechargeFrame);
    // Both outcomes are handled, so a mark left from before is taken away when its reason has
    // gone.
    if (feature_links::activityMarksHudItem(kHUDMenuWelfareNotice)) {
        addNoticeFlagForHUDMenuItem(kHUDMenuWelfareNotice);
    } else {
        removeNoticeFlagForHUDMenuItem(kHUDMenuWelfareNotice);
    }
    if (feature_links::vipWelfareUngained()) {
        addNoticeFlagForHUDMenuItem(kHUDMenuVipWelfare);
    } else {
        removeNoticeFlagForHUDMenuItem(kHUDMenuVipWelfare);
    }
}

// Counterpart of onEnter(): observers and timers go first so that no callback reaches a page that
// has left the scene, and the base class is called last.
void MainUIPage::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    unschedule(schedule_selector(MainUIPage::shortcutUIAction));
    unschedule(schedule_selector(MainUIPage::updateInstanceInfo));
    for (int type : {kHUDMenuWelfareNotice, kHUDMenuDailyActivity, kHUDMenuRedWelfare, kHUDMenuVipWelfare})
        removeNoticeFlagForHUDMenuItem(type);
    removeOutsideLightForHUDMenuItem(kHUDMenuRecharge);
    removeOutsideLightForHUDMenuItem(kHUDMenuRedWelfare);
    // Icon states last for one stay in the scene; afterwards getIconState() answers 0 for each id
    // until it is set again.
    m_iconStates.clear();
    CCLayer::onExit();
}

// Creates the two potion shortcuts, kind 1 in slot 0 and kind 2 in slot 1. Slots already filled
// are skipped, so a second entry adds no duplicates, while a failed creation leaves its slot null
// and is tried again on the next entry.
void MainUIPage::placePotions() {
    struct Place {
        float y, left, bottom, right, top;
    };
    static constexpr Place kPlaces[2] = {{kPotion1Y, -10, 0, 15, 15}, {kPotion2Y, -10, -15, 15, 10}};
    for (int kind = 1; kind <= 2; ++kind) {
        // A reference to the array slot, so the assignment below stores the new shortcut in
        // m_potions itself.
        MedicineShortcut*& potion = m_potions[kind - 1];
        if (potion) continue;
        potion = MedicineShortcut::create(kind);
        if (!potion) continue;
        const Place& place = kPlaces[kind - 1];
        // Measured from the right edge: on a page 960 wide, both stand at x = 910, with y = 170
        // and 263.
        potion->setPosition(CCPoint(getContentSize().width - kPotionRight, place.y));
        potion->extendTouchRect(place.left, place.bottom, place.right, place.top);
        addChild(potion);
    }
}

// Swaps the joystick; null just removes the current one. The page keeps a reference of its own
// besides the one the child list holds, so m_stick stays valid even if the node is detached
// elsewhere. Passing the current stick returns early and does not detach and re-add it. A new
// stick must have no parent, as addChild() requires.
void MainUIPage::setStick(CCNode* stick) {
    if (stick == m_stick) return;
    CC_SAFE_RETAIN(stick);
    if (m_stick) {
        m_stick->removeFromParentAndCleanup(true);
        m_stick->release();
    }
    m_stick = stick;
    if (stick) addChild(stick);
}

// Shows the start picture on the window root, not on this page, and removes it after 0.5 seconds
// through removeStartImg(). A missing sprite frame means no picture.
void MainUIPage::addStartImg() {
    CCSprite* image = CCSprite::createWithSpriteFrameName(kStartImageFrame);
    if (!image) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    image->setPosition(CCPoint(win.width * 0.6f, win.height * 0.7f));
    UIHandle* root = UIHandle::Instance();
    // An earlier picture with the same tag is removed first, so calling again within the half
    // second does not leave two of them under one tag.
    root->removeChildByTag(kStartImageTag);
    root->addChild(image, kStartImageTag);
    image->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kStartImageTime),
                                                      CCCallFunc::create(this, callfunc_selector(MainUIPage::removeStartImg))));
}

void MainUIPage::removeStartImg() { UIHandle::Instance()->removeChildByTag(kStartImageTag); }

// Creates the node at the window's upper right corner if the layout gave none, so callers can add
// buttons on a bare page too. Later calls return the same node.
CCNode* MainUIPage::getRightUpNode() {
    if (!m_rightUpNode) {
        m_rightUpNode = CCNode::create();
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        m_rightUpNode->setPosition(CCPoint(win.width, win.height));
        addChild(m_rightUpNode);
    }
    return m_rightUpNode;
}

CCNode* MainUIPage::getMenuBtn() { return m_menuBtn; }
CCNode* MainUIPage::getFuncListBtn() { return m_funcListBtn; }
CCNode* MainUIPage::getTeamTaskBtn() { return m_teamTaskBtn; }

// Peace and killer mode.

void MainUIPage::updatePVPMode(bool show) {
    // Records the requested mode even when the button ends up hidden. For a level 39 hero,
    // updatePVPMode(true) leaves getPVPMode() true and the button invisible.
    m_pvpMode = show;
    if (!m_pvpModeBtn) return;
    m_pvpModeBtn->setVisible(show);
    const PlayerBattleAgent* info = heroInfo();
    if (!info) return;
    if (info->getLevel() < kKillerModeLevel) {
        CCLog("[DEBUG] hero level is not up to killer mode (>=%d)", kKillerModeLevel);
        m_pvpModeBtn->setVisible(false);
        return;
    }
    // The picture shows the hero's present mode, not the one a press would switch to. If the frame
    // is not in the cache, the old picture stays.
    const char* name = info->getSlaughter() ? kKillerFrame : kPeaceFrame;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        m_pvpModeBtn->setDisplayFrame(frame);
        m_pvpModeBtn->setNormalImage(frame);
    }
}

// Only sends the request; neither the hero's mode nor the button's picture changes here. A hero in
// killer mode sends 4 to ask for peace, one in peace mode sends 5. Without hero data the request
// is for peace.
void MainUIPage::switchPVPMode(CCObject* sender) {
    ButtonSounds::playEffect(hud::kClickSound);
    const PlayerBattleAgent* info = heroInfo();
    const bool killer = !info || info->getSlaughter();
    NetworkLogic::send_message(
        GameMessageFactory::construct_PLAYER_AUTO_CONTROL_REQ(killer ? kAutoControlPeace : kAutoControlKiller));
}

// Windows after entering the game.

void MainUIPage::showShortcutUI() {
    // While a guide runs, both entry windows are given up, not postponed: the flags are cleared,
    // so haveShortcutUI() is false from then on unless something sets them again.
    // _showGameNoticeView refers to NoticeView's own flag, which changes with it.
    if (feature_links::guiding()) {
        _showGameNoticeView = false;
        _showDailyActiveView = false;
        return;
    }
    // Opens at most one window per call, the notice before daily activity. The notice is only
    // requested from the server here.
    if (_showGameNoticeView) {
        NetworkLogic::send_message(GameMessageFactory::construct_GET_SERVER_NOTICE_REQ());
    } else if (_showDailyActiveView) {
        button_normalday();
    }
}

// Restarts the wait at each close notice, so several in quick succession lead to one action.
// Closes at 0 and 0.3 seconds give a single shortcutUIAction() at about 0.8.
void MainUIPage::shortcutUICloseNotify(CCObject* object) {
    unschedule(schedule_selector(MainUIPage::shortcutUIAction));
    scheduleOnce(schedule_selector(MainUIPage::shortcutUIAction), kShortcutUIDelay);
}

// The next step after a window closes: opens the following entry window while one is still wanted,
// and otherwise lets the first task begin.
void MainUIPage::shortcutUIAction(float dt) {
    if (haveShortcutUI()) {
        showShortcutUI();
    } else {
        feature_links::firstBeginTask();
    }
}

// HUD menu items.

void MainUIPage::button_welfare(CCObject* sender) {
    ButtonSounds::playEffect(hud::kClickSound);
    if (CCNode* hub = hud::readWindow("GameActivity", "ccb/ccb/")) hud::openShaded(hub, kWelfareTag);
}

void MainUIPage::button_redwelfare(CCObject* sender) {
    m_redWelfareOpened = true;
    // The hub closes the other windows first.
    if (CCNode* hub = hud::readWindow("BonusView", "")) UIHandle::Instance()->addChild(hub, -1, UIHandle::kChildExclusive, 0);
    // The light goes out on a press even if the window could not be read; onEnter() puts it back
    // on the next entry.
    removeOutsideLightForHUDMenuItem(kHUDMenuRedWelfare);
}

void MainUIPage::button_normalday(CCObject* sender) {
    ButtonSounds::playEffect(hud::kClickSound);
    if (CCNode* window = hud::readWindow("ActiveView", "ccb/ccb/")) {
        hud::centre(window);
        UIHandle::Instance()->addChildWithShader(window);
    }
}

// Sends a request and opens nothing itself.
void MainUIPage::button_activity(CCObject* sender) {
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_TYPE_NAMES_REQ());
}

void MainUIPage::button_rank(CCObject* sender) {
    if (CCNode* window = hud::readWindow("RankList", "ccb/ccb")) hud::openShaded(window, kRankTag);
}

// The user-centre item has no behaviour of the HUD's own: it brings up the platform's popup, whose
// centre button enters the publisher's user centre.
void MainUIPage::button_user_centre(CCObject* sender) { PlatformUserCenter::EnterPlatformUserCenter(); }

// Opens from level 40. Missing hero data ends in the same alert as too low a level, while a layout
// that cannot be read shows nothing.
void MainUIPage::button_competition(CCObject* sender) {
    const PlayerBattleAgent* info = heroInfo();
    if (info && info->getLevel() >= kCompetitionLevel) {
        if (CCNode* window = hud::readWindow("Competition", "ccb/ccb/")) {
            hud::centre(window);
            hud::openShaded(window, window->getTag());
        }
        return;
    }
    AlertView::Instance()->show(Strings::shared()->strForKey("competitionAlert"));
}

void MainUIPage::button_first_recharge(CCObject* sender) {
    // State 0, which also covers an id never set, opens the first-recharge window; any other state
    // goes on to the ordinary recharge.
    if (getIconState(kFirstRechargeIcon) != 0) {
        button_recharge(sender);
        return;
    }
    if (CCNode* window = hud::readWindow("FirstRecharge", "ccb/ccb")) {
        hud::centre(window);
        hud::openShaded(window, window->getTag());
    }
}

void MainUIPage::button_hang(CCObject* sender) {
    if (CCNode* window = hud::readWindow("HangSetting", "ccb/ccb/")) {
        hud::centre(window);
        hud::openShaded(window, kHangTag);
    }
}

void MainUIPage::button_attack(CCObject* sender) { SkillCenter::Instance()->autoAttack(); }

// Notice flags and lights.

void MainUIPage::setHUDMenuItemNoticeFlag(int type, bool on) {
    // Item n owns bit n-1, so type 8 is 1 << 7 = 128. The range test keeps out-of-range types from
    // shifting by a negative or oversized amount, or from setting bits that belong to no item.
    if (type < 1 || type > kHUDMenuLast) return;
    const unsigned bit = 1u << (type - 1);
    m_noticeMask = on ? (m_noticeMask | bit) : (m_noticeMask & ~bit);
}

// Null without the top menu or without an item of that tag; the notice and light methods rely on
// this to skip absent items.
CCNode* MainUIPage::getHUDMenuItem(int type) { return m_menuOnTop ? m_menuOnTop->getChildByTag(type) : nullptr; }

// The function list button carries a flag as long as any item has one. With items 1 and 7 marked
// the mask is 65; clearing item 1 leaves 64, so the button keeps its flag until item 7 is cleared
// too.
void MainUIPage::refreshFuncListNotice() {
    if (!m_funcListBtn) return;
    if (isHUDMenuItemHaveNoticeFlag()) {
        Global::Instance()->addNoticeFlag(m_funcListBtn);
    } else {
        Global::Instance()->removeNoticeFlag(m_funcListBtn);
    }
}

// Changes the item, then the mask, then the list button, which is worked out from the mask and so
// must come last. If the item is absent the mask is left alone, so the button is not marked for
// something the player cannot find.
void MainUIPage::addNoticeFlagForHUDMenuItem(int type) {
    CCNode* item = getHUDMenuItem(type);
    if (!item) return;
    Global::Instance()->addNoticeFlag(item);
    setHUDMenuItemNoticeFlag(type, true);
    refreshFuncListNotice();
}

void MainUIPage::removeNoticeFlagForHUDMenuItem(int type) {
    CCNode* item = getHUDMenuItem(type);
    if (!item) return;
    Global::Instance()->removeNoticeFlag(item);
    setHUDMenuItemNoticeFlag(type, false);
    refreshFuncListNotice();
}

void MainUIPage::addOutsideLightForHUDMenuItem(int type) {
    CCNode* item = getHUDMenuItem(type);
    // The tagged child doubles as the record that the light is on, so repeated calls do not stack
    // lights.
    if (!item || item->getChildByTag(kLightTag)) return;
    const CCSize size = item->getContentSize();
    // Uses half the item's width and sits at its centre: an item of 80 by 90 gets 40 and the
    // position (40, 45).
    RotateLight* light = RotateLight::create(size.width * 0.5f);
    if (!light) return;
    light->setPosition(CCPoint(size.width / 2, size.height / 2));
    item->addChild(light, 0, kLightTag);
}

void MainUIPage::removeOutsideLightForHUDMenuItem(int type) {
    if (CCNode* item = getHUDMenuItem(type)) item->removeChildByTag(kLightTag);
}

// Icon states.

void MainUIPage::setRechargeImage(const char* frameName) {
    // Changes the picture only when the item, its normal sprite and the cached frame all exist;
    // otherwise the icon stays as it was.
    auto* item = dynamic_cast<CCMenuItemImage*>(getHUDMenuItem(kHUDMenuRecharge));
    if (!item) return;
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    auto* image = dynamic_cast<CCSprite*>(item->getNormalImage());
    if (frame && image) image->setDisplayFrame(frame);
}

void MainUIPage::setIconState(int id, unsigned char state) {
    m_iconStates[id] = state;
    // Only state 1 changes the picture at once. Other values are just stored for getIconState().
    if (id == kFirstRechargeIcon && state == 1) setRechargeImage(kRechargeFrame);
}

unsigned char MainUIPage::getIconState(int id) const {
    // Uses find() because operator[] would insert an entry for each id asked about and cannot be
    // used in a const method.
    auto found = m_iconStates.find(id);
    return found == m_iconStates.end() ? 0 : found->second;
}

// Sliding groups.

void MainUIPage::button_menuItems() {
    // Read before the moves, since move_leftDown_node() overwrites m_slidAway. On the first press
    // it is false: both groups slide away, the main menu gets false and the sign turns to 45
    // degrees. The next press reverses all four.
    const bool out = m_slidAway;
    move_leftDown_node(!out);
    moveShortcutNode(!out);
    if (m_mainMenu) m_mainMenu->move_menuItems_node(out);
    if (m_menuBtnSign) m_menuBtnSign->runAction(CCRotateTo::create(kSignTurnSeconds, out ? 0 : kSignAwayAngle));
}

// Sets the flag even when the node is missing, so button_menuItems() keeps alternating on a bare
// page.
void MainUIPage::move_leftDown_node(bool away) {
    m_slidAway = away;
    if (!m_leftDownNode) return;
    m_leftDownNode->stopAllActions();
    // The ease on the way back overshoots 0, so a press at that moment can find y positive; the
    // absolute value keeps the duration from turning negative.
    const float y = std::abs(m_leftDownNode->getPositionY());
    if (away) {
        // Keeps the speed steady wherever the slide starts: from y = 0 it takes 100 / 300, about
        // 0.33 seconds, and from y = -40 only 60 / 300 = 0.2.
        m_leftDownNode->runAction(CCMoveTo::create((-kLeftDownAwayY - y) / kLeftDownSpeed, CCPoint(0, kLeftDownAwayY)));
    } else {
        m_leftDownNode->runAction(CCEaseBackOut::create(CCMoveTo::create(y / kLeftDownSpeed, CCPoint(0, 0))));
    }
}

// Same scheme for the skill group, keeping its x from the layout. A full slide away takes 190 /
// 800, about 0.24 seconds, and the way back 190 / 500 = 0.38. It does not touch m_slidAway, so a
// caller must move both groups together to keep the flag true to the screen.
void MainUIPage::moveShortcutNode(bool away) {
    if (!m_rightDownNode) return;
    m_rightDownNode->stopAllActions();
    const float x = m_rightDownNode->getPositionX();
    const float y = std::abs(m_rightDownNode->getPositionY());
    if (away) {
        m_rightDownNode->runAction(
            CCMoveTo::create((-kShortcutAwayY - y) / kShortcutAwaySpeed, CCPoint(x, kShortcutAwayY)));
    } else {
        m_rightDownNode->runAction(CCEaseBackOut::create(CCMoveTo::create(y / kShortcutBackSpeed, CCPoint(x, 0))));
    }
}

void MainUIPage::completedAnimationSequenceNamed(const char* name) {
    // A null name becomes an empty string, which matches none of the sequences.
    const std::string sequence = name ? name : "";
    if (sequence == "all_node_show") {
        m_slidAway = false;
        m_allNodesShown = false;
    } else if (sequence == "down_node_show") {
        m_slidAway = false;
    } else if (sequence == "all_node_hide") {
        if (m_downNode && !m_downNode->isVisible()) m_downNode->setVisible(true);
    }
}

// Puts the groups straight to their resting places without animation, whatever state the last
// scene left them in. It also makes the page visible again, undoing an earlier hide.
void MainUIPage::recover_all_node() {
    stopAllActions();
    if (m_teamTaskBar) m_teamTaskBar->stopAllActions();
    m_slidAway = false;
    m_allNodesShown = false;
    setVisible(true);
    if (m_mainMenu) m_mainMenu->setDownNodeVisible(true);
    if (m_menuBtnSign) m_menuBtnSign->setRotation(0);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (m_leftUpNode) m_leftUpNode->setPosition(CCPoint(0, win.height));
    if (m_rightUpNode) m_rightUpNode->setPosition(CCPoint(win.width, win.height));
    if (m_downNode) m_downNode->setPosition(CCPoint(0, 0));
    if (m_leftDownNode) m_leftDownNode->setPosition(CCPoint(0, 0));
    // Only y is reset because moveShortcutNode() never changes x, which comes from the layout.
    if (m_rightDownNode) m_rightDownNode->setPositionY(0);
}

// Function list.

void MainUIPage::button_funcListView(CCObject* sender) {
    if (m_isFuncListOpen) {
        closeFuncList();
    } else {
        openFuncList();
    }
}

void MainUIPage::openFuncList() {
    // m_isFuncListOpen turns true only when the slide has finished. Until then a press on the
    // button comes here again, stops the running slide and starts it anew from the current place.
    if (m_isFuncListOpen || !m_funcList) return;
    m_funcList->stopAllActions();
    m_funcList->runAction(CCSequence::createWithTwoActions(
        CCMoveTo::create(kFuncListOpenSeconds, CCPoint(kFuncListOpenX, m_funcList->getPositionY())),
        CCCallFunc::create(this, callfunc_selector(MainUIPage::openFuncListFinishCallBack))));
    if (m_funcListBtnArrow) m_funcListBtnArrow->setFlipX(true);
}

// Runs as the last step of the opening sequence, so stopping the list's actions before the end
// also prevents the flag from being set.
void MainUIPage::openFuncListFinishCallBack() { m_isFuncListOpen = true; }

void MainUIPage::closeFuncList() {
    if (!m_isFuncListOpen) return;
    // Unlike opening, closing changes the flag at once, before the slide has run.
    m_isFuncListOpen = false;
    if (!m_funcList) return;
    // The closed place lies to the right by the width of the list view plus the entrance node: 300
    // and 80 give x = 380, against 190 when open. A missing part adds nothing.
    float x = 0;
    if (m_funcListView) x += m_funcListView->getContentSize().width;
    if (m_unityEnteranceNode) x += m_unityEnteranceNode->getContentSize().width;
    m_funcList->stopAllActions();
    m_funcList->runAction(CCMoveTo::create(kFuncListCloseSeconds, CCPoint(x, m_funcList->getPositionY())));
    if (m_funcListBtnArrow) m_funcListBtnArrow->setFlipX(false);
}

// Changes visibility only; the open flag and position stay, so the list comes back as it was.
void MainUIPage::hideFunctionList(bool hide) {
    if (m_funcList) m_funcList->setVisible(!hide);
    if (m_funcListBtn) m_funcListBtn->setVisible(!hide);
}

// Task/team bar.

void MainUIPage::button_teamTask(CCObject* sender) {
    if (m_isTeamTaskOpen) {
        closeTeamTaskView();
    } else {
        openTeamTaskView();
    }
}

void MainUIPage::openTeamTaskView() {
    if (m_isTeamTaskOpen) return;
    // The flag changes at once here, so a quick second press closes the bar, and it is kept even
    // when there is no bar.
    m_isTeamTaskOpen = true;
    if (m_teamTaskBar) m_teamTaskBar->open();
    if (m_teamTaskBtnArrow) m_teamTaskBtnArrow->setFlipX(false);
}

void MainUIPage::closeTeamTaskView() {
    if (!m_isTeamTaskOpen) return;
    m_isTeamTaskOpen = false;
    if (m_teamTaskBar) m_teamTaskBar->close();
    if (m_teamTaskBtnArrow) m_teamTaskBtnArrow->setFlipX(true);
}

void MainUIPage::changeToTeamList(bool team) {
    // The task page can always be shown. The team page needs a hero with a nonzero team mark;
    // without one the bar is closed and not left on an empty team.
    if (!team) {
        openTeamTaskView();
        if (m_teamTaskBar) m_teamTaskBar->switchToPage(MainMutualMenu::kTaskPage);
        return;
    }
    const PlayerBattleAgent* info = heroInfo();
    if (info && info->getTeamMark() != 0) {
        openTeamTaskView();
        if (m_teamTaskBar) m_teamTaskBar->switchToPage(MainMutualMenu::kTeamPage);
    } else {
        closeTeamTaskView();
    }
}

// Modes.

void MainUIPage::handleNodesForCompetition(bool in) {
    // Clears the HUD for a competition and restores it afterwards. Leaving opens both the function
    // list and the task/team bar, even if the player had closed them before.
    if (m_funcListBtn) m_funcListBtn->setVisible(!in);
    if (in) {
        closeFuncList();
    } else {
        openFuncList();
    }
    if (m_teamTaskBtn) m_teamTaskBtn->setVisible(!in);
    if (in) {
        closeTeamTaskView();
    } else {
        openTeamTaskView();
    }
    // The casts give the braced list one common element type, which its deduction needs; null
    // members stay null and are skipped.
    for (CCNode* node : {static_cast<CCNode*>(m_menuBtn), static_cast<CCNode*>(m_mainMenu), m_leftDownNode,
                         static_cast<CCNode*>(m_dynamicMenu)}) {
        if (node) node->setVisible(!in);
    }
    if (m_teamTaskBar && m_teamTaskBar->getTeamTaskWin()) m_teamTaskBar->getTeamTaskWin()->setVisible(!in);
    // The potions are moved to y = 5000 and not hidden, so their visibility is left untouched here
    // and stays with changeNpcViewMode().
    if (m_potions[0]) m_potions[0]->setPositionY(in ? kOutOfSight : kPotion1Y);
    if (m_potions[1]) m_potions[1]->setPositionY(in ? kOutOfSight : kPotion2Y);
}

// Shares the visibility of the menu button and main menu with handleNodesForCompetition(). Nothing
// counts the requests, so whichever method is called last decides whether the two are shown.
void MainUIPage::changeNpcViewMode(bool on) {
    for (CCNode* node : {static_cast<CCNode*>(m_potions[0]), static_cast<CCNode*>(m_menuBtn), static_cast<CCNode*>(m_mainMenu), m_downNode}) {
        if (node) node->setVisible(!on);
    }
}

void MainUIPage::showNetworkDelay(long long ms) {
    if (!m_lblNetworkDelay) return;
    // Strictly above the limit: 1000 ms hides the note and 1001 shows it.
    if (ms > kDelayWarningMs) {
        m_lblNetworkDelay->setString(fillDelay(Strings::shared()->strForKey("networkDelayNote"), ms).c_str());
        m_lblNetworkDelay->setVisible(true);
    } else {
        m_lblNetworkDelay->setVisible(false);
    }
}

void MainUIPage::setMapShowName() {
    GMapLayer* map = Global::Instance()->getMap();
    if (map && m_mapNameLabel) m_mapNameLabel->setString(map->getShowName().c_str());
}

// Refreshes the experience bar from the hero's data, whatever object comes with the notification.
// 250 of 1000 gives 0.25; no hero data or a next-level value of 0 gives 0, which also avoids
// dividing by zero. The ratio is not limited here, so 1200 of 1000 passes 1.2 on to the bar. The
// division is done in double to keep large totals precise before narrowing to float.
void MainUIPage::canUpgrade(CCObject* object) {
    if (!m_expBar) return;
    const PlayerBattleAgent* info = heroInfo();
    float ratio = 0;
    if (info && info->getNextLevelExp() != 0)
        ratio = static_cast<float>(static_cast<double>(info->getExp()) / static_cast<double>(info->getNextLevelExp()));
    m_expBar->setRatio(ratio, !m_suppressExpAnimation);
}

void MainUIPage::open_npc_shop(int shopId, const std::string& name) {
    ButtonSounds::playEffect(hud::kClickSound);
    // Open views are closed before the shop is chosen, so they are gone even when the hook below
    // is not installed and no shop opens.
    UIHandle::Instance()->closeViews();
    if (!featureLinks.chooseNpcShop) {
        notBuilt("npc_shop_buy_panel");
        return;
    }
    // The hook receives the shop first and its answer picks the window: true for the mystery shop,
    // false for the ordinary buy panel.
    const bool secret = featureLinks.chooseNpcShop(shopId, name);
    m_curViewType = kViewTypeNpcShop;
    if (secret) {
        // Over the other shaded windows: z order 24, not the default 0.
        if (CCNode* window = hud::readWindow("MysteryShop", "ccb/shop"))
            UIHandle::Instance()->addChildWithShader(window, kMysteryShopTag, kMysteryShopZOrder, true,
                                                     UIHandle::kChildNormal, true);
        return;
    }
    if (CCNode* shop = hud::makeWindow("npc_shop_buy_panel")) {
        hud::centre(shop);
        hud::openShaded(shop, shop->getTag());
    }
}

// Pet bar.

void MainUIPage::showPetBar() {
    // Shows the bar only while there is a pet to show, and hides it otherwise. A non-null bar
    // proves m_petBar is set, so it can be used below without another test.
    CCNode* bar = getPetView();
    if (!bar) return;
    Pet* pet = feature_links::shownPet();
    bar->setVisible(pet != nullptr);
    if (pet) m_petBar->initWithPet(pet);
}

void MainUIPage::hidePetBar() {
    if (CCNode* bar = getPetView()) bar->setVisible(false);
}

// The header only declares PetBarView, and dynamic_cast needs the complete class, so this cannot
// move into the header as an inline getter. A null member gives null.
CCNode* MainUIPage::getPetView() const { return dynamic_cast<CCNode*>(m_petBar); }

// Judged by whether the bar is visible, not by the pet's data, so hidePetBar() also makes this
// false.
bool MainUIPage::isPetWar() const {
    CCNode* bar = getPetView();
    return bar && bar->isVisible();
}

void MainUIPage::changePetAction(int mode) {
    // Ignored while the bar is hidden. The mode is narrowed to a signed char, so it has to lie
    // between -128 and 127 to arrive unchanged.
    if (isPetWar()) m_petBar->setWarType(static_cast<signed char>(mode));
}
