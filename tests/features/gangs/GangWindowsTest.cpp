// The gang windows as a player reaches them: the main menu's gang tab, the server's gang answers
// through the real dispatch, and the requests the windows send back to the scripted server.
#include <algorithm>
#include <string>
#include <vector>

#include "GangWindowWorld.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/GangPvP.h"
#include "features/gangs/ui/GangWarInfo.h"
#include "features/gangs/ui/GangWindows.h"
#include "features/gangs/ui/MyGang.h"
#include "features/activities/ActiveConfig.h"
#include "features/activities/ActiveMgr.h"
#include "features/gangs/ui/MyGangActive.h"
#include "features/items/ItemInfoView.h"
#include "ui/widgets/UDPageCell.h"
#include "features/gangs/ui/MyGangBuild.h"
#include "features/gangs/ui/MyGangMember.h"
#include "features/gangs/ui/MyGangOffer.h"
#include "features/items/player_look_detail.h"
#include "features/social/PlayerMenu.h"
#include "features/social/RankList.h"
#include "features/social/SocialWindows.h"
#include "core/CCNotificationCenter.h"
#include "hud/panels/SystemHelp.h"
#include "core/CCDirector.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/UDStackSegment.h"
#include "app/Global.h"
#include "hud/DynamicMenu.h"
#include "hud/MainMenuPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDTabBar.h"
#include "ui/widgets/UDTextView.h"

// The tests run the gang windows against a scripted server. A test builds an answer with Wire,
// deliver() passes it through the message dispatch, the open window changes, and sent() hands back
// the requests the client made since the last call, so a bare sent() discards earlier traffic
// before the next check. The windows are found through their singleton pointers, which are null
// while a window is closed. The hero has id 500 and no gang at the start; a test puts him in one
// by setting the gang name before it opens the tab, and his post follows the order of ids in the
// details answer. Many checks build on the steps before them, so the order of statements within a
// test matters.
USING_NS_CC;

namespace handlertest {
namespace {

// An answer has the number of its request with the top bit set: 0x00000950 asks for the gang list
// and 0x80000950 answers it. Messages the server sends without that bit, such as the task state
// update, are delivered in the same way.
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
constexpr uint32_t kPostReq = 0x00000958u;
constexpr uint32_t kTransferReq = 0x00000903u;
constexpr uint32_t kButtonStateReq = 0x00000963u;
constexpr uint32_t kButtonStateRes = 0x80000963u;
constexpr uint32_t kDescRes = 0x80000964u;
constexpr uint32_t kCartInfoReq = 0x00010003u;
constexpr uint32_t kCartInfoRes = 0x80010003u;
constexpr uint32_t kCartTeleportReq = 0x00010002u;
constexpr uint32_t kResDataReq = 0x00000911u;
constexpr uint32_t kResDataRes = 0x80000911u;
constexpr uint32_t kAwardDataReq = 0x00000912u;
constexpr uint32_t kAwardDataRes = 0x80000912u;
constexpr uint32_t kGainRes = 0x80000913u;
constexpr uint32_t kStateUpdate = 0x00000923u;
constexpr uint32_t kEquipTableReq = 0x00000094u;
// Differs from the ids the tests give to other players (77 to 80, 601, 602, 700), so a row or post
// belongs to the hero exactly when this id stands in it.
constexpr uint32_t kHeroId = 500;

// One row of the gang list answer. The tests tell a full gang from one with room by members
// against limit: 30 of 30 is full, 5 of 30 is not.
struct ListedGang {
    int id;
    std::string name;
    std::string master;
    int level;
    int members;
    int limit;
};

// Writes the page, the page count, a counted list of gangs, then the states as one block after the
// list. The block holds a byte for a gang, in list order, so its length has to match the number of
// gangs.
Wire gangList(int page, int pages, const std::vector<ListedGang>& gangs, const std::string& states) {
    Wire body;
    body.i32(page).i32(pages).count(static_cast<int64_t>(gangs.size()));
    for (const ListedGang& g : gangs) body.i32(g.id).str(g.name).str(g.master).i32(g.level).i32(g.members).i32(g.limit).str("");
    return body.block(states);
}

// The parameters do not follow the order on the wire: prosperity comes first here, but funds are
// written first. A call with 500, 800, 9000, 5000 therefore writes 9000, 5000, 500, 800. The
// gang's id, its master's name and the 12 of 30 members are fixed.
Wire gangDetail(const std::string& name, int level, int prosper, int prosperNeed, int funds, int fundsNeed,
                std::initializer_list<int64_t> postHolders) {
    Wire body;
    body.i32(9).str(name).str("Boss").i32(level).i32(12).i32(30).i32(funds).i32(fundsNeed).i32(prosper).i32(prosperNeed)
        .str("Be kind");
    // The position of an id gives the post: first the master, second the assistant master, third
    // an elder. With {77, kHeroId} the hero is assistant master; a list without his id leaves him
    // without one of these posts.
    return body.i32s(postHolders);
}

// Appends a member to the body passed in, so callers ignore the returned copy and go on using
// their own Wire. They must write the count first and then call this as many times as the count
// says. Beyond id, name and online flag the entries are identical, so a difference in post between
// two rows cannot come from here.
Wire member(Wire& body, int id, const std::string& name, int online) {
    return body.i32(id).str(name).i8(1).i16(40).i32(120).i32(0).i64(0).i8(online).i8(0).i8(0);
}

// Keeps the requests numbered 0x900 to 0x9FF, in the order sent, so that a check is not upset by
// other traffic. The mask drops the low byte: 0x950 becomes 0x900 and stays, while the equipment
// request 0x94 and the cart request 0x10003 fall out. Tests that look for those must read sent()
// unfiltered.
std::vector<wire::Request> gangRequests(const std::vector<wire::Request>& all) {
    std::vector<wire::Request> gang;
    for (const wire::Request& r : all) {
        if ((r.type & 0xFFFFFF00u) == 0x900u) gang.push_back(r);
    }
    return gang;
}

// Adds a hero and a way into the gang tab to the shared window world. Tests that need a gang set
// its name before calling openGangTab, since the name decides whether the tab shows a page or the
// hint.
class GangWindowsTest : public GangWindowWorld {
protected:
    // The base sets up first, because the handler and the world used here belong to it. The hero
    // gets an id but no gang name, which is the starting point of the test for a player without a
    // gang.
    void SetUp() override {
        GangWindowWorld::SetUp();
        NetworkLogic::setHandler(&handler);
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setId(kHeroId);
    }

    // Opens the gang view and runs one frame before looking for the result. The tab bar is reached
    // as the parent of whichever page exists, the gang list being tried before the hero's gang.
    // Tab 0 is the hero's gang and tab 1 the gang list. The result is null when there is no main
    // menu or neither page opened.
    UDTabBar* openGangTab(int tab) {
        m_menu = hud()->getMainMenuPage();
        if (!m_menu) return nullptr;
        m_menu->openViewForType(kViewGang, tab);
        stepFrames(1);
        return GangList::singleton ? dynamic_cast<UDTabBar*>(GangList::singleton->getParent())
               : MyGang::singleton ? dynamic_cast<UDTabBar*>(MyGang::singleton->getParent())
                                    : nullptr;
    }

    // The main menu of the current test, set by openGangTab or by tests that open the window
    // another way. It stays null until then, and the fixture does not delete it.
    MainMenuPage* m_menu = nullptr;
};

// Follows one player from no gang to his own: the hint, the list, an application, a refused and an
// accepted creation, and the new gang's window. Each stage needs the window left open by the one
// before.
TEST_F(GangWindowsTest, APlayerWithoutAGangListsGangsAppliesCreatesOneAndLandsInItsWindow) {
    UDTabBar* bar = openGangTab(0);
    ASSERT_NE(MyGang::singleton, nullptr) << "the gang tab opens on the hero's gang";
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(MyGang::singleton->getTipNode()->isVisible()) << "no gang: the hint with join and create";
    MyGang::singleton->openSegByIndex(1);
    EXPECT_EQ(MyGang::singleton->getShownPage(), -1) << "no segment without a gang";
    // Throws away what opening the tab has sent, so that the next check sees the traffic of the
    // join button alone.
    sent();

    MyGang::singleton->joinClicked();
    stepFrames(1);
    GangList* list = GangList::singleton;
    ASSERT_NE(list, nullptr) << "join turns to the gang list tab";
    EXPECT_EQ(MyGang::singleton, nullptr);
    std::vector<wire::Request> asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kGangListReq}));
    // The list starts by asking for page 1; page numbers in requests count from one.
    EXPECT_EQ(static_cast<int32_t>(wire::Reader(asked[0].body).u32()), 1);

    // Page 0 shows as page 1; a count below the page shows the page as the count.
    deliver(kGangListRes, gangList(0, 0, {{3, "Wolves", "Ann", 2, 30, 30}, {4, "Owls", "Bob", 1, 5, 30}},
                                   std::string("\0\0", 2)));
    EXPECT_EQ(list->getPage(), 1);
    EXPECT_EQ(list->getPageCount(), 1);
    EXPECT_STREQ(list->getPageLabel()->getString(), "1/1");
    EXPECT_FALSE(list->button(GangList::kPreviousTag)->isEnabled());
    EXPECT_FALSE(list->button(GangList::kNextTag)->isEnabled());
    // Cells are looked up by gang id, so the checks do not depend on the row a gang lands in.
    GangListCell* wolves = list->cellOfGang(3);
    GangListCell* owls = list->cellOfGang(4);
    ASSERT_NE(wolves, nullptr);
    ASSERT_NE(owls, nullptr);
    EXPECT_EQ(wolves->getCountLabel()->getColor().r, 255) << "a full gang is red";
    EXPECT_EQ(owls->getCountLabel()->getColor().g, 255);
    EXPECT_EQ(owls->getCountLabel()->getColor().r, 0) << "room left is green";
    EXPECT_STREQ(owls->getJoinLabel()->getString(), "申请加入");

    // An application names the gang instead of giving its id, and so does the answer. The cell to
    // change is therefore found by the name "Owls".
    owls->joinClicked();
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kApplyJoinReq}));
    EXPECT_EQ(wire::Reader(asked[0].body).str(), "Owls");
    deliver(kApplyJoinRes, Wire().str("Owls").i8(1));
    EXPECT_STREQ(owls->getJoinLabel()->getString(), "已申请");
    EXPECT_FALSE(owls->getJoinButton()->isEnabled());
    EXPECT_TRUE(wolves->getJoinButton()->isEnabled()) << "only the applied gang changes";

    // Creation: checks first, then the request; the answer names the hero's gang and opens its window.
    list->buttonClicked(list->button(GangList::kCreateTag));
    GangCreate* create = GangCreate::singleton;
    ASSERT_NE(create, nullptr);
    // The name is measured after its outer spaces are cut. With them "  ab " would be five
    // characters, as long as "Bears", which is accepted; without them it is two and is refused
    // before anything is sent.
    create->getNameField()->setString("  ab ");
    create->getDeclarationField()->setString("We hunt");
    create->createClicked();
    EXPECT_TRUE(gangRequests(sent()).empty()) << "a name of two letters is too short";
    ASSERT_FALSE(AlertView::Instance()->queue().empty());
    EXPECT_EQ(AlertView::Instance()->queue().back().text, "帮派名称太短");
    create->getNameField()->setString(" Bears ");
    create->createClicked();
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kCreateGangReq}));
    // The body holds the name and then the declaration. The name arrives as "Bears" without its
    // spaces, so the cut text is what is sent and not just what is checked.
    wire::Reader in(asked[0].body);
    EXPECT_EQ(in.str(), "Bears");
    EXPECT_EQ(in.str(), "We hunt");

    // The answer has a success flag and an empty text but no gang name. The name the hero gets
    // below must therefore come from what the client kept of its own request.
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
    // Other gang requests may come before it, so just the last one is required to ask for the
    // details, by the new gang's name.
    EXPECT_EQ(asked.back().type, kDetailReq);
    EXPECT_EQ(wire::Reader(asked.back().body).str(), "Bears");
    // The tutorial's gang step sees the window and its page.
    guide::MyGang* guided = guide::open<guide::MyGang>();
    ASSERT_NE(guided, nullptr);
    EXPECT_TRUE(guided->isPageOpen());
    EXPECT_NE(guide::open<guide::MyGang_info>(), nullptr);
}

// Covers how the details answer fills the information page and switches its buttons, then the
// three things a member can do from there: change the notice, raise the gang's level and donate.
TEST_F(GangWindowsTest, TheInformationPageFollowsTheDetailsAndSendsNoticeLevelUpAndDonation) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    openGangTab(0);
    MyGang_info* info = MyGang_info::singleton;
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->getNoticeButton()->isEnabled()) << "until the details name the hero's post";
    sent();

    // Prosperity is 500 of the 800 needed, while funds are 9000 of 5000. The gang is thus short of
    // one thing alone, which the level-up check below relies on. The hero stands second and so may
    // edit the notice.
    deliver(kDetailRes, gangDetail("Bears", 3, 500, 800, 9000, 5000, {77, kHeroId}));
    EXPECT_STREQ(info->label("gangName")->getString(), "Bears");
    EXPECT_STREQ(info->label("gangLevelLab")->getString(), "3级");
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
    // The page tells its alerts apart by this tag, so a message with the tag alone is enough to
    // play the player's answer without opening the alert.
    levelUp.msgTag = MyGang_info::kLevelUpAlertTag;
    info->alertViewCallback(levelUp, kAlertBtnSure);
    EXPECT_TRUE(gangRequests(sent()).empty());
    // The numbers are worked out from the details: the next level is 3 + 1 = 4, the shortage is
    // 800 - 500 = 300, and 500 is what the gang has.
    EXPECT_EQ(AlertView::Instance()->queue().back().text, "升到4级还差繁荣度300，当前繁荣度500");
    // Prosperity now equals the need exactly. 800 of 800 is enough, so the same answer to the
    // alert sends the request this time.
    deliver(kDetailRes, gangDetail("Bears", 3, 800, 800, 9000, 5000, {77, kHeroId}));
    info->alertViewCallback(levelUp, kAlertBtnSure);
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kGangButtonReq}));
    // A gang operation is a single byte followed by a player id. Raising the level concerns no
    // other member, so the hero's own id goes with it.
    wire::Reader op(asked[0].body);
    EXPECT_EQ(static_cast<int8_t>(op.u8()), MyGang_info::kLevelUpOperation);
    EXPECT_EQ(static_cast<int32_t>(op.u32()), static_cast<int32_t>(kHeroId));

    struct Donation {
        const char* text;
        int32_t amount;
    };
    // Outer spaces are cut, and whatever is not a usable amount gives 0, including empty text and
    // text starting with a letter. 2147483647 is the largest 32-bit value and is kept; 99999999999
    // does not fit and gives 0 instead of a wrapped number.
    for (const Donation& d : {Donation{" 150 ", 150}, Donation{"0", 0}, Donation{"", 0}, Donation{"x5", 0},
                              Donation{"99999999999", 0}, Donation{"2147483647", 2147483647}}) {
        EXPECT_EQ(MyGang_info::donationAmount(d.text), d.amount) << d.text;
    }
}

// The children of a node that are of one kind, in child order.
template <class T>
std::vector<T*> childrenOf(CCNode* parent) {
    std::vector<T*> found;
    // The array can be null for a node without children, so the loop tests it before asking for
    // the count. Just direct children are looked at, and the pointers returned stay owned by the
    // parent.
    CCArray* children = parent->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* child = dynamic_cast<T*>(children->objectAtIndex(i))) found.push_back(child);
    }
    return found;
}

// The gang member menu a member row opened on the page, if any.
PlayerMenu* memberMenuOn(CCNode* page) {
    // Looks at direct children of the page alone, so the menu must be attached to the page itself
    // to be found. If there were several, the first in child order would be returned.
    const std::vector<PlayerMenu*> menus = childrenOf<PlayerMenu>(page);
    return menus.empty() ? nullptr : menus.front();
}

// Walks through the member page as the gang's master: paging, the menu on a row, kicking a member
// out, and then the window of join requests with its notice button. The list delivered at the
// start serves until it is replaced by a shorter one.
TEST_F(GangWindowsTest, MembersAndJoinRequestsFollowTheServer) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    Hero::Instance()->setGangPost(4);
    openGangTab(0);
    MyGang* gang = MyGang::singleton;
    ASSERT_NE(gang, nullptr);
    // The hero stands first and 601 second. This answer, not the member list, is what later makes
    // Ann's row show the assistant master's post.
    deliver(kDetailRes, gangDetail("Bears", 3, 0, 0, 0, 0, {kHeroId, 601}));
    sent();
    gang->openSegByIndex(1);
    MyGang_member* page = MyGang_member::singleton;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(MyGang_info::singleton, nullptr) << "one page at a time";
    std::vector<wire::Request> asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kMemberListReq}));
    EXPECT_STREQ(page->getQuitLabel()->getString(), "解散帮派") << "the master dissolves";

    Wire members;
    // The answer is page 2 of 3, so there is a page on both sides and both buttons can be tried.
    members.i32(2).i32(3).count(3);
    member(members, kHeroId, "Me", 1);
    member(members, 601, "Ann", 1);
    member(members, 602, "Bob", 0);
    deliver(kMemberListRes, members);
    EXPECT_STREQ(page->getPageLabel()->getString(), "2/3");
    EXPECT_TRUE(page->button(MyGang_member::kPreviousTag)->isEnabled());
    // Page 3 is asked for but not answered. The window therefore still stands on page 2, which the
    // repeated request further down confirms.
    page->buttonClicked(page->button(MyGang_member::kNextTag));
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kMemberListReq}));
    EXPECT_EQ(static_cast<int32_t>(wire::Reader(asked[0].body).u32()), 3);
    ASSERT_NE(page->cellOfMember(601), nullptr);
    EXPECT_STREQ(page->cellOfMember(601)->getPostLabel()->getString(), "副帮主");
    EXPECT_STREQ(page->cellOfMember(601)->getOnlineLabel()->getString(), "在线");
    ASSERT_NE(page->cellOfMember(602), nullptr);
    EXPECT_STREQ(page->cellOfMember(602)->getOnlineLabel()->getString(), "57年前")
        << "offline since the start of the clock, worded as the game words elapsed times";

    // The hero's own row opens nothing; another member's row opens the gang member menu on him, at
    // the page's centre; closing it deselects the row.
    cocos2d::extension::CCTableView* table = page->getTable();
    // Row 0 is the hero himself, because rows keep the order of the answer. No selection is shown
    // as -1.
    page->tableCellTouched(table, table->cellAtIndex(0));
    EXPECT_EQ(page->getSelectedId(), -1);
    EXPECT_EQ(memberMenuOn(page), nullptr);
    page->tableCellTouched(table, table->cellAtIndex(2));
    EXPECT_EQ(page->getSelectedId(), 602);
    EXPECT_TRUE(page->cellOfMember(602)->getIsSelect());
    PlayerMenu* menu = memberMenuOn(page);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayerMenuType(), PlayerMenu::kGangMenu);
    EXPECT_EQ(menu->getGangMemberId(), 602);
    EXPECT_EQ(menu->getAnchorPoint(), CCPoint(0.5f, 0.5f));
    EXPECT_EQ(menu->getPosition(), CCPoint(page->getContentSize().width / 2, page->getContentSize().height / 2));
    // A touch on another row while the menu is open: the touch's end must not take the new selection.
    CCNotificationCenter::sharedNotificationCenter()->postNotification("touchEnd");  // the opening tap ends
    EXPECT_EQ(memberMenuOn(page), menu);
    // The menu for 602 is still open here. Selecting 601 opens a new menu, and the touch end that
    // follows closes the old one; if that closing cleared the selection unconditionally, 601 would
    // lose it again.
    page->tableCellTouched(table, table->cellAtIndex(1));
    CCNotificationCenter::sharedNotificationCenter()->postNotification("touchEnd");
    EXPECT_EQ(page->getSelectedId(), 601);
    EXPECT_TRUE(page->cellOfMember(601)->getIsSelect());
    EXPECT_FALSE(page->cellOfMember(602)->getIsSelect());
    menu = memberMenuOn(page);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getGangMemberId(), 601);
    menu->closeView();
    EXPECT_EQ(memberMenuOn(page), nullptr) << "one menu at a time";
    EXPECT_EQ(page->getSelectedId(), -1);
    EXPECT_FALSE(page->cellOfMember(601)->getIsSelect());
    // Its kick entry asks before kicking the member out.
    page->tableCellTouched(table, table->cellAtIndex(2));
    menu = memberMenuOn(page);
    ASSERT_NE(menu, nullptr);
    // Button 5 is the kick entry. The menu closes at once and the row is deselected, so the
    // question that follows has to remember the member by itself.
    menu->buttonClicked(menu->getButton(5));
    EXPECT_EQ(memberMenuOn(page), nullptr) << "the menu closes after its action";
    EXPECT_EQ(page->getSelectedId(), -1);
    ASSERT_FALSE(AlertView::Instance()->queue().empty());
    // Taken as a copy, because the same message is answered twice: now, while Bob is listed, and
    // later, when he is not.
    AlertMsg kick = AlertView::Instance()->queue().back();
    EXPECT_EQ(kick.text, "确定要把Bob踢出帮派吗？");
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
    // The new list holds the hero alone. The old kick message still names 602, so answering it now
    // checks that the member is looked up again at the moment of the answer.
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
    // The parent of the page is the tab bar, so hiding it hides the page with its tabs. It comes
    // back when the request window is removed.
    EXPECT_FALSE(gang->getParent()->isVisible());
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kApplyListReq}));
    // The first byte selects what the answer means: 0 carries a page of applicants, 1 makes an
    // open window ask again, and 2 announces a new request. The numbers after it are page, page
    // count and the counted applicants.
    deliver(kApplyListRes, Wire().i8(0).i32(1).i32(1).count(1).i32(700).str("Cid").i8(2).i16(33).str("Let me in"));
    ASSERT_NE(requests->cellOfApplicant(700), nullptr);
    ASSERT_NE(requests->getScrollIndicator(), nullptr) << "the list has its scroll indicator";
    EXPECT_EQ(requests->getScrollIndicator()->getTarget(), requests->getTable());
    EXPECT_EQ(requests->getScrollIndicator()->getPosition(), requests->getTable()->getPosition() + CCPoint(815, 350));
    requests->tableCellTouched(requests->getTable(), requests->getTable()->cellAtIndex(0));
    EXPECT_EQ(requests->getSelectedId(), 700);
    // Viewing the applicant asks for his equipment, and the detail window then asks for his data.
    requests->menuChosen(MyGang_applyList::kViewDetails);
    // Read without the gang filter, since the equipment request lies outside the 0x900 range and
    // would be dropped by it.
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kEquipTableReq}));
    EXPECT_EQ(player_look_detail::getShownPlayerId(), 700);
    requests->menuChosen(MyGang_applyList::kFirstAnswer);
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kGangButtonReq}));
    // The first menu answer goes out as operation 1 with the applicant's id, in the same layout as
    // the kick: one byte, then the player.
    wire::Reader answer(asked[0].body);
    EXPECT_EQ(static_cast<int8_t>(answer.u8()), 1);
    EXPECT_EQ(static_cast<int32_t>(answer.u32()), 700);
    deliver(kApplyListRes, Wire().i8(1).i32(0).i32(0).count(0));
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kApplyListReq})) << "mode 1 asks for the page again";
    // Removed with cleanup and not just hidden, because it is the window's end that shows the gang
    // tab again.
    requests->removeFromParentAndCleanup(true);
    EXPECT_TRUE(gang->getParent()->isVisible()) << "closing shows the gang tab again";

    // A new request's notice puts the join-request button on the main screen; it opens the window.
    DynamicMenu* notices = DynamicMenu::create();
    ASSERT_NE(notices, nullptr);
    // The menu has to be part of the scene before the notice arrives, as the notice adds its
    // button to an existing menu.
    root()->addChild(notices, 0, UIHandle::kChildResident, 0);
    stepFrames(1);
    deliver(kApplyListRes, Wire().i8(2).i32(0).i32(0).count(0));
    ASSERT_TRUE(notices->hasButton(kDynamicMenuGangApply));
    sent();
    notices->buttonClicked(notices->getButton(kDynamicMenuGangApply));
    EXPECT_FALSE(notices->hasButton(kDynamicMenuGangApply)) << "seen once its window opens";
    ASSERT_NE(MyGang_applyList::singleton, nullptr);
    EXPECT_EQ(MyGang_applyList::singleton->getParent(), root());
    asked = gangRequests(sent());
    // Opening the window may send other gang requests too, so the check looks for the list request
    // among them instead of comparing the whole sequence.
    EXPECT_NE(std::find_if(asked.begin(), asked.end(), [](const wire::Request& r) { return r.type == kApplyListReq; }),
              asked.end());
}

// Reduces post requests to pairs of member id and post, so a test can compare them in one line:
// {601, 1} gives post 1 to member 601. A gang request of another type is reported as a failure but
// still decoded, so the caller sees it in the pairs as well.
std::vector<std::pair<int32_t, int32_t>> postRequests(const std::vector<wire::Request>& all) {
    std::vector<std::pair<int32_t, int32_t>> posts;
    for (const wire::Request& r : gangRequests(all)) {
        EXPECT_EQ(r.type, kPostReq);
        wire::Reader body(r.body);
        const auto id = static_cast<int32_t>(body.u32());
        posts.emplace_back(id, static_cast<int32_t>(body.u32()));
    }
    return posts;
}

// A touch on a select box flips it, then tells the dialog.
void touchBox(MyGang_offer* dialog, int post) {
    UDSelectBox* box = dialog->boxOfPost(post);
    // A fatal check inside a helper leaves the helper alone. The calling test goes on after a
    // missing box, with the failure recorded.
    ASSERT_NE(box, nullptr) << post;
    // The box is flipped before the dialog is told, because the dialog reads the box's new state.
    // Calling the callback without the flip would look like a touch with the opposite meaning.
    box->setSelected(!box->isSelected());
    dialog->selectBoxClicked(box);
}

// Opens the post dialog from the menu of two members, one who has a post and one who has none.
// Posts 1 to 3 are given at once, as post 1 shows here; post 4, the master's, goes through a
// question first.
TEST_F(GangWindowsTest, ThePostDialogAppointsFromTheMemberMenusAndAsksBeforeNamingAMaster) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    Hero::Instance()->setGangPost(4);
    openGangTab(0);
    MyGang* gang = MyGang::singleton;
    ASSERT_NE(gang, nullptr);
    deliver(kDetailRes, gangDetail("Bears", 3, 0, 0, 0, 0, {kHeroId, 601}));
    gang->openSegByIndex(1);
    MyGang_member* page = MyGang_member::singleton;
    ASSERT_NE(page, nullptr);
    Wire members;
    members.i32(1).i32(1).count(3);
    member(members, kHeroId, "Me", 1);
    member(members, 601, "Ann", 1);
    member(members, 602, "Bob", 0);
    deliver(kMemberListRes, members);
    sent();

    // The gang member menu of a row: the assistant master's dialog opens on post 3, appointing nothing yet.
    cocos2d::extension::CCTableView* table = page->getTable();
    page->tableCellTouched(table, table->cellAtIndex(1));
    // 601 is selected, so a call for 602 must be ignored.
    page->setOfferByMemberId(602);
    EXPECT_EQ(MyGang_offer::singleton, nullptr) << "only the selected member";
    PlayerMenu* menu = memberMenuOn(page);
    ASSERT_NE(menu, nullptr);
    // Button 1 of the member menu opens the post dialog for the selected member.
    menu->buttonClicked(menu->getButton(1));
    MyGang_offer* dialog = MyGang_offer::singleton;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), page);
    EXPECT_STREQ(dialog->getNameLabel()->getString(), "Ann");
    // 601 stood second in the details answer, which makes his post 3. The dialog starts with that
    // post as its choice, and a choice equal to the present post leaves the appoint button
    // disabled.
    EXPECT_EQ(dialog->getCurrentPost(), 3);
    EXPECT_EQ(dialog->getChosenPost(), 3);
    EXPECT_TRUE(dialog->boxOfPost(3)->isSelected());
    EXPECT_FALSE(dialog->getOfferButton()->isEnabled());

    struct Touch {
        int post;
        int chosen;
        bool canAppoint;
    };
    // Another post moves the choice; unticking it chooses none; the member's own post appoints nothing.
    for (const Touch& t : {Touch{2, 2, true}, Touch{2, -1, false}, Touch{3, 3, false}, Touch{1, 1, true}}) {
        touchBox(dialog, t.post);
        EXPECT_EQ(dialog->getChosenPost(), t.chosen) << t.post;
        EXPECT_EQ(dialog->getOfferButton()->isEnabled(), t.canAppoint) << t.post;
        // Checks the four boxes after each touch, so an old tick left behind is noticed. With the
        // choice at -1 no post matches, and the boxes must all be empty.
        for (int post = 1; post <= 4; ++post) {
            EXPECT_EQ(dialog->boxOfPost(post)->isSelected(), post == t.chosen) << t.post << " box " << post;
        }
    }
    dialog->offerClicked();
    EXPECT_EQ(postRequests(sent()), (std::vector<std::pair<int32_t, int32_t>>{{601, 1}}));
    stepFrames(1);
    EXPECT_EQ(MyGang_offer::singleton, nullptr) << "appointing closes the dialog";
    EXPECT_EQ(page->getSelectedId(), -1) << "the menu closed with its action";

    // The master's post asks first, and the answer still appoints after the dialog has gone.
    page->tableCellTouched(table, table->cellAtIndex(2));
    ASSERT_EQ(page->getSelectedId(), 602);
    menu = memberMenuOn(page);
    ASSERT_NE(menu, nullptr);
    menu->buttonClicked(menu->getButton(1));
    dialog = MyGang_offer::singleton;
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->getNameLabel()->getString(), "Bob");
    // Bob's id is not among the post holders, so the dialog has no present post to start from and
    // a new choice must be made first.
    EXPECT_EQ(dialog->getChosenPost(), -1) << "an ordinary member has no box ticked";
    touchBox(dialog, 4);
    dialog->offerClicked();
    EXPECT_TRUE(gangRequests(sent()).empty());
    stepFrames(1);
    EXPECT_EQ(MyGang_offer::singleton, nullptr);
    // A copy of the question, answered twice below. Cancel sends nothing and does not use the
    // question up; the later yes sends the post.
    AlertMsg confirm = AlertView::Instance()->queue().back();
    EXPECT_EQ(confirm.text, "确定要把帮主之位传给Bob吗？");
    ASSERT_NE(confirm.delegate, nullptr);
    // The dialog has already closed when the answer arrives, so the object that receives it must
    // outlive the dialog and know both the member and the post.
    confirm.delegate->alertViewCallback(confirm, kAlertBtnCancel);
    EXPECT_TRUE(gangRequests(sent()).empty());
    confirm.delegate->alertViewCallback(confirm, kAlertBtnSure);
    EXPECT_EQ(postRequests(sent()), (std::vector<std::pair<int32_t, int32_t>>{{602, 4}}));

    // Leaving the page takes its hooks from the gang menu.
    gang->openSegByIndex(0);
    // The menu is now created without the member page. Its button 1 must not reach the page that
    // has gone, and no dialog may open. The member can be missing from the data, hence the test
    // for null.
    PlayerMenu* later = PlayerMenu::createGangMenu(GangDataManager::Instance()->getMemberById(602));
    if (later) {
        root()->addChild(later);
        later->buttonClicked(later->getButton(1));
    }
    stepFrames(1);
    EXPECT_EQ(MyGang_offer::singleton, nullptr);
}

// A task as the server describes it. Lead types and leads are counted separately on the wire, so a
// test can give a task none of them or a negative type. State 0 is open; the task with state 1
// shows as finished.
struct BuildTask {
    int id;
    std::string name;
    int state;
    std::vector<int> leadTypes;
    std::vector<std::string> leads;
};

// The answer is laid out by column and not by task: first the tasks with their leads, then the
// progress texts, then the state bytes, then a second block of zero bytes. Each column needs an
// entry for each task in the same order, or the values would move to a neighbour.
Wire buildTasks(const std::vector<BuildTask>& tasks) {
    Wire body;
    body.i32(MyGang_build::kBuildType).count(static_cast<int64_t>(tasks.size()));
    for (const BuildTask& t : tasks) {
        body.i32(t.id).str(t.name).count(static_cast<int64_t>(t.leadTypes.size()));
        for (int v : t.leadTypes) body.i32(v);
        body.count(static_cast<int64_t>(t.leads.size()));
        for (const std::string& l : t.leads) body.str(l);
    }
    body.count(static_cast<int64_t>(tasks.size()));
    // The progress is made from the id's last digit, so that each row has its own text: task 81
    // gives "1/5" and task 84 gives "4/5".
    for (const BuildTask& t : tasks) body.str(std::to_string(t.id % 10) + "/5");
    std::string states;
    for (const BuildTask& t : tasks) states.push_back(static_cast<char>(t.state));
    return body.block(states).block(std::string(tasks.size(), '\0'));
}

// A task's awards: no first entries, and second entries of those amounts (build points, contribution).
Wire taskAwards(int id, const std::vector<std::string>& amounts) {
    Wire body;
    body.i32(id).count(0).count(static_cast<int64_t>(amounts.size()));
    for (const std::string& a : amounts) body.str("GANGBUILD").str("0").str(a).i32(-1).str("");
    return body.i16(0).i8(0);
}

std::string textOf(CCNode* label) {
    // Gives "?" for a null node or one that is not a text label, so a wrong label name fails the
    // comparison instead of stopping the test run with a null access.
    auto* ttf = dynamic_cast<CCLabelTTF*>(label);
    return ttf ? ttf->getString() : "?";
}

// The page asks for the tasks when it opens, shows a row for each, fetches their awards, and then
// follows the server's state and award messages. The four tasks are chosen to differ in lead and
// state.
TEST_F(GangWindowsTest, TheBuildingPageListsTheGangTasksAndLeadsToThem) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    openGangTab(0);
    MyGang* gang = MyGang::singleton;
    ASSERT_NE(gang, nullptr);
    deliver(kDetailRes, gangDetail("Bears", 3, 0, 0, 0, 0, {77, kHeroId}));
    sent();
    gang->openSegByIndex(3);
    MyGang_build* page = MyGang_build::singleton;
    ASSERT_NE(page, nullptr);
    std::vector<wire::Request> asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kResDataReq}));
    EXPECT_EQ(static_cast<int32_t>(wire::Reader(asked[0].body).u32()), MyGang_build::kBuildType);
    // Until the answer arrives the table has no rows, so nothing left from elsewhere is shown.
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0u);

    deliver(kResDataRes, buildTasks({{81, "Timber", 0, {ActiveConfig::kLeadTransfer}, {"town,5,6"}},
                                     {82, "Stone", 0, {}, {}},
                                     {83, "Walls", 0, {-1}, {"town,1,1"}},
                                     {84, "Iron", 1, {}, {}}}));
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 4u);
    std::vector<GangBuildCell*> rows;
    for (unsigned i = 0; i < 4; ++i) {
        // Taking the cells from the table is what builds the rows, and building a row asks for
        // that task's awards. This is why four award requests are expected right after the loop.
        rows.push_back(dynamic_cast<GangBuildCell*>(page->getTable()->cellAtIndex(i)));
        ASSERT_NE(rows.back(), nullptr) << i;
    }
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>(4, kAwardDataReq))) << "each task asks for its awards once";
    struct Row {
        const char* name;
        const char* progress;
        bool finished;
        const char* caption;
        bool enabled;
    };
    // A task without a lead, or with a negative one, is being done; one that is no longer open is finished.
    const Row expected[] = {{"Timber", "1/5", false, "前往", true},
                            {"Stone", "2/5", false, "进行中", false},
                            {"Walls", "3/5", false, "进行中", false},
                            {"Iron", "4/5", true, nullptr, false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(textOf(rows[i]->label("_taskNameLab")), expected[i].name) << i;
        EXPECT_EQ(textOf(rows[i]->label("_progressLab")), expected[i].progress) << i;
        EXPECT_EQ(rows[i]->getFinishFlag()->isVisible(), expected[i].finished) << i;
        EXPECT_EQ(rows[i]->getButton()->isVisible(), !expected[i].finished) << i;
        if (expected[i].finished) continue;
        EXPECT_EQ(textOf(rows[i]->label("_btnLab")), expected[i].caption) << i;
        EXPECT_EQ(rows[i]->getButton()->isEnabled(), expected[i].enabled) << i;
    }

    // Award counts: build points and contribution; a single entry leaves the contribution empty.
    deliver(kAwardDataRes, taskAwards(81, {"30", "5"}));
    deliver(kAwardDataRes, taskAwards(82, {"12"}));
    EXPECT_EQ(textOf(rows[0]->label("_buildLab")), "30");
    EXPECT_EQ(textOf(rows[0]->label("_offerLab")), "5");
    EXPECT_EQ(textOf(rows[1]->label("_buildLab")), "12");
    EXPECT_EQ(textOf(rows[1]->label("_offerLab")), "");
    // A row the table reuses for a task without award data keeps no counts of the task it showed.
    GangBuildCell* reused = GangBuildCell::createWithActiveId(ActiveMgr::Instance()->getActiveDataForTypeAndId(MyGang_build::kBuildType, 81));
    ASSERT_NE(reused, nullptr);
    ASSERT_TRUE(reused->initWithActiveId(ActiveMgr::Instance()->getActiveDataForTypeAndId(MyGang_build::kBuildType, 83)));
    EXPECT_EQ(textOf(reused->label("_buildLab")), "");
    EXPECT_EQ(textOf(reused->label("_offerLab")), "");
    EXPECT_EQ(reused->getActiveId(), 83);
    // A missing task is refused with false, and the cell is not given a new task.
    EXPECT_FALSE(reused->initWithActiveId(nullptr));
    sent();

    // "前往" takes the player where the task is done.
    rows[0]->buttonCallBack();
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kTransferReq}));
    rows[1]->buttonCallBack();
    EXPECT_TRUE(sent().empty()) << "no lead, nowhere to go";

    // The task's state follows the server; a claimed task of the page asks for the whole list again.
    deliver(kStateUpdate, Wire().i32(MyGang_build::kBuildType).i32(81).i8(2));
    EXPECT_TRUE(rows[0]->getFinishFlag()->isVisible());
    EXPECT_FALSE(rows[0]->getButton()->isVisible());
    sent();
    // Task 84 is in the page's list, so the claim reloads it. Id 999 is not, and the page stays
    // quiet.
    deliver(kGainRes, Wire().i32(84).i8(1).str(""));
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kResDataReq}));
    deliver(kGainRes, Wire().i32(999).i8(1).str(""));
    EXPECT_TRUE(sent().empty()) << "another page's award";

    // Leaving for another page and back asks again.
    gang->openSegByIndex(0);
    stepFrames(1);
    EXPECT_EQ(MyGang_build::singleton, nullptr);
    sent();
    gang->openSegByIndex(3);
    ASSERT_NE(MyGang_build::singleton, nullptr);
    std::vector<uint32_t> again = typesOf(sent());
    // Counts the list requests alone, since a page that opens again may send others beside it.
    EXPECT_EQ(std::count(again.begin(), again.end(), kResDataReq), 1);
}

// One activity's state with its start and end, in the same unit as the server time. Which of the
// two the page counts towards depends on the state.
Wire buttonState(int kind, int state, int64_t start, int64_t end) { return Wire().i8(kind).i8(state).i64(start).i64(end); }

// Carts of those health values, each rewarding (exp, coins, item 900 + level, icon 40 + level, share).
Wire cartInfo(int robOpen, int cartButton, int seconds, const std::vector<int>& health) {
    Wire body;
    body.i8(robOpen).i8(cartButton).i8(0).i32(seconds).count(static_cast<int64_t>(health.size()));
    for (size_t i = 0; i < health.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        body.i32(100 * level).i32(10 * level).i32(900 + level).i32(40 + level).i16(level);
    }
    body.count(static_cast<int64_t>(health.size()));
    for (int h : health) body.i32(h);
    return body.str("plain").i16(12).i16(34);
}

// Gives the leading byte of the state and cart requests, in the order sent, and passes over other
// types. For a state request this byte says which activity is asked about.
std::vector<int> kindsAsked(const std::vector<wire::Request>& requests) {
    std::vector<int> kinds;
    for (const wire::Request& r : requests) {
        if (r.type == kButtonStateReq || r.type == kCartInfoReq) kinds.push_back(static_cast<int8_t>(wire::Reader(r.body).u8()));
    }
    return kinds;
}

// Goes through the page's three segments in order: lava cave, gang war, escort cart. It checks
// that each asks for what it shows and that later answers change just the parts they concern.
TEST_F(GangWindowsTest, TheActivitiesPageFollowsTheServersStatesAndTheEscortCart) {
    CCSpriteFrame* war = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(MyGang_active::kWarFrame);
    CCSpriteFrame* rest = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(MyGang_active::kRestFrame);
    Hero::Instance()->getInfo()->setGangName("Bears");
    openGangTab(0);
    MyGang* gang = MyGang::singleton;
    ASSERT_NE(gang, nullptr);
    // The gang is level 2, which later decides the cart page shown first. The hero is not among
    // the post holders, so he starts without the right to sign the gang up.
    deliver(kDetailRes, gangDetail("Bears", 2, 0, 0, 0, 0, {77, 78, 79, 80}));
    sent();

    // The window's segment opens the page on the lava cave, which asks for its state.
    gang->segmentChoosedAtIndexCallback(nullptr, 4);
    MyGang_active* page = MyGang_active::singleton;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCurSeg(), 0);
    std::vector<wire::Request> asked = sent();
    EXPECT_EQ(typesOf(asked), (std::vector<uint32_t>{kButtonStateReq}));
    EXPECT_EQ(kindsAsked(asked), (std::vector<int>{0}));
    EXPECT_STREQ(page->label("_activeName")->getString(), "熔岩副本");
    EXPECT_FALSE(page->button(MyGang_active::kRongYanDongTag)->isEnabled()) << "until the state arrives";

    // Running (state 1 or 2) counts down to the end; the button opens only in state 1.
    const int64_t now = Global::Instance()->getServerTime();
    struct State {
        int state;
        bool enabled;
        const char* title;
        CCSpriteFrame* frame;
    };
    for (const State& st : {State{1, true, "距离结束：", war}, State{2, false, "距离结束：", war},
                            State{0, false, "距离开始：", rest}}) {
        deliver(kButtonStateRes, buttonState(0, st.state, now + 30000, now + 90000));
        EXPECT_EQ(page->button(MyGang_active::kRongYanDongTag)->isEnabled(), st.enabled) << st.state;
        EXPECT_STREQ(page->label("_timerTitleLab")->getString(), st.title) << st.state;
        EXPECT_TRUE(page->getStateSprite()->isFrameDisplayed(st.frame)) << st.state;
        EXPECT_TRUE(page->getTimerLayer()->isVisible());
        // State 0 counts down to the start, 30000 ahead; states 1 and 2 count to the end, 90000
        // ahead.
        const int64_t target = st.state == 0 ? 30000 : 90000;
        // The clock runs on between building the answer and reading the label, so up to 5000 below
        // the target is accepted, but nothing above it.
        EXPECT_GT(page->getLeftTime(), target - 5000) << st.state;
        EXPECT_LE(page->getLeftTime(), target) << st.state;
    }
    deliver(kDescRes, Wire().i32(1).str("Not this one"));
    deliver(kDescRes, Wire().i32(0).str("Lava rules"));
    EXPECT_EQ(page->getTextView()->getText(), "Lava rules");
    page->gangBtnCallBack(page->button(MyGang_active::kRongYanDongTag));
    asked = gangRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kGangButtonReq}));
    wire::Reader op(asked[0].body);
    EXPECT_EQ(static_cast<int8_t>(op.u8()), MyGang_active::kRongYanDongTag);
    EXPECT_EQ(static_cast<int32_t>(op.u32()), static_cast<int32_t>(kHeroId));

    // A start already past shows the zero clock, then the countdown goes at the next tick.
    deliver(kButtonStateRes, buttonState(0, 0, now - 1000, now + 1000));
    EXPECT_EQ(page->getLeftTime(), 0);
    EXPECT_TRUE(page->getTimerLayer()->isVisible());
    stepFrames(70);
    EXPECT_FALSE(page->getTimerLayer()->isVisible());

    // The war: two state requests; touching the chosen segment again asks nothing.
    page->segmentChoosedAtIndexCallback(page->getSegmentView(), 1);
    // The war needs two states, one for the battle and one for the sign-up, so kinds 1 and 2 are
    // asked for in that order.
    EXPECT_EQ(kindsAsked(sent()), (std::vector<int>{1, 2}));
    page->segmentChoosedAtIndexCallback(page->getSegmentView(), 1);
    EXPECT_TRUE(sent().empty());
    deliver(kButtonStateRes, buttonState(1, 1, now, now + 60000));
    EXPECT_TRUE(page->button(MyGang_active::kGangWarTag)->isEnabled());
    // Kept for an exact comparison after the sign-up answers, whose times are far later. If one of
    // those restarted the countdown, the value would jump.
    const int64_t left = page->getLeftTime();
    // The caption is not the button's own text but a label among its children, found by tag 1.
    auto signUpText = [&] {
        return std::string(dynamic_cast<CCLabelTTF*>(page->button(MyGang_active::kSignUpTag)->getChildByTag(1))->getString());
    };
    // Only an elder or higher signs the gang up (state 4); state 5 reads as signed up.
    struct SignUp {
        std::initializer_list<int64_t> posts;
        int state;
        bool enabled;
        const char* text;
    };
    // Both the state and the post count. In state 4 the plain member is refused and the elder in
    // third place may sign up; in state 3 even the assistant master finds the button disabled.
    for (const SignUp& su : {SignUp{{77, 78, 79, 80}, 4, false, "未报名"}, SignUp{{77, 78, 79, 80}, 5, false, "已报名"},
                             SignUp{{77, 78, kHeroId, 80}, 4, true, "报名"}, SignUp{{77, kHeroId, 79, 80}, 3, false, "报名"}}) {
        // The post is delivered before the state, so the state answer is judged with the hero's
        // new post.
        deliver(kDetailRes, gangDetail("Bears", 2, 0, 0, 0, 0, su.posts));
        deliver(kButtonStateRes, buttonState(2, su.state, now + 500000, now + 900000));
        EXPECT_EQ(page->button(MyGang_active::kSignUpTag)->isEnabled(), su.enabled) << su.state;
        EXPECT_EQ(signUpText(), su.text) << su.state;
    }
    EXPECT_EQ(page->getLeftTime(), left) << "the sign-up state leaves the countdown alone";

    // The escort cart: pages per cart level, opened on the gang's level.
    page->segmentChoosedAtIndexCallback(page->getSegmentView(), 2);
    EXPECT_EQ(kindsAsked(sent()), (std::vector<int>{1}));
    // Before any cart data arrives the name is made from the gang's level, 2.
    EXPECT_STREQ(page->label("_activeName")->getString(), "镖车2");
    EXPECT_FALSE(page->getCarInfoNode()->isVisible());
    deliver(kCartInfoRes, cartInfo(1, 0, 0, {}));
    EXPECT_EQ(page->getCartPageView(), nullptr) << "no carts, nothing shown";
    deliver(kCartInfoRes, cartInfo(1, 0, 45, {500, 800, 1200}));
    ASSERT_NE(page->getCartPageView(), nullptr);
    // The page view moves to its start page over several frames; the frames run here let it come
    // to rest before the page number is read.
    stepFrames(60);
    EXPECT_TRUE(page->getCarInfoNode()->isVisible());
    EXPECT_EQ(page->getPageCount(), 3);
    // Pages count from 0 while cart levels count from 1, so level 2 is page 1. With pages 0 to 2
    // there is a neighbour on both sides, and both arrows are enabled.
    EXPECT_EQ(page->getCurPage(), 1);
    EXPECT_STREQ(page->label("_activeName")->getString(), "镖车2");
    EXPECT_TRUE(page->getLeftButton()->isEnabled());
    EXPECT_TRUE(page->getRightButton()->isEnabled());
    EXPECT_STREQ(page->label("_robTips")->getString(), "劫镖开始了！");
    EXPECT_TRUE(page->button(MyGang_active::kWalkToCartTag)->isEnabled()) << "cart button 0 walks";
    EXPECT_FALSE(page->button(MyGang_active::kTeleportTag)->isEnabled());
    EXPECT_TRUE(page->getStateSprite()->isFrameDisplayed(war));
    ASSERT_EQ(page->getPageItems().size(), 3u);
    // Index 2 is the cart of level 3. Its rewards are in the order coins, experience, article,
    // which is not the order of the wire, where experience comes first.
    const auto& third = page->getPageItems()[2];
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[0]->type, "GOLDCOINBILL");
    EXPECT_EQ(third[1]->type, "EXPITEM");
    EXPECT_EQ(third[2]->type, "ARTICLEITEM");
    EXPECT_EQ(third[2]->key, "903");
    EXPECT_EQ(third[2]->iconId, 43);

    page->changePageCallBack(page->getRightButton());
    stepFrames(60);
    EXPECT_EQ(page->getCurPage(), 2);
    EXPECT_FALSE(page->getRightButton()->isEnabled());
    EXPECT_STREQ(page->label("_activeName")->getString(), "镖车3");

    // A reward cell of the shown cart opens that reward's tip on the window root; a cell naming an
    // entry the page does not hold opens nothing.
    auto tipsOnRoot = [&] { return childrenOf<ItemInfoView>(root()).size(); };
    // The cart nodes carry their level as tag, one more than the page number. Page 2 is therefore
    // the child with tag 3.
    CCNode* shownCart = page->getCartPageView()->getContainer()->getChildByTag(page->getCurPage() + 1);
    ASSERT_NE(shownCart, nullptr);
    const std::vector<UDPageCell*> rewardCells = childrenOf<UDPageCell>(shownCart);
    ASSERT_EQ(rewardCells.size(), 3u);
    UDPageCell* coinCell = rewardCells[0];
    ASSERT_EQ(coinCell->getIdentifier(), 0);
    page->cellTouchedForTimes(coinCell, 1);
    EXPECT_EQ(tipsOnRoot(), 1u);
    // Rewards are numbered 0 to 2, so 3 is the first number outside the list. The tip opened
    // before stays, which keeps the count at 1.
    coinCell->setIdentifier(3);
    page->cellTouchedForTimes(coinCell, 1);
    EXPECT_EQ(tipsOnRoot(), 1u) << "no fourth reward";
    coinCell->setIdentifier(0);

    // A later answer keeps the pages and follows the new count; the rob phase's end changes no button.
    deliver(kCartInfoRes, cartInfo(0, 1, 20, {500, 800}));
    EXPECT_EQ(page->getPageItems().size(), 3u);
    EXPECT_EQ(page->getPageCount(), 2);
    EXPECT_STREQ(page->label("_robTips")->getString(), "等待劫镖开始");
    EXPECT_TRUE(page->button(MyGang_active::kWalkToCartTag)->isEnabled());
    EXPECT_TRUE(page->getStateSprite()->isFrameDisplayed(rest));
    page->gangBtnCallBack(page->button(MyGang_active::kTeleportTag));
    // Read unfiltered, because the cart's teleport request is not in the gang range.
    asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kCartTeleportReq}));
    EXPECT_EQ(wire::Reader(asked[0].body).u8(), 1);

    // Leaving the page drops its answers.
    gang->openSegByIndex(0);
    stepFrames(1);
    EXPECT_EQ(MyGang_active::singleton, nullptr);
    // No check follows these two answers. The test passes if they go through the dispatch without
    // touching the page that has gone.
    deliver(kButtonStateRes, buttonState(0, 1, now, now + 1000));
    deliver(kCartInfoRes, cartInfo(1, 1, 20, {500}));
}

TEST_F(GangWindowsTest, TheWindowOpensTheActivitiesPageOnTheActivityAsked) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    openGangTab(0);
    MyGang* gang = MyGang::singleton;
    ASSERT_NE(gang, nullptr);
    deliver(kDetailRes, gangDetail("Bears", 2, 0, 0, 0, 0, {77}));
    sent();
    // The number holds both the page and the activity: 402 is page 4 with activity 2, the escort
    // cart.
    gang->openSegByIndex(402);
    MyGang_active* page = MyGang_active::singleton;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCurSeg(), 2);
    EXPECT_EQ(page->getSegmentView()->getSelectedIndex(), 2);
    // The cart request is the only one. Had the page first opened on its default segment, a state
    // request for the lava cave would stand before it.
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kCartInfoReq})) << "entering keeps the activity asked";
}

// The server's window message for the gang window: the menu's gang view opens on the default page,
// and an open gang window switches page in place instead of being closed.
TEST_F(GangWindowsTest, TheWindowMessageOpensTheGangWindowOrSwitchesTheOpenOne) {
    constexpr uint32_t kOpenWindowReq = 0x00001E35u;
    m_menu = hud()->getMainMenuPage();
    ASSERT_NE(m_menu, nullptr);

    // The hero has no gang here, so the check is made on the view's tag on the root and not on one
    // of the gang's pages.
    deliver(kOpenWindowReq, Wire().i32(31));
    stepFrames(1);
    ASSERT_NE(root()->getChildByTag(MainMenuPage::kGangTag), nullptr) << "without a gang the gang view opens";
    root()->closeViews();
    stepFrames(1);

    Hero::Instance()->getInfo()->setGangName("Bears");
    deliver(kOpenWindowReq, Wire().i32(31));
    stepFrames(1);
    MyGang* gang = MyGang::singleton;
    ASSERT_NE(gang, nullptr);
    EXPECT_EQ(gang->getShownPage(), 4) << "the default page";

    // Moves away from the default page first; otherwise page 4 at the end would prove nothing.
    gang->openSegByIndex(0);
    ASSERT_EQ(gang->getShownPage(), 0);
    deliver(kOpenWindowReq, Wire().i32(31));
    stepFrames(1);
    EXPECT_EQ(MyGang::singleton, gang);
    // The pointer being the same is not enough, so the node is also checked to be still on the
    // stage.
    EXPECT_TRUE(gang->isRunning()) << "the open window is not closed";
    EXPECT_EQ(gang->getShownPage(), 4);
    root()->closeViews();
    stepFrames(1);
}

// Opens the help from three places. The building page and the post dialog put it on themselves
// under a tag and are asked twice; the activities page puts it on the window root.
TEST_F(GangWindowsTest, TheGangPagesHelpButtonsOpenTheirHelp) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    Hero::Instance()->setGangPost(4);
    openGangTab(0);
    MyGang* gang = MyGang::singleton;
    ASSERT_NE(gang, nullptr);
    deliver(kDetailRes, gangDetail("Bears", 2, 0, 0, 0, 0, {kHeroId, 601}));
    // What is expected of a help window. A tag of -1 means that the tag is not compared, as for
    // the help on the root.
    struct Shown {
        CCNode* parent;
        CCPoint at;
        int z;
        int tag;
    };
    // Exactly one help must be found among the parent's children, which is how a second copy from
    // the repeated touch would show.
    auto expectOneHelp = [&](const char* what, const Shown& want) {
        const std::vector<SystemHelp*> helps = childrenOf<SystemHelp>(want.parent);
        ASSERT_EQ(helps.size(), 1u) << what;
        EXPECT_EQ(helps[0]->getPosition(), want.at) << what;
        EXPECT_EQ(helps[0]->getZOrder(), want.z) << what;
        if (want.tag >= 0) {
            EXPECT_EQ(helps[0]->getTag(), want.tag) << what;
        }
    };

    // The building page: above its centre; a second touch opens no second help.
    gang->openSegByIndex(3);
    MyGang_build* build = MyGang_build::singleton;
    ASSERT_NE(build, nullptr);
    build->guideView();
    build->guideView();
    const CCSize buildSize = build->getContentSize();
    expectOneHelp("building", {build, CCPoint(buildSize.width / 2, buildSize.height / 2 + 20), 10, MyGang_build::kHelpTag});

    // The post dialog: at its centre, once.
    gang->openSegByIndex(1);
    MyGang_member* page = MyGang_member::singleton;
    ASSERT_NE(page, nullptr);
    Wire members;
    // The dialog can be reached just through a member's menu, so a list with a second member is
    // delivered and that member's row is touched.
    members.i32(1).i32(1).count(2);
    member(members, kHeroId, "Me", 1);
    member(members, 601, "Ann", 1);
    deliver(kMemberListRes, members);
    page->tableCellTouched(page->getTable(), page->getTable()->cellAtIndex(1));
    PlayerMenu* menu = memberMenuOn(page);
    ASSERT_NE(menu, nullptr);
    menu->buttonClicked(menu->getButton(1));
    MyGang_offer* dialog = MyGang_offer::singleton;
    ASSERT_NE(dialog, nullptr);
    dialog->infoClicked();
    dialog->infoClicked();
    const CCSize dialogSize = dialog->getContentSize();
    expectOneHelp("post dialog", {dialog, CCPoint(dialogSize.width / 2, dialogSize.height / 2), 10, MyGang_offer::kHelpTag});

    // The activities page: on the window root at the screen's centre.
    gang->openSegByIndex(4);
    MyGang_active* active = MyGang_active::singleton;
    ASSERT_NE(active, nullptr);
    ASSERT_NE(active->button(MyGang_active::kHelpTag), nullptr);
    active->gangBtnCallBack(active->button(MyGang_active::kHelpTag));
    const CCSize screen = CCDirector::sharedDirector()->getWinSize();
    expectOneHelp("activities", {root(), CCPoint(screen.width / 2, screen.height / 2), 11, -1});
}

// Both battle lists are opened by a message from the server and not by a button. The sign-up list
// is sent twice to show that an open window is refilled, and closed again to show that the tab
// returns.
TEST_F(GangWindowsTest, GangBattleListsOpenOverTheGangWindowAndRefillInPlace) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    UDTabBar* bar = openGangTab(0);
    ASSERT_NE(bar, nullptr);
    Wire signUps;
    // In this message the numbers stand between the gang's name and its master: level, members,
    // limit. Bears have 30 of 30 and are full.
    signUps.count(2).str("Bears").i32(3).i32(30).i32(30).str("Ann").str("Owls").i32(1).i32(5).i32(30).str("Bob");
    deliver(0x00000965u, signUps);
    GangPvPList* list = GangPvPList::singleton;
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(bar->isVisible()) << "the gang tab hides under the list";
    ASSERT_EQ(list->getGangs().size(), 2u);
    // The table cell is just a holder; the content with the count label is its child with tag 1.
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
    // Five gangs with scores from 100 down to 96. Five rows are needed because the last must lie
    // beyond the ranks that have a medal.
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
    // The cell of rank 5 had no medal, and now takes the second gang's data with rank 2. The medal
    // must follow the rank passed in, not what the cell showed before.
    fifth->initWithData(result->getGangs()[1].get(), 2);
    EXPECT_EQ(fifth->medalShown(), "sign_s.png") << "a reused row moving to rank 2";
}

// The first byte of the message is its mode. Mode 1 leaves the main menu where it is; mode 0, the
// whole list, switches it to the gang view.
TEST_F(GangWindowsTest, AWholeOrganisationMemberListOpensTheGangViewOnTheMainMenu) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    m_menu = hud()->getMainMenuPage();
    ASSERT_NE(m_menu, nullptr);
    stepFrames(1);
    // The body is built in a local Wire and returned by value, so each call gives a fresh message
    // that differs in its mode alone.
    auto organisation = [](int mode) {
        Wire w;
        w.i8(static_cast<int8_t>(mode)).str("motto").str("notice").str("Bears").i64(0).i16(3).count(1);
        w.i32(601).str("Ann").i8(1).i16(20).i32(0).i32(0).i32(9).i64(0).i32(0).i8(1).i8(0);
        return w.i32(5000);
    };
    deliver(0x00002008u, organisation(1));
    EXPECT_NE(m_menu->getViewType(), kViewGang) << "only the whole list opens the gang view";
    deliver(0x00002008u, organisation(0));
    EXPECT_EQ(m_menu->getViewType(), kViewGang);
    stepFrames(1);
    EXPECT_NE(MyGang::singleton, nullptr);
}

// Calls the check directly, without the dialog. An empty result means that the input is accepted;
// otherwise the result names the failure.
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
    // Width is not the number of characters: one Chinese character is a long enough name, while
    // two Latin letters are too short. The declaration is limited too, with 100 letters accepted
    // and 51 Chinese characters refused.
    for (const Case& c : {Case{han, "ok", ""}, Case{"ab", "ok", "nameLengthLess"}, Case{eight, "ok", "nameLengthMore"},
                          Case{"Bears", "", "decLengthLess"}, Case{"Bears", fiftyOne, "decLengthMore"},
                          Case{"seven77", std::string(100, 'a'), ""}}) {
        EXPECT_STREQ(GangCreate::checkFailure(c.name, c.declaration), c.failure) << c.name;
    }
}

// The button aims at the fourth group of the ranking catalogue. If the server's catalogue is
// shorter, the list opens on the first group instead.
TEST_F(GangWindowsTest, TheRankingButtonOpensTheRankListAtTheGangEntry) {
    constexpr uint32_t kRankStructRes = 0x80000601u;
    struct Case {
        const char* name;
        int groups;
        uint32_t asked;  // group and ranking as two 16-bit numbers
    };
    // The group is in the upper 16 bits: group 3 with ranking 0 is 3 shifted by 16. The catalogue
    // with two groups has no index 3, so 0 is expected.
    for (const Case& c : {Case{"with a fourth entry", 4, 3u << 16}, Case{"without one", 2, 0u}}) {
        Wire catalogue;
        catalogue.count(c.groups);
        for (int g = 0; g < c.groups; ++g) catalogue.str("Group" + std::to_string(g)).strs({"Wealth,Funds"});
        deliver(kRankStructRes, catalogue);
        openGangTab(1);
        GangList* list = GangList::singleton;
        ASSERT_NE(list, nullptr) << c.name;
        sent();
        list->buttonClicked(list->button(GangList::kRankTag));
        RankList* ranks = RankList::openedView;
        ASSERT_NE(ranks, nullptr) << c.name;
        EXPECT_EQ(ranks->getGroupType(), static_cast<int>(c.asked >> 16)) << c.name;
        std::vector<wire::Request> got = sent();
        ASSERT_EQ(got.size(), 1u) << c.name << ": one ranking asked for";
        EXPECT_EQ(wire::Reader(got[0].body).u32(), c.asked) << c.name;
        // Both cases share one world. The windows are removed and the rank list's stored state is
        // reset, so the second case does not start from the first one's catalogue or view.
        root()->removeAllChildrenWithCleanup(true);
        RankList::reset();
    }
}

// Gang war statistics through the dispatch: the window opens once, the hero's row is red, the
// detail tab shows each side's result, and fewer than two gangs or a zero maximum stay safe.
TEST_F(GangWindowsTest, GangWarStatisticsOpenTheWarInformationWindowOnce) {
    // Appends one side of the war. The last four numbers are the same for both sides; of these the
    // test reads just 300, the total kill score.
    auto gang = [](Wire& w, const char* name, int score, int bossHp, int bossMax, int monsterHp, int monsterMax) {
        w.str(name).i32(score).i32(bossHp).i32(bossMax).i32(monsterHp).i32(monsterMax).i32(7).i32(12).i32(300).i32(40);
    };
    auto player = [](Wire& w, const char* name, int id, int career, int first, int second) {
        w.str(name).i32(id).str("Bears").i32(99).i8(static_cast<int8_t>(career)).i32(first).i32(second);
    };
    Wire detail;
    detail.count(2);
    // The scores are equal, so both sides must read as a draw. Bears have a monster maximum of 0,
    // which must give an empty bar and not a division by zero; Owls have 30 of 60, which gives
    // half a bar.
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
    // Fetches the row from the table at each call, through its tagged child.
    auto row = [&](unsigned i) {
        return dynamic_cast<GangWarInfoScoreCell*>(
            scores->getTable()->cellAtIndex(i)->getChildByTag(GangWarInfoScore::kScoreCellTag));
    };
    ASSERT_NE(row(0), nullptr);
    ASSERT_NE(row(1), nullptr);
    EXPECT_STREQ(row(0)->getLabel(2)->getString(), "御剑");
    // Ann's two scores are 10 and 5, so the total is 15. It is worked out by the client, as the
    // message has no such field.
    EXPECT_STREQ(row(0)->getLabel(5)->getString(), "15") << "the total is both scores";
    EXPECT_EQ(row(0)->getLabel(0)->getColor().g, 220);
    EXPECT_EQ(row(0)->getLabel(4)->getColor().g, 0) << "the second score is red";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(row(1)->getLabel(i)->getColor().g, 0) << "the hero's row is red, label " << i;
    GangWarInfoScoreCell* reused = row(1);
    // A player with id 5, so not the hero, and the same career as Ann. The cell was the hero's row
    // with red labels, and it must return to the ordinary colour.
    PlayerGangBattleInstancePassport other;
    other.text1 = "Zed";
    other.value1 = 5;
    other.value3 = 1;
    reused->updateSelf(&other);
    EXPECT_EQ(reused->getLabel(0)->getColor().g, 220) << "a reused row takes the other player's colours";
    EXPECT_STREQ(reused->getLabel(2)->getString(), "御剑");

    // An empty message, which would clear the window if it were taken. The two players found again
    // near the end show that it was not.
    Wire again;
    again.count(0).count(0);
    deliver(0x00000892u, again);
    EXPECT_EQ(GangWarInfoView::singleton, view) << "a second message while open is ignored";

    // Choosing the second tab creates the detail page, which is why its singleton is read after
    // this line and not before.
    view->getTabBar()->setTabAtIndexSelected(1);
    GangWarInfoDetail* sides = GangWarInfoDetail::singleton;
    ASSERT_NE(sides, nullptr);
    auto text = [&](const char* name) { return std::string(dynamic_cast<CCLabelTTF*>(sides->member(name))->getString()); };
    EXPECT_EQ(text("curScore1"), "平 50分");
    EXPECT_EQ(text("curScore2"), "平 50分");
    EXPECT_EQ(sides->markShown(1), GangWarInfoDetail::kDrawMark);
    EXPECT_EQ(sides->markShown(2), GangWarInfoDetail::kDrawMark);
    EXPECT_EQ(text("gangName2"), "Owls");
    EXPECT_EQ(text("killTotalScore1"), "300");
    // A bar is scaled by the current value over the maximum: 500 of 1000 gives 0.5.
    EXPECT_FLOAT_EQ(sides->member("groupBossHpBar1")->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sides->member("groupMonsterHpBar1")->getScaleX(), 0.0f) << "a zero maximum gives an empty bar";
    EXPECT_FLOAT_EQ(sides->member("groupMonsterHpBar2")->getScaleX(), 0.5f);

    // A single side is passed straight to the page. It wins with its 9 points, and the second
    // side's texts and mark from the earlier message must be cleared.
    GangWarGangs one;
    one.push_back(std::make_unique<GangBattlePassport>());
    one[0]->gangName = "Lone";
    one[0]->value1 = 9;
    sides->updateByDate(one);
    EXPECT_EQ(text("curScore1"), "胜 9分");
    EXPECT_EQ(sides->markShown(1), GangWarInfoDetail::kWinMark);
    EXPECT_EQ(text("gangName2"), "") << "a missing side stays empty";
    EXPECT_EQ(sides->markShown(2), "");

    // Going back builds the score page anew, so the old pointer must not be used and the singleton
    // is read again.
    view->getTabBar()->setTabAtIndexSelected(0);
    ASSERT_NE(GangWarInfoScore::singleton, nullptr);
    EXPECT_EQ(GangWarInfoScore::singleton->numberOfCellsInTableView(nullptr), 2u) << "rebuilt from the same players";
    UIHandle::Instance()->closeViews();
    stepFrames(1);
    EXPECT_EQ(GangWarInfoView::singleton, nullptr) << "the close buttons close every window";
}

// Here the notice arrives while no gang window is open. One touch on its button must open the gang
// window, turn it to the member page and open the requests on top.
TEST_F(GangWindowsTest, TheApplicationNoticeButtonOpensTheJoinRequests) {
    Hero::Instance()->getInfo()->setGangName("Bears");
    Hero::Instance()->setGangPost(4);
    DynamicMenu* row = DynamicMenu::create();
    // The button row is placed on the HUD before the message, so that it is there to receive the
    // new button.
    hud()->addChild(row);
    m_menu = hud()->getMainMenuPage();
    ASSERT_NE(m_menu, nullptr);
    deliver(kApplyListRes, Wire().i8(2).i32(0).i32(0).count(0));
    ASSERT_TRUE(row->hasButton(kDynamicMenuGangApply)) << "a new application is noticed";
    sent();

    row->buttonClicked(row->getButton(kDynamicMenuGangApply));
    stepFrames(1);
    EXPECT_FALSE(row->hasButton(kDynamicMenuGangApply)) << "seen once its window opens";
    ASSERT_NE(MyGang::singleton, nullptr);
    EXPECT_NE(MyGang_member::singleton, nullptr) << "on the member page";
    EXPECT_NE(MyGang_applyList::singleton, nullptr) << "with the join requests open";
    const std::vector<uint32_t> asked = typesOf(gangRequests(sent()));
    EXPECT_NE(std::find(asked.begin(), asked.end(), kApplyListReq), asked.end()) << "the requests are asked for";
    row->removeFromParentAndCleanup(true);
    // The notice checks are reached through the class and not through this row, so they are
    // emptied here to keep them from reaching the tests that run later.
    DynamicMenu::checks() = {};
}

}  // namespace
}  // namespace handlertest
