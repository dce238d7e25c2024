/*
 * Shows the bonus hub with its grid of activity icons, and the worship window that one of them
 * opens. The hub asks the server for the valid activity types when it is made; the answer comes in
 * through addIcons, which fills the grid with the hub as its delegate. Each cell carries its
 * activity type as tag, and taps, lookups and notice marks all go by that tag. The worship window
 * asks for its data on entering and takes answers only while openedView points to it.
 */
#include "features/activities/bonus/BonusView.h"

#include <algorithm>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/ccMacros.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/bonus/VipZaDan.h"
#include "features/activities/recharge/RechargeAwards.h"
#include "gfx/CCScale9Sprite.h"
#include "hud/HudWindows.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "ui/MainWindow.h"
#include "ui/TagParser.h"
#include "ui/UIHandle.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDPageCell.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Loaded in init and given back in the destructor, so the sheet stays cached as long as the hub
// lives.
constexpr const char* kSheet = "bonus";
constexpr float kWaitSeconds = 30;
constexpr unsigned char kDimOpacity = 150;
// After the buttons and cells (-128), so they, and the windows opened over the hub, see their touches first.
constexpr int kTouchPriority = -127;
const ccColor3B kBlack{0, 0, 0};

// Over the hub, which dims the screen already; a shaded add would close the hub under it.
void openCentred(CCNode* window) {
    // Window factories may return null when a layout cannot be read; taking it here spares
    // openActivity a test in each case.
    if (!window) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    window->setPosition(CCPoint(win.width / 2, win.height / 2));
    UIHandle::Instance()->addChild(window, window->getTag(), UIHandle::kChildNormal, 1);
    ShowWithBackOutAct(window);
}

// Moves the two HUD pages in opposite directions, the main page by y and the menu page by -y.
// Calling it with 0 brings both back.
void moveHud(float y) {
    if (MainUIPage* page = MainUIPage::existing()) page->setPositionY(y);
    if (MainMenuPage::openedView) MainMenuPage::openedView->setPositionY(-y);
}
}  // namespace

// Shared by all hubs and filled once by init. A type without an entry gets no cell in the grid.
std::map<int32_t, std::string> BonusView::ICON_NAMES;

// Returns an autoreleased hub, or null when init fails; the half-made hub is deleted here in that
// case.
BonusView* BonusView::create() {
    auto* hub = new BonusView();
    if (hub->init()) {
        hub->autorelease();
        return hub;
    }
    delete hub;
    return nullptr;
}

BonusView::~BonusView() {
    if (ResManager* resources = ResManager::existing()) resources->unCacheFileForName(kSheet);
}

// Fails only when the dimming layer itself cannot be set up. Without a frame the hub still opens,
// merely dimming the screen, which is why later code tests m_frame. The type list is requested
// here, and the waiting layer stays up until addIcons takes it down.
bool BonusView::init() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (!initWithColor(ccc4(0, 0, 0, kDimOpacity), win.width, win.height)) return false;
    ResManager::shared()->loadIfNotExist(kSheet);
    if (ICON_NAMES.empty()) {
        ICON_NAMES = {{20011, "bonus_canbai.png"}, {40001, "bonus_leijichong.png"}, {20010, "bonus_vipzadan.png"},
                      {20012, "bonus_hongyun.png"}, {20014, "bonus_duihuan.png"}};
    }
    NetworkLogic::send_message(GameMessageFactory::construct_GET_VALID_ACTIVE_TYPE_REQ());
    WaitingLayer::instance()->show("", kWaitSeconds);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    if (!(m_frame = MainWindow::createFile("MainWindow", "ccb/ccb/"))) return true;
    m_frame->setTitle(Strings::Instance()->strForKey("bonusViewTitle"));
    m_frame->setPosition(CCPoint(win.width / 2, win.height / 2));
    m_frame->setCloseCallfuncN(this, callfuncN_selector(BonusView::onClose));
    addChild(m_frame);
    CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName("textbox_blue.png");
    // An empty sprite replaces the picture when the frame is not found, so the grid still has a
    // parent of the right size.
    if (!box) box = CCScale9Sprite::create();
    if (box) {
        box->setContentSize(CCSize(822, 500));
        box->setAnchorPoint(CCPoint(0.5f, 0));
        box->setPosition(CCPoint(m_frame->getContentSize().width / 2, 27));
        m_frame->addChild(box, 0, kFrameBoxTag);
    }
    return true;
}

// Moves the HUD away and starts listening for activity changes. onExit undoes both, so the two
// must stay a pair.
void BonusView::onEnter() {
    CCLayerColor::onEnter();
    moveHud(MainUIPage::kOutOfSight);
    if (m_frame) ShowWithBackOutAct(m_frame);
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(BonusView::onActiveStateChanged), ActiveMgr::kActStateChg, nullptr);
}

void BonusView::onExit() {
    // The notification centre does not retain its observers. Left registered, a destroyed hub
    // would be called at the next activity change.
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    moveHud(0);
    CCLayerColor::onExit();
}

// Removal runs onExit, which brings the HUD back, and may destroy the hub; nothing may touch it
// afterwards.
void BonusView::onClose(CCNode*) { removeFromParentAndCleanup(true); }

// Takes the server's list as the new content of the grid. The waiting layer is hidden first, so it
// goes even when there is no box to fill.
void BonusView::addIcons(const std::vector<int32_t>& types) {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    // Must be set before the grid is made or reloaded, because the delegate methods read count and
    // types from it.
    m_types = types;
    CCNode* box = m_frame ? m_frame->getChildByTag(kFrameBoxTag) : nullptr;
    if (!box) return;
    if (!m_grid) {
        if (!(m_grid = VerticalGrid::create(this, 5, CCSize(822, 320)))) return;
        m_grid->setPositionY(130);
        m_grid->setTouchEnabled(false);
        box->addChild(m_grid);
    } else {
        m_grid->reloadData();
    }
    for (size_t i = 0; i < m_types.size(); ++i) {
        // A type without a picture has no cell, so the lookup can give null.
        if (UDPageCell* cell = m_grid->getCellAtIdx(static_cast<int>(i))) cell->setAllowTouchMove(true);
    }
}

// Builds the cell for one type, or returns null when the type has no entry in ICON_NAMES. If the
// picture itself cannot be made, the cell stays blank but can still be tapped.
UDPageCell* BonusView::makeCell(int32_t type) const {
    auto icon = ICON_NAMES.find(type);
    if (icon == ICON_NAMES.end()) {
        CCLOG("not defined active type icon name");
        return nullptr;
    }
    UDPageCell* cell = UDPageCell::createWithSpriteFrameName("gongneng_icon_bg.png");
    if (!cell) cell = UDPageCell::create();
    if (!cell) return nullptr;
    cell->setClipToBound(false);
    if (CCSprite* picture = CCSprite::createWithSpriteFrameName(icon->second.c_str())) {
        picture->setPosition(CCPoint(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
        cell->addChild(picture);
    }
    // vGridCellTouched and getCellOfTag read the activity type back from this tag.
    cell->setTag(type);
    return cell;
}

// The notice mark is decided while the cell is built, 10 points in from the top right corner.
// Later changes are made by onActiveStateChanged, which finds the mark by kNoticeTag.
UDPageCell* BonusView::vGridCellAtIndex(VerticalGrid*, int index) {
    if (index < 0 || index >= static_cast<int>(m_types.size())) return nullptr;
    const int32_t type = m_types[static_cast<size_t>(index)];
    UDPageCell* cell = makeCell(type);
    if (cell && ActiveMgr::Instance()->hasActiveForTypeUngained(type)) {
        if (CCSprite* mark = CCSprite::createWithSpriteFrameName("notice_flag.png")) {
            mark->setPosition(CCPoint(cell->getContentSize().width - 10, cell->getContentSize().height - 10));
            cell->addChild(mark, 0, kNoticeTag);
        }
    }
    return cell;
}

// Asks the grid for its cells one by one and returns the first with that tag. Null means that
// there is no grid yet or that the type has no cell.
UDPageCell* BonusView::getCellOfTag(int32_t type) const {
    if (!m_grid) return nullptr;
    for (int i = 0; i < static_cast<int>(m_types.size()); ++i) {
        UDPageCell* cell = m_grid->getCellAtIdx(i);
        if (cell && cell->getTag() == type) return cell;
    }
    return nullptr;
}

void BonusView::vGridCellTouched(VerticalGrid*, UDPageCell* cell) {
    if (cell) openActivity(cell->getTag());
}

// Types not listed here do nothing. A new activity needs a case here as well as an entry in
// ICON_NAMES, or its icon would open nothing.
void BonusView::openActivity(int32_t type) {
    switch (type) {
        case 20010: openCentred(VipZaDan::createCCBNode()); break;
        case 20011:
            if (!Worship::openedView) openCentred(Worship::createCCBNode());
            break;
        case 20012: openCentred(hud::readWindow("HongYun", "ccb/ccb/")); break;
        case 20014:
            CCLOG("*** open super exchange!!!");
            openCentred(hud::readWindow("SuperExchangeView", "ccb/ccb"));
            break;
        case 40001: openCentred(AccumRecharge::createCCBNode()); break;
        default: break;
    }
}

// The notification carries an activity id, while cells are tagged by type, so the id is translated
// first. Whether to mark is then asked for the whole type. An existing mark is left in place, so
// repeated notifications do not stack marks on the cell.
void BonusView::onActiveStateChanged(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    if (!id) return;
    ActiveMgr* awards = ActiveMgr::Instance();
    if (!awards->getActiveDataForId(id->getValue())) return;
    const int32_t type = awards->getActiveTypeByActiveId(id->getValue());
    UDPageCell* cell = getCellOfTag(type);
    if (!cell) return;
    if (awards->hasActiveForTypeUngained(type)) {
        if (cell->getChildByTag(kNoticeTag)) return;
        if (CCSprite* mark = CCSprite::createWithSpriteFrameName("notice_flag.png")) {
            mark->setPosition(CCPoint(cell->getContentSize().width - 10, cell->getContentSize().height - 10));
            cell->addChild(mark, 0, kNoticeTag);
        }
    } else {
        cell->removeChildByTag(kNoticeTag, true);
    }
}

// Worship.

void Worship::registerLoader() { registerLayoutClass<WorshipLoader>(kClassName); }

// The loader must be registered first, so that the layout reader can make a Worship for that class
// name.
Worship* Worship::createCCBNode() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

// Fills the fields from the names used in the layout. A node the layout does not name leaves its
// field null, hence the tests wherever the fields are used.
bool Worship::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_descNode", CCNode, _descNode)
    CCB_MEMBER_ASSIGN("_worship", UDButton, _worship)
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    return false;
}

void Worship::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (_worship) _worship->registerCallFunc(this, callfunc_selector(Worship::doWorship));
    if (_close) _close->registerCallFunc(this, callfunc_selector(Worship::closeClicked));
}

void Worship::onEnter() {
    ccbClass::onEnter();
    // Set before the request goes out, because the answer finds the window through this pointer
    // alone.
    openedView = this;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_WORSHIP_DATA_REQ());
}

void Worship::onExit() {
    // Cleared only when it still points here, so a window that entered later keeps its place.
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

void Worship::closeClicked() { removeFromParentAndCleanup(true); }

// Replaces the text. A value of 0 also disables the worship button; any other value leaves the
// button as it is.
void Worship::showDescription(int value, const std::string& description) {
    if (m_description) m_description->removeFromParentAndCleanup(true);
    // Cleared at once, since the old node is gone and the new text may not come about.
    m_description = nullptr;
    CCLOG("Worship::showDescription desc : %s", description.c_str());
    TagParser parser;
    if (TagNode* text = parser.makeTag(290, description, false, 0, 3, "Arial", "ffffff"); text && _descNode) {
        text->setAnchorPoint(CCPoint(0.5f, 0.5f));
        text->setTextStroke(kBlack, kBlack);
        text->setHeightLimit(95);
        text->setPosition(CCPoint(_descNode->getContentSize().width / 2, _descNode->getContentSize().height / 2));
        _descNode->addChild(text);
        m_description = text;
    }
    if (value == 0 && _worship) _worship->setEnabled(false, false, true);
}

// The description and button are updated for every kind; kind 2 adds the critical effect.
void Worship::updateAfterGain(int value, const std::string& description, int8_t kind) {
    showDescription(value, description);
    if (kind == kCritical) showCriticalEffect();
}

// Taps are ignored while the critical sign is visible, about half a second: 0.25 for the move and
// 0.25 for the pause.
void Worship::doWorship() {
    if (m_critical && m_critical->isVisible()) return;
    NetworkLogic::send_message(GameMessageFactory::construct_WORSHIP_REQ());
}

void Worship::showCriticalEffect() {
    CCLOG("Critical ! !");
    const CCPoint home(getContentSize().width * 0.8f, getContentSize().height * 0.3f);
    if (!m_critical) {
        if (!(m_critical = CCSprite::createWithSpriteFrameName("canbai_sign_baoji.png"))) return;
        m_critical->setPosition(home);
        addChild(m_critical, 2);
    }
    m_critical->stopAllActions();
    m_critical->setVisible(true);
    m_critical->setScale(2.0f);
    const float rise = m_critical->getContentSize().height / 2;
    m_critical->runAction(CCSequence::create(
        CCSpawn::create(CCMoveBy::create(0.25f, CCPoint(0, rise)), CCScaleTo::create(0.25f, 0.7f), nullptr),
        CCDelayTime::create(0.25f), CCCallFunc::create(this, callfunc_selector(Worship::hideCriSp)), nullptr));
}

void Worship::hideCriSp() {
    if (!m_critical) return;
    m_critical->setVisible(false);
    // The effect moves the sign relative to where it stands, so it is put back here; otherwise
    // each run would start higher than the last.
    m_critical->setPosition(CCPoint(getContentSize().width * 0.8f, getContentSize().height * 0.3f));
}
