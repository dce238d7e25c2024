/*
 * Shows the hero's team in one table and, beside it, a paged list of either the players around
 * (segment 0) or the nearby teams (segment 1). Segment 0 is built at once from the role list,
 * while segment 1 sends a request and gets its rows later through recvAroundPlayers. Team changes
 * arrive by notification and go through teamChanged, which brings the buttons, the member table
 * and an open member menu into line with the team. Both tables share one set of table callbacks,
 * told apart by isMemberTable. Player actions mostly leave as server messages.
 */
#include "features/social/TeamView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "features/gangs/OrganizationManager.h"
#include "features/items/player_look_detail.h"
#include "features/social/PlayerCells.h"
#include "features/social/PlayerLists.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "roles/PlayerBase.h"
#include "roles/RoleManager.h"
#include "roles/Team.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/popup_menu.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kSegmentPlace(460, 482);
const CCSize kMemberTableSize(400, 430);
const CCPoint kMemberTablePlace(29, 45);
const CCSize kSideTableSize(400, 396);
const CCPoint kSidePlace(453, 82);
const CCSize kRowSize(400, 100);
const CCPoint kMemberMenuPlace(442, 328);
const CCPoint kModeMenuPlace(250, 485);
constexpr int kModeMenuTag = 102;
constexpr int kModeCount = 3;
constexpr int8_t kTeamKind = 0;
constexpr int8_t kPickupSetting = 1;
constexpr int8_t kTeamNotice = 3;
// Used both as the kind sent in the request and as the kind expected in the reply;
// recvAroundPlayers maps it to segment kind + 1, so 0 belongs to segment 1.
constexpr int8_t kNearbyTeams = 0;
constexpr int kPlayerKind = 0;

// A null message from the factory is skipped here, so callers pass the result straight in.
void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

// Gives -1 while there is no hero or the hero has no info yet.
int32_t heroId() {
    const Hero* hero = Hero::Instance();
    return hero && hero->getInfo() ? hero->getInfo()->getId() : -1;
}

std::string element(const char* key, int index) { return Strings::shared()->strForKey(key, index); }

// The longest int32_t text is 11 characters with its minus sign, so 16 bytes hold it and the
// terminator.
std::string countText(int32_t count) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    return text;
}
}  // namespace

// The comparison keeps an old view's destruction from clearing the pointer of a newer one that has
// already entered.
TeamView::~TeamView() {
    if (openedView == this) openedView = nullptr;
}

bool TeamView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_pageNumLabel", CCLabelTTF, m_pageLabel)
    CCB_MEMBER_ASSIGN("_pickModeLabel", CCLabelTTF, m_pickModeLabel)
    const std::string name = pMemberVariableName;
    // Several nodes in the layout can carry this name, so they are collected in a list rather than
    // put in a single slot.
    if (name == "changePage") {
        m_pageButtons.push_back(pNode);
        return true;
    }
    CCNode** slot = name == "_emptySign"      ? &m_emptySign
                    : name == "_pickModeNode" ? &m_pickModeNode
                    : name == "close"         ? &m_close
                    : name == "createTeam"    ? &m_createTeam
                    : name == "_pickModeBtn"  ? &m_pickModeBtn
                                              : nullptr;
    // An unknown name returns false, which tells the loader that the node was not taken.
    if (!slot) return false;
    *slot = pNode;
    return true;
}

// Runs once the layout's nodes have been assigned, so the buttons can be bound here. The segment
// control and the tables are not in the layout and are made in code.
void TeamView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // The cast also gives null for a null node, so a button absent from the layout is passed over.
    auto bind = [this](CCNode* node, SEL_MenuHandler handler) {
        if (auto* button = dynamic_cast<UDButton*>(node)) button->registerMenuHandler(this, handler);
    };
    bind(m_close, menu_selector(TeamView::closeClicked));
    bind(m_createTeam, menu_selector(TeamView::createTeam));
    bind(m_pickModeBtn, menu_selector(TeamView::pickModeBtnClicked));
    for (CCNode* node : m_pageButtons) bind(node, menu_selector(TeamView::changePage));

    m_segmentControl = UDStackSegment::create(Strings::shared()->textsForKey("teamSeg"), false, 1.0f,
                                              "font/font_label.fnt", "font/font_label.fnt", 0, "cm_tab_btn_normal.png",
                                              "cm_tab_btn_selected.png");
    if (m_segmentControl) {
        m_segmentControl->setDelegate(this);
        m_segmentControl->setPosition(kSegmentPlace);
        addChild(m_segmentControl);
    }
    m_memberTable = MyTable::create(this, kMemberTableSize);
    if (m_memberTable) {
        m_memberTable->setDelegate(this);
        m_memberTable->setMyTableDelegate(this);
        m_memberTable->setPosition(kMemberTablePlace);
        addChild(m_memberTable);
    }
    // Fills the side list first, then teamChanged sets the first visibility of the team controls
    // and loads the member table.
    selectSegment(0, false);
    teamChanged();
}

void TeamView::onEnter() {
    ccbClass<TeamView, CCNode>::onEnter();
    // The message handlers find the view through this pointer, so replies reach it only between
    // onEnter and onExit.
    openedView = this;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(TeamView::teamChanged),
                                                                  Team::kNotification, nullptr);
}

void TeamView::onExit() {
    // Pairs with addObserver in onEnter; without it the notification center would keep calling a
    // view that has left the scene.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, Team::kNotification);
    if (openedView == this) openedView = nullptr;
    ccbClass<TeamView, CCNode>::onExit();
}

// The create button still shows the state from before this change, so visible with a team, or
// hidden without one, means the hero has just joined or left. That test must run before the
// visibility is updated below. Other changes, such as a new member, leave the nearby teams alone
// and send no new request.
void TeamView::teamChanged(CCObject* object) {
    Team* team = Team::getTeam();
    // The nearby teams' apply buttons depend on being in a team.
    if (m_segment == 1 && m_createTeam && m_createTeam->isVisible() == (team != nullptr)) selectSegment(1, false);
    if (team) {
        if (m_createTeam) m_createTeam->setVisible(false);
        if (m_emptySign) m_emptySign->setVisible(false);
        if (m_pickModeNode) m_pickModeNode->setVisible(true);
        // m_shownMode remembers the mode on the label, so the text is looked up again only when
        // the team's mode differs from it.
        if (team->getPickupType() != m_shownMode) {
            if (m_pickModeLabel) m_pickModeLabel->setString(element("teamPickMode", team->getPickupType()).c_str());
            m_shownMode = team->getPickupType();
        }
    } else {
        if (m_createTeam) m_createTeam->setVisible(true);
        if (m_emptySign) m_emptySign->setVisible(true);
        if (m_pickModeNode) m_pickModeNode->setVisible(false);
    }
    // Reloaded without a team too: the row count is then 0, which empties the table.
    if (m_memberTable) m_memberTable->reloadData();
    if (m_selectedMember == -1) return;
    // The selected member has left or the team is gone, so the selection is dropped along with its
    // menu.
    if (!team || !team->mapFindIter(m_selectedMember)) {
        m_selectedMember = -1;
        // The member is still there but the hero's rights over them have changed. If the hero
        // becomes captain while a plain member's menu is open, the type goes from 4 to 1 and the
        // old entries no longer fit.
        closeMemberMenu();
    } else if (getPopMenuType(m_selectedMember) != m_menuType) {
        closeMemberMenu();
    }
}

// The side list.

// Called by the control with itself, or directly without one (the team board's search button).
void TeamView::segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) { selectSegment(index, segment != nullptr); }

// Switches to a segment, or rebuilds the current one when index equals m_segment; a rebuild keeps
// the page, which changePage and teamChanged rely on. The old table goes first, so on segment 1
// the side stays empty until the reply comes.
void TeamView::selectSegment(int index, bool fromControl) {
    if (m_sideTable) {
        m_sideTable->removeFromParentAndCleanup(true);
        m_sideTable = nullptr;
    }
    if (index != m_segment) {
        m_page = 1;
        m_pageCount = 1;
        m_teams.clear();
        m_counts.clear();
        // Set before the control is told, so a callback from the control with the same index finds
        // it current and neither resets the page nor chooses again.
        m_segment = index;
        if (!fromControl && index != 0 && m_segmentControl) m_segmentControl->chooseSegmentAtIndex(index);
    }
    showPageLabel();
    if (m_segment == 0) {
        // Only ids are kept, since a player can leave the scene while the list is shown;
        // aroundPlayer looks each one up again when its row is drawn.
        m_around.clear();
        std::vector<std::pair<int, int32_t>> byLevel;
        if (RoleManager* roles = RoleManager::Instance()) {
            for (const auto& [id, role] : roles->getPlayerList()) {
                auto* player = dynamic_cast<PlayerBase*>(role);
                if (player && player->getInfo()) byLevel.emplace_back(player->getInfo()->getLevel(), id);
            }
        }
        // Highest level first. Equal levels keep the order of the player list, so levels 30, 45,
        // 30 become 45 and then the two 30s as they came.
        std::stable_sort(byLevel.begin(), byLevel.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& entry : byLevel) m_around.push_back(entry.second);
        // Rounds up: kRowsPerPage players need one page, one more player needs two. No players
        // give 0, which the clamp raises to 1 so that page 1 stays valid.
        const size_t pages = (m_around.size() + kRowsPerPage - 1) / kRowsPerPage;
        m_pageCount = static_cast<uint8_t>(std::clamp<size_t>(pages, 1, 255));
        // Players may have left since the last build, so the current page can lie beyond the new
        // last one.
        if (m_page > m_pageCount) m_page = m_pageCount;
        showPageLabel();
        reloadAroundPlayers();
    } else if (m_segment == 1) {
        send(GameMessageFactory::construct_GET_AROUND_PLAYERS_REQ(kNearbyTeams, m_page));
    }
}

void TeamView::showPageLabel() {
    if (m_pageLabel) m_pageLabel->setString(pageText(m_page, m_pageCount).c_str());
}

void TeamView::changePage(CCObject* sender) {
    // m_page already holds the new page here; passing the current segment keeps selectSegment from
    // setting it back to 1.
    if (stepPage(sender, m_page, m_pageCount)) selectSegment(m_segment, false);
}

// Takes over the records and leaves the caller's vector empty. A reply for another segment or page
// is ignored, so a late answer to page 1 can't replace page 2 after the player has moved on.
void TeamView::recvAroundPlayers(int8_t kind, int page, int pageCount,
                                 std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& teams, std::vector<int32_t>& counts) {
    if (m_segment != kind + 1 || m_page != page) return;
    if (m_pageLabel) m_pageLabel->setString(pageText(page, pageCount).c_str());
    // Kept between 1 and 255 to fit the uint8_t; a server count of 0 becomes 1.
    m_pageCount = static_cast<uint8_t>(std::clamp(pageCount, 1, 255));
    m_teams = std::move(teams);
    teams.clear();
    if (kind == kNearbyTeams) {
        m_counts = counts;
        const std::string mark = element("team_mark", 1) + ": ";
        // The mark is written into the records once per reply, not when a row is drawn, so reused
        // rows don't gather it twice.
        for (auto& record : m_teams) {
            if (record) record->setName(mark + record->getName());
        }
    }
    reloadAroundPlayers();
}

// Makes a fresh table each time, so the list starts from its initial scroll position. If creation
// fails, m_sideTable is null and the next call simply tries again.
void TeamView::reloadAroundPlayers() {
    if (m_sideTable) m_sideTable->removeFromParentAndCleanup(true);
    m_sideTable = MyTable::create(this, kSideTableSize);
    if (!m_sideTable) return;
    m_sideTable->setMyTableDelegate(this);
    m_sideTable->setPosition(kSidePlace);
    addChild(m_sideTable);
    m_sideTable->reloadData();
}

size_t TeamView::sideCount() const {
    if (m_segment != 0) return m_teams.size();
    // Pages count from 1. With kRowsPerPage + 1 players, page 1 has full rows and page 2 has one.
    // The check below keeps the unsigned subtraction from wrapping.
    const size_t shownBefore = static_cast<size_t>(kRowsPerPage) * (m_page - 1);
    if (m_around.size() <= shownBefore) return 0;
    return std::min<size_t>(kRowsPerPage, m_around.size() - shownBefore);
}

// Null when the player is no longer in the scene or the role isn't a PlayerBase.
PlayerBase* TeamView::aroundPlayer(int32_t id) {
    RoleManager* roles = RoleManager::Instance();
    return roles ? dynamic_cast<PlayerBase*>(roles->getRole(id, kPlayerKind)) : nullptr;
}

// The tables.

CCSize TeamView::cellSizeForTable(CCTableView* table) { return kRowSize; }

unsigned int TeamView::numberOfCellsInTableView(CCTableView* table) {
    if (!isMemberTable(table)) return static_cast<unsigned int>(sideCount());
    const Team* team = Team::getTeam();
    return team ? static_cast<unsigned int>(team->getMemberIds().size()) : 0;
}

CCTableViewCell* TeamView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* row = table->dequeueCell();
    // A reused row can lack its cell if createCell failed when the row was made, so the cell is
    // looked up apart from the row and created if absent.
    PlayerNarrowCell* cell = row ? dynamic_cast<PlayerNarrowCell*>(row->getChildByTag(kCellTag)) : nullptr;
    if (!row) {
        row = new CCTableViewCell();
        row->autorelease();
    }
    if (!cell) {
        cell = PlayerNarrowCell::createCell();
        if (!cell) return row;
        row->addChild(cell, 0, kCellTag);
    }
    // A reused cell may still show the selection of its former row; the selected member is marked
    // again below.
    cell->setSelected(false);
    if (isMemberTable(table)) {
        cell->hideButton();
        const Team* team = Team::getTeam();
        if (team && idx < team->getMemberIds().size()) {
            const int32_t id = team->getMemberIds()[idx];
            cell->setPlayerId(id);
            cell->refresh(team->mapFindIter(id));
            if (id == m_selectedMember) m_memberTable->selectCell(row, true, static_cast<int>(idx));
        }
        return row;
    }
    cell->setButtonCallFuncN(this, static_cast<PlayerNarrowCell::Callback>(&TeamView::inviteJoinTeam));
    if (m_segment == 0) {
        // Turns the row on the page into a place in the whole list: row 0 of page 2 is entry
        // kRowsPerPage.
        const size_t at = idx + static_cast<size_t>(kRowsPerPage) * (m_page - 1);
        PlayerBase* player = at < m_around.size() ? aroundPlayer(m_around[at]) : nullptr;
        cell->refresh(player ? player->getInfo() : nullptr);
        // Clears the id left from the cell's former player, so inviteJoinTeam ignores a tap on
        // this row.
        if (!player) cell->setPlayerId(-1);
    } else if (idx < m_teams.size()) {
        cell->refresh(m_teams[idx].get());
        // The counts come in a separate list matched by index; a team without one gets an empty
        // text.
        cell->setDescription(Strings::shared()->strForKey("playerNum"), idx < m_counts.size() ? countText(m_counts[idx]) : "");
        cell->setButtonTitle(Strings::shared()->strForKey("apply"));
        if (Team::getTeam()) cell->hideButton();
    }
    return row;
}

void TeamView::myTableCellSelected(CCTableViewCell* row, bool selected) {
    if (auto* cell = dynamic_cast<PlayerNarrowCell*>(row->getChildByTag(kCellTag))) cell->setSelected(selected);
}

void TeamView::tableCellTouched(CCTableView* table, CCTableViewCell* row) {
    // Only member rows open a menu; side rows act through their own button.
    if (!isMemberTable(table)) return;
    const Team* team = Team::getTeam();
    auto* cell = dynamic_cast<PlayerNarrowCell*>(row->getChildByTag(kCellTag));
    if (!team || !cell || !team->mapFindIter(cell->getPlayerId())) return;
    m_selectedMember = cell->getPlayerId();
    // Stored with the selection because teamMenuClicked turns a position into an entry through
    // this type, and teamChanged compares against it.
    m_menuType = getPopMenuType(m_selectedMember);
    openMemberMenu();
}

// The member menu.

int TeamView::getPopMenuType(int32_t memberId) const {
    const Team* team = Team::getTeam();
    if (!team) return -1;
    const bool own = memberId == heroId();
    if (team->iIsCaptain()) return own ? 0 : 1;
    if (own) return 2;
    return team->isCaptain(memberId) ? 3 : 4;
}

// Lists the entry numbers for a type in display order. They index the "teamMenu" texts and are the
// cases of excuteTeamFunction, so all three must change together.
std::vector<int> TeamView::menuEntries(int type) {
    switch (type) {
        case 0:
            return {2, 4};
        case 1:
            return {0, 2, 3, 5, 6, 7};
        case 2:
            return {4};
        case 3:
            return {1, 5, 6, 7};
        case 4:
            return {5, 6, 7};
        default:
            return {};
    }
}

void TeamView::openMemberMenu() {
    // Closes a menu still open for another member before the new one is added under the same tag.
    closeMemberMenu();
    const std::vector<int> entries = menuEntries(m_menuType);
    if (entries.empty()) return;
    std::vector<std::string> titles;
    for (int entry : entries) titles.push_back(element("teamMenu", entry));
    popup_menu* menu = popup_menu::create();
    menu->set_use_bmfont(false);
    menu->init_with_string_vec(titles);
    menu->set_target(this, popup_choice_selector(TeamView::teamMenuClicked), callfunc_selector(TeamView::teamMenuClosed));
    menu->setAnchorPoint(CCPoint(0, 0.5f));
    menu->setPosition(kMemberMenuPlace);
    addChild(menu, 10, kMemberMenuTag);
}

void TeamView::closeMemberMenu() {
    if (auto* menu = dynamic_cast<popup_menu*>(getChildByTag(kMemberMenuTag))) menu->closeView();
}

void TeamView::teamMenuClicked(int position) {
    // The popup reports a position, not an entry. For type 1, position 2 gives entry 3, the
    // removal of the member; for type 3, position 1 gives entry 5, the player's details.
    const std::vector<int> entries = menuEntries(m_menuType);
    if (position < 0 || static_cast<size_t>(position) >= entries.size()) return;
    excuteTeamFunction(entries[static_cast<size_t>(position)]);
}

void TeamView::excuteTeamFunction(int entry) {
    const Team* team = Team::getTeam();
    // Looked up again because the member may have left while the menu was open; then nothing is
    // done.
    const PlayerBattleAgent* member = team ? team->mapFindIter(m_selectedMember) : nullptr;
    if (!member) return;
    const int32_t id = member->getId();
    switch (entry) {
        case 0:
            send(GameMessageFactory::construct_ORGANIZATION_SET_MEMBER_ROLE_REQ(kTeamKind, id, 1));
            break;
        case 1:
        case 2:
            send(GameMessageFactory::construct_PLAYER_NOTIFY_SERVER_REQ(kTeamNotice, 1));
            break;
        case 3:
            send(GameMessageFactory::construct_ORGANIZATION_REMOVE_MEMBER_REQ(kTeamKind, id));
            break;
        case 4:
            // Leaving is the removal request with the hero's own id.
            send(GameMessageFactory::construct_ORGANIZATION_REMOVE_MEMBER_REQ(kTeamKind, heroId()));
            break;
        case 5:
            player_look_detail::show(id);
            break;
        case 6:
            OrganizationManager::Instance()->add_friend(id);
            break;
        case 7:
            UICenter::Instance()->openMessage(id, member->getName(), member->getCareer());
            break;
        default:
            break;
    }
}

// The loot mode.

void TeamView::pickModeBtnClicked(CCObject* sender) {
    const Team* team = Team::getTeam();
    // Only the captain may choose, and a menu that is already open isn't stacked with another.
    if (!team || !team->iIsCaptain() || getChildByTag(kModeMenuTag)) return;
    popup_menu* menu = popup_menu::create();
    menu->set_use_bmfont(false);
    std::vector<std::string> titles;
    for (int i = 0; i < kModeCount; ++i) titles.push_back(element("teamPickMode", i));
    menu->init_with_string_vec(titles);
    menu->set_target(this, popup_choice_selector(TeamView::pickModeChoosed), callfunc_selector(TeamView::teamMenuClosed));
    menu->setAnchorPoint(CCPoint(0.5f, 1));
    menu->setPosition(kModeMenuPlace);
    addChild(menu, 11, kModeMenuTag);
    ShowWithBackOutAct(menu);
}

void TeamView::pickModeChoosed(int index) {
    // Choosing the mode already shown sends nothing.
    if (index == m_shownMode || index < 0 || index >= kModeCount) return;
    if (m_pickModeLabel) m_pickModeLabel->setString(element("teamPickMode", index).c_str());
    const Team* team = Team::getTeam();
    if (team && team->iIsCaptain()) {
        send(GameMessageFactory::construct_PLAYER_NOTIFY_SERVER_REQ(kPickupSetting, static_cast<int8_t>(index)));
    }
    // Label and mode change at once, before any answer. The next teamChanged compares m_shownMode
    // with the team's own mode and puts the label back if they differ.
    m_shownMode = index;
}

// The id -1 names no player; the same request with a real id comes from inviteJoinTeam.
void TeamView::createTeam(CCObject* sender) { send(GameMessageFactory::construct_ORGANIZATION_INVITE_REQ(kTeamKind, -1)); }

// Serves the row button of both segments, for a player as well as a nearby team. The -1 check
// matters because that id would turn the tap into createTeam's request.
void TeamView::inviteJoinTeam(CCNode* node) {
    auto* cell = dynamic_cast<PlayerNarrowCell*>(node);
    if (!cell || cell->getPlayerId() == -1) return;
    send(GameMessageFactory::construct_ORGANIZATION_INVITE_REQ(kTeamKind, cell->getPlayerId()));
}

void TeamView::closeClicked(CCObject* sender) { UIHandle::Instance()->closeViews(); }
