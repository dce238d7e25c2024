/*
 * Stacks rows of differing heights inside a scroll view. The rows hang from one node at the top of
 * the content, so a row's y is minus the summed height of the rows above it, and taller content
 * moves that node and not the rows. Adding and removing keep the rows' y and index, the total
 * height and the scroll offset in step; offset y 0 shows the bottom, negative values show higher
 * parts. Touches are mapped back to a row for the list's delegate.
 */
#include "ui/widgets/ListView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CCLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Measured anew when a row is added, passed over or removed, so a row must keep its size and scale
// while listed, or the total height no longer matches the rows.
float heightOf(CCNode* row) {
    return row->getContentSize().height * row->getScaleY();
}

std::vector<ListCell*> rowsOf(CCNode* rowsNode) {
    std::vector<ListCell*> rows;
    CCArray* children = rowsNode ? rowsNode->getChildren() : nullptr;
    if (!children) return rows;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(children, child) {
        if (auto* row = dynamic_cast<ListCell*>(child)) rows.push_back(row);
    }
    return rows;
}
}  // namespace

ListView* ListView::create(CCSize size, bool coloured) {
    ListView* view = new ListView();
    if (view->initWithSize(size, coloured)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ListView::initWithSize(CCSize size, bool coloured) {
    CCNode* container = nullptr;
    if (coloured) container = CCLayerColor::create(ccc4(200, 200, 200, 200), size.width, size.height);
    if (!initWithViewSize(size, container)) return false;
    setDirection(kCCScrollViewDirectionVertical);
    setContentSize(size);
    m_rowsNode = CCNode::create();
    m_rowsNode->setPosition(CCPoint(0, getContentSize().height));
    m_pContainer->addChild(m_rowsNode);
    return true;
}

void ListView::place(ListCell* row, float y, bool leftAligned) {
    if (leftAligned) {
        row->setAnchorPoint(CCPoint(0, 1));
        row->setPosition(CCPoint(0, y));
    } else {
        row->setAnchorPoint(CCPoint(1, 1));
        row->setPosition(CCPoint(m_tViewSize.width, y));
    }
}

void ListView::grown(float rowHeight) {
    m_totalHeight += rowHeight;
    const CCSize content = getContentSize();
    if (m_totalHeight > content.height) {
        setContentSize(CCSize(content.width, std::max(m_tViewSize.height, m_totalHeight)));
        m_rowsNode->setPositionY(m_totalHeight);
    }
    const CCPoint offset = getContentOffset();
    if (m_autoScroll && offset.equals(CCPoint(0, 0))) return;  // showing the bottom: follow it
    if (!m_autoScroll && m_totalHeight <= m_tViewSize.height) return;
    // Keeps the rows in view still. With a view of 300, growing from 280 to 330 lowers the offset
    // by the 30 that no longer fit; a further row of 50 lowers it by its full 50.
    const float d = m_totalHeight - rowHeight < m_tViewSize.height ? m_totalHeight - m_tViewSize.height : rowHeight;
    setContentOffset(CCPoint(offset.x, offset.y - d));
}

void ListView::appendRow(ListCell* row, bool leftAligned) {
    if (!row || row->getParent()) return;
    // The top edge goes where the last row ends: after rows of 40, 40 and 30 that is y -110. The
    // index is the row count before this one is added.
    place(row, -m_totalHeight, leftAligned);
    row->setIndex(getRowCount());
    m_rowsNode->addChild(row);
    grown(heightOf(row));
}

void ListView::insertRow(ListCell* row, int index, bool leftAligned) {
    if (!row || row->getParent()) return;
    const int count = getRowCount();
    if (index >= count) {
        appendRow(row, true);
        return;
    }
    if (index < 0) index = 0;
    const float height = heightOf(row);
    float above = 0;
    // With rows of 40 at 0, -40 and -80 and a row of 30 inserted at index 1, the first stays, the
    // others go to -70 and -110 with indices 2 and 3, and the new one lands at -40. It becomes a
    // child after this loop, or the loop would count it too.
    for (ListCell* other : rowsOf(m_rowsNode)) {
        if (other->getIndex() < index) {
            above += heightOf(other);
        } else {
            other->setPositionY(other->getPositionY() - height);
            other->setIndex(other->getIndex() + 1);
        }
    }
    place(row, -above, leftAligned);
    row->setIndex(index);
    m_rowsNode->addChild(row);
    grown(height);
}

void ListView::replaceRow(ListCell* row, int index) {
    // Looked up before the insert, which pushes the old row on to index + 1.
    ListCell* old = getRowAtIndex(index);
    insertRow(row, index, true);
    if (old) removeRow(old);
}

void ListView::removeRow(ListCell* row) {
    if (!row || row->getParent() != m_rowsNode) return;
    const float height = heightOf(row);
    const int index = row->getIndex();
    for (ListCell* other : rowsOf(m_rowsNode)) {
        if (other != row && other->getIndex() > index) {
            other->setPositionY(other->getPositionY() + height);
            other->setIndex(other->getIndex() - 1);
        }
    }
    m_totalHeight = std::max(0.0f, m_totalHeight - height);
    const CCSize content = getContentSize();
    setContentSize(CCSize(content.width, std::max(m_tViewSize.height, m_totalHeight)));
    const float contentHeight = getContentSize().height;
    m_rowsNode->setPositionY(contentHeight);

    CCPoint offset = getContentOffset();
    // Below the top row the distance from the top of the content is kept: at offset -100 a removed
    // row of 50 gives -50, while at -30 it would give 20 and is held at 0, the bottom.
    if (index != 0) {
        const float y = offset.y + height;
        setContentOffset(y <= 0 ? CCPoint(offset.x, y) : CCPoint(0, 0));
    } else {
        // The gap left above the top row closes, as far as the bottom allows.
        const float m = std::floor(m_tViewSize.height - (contentHeight + offset.y));
        // With content now 450, a view of 300 and offset -200 the gap is 50 and the offset becomes
        // -150. At offset -100 it is negative and nothing moves.
        if (m >= 1 && offset.y + m <= 0) setContentOffset(CCPoint(offset.x, offset.y + m));
    }
    // Done last, because losing its parent may delete the row.
    m_rowsNode->removeChild(row, true);
}

void ListView::removeRowAtIndex(int index) {
    removeRow(getRowAtIndex(index));
}

void ListView::clean() {
    setContentSize(m_tViewSize);
    m_rowsNode->setPositionY(getContentSize().height);
    m_rowsNode->removeAllChildrenWithCleanup(true);
    m_totalHeight = 0;
    setContentOffset(CCPoint(0, 0));
}

void ListView::scrollToTop(bool animated) {
    const CCPoint offset = getContentOffset();
    // Points hidden above the view: content 800, view 300 and offset -100 give 400, so the target
    // is -500 and the ride takes a third of a second.
    const float above = getContentSize().height + offset.y - m_tViewSize.height;
    const CCPoint target(0, offset.y - above);
    if (above > 0 && animated) {
        setContentOffsetInDuration(target, above / kScrollSpeed);
    } else {
        setContentOffset(target);
    }
}

void ListView::scrollToBottom(bool animated) {
    const CCPoint offset = getContentOffset();
    if (offset.y >= 0) return;
    if (animated) {
        setContentOffsetInDuration(CCPoint(0, 0), -offset.y / kScrollSpeed);
    } else {
        setContentOffset(CCPoint(0, 0));
    }
}

void ListView::setViewSize(CCSize size) {
    if (size.equals(m_tViewSize)) return;
    CCScrollView::setViewSize(size);
    const CCSize content = getContentSize();
    setContentSize(CCSize(content.width, std::max(m_tViewSize.height, m_totalHeight)));
    if (m_rowsNode) m_rowsNode->setPosition(CCPoint(0, getContentSize().height));
}

// Rows come in the order they were added, which can differ from index order after an insert. The
// array can be null while there are none.
CCArray* ListView::getRows() {
    return m_rowsNode->getChildren();
}

ListCell* ListView::getRowAtIndex(int index) {
    for (ListCell* row : rowsOf(m_rowsNode)) {
        if (row->getIndex() == index) return row;
    }
    return nullptr;
}

ListCell* ListView::getRowByTag(int tag) {
    return dynamic_cast<ListCell*>(m_rowsNode->getChildByTag(tag));
}

int ListView::getIndexOfRow(ListCell* row) {
    return row && row->getParent() == m_rowsNode ? row->getIndex() : -1;
}

int ListView::getRowCount() {
    return static_cast<int>(m_rowsNode->getChildrenCount());
}

ListCell* ListView::rowAt(CCTouch* touch) {
    for (ListCell* row : rowsOf(m_rowsNode)) {
        const CCSize& size = row->getContentSize();
        // The conversion to row space undoes the row's scale, so the plain content size is the
        // right box here, unlike in heightOf.
        if (CCRect(0, 0, size.width, size.height).containsPoint(row->convertToNodeSpace(touch->getLocation()))) return row;
    }
    return nullptr;
}

bool ListView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!CCScrollView::ccTouchBegan(pTouch, pEvent)) return false;
    if (m_listDelegate) {
        if (ListCell* row = rowAt(pTouch)) m_listDelegate->listCellHighlight(row);
    }
    return true;
}

void ListView::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    if (!m_pTouches->containsObject(pTouch)) return;
    CCScrollView::ccTouchEnded(pTouch, pEvent);
    if (m_listDelegate && !isTouchMoved()) {
        if (ListCell* row = rowAt(pTouch)) m_listDelegate->listCellTouched(row);
    }
}
