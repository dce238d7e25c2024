/*
 * Shows a paged list of player shops next to the goods of one chosen shop. A page of shops arrives
 * through initPlayerStoreList and a shop's goods through initPlayerStoreInfo; taps and paging just
 * send requests, so the view changes when data is handed in. The table and grid read m_shops and
 * m_goods directly and must be reloaded when these change. The selected id drives the row
 * highlight, while the shown id says whose goods are in the grid. Both go back to -1 whenever a
 * new page comes in.
 */
#include "features/trade/playershop/PlayerShop_player.h"

#include <new>
#include <utility>

#include "core/CCDirector.h"
#include "features/items/BagItemCell.h"
#include "features/items/MoneyLabels.h"
#include "features/social/MailWrite.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/playershop/PlayerShopModel.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/MainMenuPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/NumberInputView.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSelectedFrame = "panel_box_02_xuanzhong.png";
constexpr const char* kNormalFrame = "panel_box_02.png";
const CCSize kTableSize(390, 370);
const CCPoint kTableAt(458, 86);
// Vertically centred on the table, 86 + 370 / 2 = 271, and just past its right edge at 458 + 390 =
// 848.
const CCPoint kIndicatorAt(850, 271);
const CCSize kRow(385, 66);
const CCPoint kGridAt(42, 135);
constexpr float kCoinWidth = 136;
constexpr int8_t kCoinCurrency = 0;
}  // namespace

// ---- rows

PlayerShop_shopItem* PlayerShop_shopItem::createWithData(const PlayerStoreCount* entry) {
    // The loader must be known before createFile reads the layout for this class.
    registerLayoutClass<PlayerShop_shopItemLoader>(kClassName);
    PlayerShop_shopItem* item = createFile(kClassName, kFolder);
    if (item) item->initWithData(entry);
    return item;
}

bool PlayerShop_shopItem::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("itemBg", CCScale9Sprite, m_itemBg)
    CCB_MEMBER_ASSIGN("shopTypeLab", CCLabelTTF, m_shopTypeLab)
    CCB_MEMBER_ASSIGN("shopNameLab", CCLabelTTF, m_shopNameLab)
    CCB_MEMBER_ASSIGN("fameLab", CCLabelTTF, m_fameLab)
    return false;
}

// A null entry blanks the labels instead of skipping them, because a recycled row would otherwise
// go on showing its previous shop. The highlight is not touched here; tableCellAtIndex sets it
// afterwards.
void PlayerShop_shopItem::initWithData(const PlayerStoreCount* entry) {
    m_shopId = entry ? entry->shopId : -1;
    if (m_shopNameLab) m_shopNameLab->setString(entry ? entry->shopName.c_str() : "");
    if (m_shopTypeLab) m_shopTypeLab->setString(entry ? playershop::typeName(entry->valueB).c_str() : "");
    if (m_fameLab) m_fameLab->setString(entry ? playershop::plain(entry->longValue).c_str() : "");
}

void PlayerShop_shopItem::setSelected(bool selected) {
    // Rows are told their state each time they are bound, so skipping an unchanged one saves a
    // frame lookup.
    if (selected == m_selected) return;
    m_selected = selected;
    if (!m_itemBg) return;
    if (CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(selected ? kSelectedFrame : kNormalFrame)) {
        m_itemBg->setSpriteFrame(frame);
    }
    // Swapping the frame can reset a scale-9 sprite to the frame's own size, so the background is
    // stretched over the row again.
    m_itemBg->setPreferredSize(getContentSize());
}

// ---- the browser

void PlayerShop_player::registerLoader() {
    registerLayoutClass<PlayerShop_playerLoader>(kClassName);
}

// Returns null if the layout fails to load or the page numbers are invalid; in both cases the
// caller's list keeps its entries.
PlayerShop_player* PlayerShop_player::createWithData(int16_t page, int16_t pageCount, Shops& shops) {
    registerLoader();
    PlayerShop_player* view = createFile(kClassName, kFolder);
    if (!view || !view->initPlayerStoreList(page, pageCount, shops)) return nullptr;
    return view;
}

bool PlayerShop_player::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    const std::string name = pMemberVariableName;
    // The node named _coin holds the label rather than being it, so the label is fetched from it
    // and limited to the width available.
    if (name == "_coin") {
        m_coin = moneylabels::labelIn(pNode);
        if (m_coin) m_coin->setMaxWidth(kCoinWidth);
        return true;
    }
    CCB_MEMBER_ASSIGN("shopNameLab", CCLabelTTF, m_shopNameLab)
    CCB_MEMBER_ASSIGN("itemPrice", CCLabelTTF, m_itemPrice)
    CCB_MEMBER_ASSIGN("itemTotal", CCLabelTTF, m_itemTotal)
    CCB_MEMBER_ASSIGN("pageLab", CCLabelTTF, m_pageLab)
    CCB_MEMBER_ASSIGN("pageInputView", CCNode, m_pageInputView)
    if (name == "editBox") return true;  // a search the client does not offer
    if (name == "close" || name == "search" || name == "callBtn" || name == "previousPageBtn" || name == "nextPageBtn") {
        auto* button = dynamic_cast<UDButton*>(pNode);
        if (!button) return false;
        button->registerMenuHandler(this, menu_selector(PlayerShop_player::menuCallBack));
        if (name == "previousPageBtn") m_previous = button;
        if (name == "nextPageBtn") m_next = button;
        return true;
    }
    return false;
}

void PlayerShop_player::onEnter() {
    // The coin label is given the address of the hero's gold instead of a copy of the amount.
    // Without a hero it gets null.
    ccbClass::onEnter();
    Hero* hero = Hero::Instance();
    if (m_coin) m_coin->setTargetIntValue(hero ? &hero->getInfo()->getGoldcoin() : nullptr, true);
}

void PlayerShop_player::onExit() {
    // Drops the pointer into the hero's data before leaving the scene, so a view that is off
    // screen does not hold on to it.
    if (m_coin) m_coin->setTargetIntValue(nullptr, true);
    ccbClass::onExit();
}

bool PlayerShop_player::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    if (!playershop::touchInside(this, pTouch)) return false;
    // The page field reacts as soon as it is touched, not on release. The touch is claimed either
    // way, because it lies inside the window.
    if (playershop::touchInside(m_pageInputView, pTouch)) openPageInput();
    return true;
}

// Replaces the page of shops and can be called again on an open window. Goods, selection and shown
// shop are cleared first, since they belong to the previous page.
bool PlayerShop_player::initPlayerStoreList(int16_t page, int16_t pageCount, Shops& shops) {
    // Checked before anything is changed, so page 4 of 3 leaves the view and the caller's list as
    // they were.
    if (page < 1 || pageCount < 1 || pageCount < page) return false;
    // Has to run before m_shops is replaced: the highlighted row is found by looking up its id in
    // the old list.
    cleanSelectState();
    m_page = page;
    m_pageCount = pageCount;
    m_shops = std::move(shops);
    shops.clear();
    // On page 1 of 3 the previous button is off, the next button is on and the label reads "1/3";
    // with a single page both are off.
    if (m_previous) m_previous->setEnabled(page > 1, false, false);
    if (m_next) m_next->setEnabled(page < pageCount, false, false);
    if (m_pageLab) m_pageLab->setString((std::to_string(page) + "/" + std::to_string(pageCount)).c_str());
    if (!m_table) {
        m_table = CCTableView::create(this, kTableSize);
        if (m_table) {
            m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
            m_table->setDelegate(this);
            m_table->setPosition(kTableAt);
            addChild(m_table);
            if (ScrollIndicator* indicator = ScrollIndicator::create(m_table)) {
                indicator->setPosition(kIndicatorAt);
                addChild(indicator);
            }
        }
    }
    // The rows on screen still show the old shops until this reload.
    if (m_table) m_table->reloadData();
    return true;
}

// Returns the view to the state with no shop chosen. The row is looked up first, because the
// lookup needs the selected id that is reset just below.
void PlayerShop_player::cleanSelectState() {
    if (PlayerShop_shopItemCell* cell = getShopItemByShopId(m_selectedShopId)) cell->getItem()->setSelected(false);
    m_shownShopId = -1;
    m_selectedShopId = -1;
    m_ownerName.clear();
    if (m_shopNameLab) m_shopNameLab->setString("");
    if (m_itemPrice) m_itemPrice->setString("");
    if (m_itemTotal) m_itemTotal->setString("");
    m_goods.clear();
    // The grid counts and draws from m_goods, so it has to be reloaded once the list is emptied.
    showGoodsGrid();
}

void PlayerShop_player::showGoodsGrid() {
    // Built on first use. That happens while the first page is filled in, through
    // cleanSelectState, so the empty grid is in place before a shop is chosen.
    if (!m_grid) {
        m_grid = UDPageViewGrid::create(4, 5, this, -1, 6, 10);
        if (!m_grid) return;
        m_grid->setPosition(kGridAt);
        addChild(m_grid);
    }
    m_grid->reloadData();
}

void PlayerShop_player::initPlayerStoreInfo(int32_t shopId, const std::string& shopName, int64_t shopKey,
                                            const std::string& ownerName, Goods& goods) {
    CCLOG("shopId: %d", shopId);
    // Invalid keys are turned away before the current shop is cleared, and goods stays with the
    // caller.
    if (shopId < 1 || shopKey <= 0) return;
    // Must come before the assignments below, since it resets the shown id, the owner name and the
    // goods.
    cleanSelectState();
    m_shownShopId = shopId;
    m_ownerName = ownerName;
    m_goods = std::move(goods);
    goods.clear();
    if (m_shopNameLab) m_shopNameLab->setString(shopName.c_str());
    // The clean-up left the selected id at -1, so this highlights the row even if the same shop
    // was selected before.
    setSelectByShopId(shopId);
    showGoodsGrid();
}

// Updates the remaining number of one item: 3 sets it to 3, while 0 or less takes the item out of
// the grid. An unknown id changes nothing.
void PlayerShop_player::refreshPlayerShopData(int64_t goodsId, int16_t count) {
    if (!m_grid) return;
    for (auto it = m_goods.begin(); it != m_goods.end(); ++it) {
        if (!*it || (*it)->commodityId != goodsId) continue;
        if (count > 0) (*it)->num = count;
        else m_goods.erase(it);
        // Leaving the loop here is required as well as quick: after erase the iterator is no
        // longer valid and must not be advanced.
        break;
    }
    m_grid->reloadData();
}

void PlayerShop_player::checkShopListByPageNum(int16_t page) {
    // Drops requests for the current page and for pages outside 1 to m_pageCount. m_page itself
    // moves in initPlayerStoreList, when the new page is handed in.
    if (page < 1 || page > m_pageCount || page == m_page) return;
    NetworkLogic::send_message(GameMessageFactory::construct_PLAYER_SHOP_LIST_REQ(page));
}

// The result points into m_goods, which keeps ownership; it becomes invalid once the item is
// erased or the list is replaced.
GameCommodity* PlayerShop_player::getCommodityByIid(int64_t id) {
    for (const std::unique_ptr<GameCommodity>& goods : m_goods) {
        if (goods && goods->commodityId == id) return goods.get();
    }
    return nullptr;
}

// Finds the live cell of a shop. Null can also mean the shop is in the list but scrolled out of
// view, because the table keeps cells just for the rows it displays.
PlayerShop_shopItemCell* PlayerShop_player::getShopItemByShopId(int32_t shopId) {
    if (shopId < 1 || !m_table) return nullptr;
    for (size_t i = 0; i < m_shops.size(); ++i) {
        if (!m_shops[i] || m_shops[i]->shopId != shopId) continue;
        auto* cell = dynamic_cast<PlayerShop_shopItemCell*>(m_table->cellAtIndex(static_cast<unsigned>(i)));
        if (cell && cell->getItem()) return cell;
    }
    return nullptr;
}

void PlayerShop_player::setSelectByShopId(int32_t shopId) {
    if (shopId == m_selectedShopId) return;
    if (PlayerShop_shopItemCell* old = getShopItemByShopId(m_selectedShopId)) old->getItem()->setSelected(false);
    if (PlayerShop_shopItemCell* now = getShopItemByShopId(shopId)) now->getItem()->setSelected(true);
    // Stored even if the row has no cell at the moment; tableCellAtIndex applies the highlight
    // when the row scrolls into view.
    m_selectedShopId = shopId;
}

// ---- the shop table

CCSize PlayerShop_player::cellSizeForTable(CCTableView*) {
    return kRow;
}

unsigned int PlayerShop_player::numberOfCellsInTableView(CCTableView*) {
    return static_cast<unsigned>(m_shops.size());
}

CCTableViewCell* PlayerShop_player::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    const PlayerStoreCount* entry = idx < m_shops.size() ? m_shops[idx].get() : nullptr;
    // A null or foreign cell fails the cast and a new one is built.
    auto* cell = dynamic_cast<PlayerShop_shopItemCell*>(table->dequeueCell());
    if (cell) {
        cell->initWithData(entry);
    } else {
        cell = PlayerShop_shopItemCell::createWithData(entry);
        if (!cell) return CCTableViewCell::create();
    }
    // Needed on reused cells, which may still be highlighted for another shop. The test for a
    // positive id matters because rows without an entry carry -1, the same value that means
    // nothing is selected.
    cell->getItem()->setSelected(m_selectedShopId > 0 && cell->getItem()->getShopId() == m_selectedShopId);
    return cell;
}

void PlayerShop_player::tableCellTouched(CCTableView*, CCTableViewCell* touched) {
    auto* cell = dynamic_cast<PlayerShop_shopItemCell*>(touched);
    const int32_t shopId = cell && cell->getItem() ? cell->getItem()->getShopId() : -1;
    // Compares with the shown shop, so tapping the one whose goods are already in the grid sends
    // nothing. The highlight does not move here but in initPlayerStoreInfo.
    if (shopId < 1 || shopId == m_shownShopId) return;
    NetworkLogic::send_message(GameMessageFactory::construct_PLAYER_SHOP_GET_CARGO_LIST_REQ(shopId));
}

// ---- the goods grid

int PlayerShop_player::numberOfCellsInPageView(UDPageViewGrid*) {
    // Counts null slots too; gridCellAtIndex gives those a blank cell, which keeps the indexes in
    // step with m_goods.
    return static_cast<int>(m_goods.size());
}

UDPageCell* PlayerShop_player::defaultCellInPageView(UDPageViewGrid*) {
    return BagItemCell::create();
}

UDPageCell* PlayerShop_player::gridCellAtIndex(UDPageViewGrid*, int index) {
    if (index < 0 || index >= static_cast<int>(m_goods.size()) || !m_goods[static_cast<size_t>(index)]) {
        return BagItemCell::create();
    }
    const GameCommodity& goods = *m_goods[static_cast<size_t>(index)];
    // The player-shop goods carry the icon id where other goods carry a count.
    BagItemCell* cell = BagItemCell::createWithData(goods.commodityId, goods.count, goods.colorType, goods.num, false,
                                                    true, true, false, true);
    // Falls back to a blank cell if the filled one cannot be created.
    return cell ? cell : BagItemCell::create();
}

void PlayerShop_player::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int) {
    // Goes by the cell's identifier rather than its position, so a cell whose id matches no item
    // in m_goods is ignored.
    GameCommodity* goods = cell ? getCommodityByIid(cell->getIdentifier()) : nullptr;
    if (!grid || !goods) return;
    if (m_itemPrice) m_itemPrice->setString(playershop::amount(goods->realPrice).c_str());
    // The total covers the whole stack: 5 pieces at 200 each show 200 as the price and 1000 as the
    // total.
    if (m_itemTotal) m_itemTotal->setString(playershop::amount(shop_manager::totalAmount(goods->num, goods->realPrice)).c_str());
    grid->showOutsideLight();
    GoodsInfoView* tip = GoodsInfoView::createWithData(goods->commodityId, goods->count, goods->name, m_shownShopId,
                                                       goods->realPrice, goods->num, goods->simpleRes, kCoinCurrency,
                                                       kPlayerShopTipKind);
    if (!tip) return;
    // Once the anchor is honoured and set to the lower left, the position is that corner: 10 to
    // the right of the window's middle and 20 above its bottom.
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(0, 0));
    tip->setPosition(CCPoint(getContentSize().width / 2 + 10, 20));
    addChild(tip, 2);
}

// ---- buttons and paging

void PlayerShop_player::menuCallBack(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    // The buttons share this handler and are told apart by tag; binding sets no tags, so they come
    // from the layout.
    switch (node->getTag()) {
    case kCloseTag:
        playershop::removeLater(this);
        break;
    case kPreviousTag:
        // No range check is needed at this point: from page 1 this asks for page 0, which
        // checkShopListByPageNum drops, as it does a page past the last.
        checkShopListByPageNum(static_cast<int16_t>(m_page - 1));
        break;
    case kNextTag:
        checkShopListByPageNum(static_cast<int16_t>(m_page + 1));
        break;
    case kMailTag: {
        // Works from a local copy, so nothing after openViewForType reads a member of this
        // browser.
        const std::string owner = m_ownerName;
        // Set before the mail page is opened, so the flag is already in place while that page is
        // being built.
        MailWrite::toWrite = true;
        if (MainMenuPage* menu = MainMenuPage::existing()) menu->openViewForType(kSocialView, kMailTab);
        // Stays null if no writing view came up, in which case there is nowhere to put the
        // receiver.
        if (MailWrite::openedView) MailWrite::openedView->setReceiver(owner);
        break;
    }
    default:
        break;
    }
}

void PlayerShop_player::openPageInput() {
    NumberInputView* pad = NumberInputView::createFromLayout();
    if (!pad) return;
    pad->setTitle(playershop::text("playerShopText", "inputPageNum"));
    // The pad gets the page count as its limit and starts from the current page.
    pad->setInputLimit(m_pageCount, m_page);
    pad->setDefaultValue(m_page);
    pad->setTarget(this, numberinput_selector(PlayerShop_player::pageNumberChosen));
    pad->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(pad, 10);
}

void PlayerShop_player::pageNumberChosen(_sKeyBoardData*, int64_t value) {
    // Checked before narrowing: 65537 cut down to 16 bits would become 1 and ask for a page nobody
    // entered. The upper page limit is left to checkShopListByPageNum.
    if (value < 1 || value > INT16_MAX) return;
    checkShopListByPageNum(static_cast<int16_t>(value));
}
