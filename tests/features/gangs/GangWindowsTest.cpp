// The gang windows as a player reaches them: the main menu's gang tab, the server's gang answers
// through the real dispatch, and the requests the windows send back to the scripted server.
#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "SocialFixture.h"
#include "UiFrames.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/GangPvP.h"
#include "features/gangs/ui/GangWarInfo.h"
#include "features/gangs/ui/GangWindows.h"
#include "features/gangs/ui/MyGang.h"
#include "features/gangs/ui/MyGangMember.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainMenuPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDTabBar.h"
#include "ui/widgets/UDTextView.h"

USING_NS_CC;

namespace handlertest {
namespace {

constexpr uint32_t kGangListRes = 0x80000950u;
constexpr uint32_t kCreateGangRes = 0x80000951u;
constexpr uint32_t kMemberListRes = 0x80000952u;
constexpr uint32_t kDetailRes = 0x80000953u;
constexpr uint32_t kApplyJoinRes = 0x80000954u;
constexpr uint32_t kApplyListRes = 0x80000955u;
constexpr uint32_t kNoticeRes = 0x80000961u;
constexpr uint32_t kMemberInfoRes = 0x80000962u;
constexpr uint32_t kGangListReq = 0x00000950u;
constexpr uint32_t kCreateGangReq = 0x00000951u;
constexpr uint32_t kMemberListReq = 0x00000952u;
constexpr uint32_t kDetailReq = 0x00000953u;
constexpr uint32_t kApplyJoinReq = 0x00000954u;
constexpr uint32_t kApplyListReq = 0x00000955u;
constexpr uint32_t kGangButtonReq = 0x00000956u;
constexpr uint32_t kHeroId = 500;

struct ListedGang {
    int id;
    std::string name;
    std::string master;
    int level;
    int members;
    int limit;
};

Wire gangList(int page, int pages, const std::vector<ListedGang>& gangs, const std::string& states) {
    Wire body;
    body.i32(page).i32(pages).count(static_cast<int64_t>(gangs.size()));
    for (const ListedGang& g : gangs) body.i32(g.id).str(g.name).str(g.master).i32(g.level).i32(g.members).i32(g.limit).str("");
    return body.block(states);
}

Wire gangDetail(const std::string& name, int level, int prosper, int prosperNeed, int funds, int fundsNeed,
                std::initializer_list<int64_t> postHolders) {
    Wire body;
    body.i32(9).str(name).str("Boss").i32(level).i32(12).i32(30).i32(funds).i32(fundsNeed).i32(prosper).i32(prosperNeed)
        .str("Be kind");
    return body.i32s(postHolders);
}

Wire member(Wire& body, int id, const std::string& name, int online) {
    return body.i32(id).str(name).i8(1).i16(40).i32(120).i32(0).i64(0).i8(online).i8(0).i8(0);
}

std::vector<wire::Request> gangRequests(const std::vector<wire::Request>& all) {
    std::vector<wire::Request> gang;
    for (const wire::Request& r : all) {
        if ((r.type & 0xFFFFFF00u) == 0x900u) gang.push_back(r);
    }
    return gang;
}

const char* kGangStrings =
    "<key>gangText</key><dict>"
    "<key>gangTab</key><array><string>My gang</string><string>Gangs</string></array>"
    "<key>gangListSeg</key><array><string>List</string><string>About</string></array>"
    "<key>myGangSeg</key><array><string>Info</string><string>Members</string><string>Welfare</string>"
    "<string>Build</string><string>Events</string></array>"
    "<key>memberMenus</key><array><string>Kick out</string></array>"
    "<key>applyMenus</key><array><string>View</string><string>Accept</string><string>Refuse</string>"
    "<string>Chat</string></array>"
    "<key>level</key><string>Lv %s</string><key>levelFormat</key><string>Level %s</string>"
    "<key>join</key><string>Applied</string><key>un_join</key><string>Join</string>"
    "<key>inGang</key><string>Yours</string><key>hasGang</key><string>Already in a gang</string>"
    "<key>nameLengthLess</key><string>Name too short</string><key>nameLengthMore</key><string>Name too long</string>"
    "<key>decLengthLess</key><string>No declaration</string><key>decLengthMore</key><string>Declaration too long</string>"
    "<key>quitGang</key><string>Quit</string><key>dissolveGang</key><string>Dissolve</string>"
    "<key>quitGangInfo</key><string>Quit?</string><key>dissolveGangInfo</key><string>Dissolve?</string>"
    "<key>KickOutMemberStr</key><string>Kick %s?</string>"
    "<key>levelUpInfo</key><string>Up to %s: %s build, %s funds?</string>"
    "<key>buildLessInfo</key><string>Level %s needs %s more build (%s)</string>"
    "<key>moneyLessInfo</key><string>Level %s needs %s more funds (%s)</string>"
    "<key>gangWarInfo</key><array><string>Scores</string><string>Gangs</string></array>"
    "<key>win</key><string>Won </string><key>lost</key><string>Lost </string>"
    "<key>drawGame</key><string>Draw </string><key>score</key><string> pts</string>"
    "</dict>"
    "<key>careerMgr</key><array><string>None</string><string>Blade</string><string>Mage</string></array>"
    "<key>ozMgr</key><array><string>Member</string><string>Elder</string><string>Guard</string>"
    "<string>Assistant</string><string>Master</string></array>"
    "<key>online</key><string>online</string>";

class GangWindowsTest : public HandlerWorld {
protected:
    void SetUp() override {
        HandlerWorld::SetUp();
        ResManager::registerCCBClass();
        registerGangWindows();
        for (const char* frame : {UDTabBar::kNormalFrame, UDTabBar::kSelectedFrame, ganglayout::kSegmentNormal,
                                  ganglayout::kSegmentSelected, ganglayout::kRowBackground, ganglayout::kRowSelected,
                                  "common_button_normal.png", "tips_panel.png", "sign_g.png", "sign_s.png", "sign_c.png",
                                  "panel_box_01.png", GangWarInfoDetail::kWinMark, GangWarInfoDetail::kDrawMark,
                                  GangWarInfoDetail::kLoseMark}) {
            uitest::addFrame(frame, 40, 40);
        }
        for (const char* name : {"GangList", "GangListCell", "GangCreate", "MyGang", "MyGang_info", "MyGang_member",
                                 "MyGang_applyList", "GangMemberCell", "GangApplyCell", "GangPvPList", "GangPvPListCell",
                                 "GangPvPResult", "GangPvPResultCell", "GangWarInfoScore",
                                 "GangWarInfoDetail"}) {
            useShippedLayout(std::string("ccb/gang/") + name + ".ccbi");
        }
        useShippedLayout("ccb/ccb/MainMenuPage.ccbi");
        ASSERT_TRUE(socialtest::writeStrings(resourceRoot(), kGangStrings));
        NetworkLogic::setHandler(&handler);
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setId(kHeroId);
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        AlertView::Instance()->closeViewAndClearAllData();
        GangDataManager::DestoryInstance();
        NetworkLogic::setHandler(nullptr);
        Hero::clearInstance();
        HandlerWorld::TearDown();
    }

    UDTabBar* openGangTab(int tab) {
        m_menu = MainMenuPage::createFromLayout();
        if (!m_menu) return nullptr;
        // On the HUD, which the window root's closing leaves alone.
        root()->addChild(m_menu, 0, UIHandle::kChildResident, 0);
        m_menu->openViewForType(kViewGang, tab);
        stepFrames(1);
        return GangList::singleton ? dynamic_cast<UDTabBar*>(GangList::singleton->getParent())
               : MyGang::singleton ? dynamic_cast<UDTabBar*>(MyGang::singleton->getParent())
                                    : nullptr;
    }

    MainMenuPage* m_menu = nullptr;
};

TEST_F(GangWindowsTest, APlayerWithoutAGangListsGangsAppliesCreatesOneAndLandsInItsWindow) {
    UDTabBar* bar = openGangTab(0);
    ASSERT_NE(MyGang::singleton, nullptr) << "the gang tab opens on the hero's gang";
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(MyGang::singleton->getTipNode()->isVisible()) << "no gang: the hint with join and create";
    MyGang::singleton->openSegByIndex(1);
    EXPECT_EQ(MyGang::singleton->getShownPage(), -1) << "no segment without a gang";
    sent();

    MyGang::singleton->joinClicked();
    stepFrames(1);
    GangList* list = GangList::singleton;
    ASSERT_NE(list, nullptr) << "join turns to the gang list tab";
    EXPECT_EQ(MyGang::singleton, nullptr);
    std::vector<wire::Request> asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kGangListReq}));
    EXPECT_EQ(static_cast<int32_t>(wire::Reader(asked[0].body).u32()), 1);

    // Page 0 shows as page 1; a count below the page shows the page as the count.
    deliver(kGangListRes, gangList(0, 0, {{3, "Wolves", "Ann", 2, 30, 30}, {4, "Owls", "Bob", 1, 5, 30}},
                                   std::string("\0\0", 2)));
    EXPECT_EQ(list->getPage(), 1);
    EXPECT_EQ(list->getPageCount(), 1);
    EXPECT_STREQ(list->getPageLabel()->getString(), "1/1");
    EXPECT_FALSE(list->button(GangList::kPreviousTag)->isEnabled());
    EXPECT_FALSE(list->button(GangList::kNextTag)->isEnabled());
    GangListCell* wolves = list->cellOfGang(3);
    GangListCell* owls = list->cellOfGang(4);
    ASSERT_NE(wolves, nullptr);
    ASSERT_NE(owls, nullptr);
    EXPECT_EQ(wolves->getCountLabel()->getColor().r, 255) << "a full gang is red";
    EXPECT_EQ(owls->getCountLabel()->getColor().g, 255);
    EXPECT_EQ(owls->getCountLabel()->getColor().r, 0) << "room left is green";
    EXPECT_STREQ(owls->getJoinLabel()->getString(), "Join");

    owls->joinClicked();
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kApplyJoinReq}));
    EXPECT_EQ(wire::Reader(asked[0].body).str(), "Owls");
    deliver(kApplyJoinRes, Wire().str("Owls").i8(1));
    EXPECT_STREQ(owls->getJoinLabel()->getString(), "Applied");
    EXPECT_FALSE(owls->getJoinButton()->isEnabled());
    EXPECT_TRUE(wolves->getJoinButton()->isEnabled()) << "only the applied gang changes";

    // Creation: checks first, then the request; the answer names the hero's gang and opens its window.
    list->buttonClicked(list->button(GangList::kCreateTag));
    GangCreate* create = GangCreate::singleton;
    ASSERT_NE(create, nullptr);
    create->getNameField()->setString("  ab ");
    create->getDeclarationField()->setString("We hunt");
    create->createClicked();
    EXPECT_TRUE(gangRequests(sent()).empty()) << "a name of two letters is too short";
    ASSERT_FALSE(AlertView::Instance()->queue().empty());
    EXPECT_EQ(AlertView::Instance()->queue().back().text, "Name too short");
    create->getNameField()->setString(" Bears ");
    create->createClicked();
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kCreateGangReq}));
    wire::Reader in(asked[0].body);
    EXPECT_EQ(in.str(), "Bears");
    EXPECT_EQ(in.str(), "We hunt");

    deliver(kCreateGangRes, Wire().i8(1).str(""));
    stepFrames(1);
    EXPECT_EQ(GangCreate::singleton, nullptr) << "the dialog closes";
    EXPECT_EQ(Hero::Instance()->getInfo()->getGangName(), "Bears");
    MyGang* gang = MyGang::singleton;
    ASSERT_NE(gang, nullptr) << "the main menu shows the new gang";
    EXPECT_FALSE(gang->getTipNode()->isVisible());
    EXPECT_EQ(gang->getShownPage(), 0);
    ASSERT_NE(MyGang_info::singleton, nullptr);
    asked = gangRequests(sent());
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().type, kDetailReq);
    EXPECT_EQ(wire::Reader(asked.back().body).str(), "Bears");
    // The tutorial's gang step sees the window and its page.
    guide::MyGang* guided = guide::open<guide::MyGang>();
    ASSERT_NE(guided, nullptr);
    EXPECT_TRUE(guided->isPageOpen());
    EXPECT_NE(guide::open<guide::MyGang_info>(), nullptr);
}

TEST_F(GangWindowsTest, TheInformationPageFollowsTheDetailsAndSendsNoticeLevelUpAndDonation) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    openGangTab(0);
    MyGang_info* info = MyGang_info::singleton;
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->getNoticeButton()->isEnabled()) << "until the details name the hero's post";
    sent();

    deliver(kDetailRes, gangDetail("Bears", 3, 500, 800, 9000, 5000, {77, kHeroId}));
    EXPECT_STREQ(info->label("gangName")->getString(), "Bears");
    EXPECT_STREQ(info->label("gangLevelLab")->getString(), "Level 3");
    EXPECT_STREQ(info->label("gangtotalLab")->getString(), "12/30");
    EXPECT_STREQ(info->label("gangBuildLab")->getString(), "500/800");
    EXPECT_EQ(info->getNotice(), "Be kind");
    EXPECT_TRUE(info->getNoticeButton()->isEnabled()) << "the assistant master edits the notice";
    EXPECT_TRUE(info->getLevelUpButton()->isEnabled());

    info->noticeInputFinished("Be kind", 0);
    EXPECT_TRUE(gangRequests(sent()).empty()) << "the same notice sends nothing";
    info->noticeInputFinished("Meet at dawn", 0);
    std::vector<wire::Request> asked = gangRequests(sent());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(wire::Reader(asked[0].body).str(), "Meet at dawn");
    deliver(kNoticeRes, Wire().str("Meet at dawn"));
    EXPECT_EQ(info->getNotice(), "Meet at dawn");

    // Level-up with too little build asks first, then names what is missing.
    AlertMsg levelUp;
    levelUp.msgTag = MyGang_info::kLevelUpAlertTag;
    info->alertViewCallback(levelUp, kAlertBtnSure);
    EXPECT_TRUE(gangRequests(sent()).empty());
    EXPECT_EQ(AlertView::Instance()->queue().back().text, "Level 4 needs 300 more build (500)");
    deliver(kDetailRes, gangDetail("Bears", 3, 800, 800, 9000, 5000, {77, kHeroId}));
    info->alertViewCallback(levelUp, kAlertBtnSure);
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kGangButtonReq}));
    wire::Reader op(asked[0].body);
    EXPECT_EQ(static_cast<int8_t>(op.u8()), MyGang_info::kLevelUpOperation);
    EXPECT_EQ(static_cast<int32_t>(op.u32()), static_cast<int32_t>(kHeroId));

    struct Donation {
        const char* text;
        int32_t amount;
    };
    for (const Donation& d : {Donation{" 150 ", 150}, Donation{"0", 0}, Donation{"", 0}, Donation{"x5", 0},
                              Donation{"99999999999", 0}, Donation{"2147483647", 2147483647}}) {
        EXPECT_EQ(MyGang_info::donationAmount(d.text), d.amount) << d.text;
    }
}

TEST_F(GangWindowsTest, MembersAndJoinRequestsFollowTheServer) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    Hero::Instance()->setGangPost(4);
    openGangTab(0);
    MyGang* gang = MyGang::singleton;
    ASSERT_NE(gang, nullptr);
    deliver(kDetailRes, gangDetail("Bears", 3, 0, 0, 0, 0, {kHeroId, 601}));
    sent();
    gang->openSegByIndex(1);
    MyGang_member* page = MyGang_member::singleton;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(MyGang_info::singleton, nullptr) << "one page at a time";
    std::vector<wire::Request> asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kMemberListReq}));
    EXPECT_STREQ(page->getQuitLabel()->getString(), "Dissolve") << "the master dissolves";

    Wire members;
    members.i32(2).i32(3).count(3);
    member(members, kHeroId, "Me", 1);
    member(members, 601, "Ann", 1);
    member(members, 602, "Bob", 0);
    deliver(kMemberListRes, members);
    EXPECT_STREQ(page->getPageLabel()->getString(), "2/3");
    EXPECT_TRUE(page->button(MyGang_member::kPreviousTag)->isEnabled());
    page->buttonClicked(page->button(MyGang_member::kNextTag));
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kMemberListReq}));
    EXPECT_EQ(static_cast<int32_t>(wire::Reader(asked[0].body).u32()), 3);
    ASSERT_NE(page->cellOfMember(601), nullptr);
    EXPECT_STREQ(page->cellOfMember(601)->getPostLabel()->getString(), "Assistant");
    EXPECT_STREQ(page->cellOfMember(601)->getOnlineLabel()->getString(), "online");

    // The hero's own row opens nothing; another member's row opens the kick-out confirmation.
    cocos2d::extension::CCTableView* table = page->getTable();
    page->tableCellTouched(table, table->cellAtIndex(0));
    EXPECT_EQ(page->getSelectedId(), -1);
    page->tableCellTouched(table, table->cellAtIndex(2));
    EXPECT_EQ(page->getSelectedId(), 602);
    EXPECT_TRUE(page->cellOfMember(602)->getIsSelect());
    page->memberMenuChosen(0);
    AlertMsg kick = AlertView::Instance()->queue().back();
    EXPECT_EQ(kick.text, "Kick Bob?");
    page->alertViewCallback(kick, kAlertBtnSure);
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kGangButtonReq}));
    wire::Reader op(asked[0].body);
    EXPECT_EQ(static_cast<int8_t>(op.u8()), MyGang_member::kKickOut);
    EXPECT_EQ(static_cast<int32_t>(op.u32()), 602);
    // Another member changed: the page asks for its page again.
    deliver(kMemberInfoRes, Wire().i8(2).i32(602).i32(0).i32(0).i32(0));
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kMemberListReq}));
    EXPECT_EQ(static_cast<int32_t>(wire::Reader(asked[0].body).u32()), 2);
    Wire fewer;
    fewer.i32(2).i32(3).count(1);
    member(fewer, kHeroId, "Me", 1);
    deliver(kMemberListRes, fewer);
    page->alertViewCallback(kick, kAlertBtnSure);
    EXPECT_TRUE(gangRequests(sent()).empty()) << "a member no longer listed is not kicked";

    // Join requests: the window hides the gang tab and answers an applicant.
    page->buttonClicked(page->button(MyGang_member::kApplyTag));
    stepFrames(1);
    MyGang_applyList* requests = MyGang_applyList::singleton;
    ASSERT_NE(requests, nullptr);
    EXPECT_FALSE(gang->getParent()->isVisible());
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kApplyListReq}));
    deliver(kApplyListRes, Wire().i8(0).i32(1).i32(1).count(1).i32(700).str("Cid").i8(2).i16(33).str("Let me in"));
    ASSERT_NE(requests->cellOfApplicant(700), nullptr);
    requests->tableCellTouched(requests->getTable(), requests->getTable()->cellAtIndex(0));
    EXPECT_EQ(requests->getSelectedId(), 700);
    requests->menuChosen(MyGang_applyList::kFirstAnswer);
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kGangButtonReq}));
    wire::Reader answer(asked[0].body);
    EXPECT_EQ(static_cast<int8_t>(answer.u8()), 1);
    EXPECT_EQ(static_cast<int32_t>(answer.u32()), 700);
    deliver(kApplyListRes, Wire().i8(1).i32(0).i32(0).count(0));
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kApplyListReq})) << "mode 1 asks for the page again";
    requests->removeFromParentAndCleanup(true);
    EXPECT_TRUE(gang->getParent()->isVisible()) << "closing shows the gang tab again";
}

TEST_F(GangWindowsTest, GangBattleListsOpenOverTheGangWindowAndRefillInPlace) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    UDTabBar* bar = openGangTab(0);
    ASSERT_NE(bar, nullptr);
    Wire signUps;
    signUps.count(2).str("Bears").i32(3).i32(30).i32(30).str("Ann").str("Owls").i32(1).i32(5).i32(30).str("Bob");
    deliver(0x00000965u, signUps);
    GangPvPList* list = GangPvPList::singleton;
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(bar->isVisible()) << "the gang tab hides under the list";
    ASSERT_EQ(list->getGangs().size(), 2u);
    auto* full = dynamic_cast<GangPvPListCell*>(list->getTable()->cellAtIndex(0)->getChildByTag(1));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getCountLabel()->getColor().r, 255) << "a full gang in red";
    Wire again;
    again.count(1).str("Owls").i32(1).i32(6).i32(30).str("Bob");
    deliver(0x00000965u, again);
    EXPECT_EQ(GangPvPList::singleton, list) << "refilled, not opened twice";
    EXPECT_EQ(list->getGangs().size(), 1u);
    list->removeFromParentAndCleanup(true);
    EXPECT_TRUE(bar->isVisible());

    Wire scores;
    scores.count(5);
    for (int i = 0; i < 5; ++i) scores.str("G" + std::to_string(i)).i32(2).i32(10).i32(100 - i).i32(900).i32(30);
    deliver(0x00000966u, scores);
    GangPvPResult* result = GangPvPResult::singleton;
    ASSERT_NE(result, nullptr);
    auto* first = dynamic_cast<GangPvPResultCell*>(result->getTable()->cellAtIndex(0)->getChildByTag(1));
    auto* fifth = dynamic_cast<GangPvPResultCell*>(result->getTable()->cellAtIndex(4)->getChildByTag(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(first->medalShown(), "sign_g.png");
    EXPECT_EQ(fifth->medalShown(), "");
    EXPECT_STREQ(fifth->getRankLabel()->getString(), "5");
    fifth->initWithData(result->getGangs()[1].get(), 2);
    EXPECT_EQ(fifth->medalShown(), "sign_s.png") << "a reused row moving to rank 2";
}

TEST_F(GangWindowsTest, CreationChecksNameAndDeclarationWidths) {
    const std::string han = "\xe5\xb8\xae";  // one Chinese character, three bytes
    std::string eight, fiftyOne;
    for (int i = 0; i < 8; ++i) eight += han;
    for (int i = 0; i < 51; ++i) fiftyOne += han;
    struct Case {
        std::string name;
        std::string declaration;
        const char* failure;
    };
    for (const Case& c : {Case{han, "ok", ""}, Case{"ab", "ok", "nameLengthLess"}, Case{eight, "ok", "nameLengthMore"},
                          Case{"Bears", "", "decLengthLess"}, Case{"Bears", fiftyOne, "decLengthMore"},
                          Case{"seven77", std::string(100, 'a'), ""}}) {
        EXPECT_STREQ(GangCreate::checkFailure(c.name, c.declaration), c.failure) << c.name;
    }
}

// Gang war statistics through the dispatch: the window opens once, the hero's row is red, the
// detail tab shows each side's result, and fewer than two gangs or a zero maximum stay safe.
TEST_F(GangWindowsTest, GangWarStatisticsOpenTheWarInformationWindowOnce) {
    auto gang = [](Wire& w, const char* name, int score, int bossHp, int bossMax, int monsterHp, int monsterMax) {
        w.str(name).i32(score).i32(bossHp).i32(bossMax).i32(monsterHp).i32(monsterMax).i32(7).i32(12).i32(300).i32(40);
    };
    auto player = [](Wire& w, const char* name, int id, int career, int first, int second) {
        w.str(name).i32(id).str("Bears").i32(99).i8(static_cast<int8_t>(career)).i32(first).i32(second);
    };
    Wire detail;
    detail.count(2);
    gang(detail, "Bears", 50, 500, 1000, 0, 0);
    gang(detail, "Owls", 50, 1000, 1000, 30, 60);
    detail.count(2);
    player(detail, "Ann", 77, 1, 10, 5);
    player(detail, "Me", kHeroId, 2, 3, 4);
    deliver(0x00000892u, detail);
    GangWarInfoView* view = GangWarInfoView::singleton;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getParent(), nullptr);
    GangWarInfoScore* scores = GangWarInfoScore::singleton;
    ASSERT_NE(scores, nullptr);
    ASSERT_NE(scores->getTable(), nullptr);
    auto row = [&](unsigned i) {
        return dynamic_cast<GangWarInfoScoreCell*>(
            scores->getTable()->cellAtIndex(i)->getChildByTag(GangWarInfoScore::kScoreCellTag));
    };
    ASSERT_NE(row(0), nullptr);
    ASSERT_NE(row(1), nullptr);
    EXPECT_STREQ(row(0)->getLabel(2)->getString(), "Blade");
    EXPECT_STREQ(row(0)->getLabel(5)->getString(), "15") << "the total is both scores";
    EXPECT_EQ(row(0)->getLabel(0)->getColor().g, 220);
    EXPECT_EQ(row(0)->getLabel(4)->getColor().g, 0) << "the second score is red";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(row(1)->getLabel(i)->getColor().g, 0) << "the hero's row is red, label " << i;
    GangWarInfoScoreCell* reused = row(1);
    PlayerGangBattleInstancePassport other;
    other.text1 = "Zed";
    other.value1 = 5;
    other.value3 = 1;
    reused->updateSelf(&other);
    EXPECT_EQ(reused->getLabel(0)->getColor().g, 220) << "a reused row takes the other player's colours";
    EXPECT_STREQ(reused->getLabel(2)->getString(), "Blade");

    Wire again;
    again.count(0).count(0);
    deliver(0x00000892u, again);
    EXPECT_EQ(GangWarInfoView::singleton, view) << "a second message while open is ignored";

    view->getTabBar()->setTabAtIndexSelected(1);
    GangWarInfoDetail* sides = GangWarInfoDetail::singleton;
    ASSERT_NE(sides, nullptr);
    auto text = [&](const char* name) { return std::string(dynamic_cast<CCLabelTTF*>(sides->member(name))->getString()); };
    EXPECT_EQ(text("curScore1"), "Draw 50 pts");
    EXPECT_EQ(text("curScore2"), "Draw 50 pts");
    EXPECT_EQ(sides->markShown(1), GangWarInfoDetail::kDrawMark);
    EXPECT_EQ(sides->markShown(2), GangWarInfoDetail::kDrawMark);
    EXPECT_EQ(text("gangName2"), "Owls");
    EXPECT_EQ(text("killTotalScore1"), "300");
    EXPECT_FLOAT_EQ(sides->member("groupBossHpBar1")->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sides->member("groupMonsterHpBar1")->getScaleX(), 0.0f) << "a zero maximum gives an empty bar";
    EXPECT_FLOAT_EQ(sides->member("groupMonsterHpBar2")->getScaleX(), 0.5f);

    GangWarGangs one;
    one.push_back(std::make_unique<GangBattlePassport>());
    one[0]->gangName = "Lone";
    one[0]->value1 = 9;
    sides->updateByDate(one);
    EXPECT_EQ(text("curScore1"), "Won 9 pts");
    EXPECT_EQ(sides->markShown(1), GangWarInfoDetail::kWinMark);
    EXPECT_EQ(text("gangName2"), "") << "a missing side stays empty";
    EXPECT_EQ(sides->markShown(2), "");

    view->getTabBar()->setTabAtIndexSelected(0);
    ASSERT_NE(GangWarInfoScore::singleton, nullptr);
    EXPECT_EQ(GangWarInfoScore::singleton->numberOfCellsInTableView(nullptr), 2u) << "rebuilt from the same players";
    UIHandle::Instance()->closeViews();
    stepFrames(1);
    EXPECT_EQ(GangWarInfoView::singleton, nullptr) << "the close buttons close every window";
}

}  // namespace
}  // namespace handlertest
