/*
 * Shows a two-level tree in a flat table. Roots and their subs are collected first, and reloadData
 * flattens the open part into m_rows, which the table callbacks then index. A tap comes back
 * through tableCellTouched: a root toggles by way of expandBtnClicked, which rebuilds the rows,
 * while a sub just moves the highlight and is reported. Either one root or several can be open,
 * and this mode decides which fields hold the expansion and how the focused row is found. Data and
 * expansion changes stay invisible until reloadData runs.
 */
#include "ui/widgets/CBTreeView.h"

#include "app/GlobalUI.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kRootFontSize = 24;
constexpr int kSubFontSize = 20;
constexpr float kSubWidth = 0.9f;
constexpr float kRootTitleX = 0.4f;
constexpr float kExpandX = 0.95f;
// The expand button's touch reaches well into the row, so a tap near it still toggles.
constexpr float kExpandReachLeft = 160;
constexpr float kExpandReachOther = 2;

// A named font file gives a bitmap label and ignores size and stroke; an empty name gives Arial.
// The result may be null, and the callers then leave the row without a title.
CCNode* titleLabel(const std::string& text, const std::string& font, const ccColor3B& colour, int ttfSize,
                   bool stroke) {
    if (!font.empty()) {
        CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), font.c_str());
        if (label) label->setColor(colour);
        return label;
    }
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), "Arial", static_cast<float>(ttfSize));
    if (!label) return nullptr;
    label->setColor(colour);
    if (stroke) AddStroke(label);
    return label;
}
}  // namespace

CBTreeView* CBTreeView::create(const ccColor4B& colour, float width, float height, bool subIndexFromZero) {
    auto* tree = new CBTreeView();
    if (!tree->initWithColor(colour, width, height)) {
        delete tree;
        return nullptr;
    }
    tree->autorelease();
    // The sub chosen whenever a root is tapped in single mode: 0 highlights the first sub of the
    // opened root, -1 highlights none.
    tree->m_initialSub = subIndexFromZero ? 0 : -1;
    tree->m_selectedSub = tree->m_initialSub;
    tree->m_cellSize = CCSize(width, 40);
    tree->m_table = CCTableView::create(tree, CCSize(width, height));
    // The tree is already autoreleased, so the pool frees it and a delete here would free it
    // twice.
    if (!tree->m_table) return nullptr;
    tree->m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    tree->m_table->setDelegate(tree);
    tree->addChild(tree->m_table);
    return tree;
}

// Null keeps the earlier name, as in the setters below. The name is read when a cell is built, so
// rows already on screen keep their look until a reload.
void CBTreeView::setRootBackground(const char* frame) {
    if (frame) m_rootBg = frame;
}
void CBTreeView::setSubBackground(const char* frame) {
    if (frame) m_subBg = frame;
}
void CBTreeView::setSubFocusedBackground(const char* frame) {
    if (frame) m_subFocusedBg = frame;
}
void CBTreeView::setExpandButtonImage(const char* collapsed, const char* expanded) {
    if (collapsed) m_expandCollapsed = collapsed;
    if (expanded) m_expandExpanded = expanded;
}
// Null keeps the font, but the colour is replaced in any case.
void CBTreeView::setRootFont(const char* fontFile, const ccColor3B& colour) {
    if (fontFile) m_rootFont = fontFile;
    m_rootColour = colour;
}
void CBTreeView::setSubFont(const char* fontFile, const ccColor3B& colour) {
    if (fontFile) m_subFont = fontFile;
    m_subColour = colour;
}

void CBTreeView::addRootData(const char* text) {
    if (text) m_roots.emplace_back(text);
}

// The root must have been added before its subs; rootIndex is its position in the order of
// addRootData calls, from 0.
void CBTreeView::addSubData(int rootIndex, const char* text) {
    if (m_roots.empty()) {
        CCLog("[Warning] no top leve data now");
        return;
    }
    if (rootIndex < 0 || rootIndex >= static_cast<int>(m_roots.size())) {
        CCLog("[Warning] invalid top level index : %d, size is : %d", rootIndex, static_cast<int>(m_roots.size()));
        return;
    }
    if (text) m_subs[rootIndex].emplace_back(text);
}

// Fills the fields of both modes, so it works whichever one is in use. In multi mode the root
// joins those already open.
void CBTreeView::setDefExpanedRoot(int root) {
    m_expandedRoot = root;
    m_expandedRoots.insert(root);
    m_selectedRoot = root;
}

// Expansion is kept, so a refilled tree opens the same root indexes again. The old rows also stay
// in m_rows until reloadData.
void CBTreeView::clear() {
    m_roots.clear();
    m_subs.clear();
    m_selectedRoot = 0;
    m_selectedSub = m_initialSub;
}

// In single mode -1 means that no root is open.
bool CBTreeView::isExpanded(int root) const {
    return m_multiExpand ? m_expandedRoots.count(root) > 0 : root == m_expandedRoot;
}

bool CBTreeView::hasSubs(int root) const {
    auto it = m_subs.find(root);
    return it != m_subs.end() && !it->second.empty();
}

// Flattens the tree: with root A open over two subs and root B after it, the rows are A, its subs
// 0 and 1, then B, at indexes 0 to 3.
void CBTreeView::reloadData() {
    if (!m_table) return;
    m_rows.clear();
    for (int i = 0; i < static_cast<int>(m_roots.size()); ++i) {
        Row root{m_roots[static_cast<size_t>(i)], kRowRoot, i, -1, false};
        CCLog("root node : %d, data: %s", i, root.text.c_str());
        const bool open = isExpanded(i);
        root.expanded = open;
        m_rows.push_back(root);
        if (!open) continue;
        auto it = m_subs.find(i);
        if (it == m_subs.end()) continue;
        for (int j = 0; j < static_cast<int>(it->second.size()); ++j)
            m_rows.push_back(Row{it->second[static_cast<size_t>(j)], kRowSub, i, j, false});
    }
    // Must come before the table's reload, because building the cells may set it again.
    m_focusedCell = nullptr;  // the cells are rebuilt
    m_table->reloadData();
}

CCSize CBTreeView::tableCellSizeForIndex(CCTableView* table, unsigned int idx) { return m_cellSize; }

unsigned int CBTreeView::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned int>(m_rows.size());
}

// Needs an index within m_rows. In single mode the open root and the selected sub must both match;
// a selected sub of -1 matches no sub row.
bool CBTreeView::isFocusedRow(unsigned int idx) const {
    const Row& row = m_rows[idx];
    if (!m_multiExpand) return row.rootIndex == m_expandedRoot && row.subIndex == m_selectedSub;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].kind == kRowSub && m_rows[i].rootIndex == m_selectedRoot && m_rows[i].subIndex == m_selectedSub)
            return i == idx;
    }
    // Row 0 is a root, so when the selected sub is not among the rows, no sub row is focused.
    return idx == 0;
}

CCTableViewCell* CBTreeView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = table->dequeueCell();
    if (!cell) cell = CCTableViewCell::create();
    // A recycled cell is about to show another row. Keeping the pointer would make the next tap
    // paint the wrong one; buildSubCell sets it again if the new row is focused.
    if (cell == m_focusedCell) m_focusedCell = nullptr;
    // The builders add all their children anew, so those of the former row have to go.
    cell->removeAllChildrenWithCleanup(true);
    if (idx >= m_rows.size()) return cell;
    const Row& row = m_rows[idx];
    CCLog("table node : %d, data : %s", static_cast<int>(idx), row.text.c_str());
    if (row.kind == kRowRoot) {
        buildRootCell(cell, row, idx);
    } else {
        buildSubCell(cell, row, idx);
    }
    return cell;
}

void CBTreeView::buildRootCell(CCTableViewCell* cell, const Row& row, unsigned int idx) {
    cell->setTag(static_cast<int>(idx));
    CCSprite* bg = m_rootBg.empty() ? nullptr : CCSprite::createWithSpriteFrameName(m_rootBg.c_str());
    if (!bg) {
        // An empty sprite of the cell's size stands in, so the title and button below still have a
        // size to be placed by.
        bg = CCSprite::create();
        bg->setContentSize(m_cellSize);
    }
    bg->setAnchorPoint(CCPointZero);
    bg->setPosition(CCPointZero);
    cell->addChild(bg, 0, kBackgroundTag);
    const CCSize size = bg->getContentSize();
    if (CCNode* title = titleLabel(row.text, m_rootFont, m_rootColour, kRootFontSize, false)) {
        title->setPosition(m_rootFont.empty() ? CCPoint(size.width / 2, size.height / 2)
                                              : CCPoint(kRootTitleX * size.width, size.height / 2));
        cell->addChild(title, 1, kTitleTag);
    }
    // A root without subs gets no expand button, in line with expandBtnClicked, which does not
    // open it.
    if (!hasSubs(row.rootIndex)) return;
    const std::string& frame = row.expanded ? m_expandExpanded : m_expandCollapsed;
    UDButton* expand = frame.empty() ? nullptr : UDButton::createWithSpriteFrameName(frame.c_str());
    if (!expand) return;
    // Anchored at its right edge: on a background 300 wide the button ends at 285.
    expand->setAnchorPoint(CCPoint(1, 0.5f));
    expand->setPosition(CCPoint(kExpandX * size.width, size.height / 2));
    expand->setTag(static_cast<int>(idx));
    expand->extendTouchRect(-kExpandReachLeft, 0, kExpandReachOther, kExpandReachOther);
    // Leaves the touch to the table as well, whose tableCellTouched does the toggling.
    expand->setSwallowTouch(false);
    expand->setAllowTouchMove(false);
    cell->addChild(expand, 2);
}

void CBTreeView::buildSubCell(CCTableViewCell* cell, const Row& row, unsigned int idx) {
    // In single mode tableCellTouched reads the sub index back from this tag, so the two must
    // change together.
    cell->setTag(m_multiExpand ? static_cast<int>(idx) : row.subIndex);
    const bool focused = isFocusedRow(idx);
    // Without a focused frame the focused row looks like the others.
    const std::string& frame = focused && !m_subFocusedBg.empty() ? m_subFocusedBg : m_subBg;
    if (focused) m_focusedCell = cell;
    const CCSize size(kSubWidth * m_cellSize.width, m_cellSize.height);
    CCNode* bg = frame.empty() ? nullptr : CCScale9Sprite::createWithSpriteFrameName(frame.c_str());
    if (!bg) bg = CCNode::create();
    bg->setContentSize(size);
    bg->setAnchorPoint(CCPoint(0.5f, 0.5f));
    bg->setPosition(CCPoint(size.width / 2, size.height / 2));
    UDButton* holder = UDButton::create();
    holder->setContentSize(size);
    holder->setOpacity(0);
    holder->setSwallowTouch(false);
    holder->setShrinkDelta(0.05f);
    holder->setZoomDelta(0.1f);
    holder->setAnchorPoint(CCPoint(0.5f, 0.5f));
    holder->setPosition(CCPoint(m_cellSize.width / 2, m_cellSize.height / 2));
    // The background lies in the holder and the holder in the cell, both under kBackgroundTag;
    // paintSub follows that same path.
    holder->addChild(bg, 0, kBackgroundTag);
    cell->addChild(holder, 0, kBackgroundTag);
    if (CCNode* title = titleLabel(row.text, m_subFont, m_subColour, kSubFontSize, true)) {
        title->setPosition(CCPoint(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(title, 1, kTitleTag);
    }
}

// Swaps the background of a built sub row without a reload. The new sprite is made before the old
// one is removed, so an empty name or a failed load leaves the row as it was.
void CBTreeView::paintSub(CCTableViewCell* cell, const std::string& frame) {
    CCNode* holder = cell ? cell->getChildByTag(kBackgroundTag) : nullptr;
    if (!holder || frame.empty()) return;
    CCNode* old = holder->getChildByTag(kBackgroundTag);
    const CCSize size = old ? old->getContentSize() : holder->getContentSize();
    CCScale9Sprite* bg = CCScale9Sprite::createWithSpriteFrameName(frame.c_str());
    if (!bg) return;
    bg->setContentSize(size);
    bg->setAnchorPoint(CCPoint(0.5f, 0.5f));
    bg->setPosition(CCPoint(size.width / 2, size.height / 2));
    if (old) holder->removeChild(old, true);
    holder->addChild(bg, 0, kBackgroundTag);
}

void CBTreeView::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
    // Without a delegate a tap does nothing at all, not even expand a root.
    if (!m_delegate || !cell) return;
    const unsigned int idx = cell->getIdx();
    if (idx >= m_rows.size()) return;
    // Copied, because expanding rebuilds m_rows and a reference would dangle.
    const Row row = m_rows[idx];
    if (row.kind == kRowRoot) {
        if (!m_multiExpand) {
            m_selectedRoot = row.rootIndex;
            m_selectedSub = m_initialSub;
            // Taken before the toggle, so the delegate is told what was tapped whatever the
            // rebuild does. It hears of the tap on opening, on closing and for a root without
            // subs.
            const int root = m_selectedRoot, sub = m_selectedSub;
            expandBtnClicked(static_cast<int>(idx));
            m_delegate->touchedNode(root, sub);
        } else {
            // With several roots open, a root tap toggles without telling the delegate or moving
            // the selection.
            expandBtnClicked(static_cast<int>(idx));
        }
        return;
    }
    if (!m_multiExpand) {
        // Just one root can be open in this mode, so a visible sub belongs to it.
        m_selectedRoot = m_expandedRoot;
        m_selectedSub = cell->getTag();
    } else {
        m_selectedRoot = row.rootIndex;
        m_selectedSub = row.subIndex;
    }
    // Tapping the focused row again repaints nothing but is still reported below.
    if (cell != m_focusedCell) {
        if (m_focusedCell) paintSub(m_focusedCell, m_subBg);
        m_focusedCell = cell;
        paintSub(cell, m_subFocusedBg);
    }
    m_delegate->touchedNode(m_selectedRoot, m_selectedSub);
}

// Takes a table row, not a root index: with A open over two subs, row 3 is root 1.
void CBTreeView::expandBtnClicked(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || m_rows[static_cast<size_t>(row)].kind != kRowRoot) {
        CCLog("[Warning] no the related data for expand index : %d", row);
        return;
    }
    const int root = m_rows[static_cast<size_t>(row)].rootIndex;
    if (isExpanded(root)) {
        if (m_multiExpand) {
            m_expandedRoots.erase(root);
        } else {
            m_expandedRoot = -1;
        }
    } else {
        if (!hasSubs(root)) return;
        if (m_multiExpand) {
            m_expandedRoots.insert(root);
        } else {
            // Replacing the single index also closes the root that was open before.
            m_expandedRoot = root;
        }
    }
    CCNode* container = m_table->getContainer();
    // Keeps the top edge in place across the rebuild. A height of 400 at -200 puts it at 200;
    // closing a root with two subs of height 40 leaves 320, so the offset becomes -120.
    const float top = container->getContentSize().height + m_table->getContentOffset().y;
    reloadData();
    m_table->setContentOffset(CCPoint(0, top - container->getContentSize().height));
}
