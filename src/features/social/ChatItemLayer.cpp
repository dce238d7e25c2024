/*
 * Fills a paged grid with faces or bag items and passes the picked entry to the open chat bar.
 * reloadData takes a snapshot of the item ids and reloads the grid, which gets its cells through
 * the delegate methods. Touches come back with a cell index that is looked up in that same
 * snapshot, so the ids and the grid must be renewed together. An item needs two touches, and the
 * armed cell and its tip carry the state between them until closeTip resets both.
 */
#include "features/social/ChatItemLayer.h"

#include <algorithm>

#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/social/ChatInputBox.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// The grid index is the face number, so the single page runs from f0.png to f26.png.
std::string faceFrame(int face) { return "f" + std::to_string(face) + ".png"; }
}  // namespace

ChatItemLayer* ChatItemLayer::create(float height, int kind) {
    auto* layer = new ChatItemLayer();
    if (layer->initWithHeight(height, kind)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ChatItemLayer::~ChatItemLayer() { CC_SAFE_RELEASE(m_tip); }

// A height below kMinHeight is raised before the margin comes off: 200 gives 300 - 30 = 270, while
// 400 gives 370.
bool ChatItemLayer::initWithHeight(float height, int kind) {
    if (!CCNode::init()) return false;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCSize size(win.width - kSideMargin, std::max(height, kMinHeight) - kTopMargin);
    setContentSize(size);
    if (CCScale9Sprite* back = CCScale9Sprite::createWithSpriteFrameName(kBackground)) {
        back->setContentSize(size);
        back->setAnchorPoint(CCPointZero);
        addChild(back, -1);
    }
    m_grid = UDPageViewGrid::create(kRows, kColumns, nullptr, -1, 0, 0);
    if (!m_grid) return false;
    m_grid->setDelegate(this);
    addChild(m_grid);
    // Comes last because it lays out m_grid, which must exist and have its delegate by then.
    reloadData(kind);
    return true;
}

void ChatItemLayer::reloadData(int kind) {
    // Done before the reload because m_armed is a bare pointer to a cell that the grid may drop.
    closeTip();
    m_kind = kind;
    m_itemIds.clear();
    if (kind == kChatItemBag) {
        if (std::vector<long long>* bag = BagDataManager::shared()->getItemIdsInContainer(kContainerBag)) {
            for (long long id : *bag) {
                // Ids below zero are left out and the rest close up, so {5, -1, 9} fills cells 0
                // and 1; a cell index is not a bag position.
                if (id >= 0) m_itemIds.push_back(id);
            }
        }
    }
    m_grid->reloadData();
    // Read after the reload, since the centring depends on the size the grid has then. A grid 300
    // high in a layer 370 high sits at 35 + 12.5 = 47.5.
    const CCSize grid = m_grid->getContentSize();
    m_grid->setPosition(CCPoint((getContentSize().width - grid.width) / 2,
                                (getContentSize().height - grid.height) / 2 + kGridRise));
}

int ChatItemLayer::numberOfCellsInPageView(UDPageViewGrid*) {
    if (m_kind != kChatItemBag) return kPageCells;
    // Whole pages, so the last page is drawn complete.
    const int items = static_cast<int>(m_itemIds.size());
    // Rounds up: 28 items give (28 + 26) / 27 = 2 pages, or 54 cells. An empty bag still gets one
    // page.
    const int pages = std::max(1, (items + kPageCells - 1) / kPageCells);
    return pages * kPageCells;
}

UDPageCell* ChatItemLayer::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    if (m_kind == kChatItemBag) {
        // Indexes past the last item are the padding of the final page and get blank cells.
        if (index < 0 || static_cast<size_t>(index) >= m_itemIds.size()) return UDPageCell::create();
        BagItemCell* cell = BagItemCell::create(m_itemIds[static_cast<size_t>(index)], true, true, true, false, false);
        return cell ? static_cast<UDPageCell*>(cell) : UDPageCell::create();
    }
    UDPageCell* cell = UDPageCell::create();
    if (!cell) return nullptr;
    if (CCSprite* face = CCSprite::createWithSpriteFrameName(faceFrame(index).c_str())) {
        const CCSize side = grid->getCellPitch();
        face->setPosition(CCPoint(side.width / 2, side.height / 2));
        cell->setContentSize(side);
        cell->addChild(face);
    }
    return cell;
}

// The grid's touch count is ignored; m_armed decides whether this is the first or second touch.
// Touching A, then B, moves the tip to B, and only another touch on B inserts it.
void ChatItemLayer::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    ChatInputBox* bar = ChatInputBox::openedView;
    if (!cell || !bar) return;
    const int index = cell->getIndex();
    if (m_kind == kChatItemFace) {
        bar->choosedFace(index);
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= m_itemIds.size()) return;
    const int64_t id = m_itemIds[static_cast<size_t>(index)];
    if (m_armed == cell) {
        // The layer is reset before the bar is called, so nothing here is used after a call that
        // may change the picker.
        closeTip();
        bar->choosedArticleItem(id);
        return;
    }
    closeTip();
    // Armed even if no tip can be created, so the second touch still inserts the item.
    m_armed = cell;
    if (ItemInfoView* tip = ItemInfoView::create(cell, id, 0, false)) {
        tip->ignoreAnchorPointForPosition(false);
        tip->setAnchorPoint(CCPoint(0.5f, 0));
        tip->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height));
        addChild(tip, 5);
        m_tip = tip;
        // The extra reference keeps m_tip valid for closeTip even if the tip has already left its
        // parent.
        m_tip->retain();
    }
    const char* insert = Strings::shared()->strForKey("insert");
    if (CCLabelBMFont* label = CCLabelBMFont::create(insert ? insert : "", kInsertFont)) {
        label->setTag(kInsertTag);
        label->setPosition(CCPoint(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
        cell->addChild(label, 3);
    }
}

// Can be called at any time, also twice: the label is found on the armed cell by its tag, and both
// pointers end up null.
void ChatItemLayer::closeTip() {
    if (m_armed) m_armed->removeChildByTag(kInsertTag, true);
    m_armed = nullptr;
    if (!m_tip) return;
    m_tip->removeFromParentAndCleanup(true);
    m_tip->release();
    m_tip = nullptr;
}

bool ChatItemLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // Taken inside so the touch does not fall through to the window below.
    const CCPoint local = convertToNodeSpace(touch->getLocation());
    return local.x >= 0 && local.y >= 0 && local.x <= getContentSize().width && local.y <= getContentSize().height;
}

void ChatItemLayer::onExit() {
    closeTip();
    CCNode::onExit();
}
