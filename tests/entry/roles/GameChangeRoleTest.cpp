// The role choice screen: card slots and pages, choosing, paging, the requests it sends to the
// scripted game server, the way it waits to be shown and the way back to the server list against
// a loopback account centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedRoleWorld.h"
#include "app/Strings.h"
#include "SampleWorld.h"
#include "WireCodec.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "entry/login/ServerList.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "httpserver/HttpServer.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResTextureCache.h"
#include "support/ConnectedServer.h"
#include "ui/widgets/UDButton.h"
#include "support/Eventually.h"

// Builds the screen from a list of made-up roles and checks it at three depths: card layout and
// touches on the stage alone, requests sent to a game server over a real connection, and the
// hand-over with the login scene. A screen that is to slide in first exists as a waiting view
// without a parent. It becomes the opened view once its figures have images and the scene is
// ready. Going back before that cancels it. The role list lives in Global, so tests that change it
// must call loadAllRoles to make the screen follow.
USING_NS_CC;

namespace {

using RoleWorld = rolestest::ShippedRoleWorld;

// Only role cards are in this array, in role order. The card with the create button is not among
// them and is reached through the button's parent. The index is not checked here, so it must be
// below the count.
RolePanel* cardAt(GameChangeRole* screen, unsigned i) {
    return static_cast<RolePanel*>(screen->getCards()->objectAtIndex(i));
}

// Compares against the frame in the shared cache, so the sheet that holds the name must already be
// loaded.
bool showsFrame(CCSprite* sprite, const char* name) {
    return sprite->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
}

class GameChangeRoleTest : public RoleWorld {};

// Up to three roles share the width with the create card at even steps of w / (roles + 2): one
// role sits at 320 and the create card at 640. From four on the page has five fixed columns with
// centres at 96, 288, 480, 672 and 864. With four roles the create card takes the last, with five
// or more there is none. A sixth role starts page two at 960 + 96 = 1056.
TEST_F(GameChangeRoleTest, CardsTakeTheirSlotsAndTheCreateCardFollowsUpToFourRoles) {
    const float w = 960;
    struct Case { int roles; int pages; std::vector<float> xs; float createX; };
    // A createX of -1 means that no create card is expected. With no roles there are 0 pages and
    // the create card stands alone at 480.
    for (const Case& c : {Case{0, 0, {}, w / 2}, Case{1, 1, {w / 3}, 2 * w / 3},
                          Case{3, 1, {w / 5, 2 * w / 5, 3 * w / 5}, 4 * w / 5},
                          Case{4, 1, {0.5f * w / 5, 1.5f * w / 5, 2.5f * w / 5, 3.5f * w / 5}, 4.5f * w / 5},
                          Case{5, 1, {0.5f * w / 5, 1.5f * w / 5, 2.5f * w / 5, 3.5f * w / 5, 4.5f * w / 5}, -1},
                          Case{7, 2, {0.5f * w / 5, 1.5f * w / 5, 2.5f * w / 5, 3.5f * w / 5, 4.5f * w / 5,
                                      w + 0.5f * w / 5, w + 1.5f * w / 5}, -1}}) {
        SCOPED_TRACE(c.roles);
        setRoles(c.roles);
        GameChangeRole* screen = screenOnStage();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getPages(), c.pages);
        // Without roles there are no figures to wait for, so the screen is ready at once.
        EXPECT_EQ(screen->isWaitingForImages(), c.roles > 0);
        EXPECT_FALSE(screen->getDeleteBtn()->isVisible());
        ASSERT_EQ(screen->getCards()->count(), c.xs.size());
        for (unsigned i = 0; i < c.xs.size(); ++i) {
            RolePanel* card = cardAt(screen, i);
            EXPECT_FLOAT_EQ(card->getPositionX(), c.xs[i]) << i;
            EXPECT_FLOAT_EQ(card->getPositionY(), 640 / 2 - 100) << i;
            EXPECT_EQ(card->getTag(), int(i));
            EXPECT_EQ(card->getID(), int(i));
            EXPECT_EQ(std::string(card->getNameLabel()->getString()), "Role" + std::to_string(i));
            // The made-up roles have ids from 100 up and a level of 10 plus the id's last digit,
            // so card 2 reads Lv.12.
            EXPECT_EQ(std::string(card->getLevelLabel()->getString()), "Lv." + std::to_string(10 + (100 + i) % 10));
            const std::vector<std::string> careers = Strings::shared()->textsForKey("careerMgr");
            ASSERT_EQ(careers.size(), 4u);
            // Careers repeat after four, so card 4 shows the same career text as card 0.
            EXPECT_EQ(card->getCareerLabel()->getString(), careers[i % 4]);
            ASSERT_NE(card->getFigure(), nullptr);
            // The first card is chosen as soon as the screen is built, so its figure alone has the
            // larger scale.
            EXPECT_FLOAT_EQ(card->getFigure()->getScale(), i == 0 ? RolePanel::kChosenFigureScale : RolePanel::kFigureScale);
            EXPECT_EQ(card->getFigure()->getInfo()->getCareer(), int8_t(i % 4));
            EXPECT_EQ(card->getFigure()->getInfo()->getDirection(), kDirectionDown);
        }
        if (c.createX < 0) {
            EXPECT_EQ(screen->getCreateButton(), nullptr);
        } else {
            ASSERT_NE(screen->getCreateButton(), nullptr);
            auto* empty = static_cast<RolePanel*>(screen->getCreateButton()->getParent());
            EXPECT_FLOAT_EQ(empty->getPositionX(), c.createX);
            // The empty card ignores touches so that it can never become the chosen role. Only the
            // button on it reacts.
            EXPECT_FALSE(empty->getTouchEnabled());
            EXPECT_STREQ(empty->getNameLabel()->getString(), "");
        }
        if (c.roles > 0) {
            EXPECT_EQ(screen->getChoosedTag(), 0);
            EXPECT_TRUE(showsFrame(cardAt(screen, 0), RolePanel::kChosenFrame));
            ASSERT_NE(RolePanel::sharedBackdrop(), nullptr);
            EXPECT_EQ(RolePanel::sharedBackdrop()->getParent(), screen->getContainer());
            EXPECT_EQ(RolePanel::sharedMark()->getParent(), cardAt(screen, 0));
        }
        screen->removeFromParentAndCleanup(true);
        // Backdrop and mark are shared by the cards and reached through static accessors. They
        // must be gone with the screen, or the next one built in this loop would start with nodes
        // from the old one.
        EXPECT_EQ(RolePanel::sharedBackdrop(), nullptr);
        EXPECT_EQ(RolePanel::sharedMark(), nullptr);
    }
}

TEST_F(GameChangeRoleTest, TouchingAnotherCardMovesTheChoiceAndTheChosenOneKeepsAttacking) {
    setRoles(3);
    GameChangeRole* screen = screenOnStage();
    ASSERT_NE(screen, nullptr);
    RolePanel* first = cardAt(screen, 0);
    RolePanel* second = cardAt(screen, 1);
    EXPECT_EQ(first->getFigure()->getInfo()->getState(), kRoleStateAttack);
    // Set back to standing by hand. Otherwise the state would still read as attacking and the
    // check below could not tell that a new attack had begun.
    first->getFigure()->getInfo()->setState(kRoleStateStand);
    advance(RolePanel::kAttackInterval + 0.05f);
    EXPECT_EQ(first->getFigure()->getInfo()->getState(), kRoleStateAttack) << "the attack comes again after 2 s";

    // Remembered before the tap, because the mark changes its parent at once while the backdrop
    // needs kBackdropGlide to reach the new card.
    const CCPoint startBackdrop = RolePanel::sharedBackdrop()->getPosition();
    touch().tap(second->convertToWorldSpace(ccp(90, 150)));
    EXPECT_EQ(screen->getChoosedId(), 1);
    EXPECT_EQ(screen->getChoosedTag(), 1);
    EXPECT_TRUE(showsFrame(second, RolePanel::kChosenFrame));
    EXPECT_TRUE(showsFrame(first, RolePanel::kFrame));
    EXPECT_EQ(first->getFigure()->getInfo()->getState(), kRoleStateStand);
    EXPECT_FLOAT_EQ(first->getFigure()->getScale(), RolePanel::kFigureScale);
    // The repeating attack is an action on the card. If it were left running, the card that lost
    // the choice would attack again after the interval.
    EXPECT_EQ(first->numberOfRunningActions(), 0u) << "no attack is pending on the un-chosen card";
    EXPECT_EQ(RolePanel::sharedMark()->getParent(), second) << "the mark moves at once";
    EXPECT_EQ(RolePanel::sharedBackdrop()->getPosition(), startBackdrop) << "the backdrop glides";
    advance(RolePanel::kBackdropGlide + 0.05f);
    // The backdrop belongs to the page container, not to a card, so its goal is worked out from
    // the card's bounding box: half a card width from the left edge and kBackdropLift above the
    // lower edge.
    const CCPoint spot = second->boundingBox().origin + ccp(second->getContentSize().width / 2, RolePanel::kBackdropLift);
    EXPECT_FLOAT_EQ(RolePanel::sharedBackdrop()->getPositionX(), spot.x);
    EXPECT_FLOAT_EQ(RolePanel::sharedBackdrop()->getPositionY(), spot.y);

    // Standing is set by hand again: if the second tap chose the card anew, the figure would go
    // back to attacking.
    second->getFigure()->getInfo()->setState(kRoleStateStand);
    touch().tap(second->convertToWorldSpace(ccp(90, 150)));
    EXPECT_EQ(second->getFigure()->getInfo()->getState(), kRoleStateStand) << "touching the chosen card changes nothing";
    touch().tap(second->convertToWorldSpace(ccp(90, RolePanel::kTouchHeight + 20)));
    EXPECT_EQ(screen->getChoosedTag(), 1) << "above the touch rectangle";
}

TEST_F(GameChangeRoleTest, SwipesOfMoreThanFiftyPointsTurnThePage) {
    setRoles(7);
    GameChangeRole* screen = screenOnStage();
    ASSERT_NE(screen, nullptr);
    CCNode* pages = screen->getContainer();
    struct Case { const char* name; float fromY; float dx; float pageX; };
    // The cases run in order on one screen, and each starts on the page the last one left. A move
    // of 50 snaps back and 51 turns the page. A swipe counts when its y is above 180 and at most
    // 460: 461 and 180 leave the second page in place, while 460 brings back the first.
    for (const Case& c : {Case{"a short swipe snaps back", 320, -50, 0}, Case{"a long swipe turns", 320, -51, -960},
                          Case{"no page after the last", 320, -300, -960}, Case{"above the band", 461, 200, -960},
                          Case{"on the band's lower edge", 180, 200, -960},
                          Case{"at the band's top edge", 460, 60, 0}, Case{"no page before the first", 320, 300, 0}}) {
        touch().drag(ccp(600, c.fromY), ccp(600 + c.dx, c.fromY));
        advance(1.0f);
        EXPECT_FLOAT_EQ(pages->getPositionX(), c.pageX) << c.name;
    }
    // Starts from the first page at 0. The finger has moved 80 to the left when the touch is
    // cancelled, which is past the limit of 50, so the page turns as it would on a normal release.
    touch().down(0, ccp(600, 320));
    touch().move(0, ccp(520, 320));
    touch().cancel(0);
    advance(1.0f);
    EXPECT_FLOAT_EQ(pages->getPositionX(), -960) << "a cancelled swipe settles on a page too";

    // Roles deleted while the second page shows: a page that still exists stays, a gone one gives way.
    Global::Instance()->getRoleList().pop_back();
    // Six roles still need two pages, so the position stays at -960. With five the second page is
    // gone and the container must return to 0, or the stage would show an empty page. Both are
    // checked without stepping a frame.
    screen->loadAllRoles();
    EXPECT_FLOAT_EQ(pages->getPositionX(), -960);
    Global::Instance()->getRoleList().pop_back();
    screen->loadAllRoles();
    EXPECT_EQ(screen->getPages(), 1);
    EXPECT_FLOAT_EQ(pages->getPositionX(), 0) << "the five roles left are in sight";
}

class GameChangeRoleServerTest : public RoleWorld {
protected:
    void SetUp() override {
        RoleWorld::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test continues without
        // a connection.
        ASSERT_TRUE(link.start());
    }
    void TearDown() override {
        // The connection is stopped before the base fixture takes down the world that the client
        // runs in.
        link.stop();
        RoleWorld::TearDown();
    }
    // What the client sent after the step, ending with a marker request so nothing is missed.
    std::vector<wire::Request> sentBy(const std::function<void()>& step) {
        server.clearRequests();
        step();
        NetworkLogic::send_message(GameMessageFactory::construct_OPTION_SELECT_REQ(9, 9, 9));
        // The first request may be one of the step's own, so this wait is not enough and the loop
        // below polls until the marker is the last one.
        EXPECT_TRUE(server.waitForRequests(1));
        std::vector<wire::Request> got;
        if (!testwait::eventually([&] {
                got = server.requests();
                return !got.empty() && got.back().type == GameMessageFactory_OPTION_SELECT_REQ();
            })) {
            // A function that returns a value cannot use ASSERT, so the failure is recorded and an
            // empty list returned.
            ADD_FAILURE() << "the marker never came";
            return {};
        }
        got.pop_back();
        return got;
    }
    static uint32_t GameMessageFactory_OPTION_SELECT_REQ() { return OutgoingType::OPTION_SELECT_REQ; }
    // Takes the first four bytes of the body as the role id. Both requests checked with it begin
    // with that field.
    static int32_t idIn(const wire::Request& request) {
        wire::Reader in(request.body);
        return static_cast<int32_t>(in.u32());
    }
    ConnectedServer link;
    // Refers into link, so link must stay declared before it: members are initialised in the order
    // of their declaration.
    GameServer& server = link.server;
};

TEST_F(GameChangeRoleServerTest, EnterAndDeleteSendTheChosenRolesId) {
    setRoles(2);
    // The wide character would end one byte past the question's limit.
    const std::string asked = shippedText("delRole").substr(0, shippedText("delRole").find("%s"));
    // The question's opening and the x's together fill kMaxDeleteText - 1 bytes. One byte is left,
    // but the character after them takes three in UTF-8, so it must be dropped whole.
    const size_t xs = GameChangeRole::kMaxDeleteText - asked.size() - 1;
    m_roles[1]->setName(std::string(xs, 'x') + "\xE9\xBE\x99");
    GameChangeRole* screen = screenOnStage();
    ASSERT_NE(screen, nullptr);

    std::vector<wire::Request> sent = sentBy([&] { screen->login(); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, uint32_t(OutgoingType::SELECT_PLAYER_REQ));
    EXPECT_EQ(idIn(sent[0]), 100);
    ASSERT_NE(WaitingLayer::existing(), nullptr);
    EXPECT_EQ(WaitingLayer::existing()->getLabel()->getString(), shippedText("enterGame"));
    WaitingLayer::existing()->hide();

    touch().tap(cardAt(screen, 1)->convertToWorldSpace(ccp(90, 150)));
    ASSERT_EQ(screen->getChoosedId(), 1);
    sent = sentBy([&] { screen->deleteRole(); });
    // An empty result is reliable here, because the marker sent after the step has already
    // arrived.
    EXPECT_TRUE(sent.empty()) << "deleting asks first";
    std::vector<std::string> texts = alertTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], asked + std::string(xs, 'x')) << "cut before the wide character, not through it";

    // A copy of the queued question, passed to the callback twice. Cancel sends nothing, and Sure
    // sends the delete request with id 101, the role on card 1.
    AlertMsg msg = AlertView::existing()->queue().front();
    sent = sentBy([&] { screen->alertViewCallback(msg, kAlertBtnCancel); });
    EXPECT_TRUE(sent.empty());
    sent = sentBy([&] { screen->alertViewCallback(msg, kAlertBtnSure); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, uint32_t(OutgoingType::DELETE_PLAYER_REQ));
    EXPECT_EQ(idIn(sent[0]), 101);

    // The reply's handler drops the role and rebuilds the screen.
    Global::Instance()->getRoleList().pop_back();
    GameChangeRole::openedView->loadAllRoles();
    // The chosen card was the one removed, so the choice falls back to 0. One role is left, which
    // puts the create card at 640 again.
    EXPECT_EQ(screen->getCards()->count(), 1u);
    EXPECT_EQ(screen->getChoosedId(), 0);
    ASSERT_NE(screen->getCreateButton(), nullptr);
    EXPECT_FLOAT_EQ(screen->getCreateButton()->getParent()->getPositionX(), 2 * 960.f / 3);

    // Only the list is emptied and the screen is not rebuilt, so it still shows a card. The three
    // calls must look at the list itself before they send.
    Global::Instance()->getRoleList().clear();
    sent = sentBy([&] {
        screen->login();
        screen->deleteRole();
        screen->doDeleteRole();
    });
    EXPECT_TRUE(sent.empty()) << "nothing to enter or delete without roles";
}

// A screen asked for with showViewAfterLoaded stays off the stage until its figures have images.
// The ten frames before loadFigures show that time alone does not release it.
TEST_F(GameChangeRoleTest, WaitsForFiguresAndTheLoginSceneThenSlidesIn) {
    LoginScene* scene = runLoginScene(3);
    ASSERT_NE(scene, nullptr);
    setRoles(2);
    GameChangeRole::showViewAfterLoaded(GameChangeRole::kMoveTypeLeft, -1);
    GameChangeRole* waiting = GameChangeRole::waitingView();
    ASSERT_NE(waiting, nullptr);
    stepFrames(10);
    EXPECT_EQ(GameChangeRole::openedView, nullptr) << "figures without images keep it back";
    EXPECT_EQ(waiting->getParent(), nullptr);

    loadFigures(waiting);
    stepFrames(6);
    EXPECT_EQ(GameChangeRole::waitingView(), nullptr);
    EXPECT_EQ(scene->currentScreen(), waiting);
    EXPECT_EQ(GameChangeRole::openedView, waiting);
    EXPECT_EQ(Global::Instance()->getLoginSeq(), GameChangeRole::kLoginSeq);
    EXPECT_FALSE(waiting->isWaitingForImages());
    // Six frames are fewer than the slide needs, so the screen is already the current one but has
    // not reached 0 yet.
    EXPECT_GT(waiting->getPositionX(), 0) << "sliding in from the right";
    advance(LoginScene::kSlideSeconds + 0.1f);
    EXPECT_FLOAT_EQ(waiting->getPositionX(), 0);

    // Once shown, the back key belongs to the login scene's other screens.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(GameChangeRole::kMenuBack);
    stepFrames(2);
    EXPECT_EQ(scene->currentScreen(), waiting);
}

TEST_F(GameChangeRoleTest, TheFiguresLoadTheirImagesOffStageBeforeTheScreenShows) {
    // The files must be written before the configurations are read, and those come before the
    // three animation files are loaded.
    ASSERT_TRUE(animdata::writeSampleWorld(resourceRoot()));
    ResManager::shared()->initAnimationImageConfigs();
    for (const char* file : {"full/3.dat", "full/4.dat", "full/5.dat"}) {
        CBAnimationManager::sharedCBAnimationMgr()->loadAnimationResource(file);
    }
    LoginScene* scene = runLoginScene(3);
    ASSERT_NE(scene, nullptr);
    setRoles(2);
    // The sample figures are drawn for career 0 and sex 0.
    for (auto& role : m_roles) {
        role->setAvatar(std::string(7, '\0'));
        role->setCareer(0);
        role->setSex(0);
    }
    GameChangeRole::showViewAfterLoaded(GameChangeRole::kMoveTypeLeft, -1);
    GameChangeRole* waiting = GameChangeRole::waitingView();
    ASSERT_NE(waiting, nullptr);
    stepFrames(1);
    EXPECT_FALSE(waiting->isAllRoleImageLoaded());
    // The sheets decode on the texture loader's worker: each frame waits for it to be idle.
    for (int frame = 0; frame < 300 && !GameChangeRole::openedView; ++frame) {
        ResTextureCache::shared()->waitForWorkerIdle(60000);
        stepFrames(1);
    }
    ASSERT_EQ(GameChangeRole::openedView, waiting);
    for (unsigned i = 0; i < 2; ++i) {
        PlayerBase* figure = cardAt(waiting, i)->getFigure();
        EXPECT_TRUE(figure->getDoingAnimation()) << i;
        // The figures got their images while off the stage, so this checks that they were started
        // when the screen was shown.
        EXPECT_TRUE(figure->isRunning());
    }
}

TEST_F(GameChangeRoleTest, TheLoginSceneBuiltForTheRoleListShowsTheScreenWithoutAnySlide) {
    setRoles(0);
    // The scene is built with the role list's own sequence number, so it opens the screen itself
    // and the test never calls showViewAfterLoaded. Having no roles means there is no wait for
    // images.
    LoginScene* scene = runLoginScene(GameChangeRole::kLoginSeq);
    ASSERT_NE(scene, nullptr);
    stepFrames(3);
    ASSERT_NE(GameChangeRole::openedView, nullptr) << "shown once the scene is on the stage";
    EXPECT_EQ(scene->currentScreen(), GameChangeRole::openedView);
    EXPECT_FLOAT_EQ(GameChangeRole::openedView->getPositionX(), 0);
    EXPECT_EQ(GameChangeRole::openedView->getMoveType(), GameChangeRole::kMoveTypeAdd);
}

TEST_F(GameChangeRoleTest, NewRoleSlidesCreationInUnlessFiveRolesExist) {
    LoginScene* scene = runLoginScene(3);
    ASSERT_NE(scene, nullptr);
    setRoles(5);
    GameChangeRole::showViewAfterLoaded(GameChangeRole::kMoveTypeLeft, -1);
    loadFigures(GameChangeRole::waitingView());
    stepFrames(6);
    GameChangeRole* screen = GameChangeRole::openedView;
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCreateButton(), nullptr);
    // Called directly, because with five roles there is no button to tap. The limit is therefore
    // kept by newRole too and not just by leaving the button out.
    screen->newRole();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("roleTooMany")});
    AlertView::Instance()->closeViewAndClearAllData();

    Global::Instance()->getRoleList().pop_back();
    screen->loadAllRoles();
    ASSERT_NE(screen->getCreateButton(), nullptr);
    // Tapping the button swaps the screen for role creation and takes it off the stage. The extra
    // reference keeps it valid for the parent check.
    screen->retain();
    touch().tap(screen->getCreateButton()->convertToWorldSpace(ccp(30, 30)));
    stepFrames(2);
    auto* creation = dynamic_cast<GameCreateRole*>(scene->currentScreen());
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(screen->getParent(), nullptr) << "the choice screen gave way";
    EXPECT_EQ(GameChangeRole::openedView, nullptr);
    EXPECT_EQ(Global::Instance()->getLoginSeq(), GameCreateRole::kLoginSeq);
    screen->release();
}

// Points the account centre at a local server and gives the user a name that needs encoding.
class GameChangeRoleBackTest : public RoleWorld {
protected:
    void SetUp() override {
        RoleWorld::SetUp();
        // The two calls make two equal strings, so data and size match, and both live until the
        // end of the statement.
        Global::Instance()->applyConfig(config().data(), config().size());
        Global::Instance()->getPlatformUserId() = "u 1&x";
    }
    std::string config() const {
        return "{\"server\": \"" + http.url("/") + "\", \"gameId\": \"g7\", \"serverlistMinVer_a\": \"3\", "
               "\"serverlistMaxVer_a\": \"4\"}";
    }
    // Body and status are copied into the handler, since it runs after this function has returned.
    // The query is kept in lastQuery, to be read after waitForAnswer.
    void answerWith(const std::string& body, int status = 200) {
        http.route("/app/getServerList", [this, body, status](const testpeer::HttpRequest& request) {
            lastQuery = request.query;
            return testpeer::HttpResponse::text(status, body, "application/json");
        });
    }
    void waitForAnswer() {
        cocos2d::extension::CCHttpClient::getInstance()->waitForAllResponses(60000);
        stepFrames(3);
    }
    testpeer::HttpServer http;
    std::string lastQuery;
};

TEST_F(GameChangeRoleBackTest, BackAsksForTheServerListAndSlidesItInOnCodeOne) {
    LoginScene* scene = runLoginScene(3);
    ASSERT_NE(scene, nullptr);
    setRoles(1);
    GameChangeRole::showViewAfterLoaded(GameChangeRole::kMoveTypeLeft, -1);
    loadFigures(GameChangeRole::waitingView());
    stepFrames(6);
    GameChangeRole* screen = GameChangeRole::openedView;
    ASSERT_NE(screen, nullptr);
    // The code is the text "1" here, and it is accepted as success.
    answerWith("{\"code\": \"1\", \"servers\": []}");
    touch().tap(screen->getGoBackBtn()->convertToWorldSpace(ccp(40, 32)));
    stepFrames(1);
    ASSERT_NE(WaitingLayer::existing(), nullptr);
    EXPECT_EQ(WaitingLayer::existing()->getLabel()->getString(), shippedText("wait"));
    waitForAnswer();
    // The space and & in the user id arrive as %20 and %26, so the id cannot split the query. The
    // game id and the two version limits come from the configuration.
    EXPECT_EQ(lastQuery, "act=getServerList&appId=g7&userId=u%201%26x&minVer=3&maxVer=4");
    EXPECT_NE(dynamic_cast<ServerList*>(scene->currentScreen()), nullptr);
    // The layer object still exists but has no parent, so hiding it takes it off the stage without
    // destroying it.
    EXPECT_EQ(WaitingLayer::existing()->getParent(), nullptr);
}

TEST_F(GameChangeRoleBackTest, TheBackKeyBeforeTheFiguresLoadedCancelsTheShowAndAFailureIsShown) {
    LoginScene* scene = runLoginScene(3);
    ASSERT_NE(scene, nullptr);
    // Kept to show that neither the cancelled screen nor the failed answer changes what the scene
    // displays.
    CCNode* before = scene->currentScreen();
    setRoles(1);
    GameChangeRole::showViewAfterLoaded(GameChangeRole::kMoveTypeLeft, -1);
    GameChangeRole* waiting = GameChangeRole::waitingView();
    ASSERT_NE(waiting, nullptr);
    answerWith("busy", 503);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(GameChangeRole::kMenuBack);
    // The waiting view is dropped during the post itself, before any frame or answer, so it cannot
    // open while the request is under way.
    EXPECT_EQ(GameChangeRole::waitingView(), nullptr);
    waitForAnswer();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("serverNoRes")});
    stepFrames(10);
    EXPECT_EQ(scene->currentScreen(), before) << "the screen never slides in after going back";
    EXPECT_EQ(GameChangeRole::openedView, nullptr);
}

}  // namespace

namespace {

TEST_F(RoleWorld, AMissingButtonIsNamedInTheLogAndTheScreenStillLoads) {
    // A layout of our own: the shipped one holds every button.
    writeFile("ccb/ccb/GameChangeRole.ccbi",
              "{\"format\": \"layout/1\", \"root\": {\"class\": \"GameChangeRole\", \"props\": {\"contentSize\": [960, 640]}}}");
    setRoles(1);
    // Standard error is captured only around the creation, so the log holds what loading wrote.
    // Fetching it also ends the capture.
    testing::internal::CaptureStderr();
    GameChangeRole* screen = GameChangeRole::createCCBNode();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(log.find("GameChangeRole.cpp function:onNodeLoaded line:"), std::string::npos) << log;
    EXPECT_EQ(screen->getCards()->count(), 1u);
    screen->login();  // no buttons needed to enter
    // The waiting layer shows that login got as far as sending its request, although the screen
    // has no button to start it.
    EXPECT_NE(WaitingLayer::existing(), nullptr);
}

}  // namespace
