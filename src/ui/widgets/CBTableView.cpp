/*
 * Extends the scrolling table with a remembered selection, shared row decorations and
 * pull-to-refresh. While a finger drags, scrollViewDidScroll compares the offset with the list's
 * resting ends and records a pull state; ccTouchEnded turns that state into a delegate call, and
 * refreshOver takes the tip down. Taps end in ccTouchEnded too, which updates the selection before
 * the delegate hears of it. auto_set_node dresses a cell for its row and must be given each cell
 * that should show the selection or line.
 */
#include "ui/widgets/CBTableView.h"

#include <cmath>
#include <cstdlib>

#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCLayer.h"
#include "core/CCString.h"
#include "core/CCTouch.h"
#include "gfx/CCLabelTTF.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Retains the new node before releasing the old one; null is accepted and clears the member.
void keep(CCNode*& member, CCNode* node) {
    if (member == node) return;
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(member);
    member = node;
}
}  // namespace

CBTableViewCell::~CBTableViewCell() {
    CC_SAFE_RELEASE(m_background);
    CC_SAFE_RELEASE(m_line);
}

void CBTableViewCell::setBackground(CCNode* node) { keep(m_background, node); }

void CBTableViewCell::setLine(CCNode* node) { keep(m_line, node); }

// The nodes are visited within the cell's transform, so one shared node appears in each cell that
// holds it, at a position relative to that cell.
void CBTableViewCell::draw() {
    CCTableViewCell::draw();
    if (m_background) m_background->visit();
    if (m_line) m_line->visit();
}

CBTableView* CBTableView::create(CCTableViewDataSource* dataSource, CCSize viewSize, CCNode* container) {
    auto* table = new CBTableView();
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    table->_updateCellPositions();
    table->_updateContentSize();
    // The container's origin is at its bottom, so the lowest offset shows the upper end: a view of
    // 300 over 1000 of rows starts at -700.
    table->setContentOffset(CCPoint(0, table->minContainerOffset().y));
    return table;
}

CBTableView::~CBTableView() {
    CC_SAFE_RELEASE(m_normalNode);
    CC_SAFE_RELEASE(m_selectedNode);
    CC_SAFE_RELEASE(m_lineNode);
    CC_SAFE_RELEASE(m_selectedCell);
}

void CBTableView::setNormalNode(CCNode* node) { keep(m_normalNode, node); }

void CBTableView::setSelectedNode(CCNode* node) { keep(m_selectedNode, node); }

void CBTableView::set_line_node(CCNode* node) { keep(m_lineNode, node); }

unsigned int CBTableView::rowCount() { return m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0; }

// An empty list clears the selection to -1, and it stays -1 when rows return until a tap or
// set_select_cell_idx. An index past the new end falls back to row 0.
void CBTableView::reload() {
    const unsigned int n = rowCount();
    if (n == 0) {
        m_selectCellIdx = -1;
    } else if (m_selectCellIdx >= 0 && static_cast<unsigned int>(m_selectCellIdx) >= n) {
        m_selectCellIdx = 0;
    }
    // The selected cell may be recycled or dropped by the reload; it is found again as cells come.
    CC_SAFE_RELEASE_NULL(m_selectedCell);
    CCNode* container = getContainer();
    // The top edge is measured before the reload and restored after it, so the list does not jump.
    // At -700 with a height of 1000 the edge is 300; if the rows grow to 1200, the offset becomes
    // -900.
    const float top = container->getPositionY() + container->getContentSize().height;
    reloadData();
    setContentOffset(CCPoint(0, top - container->getContentSize().height));
}

void CBTableView::refreshOver() { showRefreshTips(false, false); }

void CBTableView::auto_set_node(CBTableViewCell* cell, unsigned int index) {
    if (!cell) return;
    // The last row gets no line, which also clears one left on a recycled cell.
    if (m_lineNode) cell->setLine(index + 1 >= rowCount() ? nullptr : m_lineNode);
    const bool selected = m_selectCellIdx >= 0 && index == static_cast<unsigned int>(m_selectCellIdx);
    if (selected) {
        if (m_selectedCell && m_selectedCell != cell) m_selectedCell->setBackground(m_normalNode);
        // Retained first because the cell may already be m_selectedCell, and the release could
        // otherwise free it.
        cell->retain();
        CC_SAFE_RELEASE(m_selectedCell);
        m_selectedCell = cell;
    }
    cell->setBackground(selected ? m_selectedNode : m_normalNode);
}

bool CBTableView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    m_pullState = kPullNone;
    return CCTableView::ccTouchBegan(pTouch, pEvent);
}

void CBTableView::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    if (!m_canTouchMove) return;
    CCTableView::ccTouchMoved(pTouch, pEvent);
}

void CBTableView::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    auto* delegate = dynamic_cast<CBTableViewDelegate*>(m_pTableViewDelegate);
    if (m_supportDropRefresh && m_pullState != kPullNone) {
        if (m_pullState == kPullTop) {
            if (delegate) delegate->updateFromTop(this);
        } else if (delegate) {
            delegate->updateFromBottom(this);
        }
        // The refreshing text goes up after the delegate has returned, so refreshOver belongs in a
        // later call.
        showRefreshTips(true, true);
    }
    if (!isVisible()) return;
    if (m_pTouchedCell) {
        CCTableViewCell* cell = m_pTouchedCell;
        // Cleared here, and the scroll view's handler is called below instead of the table's, so
        // the tap is reported once.
        m_pTouchedCell = nullptr;
        const int touched = static_cast<int>(cell->getIdx());
        // Taps on rows 3, 3 and 5 count 1, 2 and 1. Row 0 starts out selected with a count of 1,
        // so a first tap on it gives 2.
        m_touchCount = touched == m_selectCellIdx ? static_cast<int16_t>(m_touchCount + 1) : 1;
        m_selectCellIdx = static_cast<int16_t>(touched);
        auto_set_node(dynamic_cast<CBTableViewCell*>(cell), cell->getIdx());
        if (m_pTableViewDelegate) {
            // The delegate may reload the table while handling the tap; the extra reference keeps
            // the cell alive through both calls.
            cell->retain();
            m_pTableViewDelegate->tableCellUnhighlight(this, cell);
            m_pTableViewDelegate->tableCellTouched(this, cell);
            cell->release();
        }
    }
    if (m_pullState == kPullNone) {
        CCScrollView::ccTouchEnded(pTouch, pEvent);
        return;
    }
    // After a pull the list is not flung: the delegate is about to replace its rows.
    if (!m_pTouches->containsObject(pTouch)) return;
    m_pTouches->removeObject(pTouch);
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

void CBTableView::scrollViewDidScroll(CCScrollView* view) {
    CCTableView::scrollViewDidScroll(view);
    // Only a moving finger changes the pull state; scrolling that runs on by itself does not.
    if (!m_supportDropRefresh || !m_bDragging || !m_bTouchMoved || !m_pDataSource) return;
    const int n = static_cast<int>(rowCount());
    // The height of row 0 stands for all rows, so the limits below need rows of equal height.
    const float h = m_pDataSource->tableCellSizeForIndex(this, 0).height;
    const float v = getViewSize().height;
    if (h <= 0) return;  // rows of no height cannot be paged
    const int p = static_cast<int>(v / h);
    const float r = std::floor(v - static_cast<float>(p) * h);
    const int b = n > 1 ? n - 1 : 0;
    const float y = getContentOffset().y;
    float limit = 0;
    bool pastBottom = false;
    // The rows fit in the view here, and they rest above its bottom. With v = 300, h = 80 and 2
    // rows, p is 3 and r is 60, so the list rests at 140; the bottom pull starts above 170 and the
    // top pull below 110.
    if (b < p) {
        pastBottom = m_supportDropRefreshBottom && y > static_cast<float>(p - b - 1) * h + kPullFraction * v + r;
        limit = static_cast<float>(p - b - 1) * h + r - kPullFraction * v;
    } else {
        pastBottom = m_supportDropRefreshBottom && y > kPullFraction * v;
        // For a list taller than the view this is the top's resting offset less a tenth of the
        // view. With v = 300, h = 80 and 10 rows it is -480 - 30 - 20 = -530, against a rest at
        // -500.
        limit = -(static_cast<float>(std::abs(b - p)) * h) - kPullFraction * v - (h - r);
    }
    if (pastBottom) {
        m_pullState = kPullBottom;
        CCLog("table view pulled past its bottom end");
        showRefreshTips(true, false);
    } else if (y < limit) {
        m_pullState = kPullTop;
        CCLog("table view pulled past its top end");
        showRefreshTips(true, false);
    } else {
        m_pullState = kPullNone;
        showRefreshTips(false, false);
    }
}

void CBTableView::showRefreshTips(bool show, bool refreshing) {
    if (!show) {
        if (m_refreshLayer) {
            m_refreshLayer->removeFromParentAndCleanup(true);
            m_refreshLayer = nullptr;
        }
        return;
    }
    if (m_pullState == kPullNone && !m_refreshLayer) return;
    if (!m_refreshLayer) {
        m_refreshLayer = CCLayer::create();
        CCLabelTTF* label = CCLabelTTF::create("", "Arial", 26);
        m_refreshLayer->addChild(label, 0, kTipLabelTag);
        addChild(m_refreshLayer, kTipZOrder);
        CCLog("========> add refresh layer to table view");
    }
    // Picks the text: 0 and 1 for pulling at the top and bottom, 2 and 3 for refreshing there.
    // Without a pull it is -1 and the old text stays.
    const int entry = m_pullState == kPullNone ? -1 : m_pullState + (refreshing ? 2 : 0);
    auto* label = dynamic_cast<CCLabelTTF*>(m_refreshLayer->getChildByTag(kTipLabelTag));
    CCArray* tips = Strings::Instance()->strArrayForKey(kTipsKey);
    if (label && entry >= 0 && tips && static_cast<unsigned int>(entry) < tips->count()) {
        if (auto* text = dynamic_cast<CCString*>(tips->objectAtIndex(static_cast<unsigned int>(entry))))
            label->setString(text->getCString());
    }
    const CCSize size = getViewSize();
    if (m_pullState == kPullTop) m_refreshLayer->setPosition(CCPoint(size.width / 2, size.height + kTipGap));
    if (m_pullState == kPullBottom) m_refreshLayer->setPosition(CCPoint(size.width / 2, -kTipGap));
}
