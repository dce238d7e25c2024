/*
 * Runs the mall window, where a pay type and a segment together select the shop whose goods are
 * listed. changeShop is the centre: it switches the balance, segment bar and goods list, and asks
 * for the limited offers when the first ingot segment is chosen. updateLimitCommodity takes those
 * offers and shows them in two grids, which call back into this page for their counts and cells.
 * Touching a cell opens a goods tip through showTip. Between onEnter and onExit the page is
 * openedView, receives touches and follows changes of the shown currency.
 */
#include "features/trade/mall/MallPage.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCString.h"
#include "core/CCTouchDispatcher.h"
#include "features/activities/RechargeCenter.h"
#include "features/trade/MallView.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/mall/LimitShopCell.h"
#include "features/trade/market/CurrencyTransaction.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelBMFont.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kPropertyChanged = "propertyChanged";
constexpr const char* kSegmentKey = "mallSegment";
constexpr const char* kSegmentFont = "font/font_label.fnt";
constexpr const char* kSegmentNormal = "cm_tab_btn_normal.png";
constexpr const char* kSegmentSelected = "cm_tab_btn_selected.png";
constexpr int kRechargeSound = 18;
constexpr int kRechargeTag = 34;
// After the buttons, segments and grids, so they see their touches first.
constexpr int kTouchPriority = 1;

// The shop-manager currency a pay type is held in.
uint8_t currencyOf(int8_t payType) {
    // Unlisted pay types count as ingots both here and in iconOf, which keeps icon and balance in
    // step; a new pay type needs a case in both.
    switch (payType) {
        case MallPage::kPayBoundIngot: return shop_manager::kCurrencyBoundIngot;
        case MallPage::kPayCoin: return shop_manager::kCurrencyCoin;
        case MallPage::kPayCoinBill: return shop_manager::kCurrencyCoinBill;
        default: return shop_manager::kCurrencyIngot;
    }
}

const char* iconOf(int8_t payType) {
    switch (payType) {
        case MallPage::kPayBoundIngot: return "icon_rmb_bind.png";
        case MallPage::kPayCoin: return "icon_game_coin.png";
        case MallPage::kPayCoinBill: return "icon_game_coin_bind.png";
        default: return "icon_rmb.png";
    }
}

// The "mallSegment" entries each pay type offers.
std::vector<int> segmentEntries(int8_t payType, int available) {
    // The numbers are indexes into the title table, not segment positions. On the bound ingot bar,
    // position 0 shows title 1, while the shop id is worked out from position 0.
    std::vector<int> entries;
    switch (payType) {
        case MallPage::kPayBoundIngot: entries = {1, 2, 4, 5}; break;
        case MallPage::kPayCoin: entries = {1, 2, 3, 4, 5}; break;
        case MallPage::kPayCoinBill: entries = {5}; break;
        default:
            for (int i = 0; i < available; ++i) entries.push_back(i);
            break;
    }
    // Drops entries the table does not have: with 5 titles, {1, 2, 4, 5} becomes {1, 2, 4}. With
    // no table the list is empty, so rebuildSegmentBar does not touch its null array.
    std::erase_if(entries, [available](int entry) { return entry >= available; });
    return entries;
}

void showNumber(CCLabelBMFont* label, std::optional<int64_t> value) {
    // An unknown holding leaves the old text standing instead of showing a zero.
    if (label && value) label->setString(std::to_string(*value).c_str());
}

}  // namespace

// Null whenever no page is entered, so users must test it.
MallPage* MallPage::openedView = nullptr;

MallPage::~MallPage() {
    // Covers a page destroyed while still registered; the notification centre would otherwise keep
    // a pointer to it.
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    if (openedView == this) openedView = nullptr;
}

MallPage* MallPage::createCCBNode() {
    // The layout reader finds loaders by class name, so this one is registered before the file is
    // read.
    registerLayoutClass<MallPageLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

int32_t MallPage::shopIdFor(int8_t payType, int32_t segment) {
    // Ingot shops start at 9, so segment 2 is shop 11. For the others the pay type's own value is
    // the id of the first shop, which ties those constants to the shop numbering.
    return payType == kPayIngot ? segment + 9 : segment + payType;
}

int32_t MallPage::getShopId() const { return shopIdFor(m_payType, m_segment); }

bool MallPage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // The strings must match the names given in the layout. Later code tests these pointers before
    // it uses them.
    CCB_MEMBER_ASSIGN("_moneyLabel", CCLabelBMFont, m_moneyLabel)
    CCB_MEMBER_ASSIGN("_moneyIcon", CCSprite, m_moneyIcon)
    CCB_MEMBER_ASSIGN("_bindMoneyLabel", CCLabelBMFont, m_bindMoneyLabel)
    CCB_MEMBER_ASSIGN("_bindMoneyBox", CCSprite, m_bindMoneyBox)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("rechargeBtn", UDButton, m_rechargeBtn)
    CCB_MEMBER_ASSIGN("marketBtn", UDButton, m_marketBtn)
    return false;
}

void MallPage::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(MallPage::closeClicked));
    if (m_rechargeBtn) m_rechargeBtn->registerCallFunc(this, callfunc_selector(MallPage::rechargeButtonClicked));
    if (m_marketBtn) m_marketBtn->registerCallFunc(this, callfunc_selector(MallPage::marketButtonClicked));
    rebuildSegmentBar(kPayIngot);
    shop_manager* shops = shop_manager::shared();
    showNumber(m_moneyLabel, shops->getCurrencyHolding(shop_manager::kCurrencyIngot));
    showNumber(m_bindMoneyLabel, shops->getCurrencyHolding(shop_manager::kCurrencyBoundIngot));
    if ((m_shopBox = ShopBox::create(getShopId(), kColumns, kTableHeight))) {
        m_shopBox->setDelegate(this);
        m_shopBox->ignoreAnchorPointForPosition(false);
        m_shopBox->setAnchorPoint(ccp(0, 0));
        m_shopBox->setPosition(ccp(30, 98));
        addChild(m_shopBox);
    }
    // The offers may come after the player has moved on; updateLimitCommodity checks for that.
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVITY_SHOP_REQ());
}

void MallPage::rebuildSegmentBar(int8_t payType) {
    if (m_segmentBar) {
        // The pointer is cleared along with the bar, because the early return for an empty title
        // list would otherwise leave it dangling.
        m_segmentBar->removeFromParentAndCleanup(true);
        m_segmentBar = nullptr;
    }
    CCArray* all = Strings::shared()->strArrayForKey(kSegmentKey);
    const int available = all ? static_cast<int>(all->count()) : 0;
    std::vector<std::string> titles;
    // The pay type is a parameter because changeShop calls this before it stores the new one in
    // m_payType.
    for (int entry : segmentEntries(payType, available)) {
        auto* title = dynamic_cast<CCString*>(all->objectAtIndex(entry));
        // A bad entry becomes a blank title, not a gap, so the later segments keep their positions
        // and with them their shop ids.
        titles.push_back(title ? title->getCString() : "");
    }
    if (titles.empty()) return;
    m_segmentBar = UDStackSegment::create(titles, true, 0.77f, kSegmentFont, kSegmentFont, 1, kSegmentNormal, kSegmentSelected);
    if (!m_segmentBar) return;
    m_segmentBar->setDelegate(this);
    m_segmentBar->setPosition(ccp(30, 478));
    addChild(m_segmentBar, 1);
}

void MallPage::showCurrency(int8_t payType) {
    if (m_moneyIcon) {
        if (CCSpriteFrame* frame = getSpriteFrame(iconOf(payType))) m_moneyIcon->setDisplayFrame(frame);
    }
    showNumber(m_moneyLabel, shop_manager::shared()->getCurrencyHolding(currencyOf(payType)));
}

void MallPage::changeShop(int8_t payType, int32_t segment) {
    // Compared before m_payType is overwritten; a change of segment alone keeps the bar and the
    // balance.
    if (payType != m_payType) {
        showCurrency(payType);
        rebuildSegmentBar(payType);
    }
    m_payType = payType;
    // Stored before the bar is told to choose a segment: should the bar report that choice back,
    // segmentChoosedAtIndexCallback finds the index unchanged and does not start another change.
    m_segment = segment;
    if (m_shopBox && getShopId() != m_shopBox->getShopId()) {
        m_shopBox->changeShop(getShopId());
        if (m_segmentBar) m_segmentBar->chooseSegmentAtIndex(segment);
    }
    // The grids belong to the first ingot segment only. They go on every change, and returning to
    // that segment asks for new offers.
    removeOfferGrids();
    if (m_payType == kPayIngot && m_segment == 0)
        NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVITY_SHOP_REQ());
}

ShopCell* MallPage::getShopCellByIdx(int row, int column) {
    // The row is checked for being negative before its cast to unsigned, which would turn -1 into
    // a huge index.
    if (!m_shopBox || row < 0 || column < 0 || column >= kColumns) return nullptr;
    CCTableViewCell* line = m_shopBox->cellAtIndex(static_cast<unsigned>(row));
    // Cells are found by using the column as their tag within the row.
    return line ? dynamic_cast<ShopCell*>(line->getChildByTag(column)) : nullptr;
}

bool MallPage::hasFirstShopRow() { return m_shopBox && m_shopBox->cellAtIndex(0) != nullptr; }

void MallPage::removeOfferGrids() {
    // Walks over the addresses of the two members, so that the members themselves are set to null.
    for (VerticalGrid** grid : {&m_quantityGrid, &m_timedGrid}) {
        if (*grid) (*grid)->removeFromParentAndCleanup(true);
        *grid = nullptr;
    }
}

void MallPage::updateLimitCommodity(OfferList& quantityOffers, OfferList& timedOffers) {
    // Offers for a segment that is no longer shown are ignored, and the caller's lists are then
    // left as they were.
    if (m_payType != kPayIngot || m_segment != 0) return;
    // Stored before any grid is made or reloaded, since both steps read these lists through the
    // callbacks below.
    m_quantityOffers = std::move(quantityOffers);
    m_timedOffers = std::move(timedOffers);
    // A moved-from list has no guaranteed content, so it is cleared to give the caller an empty
    // one.
    quantityOffers.clear();
    timedOffers.clear();
    // A grid whose list became empty is reloaded too, so no cell outlives its offer.
    if (!m_quantityOffers.empty() || m_quantityGrid)
        m_quantityGrid = showGrid(m_quantityGrid, false, 2, CCSize(544, 373), 305);
    if (!m_timedOffers.empty() || m_timedGrid) m_timedGrid = showGrid(m_timedGrid, true, 1, CCSize(272, 373), 38);
}

VerticalGrid* MallPage::showGrid(VerticalGrid* grid, bool timed, int columns, const CCSize& size, float x) {
    if (grid) {
        grid->reloadData();
        return grid;
    }
    // Must be set before the create call, which already leads to isTimedGrid.
    m_makingTimedGrid = timed;
    grid = VerticalGrid::create(this, columns, size);
    if (!grid) return nullptr;
    grid->ignoreAnchorPointForPosition(false);
    // Anchored at the top left, the grid hangs down from y 470; with a height of 373 it ends at
    // 97.
    grid->setAnchorPoint(ccp(0, 1));
    grid->setPosition(ccp(x, 470));
    addChild(grid, 1);
    return grid;
}

bool MallPage::isTimedGrid(VerticalGrid* grid) const {
    // A grid asks for its cells while it is being made, before its pointer is stored.
    if (grid == m_timedGrid) return true;
    if (grid == m_quantityGrid) return false;
    return m_makingTimedGrid;
}

int MallPage::vGridNumberOfCellsIn(VerticalGrid* grid) {
    // Count and cells must come from the same list, so both callbacks choose it through
    // isTimedGrid.
    return static_cast<int>((isTimedGrid(grid) ? m_timedOffers : m_quantityOffers).size());
}

CCSize MallPage::vGridCellSize(VerticalGrid* grid) { return CCSize(LimitShopCell::kWidth, LimitShopCell::kHeight); }

UDPageCell* MallPage::vGridCellAtIndex(VerticalGrid* grid, int index) {
    const bool timed = isTimedGrid(grid);
    const OfferList& offers = timed ? m_timedOffers : m_quantityOffers;
    // Null is also what the grid gets when LimitShopCell::create fails.
    if (index < 0 || index >= static_cast<int>(offers.size())) return nullptr;
    return LimitShopCell::create(*offers[index], timed ? LimitShopCell::kTimedOffers : LimitShopCell::kQuantityOffers);
}

void MallPage::vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) {
    auto* offerCell = dynamic_cast<LimitShopCell*>(cell);
    if (!offerCell) return;
    // The cell's own kind picks the list here, so the grid argument is not needed.
    const bool timed = offerCell->getListKind() == LimitShopCell::kTimedOffers;
    const OfferList& offers = timed ? m_timedOffers : m_quantityOffers;
    const int index = cell->getIndex();
    // The list can have been replaced since the cell was made, so the index is checked again.
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    GoodsInfoView* tip = GoodsInfoView::createWithActivityComodity(*offers[index], offerCell->getListKind());
    if (!tip) return;
    // The tip opens beside the touched grid: to the right of the timed one, from x 295 on, and to
    // the left of the quantity one, ending at x 300.
    if (timed)
        showTip(tip, ccp(0, 1), ccp(295, 583));
    else
        showTip(tip, ccp(1, 1), ccp(300, 583));
}

void MallPage::shopCellSelected(ShopBox* box, ShopCell* cell) {
    GoodsInfoView* tip = box->getSelectedCellInfoView();
    if (!tip) return;
    // The column decides the side. In the last case the tip, 310 wide, covers x 260 to 570 of the
    // page.
    switch (cell->getIndex() % kColumns) {
        case 0: showTip(tip, ccp(0, 1), ccp(295, 583)); break;
        case 1: showTip(tip, ccp(1, 1), ccp(300, 583)); break;
        default: showTip(tip, ccp(1, 1), ccp(570, 583)); break;
    }
}

void MallPage::showTip(CCNode* tip, const CCPoint& anchor, const CCPoint& pagePoint) {
    tip->setAnchorPoint(anchor);
    // The tip becomes a child of UIHandle and not of this page, so the page point is turned into
    // world coordinates first.
    tip->setPosition(convertToWorldSpace(pagePoint));
    UIHandle::Instance()->addChild(tip);
}

void MallPage::segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) {
    // Choosing the current segment again does nothing, which also keeps changeShop from being
    // entered a second time.
    if (index != m_segment) changeShop(m_payType, index);
}

void MallPage::propertyChanged(CCObject* object) {
    auto* member = dynamic_cast<CCInteger*>(object);
    const uint8_t currency = currencyOf(m_payType);
    // The notification carries a property id; changes to anything but the currency on show are
    // passed over.
    if (!member || member->getValue() != shop_manager::getCurrencyPropertyId(currency)) return;
    showNumber(m_moneyLabel, shop_manager::shared()->getCurrencyHolding(currency));
}

void MallPage::closeClicked() { UIHandle::Instance()->removeChildByTag(MallView::kTag); }

void MallPage::rechargeButtonClicked() {
    ButtonSounds::playEffect(kRechargeSound);
    if (RechargeCenter* centre = RechargeCenter::createInstance())
        UIHandle::Instance()->addChildWithShader(centre, kRechargeTag, 0, true, UIHandle::kChildNormal, true);
}

// The ingot and coin market opens over the mall.
void MallPage::marketButtonClicked() { CurrencyTransaction::EnterUIView(); }

void MallPage::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    // The last argument swallows claimed touches, so a touch taken in ccTouchBegan does not reach
    // targets of lower rank.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    // The flag keeps the page registered once, even if it is entered again.
    if (!m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(MallPage::propertyChanged), kPropertyChanged, nullptr);
        m_observing = true;
    }
}

void MallPage::onExit() {
    // A newer page may have entered already, so the pointer is cleared only if it still names this
    // one.
    if (openedView == this) openedView = nullptr;
    // The dispatcher retains its delegates, so without this the page would stay alive after it is
    // closed.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    ccbClass::onExit();
}

bool MallPage::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    // A hidden page lets touches through. A visible one claims those inside its area, even on
    // empty spots, so that windows behind it do not react.
    if (!isVisible()) return false;
    const CCPoint local = convertToNodeSpace(pTouch->getLocation());
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}
