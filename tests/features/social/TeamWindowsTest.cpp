// The team window, the team board, the dungeon team list and the player lists as a player reaches
// them (the main menu, the quest tracker's team page, the server's messages through the real
// dispatch), and the requests they send to the scripted server.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShippedHandlerWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/gangs/OrganizationManager.h"
#include "features/quests/ui/TeamTaskWindow.h"
#include "features/social/DungeonTeamPanel.h"
#include "features/social/ExileStudent.h"
#include "features/social/PlayerCells.h"
#include "features/social/PlayerLists.h"
#include "features/social/PlayerMenu.h"
#include "features/social/SocialWindows.h"
#include "features/social/TeamBoard.h"
#include "features/social/TeamView.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "hud/DynamicMenu.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "roles/PlayerBase.h"
#include "roles/RoleManager.h"
#include "roles/Team.h"
#include "ui/MainWindow.h"
#include "ui/UIHandle.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDTabBar.h"
#include "ui/widgets/popup_menu.h"
#include "world/GMapLayer.h"

// Drives the team, friend, nearby-player, dungeon and student windows through the calls a touch
// would make and checks both what they show and what they send. A test usually opens a window,
// feeds it server messages with deliver(), then compares the requests that bodies() decodes from
// sent(). The windows share the one Team, Hero and UIHandle, so a change made through a message or
// a posted Team notification has to reach the views already open. Team-based tests go through
// formTeam(), which needs the hero that SetUp() creates.
USING_NS_CC;
USING_NS_CC_EXT;

namespace handlertest {
namespace {

constexpr int32_t kHeroId = 7001;
// The types from here to kFireStudentReq are handed to deliver() as incoming messages, even those
// whose names end in Req.
constexpr uint32_t kTeamMemberInfosReq = 0x00002009u;
constexpr uint32_t kApplyJoinReq = 0x00001E09u;
constexpr uint32_t kClearApplyRes = 0x00001E12u;
constexpr uint32_t kFriendListReq = 0x00001E30u;
constexpr uint32_t kBlackListReq = 0x00001E29u;
// The same number as kAroundReq with the top bit set; kDungeonTeamsRes and kDungeonTeamsReq pair
// up in the same way.
constexpr uint32_t kAroundRes = 0x80000900u;
constexpr uint32_t kDungeonTeamsRes = 0x80000722u;
constexpr uint32_t kFireStudentReq = 0x00002025u;
// Requests.
constexpr uint32_t kInviteReq = 0x00001E01u;
constexpr uint32_t kRemoveMemberReq = 0x00001E02u;
// Travels both ways: the captain's menu sends it to appoint a member, and the board test delivers
// it to move the captaincy.
constexpr uint32_t kSetRoleReq = 0x00001E04u;
constexpr uint32_t kNotifyServerReq = 0x00001E22u;
constexpr uint32_t kAroundReq = 0x00000900u;
constexpr uint32_t kMentorButtonReq = 0x00002016u;
constexpr uint32_t kFriendReq = 0x00001E26u;
constexpr uint32_t kTeamQueryReq = 0x00001E13u;
constexpr uint32_t kDungeonTeamsReq = 0x00000722u;
constexpr uint32_t kMentorInTeamReq = 0x00001E33u;
constexpr uint32_t kEquipTableReq = 0x00000094u;

// One nearby player or team of GET_AROUND_PLAYERS_RES.
struct Around {
    int32_t id;
    std::string name;
    int level;
};

// Writes the kind, the page, the page total, the counted rows and then a second counted list. That
// list runs parallel to the rows when they are teams: with rows Bob and Cy and counts {4, 5}, Cy's
// row shows 5. It is left empty for single players.
Wire aroundAnswer(int kind, int page, int pages, const std::vector<Around>& rows, std::vector<int32_t> counts) {
    Wire w;
    w.i8(kind).i32(page).i32(pages).count(static_cast<int64_t>(rows.size()));
    // The 1 and the 125 are fixed filler that no expectation reads; only the id, name and level
    // vary by row.
    for (const Around& r : rows) w.i32(r.id).str(r.name).i8(1).i16(r.level).i16(125);
    w.count(static_cast<int64_t>(counts.size()));
    for (int32_t c : counts) w.i32(c);
    return w;
}

// INSTANCE_TEAM_LIST_RES: Lea's full team of five on floor 3 and Max's team of four on floor 2.
Wire dungeonTeams() {
    // In Lea's row the 5 is the member count, the 3 is the floor and the 90 is the counterpart of
    // Max's 91, the id an application to his team carries. The order of the writes is the message
    // layout, so it must not change.
    Wire teams;
    teams.count(2);
    teams.str("Lea").i32(40).i8(5).i8(3).i32(90).i8(1);
    teams.str("Max").i32(41).i8(4).i8(2).i32(91).i8(2);
    return teams;
}

// Adds a known hero to the shipped world, plus helpers that build teams and map players and decode
// requests. Each test starts without a team and forms its own where it needs one.
class TeamWindowsTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        // The hero is made after the base set-up and given a fixed id, because formTeam() puts
        // kHeroId in the member list and the windows tell his row from the others by it.
        Hero::makeInstance();
        Hero::Instance()->getInfo()->setId(kHeroId);
        Hero::Instance()->getInfo()->setName("Me");
    }
    void TearDown() override {
        // Windows and players go before the base class tears the world down, so none of them
        // outlives the world it was attached to.
        root()->removeAllChildrenWithCleanup(true);
        for (PlayerBase* player : m_players) player->removeFromParentAndCleanup(true);
        ShippedHandlerWorld::TearDown();
    }

    // A team of the hero and the others through the server's member list (permission 2 is the
    // captain), with a stored record for each member.
    Team* formTeam(int32_t captain, const std::vector<int32_t>& others) {
        // The message holds the member count, the ids with the hero first, and one permission byte
        // per id in the same order. For formTeam(8, {8, 9}) that is 3, then 7001, 8, 9, then the
        // bytes 1, 2, 1.
        Wire ids;
        std::string permissions;
        ids.count(static_cast<int64_t>(others.size() + 1)).i32(kHeroId);
        // A captain other than the hero must also be in others, or no byte in the block would be
        // 2.
        permissions.push_back(captain == kHeroId ? 2 : 1);
        for (int32_t id : others) {
            ids.i32(id);
            permissions.push_back(id == captain ? 2 : 1);
        }
        Team* team = Team::getTeam();
        // When a team already exists, the newcomers' records go in first, so that whatever reacts
        // to the message can find them by id.
        if (team) {
            for (int32_t id : others) storeRecord(id);
        }
        deliver(kTeamMemberInfosReq, ids.block(permissions));
        // The pointer is read again because the first message is what creates the team; it was
        // null before. Records for a new team can only be stored from here on, and storeRecord()
        // skips the ids already done.
        team = Team::getTeam();
        for (int32_t id : others) storeRecord(id);
        storeRecord(kHeroId);
        // The records were put in by hand after the message, so open views are told once more to
        // read the team again.
        CCNotificationCenter::sharedNotificationCenter()->postNotification(Team::kNotification);
        return team;
    }
    void storeRecord(int32_t id, bool online = true) {
        Team* team = Team::getTeam();
        // Does nothing without a team and leaves an existing record alone, so values a test has
        // changed survive another formTeam().
        if (!team || team->mapFindIter(id)) return;
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setName("P" + std::to_string(id));
        record->setCareer(1);
        record->setLevel(20);
        // 50 of 100 hit points gives the half-filled bar, ratio 0.5, that the board test checks.
        record->setHp(50);
        record->setTotalHP(100);
        record->setOnline(online);
        // The team takes ownership of the record here; a test that wants to change it later looks
        // it up with mapFindIter().
        team->addPlayerMap(std::move(record));
    }
    // A player standing on the map (the role registry lists him).
    PlayerBase* onScene(int32_t id, int level) {
        auto* player = new PlayerBase();
        // The creation reference is handed to the autorelease pool, so the player lives on through
        // the scene handler's reference from addChild below.
        player->autorelease();
        player->init();
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setName("S" + std::to_string(id));
        record->setLevel(static_cast<int16_t>(level));
        player->setInfo(std::move(record));
        sceneHandler()->addChild(player);
        // Plain pointers without a reference of their own; TearDown() uses them to detach the
        // players from the scene.
        m_players.push_back(player);
        return player;
    }
    MainMenuPage* mainMenu() {
        MainMenuPage* page = hud()->getMainMenuPage();
        // EXPECT does not stop the test, so callers still assert on the returned pointer before
        // they use it.
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The first (operation byte, player id) of each request of a type.
    std::vector<std::pair<int, int32_t>> bodies(const std::vector<wire::Request>& got, uint32_t type) {
        std::vector<std::pair<int, int32_t>> out;
        for (const wire::Request& r : got) {
            // Requests of other types are skipped, and the order of the matching ones is kept.
            // Comparing the whole result therefore also proves that nothing extra of that type was
            // sent.
            if (r.type != type) continue;
            wire::Reader in(r.body);
            // These two bodies start directly with the player id and have no operation byte, so -1
            // fills the first place of the pair.
            if (type == kTeamQueryReq || type == kEquipTableReq) {
                out.emplace_back(-1, static_cast<int32_t>(in.u32()));
            } else if (type == kNotifyServerReq) {
                // Here the four-byte value comes first and the single byte second, the reverse of
                // the other requests. A pair {1, 2} means kind 1 with value 2.
                const int32_t kind = static_cast<int32_t>(in.u32());
                out.emplace_back(kind, in.u8());
            } else {
                // The operation is read unsigned, so a sent -1 comes back as 255, while the id is
                // cast to signed and 0xFFFFFFFF comes back as -1.
                const int op = in.u8();
                out.emplace_back(op, static_cast<int32_t>(in.u32()));
            }
        }
        return out;
    }
    // The entries of the member menu a touch on that member's row opens.
    std::vector<std::string> menuFor(TeamView* view, int row) {
        CCTableViewCell* cell = view->getMemberTable()->cellAtIndex(static_cast<unsigned>(row));
        if (!cell) return {};
        // The touch selects the member and opens the popup; the menu type below is then worked out
        // from that selection, so the touch has to come first.
        view->tableCellTouched(view->getMemberTable(), cell);
        auto* menu = dynamic_cast<popup_menu*>(view->getChildByTag(TeamView::kMemberMenuTag));
        std::vector<std::string> out;
        // The labels come from the view's own entry list for the selected member, not from the
        // popup's buttons.
        for (int entry : TeamView::menuEntries(view->getPopMenuType(view->getSelectedMember()))) {
            out.push_back(Strings::shared()->strForKey("teamMenu", entry));
        }
        // Without a popup the labels mean nothing, so the result is emptied and a comparison with
        // expected entries fails.
        if (!menu) out.clear();
        return out;
    }

    std::vector<PlayerBase*> m_players;
};

TEST_F(TeamWindowsTest, TheTeamWindowFollowsTheServersTeamMessagesAndItsMenusSendTheirRequests) {
    MainMenuPage* page = mainMenu();
    ASSERT_NE(page, nullptr);
    page->openViewForType(kViewTeam, 0);
    TeamView* view = TeamView::openedView;
    ASSERT_NE(view, nullptr) << "the main menu's team view opens the team window";
    EXPECT_TRUE(view->getCreateButton()->isVisible());
    EXPECT_FALSE(view->getPickModeNode()->isVisible());
    // sent() returns what has gone out since its previous call. A bare call like this one throws
    // away earlier requests, so the next check sees only those of the step under test.
    sent();
    view->createTeam(nullptr);
    // Creating a team is an invitation with operation 0 and id -1, as there is no player to name.
    EXPECT_EQ(bodies(sent(), kInviteReq), (std::vector<std::pair<int, int32_t>>{{0, -1}}));

    // The window is already open, so the checks below show that it follows the team's messages
    // without being reopened.
    Team* team = formTeam(kHeroId, {8, 9});
    ASSERT_NE(team, nullptr);
    sent();
    EXPECT_FALSE(view->getCreateButton()->isVisible()) << "with a team";
    EXPECT_TRUE(view->getPickModeNode()->isVisible());
    EXPECT_STREQ(view->getPickModeLabel()->getString(), "自由拾取");
    EXPECT_EQ(view->numberOfCellsInTableView(view->getMemberTable()), 3u);

    // The captain's menus: his own row, then a member's.
    const int heroRow = 0;
    // The menu checks rely on fixed row numbers, so the hero's place at row 0 is confirmed first.
    ASSERT_EQ(team->getMemberIds()[heroRow], kHeroId);
    EXPECT_EQ(menuFor(view, heroRow), (std::vector<std::string>{"召集队员", "离开队伍"}));
    // teamMenuClicked() takes an index into this list: 0 appoints the captain, 2 removes the
    // member and 3 looks at his details.
    EXPECT_EQ(menuFor(view, 1), (std::vector<std::string>{"任命队长", "召集队员", "踢出队伍", "查看资料", "加为好友", "私聊"}));
    // Kept aside so that the requests can be compared with the member who was selected when the
    // entries were clicked.
    const int32_t member = view->getSelectedMember();
    view->teamMenuClicked(0);
    view->teamMenuClicked(2);
    view->teamMenuClicked(-1);
    // Three clicks but one request of each type: index -1 names no entry and adds neither an
    // appointment nor a removal.
    std::vector<wire::Request> got = sent();
    EXPECT_EQ(bodies(got, kSetRoleReq), (std::vector<std::pair<int, int32_t>>{{0, member}}));
    EXPECT_EQ(bodies(got, kRemoveMemberReq), (std::vector<std::pair<int, int32_t>>{{0, member}}));
    // "Look" asks for the member's worn items: the answer opens his detail window.
    view->teamMenuClicked(3);
    EXPECT_EQ(bodies(sent(), kEquipTableReq), (std::vector<std::pair<int, int32_t>>{{-1, member}}));

    // Loot mode: the mode shown sends nothing, another one is asked of the server.
    view->pickModeChoosed(0);
    view->pickModeChoosed(2);
    // Mode 0 is already in force, so only the choice of mode 2 shows up, as kind 1 with value 2.
    EXPECT_EQ(bodies(sent(), kNotifyServerReq), (std::vector<std::pair<int, int32_t>>{{1, 2}}));

    // The kicked member leaves through the server's list: his menu closes.
    ASSERT_NE(menuFor(view, 1).size(), 0u);
    const int32_t kicked = view->getSelectedMember();
    Wire leave;
    // A permission byte of 0 marks the id as leaving. The string is built by length because a
    // literal "\0" would give an empty string and the block would lose its byte.
    leave.i32s({kicked}).block(std::string(1, '\0'));
    deliver(kTeamMemberInfosReq, leave);
    // The stored record is dropped separately from the member list, and the notification then
    // makes the window look at both again.
    team->removerPlayerMap(kicked);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(Team::kNotification);
    EXPECT_EQ(view->getChildByTag(TeamView::kMemberMenuTag), nullptr);
    // The selection is cleared along with the popup, so a late menu click has no departed member
    // to act on.
    EXPECT_EQ(view->getSelectedMember(), -1);
    EXPECT_EQ(view->numberOfCellsInTableView(view->getMemberTable()), 2u);
}

TEST_F(TeamWindowsTest, AMemberSeesHisMenusAndCannotChooseTheLootMode) {
    MainMenuPage* page = mainMenu();
    ASSERT_NE(page, nullptr);
    Team* team = formTeam(8, {8, 9});
    ASSERT_NE(team, nullptr);
    // The team exists before the window opens here, the reverse of the first test, so the window
    // has to pick it up while it is being built.
    page->openViewForType(kViewTeam, 0);
    TeamView* view = TeamView::openedView;
    ASSERT_NE(view, nullptr);
    sent();
    const std::vector<int32_t>& ids = team->getMemberIds();
    // Keyed by id rather than by row, so the check does not depend on the order of the members.
    // Only the captain, 8, can be followed, and the hero's own row offers nothing but leaving.
    const std::map<int32_t, std::vector<std::string>> expected = {
        {8, {"跟随队长", "查看资料", "加为好友", "私聊"}}, {9, {"查看资料", "加为好友", "私聊"}}, {kHeroId, {"离开队伍"}}};
    int heroRow = -1;
    for (size_t row = 0; row < ids.size(); ++row) {
        EXPECT_EQ(menuFor(view, static_cast<int>(row)), expected.at(ids[row])) << "member " << ids[row];
        if (ids[row] == kHeroId) heroRow = static_cast<int>(row);
    }
    ASSERT_NE(heroRow, -1);
    // The loop leaves its last row selected, so the hero's row is touched again; entry 0 then
    // belongs to his menu and means leaving.
    menuFor(view, heroRow);
    view->teamMenuClicked(0);
    // Leaving is the same request as removing a member, with the hero's own id in it.
    EXPECT_EQ(bodies(sent(), kRemoveMemberReq), (std::vector<std::pair<int, int32_t>>{{0, kHeroId}}));

    view->pickModeBtnClicked(nullptr);
    view->pickModeChoosed(1);
    EXPECT_TRUE(bodies(sent(), kNotifyServerReq).empty()) << "only the captain sets the loot mode";
}

TEST_F(TeamWindowsTest, PlayersAroundArePagedByFourAndNearbyTeamsComeFromTheServer) {
    // Ids 100 to 107 get levels 10 to 17. Eight players at four to a page make the two pages, and
    // 107 with level 17 must lead the first.
    for (int i = 0; i < 8; ++i) onScene(100 + i, 10 + i);
    MainMenuPage* page = mainMenu();
    ASSERT_NE(page, nullptr);
    page->openViewForType(kViewTeam, 0);
    TeamView* view = TeamView::openedView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPageCount(), 2);
    EXPECT_STREQ(view->getPageLabel()->getString(), "1/2");
    ASSERT_NE(view->getSideTable(), nullptr);
    EXPECT_EQ(view->numberOfCellsInTableView(view->getSideTable()), 4u);
    auto* first = dynamic_cast<PlayerNarrowCell*>(view->getSideTable()->cellAtIndex(0)->getChildByTag(TeamView::kCellTag));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPlayerId(), 107) << "highest level first";
    sent();
    view->inviteJoinTeam(first);
    EXPECT_EQ(bodies(sent(), kInviteReq), (std::vector<std::pair<int, int32_t>>{{0, 107}}));
    UDButton back;
    back.setTag(-1);
    UDButton forward;
    // The tag is the step changePage() takes: 1 goes forward and -1 goes back.
    forward.setTag(1);
    view->changePage(&forward);
    EXPECT_EQ(view->getPage(), 2);
    EXPECT_EQ(view->numberOfCellsInTableView(view->getSideTable()), 4u) << "the second page shows four rows";
    view->changePage(&forward);
    EXPECT_EQ(view->getPage(), 2) << "no page past the last";

    // Nearby teams: asked by page, an answer for another page is ignored.
    view->segmentChoosedAtIndexCallback(view->getSegmentControl(), 1);
    // Operation 0 asks for nearby teams, and the second value is the page wanted.
    EXPECT_EQ(bodies(sent(), kAroundReq), (std::vector<std::pair<int, int32_t>>{{0, 1}}));
    deliver(kAroundRes, aroundAnswer(0, 2, 3, {{50, "Bob", 30}}, {4}));
    // Changing the segment leaves no side table until an answer for the shown page arrives, so a
    // null table proves that the page 2 answer was dropped.
    EXPECT_EQ(view->getSideTable(), nullptr) << "page 2 while page 1 is shown";
    deliver(kAroundRes, aroundAnswer(0, 1, 3, {{50, "Bob", 30}, {51, "Cy", 31}}, {4, 5}));
    ASSERT_NE(view->getSideTable(), nullptr);
    EXPECT_EQ(view->numberOfCellsInTableView(view->getSideTable()), 2u);
    EXPECT_STREQ(view->getPageLabel()->getString(), "1/3");
    auto* teamRow = dynamic_cast<PlayerNarrowCell*>(view->getSideTable()->cellAtIndex(1)->getChildByTag(TeamView::kCellTag));
    ASSERT_NE(teamRow, nullptr);
    EXPECT_STREQ(teamRow->getNameLabel()->getString(), "队伍: Cy");
    // The second entry of the counts list belongs to the second row, so Cy's team shows 5 members.
    EXPECT_STREQ(teamRow->getTrainValue()->getString(), "5");
    EXPECT_TRUE(teamRow->getButton()->isVisible()) << "the apply button while the hero has no team";
    // The same call that invited a player now applies to a team, because the row carries the
    // team's id, 51.
    view->inviteJoinTeam(teamRow);
    EXPECT_EQ(bodies(sent(), kInviteReq), (std::vector<std::pair<int, int32_t>>{{0, 51}}));
}

TEST_F(TeamWindowsTest, TheJoinRequestPageListsApplicantsForTheCaptain) {
    MainMenuPage* page = mainMenu();
    ASSERT_NE(page, nullptr);
    Team* team = formTeam(kHeroId, {8});
    ASSERT_NE(team, nullptr);
    deliver(kApplyJoinReq, Wire().i8(0).i32(60));
    // The application message brings only the id; the record stored here provides the applicant's
    // data for his row.
    storeRecord(60);
    page->openViewForType(kViewTeam, 1);
    TeamApplyView* requests = nullptr;
    CCArray* children = UIHandle::Instance()->getChildren();
    // This view is found from the outside in: the tab bar among the UIHandle children, its current
    // page, then the content under the social tag. The loop ends at the first match.
    for (unsigned i = 0; children && i < children->count() && !requests; ++i) {
        auto* tabs = dynamic_cast<UDTabBar*>(children->objectAtIndex(i));
        CCNode* window = tabs ? tabs->getCurNode() : nullptr;
        if (window) requests = dynamic_cast<TeamApplyView*>(window->getChildByTag(MainMenuPage::kSocialContentTag));
    }
    ASSERT_NE(requests, nullptr) << "tab 1 of the team view";
    EXPECT_EQ(requests->numberOfCellsInTableView(requests->getTable()), 1u);
    EXPECT_FALSE(requests->getBackdrop()->isVisible());
    PlayerCell* row = requests->cellAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isSelected()) << "the first row starts selected";
    sent();
    row->buttonClicked(nullptr);
    // Accepting an applicant is sent as an invitation with his id.
    EXPECT_EQ(bodies(sent(), kInviteReq), (std::vector<std::pair<int, int32_t>>{{0, 60}}));
    deliver(kClearApplyRes, Wire().i8(0).i32(60));
    EXPECT_EQ(requests->numberOfCellsInTableView(requests->getTable()), 0u);
    EXPECT_TRUE(requests->getBackdrop()->isVisible()) << "nothing left to list";
}

TEST_F(TeamWindowsTest, FriendAndBlackListPagesFollowTheirListsAndSendTheirRequests) {
    MainMenuPage* page = mainMenu();
    ASSERT_NE(page, nullptr);
    sent();
    page->openViewForType(kViewSocial, 0);
    EXPECT_EQ(bodies(sent(), kMentorButtonReq), (std::vector<std::pair<int, int32_t>>{{3, -1}}));
    Wire friends;
    friends.i8(0).count(2);
    // Ann's fields decide what her row shows: career 2, level 30, 255 for the training value and a
    // last byte of 1 that turns her link sign on. Ben ends with 0, so his stays hidden.
    friends.i32(42).str("Ann").i8(2).i32(30).i16(255).str("").str("").i32(0).i8(1);
    friends.i32(43).str("Ben").i8(1).i32(31).i16(0).str("").str("").i32(0).i8(0);
    deliver(kFriendListReq, friends);
    FriendView* buddies = nullptr;
    CCArray* children = UIHandle::Instance()->getChildren();
    UDTabBar* bar = nullptr;
    for (unsigned i = 0; children && i < children->count() && !bar; ++i) bar = dynamic_cast<UDTabBar*>(children->objectAtIndex(i));
    ASSERT_NE(bar, nullptr);
    buddies = dynamic_cast<FriendView*>(bar->getCurNode()->getChildByTag(MainMenuPage::kSocialContentTag));
    ASSERT_NE(buddies, nullptr) << "tab 0 of the social view";
    ASSERT_EQ(buddies->numberOfCellsInTableView(buddies->getTable()), 2u);
    PlayerCell* first = buddies->cellAt(0);
    PlayerCell* second = buddies->cellAt(1);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isSelected()) << "the first row starts selected";
    // The order of the rows is not taken for granted; the two cells are told apart by name.
    PlayerCell* ann = std::string(first->getNameLabel()->getString()) == "Ann" ? first : second;
    PlayerCell* ben = ann == first ? second : first;
    // The training value is carried in tenths, so 255 is shown as 25.5.
    EXPECT_STREQ(ann->getTrainValue()->getString(), "25.5");
    EXPECT_STREQ(ann->getLevelLabel()->getString(), "30级");
    EXPECT_STREQ(ann->getCareerLabel()->getString(), "灵冥");
    EXPECT_TRUE(ann->getLinkSign()->isVisible());
    EXPECT_FALSE(ben->getLinkSign()->isVisible());
    // Touching the other row moves the highlight and opens that friend's menu.
    buddies->tableCellTouched(buddies->getTable(), buddies->getTable()->cellAtIndex(1));
    EXPECT_TRUE(second->isSelected());
    EXPECT_FALSE(first->isSelected());
    PlayerMenu* menu = nullptr;
    children = UIHandle::Instance()->getChildren();
    for (unsigned i = 0; children && i < children->count() && !menu; ++i) menu = dynamic_cast<PlayerMenu*>(children->objectAtIndex(i));
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu->getNameLabel()->getString(), second->getNameLabel()->getString());
    menu->closeView();

    // The black list shows the sign the other way round; its button unblocks.
    page->openViewForType(kViewSocial, 3);
    EXPECT_EQ(bodies(sent(), kMentorButtonReq), (std::vector<std::pair<int, int32_t>>{{4, -1}}));
    Wire blocked;
    // This row has an eight-byte number where a friend's row has a second string and a four-byte
    // number. Cal's last byte is 0, the same as Ben's, yet his sign must be visible.
    blocked.i8(0).count(1).i32(44).str("Cal").i8(1).i32(12).i16(0).str("").i64(5).i8(0);
    deliver(kBlackListReq, blocked);
    children = UIHandle::Instance()->getChildren();
    BlackListView* black = nullptr;
    for (unsigned i = 0; children && i < children->count() && !black; ++i) {
        auto* tabs = dynamic_cast<UDTabBar*>(children->objectAtIndex(i));
        // A tab bar that shows another page fails the cast and leaves black null, so the search
        // goes on to the next child.
        if (tabs && tabs->getCurNode()) black = dynamic_cast<BlackListView*>(tabs->getCurNode()->getChildByTag(MainMenuPage::kSocialContentTag));
    }
    ASSERT_NE(black, nullptr);
    PlayerCell* row = black->cellAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getLinkSign()->isVisible());
    row->buttonClicked(nullptr);
    // Operation 3 with the id 44 takes Cal off the black list.
    EXPECT_EQ(bodies(sent(), kFriendReq), (std::vector<std::pair<int, int32_t>>{{3, 44}}));
}

TEST_F(TeamWindowsTest, TheNearbyPlayersPanelPagesThroughTheServersAnswers) {
    MainMenuPage* page = mainMenu();
    ASSERT_NE(page, nullptr);
    sent();
    page->openViewForType(kViewSocial, 1);
    AroundPlayer* around = AroundPlayer::openedView;
    ASSERT_NE(around, nullptr) << "tab 1 of the social view";
    // The panel asks with kind -1, which bodies() reads back as the unsigned byte 255.
    EXPECT_EQ(bodies(sent(), kAroundReq), (std::vector<std::pair<int, int32_t>>{{-1 & 0xFF, 1}}));
    // The answer repeats kind -1 and gives page 1 of 2. The counts list is empty because these
    // rows are players, not teams.
    deliver(kAroundRes, aroundAnswer(-1, 1, 2, {{70, "Dee", 40}, {71, "Eve", 41}}, {}));
    ASSERT_EQ(around->getPlayers().size(), 2u);
    EXPECT_STREQ(around->getPageLabel()->getString(), "1/2");
    UDButton back;
    back.setTag(-1);
    UDButton forward;
    forward.setTag(1);
    around->changePage(&back);
    EXPECT_TRUE(bodies(sent(), kAroundReq).empty()) << "no page before the first";
    around->changePage(&forward);
    around->changePage(&forward);
    // Both presses happen before another answer is delivered, and still only page 2 is asked for,
    // since the answer gave two pages in all.
    EXPECT_EQ(bodies(sent(), kAroundReq), (std::vector<std::pair<int, int32_t>>{{0xFF, 2}})) << "none past the last";

    // Touching a row opens that player's menu.
    around->tableCellTouched(around->getTable(), around->getTable()->cellAtIndex(1));
    PlayerMenu* menu = nullptr;
    CCArray* nodes = UIHandle::Instance()->getChildren();
    for (unsigned i = 0; nodes && i < nodes->count() && !menu; ++i) menu = dynamic_cast<PlayerMenu*>(nodes->objectAtIndex(i));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayerId(), 71);
}

TEST_F(TeamWindowsTest, TheTeamBoardShowsTheTeamMatesOnTheQuestTrackersTeamPage) {
    GMapLayer* map = GMapLayer::create();
    ASSERT_NE(map, nullptr);
    map->setShowName("Home");
    sceneHandler()->addChild(map);
    // The board needs a current map to compare a member's map name with; the pointer is cleared
    // again at the end of the test.
    Global::Instance()->setMap(map);
    TeamTaskWindow* tracker = TeamTaskWindow::create();
    ASSERT_NE(tracker, nullptr);
    root()->addChild(tracker);
    tracker->openTeamList();
    auto* board = dynamic_cast<main_team_board*>(tracker->getBoard());
    ASSERT_NE(board, nullptr) << "the team page holds the board";
    // The state follows the team: 0 without one, 1 when the hero is alone in it and -1 once there
    // are mates, when the buttons give way to cards.
    EXPECT_EQ(board->getButtonState(), 0);
    ASSERT_NE(board->getTeamButtons(), nullptr);
    EXPECT_EQ(board->getTeamButtons()->getChildrenCount(), 2u) << "create and search";
    sent();
    board->createTeam();
    EXPECT_EQ(bodies(sent(), kInviteReq), (std::vector<std::pair<int, int32_t>>{{0, -1}}));

    formTeam(kHeroId, {});
    EXPECT_EQ(board->getButtonState(), 1);
    EXPECT_EQ(board->getTeamButtons()->getChildrenCount(), 1u) << "alone: the leave button";
    // The hero gets no card of his own, so a team of one shows none.
    EXPECT_EQ(board->getCards()->getChildrenCount(), 0u);

    // A team exists this time, so formTeam() stores P8's record before the member list arrives.
    Team* team = formTeam(kHeroId, {8});
    sent();
    EXPECT_EQ(board->getButtonState(), -1);
    EXPECT_EQ(board->getTeamButtons(), nullptr);
    main_team_member_cell* card = board->cardAt(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getId(), 8);
    EXPECT_STREQ(card->getNameLabel()->getString(), "P8");
    EXPECT_FLOAT_EQ(card->getBar()->getRatio(), 0.5f);
    EXPECT_FALSE(card->isGrey());

    // On another map the bar is grey; back on the hero's map it is coloured again.
    team->mapFindIter(8)->setMapShowName("Elsewhere");
    // Changing the record alone does not redraw the card, so each change in this test is followed
    // by a refresh with the same record.
    card->refresh(team->mapFindIter(8));
    EXPECT_TRUE(card->isGrey());
    team->mapFindIter(8)->setMapShowName(map->getShowName());
    card->refresh(team->mapFindIter(8));
    EXPECT_FALSE(card->isGrey());

    // The captaincy moves to him and away again.
    deliver(kSetRoleReq, Wire().i8(0).i32(8).i8(0));
    card->refresh(team->mapFindIter(8));
    EXPECT_TRUE(card->isCaptainStyle());
    EXPECT_STREQ(card->getFlagFrame(), main_team_member_cell::kCaptainFlag);
    deliver(kSetRoleReq, Wire().i8(0).i32(kHeroId).i8(0));
    card->refresh(team->mapFindIter(8));
    EXPECT_FALSE(card->isCaptainStyle());
    EXPECT_STREQ(card->getBottomFrame(), main_team_member_cell::kBottom);

    // An absent member's record is asked for every 10 seconds.
    sent();
    board->schedule_req();
    // Player 8 was never put on the scene, so his data has to be asked for. The call is made
    // directly instead of waiting for the timer.
    EXPECT_EQ(bodies(sent(), kTeamQueryReq), (std::vector<std::pair<int, int32_t>>{{-1, 8}}));

    // A tap brings the option buttons for 2 seconds after the last tap.
    board->cardTapped(card);
    ASSERT_NE(board->getOptionButtons(), nullptr);
    EXPECT_TRUE(board->getOptionButtons()->isVisible());
    stepFrames(90);
    board->cardTapped(card);
    // At 60 frames a second this is 3 s after the first tap but 1.5 s after the second, so the
    // buttons are only still there because the second tap restarted the 2 s. The next 40 frames
    // bring it to about 2.2 s and they hide.
    stepFrames(90);
    EXPECT_TRUE(board->getOptionButtons()->isVisible()) << "1.5 s after the second tap";
    stepFrames(40);
    EXPECT_FALSE(board->getOptionButtons()->isVisible());
    board->leaveTeam();
    EXPECT_EQ(bodies(sent(), kRemoveMemberReq), (std::vector<std::pair<int, int32_t>>{{0, kHeroId}}));
    Global::Instance()->setMap(nullptr);
}

TEST_F(TeamWindowsTest, TheBoardsSearchButtonOpensTheTeamWindowOnItsNearbyTeams) {
    // The search button goes through the main menu to open the team window, so the menu has to
    // exist before the board is used.
    ASSERT_NE(mainMenu(), nullptr);
    main_team_board* board = main_team_board::create();
    ASSERT_NE(board, nullptr);
    root()->addChild(board);
    sent();
    board->openAroundTeam();
    TeamView* view = TeamView::openedView;
    ASSERT_NE(view, nullptr) << "the team view opens";
    // The stored segment and the control's highlighted tab are checked separately, as one could
    // change without the other.
    EXPECT_EQ(view->getSegment(), 1);
    ASSERT_NE(view->getSegmentControl(), nullptr);
    EXPECT_EQ(view->getSegmentControl()->getSelectedIndex(), 1) << "the control shows the nearby teams' tab";
    EXPECT_EQ(bodies(sent(), kAroundReq), (std::vector<std::pair<int, int32_t>>{{0, 1}}));
}

TEST_F(TeamWindowsTest, TheDungeonTeamListOpensOnTheServersAnswerAndAppliesToALeader) {
    deliver(kDungeonTeamsRes, dungeonTeams());
    temp_team_panel* panel = temp_team_panel::singleton;
    ASSERT_NE(panel, nullptr) << "the answer opens the list";
    EXPECT_EQ(panel->getParent(), UIHandle::Instance());
    // The list was opened by an answer, not by a request, and sends exactly one request of its
    // own.
    EXPECT_EQ(bodies(sent(), kDungeonTeamsReq).size(), 1u) << "the opened list asks again";
    ASSERT_EQ(panel->getTeams().size(), 2u);
    auto* full = dynamic_cast<PlayerCell*>(panel->getTable()->cellAtIndex(0)->getChildByTag(temp_team_panel::kCellTag));
    auto* open = dynamic_cast<PlayerCell*>(panel->getTable()->cellAtIndex(1)->getChildByTag(temp_team_panel::kCellTag));
    ASSERT_TRUE(full && open);
    EXPECT_STREQ(full->getCareerLabel()->getString(), "5人");
    EXPECT_STREQ(full->getTrainValue()->getString(), "3");
    EXPECT_FALSE(full->getButton()->isEnabled()) << "a team of five is full";
    EXPECT_EQ(full->getCareerLabel()->getColor().r, 255);
    EXPECT_TRUE(open->getButton()->isEnabled());
    EXPECT_EQ(open->getCareerLabel()->getColor().g, 255);
    sent();
    open->buttonClicked(nullptr);
    // The application carries 91, the last four-byte value of Max's row, and not the 41 that
    // follows his name.
    EXPECT_EQ(bodies(sent(), kInviteReq), (std::vector<std::pair<int, int32_t>>{{0, 91}}));

    // A later empty answer keeps the same panel and shows the tip.
    deliver(kDungeonTeamsRes, Wire().count(0));
    EXPECT_EQ(temp_team_panel::singleton, panel);
    EXPECT_TRUE(panel->getNoTeamTip()->isVisible());
    panel->close();
    // The panel is checked one frame after close(), when its removal has gone through.
    stepFrames(1);
    EXPECT_EQ(temp_team_panel::singleton, nullptr);
}

TEST_F(TeamWindowsTest, PullingTheDungeonListDownAsksAgainAndAnEmptyAnswerClearsItsRows) {
    deliver(kDungeonTeamsRes, dungeonTeams());
    temp_team_panel* panel = temp_team_panel::singleton;
    ASSERT_NE(panel, nullptr);
    CBTableView* table = panel->getTable();
    ASSERT_NE(table, nullptr);
    sent();

    // The player pulls the list down past its top.
    const CCSize view = table->getViewSize();
    // The touch starts in the middle of the list, 20 points under its top edge, and is converted
    // to world coordinates because that is what the touch driver is given here.
    const CCPoint top = table->convertToWorldSpace(CCPoint(view.width / 2, view.height - 20));
    touch().down(0, top);
    // Twelve moves of 10 points pull the finger down by 120 in all; y grows upwards, so it is
    // subtracted. The request is checked after the release.
    for (float d = 10; d <= 120; d += 10) touch().move(0, CCPoint(top.x, top.y - d));
    touch().up(0);
    EXPECT_EQ(bodies(sent(), kDungeonTeamsReq).size(), 1u) << "a pull asks for the list again";
    EXPECT_NE(table->getRefreshLayer(), nullptr) << "refreshing until the answer";

    deliver(kDungeonTeamsRes, Wire().count(0));
    EXPECT_TRUE(panel->getNoTeamTip()->isVisible());
    EXPECT_EQ(table->getRefreshLayer(), nullptr) << "the answer ends the refresh";
    EXPECT_EQ(table->cellAtIndex(0), nullptr) << "the gone teams' rows are cleared";

    Wire one;
    // Lea's row again: a filled answer after an empty one has to hide the tip and bring a cell
    // back.
    one.count(1).str("Lea").i32(40).i8(5).i8(3).i32(90).i8(1);
    deliver(kDungeonTeamsRes, one);
    EXPECT_FALSE(panel->getNoTeamTip()->isVisible());
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    panel->close();
}

TEST_F(TeamWindowsTest, TheStudentListOpensTheDismissalDialogAndTheServerRemovesTheDismissed) {
    auto students = [](int kind, const std::vector<std::pair<int32_t, std::string>>& rows) {
        Wire w;
        // Kind 0 carries the list of students and kind 1 names those who have been removed; both
        // use the same row layout.
        w.i8(kind).count(static_cast<int64_t>(rows.size()));
        for (const auto& [id, name] : rows) w.i32(id).str(name).str("online");
        return w;
    };
    deliver(kFireStudentReq, students(1, {{31, "Al"}}));
    EXPECT_EQ(UIHandle::Instance()->getChildByTag(ExileStudent::kTag), nullptr) << "a removal notice opens nothing";
    deliver(kFireStudentReq, students(0, {{31, "Al"}, {32, "Bea"}}));
    auto* dialog = dynamic_cast<ExileStudent*>(UIHandle::Instance()->getChildByTag(ExileStudent::kTag));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->studentCount(), 2u);
    sent();
    dialog->menuItemOption();
    // Operation 1 with the student's id asks for the dismissal. The dialog keeps its rows until
    // the server confirms with a kind 1 message.
    EXPECT_EQ(bodies(sent(), kMentorInTeamReq), (std::vector<std::pair<int, int32_t>>{{1, 31}})) << "no row touched: the first";
    ASSERT_NE(dialog->getTable()->cellAtIndex(1), nullptr);
    dialog->tableCellTouched(dialog->getTable(), dialog->getTable()->cellAtIndex(1));
    dialog->menuItemOption();
    EXPECT_EQ(bodies(sent(), kMentorInTeamReq), (std::vector<std::pair<int, int32_t>>{{1, 32}}));

    deliver(kFireStudentReq, students(1, {{99, "Nobody"}}));
    EXPECT_EQ(dialog->studentCount(), 2u) << "a student not listed changes nothing";
    deliver(kFireStudentReq, students(0, {}));
    EXPECT_EQ(dialog->studentCount(), 2u) << "an empty list leaves the dialog as it was";
    deliver(kFireStudentReq, students(1, {{32, "Bea"}}));
    ASSERT_EQ(dialog->studentCount(), 1u);
    // value1 holds the student's id, so Al, 31, is the one left after Bea's removal.
    EXPECT_EQ(dialog->getStudent(0)->value1, 31);
    dialog->close();
}

TEST_F(TeamWindowsTest, JoinRequestsAreListedOnceAndShowTheCaptainsButtonOnTheHud) {
    DynamicMenu* menu = hud()->getDynamicMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(DynamicMenu::openedView, menu);
    // Player 20 stands on the map, so his record can be stored as soon as he applies. Player 21
    // does not, and gets his from the query answer further down.
    onScene(20, 10);
    Team* t = formTeam(kHeroId, {2});
    ASSERT_NE(t, nullptr);
    Team::onApplyJoin(20);
    Team::onApplyJoin(20);
    Team::onApplyJoin(21);
    // The second application of 20 adds nothing, and the order of arrival is kept.
    EXPECT_EQ(t->getReqListIds(), (std::vector<int32_t>{20, 21}));
    EXPECT_NE(t->mapFindIter(20), nullptr);
    EXPECT_TRUE(menu->hasButton(kDynamicMenuTeamApply));

    // The answer for applicants stores what it carries.
    std::vector<std::unique_ptr<PlayerBattleAgent>> records;
    records.push_back(std::make_unique<PlayerBattleAgent>());
    records.back()->setId(21);
    Team::onQueryPlayers(Team::kQueryApplicants, records, {});
    EXPECT_NE(t->mapFindIter(21), nullptr);
    // The handler moves the records out of the vector into the team, so the caller is left with an
    // empty one.
    EXPECT_TRUE(records.empty());

    Team::onClearApply(99);
    // Clearing an id that is not on the list changes nothing.
    EXPECT_EQ(t->getReqListIds(), (std::vector<int32_t>{20, 21}));
    Team::onClearApply(20);
    EXPECT_EQ(t->getReqListIds(), (std::vector<int32_t>{21}));
    // Brings the list back to two entries, 21 and 22, to show that the id -1 empties it whole and
    // not just one entry.
    t->addReqList(22);
    Team::onClearApply(-1);
    EXPECT_TRUE(t->getReqListIds().empty());
}

TEST_F(TeamWindowsTest, AMembersApplicationShowsNoButtonOnTheHud) {
    DynamicMenu* menu = hud()->getDynamicMenu();
    ASSERT_NE(menu, nullptr);
    // Player 1 is both the captain and in others, so the bytes are 1 for the hero and 2 for him.
    formTeam(1, {1});  // the hero is a member of player 1's team
    ASSERT_NE(Team::getTeam(), nullptr);
    Team::onApplyJoin(20);
    // The button belongs to the captain alone; the same call did show it in the test above, where
    // the hero led the team.
    EXPECT_FALSE(menu->hasButton(kDynamicMenuTeamApply));
}

}  // namespace
}  // namespace handlertest
