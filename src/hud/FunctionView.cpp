/*
 * Builds a dimmed full-screen layer holding a framed grid of icons, and turns a tap on an icon
 * into opening a window, sending a request or calling another page. The constructor asks for the
 * resources, init builds the frame, the box and the grid, and the grid calls back here for its
 * cells and their taps. Taps reach cellAction by cell index, so the icon table and the Cell enum
 * share one order. Entering the stage shifts the main page and the menu away, and leaving it puts
 * them back.
 */
#include "hud/FunctionView.h"

#include "app/Strings.h"
#include "entry/notice/UserSuggestions.h"
#include "core/CCDirector.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "hud/HudWindows.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "hud/panels/SettingView.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "platform/AccountOperate.h"
#include "resources/ResManager.h"
#include "ui/MainWindow.h"
#include "ui/UIHandle.h"
#include "app/GlobalUI.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Indexed by the Cell values: entry 2 is drawn for kMail and a tap on it runs the kMail case.
// Reordering only one of the two lists gives icons the wrong action.
const char* const kIcons[FunctionView::kCellCount] = {"gongneng_icon_04.png", "gongneng_icon_01.png",
                                                      "gongneng_icon_02.png", "gongneng_icon_06.png",
                                                      "gongneng_icon_05.png", "gongneng_icon_07.png"};
const CCSize kBoxSize(822, 500);
// Six cells of 148 by 152 in five columns take two rows: 740 of the 822 width and 304 of the 320
// height.
const CCSize kGridSize(822, 320);
constexpr float kBoxY = 27;
constexpr float kGridY = 130;
constexpr int kSocialMailView = 9;
constexpr int kMailTab = 2;
}  // namespace

// Runs before init, which makes its sprites by frame name.
FunctionView::FunctionView() { ResManager::Instance()->loadIfNotExist("function"); }

FunctionView::~FunctionView() = default;

// The view comes back autoreleased, so the caller must add it to a parent or retain it. A failed
// init deletes it directly, since it is not in the pool yet.
FunctionView* FunctionView::create() {
    auto* view = new FunctionView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

// Fails only when the colour layer does. A missing frame, box or grid ends the building early but
// still returns true, so m_frame and m_grid can be null afterwards.
bool FunctionView::init() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (!initWithColor(ccc4(0, 0, 0, kDimOpacity), win.width, win.height)) return false;
    // Mode and priority are set before touch is enabled, so the layer registers with them. Lower
    // numbers are asked first, and ccTouchBegan claims each touch it is offered.
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    m_frame = MainWindow::createFile("MainWindow", "ccb/ccb/");
    if (!m_frame) return true;
    m_frame->setTitle(Strings::shared()->strForKey("function"));
    m_frame->setPosition(CCPoint(win.width / 2, win.height / 2));
    m_frame->setCloseCallfuncN(this, callfuncN_selector(FunctionView::onClose));
    addChild(m_frame);
    CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName("textbox_blue.png");
    if (!box) return true;
    box->setContentSize(kBoxSize);
    // With the anchor at the bottom centre, kBoxY is the height of the box's lower edge above the
    // frame's.
    box->setAnchorPoint(CCPoint(0.5f, 0));
    box->setPosition(CCPoint(m_frame->getContentSize().width / 2, kBoxY));
    m_frame->addChild(box);
    m_grid = VerticalGrid::create(this, kColumns, kGridSize);
    if (!m_grid) return true;
    m_grid->setPositionY(kGridY);
    box->addChild(m_grid);
    for (int i = 0; i < kCellCount; ++i) {
        if (UDPageCell* cell = m_grid->getCellAtIdx(i)) cell->setAllowTouchMove(true);
    }
    return true;
}

// An index outside 0 to 5 gives null, which also guards the icon table. If only the icon's picture
// is missing, the cell is still returned without it.
UDPageCell* FunctionView::vGridCellAtIndex(VerticalGrid* grid, int index) {
    if (index < 0 || index >= kCellCount) return nullptr;
    UDPageCell* cell = UDPageCell::createWithSpriteFrameName("gongneng_icon_bg.png");
    if (!cell) return nullptr;
    if (CCSprite* icon = CCSprite::createWithSpriteFrameName(kIcons[index])) {
        const CCSize size = cell->getContentSize();
        icon->setPosition(CCPoint(size.width / 2, size.height / 2));
        cell->addChild(icon);
    }
    return cell;
}

void FunctionView::vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) {
    if (cell) cellAction(cell->getIndex());
}

void FunctionView::cellAction(int index) {
    switch (index) {
        case kMoneyExchange:
            openMoneyExchange();
            break;
        case kSettings:
            // The settings window is a layer of its own, not a layout: it is made, not read.
            if (SettingView* settings = SettingView::create()) UIHandle::Instance()->addChildWithShader(settings);
            break;
        case kMail:
            if (MainMenuPage::openedView) MainMenuPage::openedView->openViewForType(kSocialMailView, kMailTab);
            break;
        case kChooseRole:
            AccountOperate::shared()->requestGoBackChooseRole();
            break;
        case kSuggestions:
            // The form registers its own class as it reads its layout.
            if (CCNode* form = UserSuggestions::createCCBNode()) {
                hud::centre(form);
                hud::openShaded(form, form->getTag());
            }
            break;
        case kGameNotice:
            requestGameNotice();
            break;
        default:
            break;
    }
}

// The tag is both the check against a second copy and the tag the bar is opened under, so the two
// uses must stay the same. Without a main page the bar still opens, but with no delegate.
void FunctionView::openMoneyExchange() {
    UIHandle* root = UIHandle::Instance();
    if (root->getChildByTag(kMoneyExchangeTag)) return;
    MainUIPage* page = MainUIPage::existing();
    UDTabBar* bar = UDTabBar::create(Strings::shared()->strArrayForKey("me_tag"));
    if (!bar) return;
    if (page) {
        bar->setDelegate(page);
        page->setCurViewType(MainUIPage::kViewTypeMoneyExchange);
    }
    if (CCNode* view = hud::readWindow("MoneyExchange", "ccb/shop/")) bar->defaultViewAtIndex(view, 0);
    hud::openShaded(bar, kMoneyExchangeTag);
}

// Only sends the request; no window is opened here.
void FunctionView::requestGameNotice() {
    NetworkLogic::send_message(GameMessageFactory::construct_GET_SERVER_NOTICE_REQ());
}

// Removal makes a running layer leave the stage, so onExit brings the page and the menu back.
void FunctionView::onClose(CCNode* sender) { removeFromParentAndCleanup(true); }

void FunctionView::onEnter() {
    CCLayerColor::onEnter();
    // The page goes up by 5000 and the menu down by 5000; their visible flags are left alone.
    if (MainUIPage* page = MainUIPage::existing()) page->setPositionY(kOutOfSight);
    if (MainMenuPage::openedView) MainMenuPage::openedView->setPositionY(-kOutOfSight);
    if (m_frame) ShowWithBackOutAct(m_frame);
}

void FunctionView::onExit() {
    // Both are looked up again because either may have gone meanwhile. They return to 0, not to a
    // remembered height, so 0 must be their resting position.
    if (MainUIPage* page = MainUIPage::existing()) page->setPositionY(0);
    if (MainMenuPage::openedView) MainMenuPage::openedView->setPositionY(0);
    CCLayerColor::onExit();
}
