/*
 * Opens the window behind each item of the main-menu row and keeps the row in step with the hero's
 * function mask. A tap runs through buttonClicked to openViewForType, which records the view type
 * before makeWindow builds the window, because tabBarSelectAtIndex picks tab pages by that type.
 * Mask changes arrive as notifications; new bits wait in m_waitingFuncs until showNewFuncBtn
 * announces one. When the announcement layer closes, btnFly sends an icon to the item's slot while
 * arrangeFuncBtns makes room, and btnFlyEnd shows the real item. m_isNewFuncOpening keeps items
 * from opening windows in the meantime.
 */
#include "hud/MainMenuPage.h"

#include <algorithm>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "gfx/CCMenu.h"
#include "gfx/CCSprite.h"
#include "hud/FeatureLinks.h"
#include "hud/FunctionView.h"
#include "hud/HudWindows.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "ui/MainWindow.h"
#include "ui/UIHandle.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/Particles.h"
#include "ui/widgets/UDMenuItemImage.h"

USING_NS_CC;
USING_NS_CC_EXT;

// Set in onEnter; onExit and the destructor clear it only if it still points at the page that is
// leaving, so an old page going away late cannot wipe out a newer one.
MainMenuPage* MainMenuPage::openedView = nullptr;

namespace {
const CCPoint kParticleOffset(5, 10);
const CCPoint kIconOffset(0, 45);

// Slots count from 0 at the left, 90 apart: slot 0 is at x = 55 and slot 3 at 55 + 90 * 3 = 325.
CCPoint itemPlace(int k) { return CCPoint(MainMenuPage::kItemX0 + MainMenuPage::kItemStep * k, MainMenuPage::kItemY); }

// Both the parked icon in showNewFuncBtn and the start of the flight in btnFly are taken from this
// point, so the icon does not jump when it sets off.
CCPoint screenCentre() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    return CCPoint(win.width / 2, win.height / 2);
}

// The window a layout makes, at the middle of the screen.
CCNode* centredWindow(const char* name, const char* folder) {
    // A layout that cannot be read gives null, which passes through makeWindow and makes
    // openViewForType stop without adding anything.
    CCNode* window = hud::readWindow(name, folder);
    if (window) hud::centre(window);
    return window;
}
}  // namespace

MainMenuPage::~MainMenuPage() {
    if (openedView == this) openedView = nullptr;
    // Balances the retain in openViewForType. It gives up the reference only; taking the window
    // off the screen is the work of hideMenuPage.
    CC_SAFE_RELEASE_NULL(m_openedWindow);
}

MainMenuPage* MainMenuPage::existing() {
    ::MainUIPage* page = ::MainUIPage::existing();
    return page ? page->getMainMenuPage() : nullptr;
}

MainMenuPage* MainMenuPage::createFromLayout() {
    // The loader has to be known under the layout's name before the file is read, so that its root
    // is made as this class.
    registerLayoutClass<MainMenuPageLoader>(kLayoutName);
    return createFile(kLayoutName, kLayoutFolder);
}

bool MainMenuPage::init() { return CCLayer::init(); }

// One handler serves the whole row, since buttonClicked tells the items apart by tag. The name is
// wrapped in a std::string so that the text is compared and not the pointers.
SEL_MenuHandler MainMenuPage::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName) {
    if (pTarget == this && std::string(pSelectorName) == "buttonClicked") return menu_selector(MainMenuPage::buttonClicked);
    return nullptr;
}

// Takes the two nodes the layout names for this page. Either may stay null if the layout lacks it,
// so code that uses them has to check first.
bool MainMenuPage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_menu", CCMenu, m_menu)
    CCB_MEMBER_ASSIGN("_downNode", CCNode, m_downNode)
    return false;
}

void MainMenuPage::onEnter() {
    CCLayer::onEnter();
    openedView = this;
    // The hook captures nothing and looks up openedView when it is called. It can therefore
    // outlive this page: with no page on stage it does nothing.
    UIHandle::companions.showMenuBar = [](bool visible) {
        if (openedView) openedView->setDownNodeVisible(visible);
    };
    // The row starts slid down, so the items are not shown until the menu button raises them.
    if (m_downNode) m_downNode->setPositionY(kRowDownY);
    // Has to agree with the lowered position set above, because the member starts out true.
    m_menuItemsVisible = false;
    UIHandle::Instance()->closeChatInput();
    // No object is named here, so the handler receives whatever the poster sends; updateFuncBtns
    // reads it as the number of the changed member. onExit must remove the observer, as the
    // notification centre does not retain its targets.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(MainMenuPage::updateFuncBtns), Hero::kPropertyChanged, nullptr);
    // kViewNone asks for the full layout of the row from the hero's current mask, without any
    // announcement.
    arrangeFuncBtns(kViewNone);
}

void MainMenuPage::onExit() {
    // Emptying the list lets the next onEnter rebuild it from the mask of that moment, so
    // functions closed since then do not linger.
    m_openedFuncs.clear();
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, Hero::kPropertyChanged);
    // The particle is not a child of this page and the pointer does not own it, so it is removed
    // by hand and the pointer cleared at once.
    if (m_particle) {
        m_particle->removeFromParentAndCleanup(true);
        m_particle = nullptr;
    }
    if (openedView == this) openedView = nullptr;
    CCLayer::onExit();
}

// An item's tag, its view type and its bit in the hero's mask are one and the same number: bit 2
// belongs to the item tagged 2, which opens kViewPet. Changing the enum or the tags alone breaks
// that link. Null means no menu or no such item.
CCNode* MainMenuPage::getItemByType(int view) { return m_menu ? m_menu->getChildByTag(view) : nullptr; }

void MainMenuPage::buttonClicked(CCObject* sender) {
    if (auto* item = dynamic_cast<CCNode*>(sender)) openViewForType(item->getTag(), 0);
}

// Opens the window of a view type, with index choosing the first tab where the window has tabs and
// honours it. While a new function is being announced the call is dropped, not postponed.
void MainMenuPage::openViewForType(int view, int index) {
    if (m_isNewFuncOpening) return;
    ButtonSounds::playEffect(hud::kClickSound);
    if (CCNode* item = getItemByType(view); item && m_menu->getParent()) {
        CCNode* parent = m_menu->getParent();
        // One particle is made on first use and then moved from item to item.
        if (!m_particle) {
            if ((m_particle = Particles::create(kParticleType))) parent->addChild(m_particle);
        }
        if (m_particle) {
            const CCSize size = item->getContentSize();
            const float scale = parent->getScale();
            const CCPoint local(size.width * scale * 0.5f, size.height * scale * 0.5f);
            // The particle is a sibling of the menu, not of the item, so the point goes from item
            // space through world space into the space of the menu's parent.
            m_particle->setPosition(parent->convertToNodeSpace(item->convertToWorldSpace(local)) + kParticleOffset);
        }
    }
    // Must come before makeWindow: the first tab page is built inside that call, and
    // tabBarSelectAtIndex chooses it by m_viewType. With the old value the bar would open on
    // another feature's page.
    m_viewType = view;
    CC_SAFE_RELEASE_NULL(m_openedWindow);
    CCNode* window = makeWindow(view, index);
    // Null is also the normal answer for the arena, which the HUD page opens itself;
    // m_openedWindow then stays null.
    if (!window) return;
    m_openedWindow = window;
    m_openedWindow->retain();
    UIHandle::Instance()->addChildWithShader(window);
}

// Builds a bar with this page as its delegate and fills the starting tab by calling
// tabBarSelectAtIndex directly. m_viewType must already name the feature. If there is no page for
// index, the bar is still returned, without a starting page.
CCNode* MainMenuPage::tabBarOver(const char* titlesKey, int index) {
    UDTabBar* bar = UDTabBar::create(Strings::shared()->strArrayForKey(titlesKey));
    if (!bar) return nullptr;
    bar->setDelegate(this);
    if (CCNode* view = tabBarSelectAtIndex(bar, index)) bar->defaultViewAtIndex(view, index);
    return bar;
}

CCNode* MainMenuPage::makeWindow(int view, int index) {
    switch (view) {
        case kViewBag: {
            CCNode* bag = hud::makeWindow("BagView");
            if (bag) hud::centre(bag);
            return bag;
        }
        case kViewSkill:
            return centredWindow("NewSkillView", "ccb/ccb");
        case kViewPet:
            return tabBarOver("petTab", index);
        // Here the quest window itself acts as the delegate if it implements the interface, so its
        // tabs bypass tabBarSelectAtIndex. The index argument is not used: with no quest accepted
        // the bar starts on tab 1, otherwise on tab 0.
        case kViewTask: {
            CCNode* tasks = hud::readWindow("TaskView", "ccb/ccb");
            UDTabBar* bar = UDTabBar::create(Strings::shared()->strArrayForKey("taskTab"));
            if (!bar) return nullptr;
            if (auto* delegate = dynamic_cast<UDTabBarDelegate*>(tasks)) bar->setDelegate(delegate);
            const int tab = feature_links::noQuestAccepted() ? 1 : 0;
            if (tasks) bar->defaultViewAtIndex(tasks, tab);
            return bar;
        }
        case kViewStove:
            return centredWindow("BaGuaStovePanel", "ccb/person");
        case kViewForging:
            return centredWindow("ForgingView", "ccb/forging/");
        case kViewTeam:
            return tabBarOver("team_panel", index);
        // Differs from tabBarOver in two ways: the titles are looked up with a pair of keys, and
        // the finished bar carries kGangTag.
        case kViewGang: {
            UDTabBar* bar = UDTabBar::create(Strings::shared()->strArrayForKey("gangText", "gangTab"));
            if (!bar) return nullptr;
            bar->setDelegate(this);
            if (CCNode* page = tabBarSelectAtIndex(bar, index)) bar->defaultViewAtIndex(page, index);
            bar->setTag(kGangTag);
            return bar;
        }
        case kViewArena:
            if (MainUIPage* hud = MainUIPage::existing()) hud->button_competition(nullptr);
            return nullptr;
        case kViewSocial:
            return tabBarOver("socialTab", index);
        case kViewFunction: {
            // A function view that already exists is handed out again, so a second one is not
            // created beside it.
            FunctionView* functions = FunctionView::singleton;
            return functions ? functions : FunctionView::create();
        }
        default:
            return nullptr;
    }
}

// Builds the page for a tab according to m_viewType; the bar matters only to the social tabs. An
// index without a page gives null.
CCNode* MainMenuPage::tabBarSelectAtIndex(UDTabBar* bar, int index) {
    ButtonSounds::playEffect(hud::kClickSound);
    switch (m_viewType) {
        case kViewPet:
            if (index == 0) return hud::readWindow("PetView", "ccb/pet");
            if (index == 1) return hud::readWindow("PetDevelopView", "ccb/pet/");
            return nullptr;
        case kViewTeam:
            if (index == 0) return hud::readWindow("TeamView", "ccb/team/");
            if (index == 1) {
                // The requests list is put inside a titled frame, while the team view is returned
                // bare. If the list cannot be read, the empty frame is still returned.
                MainWindow* window = MainWindow::createFile("MainWindow", "ccb/ccb/");
                if (!window) return nullptr;
                window->setTitle(Strings::shared()->strForKey("team"));
                if (CCNode* requests = hud::readWindow("TeamApplyView", "ccb/team/")) {
                    window->addChild(requests, 0, kSocialContentTag);
                }
                return window;
            }
            return nullptr;
        case kViewGang:
            if (index == 0) return hud::readWindow("MyGang", "ccb/gang/");
            if (index == 1) return hud::readWindow("GangList", "ccb/gang/");
            return nullptr;
        case kViewSocial:
            return socialTab(bar, index);
        // makeWindow builds no bar for this type, so these pages are served only to a call made
        // while m_viewType has been set to it.
        case kViewPlayerDetail:
            // The detail shows the player last asked for.
            if (index == 0) return hud::makeWindow("player_look_detail");
            if (index == 1) return hud::readWindow("pet_look_detail", "ccb/player");
            return nullptr;
        default:
            return nullptr;
    }
}

// Returns a window only when it had to make one. For example, opening on tab 0 creates the frame
// and returns it; going on to tab 2 finds that frame as the bar's current node, swaps its content
// for the mailbox and returns null, because the bar already holds it.
CCNode* MainMenuPage::socialTab(UDTabBar* bar, int index) {
    if (index < 0 || index > 3) return nullptr;
    // The tabs share one frame: switching replaces only its content.
    MainWindow* window = bar ? dynamic_cast<MainWindow*>(bar->getCurNode()) : nullptr;
    const bool reused = window != nullptr;
    if (reused) {
        // Old content is found by tag, so whatever is added as content below must carry
        // kSocialContentTag or it would pile up under the next tab.
        window->removeChildByTag(kSocialContentTag);
    } else {
        window = MainWindow::createFile("MainWindow", "ccb/ccb/");
        if (!window) return nullptr;
    }
    CCNode* content = nullptr;
    // Picks the title within "player_panel": element 0 for friends, element 1 for the black list
    // at index 3. The other two tabs have keys of their own.
    int element = index == 0 ? 0 : 1;
    switch (index) {
        case 0:
        case 3:
            // Each case sets both the line and the title, since a reused frame still shows those
            // of the previous tab.
            window->showBoundingLine(true);
            window->setTitle(Strings::shared()->strForKey("player_panel", element));
            content = hud::readWindow(index == 0 ? "FriendView" : "BlackListView", "ccb/player/");
            break;
        case 1:
            window->showBoundingLine(true);
            window->setTitle(Strings::shared()->strForKey("aroundPlayer"));
            content = hud::readWindow("AroundPlayer", "ccb/player/");
            break;
        case 2:
            window->showBoundingLine(false);
            window->setTitle(Strings::shared()->strForKey("mail"));
            content = hud::readWindow("MailBox", "ccb/mail/");
            break;
    }
    if (content) window->addChild(content, 0, kSocialContentTag);
    return reused ? nullptr : window;
}

// Slides the row between raised (y = 0) and lowered (y = -130). The flag changes at once, before
// the slide has finished.
void MainMenuPage::move_menuItems_node(bool down) {
    m_menuItemsVisible = !down;
    if (!m_downNode) return;
    // A slide still under way would go on pulling the row towards its old goal.
    m_downNode->stopAllActions();
    const float x = m_downNode->getPositionX();
    // How far the row is below its raised place. Durations follow from the distance left, so the
    // speed stays at 300: from y = 0 lowering takes 130 / 300, about 0.43 s, and from y = -65
    // either direction takes about 0.22 s.
    const float y = std::abs(m_downNode->getPositionY());
    if (down) {
        m_downNode->runAction(CCMoveTo::create((-kRowDownY - y) / kRowSpeed, CCPoint(x, kRowDownY)));
    } else {
        m_downNode->runAction(CCEaseBackOut::create(CCMoveTo::create(y / kRowSpeed, CCPoint(x, 0))));
    }
}

void MainMenuPage::setDownNodeVisible(const bool& visible) {
    m_downNodeVisible = visible;
    if (m_downNode) m_downNode->setVisible(visible);
}

// Closes the window the menu opened; the menu itself stays. The class overrides removeFromParent
// to call this, so that call does not take the page off the stage either.
void MainMenuPage::hideMenuPage() {
    // A window that closed itself has no parent by now.
    if (m_openedWindow && m_openedWindow->getParent()) m_openedWindow->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_openedWindow);
    m_viewType = kViewNone;
}

void MainMenuPage::addNoticeFlagForMenuItem(int view) {
    CCNode* item = getItemByType(view);
    // A hidden item gets no flag, and the request is not remembered for the time it is shown.
    if (item && item->isVisible()) Global::Instance()->addNoticeFlag(item);
}

void MainMenuPage::removeNoticeFlagForMenuItem(int view) {
    CCNode* item = getItemByType(view);
    if (item && item->isVisible()) Global::Instance()->removeNoticeFlag(item);
}

// Bit n set means function n is open: a mask of 11 (binary 1011) opens 0, 1 and 3, which are bag,
// skill and task. Without a hero or his info the result is 0, the same as nothing opened.
int MainMenuPage::heroFunctions() const {
    Hero* hero = Hero::Instance();
    const PlayerBattleAgent* info = hero ? hero->getInfo() : nullptr;
    return info ? info->getFunction() : 0;
}

// Works in two ways. kViewNone lays out the whole row at once from the mask; a real view type
// leaves the mask alone and only shifts the items behind that view to make room for it.
void MainMenuPage::arrangeFuncBtns(int view) {
    if (view == kViewNone) {
        const int mask = heroFunctions();
        CCLog("***  openNums = %d  ***", mask);
        for (int bit = 0; bit <= kLastFunctionBit; ++bit) {
            if ((mask & (1 << bit)) && std::find(m_openedFuncs.begin(), m_openedFuncs.end(), bit) == m_openedFuncs.end())
                m_openedFuncs.push_back(static_cast<unsigned char>(bit));
        }
        // The place in the sorted list is the slot in the row, so {0, 1, 3} stand at x = 55, 145
        // and 235 with no gap for the missing 2.
        std::sort(m_openedFuncs.begin(), m_openedFuncs.end());
        // Hiding them all first means that an item shows only if the loop below finds it in the
        // opened list.
        for (int tag = 0; tag <= kLastFunctionBit; ++tag) {
            if (CCNode* item = getItemByType(tag)) item->setVisible(false);
        }
        for (size_t k = 0; k < m_openedFuncs.size(); ++k) {
            if (CCNode* item = getItemByType(m_openedFuncs[k])) {
                item->setPosition(itemPlace(static_cast<int>(k)));
                item->setVisible(true);
            }
        }
        return;
    }
    // The new view is already in the list here. Say 2 joined {0, 1, 3}: item 3 now has k = 3, is
    // put back at slot 2 (x = 235), where it stood before, and then moves 90 to x = 325. The delay
    // and the move take 1.2 s together, so the gap is open before the 1.5 s flight ends.
    for (size_t k = 0; k < m_openedFuncs.size(); ++k) {
        CCNode* item = getItemByType(m_openedFuncs[k]);
        if (!item) continue;
        const int type = m_openedFuncs[k];
        if (type > view) {
            item->setPosition(itemPlace(static_cast<int>(k) - 1));
            item->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kMakeRoomDelay),
                                                             CCMoveBy::create(kMakeRoomSeconds, CCPoint(kItemStep, 0))));
        } else if (type == view) {
            // Takes its slot now but is not made visible; btnFlyEnd does that when the icon has
            // landed.
            item->setPosition(itemPlace(static_cast<int>(k)));
        }
    }
}

void MainMenuPage::updateFuncBtns(CCObject* object) {
    auto* member = dynamic_cast<CCInteger*>(object);
    // The notification covers the hero's other properties too, so everything but the
    // opened-functions member is ignored, as is an object that is not a number.
    if (!member || member->getValue() != kFunctionMember) return;
    const int mask = heroFunctions();
    CCLog("--  openNums = %d  --", mask);
    for (int bit = 0; bit <= kLastFunctionBit; ++bit) {
        if (!(mask & (1 << bit))) continue;
        if (std::find(m_openedFuncs.begin(), m_openedFuncs.end(), bit) != m_openedFuncs.end()) {
            CCLog("-- funcBtn %d already exsit --", bit);
        } else if (std::find(m_waitingFuncs.begin(), m_waitingFuncs.end(), bit) == m_waitingFuncs.end()) {
            // Once in the queue is enough: a repeat would announce the function twice.
            m_waitingFuncs.push_back(static_cast<unsigned char>(bit));
        }
    }
    if (!m_waitingFuncs.empty()) showNewFuncBtn(m_waitingFuncs.front());
}

void MainMenuPage::showNewFuncBtn(int view) {
    // Takes off the front entry whatever view is, so a caller working from the queue has to pass
    // the front one. It happens before the item is looked up, so a function without an item cannot
    // block the head of the queue.
    if (!m_waitingFuncs.empty()) m_waitingFuncs.erase(m_waitingFuncs.begin());
    CCLog("+++  addNewFunc  %d  +++", view);
    auto* item = dynamic_cast<UDMenuItemImage*>(getItemByType(view));
    if (!item) return;
    UIHandle* root = UIHandle::Instance();
    root->closeViews();
    // An earlier announcement gives way (its leaving clears the flag, so this comes first).
    if (AddFuncBtnLayer* old = AddFuncBtnLayer::singleton) old->removeFromParentAndCleanup(true);
    m_isNewFuncOpening = true;
    // btnFly reads the slot from the position in this list, so the view must be entered and sorted
    // before the flight begins.
    if (std::find(m_openedFuncs.begin(), m_openedFuncs.end(), view) == m_openedFuncs.end())
        m_openedFuncs.push_back(static_cast<unsigned char>(view));
    std::sort(m_openedFuncs.begin(), m_openedFuncs.end());
    if (MainUIPage* hud = MainUIPage::existing()) {
        if (CCNode* leftDown = hud->getLeftDownNode(); leftDown && leftDown->getPositionY() == 0) hud->button_menuItems();
    }
    auto* image = dynamic_cast<CCSprite*>(item->getNormalImage());
    if (!image || !image->getTexture()) {
        // Nothing can fly: the row must not stay locked.
        m_isNewFuncOpening = false;
        return;
    }
    // An icon may be left from an announcement that was cut short. The window root holds it, so it
    // must be removed there before the pointer is reused.
    if (m_newFuncIcon) {
        m_newFuncIcon->removeFromParentAndCleanup(true);
        m_newFuncIcon = nullptr;
    }
    // The icon takes the row's scale so that it matches the item it will turn into.
    const float scale = m_downNode ? m_downNode->getScale() : 1.0f;
    m_newFuncIcon = CCSprite::createWithTexture(image->getTexture(), image->getTextureRect());
    m_newFuncIcon->setAnchorPoint(CCPoint(0.5f, 0));
    m_newFuncIcon->setPosition(screenCentre() + kIconOffset);
    m_newFuncIcon->setScale(scale);
    // Waits unseen at the centre until btnFly shows it after the announcement has closed.
    m_newFuncIcon->setVisible(false);
    root->addChild(m_newFuncIcon, -1, UIHandle::kChildExclusive, 0);
    AddFuncBtnLayer* layer = AddFuncBtnLayer::create(image, view, scale);
    if (!layer) return;
    layer->setDelegate(this);
    root->addChild(layer, kAnnouncementZ, layer->getTag());
}

void MainMenuPage::AddFuncBtnLayerClosed(int viewType) { btnFly(viewType); }

void MainMenuPage::btnFly(int view) {
    if (!m_newFuncIcon) {
        // No item has the tag -2, so this only runs the closing steps, above all the one that
        // unlocks the row.
        btnFlyEnd(-2);
        return;
    }
    m_newFuncIcon->setVisible(true);
    const CCPoint start = screenCentre() + kIconOffset;
    auto found = std::find(m_openedFuncs.begin(), m_openedFuncs.end(), view);
    if (found == m_openedFuncs.end() || !m_menu) {
        CCLog("-- the funcBtn show error --");
        m_isNewFuncOpening = false;
        return;
    }
    // The slot gives the landing point: in {0, 1, 2, 3} view 2 has k = 2, so x = 90 * 2 + 55 = 235
    // in the menu's space, which is then turned into world coordinates.
    const int k = static_cast<int>(found - m_openedFuncs.begin());
    const CCPoint target = m_menu->convertToWorldSpace(CCPoint(kItemStep * k + kItemX0, kFlightTargetY));
    ccBezierConfig curve;
    // Both control points lie 60 to the left of and above their ends, so the icon rises to the
    // left first and comes down on the slot from the upper left.
    curve.controlPoint_1 = CCPoint(start.x - 60, start.y + 30);
    curve.controlPoint_2 = CCPoint(target.x - 60, target.y + 50);
    curve.endPosition = target;
    m_newFuncIcon->setPosition(start);
    // The callbacks below take no argument, so the view is left here for them.
    m_flyingView = view;
    // The spawn runs flyStarted at the start of the flight, so the row makes room while the icon
    // is in the air. flyEnded comes after the spawn and so waits for the full 1.5 s.
    m_newFuncIcon->runAction(CCSequence::createWithTwoActions(
        CCSpawn::createWithTwoActions(CCBezierTo::create(kFlightSeconds, curve),
                                      CCCallFunc::create(this, callfunc_selector(MainMenuPage::flyStarted))),
        CCCallFunc::create(this, callfunc_selector(MainMenuPage::flyEnded))));
}

void MainMenuPage::flyStarted() { btnFlyCallBack(m_flyingView); }

void MainMenuPage::flyEnded() { btnFlyEnd(m_flyingView); }

void MainMenuPage::btnFlyCallBack(int view) { arrangeFuncBtns(view); }

void MainMenuPage::btnFlyEnd(int view) {
    if (CCNode* item = getItemByType(view)) item->setVisible(true);
    if (AddFuncBtnLayer* layer = AddFuncBtnLayer::singleton) layer->removeFromParentAndCleanup(true);
    Global* global = Global::Instance();
    if (!global->isFinishAllGuide()) {
        CCArray* check = CCArray::create();
        check->addObject(CCInteger::create(2));
        check->addObject(CCInteger::create(0));
        // The view that has just opened goes last in the list, after the two fixed numbers; the
        // check is left out once all guides are finished.
        check->addObject(CCInteger::create(view));
        global->GuideCheck(check);
    }
    if (m_newFuncIcon) {
        m_newFuncIcon->removeFromParentAndCleanup(true);
        m_newFuncIcon = nullptr;
    }
    // From here on openViewForType accepts taps again.
    m_isNewFuncOpening = false;
    CCLog(" ***  %s  ***", "btnFlyEnd");
}
