/*
 * Requests the team list, shows it in a pull-to-refresh table and sends an application for the
 * team whose button is pressed. Loading the layout sends the first request and builds the table in
 * place of the layout's container; a pull sends the same request again. Each answer arrives
 * through set_new_value, which replaces m_teams, and the table methods read their rows from there.
 * Rows, buttons and touches find their team by index, so m_teams, the selection and the table have
 * to change together.
 */
#include "features/social/DungeonTeamPanel.h"

#include <string>

#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "features/social/PlayerCells.h"
#include "features/social/PlayerMenu.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// All rows have this one size, so five teams make a content height of 500.
const CCSize kRowSize(807, 100);
constexpr int8_t kTeamKind = 0;

// Skips a null message, so callers can pass the factory's result straight on.
void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

// Null for a missing row and for a row that has no cell yet; tableCellAtIndex creates the cell in
// both cases.
PlayerCell* cellOf(CCTableViewCell* row) {
    return row ? dynamic_cast<PlayerCell*>(row->getChildByTag(temp_team_panel::kCellTag)) : nullptr;
}
}  // namespace

temp_team_panel* temp_team_panel::createPanel() {
    registerLayoutClass<temp_team_panelLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool temp_team_panel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    const std::string name = pMemberVariableName;
    // Maps the layout's name to the member that takes the node. An unknown name returns false, so
    // it is reported as not assigned.
    CCNode** slot = name == "close"                   ? &m_close
                    : name == "ccb_scroll_container_" ? &m_scrollContainer
                    : name == "ccb_cell_node_"        ? &m_cellNode
                    : name == "_noTeamTip"            ? &m_noTeamTip
                                                      : nullptr;
    if (!slot) return false;
    *slot = pNode;
    return true;
}

void temp_team_panel::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (auto* button = dynamic_cast<UDButton*>(m_close)) button->registerMenuHandler(this, menu_selector(temp_team_panel::close));
    // Hidden until an answer has come; otherwise the panel would claim there are no teams while
    // the request is still out.
    if (m_noTeamTip) m_noTeamTip->setVisible(false);
    in_team();
    lazy_init_surface_view();
}

void temp_team_panel::onEnter() {
    ccbClass<temp_team_panel, CCNode>::onEnter();
    // Registered with swallowing on: a touch that ccTouchBegan claims does not reach delegates
    // behind the panel. onExit must remove the delegate again, or the dispatcher would go on
    // calling it.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void temp_team_panel::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    ccbClass<temp_team_panel, CCNode>::onExit();
}

bool temp_team_panel::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    const CCPoint local = convertTouchToNodeSpace(touch);
    const CCSize size = getContentSize();
    // Tested in the panel's own space, edges included, so touches outside its rectangle pass
    // through to what lies behind.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void temp_team_panel::in_team() { send(GameMessageFactory::construct_INSTANCE_TEAM_LIST_REQ()); }

void temp_team_panel::updateFromTop(CBTableView* table) { in_team(); }

void temp_team_panel::lazy_init_surface_view() {
    // Does nothing on a second call, or when the layout has no container to give the table its
    // size and place.
    if (m_table || !m_scrollContainer) return;
    m_table = CBTableView::create(this, m_scrollContainer->getContentSize());
    if (!m_table) return;
    m_table->setDelegate(this);
    m_table->setSupportDropRefresh(true);
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setPosition(m_scrollContainer->getPosition());
    CCNode* parent = m_scrollContainer->getParent();
    if (parent) parent->addChild(m_table);
    // The marker node goes into the table, out of the way of the rows.
    m_scrollContainer->retain();
    // The container's size, position and parent have been used by now, so it can move. Its
    // position is set to zero because it now counts from the table's origin.
    m_scrollContainer->removeFromParentAndCleanup(false);
    m_scrollContainer->setPosition(CCPoint(0, 0));
    m_table->addChild(m_scrollContainer);
    m_scrollContainer->release();
}

void temp_team_panel::set_new_value(std::vector<std::unique_ptr<InstanceTeamInfo>>& teams) {
    m_teams = std::move(teams);
    // A moved-from vector has no guaranteed content; clearing it leaves the caller with an empty
    // one for certain.
    teams.clear();
    // The selected index belongs to the old list and could name another team, or none, in the new
    // one. It has to go before reloadData asks for rows.
    m_selection.reset();
    // An empty answer also clears the old rows and ends a pull's refresh.
    if (m_noTeamTip) m_noTeamTip->setVisible(m_teams.empty());
    if (m_table) {
        m_table->reloadData();
        m_table->refreshOver();
    }
}

CCSize temp_team_panel::cellSizeForTable(CCTableView* table) { return kRowSize; }

unsigned int temp_team_panel::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned int>(m_teams.size());
}

CCTableViewCell* temp_team_panel::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* row = table->dequeueCell();
    // The selection hears about the reused row before it gets new content, as the row may still be
    // the marked one.
    m_selection.recycled(row);
    PlayerCell* cell = cellOf(row);
    if (!row) {
        row = new CCTableViewCell();
        row->autorelease();
    }
    if (!cell) {
        cell = PlayerCell::createCell();
        // Without a cell the bare row is returned, and the next reuse of that row tries again.
        if (!cell) return row;
        cell->setButtonCallFuncN(this, static_cast<PlayerCell::Callback>(&temp_team_panel::buttonClicked));
        row->addChild(cell, 0, kCellTag);
    }
    if (idx < m_teams.size()) cell->refresh(m_teams[idx].get());
    // Set on each fill, since a reused cell still has its former index and buttonClicked picks the
    // team by it.
    cell->setIndex(static_cast<int>(idx));
    // Clears the mark left from the row's former use, then lets the selection decide for the new
    // index.
    cell->setSelected(false);
    m_selection.selectIfNeed(row, static_cast<int>(idx));
    return row;
}

void temp_team_panel::tableCellTouched(CCTableView* table, CCTableViewCell* row) {
    const int index = static_cast<int>(row->getIdx());
    selectCell(row, true, index);
    if (index < 0 || static_cast<size_t>(index) >= m_teams.size()) return;
    const InstanceTeamInfo& team = *m_teams[static_cast<size_t>(index)];
    PlayerMenu* menu = PlayerMenu::createMenu(team.value4, team.text, team.value5, team.value1);
    if (!menu) return;
    menu->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The menu is added to UIHandle, not to the panel, so the panel's centre is converted to world
    // space. A panel of 800 by 600 gives the local point (400, 300).
    menu->setPosition(convertToWorldSpace(CCPoint(getContentSize().width / 2, getContentSize().height / 2)));
    UIHandle::Instance()->addChild(menu);
}

void temp_team_panel::buttonClicked(CCNode* node) {
    auto* cell = dynamic_cast<PlayerCell*>(node);
    const int index = cell ? cell->getIndex() : -1;
    // A node that is no PlayerCell gives -1 and is dropped here, as is an index beyond the present
    // list.
    if (index < 0 || static_cast<size_t>(index) >= m_teams.size()) return;
    send(GameMessageFactory::construct_ORGANIZATION_INVITE_REQ(kTeamKind, m_teams[static_cast<size_t>(index)]->value4));
}

void temp_team_panel::close(CCObject* sender) {
    // Holds the panel through its own removal, since the parent's reference may be the last.
    retain();
    removeFromParentAndCleanup(true);
    release();
}
