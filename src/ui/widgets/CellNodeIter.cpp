/*
 * Builds a row of stroke labels at the places of another row's children and fills them with text.
 * copyCelleNodeIter makes the new row, hands over size and font, and calls addLabelTTF for each
 * child. m_labels keeps the labels in that order, and initName, set_all_color and labelAt all work
 * by this index. The node given to isSel is held separately and drawn by draw.
 */
#include "ui/widgets/CellNodeIter.h"

#include <cstdarg>

#include "ui/widgets/StrokeLabel.h"

USING_NS_CC;

namespace {
const ccColor3B kWhite = {255, 255, 255};
}

// CCArray::create returns an autoreleased array, so it is retained here to outlive the current
// frame; the destructor gives that reference back.
CellNodeIter::CellNodeIter() : m_labels(CCArray::create()) { m_labels->retain(); }

CellNodeIter::~CellNodeIter() {
    m_labels->release();
    CC_SAFE_RELEASE_NULL(m_selection);
}

CellNodeIter* CellNodeIter::create() {
    CellNodeIter* row = new CellNodeIter();
    if (row->init()) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

StrokeLabel* CellNodeIter::addLabelTTF(CCNode* node) {
    if (!node) return nullptr;
    StrokeLabel* label = StrokeLabel::create("", m_defaultFont.c_str(), m_defaultSize, kWhite, kWhite);
    if (!label) return nullptr;
    label->setAnchorPoint(node->getAnchorPoint());
    label->setPosition(node->getPosition());
    addChild(label, 0, static_cast<int>(m_labels->count()));
    m_labels->addObject(label);
    return label;
}

CellNodeIter* CellNodeIter::copyCelleNodeIter() {
    CellNodeIter* row = create();
    if (!row) return nullptr;
    row->setContentSize(getContentSize());
    // Font and size must be copied before the loop below, because addLabelTTF reads them when it
    // creates a label.
    row->m_defaultSize = m_defaultSize;
    row->m_defaultFont = m_defaultFont;
    if (CCArray* children = getChildren()) {
        for (unsigned i = 0; i < children->count(); ++i) row->addLabelTTF(static_cast<CCNode*>(children->objectAtIndex(i)));
    }
    return row;
}

// The closing null is needed even when texts and labels match in number, since the next argument
// is read after each label is set. With two labels and the texts "a", "b", "c", the third is
// ignored.
void CellNodeIter::initName(const char* first, ...) {
    va_list args;
    va_start(args, first);
    const char* text = first;
    for (unsigned i = 0; text && i < m_labels->count(); ++i) {
        labelAt(i)->setString(text);
        text = va_arg(args, const char*);
    }
    va_end(args);
}

void CellNodeIter::set_all_color(const ccColor3B& colour) {
    for (unsigned i = 0; i < m_labels->count(); ++i) labelAt(i)->setColor(colour);
}

void CellNodeIter::isSel(CCNode* node, const ccColor3B&) {
    if (node == m_selection) return;
    // The new node is retained before the old one is released, in case the old one holds the last
    // reference to it. Passing null clears the mark.
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(m_selection);
    m_selection = node;
}

StrokeLabel* CellNodeIter::labelAt(unsigned i) const {
    return i < m_labels->count() ? static_cast<StrokeLabel*>(m_labels->objectAtIndex(i)) : nullptr;
}

void CellNodeIter::draw() {
    // The mark is not a child: it is drawn under the row's labels in the row's space.
    if (m_selection) m_selection->visit();
    CCNode::draw();
}
