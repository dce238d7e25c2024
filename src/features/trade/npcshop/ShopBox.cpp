/*
 * Shows a shop's goods as a scrolling grid that follows the list held by shop_manager. ShopBox
 * takes the list pointer in takeList, and the table then asks it for rows, each a CCTableViewCell
 * with up to m_columns ShopCell children tagged by their column. A list that is not held yet is
 * requested from the server; the notifications observed between onEnter and onExit lead back to
 * takeList and reloadData. The cells of a box share one highlight frame, so the selection is kept
 * as an index and the frame is moved to whichever cell shows that index.
 */
#include "features/trade/npcshop/ShopBox.h"

#include <algorithm>
#include <cstdio>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/shop/obj_int64_t.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/widgets/ScrollIndicator.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 20;
constexpr float kStroke = 1;
constexpr float kZoomDelta = 0.05f;
const ccColor3B kPriceColor = {255, 255, 0};
const ccColor3B kStrokeColor = {0, 0, 0};

CCLabelTTF* strokedLabel(const char* text) {
    CCLabelTTF* label = CCLabelTTF::create(text, kFont, kFontSize);
    if (label) label->enableStroke(kStrokeColor, kStroke);
    return label;
}

bool showsIcon(int8_t kind) {
    return kind == shop_manager::kCurrencyCoin || kind == shop_manager::kCurrencyCoinBill ||
           kind == shop_manager::kCurrencyIngot || kind == shop_manager::kCurrencyBoundIngot;
}

// Qualities 0 to 5 have frames; anything else the server says shows the empty frame, never the lock.
int qualityFrame(int8_t colorType) {
    return colorType >= 0 && colorType <= 5 ? colorType : BagItemCell::kEmptyFrameValue;
}

bool showsName(int8_t kind) { return kind == shop_manager::kCurrencyArticle || kind == shop_manager::kCurrencyMerit; }

// Fits a label into a width without ever enlarging it.
void fitWidth(CCNode* node, float width) {
    // The content size ignores the node's scale, so a reused label is measured afresh each time: a
    // name 200 wide in a width of 160 gets 0.8, and a later one 120 wide goes back to 1.
    const float w = node->getContentSize().width;
    node->setScale(w > width && w > 0 ? width / w : 1.0f);
}

}  // namespace

// ---- ShopCell ----

ShopCell* ShopCell::createWithCommodity(const GameCommodity* goods) {
    auto* cell = new ShopCell();
    if (!cell->initWithCommodity(goods)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Breaking a long name keeps the element narrow, which matters because currencyLeft takes its
// width away from the price. Three or fewer wide characters stay on one line.
std::string ShopCell::currencyNameLines(const std::string& name) {
    const int wide = Global::checkChineseNum(name.c_str());
    if (wide >= 5) return ChangeStringToMultiLine(name, 3);
    if (wide == 4) return ChangeStringToMultiLine(name, 2);
    return name;
}

// Builds the nodes that all goods need; the currency icon and name are made on demand in
// applyCommodity. Returning false leaves it to createWithCommodity to delete the half-built cell.
bool ShopCell::initWithCommodity(const GameCommodity* goods) {
    if (!goods || !UDButton::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    // Touches are not swallowed, so a drag that begins on a cell can still reach the table and
    // scroll it.
    setSwallowTouch(false);
    setAllowTouchMove(false);
    setZoomDelta(kZoomDelta);
    setShrinkDelta(kZoomDelta);
    if (CCScale9Sprite* bg = CCScale9Sprite::createWithSpriteFrameName(kBackground)) {
        bg->setPosition(ccp(kWidth / 2, kHeight / 2));
        addChild(bg);
    }
    m_itemCell = BagItemCell::createArticle(goods->articleId, false, goods->count, false);
    if (!m_itemCell) return false;
    m_itemCell->setFrame(qualityFrame(goods->colorType));
    m_itemCell->setPosition(ccp(48, 50));
    m_itemCell->setEnabled(false, false, false);
    addChild(m_itemCell);

    m_nameLabel = strokedLabel("");
    m_priceTitle = strokedLabel(Strings::shared()->strForKey(kPriceKey));
    m_priceLabel = CCLabelBMFont::create("", kPriceFont);
    // Checked together here because applyCommodity uses the name and price labels without testing
    // them.
    if (!m_nameLabel || !m_priceTitle || !m_priceLabel) return false;
    m_nameLabel->setAnchorPoint(ccp(0, 0.5f));
    m_nameLabel->setPosition(ccp(95, 66));
    addChild(m_nameLabel);
    m_priceTitle->setAnchorPoint(ccp(0, 0.5f));
    m_priceTitle->setPosition(ccp(95, 22));
    addChild(m_priceTitle);
    // The title is anchored at its left edge, so its right edge is 95 plus its width: a title 60
    // wide gives 155. The title text does not change later, so one measurement is enough.
    m_priceStart = 95 + m_priceTitle->getContentSize().width;
    m_priceLabel->setColor(kPriceColor);
    m_priceLabel->setAnchorPoint(ccp(0.5f, 0.5f));
    addChild(m_priceLabel);
    // Comes last, since it needs the labels and m_priceStart.
    applyCommodity(goods);
    return true;
}

// Fills a recycled cell with other goods while its child nodes, position and touch handler stay.
// The index and the highlight are not touched here; tableCellAtIndex sets them afterwards.
void ShopCell::refresh(const GameCommodity* goods) {
    if (!goods || !m_itemCell) return;
    m_itemCell->initWithArticleId(goods->articleId, false, goods->count, false);
    // The goods say their quality, also while the article is not held.
    m_itemCell->setFrame(qualityFrame(goods->colorType));
    m_itemCell->setEnabled(false, false, false);
    applyCommodity(goods);
}

// Shared by creation and reuse. The currency element has to be settled before the price, which is
// centred in the gap that the element leaves. The ids are copied, so the cell keeps no pointer
// into the list.
void ShopCell::applyCommodity(const GameCommodity* goods) {
    m_cargoId = goods->commodityId;
    m_articleId = goods->articleId;

    m_nameLabel->setString(goods->name.c_str());
    m_nameLabel->setColor(BagDataManager::getTypeColor(goods->colorType));
    fitWidth(m_nameLabel, kNameWidth);

    // Only the element of the goods' currency kind is shown; the other is kept for reuse.
    const int8_t kind = goods->currencyType;
    if (showsIcon(kind)) {
        if (!m_currencyIcon) {
            m_currencyIcon = CCSprite::create();
            // Anchored on its right edge, so a wider icon grows to the left, as currencyLeft
            // expects.
            m_currencyIcon->setAnchorPoint(ccp(1, 0.5f));
            m_currencyIcon->setPosition(ccp(kPriceRight, 22));
            addChild(m_currencyIcon);
        }
        m_currencyIcon->setVisible(true);
        shop_manager::shared()->setCurrencyIcon(m_currencyIcon, static_cast<uint8_t>(kind));
    } else if (m_currencyIcon) {
        m_currencyIcon->setVisible(false);
    }
    if (showsName(kind)) {
        const std::string name = currencyNameLines(shop_manager::shared()->getCurrencyName(static_cast<uint8_t>(kind)));
        if (!m_currencyName) {
            m_currencyName = strokedLabel("");
            // Anchored at the lower right corner, so a name of several lines grows upwards from y
            // 10 instead of out of the cell.
            m_currencyName->setAnchorPoint(ccp(1, 0));
            m_currencyName->setPosition(ccp(kPriceRight, 10));
            addChild(m_currencyName);
        }
        m_currencyName->setVisible(true);
        m_currencyName->setString(name.c_str());
    } else if (m_currencyName) {
        m_currencyName->setVisible(false);
    }

    // 32 characters are enough: the longest 64-bit value takes 20 with its sign, plus the
    // terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(goods->realPrice));
    m_priceLabel->setString(text);
    const float left = currencyLeft();
    // With the title ending at 155 and an icon 30 wide, left is 230 and the gap 75: the price is
    // centred at 192.5, and one 100 wide is scaled to 0.75. The minimum of 1 keeps the scale
    // positive when the currency element reaches back over the title.
    const float width = std::max(left - m_priceStart, 1.0f);
    m_priceLabel->setPosition(ccp(m_priceStart + (left - m_priceStart) / 2, 22));
    fitWidth(m_priceLabel, width);
}

// Goes by what is visible, so call it only after applyCommodity has switched the elements. The
// content size is unscaled and must be multiplied by the scale: an icon 40 wide at 0.75 ends at
// 260 - 30 = 230.
float ShopCell::currencyLeft() const {
    if (m_currencyIcon && m_currencyIcon->isVisible())
        return kPriceRight - m_currencyIcon->getContentSize().width * m_currencyIcon->getScaleX();
    if (m_currencyName && m_currencyName->isVisible())
        return kPriceRight - m_currencyName->getContentSize().width * m_currencyName->getScaleX();
    return m_priceStart + 1;
}

// ---- ShopBox ----

ShopBox* ShopBox::create(int32_t shopId, uint8_t columns, float height) {
    auto* box = new ShopBox();
    if (!box->initShop(shopId, columns, height)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

ShopBox::~ShopBox() {
    // Still true only when the box is destroyed without an onExit after its last onEnter; the
    // center must not keep a pointer to a dead box.
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // Balances the retain in selectCell.
    CC_SAFE_RELEASE(m_selectFrame);
}

bool ShopBox::initShop(int32_t shopId, uint8_t columns, float height) {
    // At least one column, because numberOfCellsInTableView divides by it.
    m_columns = std::max<uint8_t>(columns, 1);
    if (!initWithViewSize(CCSize(kColumnWidth * m_columns, height))) return false;
    setDataSource(this);
    setVerticalFillOrder(kCCTableViewFillTopDown);
    m_shopId = shopId;
    // When the list is not held yet, the table starts with no rows and fills once shopListChanged
    // reports this shop.
    takeList(true);
    reloadData();
    return true;
}

// The list belongs to the manager and is not freed here. Only opening or changing a shop requests
// it; shopListChanged passes false, so a notification that finds no list cannot set off another
// request.
void ShopBox::takeList(bool request) {
    m_goods = shop_manager::shared()->get_shop_data(m_shopId);
    if (!m_goods && request)
        NetworkLogic::send_message(GameMessageFactory::construct_SHOP_GET_CARGO_LIST_REQ(m_shopId));
}

void ShopBox::changeShop(int32_t shopId) {
    m_shopId = shopId;
    // Cleared before the reload, or the new shop's goods at the same index would come up selected.
    // The frame is only detached and stays ready for the next selection.
    m_selectedIndex = -1;
    if (m_selectFrame) m_selectFrame->removeFromParentAndCleanup(false);
    takeList(true);
    reloadData();
}

void ShopBox::onEnter() {
    CCTableView::onEnter();
    CCNode* parent = getParent();
    // onEnter can run many times, but the indicator is added once. It goes into the parent so that
    // it does not scroll with the rows, which is why it has to wait until the box has a parent.
    if (parent && !m_indicatorAdded) {
        m_indicatorAdded = true;
        if (ScrollIndicator* indicator = ScrollIndicator::create(this)) {
            // Steps back from the anchor point to the lower left corner: at x 300 with anchor 0.5
            // and a view 540 wide the origin is 30, and the indicator stands at 30 + 540 - 4 =
            // 566.
            const CCPoint origin = getPosition() - ccp(getAnchorPoint().x * getViewSize().width,
                                                       getAnchorPoint().y * getViewSize().height);
            indicator->setPosition(ccp(origin.x + getViewSize().width - kIndicatorInset,
                                       origin.y + getViewSize().height / 2));
            parent->addChild(indicator);
        }
    }
    // The flag pairs each registration with one removal, in onExit or in the destructor.
    if (!m_observing) {
        CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
        center->addObserver(this, callfuncO_selector(ShopBox::shopListChanged), shop_manager::kShopNotification, nullptr);
        center->addObserver(this, callfuncO_selector(ShopBox::shopListChanged),
                            shop_manager::kGoodsChangeNotification, nullptr);
        m_observing = true;
    }
}

void ShopBox::onExit() {
    if (m_observing) {
        CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
        center->removeObserver(this, shop_manager::kShopNotification);
        center->removeObserver(this, shop_manager::kGoodsChangeNotification);
        m_observing = false;
    }
    CCTableView::onExit();
}

void ShopBox::shopListChanged(CCObject* object) {
    auto* value = dynamic_cast<obj_int64_t*>(object);
    // Ignores notifications without an id and those for other shops, including a late answer for
    // the shop shown before changeShop.
    if (!value || value->getValue() != m_shopId) return;
    takeList(false);
    // A shrunk list can leave the selection past its end.
    if (m_selectedIndex >= 0 && !goodsAt(m_selectedIndex)) {
        m_selectedIndex = -1;
        if (m_selectFrame) m_selectFrame->removeFromParentAndCleanup(false);
    }
    reloadData();
}

// Null stands for every place without goods: no list, the index -1 of an empty selection, or a
// place past the end. The negative test must come before the cast to size_t.
const GameCommodity* ShopBox::goodsAt(int32_t index) const {
    if (!m_goods || index < 0 || static_cast<size_t>(index) >= m_goods->size()) return nullptr;
    return (*m_goods)[static_cast<size_t>(index)].get();
}

CCSize ShopBox::cellSizeForTable(CCTableView* table) { return CCSize(kColumnWidth * m_columns, kRowHeight); }

unsigned int ShopBox::numberOfCellsInTableView(CCTableView* table) {
    if (!m_goods) return 0;
    // Rounds up so that a part-filled last row counts: 7 goods in 3 columns give (7 + 2) / 3 = 3
    // rows.
    return static_cast<unsigned int>((m_goods->size() + m_columns - 1) / m_columns);
}

CCTableViewCell* ShopBox::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* row = dequeueCell();
    if (!row) {
        row = new CCTableViewCell();
        row->autorelease();
    }
    const float rowWidth = kColumnWidth * m_columns;
    for (int c = 0; c < m_columns; ++c) {
        // Row 2 of 3 columns holds the indexes 6, 7 and 8; with 7 goods only the first of them has
        // any.
        const int32_t index = static_cast<int32_t>(idx) * m_columns + c;
        const GameCommodity* goods = goodsAt(index);
        auto* cell = dynamic_cast<ShopCell*>(row->getChildByTag(c));
        // A recycled row may bring cells for places that are now empty. They are hidden, not
        // removed, so a later use of the row can fill them again.
        if (!goods) {
            if (cell) {
                cell->setVisible(false);
                unselectCell(cell);
            }
            continue;
        }
        if (cell) {
            cell->setVisible(true);
            // Undoes a press zoom left over if the row was recycled while the cell was held down.
            cell->setScale(1);
            cell->refresh(goods);
        } else {
            cell = ShopCell::createWithCommodity(goods);
            if (!cell) continue;
            cell->setPosition(ccp(c * rowWidth / m_columns + kColumnWidth / 2, kRowHeight / 2));
            cell->setAnchorPoint(ccp(0.5f, 0.5f));
            cell->registerMenuHandler(this, menu_selector(ShopBox::shopCellTouched));
            // The column is the tag by which getChildByTag finds this cell when the row is reused.
            row->addChild(cell, 0, c);
        }
        cell->setIndex(index);
        // Decided anew for each filled cell, because a recycled cell may still carry the frame
        // from the goods it showed before.
        if (index == m_selectedIndex)
            selectCell(cell);
        else
            unselectCell(cell);
    }
    return row;
}

void ShopBox::shopCellTouched(CCObject* sender) {
    auto* cell = dynamic_cast<ShopCell*>(sender);
    if (!cell) return;
    // Set before the delegate is called, so that the delegate can already ask for
    // getSelectedCellInfoView.
    m_selectedIndex = cell->getIndex();
    if (m_delegate) m_delegate->shopCellSelected(this, cell);
    selectCell(cell);
}

void ShopBox::selectCell(ShopCell* cell) {
    if (!m_selectFrame) {
        m_selectFrame = CCScale9Sprite::createWithSpriteFrameName(kSelectFrame);
        if (!m_selectFrame) m_selectFrame = CCScale9Sprite::create();
        // The box holds its own reference, so the frame survives being taken off one cell before
        // it is added to the next.
        m_selectFrame->retain();
        m_selectFrame->setOpacity(kSelectOpacity);
        m_selectFrame->setContentSize(CCSize(kSelectWidth, kSelectHeight));
    }
    if (m_selectFrame->getParent() == cell) return;
    m_selectFrame->removeFromParentAndCleanup(false);
    m_selectFrame->setPosition(ccp(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
    cell->addChild(m_selectFrame);
}

void ShopBox::unselectCell(ShopCell* cell) {
    // Touches the frame only when it is on this very cell; otherwise clearing a neighbour would
    // take the highlight off the selected one.
    if (m_selectFrame && m_selectFrame->getParent() == cell) m_selectFrame->removeFromParentAndCleanup(false);
}

GoodsInfoView* ShopBox::getSelectedCellInfoView() {
    const GameCommodity* goods = goodsAt(m_selectedIndex);
    if (!goods) return nullptr;
    return GoodsInfoView::create(goods, m_shopId, 0, 0, false);
}
