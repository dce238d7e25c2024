// The player menu as a player reaches it from a name in the chat panel, and the requests its
// entries send to the scripted server.
#include <string>
#include <vector>

#include "ShippedHandlerWorld.h"
#include "core/CCNotificationCenter.h"
#include "hud/MainMenuPage.h"
#include "ui/MainWindow.h"
#include "ui/widgets/UDTabBar.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/OrganizationManager.h"
#include "net/records/GangRecords.h"
#include "features/social/ChatView.h"
#include "features/social/MailWrite.h"
#include "features/social/PlayerMenu.h"
#include "features/items/player_look_detail.h"
#include "features/social/SocialWindows.h"
#include "gfx/CCLabelTTF.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/widgets/TouchableLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace handlertest {
namespace {

// Also delivered below as an incoming message under this same number, without the top bit that
// kEquipTableRes carries.
constexpr uint32_t kFriendListReq = 0x00001E30u;
constexpr uint32_t kInviteReq = 0x00001E01u;
constexpr uint32_t kTradeReq = 0x00000401u;
constexpr uint32_t kFriendReq = 0x00001E26u;
constexpr uint32_t kGangButtonReq = 0x00000956u;
constexpr int32_t kAnn = 42;
constexpr uint32_t kEquipTableReq = 0x00000094u;
constexpr uint32_t kEquipTableRes = 0x80000094u;

// Looks at direct children only and returns the first menu found. A null parent, or one whose
// child array is null, gives null, so callers can also use it to check that no menu opened.
PlayerMenu* findMenu(CCNode* parent) {
    CCArray* children = parent ? parent->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* menu = dynamic_cast<PlayerMenu*>(children->objectAtIndex(i))) return menu;
    }
    return nullptr;
}

class PlayerMenuTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        Hero::makeInstance();
        // 7001 stands for the hero in all cases: a name label or gang member with this id must not
        // open a menu.
        Hero::Instance()->getInfo()->setId(7001);
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        ShippedHandlerWorld::TearDown();
    }
    // The first field of each request of a kind: the operation byte and the player id after it.
    struct Sent {
        uint32_t type;
        int operation;  // -1 for a request without one
        int32_t player;
    };
    // Empties the record through sent() and keeps the four kinds that name a player, in the order
    // they were sent. Requests of other kinds are dropped without notice, so a size check on the
    // result says nothing about them.
    std::vector<Sent> playerRequests() {
        std::vector<Sent> out;
        for (const wire::Request& r : sent()) {
            if (r.type != kInviteReq && r.type != kTradeReq && r.type != kFriendReq && r.type != kGangButtonReq) continue;
            wire::Reader in(r.body);
            // A trade body starts with the player id itself. Reading a byte first would eat into
            // the id and shift the rest; the other three kinds start with the operation. A byte
            // read cannot give -1, so it is free to mean "none".
            const int operation = r.type == kTradeReq ? -1 : in.u8();
            out.push_back({r.type, operation, static_cast<int32_t>(in.u32())});
        }
        return out;
    }
    // Calls the menu's handler directly with the button of that tag, without simulating a touch on
    // it.
    void click(PlayerMenu* menu, int tag) { menu->buttonClicked(menu->getButton(tag)); }
    // Ann as a gang member's row gives her.
    static GangMemberPojo gangAnn() {
        GangMemberPojo member;
        member.memberId = kAnn;
        member.name = "Ann";
        member.byte1 = 2;
        member.value1 = 33;
        return member;
    }
    // The shipped gang menu's entry text for a button.
    static std::string gangMenuText(int entry) { return Strings::shared()->strForKey("gang_member_menu", entry); }
};

TEST_F(PlayerMenuTest, ANameInTheChatPanelOpensTheMenuOfThatPlayer) {
    ChatView* panel = ChatView::createFromLayout();
    ASSERT_NE(panel, nullptr);
    root()->addChild(panel);
    stepFrames(1);
    TouchableLabel* self = TouchableLabel::create("Me", "Arial", 20);
    // The label's argument is the player id that the panel compares with the hero's.
    self->setArgument(7001);
    panel->touchableLabelTouched(self);
    EXPECT_EQ(findMenu(UIHandle::Instance()), nullptr) << "the hero's own name opens nothing";

    TouchableLabel* name = TouchableLabel::create("Ann", "Arial", 20);
    name->setArgument(kAnn);
    name->setStrArgument("Ann");
    name->setSenderHeadId(2);
    // The label joins the panel before the touch is reported. Its sender head id 2 comes back as
    // the menu's career, and its string argument as the player's name.
    panel->addChild(name);
    panel->touchableLabelTouched(name);
    PlayerMenu* menu = findMenu(UIHandle::Instance());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayerId(), kAnn);
    EXPECT_EQ(menu->getPlayerName(), "Ann");
    EXPECT_EQ(menu->getPlayerCareer(), 2);
    EXPECT_STREQ(menu->getNameLabel()->getString(), "Ann");
    EXPECT_FALSE(menu->getLevelLabel()->isVisible()) << "no level from a chat line";

    // A touch that ends after beginning outside closes it.
    menu->retain();
    // The menu was retained just above because the second notification takes it off its parent.
    // That could free it before getParent is read.
    CCNotificationCenter::sharedNotificationCenter()->postNotification("touchEnd");
    EXPECT_NE(menu->getParent(), nullptr) << "the opening touch began inside";
    CCNotificationCenter::sharedNotificationCenter()->postNotification("touchEnd");
    EXPECT_EQ(menu->getParent(), nullptr);
    // Balances the retain before the first notification.
    menu->release();
}

TEST_F(PlayerMenuTest, EntriesSendTheirRequestsAndFollowFriendAndGangState) {
    struct Case {
        const char* name;
        bool isFriend;
        std::string heroGang;
        int tag;
        Sent expected;
    };
    // Two tags are tried in both of their states. Tag 5 sends operation 0 for a stranger and 1 for
    // a friend; tag 7 sends 16 when the hero has no gang and 3 when he has one. The -1 of the
    // trade row matches what playerRequests gives for a body without an operation.
    const Case cases[] = {
        {"team invite", false, "", 1, {kInviteReq, 0, kAnn}},
        {"trade", false, "", 2, {kTradeReq, -1, kAnn}},
        {"befriend", false, "", 5, {kFriendReq, 0, kAnn}},
        {"unfriend", true, "", 5, {kFriendReq, 1, kAnn}},
        {"block", false, "", 6, {kFriendReq, 2, kAnn}},
        {"gang invite without a gang", true, "", 7, {kGangButtonReq, 16, kAnn}},
        {"gang with a gang", false, "Wolves", 7, {kGangButtonReq, 3, kAnn}},
    };
    sent();
    for (const Case& c : cases) {
        // Friends delivered for one case must not reach the next: "block" follows "unfriend" and
        // expects friend state 0 again.
        OrganizationManager::DestoryInstance();
        if (c.isFriend) {
            Wire friends;
            // A list of one friend, whose record begins with Ann's id. Finding that id is what
            // should turn the menu's friend state to 1.
            friends.i8(0).count(1).i32(kAnn).str("Ann").i8(2).i32(30).i16(0).str("").str("").i32(0).i8(1);
            deliver(kFriendListReq, friends);
        }
        // Set in every round, also to the empty name, because the hero lives through the whole
        // loop. It comes before createMenu, so that the menu is built with the gang state the case
        // describes.
        Hero::Instance()->getInfo()->setGangName(c.heroGang);
        PlayerMenu* menu = PlayerMenu::createMenu(kAnn, "Ann", 2, 30);
        ASSERT_NE(menu, nullptr) << c.name;
        root()->addChild(menu);
        EXPECT_EQ(menu->getFriendState(), c.isFriend ? 1 : 0) << c.name;
        EXPECT_EQ(menu->getGangState(), c.heroGang.empty() ? 0 : 1) << c.name;
        click(menu, c.tag);
        EXPECT_EQ(menu->getParent(), nullptr) << c.name << ": an entry closes the menu";
        std::vector<Sent> got = playerRequests();
        // Exactly one request per click. This is an ASSERT because got[0] is read next.
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].type, c.expected.type) << c.name;
        EXPECT_EQ(got[0].operation, c.expected.operation) << c.name;
        EXPECT_EQ(got[0].player, c.expected.player) << c.name;
    }
}

TEST_F(PlayerMenuTest, TheMailEntryOpensTheWritingWindowForThePlayer) {
    ASSERT_NE(hud()->getMainMenuPage(), nullptr) << "the HUD's menu opens the window";
    PlayerMenu* menu = PlayerMenu::createMenu(kAnn, "Ann", 2, 30);
    ASSERT_NE(menu, nullptr);
    root()->addChild(menu);
    click(menu, 4);
    // The window is looked for only after a frame has run since the click.
    stepFrames(1);
    ASSERT_NE(MailWrite::openedView, nullptr);
    EXPECT_EQ(MailWrite::openedView->getReceiverField()->getString(), "Ann");
    EXPECT_FALSE(MailWrite::toWrite) << "the next mail tab opens the mail box again";
}

TEST_F(PlayerMenuTest, TheGangMenuOfAMemberActsOnTheGangAndRefusesTheHeroOrAWrongMenuText) {
    GangMemberPojo member = gangAnn();
    // A copy that differs from the accepted member in its id alone, so the refusal can have no
    // other cause.
    GangMemberPojo hero = member;
    hero.memberId = 7001;
    EXPECT_EQ(PlayerMenu::createGangMenu(&hero), nullptr) << "not for the hero himself";
    EXPECT_EQ(PlayerMenu::createGangMenu(nullptr), nullptr);
    // The expected text is built from the shipped format and not written out, so the test follows
    // the table's wording. The search for '%' then makes sure that no unfilled place is left in
    // the expectation itself.
    const std::string level = fillParts(Strings::shared()->strForKey("gangText", "levelFormat"), {"33"});
    EXPECT_EQ(level.find('%'), std::string::npos) << "the shipped level text takes the level: " << level;

    std::vector<int32_t> offered;
    std::vector<int32_t> kicked;
    // Both callbacks hold references to the local vectors, so they must be unset before this
    // function returns.
    PlayerMenu::setGangMemberPage({[&](int32_t id) { offered.push_back(id); }, [&](int32_t id) { kicked.push_back(id); }});
    sent();
    // Each round needs a new menu because an entry closes the one it was clicked in. The five
    // clicks should give two requests and one call of each callback, which leaves one click
    // without an effect counted here.
    for (int tag : {1, 2, 3, 5, 6}) {
        PlayerMenu* menu = PlayerMenu::createGangMenu(&member);
        ASSERT_NE(menu, nullptr);
        root()->addChild(menu);
        EXPECT_EQ(menu->getPlayerMenuType(), PlayerMenu::kGangMenu);
        EXPECT_EQ(std::string(menu->getLevelLabel()->getString()), level);
        // The entry's text is a child label of the button, found by its tag, and not a property of
        // the button.
        auto* label = dynamic_cast<CCLabelTTF*>(menu->getButton(tag)->getChildByTag(PlayerMenu::kButtonLabelTag));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::string(label->getString()), gangMenuText(tag));
        EXPECT_EQ(dynamic_cast<UDButton*>(menu->getButton(3))->isEnabled(), false) << "only the master appoints";
        click(menu, tag);
    }
    // Drops the callbacks while the vectors they refer to are still alive.
    PlayerMenu::setGangMemberPage({});
    EXPECT_EQ(offered, (std::vector<int32_t>{kAnn}));
    EXPECT_EQ(kicked, (std::vector<int32_t>{kAnn}));
    // The order of the two requests follows the order of the tags in the loop, so the invitation
    // comes before the friend request.
    std::vector<Sent> got = playerRequests();
    ASSERT_EQ(got.size(), 2u) << "an unknown member gets no post";
    EXPECT_EQ(got[0].type, kInviteReq);
    EXPECT_EQ(got[1].type, kFriendReq);
    EXPECT_EQ(got[1].operation, 0) << "befriend";

    // A table of the case's own: a gang menu text of one entry, which the shipped table cannot show.
    useOwnStrings("<key>gang_member_menu</key><array><string>G0</string></array>");
    // Has to follow useOwnStrings, as the lookup below must see the new table and not data loaded
    // from the shipped one.
    ResManager::shared()->resetNpkData();
    // The same member was accepted in the loop above, so the text table is the only thing left to
    // refuse.
    EXPECT_EQ(PlayerMenu::createGangMenu(&member), nullptr) << "no eight-entry gang menu text";
    // The fixture's own TearDown does not name this singleton, so the tests that open gang menus
    // drop it themselves.
    GangDataManager::DestoryInstance();
}

// "Details", the first entry of the player menu and of a gang member's menu, asks for the player's worn
// items; the server's answer opens his detail window, which asks for his information.
TEST_F(PlayerMenuTest, TheDetailsEntryOfBothMenusOpensThePlayersDetailWindowThroughTheServer) {
    GangMemberPojo member = gangAnn();
    sent();
    // The ordinary menu goes first, then the gang menu. Both must send the same single request for
    // the same entry.
    for (bool gangMenu : {false, true}) {
        PlayerMenu* menu = gangMenu ? PlayerMenu::createGangMenu(&member) : PlayerMenu::createMenu(kAnn, "Ann", 2, 30);
        ASSERT_NE(menu, nullptr) << gangMenu;
        root()->addChild(menu);
        click(menu, 0);
        std::vector<wire::Request> got = sent();
        // Compares the whole list of types, so an extra request of any kind fails too. It also
        // guarantees that got[0] exists.
        ASSERT_EQ(typesOf(got), (std::vector<uint32_t>{kEquipTableReq})) << gangMenu;
        EXPECT_EQ(static_cast<int32_t>(wire::Reader(got[0].body).u32()), kAnn);
        EXPECT_EQ(player_look_detail::getShownPlayerId(), kAnn);
    }
    // The answer begins with the id that the click stored as the shown player. One delivery after
    // the loop is enough, because both rounds asked about Ann.
    deliver(kEquipTableRes, Wire().i32(kAnn).i64s({-1}));
    ASSERT_NE(player_look_detail::openedView, nullptr);
    EXPECT_EQ(player_look_detail::openedView->get_player_id(), kAnn);
    // The last round emptied the record, so this holds only what was sent since the answer
    // arrived.
    std::vector<Sent> asked = playerRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, kFriendReq);
    EXPECT_EQ(asked[0].operation, 5) << "the player's information";
    EXPECT_EQ(asked[0].player, kAnn);
    GangDataManager::DestoryInstance();
}

TEST_F(PlayerMenuTest, TheGangMenusLevelFillsOnlyTheNumberPlacesOfItsTableText) {
    GangMemberPojo member;
    member.memberId = kAnn;
    member.name = "Ann";
    member.value1 = 33;
    std::string entries = "<key>gang_member_menu</key><array>";
    // Eight entries, G0 to G7, are what createGangMenu needs to return a menu. With fewer it gives
    // null and the level text would never be reached.
    for (int i = 0; i < 8; ++i) entries += "<string>G" + std::to_string(i) + "</string>";
    entries += "</array>";
    // Texts of the case's own: table texts of other conversions than the shipped one. A table text
    // is outside input: its places take the level as a text, never through printf.
    const std::pair<const char*, const char*> cases[] = {
        {"Lv %d", "Lv 33"}, {"%s\xE7\xBA\xA7", "33\xE7\xBA\xA7"}, {"%s Lv %d", "33 Lv "}, {"Lv", "Lv"}};
    // With one value to give, "%s Lv %d" becomes "33 Lv ": the first place takes the level and the
    // second is left empty. "Lv" has no place and stays as it is, and the bytes after "%s" in the
    // second text must come through unchanged.
    for (const auto& [format, shown] : cases) {
        // The entries are written again with each format, so that every table used here can build
        // a menu.
        useOwnStrings(entries + "<key>gangText</key><dict><key>levelFormat</key><string>" +
                      format + "</string></dict>");
        ResManager::shared()->resetNpkData();
        PlayerMenu* menu = PlayerMenu::createGangMenu(&member);
        ASSERT_NE(menu, nullptr) << format;
        EXPECT_STREQ(menu->getLevelLabel()->getString(), shown) << format;
    }
    GangDataManager::DestoryInstance();
}

}  // namespace
}  // namespace handlertest
