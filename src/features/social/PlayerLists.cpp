/*
 * Fills table rows with player widgets for three list pages and one paged panel. The list pages
 * share a base that builds the table, makes or reuses rows, keeps the selection and redraws on a
 * named notification; each page supplies the row count, the record for an index and the touch and
 * button actions. Records stay in OrganizationManager or Team and are looked up again by index at
 * each use, so a page holds no pointers to them. The nearby-players panel differs: it owns the
 * records handed to recvAroundPlayers and builds a new table for each batch.
 */
#include "features/social/PlayerLists.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/gangs/OrganizationManager.h"
#include "features/social/PlayerCells.h"
#include "features/social/PlayerMenu.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "hud/DynamicMenu.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/SocialMessages.h"
#include "roles/Team.h"
#include "ui/UICenter.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCSize kBoxSize(820, 495);
const CCPoint kBoxCentre(440, 280);
const CCSize kTableSize(820, 480);
constexpr float kTableY = 10;
const CCSize kAroundTableSize(820, 445);
const CCPoint kAroundTablePlace(30, 78);
constexpr float kAroundRowWidth = 820;
constexpr const char* kBuddyList = "buddyList";
constexpr const char* kBlackList = "blackList";
constexpr int8_t kFriendList = 3;
constexpr int8_t kBlackListKind = 4;
// Goes to construct_OPERATE_FRIEND_REQ. It equals kFriendList only in number: that one goes to
// construct_MENTOR_BUTTON_REQ, so the two can't stand in for each other.
constexpr int8_t kUnblock = 3;
constexpr int8_t kTeamKind = 0;
constexpr const char* kBackdropFrame = "sign_chongzhi_textbox.png";
// Both side margins together, so a centred text gets 20 on each side.
constexpr float kBackdropPadding = 40;

// A null message is dropped here, so callers pass a factory's result straight in.
void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

// Gives -1 for null or for a node that is not a PlayerCell; the button handlers refuse negative
// indexes.
int cellIndex(CCNode* node) {
    auto* cell = dynamic_cast<PlayerCell*>(node);
    return cell ? cell->getIndex() : -1;
}
}  // namespace

std::string pageText(int page, int pageCount) {
    // Two 32-bit numbers of up to 11 characters each, the slash and the terminator need 24 bytes,
    // so the text is not cut.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", page, pageCount);
    return text;
}

// The base page.

bool PlayerListView::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    // Without the frame the page still works, only with no box behind the table.
    if (getSpriteFrame(kBoxFrame)) {
        CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName(kBoxFrame);
        box->setPreferredSize(kBoxSize);
        box->setPosition(kBoxCentre);
        addChild(box);
    }
    m_table = CCTableView::create(this, kTableSize);
    if (!m_table) return false;
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    // Centres the table across the page: (880 - 820) / 2 leaves 30 on each side.
    m_table->setPosition(CCPoint((kWidth - kTableSize.width) / 2, kTableY));
    addChild(m_table);
    return true;
}

CCSize PlayerListView::cellSizeForTable(CCTableView* table) { return CCSize(kRowWidth, kRowHeight); }

// Takes a row from the table's reuse pool or makes one, then gives it the record, index and
// selection look for idx. A reused row still carries all three from its former index, so each has
// to be renewed here.
CCTableViewCell* PlayerListView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* row = table->dequeueCell();
    // Must come before the row gets its new index: if this was the selected row, the selection
    // would otherwise go on holding a row that now shows another player.
    m_selection.recycled(row);
    PlayerCell* cell = row ? dynamic_cast<PlayerCell*>(row->getChildByTag(kCellTag)) : nullptr;
    if (!row) {
        row = new CCTableViewCell();
        // Gives up the reference from new, leaving the row to live by the table's hold on it.
        row->autorelease();
    }
    if (!cell) {
        cell = PlayerCell::createCell();
        if (cell) {
            // Runs once per widget, not once per index, so the button's target must not depend on
            // idx. Handlers learn the row from the index stored in the cell.
            setUpCell(cell);
            row->addChild(cell, 0, kCellTag);
        }
    }
    if (cell) {
        fill(cell, idx);
        cell->setIndex(static_cast<int>(idx));
        cell->setSelected(false);
    }
    m_selection.selectIfNeed(row, static_cast<int>(idx));
    return row;
}

// The start value -1 turns into 0 whichever row is made first. If row 3 comes first it is drawn
// unselected, and row 0 is selected when its turn comes.
void PlayerRowSelection::selectIfNeed(CCTableViewCell* row, int index) {
    if (m_index == -1) m_index = 0;
    select(row, index == m_index, index);
}

// Keeps at most one row held as selected. With row A held at index 2, selecting row B at index 5
// sets m_index to 5, clears A's look, sets B's and holds B. Switching the held row off drops the
// row but leaves m_index, so the same index is selected again when its row is remade.
void PlayerRowSelection::select(CCTableViewCell* row, bool on, int index) {
    if (!row) return;
    auto cellOf = [](CCTableViewCell* r) {
        return r ? dynamic_cast<PlayerCell*>(r->getChildByTag(PlayerListView::kCellTag)) : nullptr;
    };
    // Stored before the early return, so the index is right even when the row is already the held
    // one.
    if (on) m_index = index;
    if ((on && row == m_row) || (!on && row != m_row)) {
        // A recycled row may still show the old state.
        if (PlayerCell* cell = cellOf(row)) cell->setSelected(on);
        return;
    }
    if (on) {
        // m_row may be null here, after forgetRow or recycled; cellOf accepts that and nothing is
        // cleared.
        if (PlayerCell* old = cellOf(m_row)) old->setSelected(false);
    } else {
        m_row = nullptr;
    }
    if (PlayerCell* cell = cellOf(row)) cell->setSelected(on);
    if (on) m_row = row;
}

// Changes page in place, so the caller's request already carries the new number. Page 3 of 3 with
// tag 1 stays and gives false; page 2 with tag -1 becomes 1. A sender that is not a node counts as
// tag 0, which moves nowhere.
bool stepPage(CCObject* sender, uint8_t& page, uint8_t pageCount) {
    auto* node = dynamic_cast<CCNode*>(sender);
    const int tag = node ? node->getTag() : 0;
    CCLog("change page: %d, %d, %d", tag, pageCount, page);
    if (tag < 0 && page > 1) {
        --page;
    } else if (tag > 0 && page < pageCount) {
        ++page;
    } else {
        return false;
    }
    return true;
}

void PlayerListView::onEnter() {
    CCNode::onEnter();
    if (m_notification) {
        // listChanged is virtual, so a page's own override is what runs. Pages set m_notification
        // in init, before they can be entered.
        CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(PlayerListView::listChanged),
                                                                      m_notification, nullptr);
    }
    // Catches up with changes made while the page was off screen and not observing.
    reload();
}

void PlayerListView::onExit() {
    // The notification centre does not retain its observers, so staying registered after leaving
    // could end in a call to a destroyed page.
    if (m_notification) CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, m_notification);
    CCNode::onExit();
}

void PlayerListView::tableCellTouched(CCTableView* table, CCTableViewCell* row) {
    const int index = static_cast<int>(row->getIdx());
    // The selection moves first, so rowTouched already sees the new selected index.
    selectCell(row, true, index);
    rowTouched(index);
}

// Forgets the row object but keeps the selected index, since reloading hands rows out anew. With
// index 4 selected, whichever player is now at 4 is highlighted; if the list has become shorter
// than that, no row is.
void PlayerListView::reload() {
    m_selection.forgetRow();
    if (m_table) m_table->reloadData();
}

PlayerCell* PlayerListView::cellAt(unsigned int index) {
    CCTableViewCell* row = m_table ? m_table->cellAtIndex(index) : nullptr;
    return row ? dynamic_cast<PlayerCell*>(row->getChildByTag(kCellTag)) : nullptr;
}

// Friends.

bool FriendView::init() {
    if (!PlayerListView::init()) return false;
    m_notification = kBuddyList;
    // Sent once when the page is created, not on each entry; later redraws come from the
    // notification.
    send(GameMessageFactory::construct_MENTOR_BUTTON_REQ(kFriendList, -1));
    return true;
}

unsigned int FriendView::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned int>(OrganizationManager::Instance()->getFriendVector().size());
}

void FriendView::setUpCell(PlayerCell* cell) {
    // The cast to a CCObject member pointer is valid only because the target passed with it is
    // this FriendView, which the call is made on.
    cell->setButtonCallFuncN(this, static_cast<PlayerCell::Callback>(&FriendView::chatClicked));
}

void FriendView::fill(PlayerCell* cell, unsigned int index) {
    auto& friends = OrganizationManager::Instance()->getFriendVector();
    // An index past the end leaves the widget as it was.
    if (index < friends.size()) cell->refresh(friends[index].get());
}

// The list may have shrunk since the row was drawn, so the stored index is checked against the
// current size before use.
void FriendView::chatClicked(CCNode* node) {
    auto& friends = OrganizationManager::Instance()->getFriendVector();
    const int index = cellIndex(node);
    if (index < 0 || static_cast<size_t>(index) >= friends.size()) return;
    const FriendPojo& buddy = *friends[static_cast<size_t>(index)];
    UICenter::Instance()->openMessage(buddy.playerId, buddy.name, buddy.byte1);
}

void FriendView::rowTouched(int index) {
    auto& friends = OrganizationManager::Instance()->getFriendVector();
    if (index < 0 || static_cast<size_t>(index) >= friends.size()) return;
    const FriendPojo& buddy = *friends[static_cast<size_t>(index)];
    PlayerMenu::openAtCentre(buddy.playerId, buddy.name, buddy.byte1, buddy.value1);
}

// The black list.

bool BlackListView::init() {
    if (!PlayerListView::init()) return false;
    m_notification = kBlackList;
    send(GameMessageFactory::construct_MENTOR_BUTTON_REQ(kBlackListKind, -1));
    return true;
}

unsigned int BlackListView::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned int>(OrganizationManager::Instance()->getBlackListVector().size());
}

void BlackListView::setUpCell(PlayerCell* cell) {
    cell->setButtonCallFuncN(this, static_cast<PlayerCell::Callback>(&BlackListView::deleteClicked));
}

void BlackListView::fill(PlayerCell* cell, unsigned int index) {
    auto& blocked = OrganizationManager::Instance()->getBlackListVector();
    if (index < blocked.size()) cell->refresh(blocked[index].get());
}

// Only asks the server; the row stays until the list changes and the page is redrawn.
void BlackListView::deleteClicked(CCNode* node) {
    auto& blocked = OrganizationManager::Instance()->getBlackListVector();
    const int index = cellIndex(node);
    if (index < 0 || static_cast<size_t>(index) >= blocked.size()) return;
    send(GameMessageFactory::construct_OPERATE_FRIEND_REQ(kUnblock, blocked[static_cast<size_t>(index)]->playerId));
}

// Requests to join the team.

bool TeamApplyView::init() {
    if (!PlayerListView::init()) return false;
    if (getSpriteFrame(kBackdropFrame)) {
        CCSprite* backdrop = CCSprite::createWithSpriteFrameName(kBackdropFrame);
        CCLabelTTF* label = CCLabelTTF::create(Strings::shared()->strForKey("noTeamApply"), "Arial", 20);
        AddStroke(label);
        const float width = backdrop->getContentSize().width;
        // Widens the backdrop to fit the text but does not shrink it. A 260-wide text on a
        // 200-wide frame gives (260 + 40) / 200 = 1.5; a 100-wide one gives 0.7, raised to 1. A
        // zero width skips the division.
        const float stretch = width > 0 ? std::max(1.0f, (label->getContentSize().width + kBackdropPadding) / width) : 1.0f;
        backdrop->setScaleX(stretch);
        // The text keeps its size on the stretched backdrop.
        label->setScaleX(1.0f / stretch);
        // In the backdrop's own unscaled coordinates, so half the original width is still the
        // middle after stretching.
        label->setPosition(CCPoint(width / 2, backdrop->getContentSize().height / 2));
        backdrop->addChild(label);
        m_backdrop = backdrop;
    } else {
        // Without the frame the text itself serves as the backdrop, which is why m_backdrop is a
        // plain node.
        m_backdrop = CCLabelTTF::create(Strings::shared()->strForKey("noTeamApply"), "Arial", 20);
    }
    m_backdrop->setPosition(CCPoint(kWidth / 2, kHeight / 2));
    addChild(m_backdrop);
    m_notification = Team::kNotification;
    return true;
}

// Only a captain gets rows; for others the count is 0 even if requests are stored. Asking for the
// count also shows or hides the empty-list text, so the two stay in step on each reload. The base
// makes the table before the backdrop exists, hence the null check.
unsigned int TeamApplyView::numberOfCellsInTableView(CCTableView* table) {
    const Team* team = Team::getTeam();
    const unsigned int count = team && team->iIsCaptain() ? static_cast<unsigned int>(team->getReqListIds().size()) : 0;
    if (m_backdrop) m_backdrop->setVisible(count == 0);
    return count;
}

void TeamApplyView::listChanged(CCObject* object) {
    reload();
    const Team* team = Team::getTeam();
    // Goes by the stored requests rather than the row count, and treats having no team as having
    // no requests.
    if ((!team || team->getReqListIds().empty()) && DynamicMenu::openedView) {
        DynamicMenu::openedView->removeButton(kNoticeButton);
    }
}

// Gives -1 when there is no team or the index is past the end; callers take -1 as no applicant.
int32_t TeamApplyView::applicantAt(unsigned int index) const {
    const Team* team = Team::getTeam();
    if (!team || index >= team->getReqListIds().size()) return -1;
    return team->getReqListIds()[index];
}

void TeamApplyView::setUpCell(PlayerCell* cell) {
    cell->setButtonTitle(Strings::shared()->strForKey("allow"));
    cell->setButtonCallFuncN(this, static_cast<PlayerCell::Callback>(&TeamApplyView::allowClicked));
}

void TeamApplyView::fill(PlayerCell* cell, unsigned int index) {
    const Team* team = Team::getTeam();
    const int32_t id = applicantAt(index);
    if (team && id != -1) cell->refresh(team->mapFindIter(id));
}

void TeamApplyView::allowClicked(CCNode* node) {
    const int index = cellIndex(node);
    const Team* team = Team::getTeam();
    const int32_t id = index < 0 ? -1 : applicantAt(static_cast<unsigned int>(index));
    // Also requires the applicant's record to be still known to the team, not just the id in the
    // request list.
    if (!team || id == -1 || !team->mapFindIter(id)) return;
    send(GameMessageFactory::construct_ORGANIZATION_INVITE_REQ(kTeamKind, id));
}

void TeamApplyView::rowTouched(int index) {
    const Team* team = Team::getTeam();
    const int32_t id = index < 0 ? -1 : applicantAt(static_cast<unsigned int>(index));
    const PlayerBattleAgent* record = team && id != -1 ? team->mapFindIter(id) : nullptr;
    if (record) PlayerMenu::openAtCentre(id, record->getName(), record->getCareer(), record->getLevel());
}

// Nearby players.

AroundPlayer::~AroundPlayer() {
    // Clears the pointer only if it is still this panel, so destroying an old panel does not unset
    // a newer one.
    if (openedView == this) openedView = nullptr;
}

bool AroundPlayer::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_pageNumLabel", CCLabelTTF, m_pageLabel)
    if (std::strcmp(pMemberVariableName, "changePage") == 0) {
        // Several nodes can carry this name, so they are collected here and get their handler in
        // onNodeLoaded, after the members have been assigned.
        m_pageButtons.push_back(pNode);
        return true;
    }
    return false;
}

void AroundPlayer::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    for (CCNode* node : m_pageButtons) {
        if (auto* button = dynamic_cast<UDButton*>(node)) {
            // One handler serves all the buttons; stepPage tells the direction from the sender's
            // tag.
            button->registerMenuHandler(this, menu_selector(AroundPlayer::changePage));
        }
    }
}

void AroundPlayer::onEnter() {
    ccbClass<AroundPlayer, CCNode>::onEnter();
    openedView = this;
    send(GameMessageFactory::construct_GET_AROUND_PLAYERS_REQ(kAroundList, 1));
}

void AroundPlayer::onExit() {
    if (openedView == this) openedView = nullptr;
    ccbClass<AroundPlayer, CCNode>::onExit();
}

// A press at either end sends nothing. The label is left alone here and changes when
// recvAroundPlayers brings the page.
void AroundPlayer::changePage(CCObject* sender) {
    if (stepPage(sender, m_page, m_pageCount)) {
        send(GameMessageFactory::construct_GET_AROUND_PLAYERS_REQ(kAroundList, static_cast<int32_t>(m_page)));
    }
}

void AroundPlayer::recvAroundPlayers(int8_t kind, int page, int pageCount,
                                     std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& players) {
    if (m_pageLabel) m_pageLabel->setString(pageText(page, pageCount).c_str());
    // Kept within 1 to 255 to fit the byte: 0 becomes 1, and 256 would otherwise wrap to 0. The
    // label above shows the count as received.
    m_pageCount = static_cast<uint8_t>(std::clamp(pageCount, 1, 255));
    // Takes ownership of the records and frees the previous batch; the caller's vector is left
    // empty. The table must be rebuilt straight after, as its rows still show the old batch.
    m_players = std::move(players);
    players.clear();
    reloadAroundPlayers();
}

// Replaces the table instead of reloading it, so no row or selection carries over from the
// previous page. If creation fails, m_table is null and the panel has no table until the next
// batch.
void AroundPlayer::reloadAroundPlayers() {
    if (m_table) m_table->removeFromParentAndCleanup(true);
    m_table = MyTable::create(this, kAroundTableSize);
    if (!m_table) return;
    m_table->setMyTableDelegate(this);
    m_table->setDelegate(this);
    m_table->setPosition(kAroundTablePlace);
    addChild(m_table);
    m_table->reloadData();
}

CCSize AroundPlayer::cellSizeForTable(CCTableView* table) {
    return CCSize(kAroundRowWidth, PlayerListView::kRowHeight);
}

unsigned int AroundPlayer::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned int>(m_players.size());
}

CCTableViewCell* AroundPlayer::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* row = table->dequeueCell();
    PlayerCell* cell = row ? dynamic_cast<PlayerCell*>(row->getChildByTag(PlayerListView::kCellTag)) : nullptr;
    if (!row) {
        row = new CCTableViewCell();
        row->autorelease();
    }
    if (!cell) {
        cell = PlayerCell::createCell();
        if (cell) {
            // Done once at creation, because the button is removed for good and a reused widget
            // comes back without it.
            cell->hideButton();
            row->addChild(cell, 0, PlayerListView::kCellTag);
        }
    }
    if (cell && idx < m_players.size()) {
        // Clears a highlight left from the row's former index.
        cell->setSelected(false);
        cell->refresh(m_players[idx].get());
        cell->setIndex(static_cast<int>(idx));
    }
    return row;
}

// The highlight here follows the table's own selection calls; PlayerRowSelection is not used by
// this panel.
void AroundPlayer::myTableCellSelected(CCTableViewCell* row, bool selected) {
    if (auto* cell = dynamic_cast<PlayerCell*>(row->getChildByTag(PlayerListView::kCellTag))) cell->setSelected(selected);
}

void AroundPlayer::tableCellTouched(CCTableView* table, CCTableViewCell* row) {
    const unsigned int index = row->getIdx();
    if (index >= m_players.size()) return;
    const PlayerBaseInfoPojo& player = *m_players[index];
    PlayerMenu::openAtCentre(player.getPlayerId(), player.getName(), player.getCareer(), player.getLevel());
}
