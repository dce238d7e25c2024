/*
 * Lists students in a table and asks the server to dismiss the chosen one. initSelf takes the
 * records over and chooses the first; a touch moves the choice, and the button sends the request
 * for it. The list itself shrinks only in removeStudent, which is called with the student to drop.
 * Two values describe the choice: m_chosen is the index in the list and lasts while rows scroll
 * away, and m_highlighted is the row now showing it, or null when none does.
 */
#include "features/social/ExileStudent.h"

#include <algorithm>
#include <string>

#include "app/media_manager.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCScale9Sprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/UIHelper.h"
#include "ui/widgets/CellNodeIter.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kChosenColour = {77, 255, 77};
constexpr float kPlainInset = 7;
constexpr int8_t kDismiss = 1;

// Null for a new cell, which has no row inside yet.
CellNodeIter* rowOf(CCTableViewCell* cell) {
    return cell ? dynamic_cast<CellNodeIter*>(cell->getChildByTag(ExileStudent::kRowTag)) : nullptr;
}
}  // namespace

ExileStudent* ExileStudent::createDialog() {
    registerLayoutClass<ExileStudentLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

ExileStudent::~ExileStudent() {
    // Gives back the references onNodeLoaded took on the two backgrounds; either may be null if
    // its frame was not found.
    CC_SAFE_RELEASE_NULL(m_highlight);
    CC_SAFE_RELEASE_NULL(m_plain);
}

bool ExileStudent::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("CellNodeIter", CellNodeIter, m_template)
    const std::string name = pMemberVariableName;
    CCNode** slot = name == "centerLayer" ? &m_centerLayer : name == "buttons" ? &m_buttons : name == "close" ? &m_close : nullptr;
    if (!slot) return false;
    *slot = pNode;
    return true;
}

void ExileStudent::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (auto* button = dynamic_cast<UDButton*>(m_buttons)) button->registerMenuHandler(this, menu_selector(ExileStudent::menuItemOption));
    if (auto* button = dynamic_cast<UDButton*>(m_close)) button->registerMenuHandler(this, menu_selector(ExileStudent::close));
    // The layout's row is only a pattern: it stays hidden and gives the row size, the anchor and
    // the copies made in tableCellAtIndex.
    if (m_template) m_template->setVisible(false);
    const CCSize row = m_template ? m_template->getContentSize() : CCSize(0, 0);
    const CCPoint anchor = m_template ? m_template->getAnchorPoint() : CCPoint(0, 0);
    // The frame is looked up first, so a missing picture leaves the member null and no sprite is
    // created from it.
    if (getSpriteFrame(kHighlightFrame)) {
        m_highlight = CCSprite::createWithSpriteFrameName(kHighlightFrame);
        const CCSize size = m_highlight->getContentSize();
        if (size.width > 0 && size.height > 0) {
            // Stretches the picture to the row: a row of 400 by 80 and a picture of 200 by 40 give
            // a scale of 2 both ways. The check above avoids a division by zero.
            m_highlight->setScaleX(row.width / size.width);
            m_highlight->setScaleY(row.height / size.height);
        }
        m_highlight->setAnchorPoint(anchor);
        // The sprite is created autoreleased and has no parent here; without this reference it
        // would be gone before the first row uses it.
        m_highlight->retain();
    }
    if (getSpriteFrame(kPlainFrame)) {
        CCScale9Sprite* plain = CCScale9Sprite::createWithSpriteFrameName(kPlainFrame);
        // A little lower than the row: a height of 80 gives 73. Rows lower than the inset, or a
        // missing template, give 0 instead of a negative height.
        plain->setPreferredSize(CCSize(row.width, std::max(0.0f, row.height - kPlainInset)));
        plain->setAnchorPoint(anchor);
        m_plain = plain;
        m_plain->retain();
    }
    if (!m_centerLayer) return;
    // boundingBox takes the layer's scale into account, which its content size alone would not.
    // Size and position are read before the layer is moved into the table below.
    m_table = CBTableView::create(this, m_centerLayer->boundingBox().size);
    if (!m_table) return;
    m_table->setTouchPriority(kTableTouchPriority);
    m_table->setDirection(kCCScrollViewDirectionVertical);
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setDelegate(this);
    m_table->setPosition(m_centerLayer->getPosition());
    addChild(m_table);
    m_centerLayer->retain();
    m_centerLayer->removeFromParentAndCleanup(false);
    m_centerLayer->setPosition(CCPoint(0, 0));
    m_table->addChild(m_centerLayer);
    m_centerLayer->release();
}

void ExileStudent::onEnter() {
    ccbClass<ExileStudent, CCSprite>::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    // Replaces the priority set while loading with the dialog's own, after the dialog has
    // registered itself as a swallowing delegate.
    if (m_table) m_table->setTouchPriority(kTouchPriority);
}

void ExileStudent::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    ccbClass<ExileStudent, CCSprite>::onExit();
}

bool ExileStudent::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    const CCPoint local = convertTouchToNodeSpace(touch);
    const CCSize size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void ExileStudent::initSelf(std::vector<std::unique_ptr<FireStuInfo>>& students) {
    m_students = std::move(students);
    students.clear();
    CCLog("initSelf");
    for (const auto& student : m_students) {
        CCLog("getName = %s", student->text1.c_str());
        CCLog("getOnLine = %s", student->text2.c_str());
        CCLog("play Id%d", student->value1);
    }
    // Both are reset before the reload, which fills the rows anew: row 0 then finds no highlighted
    // row and takes the highlight itself.
    m_highlighted = nullptr;
    m_chosen = 0;
    if (m_table) m_table->reload();
}

void ExileStudent::removeStudent(const FireStuInfo& student) {
    // Students are matched by value1, the same value the dismiss request carries, so the argument
    // need not be the record held here.
    auto found = std::find_if(m_students.begin(), m_students.end(),
                              [&](const std::unique_ptr<FireStuInfo>& s) { return s && s->value1 == student.value1; });
    if (found == m_students.end()) return;
    // The argument may refer to the record erased here, so it must not be read after this line.
    m_students.erase(found);
    m_highlighted = nullptr;
    // Keeps the index inside the list: with the last of three chosen, index 2 no longer fits two
    // students and becomes 0. In an emptied list 0 is harmless, as getStudent then returns null.
    if (m_chosen >= static_cast<int>(m_students.size())) m_chosen = 0;
    if (m_table) m_table->reload();
}

// Returns null for an index outside the list. The record stays owned by the list, so the pointer
// is good only until the list changes.
const FireStuInfo* ExileStudent::getStudent(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_students.size() ? m_students[static_cast<size_t>(index)].get() : nullptr;
}

void ExileStudent::menuItemOption(CCObject* sender) {
    // After initSelf the first student is chosen without a touch, so the button works at once;
    // with an empty list it does nothing.
    const FireStuInfo* student = getStudent(m_chosen);
    if (!student) return;
    NetworkLogic::send_message(GameMessageFactory::construct_MENTOR_IN_TEAM_REQ(kDismiss, student->value1));
}

void ExileStudent::close(CCObject* sender) {
    media_manager::shared()->playGameMusicByType(kCloseSound, -1, false);
    retain();
    removeFromParentAndCleanup(true);
    release();
}

CCSize ExileStudent::cellSizeForTable(CCTableView* table) {
    return m_template ? m_template->getContentSize() : CCSize(0, 0);
}

unsigned int ExileStudent::numberOfCellsInTableView(CCTableView* table) { return static_cast<unsigned int>(m_students.size()); }

CCTableViewCell* ExileStudent::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = new CCTableViewCell();
        cell->autorelease();
    }
    CellNodeIter* row = rowOf(cell);
    // A reused row may be the highlighted one. It is forgotten here because it will now show
    // another student. If student 0 is chosen and its row is reused for student 9, row 9 turns
    // plain, and student 0 gets the highlight again when scrolled back.
    if (row == m_highlighted) m_highlighted = nullptr;
    if (!row && m_template) {
        row = m_template->copyCelleNodeIter();
        if (row) {
            row->setContentSize(m_template->getContentSize());
            cell->addChild(row, 0, kRowTag);
        }
    }
    const FireStuInfo* student = getStudent(static_cast<int>(idx));
    if (row && student) {
        row->initName(student->text1.c_str(), student->text2.c_str(), nullptr);
        // The row must show the chosen index, no other row may hold the highlight, and the picture
        // must exist; otherwise the row is drawn plain and white, which also clears what its
        // former use left.
        const bool chosen = static_cast<int>(idx) == m_chosen && m_highlighted == nullptr && m_highlight;
        row->isSel(chosen ? m_highlight : m_plain, chosen ? kChosenColour : kWhite);
        row->set_all_color(chosen ? kChosenColour : kWhite);
        if (chosen) m_highlighted = row;
    }
    return cell;
}

void ExileStudent::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
    CellNodeIter* row = rowOf(cell);
    if (!row) return;
    // The old row is set back before the new one is marked. It is null when the chosen row was
    // reused after scrolling away, and then there is nothing to set back.
    if (m_highlighted) {
        m_highlighted->isSel(m_plain, kWhite);
        m_highlighted->set_all_color(kWhite);
    }
    row->isSel(m_highlight, kChosenColour);
    row->set_all_color(kChosenColour);
    m_highlighted = row;
    // Stored as an index, since the button and later fills of the row look the student up by it,
    // not by the cell.
    m_chosen = static_cast<int>(cell->getIdx());
    CCLog("cell touched at index: %i", m_chosen);
}
