// The role creation screen: the name checks and the request they let through, the portraits and
// their preview, the dice over the random-name list, the keyboard lift and the way back.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "ShippedRoleWorld.h"
#include "WireCodec.h"
#include "UiFrames.h"
#include "app/Strings.h"
#include "entry/login/ServerList.h"
#include "core/CCNotificationCenter.h"
#include "ext/CCIMEDispatcher.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "support/ConnectedServer.h"
#include "ui/widgets/GEditBox.h"
#include "ui/widgets/UDButton.h"

// These cases build the role creation screen on a running scene, drive it through its own calls or
// through notifications and keyboard events, and compare the visible result. Random draws come
// from a queue in the fixture, filled before the screen enters, because entering already draws a
// portrait and a name. Animated results are read after enough frames have been stepped. The server
// cases add a connected test server, so a name that passes the checks can be followed into the
// request body.
USING_NS_CC;

namespace {

using RoleWorld = rolestest::ShippedRoleWorld;

// A derived fixture calls this SetUp first. The name lists set there are the ones the index
// comments in the cases refer to.
class GameCreateRoleTest : public RoleWorld {
protected:
    // The random values handed out in order; 0 once they run out.
    void pinRandom(std::vector<uint32_t> values) {
        m_random.assign(values.begin(), values.end());
        // The source captures the fixture by pointer, so it must not outlive the case; the base
        // TearDown resets it before anything else.
        GameCreateRole::setRandomSource([this] {
            if (m_random.empty()) return uint32_t(0);
            uint32_t v = m_random.front();
            m_random.pop_front();
            return v;
        });
    }
    void SetUp() override {
        RoleWorld::SetUp();
        useOwnNames(rolestest::plistDict(rolestest::keyArray("first_name", {"Li", "Wang"}) +
                                         rolestest::keyArray("mid_name", {"Xiao", "Da"}) +
                                         rolestest::keyArray("dl_name", {"Long", "Hu", "Feng"})));
    }
    // Hides the base method of the same name, which puts the role choice screen on stage instead.
    // One frame is stepped after adding, so anything to be pinned must be pinned before this call.
    GameCreateRole* screenOnStage() { return onStage(GameCreateRole::createCCBNode()); }
    std::string name(GameCreateRole* screen) { return screen->getNameField()->getText(); }
    std::deque<uint32_t> m_random;
};

TEST_F(GameCreateRoleTest, EnteringPicksAPortraitAndDrawsANameFromTheList) {
    // Portrait (4 >> 1) & 3 = 2; a two-part name: first_name[1], then dl_name[2].
    pinRandom({4, 2, 0, 2, 4});
    // The pinned portrait value is even, and the formula drops its lowest bit: 4 and 5 would both
    // give portrait 2.
    GameCreateRole* screen = screenOnStage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Global::Instance()->getLoginSeq(), GameCreateRole::kLoginSeq);
    EXPECT_EQ(screen->getChosenButton(), screen->getRoleButton(2));
    // Career and sex share one tag, career = tag / 2 and sex = tag % 2, so tag 4 gives 2 and 0.
    // The tag is not the button index, which is 2 here.
    EXPECT_EQ(screen->getCareer(), 2) << "tag 4";
    EXPECT_EQ(screen->getSex(), 0);
    EXPECT_EQ(name(screen), "WangFeng");
    EXPECT_STREQ(screen->getNameField()->getPlaceHolder(), Strings::shared()->strForKey("placeHolder", "inputRoleName"));
    const CCSize bg = screen->getRoleNameBg()->getContentSize();
    EXPECT_FLOAT_EQ(screen->getNameField()->getContentSize().width, bg.width - 30);
    EXPECT_EQ(screen->getNameField()->getReturnType(), cocos2d::extension::kKeyboardReturnTypeDone);
    // The height the keyboard case measures its lift from: a keyboard 300 high moves the screen by
    // 300 - 65.
    EXPECT_EQ(screen->getNameBgWorldY(), 65);

    CCNode* preview = screen->getCloud()->getChildByTag(GameCreateRole::kProfileTag);
    ASSERT_NE(preview, nullptr);
    EXPECT_FLOAT_EQ(preview->getAnchorPoint().y, 0.28f);
    EXPECT_TRUE(screen->getCareerTips()->isFrameDisplayed(
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("role_career_2_tip.png")));
    // The mark slides to the chosen button, so its position is compared only after the whole move
    // time has passed.
    advance(GameCreateRole::kMarkMove);
    EXPECT_EQ(screen->getSelectedMark()->getPosition(), screen->getRoleButton(2)->getPosition());

    // A three-part name: first_name[0], mid_name[1], dl_name[1].
    pinRandom({0, 0, 2, 2});
    screen->randomName();
    EXPECT_EQ(name(screen), "LiDaHu");
    EXPECT_GT(screen->getRandomBtn()->numberOfRunningActions(), 0u) << "the dice rolls";
}

// Covers both branches of chooseCareer: the button already chosen returns with nothing touched,
// while a different one replaces the preview and sends the mark off.
TEST_F(GameCreateRoleTest, ChoosingAnotherPortraitSwapsThePreviewAndTheSameOneChangesNothing) {
    pinRandom({0});
    GameCreateRole* screen = screenOnStage();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getChosenButton(), screen->getRoleButton(0));
    // The first slide of the mark has to end here, or the check for zero running actions below
    // would see that slide and not the effect of the second choice.
    advance(GameCreateRole::kMarkMove);
    CCNode* preview = screen->getCloud()->getChildByTag(GameCreateRole::kProfileTag);

    screen->chooseCareer(screen->getRoleButton(0));
    EXPECT_EQ(screen->getSelectedMark()->numberOfRunningActions(), 0u);
    EXPECT_EQ(screen->getCloud()->getChildByTag(GameCreateRole::kProfileTag), preview);

    // Button 1 carries tag 3, so career is 3 / 2 = 1 and sex is 3 % 2 = 1.
    screen->chooseCareer(screen->getRoleButton(1));
    EXPECT_EQ(screen->getCareer(), 1) << "tag 3";
    EXPECT_EQ(screen->getSex(), 1);
    EXPECT_EQ(screen->getCloud()->getChildrenCount(), 1u) << "one preview at a time";
    EXPECT_NE(screen->getCloud()->getChildByTag(GameCreateRole::kProfileTag), preview);
    // No frame has been stepped since the choice, so the mark must still be away from the button:
    // it slides and does not jump.
    EXPECT_NE(screen->getSelectedMark()->getPosition(), screen->getRoleButton(1)->getPosition());
    advance(GameCreateRole::kMarkMove);
    EXPECT_EQ(screen->getSelectedMark()->getPosition(), screen->getRoleButton(1)->getPosition());
}

TEST_F(GameCreateRoleTest, ADiceFrameMissingOrAnEmptyListLeavesNoGapForACrash) {
    // Only one frame of the roll is taken away, before the screen is made. The name list is still
    // complete, so the empty name below comes from the dice alone.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName("shaizi007.png");
    GameCreateRole* screen = screenOnStage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(name(screen), "") << "no dice, no name";
    // Each screen leaves the stage before the next is made, so the three parts of the case do not
    // share a scene with an older screen.
    screen->removeFromParentAndCleanup(true);

    // The frame back, as a sheet of the case's own.
    uitest::addFrame("shaizi007.png", 40, 40);
    // Two kinds of gap at once: mid_name is present with no entries, and dl_name is not in the
    // list at all. Only first_name can supply text.
    useOwnNames(rolestest::plistDict(rolestest::keyArray("first_name", {"Li"}) + rolestest::keyArray("mid_name", {})));
    pinRandom({0, 0, 0, 0});
    screen = screenOnStage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(name(screen), "Li") << "empty and missing lists add nothing";
    screen->removeFromParentAndCleanup(true);

    // An empty string leaves the list out of the package altogether, unlike the list with gaps
    // above.
    useOwnNames("");
    screen = screenOnStage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(name(screen), "");
    EXPECT_EQ(screen->getRandomBtn()->numberOfRunningActions(), 0u) << "no list, no roll";
}

TEST_F(GameCreateRoleTest, TheKeyboardLiftsTheScreenOnlyWhenItWouldCoverTheName) {
    GameCreateRole* screen = screenOnStage();
    ASSERT_NE(screen, nullptr);
    CCIMEDispatcher* ime = CCIMEDispatcher::sharedDispatcher();
    // The top of this keyboard, at 50, is below the name background at 65, so no lift is needed.
    ime->showKeyboard(CCRect(0, 0, 960, 50), 0.2f);
    advance(0.3f);
    EXPECT_FLOAT_EQ(screen->getPositionY(), 0) << "the name field stays above a low keyboard";
    ime->hideKeyboard(0.2f);

    ime->showKeyboard(CCRect(0, 0, 960, 300), 0.2f);
    // 0.3 s is 0.3 * 45 = 13.5, which becomes 14 frames, enough to outlast the 0.2 s keyboard
    // animation.
    advance(0.3f);
    // Lifted by 235, the name background that sat at 65 ends exactly on the keyboard's top edge at
    // 300.
    EXPECT_FLOAT_EQ(screen->getPositionY(), 300 - 65);
    ime->hideKeyboard(0.2f);
    advance(0.3f);
    EXPECT_FLOAT_EQ(screen->getPositionY(), 0);
}

TEST_F(GameCreateRoleTest, BackLeadsToTheServerListForANewAccountAndToTheRoleChoiceOtherwise) {
    LoginScene* scene = runLoginScene(3);
    ASSERT_NE(scene, nullptr);
    GameCreateRole* screen = GameCreateRole::createCCBNode();
    ASSERT_NE(screen, nullptr);
    scene->toLeft(screen);
    advance(LoginScene::kSlideSeconds);

    // The length of the role list decides where back leads, so it is set before back is pressed:
    // one role here, none further down.
    setRoles(1);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(GameCreateRole::kMenuBack);
    // The choice screen is made at once but held as the waiting view; it becomes the current
    // screen only after its figures have their images.
    GameChangeRole* choice = GameChangeRole::waitingView();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getMoveType(), GameChangeRole::kMoveTypeRight);
    screen->goBack();
    EXPECT_EQ(GameChangeRole::waitingView(), choice) << "a second press asks for nothing more";
    loadFigures(choice);
    stepFrames(6);
    EXPECT_EQ(scene->currentScreen(), choice);

    // Emptied before the new creation screen opens, so that pressing back there takes the route to
    // the server list.
    setRoles(0);
    choice->newRole();
    stepFrames(1);
    auto* again = dynamic_cast<GameCreateRole*>(scene->currentScreen());
    ASSERT_NE(again, nullptr);
    advance(LoginScene::kSlideSeconds);
    again->goBack();
    stepFrames(1);
    EXPECT_NE(dynamic_cast<ServerList*>(scene->currentScreen()), nullptr);
}

// Adds a live connection to the same world, for the cases that must see what is sent.
class GameCreateRoleServerTest : public GameCreateRoleTest {
protected:
    void SetUp() override {
        GameCreateRoleTest::SetUp();
        // A fatal failure here skips the case body, but googletest still runs TearDown.
        ASSERT_TRUE(link.start());
    }
    void TearDown() override {
        // The connection stops first, while the singletons the base TearDown destroys still exist.
        link.stop();
        GameCreateRoleTest::TearDown();
    }
    ConnectedServer link;
    // Bound to a member of link, so it has to stay declared after link: members are initialized in
    // declaration order.
    GameServer& server = link.server;
};

TEST_F(GameCreateRoleServerTest, NamesAreCheckedInOrderBeforeTheRequestGoesOut) {
    // (2 >> 1) & 3 = 1 picks button 1 with tag 3, which is where the career and sex in the request
    // come from.
    pinRandom({2});
    GameCreateRole* screen = screenOnStage();
    ASSERT_NE(screen, nullptr);
    const std::string wide = "\xE9\xBE\x99";  // one CJK character
    std::string sixWide, sevenWide;
    for (int i = 0; i < 6; ++i) sixWide += wide;
    sevenWide = sixWide + wide;
    const std::string bad = shippedText("roleNameUnvalid"), none = shippedText("inputRoleName");
    const std::string tooLong = shippedText("roleNameLong"), tooShort = shippedText("roleNameShort");
    struct Case { std::string name; std::string alert; };
    // The cases fix the order and the limits. "<" is also too short, yet the bad character is
    // reported, and "x>y|" names only one of its two. The upper limit fits a width of 12 with a
    // CJK character counted as two: six make 12 and pass, seven make 14 and fail. The lower limit
    // is not that width: one CJK character is refused while "ab" passes.
    for (const Case& c : {Case{"a|b", bad + "\"|\""}, Case{"<", bad + "\"<\""}, Case{"x>y|", bad + "\">\""},
                          Case{"", none}, Case{"   ", bad},
                          Case{"\xE3\x80\x80 \xE3\x80\x80", bad}, Case{"abcdefghijklm", tooLong},
                          Case{sevenWide, tooLong}, Case{"a", tooShort}, Case{wide, tooShort},
                          Case{"abcdefghijkl", ""}, Case{sixWide, ""}, Case{"ab", ""}}) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty log, so the exact count of one below belongs to this
        // name.
        server.clearRequests();
        screen->getNameField()->setText(c.name.c_str());
        screen->newRole();
        if (!c.alert.empty()) {
            EXPECT_EQ(alertTexts(), std::vector<std::string>{c.alert});
            // The queue is compared as a whole, so an alert left open would show up in the next
            // case.
            AlertView::Instance()->closeViewAndClearAllData();
            continue;
        }
        EXPECT_TRUE(alertTexts().empty());
        // The request travels over the connection, so it has to be awaited before the log is read.
        ASSERT_TRUE(server.waitForRequests(1));
        std::vector<wire::Request> sent = server.requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, uint32_t(OutgoingType::CREATE_PLAYER_REQ));
        // The reads follow the body's layout: career byte, sex byte, then the name, which must
        // arrive unchanged.
        wire::Reader body(sent[0].body);
        EXPECT_EQ(body.u8(), 1u) << "career of tag 3 / 2";
        EXPECT_EQ(body.u8(), 1u) << "sex of tag 3 % 2";
        EXPECT_EQ(body.str(), c.name);
        ASSERT_NE(WaitingLayer::existing(), nullptr);
        EXPECT_EQ(WaitingLayer::existing()->getLabel()->getString(), shippedText("roleCreating"));
        // An accepted name leaves the waiting layer up; it is hidden before the next name is
        // tried.
        WaitingLayer::existing()->hide();
    }
}

}  // namespace
