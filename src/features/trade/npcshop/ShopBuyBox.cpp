/*
 * Lists the items of the buy-back container in a scrolling grid and sends the request to buy one
 * back. refreshList copies the ids of the filled places into m_places, and the table's rows look
 * each id up in BagDataManager when they are built. A ShopBuyCell keeps the item id and count of
 * its last refresh, and its button sends exactly these. The box observes no notifications, so
 * refreshList has to be called after the container changes.
 */
#include "features/trade/npcshop/ShopBuyBox.h"

#include <algorithm>
#include <cstdio>

#include "app/Strings.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/ItemMessages.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 20;
constexpr float kCountFontSize = 18;
constexpr float kNameWidth = 160;
constexpr float kZoomDelta = 0.05f;
constexpr float kBackgroundHeight = 96;
const ccColor3B kStrokeColor = {0, 0, 0};

CCLabelTTF* strokedLabel(const char* text) {
    CCLabelTTF* label = CCLabelTTF::create(text, kFont, kFontSize);
    if (label) label->enableStroke(kStrokeColor, 1);
    return label;
}

// Passes a null item on as a null article, so callers need only one test for both.
Article* articleOf(const Item* item) {
    return item ? BagDataManager::shared()->getArticleById(item->articleId, false) : nullptr;
}

}  // namespace

// ---- ShopBuyCell ----

ShopBuyCell* ShopBuyCell::createWithItem(const Item* item) {
    auto* cell = new ShopBuyCell();
    if (!cell->initWithItem(item)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool ShopBuyCell::initWithItem(const Item* item) {
    Article* article = articleOf(item);
    if (!article || !UDButton::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    setSwallowTouch(false);
    setAllowTouchMove(false);
    setZoomDelta(kZoomDelta);
    setShrinkDelta(kZoomDelta);
    if (CCScale9Sprite* bg = CCScale9Sprite::createWithSpriteFrameName(kBackground)) {
        bg->setContentSize(CCSize(kWidth, kBackgroundHeight));
        bg->setPosition(ccp(kWidth / 2, kHeight / 2));
        addChild(bg);
    }
    m_itemCell = BagItemCell::createArticle(item->articleId, false, article->getIcon(), false);
    m_nameLabel = strokedLabel("");
    CCLabelTTF* title = strokedLabel(Strings::shared()->strForKey(kTitleKey, kTitleSubKey));
    m_priceLabel = CCLabelBMFont::create("", kPriceFont);
    m_currencyIcon = CCSprite::create();
    m_buyBack = UDButton::createWithSpriteFrameName(kButtonFrame);
    // A missing picture gives a plain button instead of failing the whole cell.
    if (!m_buyBack) m_buyBack = UDButton::create();
    // Everything is checked before anything is used. The nodes not yet added are autoreleased, so
    // leaving here does not leak them.
    if (!m_itemCell || !m_nameLabel || !title || !m_priceLabel || !m_currencyIcon || !m_buyBack) return false;

    m_itemCell->setPosition(ccp(48, 50));
    m_itemCell->setEnabled(false, false, false);
    addChild(m_itemCell);
    m_nameLabel->setAnchorPoint(ccp(0, 0.5f));
    m_nameLabel->setPosition(ccp(95, 66));
    addChild(m_nameLabel);
    title->setAnchorPoint(ccp(0, 0.5f));
    title->setPosition(ccp(95, 22));
    addChild(title);
    // Anchored on its right edge at 230, so longer prices grow to the left; refresh caps the width
    // at 70, which keeps them right of 160.
    m_priceLabel->setAnchorPoint(ccp(1, 0.5f));
    m_priceLabel->setPosition(ccp(230, 19));
    addChild(m_priceLabel);
    m_currencyIcon->setPosition(ccp(256, 22));
    addChild(m_currencyIcon);
    // The currency is the same for every item, so it is set once here and not in refresh.
    shop_manager::shared()->setCurrencyIcon(m_currencyIcon, shop_manager::kCurrencyCoin);

    m_buyBack->setPosition(ccp(330, 50));
    if (CCLabelBMFont* text = CCLabelBMFont::create(Strings::shared()->strForKey(kBuyBackKey), kButtonFont)) {
        text->setPosition(ccp(38, 38));
        m_buyBack->addChild(text);
    }
    // The button reports to the cell itself, while a touch on the cell goes to the handler that
    // ShopBuyBox registers.
    m_buyBack->registerCallFunc(this, callfunc_selector(ShopBuyCell::buyBackClicked));
    addChild(m_buyBack);
    // New and recycled cells are filled by the same code, which needs all the nodes made above.
    return refresh(item);
}

bool ShopBuyCell::refresh(const Item* item) {
    Article* article = articleOf(item);
    if (!article || !m_itemCell) return false;
    m_itemId = item->itemId;
    m_itemCell->initWithArticleId(item->articleId, false, article->getIcon(), false);
    m_itemCell->setEnabled(false, false, false);

    m_nameLabel->setString(article->getName().c_str());
    m_nameLabel->setColor(BagDataManager::getTypeColor(article->getColorType()));
    const float nameWidth = m_nameLabel->getContentSize().width;
    // A name 200 wide is scaled to 0.8. The 1.0 matters on reuse, where the label may still be
    // shrunk for a longer name.
    m_nameLabel->setScale(nameWidth > kNameWidth ? kNameWidth / nameWidth : 1.0f);

    char text[32];
    std::snprintf(text, sizeof text, "%d", article->getSellPrice());
    m_priceLabel->setString(text);
    const float priceWidth = m_priceLabel->getContentSize().width;
    m_priceLabel->setScale(priceWidth > kPriceWidth ? kPriceWidth / priceWidth : 1.0f);

    // A row can be recycled while its button is pressed, so the zoom and the highlight are put
    // back.
    m_buyBack->setScale(1);
    setHightlight(m_buyBack, false);
    setCount(item->count);
    return true;
}

void ShopBuyCell::setCount(int32_t count) {
    // Stored before anything can return, because buyBackClicked sends this count whether or not a
    // badge is shown.
    m_count = count;
    if (!m_itemCell) return;
    // Looked up by tag each time instead of being held in a member, so no pointer can go stale if
    // the item cell drops its children.
    CCNode* badge = m_itemCell->getChildByTag(kCountTag);
    if (count <= 1) {
        // A recycled cell may still have the badge of a larger stack.
        if (badge) badge->removeFromParentAndCleanup(true);
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    if (!badge) {
        CCSprite* back = CCSprite::createWithSpriteFrameName(kCountFrame);
        if (!back) back = CCSprite::create();
        back->setPosition(ccp(2, 2));
        CCLabelTTF* label = CCLabelTTF::create(text, kFont, kCountFontSize);
        if (!label) return;
        label->setAnchorPoint(ccp(0, 0.5f));
        label->setPosition(ccp(3, back->getContentSize().height / 2));
        // The label has the same tag as its background. They do not clash, since each is looked up
        // in its own parent: the background in the item cell, the label in the background.
        back->addChild(label, 0, kCountTag);
        m_itemCell->addChild(back, 0, kCountTag);
        return;
    }
    if (auto* label = dynamic_cast<CCLabelTTF*>(badge->getChildByTag(kCountTag))) label->setString(text);
}

void ShopBuyCell::buyBackClicked() {
    // Buy-back takes the whole stack from the shop of id 0.
    NetworkLogic::send_message(GameMessageFactory::construct_SHOP_BUY_GOODS_REQ(0, m_itemId, m_count));
}

// ---- ShopBuyBox ----

ShopBuyBox* ShopBuyBox::create(float height, uint8_t columns) {
    auto* box = new ShopBuyBox();
    if (!box->initBox(height, columns)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool ShopBuyBox::initBox(float height, uint8_t columns) {
    // At least one column, because the row count divides by it.
    m_columns = std::max<uint8_t>(columns, 1);
    if (!initWithViewSize(CCSize(kColumnWidth * m_columns, height))) return false;
    setDataSource(this);
    setVerticalFillOrder(kCCTableViewFillTopDown);
    refreshList();
    return true;
}

// Rebuilds the list from nothing; without a container it stays empty and the table has no rows.
// Places holding 11, a hole and 12 become 11, 12, so an index into m_places is not a place number
// in the container.
void ShopBuyBox::takePlaces() {
    m_places.clear();
    if (const std::vector<long long>* ids = BagDataManager::shared()->getItemIdsInContainer(kContainerBuyBox)) {
        for (long long id : *ids) {
            if (id != BagItemCell::kEmptyId) m_places.push_back(id);
        }
    }
}

void ShopBuyBox::refreshList() {
    takePlaces();
    // Needs the new list, so it follows takePlaces: with 3 items left, index 3 is dropped and
    // index 2 is kept. The cast keeps the comparison signed for -1.
    if (m_selectedIndex >= static_cast<int32_t>(m_places.size())) m_selectedIndex = -1;
    reloadData();
}

CCSize ShopBuyBox::cellSizeForTable(CCTableView* table) { return CCSize(kColumnWidth * m_columns, kRowHeight); }

unsigned int ShopBuyBox::numberOfCellsInTableView(CCTableView* table) {
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows.
    return static_cast<unsigned int>((m_places.size() + m_columns - 1) / m_columns);
}

CCTableViewCell* ShopBuyBox::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* row = dequeueCell();
    if (!row) {
        row = new CCTableViewCell();
        row->autorelease();
    }
    const float rowWidth = kColumnWidth * m_columns;
    // Once set, the remaining columns look up no items and only hide the cells a recycled row
    // brought along.
    bool ended = false;
    for (int c = 0; c < m_columns; ++c) {
        const size_t place = static_cast<size_t>(idx) * m_columns + c;
        auto* cell = dynamic_cast<ShopBuyCell*>(row->getChildByTag(c));
        const Item* item = !ended && place < m_places.size() ? BagDataManager::shared()->getItem(m_places[place]) : nullptr;
        // An item the bag no longer knows ends the row.
        if (!item) ended = true;
        // Refreshes only a reused cell, as a new one is filled by createWithItem below. An unknown
        // article ends the row just as a missing item does.
        if (cell && !ended && !cell->refresh(item)) ended = true;
        if (ended) {
            if (cell) cell->setVisible(false);
            continue;
        }
        if (cell) {
            cell->setVisible(true);
            cell->setScale(1);
        } else {
            cell = ShopBuyCell::createWithItem(item);
            if (!cell) {
                ended = true;
                continue;
            }
            cell->setAnchorPoint(ccp(0.5f, 0.5f));
            // Columns are placed by their centres: with 2 columns the row is 760 wide and the
            // centres are at 190 and 570.
            cell->setPosition(ccp(c * rowWidth / m_columns + kColumnWidth / 2, kRowHeight / 2));
            cell->registerMenuHandler(this, menu_selector(ShopBuyBox::shopCellTouched));
            row->addChild(cell, 0, c);
        }
        // The index counts through m_places, which is how getSelectedCellInfoView finds the item
        // again.
        cell->setIndex(static_cast<int32_t>(place));
    }
    return row;
}

void ShopBuyBox::shopCellTouched(CCObject* sender) {
    auto* cell = dynamic_cast<ShopBuyCell*>(sender);
    if (!cell) return;
    // Set before the call, so the delegate can ask for the tip of the touched cell at once.
    m_selectedIndex = cell->getIndex();
    if (m_delegate) m_delegate->shopCellSelected(this, cell);
}

GoodsInfoView* ShopBuyBox::getSelectedCellInfoView() {
    if (m_selectedIndex < 0 || static_cast<size_t>(m_selectedIndex) >= m_places.size()) return nullptr;
    // Looked up again by id, since the item may have gone since the last refreshList; then there
    // is no tip.
    const Item* item = BagDataManager::shared()->getItem(m_places[static_cast<size_t>(m_selectedIndex)]);
    if (!item) return nullptr;
    return GoodsInfoView::createWithItemId(item->itemId, 0, 1, item->count);
}
