/*
 * Shows the carried items that pass a filter in a small titled window and lets the player pick
 * one. The list fetches ids from the bag, the table asks for rows by index, and each row reports
 * to the list, which passes the call to its owner. A row offers two actions: its button chooses
 * the item and closes the window, its icon opens the item's tip. A separate helper works out how
 * many of the chosen goods to use, either at once or through a number keyboard.
 */
#include "features/items/forging/Forging_goodsList.h"

#include <new>

#include "app/GlobalUI.h"
#include "features/items/BagDataManager.h"
#include "features/items/ItemIcon.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kTableAt(15, 10);
const CCPoint kIndicatorOffset(305, 200);
const ccColor3B kNameStroke = {0, 0, 0};
constexpr float kNameStrokeSize = 1;
}  // namespace

// --- rows

Forging_goodsItem* Forging_goodsItem::createWithItem(Item* item) {
    registerLayoutClass<Forging_goodsItemLoader>(kClassName);
    Forging_goodsItem* row = createFile(kClassName, kFolder);
    if (!row || !row->initWithItem(item)) return nullptr;
    return row;
}

bool Forging_goodsItem::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("iconBg", CCScale9Sprite, m_iconBg)
    CCB_MEMBER_ASSIGN("iconLayer", CCNode, m_iconLayer)
    CCB_MEMBER_ASSIGN("nameLab", CCLabelTTF, m_nameLab)
    CCB_MEMBER_ASSIGN("putBtn", UDButton, m_putBtn)
    return false;
}

void Forging_goodsItem::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_putBtn) m_putBtn->registerMenuHandler(this, menu_selector(Forging_goodsItem::menuCallBack));
}

// Fills a new or reused row. Item and cached template are checked first, so a refusal leaves the
// previous content untouched.
bool Forging_goodsItem::initWithItem(Item* item) {
    if (!item) return false;
    Article* article = BagDataManager::Instance()->getArticleById(item->articleId, false);
    if (!article) return false;
    m_identity = item->itemId;
    if (m_icon) {
        // Unlike the equipment rows, which refill their icon, this one drops the old icon and
        // makes a new one. The pointer is cleared because the removed icon may be gone at once.
        m_icon->removeFromParentAndCleanup(true);
        m_icon = nullptr;
    }
    if (m_iconLayer && (m_icon = ItemIcon::createItemIcon(item, false))) {
        const CCSize size = m_iconLayer->getContentSize();
        m_icon->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_iconLayer->addChild(m_icon);
    }
    if (m_nameLab) {
        m_nameLab->setString(article->getName().c_str());
        m_nameLab->setColor(BagDataManager::getTypeColor(article->getColorType()));
        m_nameLab->enableStroke(kNameStroke, kNameStrokeSize);
    }
    return true;
}

// Claims only touches that begin on the icon, so that ccTouchEnded is delivered for them; the tip
// waits until the finger lifts.
bool Forging_goodsItem::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    return m_iconBg && isContainTouch(m_iconBg, pTouch);
}

void Forging_goodsItem::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    // A finger that has slid off the icon before lifting opens nothing.
    if (!m_iconBg || !isContainTouch(m_iconBg, pTouch) || !m_delegate) return;
    if (ItemInfoView* tip = ItemInfoView::create(nullptr, m_identity, -1, false)) m_delegate->goodsItemInfoViewCallBack(tip);
}

void Forging_goodsItem::menuCallBack(CCObject* sender) {
    if (m_delegate) m_delegate->selectGoodsCallBack(m_identity);
}

Forging_goodsItemCell* Forging_goodsItemCell::createWithItem(Item* item) {
    auto* cell = new (std::nothrow) Forging_goodsItemCell();
    // The autorelease pool gets the cell only once it is filled; a failed one is deleted here and
    // the caller sees null.
    if (cell && cell->init() && cell->initWithItem(item)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool Forging_goodsItemCell::initWithItem(Item* item) {
    // A cell that already has its row refills it, which saves loading the layout again for each
    // reuse.
    if (m_item) return m_item->initWithItem(item);
    m_item = Forging_goodsItem::createWithItem(item);
    if (!m_item) return false;
    addChild(m_item);
    return true;
}

// --- the list

Forging_goodsList::~Forging_goodsList() {
    // Clears the table's plain pointers back to this list, in case something else still retains
    // the table.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

Forging_goodsList* Forging_goodsList::createWithData(const std::string& title, int filter) {
    // Turned away before the layout is loaded. The highest filter value itself is accepted.
    if (filter > kBagFilterMax) return nullptr;
    registerLayoutClass<Forging_goodsListLoader>(kClassName);
    Forging_goodsList* list = createFile(kClassName, kFolder);
    if (!list || !list->initWithData(title, filter)) return nullptr;
    return list;
}

bool Forging_goodsList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("titleNameLab", CCLabelBMFont, m_titleNameLab)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void Forging_goodsList::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerMenuHandler(this, menu_selector(Forging_goodsList::menuCallBack));
}

bool Forging_goodsList::initWithData(const std::string& title, int filter) {
    // Repeats the test of createWithData for callers that initialise a list directly.
    if (filter > kBagFilterMax) return false;
    if (m_titleNameLab) m_titleNameLab->setString(title.c_str());
    initGoodsListByType(filter);
    return true;
}

// Can be called again with another filter: the table and its indicator are made once, later calls
// change the ids and reload. The ids are set first because the table reads them through this list.
void Forging_goodsList::initGoodsListByType(int filter) {
    m_itemIds = BagDataManager::Instance()->getFilterItemsByType(kContainerBag, static_cast<bagFilterType>(filter));
    if (!m_table) {
        m_table = CCTableView::create(this, CCSize(kTableWidth, kTableHeight));
        if (!m_table) return;
        m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_table->setDelegate(this);
        m_table->setPosition(kTableAt);
        addChild(m_table);
        if (ScrollIndicator* indicator = ScrollIndicator::create(m_table)) {
            // The sum is (15 + 305, 10 + 200) = (320, 210).
            indicator->setPosition(kTableAt + kIndicatorOffset);
            addChild(indicator);
        }
    }
    m_table->reloadData();
}

CCSize Forging_goodsList::cellSizeForTable(CCTableView* table) { return CCSize(kTableWidth, kCellHeight); }

unsigned int Forging_goodsList::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned>(m_itemIds.size());
}

CCTableViewCell* Forging_goodsList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    // Null when the bag no longer has the id; a newly made cell then fails and an empty row takes
    // its place.
    Item* item = idx < m_itemIds.size() ? BagDataManager::Instance()->getItem(m_itemIds[idx]) : nullptr;
    auto* cell = dynamic_cast<Forging_goodsItemCell*>(table->dequeueCell());
    if (cell) {
        cell->initWithItem(item);
    } else {
        cell = Forging_goodsItemCell::createWithItem(item);
        // An item whose template is not cached yet keeps its place as an empty row.
        if (!cell) return CCTableViewCell::create();
    }
    if (cell->getItem()) cell->getItem()->setDelegate(this);
    return cell;
}

void Forging_goodsList::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
    auto* row = dynamic_cast<Forging_goodsItemCell*>(cell);
    if (row && row->getItem() && m_delegate) m_delegate->touchCellCallBack(row->getItem());
}

// Gives the first row of this article that has a live cell. Article 0 stands for none, and null
// also comes back when every matching stack is out of view.
Forging_goodsItemCell* Forging_goodsList::getCellByArticleId(int articleId) {
    if (articleId == 0 || !m_table) return nullptr;
    BagDataManager* bag = BagDataManager::Instance();
    for (unsigned idx = 0; idx < m_itemIds.size(); ++idx) {
        Item* item = bag->getItem(m_itemIds[idx]);
        if (!item || item->articleId != articleId) continue;
        // A stack scrolled out of view gives way to a later one that is shown.
        if (auto* cell = dynamic_cast<Forging_goodsItemCell*>(m_table->cellAtIndex(idx))) return cell;
    }
    return nullptr;
}

void Forging_goodsList::goodsItemInfoViewCallBack(ItemInfoView* view) {
    if (m_delegate) m_delegate->goodsItemInfoViewCallBack(view);
}

// The owner is told first and the window closes afterwards, whatever the owner did. The extra
// reference keeps this object alive for the removal after the callback.
void Forging_goodsList::selectGoodsCallBack(long long itemId) {
    retain();  // the delegate may drop the window that holds the list
    if (m_delegate) m_delegate->selectGoodsCallBack(itemId);
    removeFromParentAndCleanup(true);
    release();
}

void Forging_goodsList::menuCallBack(CCObject* sender) { removeFromParentAndCleanup(true); }

// Returns the number to use when it is already settled, or 0 when there is nothing to use yet. No
// template gives 0, an empty list of amounts gives 1, and a single amount such as {10} gives 10.
// Two or more, such as {1, 10}, open the keyboard and give 0, so a caller must treat 0 as no
// answer yet and wait for the delegate.
int Forging_goodsList::countOfChosenGoods(long long itemId, CCNode* host, CertainNumKeyboardDelegate* delegate, int z) {
    BagDataManager* bag = BagDataManager::Instance();
    Item* item = bag->getItem(itemId);
    Article* article = item ? bag->getArticleById(item->articleId, false) : nullptr;
    if (!article) return 0;
    const std::vector<int32_t>& counts = article->getInputNum();
    if (counts.size() < 2) return counts.empty() ? 1 : counts.front();
    // The keyboard appears only if there is a host to hold it, centred at the given z order;
    // without one the result is still 0.
    if (CertainNumKeyboard* keyboard = CertainNumKeyboard::create(counts, itemId); keyboard && host) {
        keyboard->setDelegate(delegate);
        const CCSize size = host->getContentSize();
        keyboard->setPosition(CCPoint(size.width / 2, size.height / 2));
        host->addChild(keyboard, z);
    }
    return 0;
}
