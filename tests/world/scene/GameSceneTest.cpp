// The game scene on a real map with the scripted server: the entry sequence and what it sends,
// the 60-second limit, the back key, the welcome panel, music, taps and the clean-up on leaving.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "core/CCArray.h"
#include "core/CCKeypadDispatcher.h"
#include "core/CCNotificationCenter.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/ActivityDataManager.h"
#include "features/activities/RedPacketDataManager.h"
#include "features/activities/SignInData.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/gangs/OrganizationManager.h"
#include "features/items/DroppingManager.h"
#include "features/pets/PetDataManager.h"
#include "features/quests/TaskManager.h"
#include "features/quests/WelcomeView.h"
#include "features/social/MailData.h"
#include "roles/Team.h"
#include "hud/MainUIPage.h"
#include "roles/BattleSystem.h"
#include "roles/Effect.h"
#include "ext/CCBAnimationManager.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "roles/HangSettingManager.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "world/MiniMap.h"
#include "ui/widgets/StrokeLabel.h"
#include "world/ControlStick.h"

using namespace cocos2d;
using namespace scenetest;

namespace {

constexpr uint32_t kActivitiesInfoReq = 0x901;

// Entry runs in stages that the tests drive separately. makeHero comes first, enterWorld opens the
// scene behind its loading screen, the helper below steps on until the map is visible, and
// enterGame is called by hand where the server's reply would trigger it. A test that stops before
// enterGame still has the loading screen up, and it takes every touch, so tests that tap the map
// or the page call enterGame and step eight frames first.
class GameSceneTest : public SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        // The flag is static and outlives the scene. If an earlier test left it true,
        // HigherLevelsNeverSeeTheWelcomePanel would fail without any fault in its own entry.
        WelcomeView::showUIFlag = false;
    }
    void TearDown() override {
        // The base class takes the world down before the statics are reset, so whatever the
        // leaving scene writes to them is overwritten as well. The two page flags go back to true
        // because a new player's entry sets them to false.
        SceneWorld::TearDown();
        WelcomeView::showUIFlag = false;
        MainUIPage::_showDailyActiveView = true;
        MainUIPage::_showGameNoticeView = true;
    }

    // Enters the world up to the first complete view of tiles.
    GameScene* enterUntilMapShown(const std::string& map = kMapName) {
        // Returns null when the scene does not open or the map does not show, so a caller's
        // ASSERT_NE ends the test before anything uses a missing map.
        GameScene* scene = enterWorld(map);
        if (!scene) return nullptr;
        // The map pointer has to be tested before isVisible, because the scene has no map during
        // its first frames.
        if (!stepUntil([&] { return scene->getMap() && scene->getMap()->isVisible(); })) return nullptr;
        return scene;
    }
    static int welcomePanels() {
        int n = 0;
        CCArray* children = UIHandle::Instance()->getChildren();
        // A cocos2d node has no child array until its first child is added, so a null array counts
        // as zero panels.
        for (unsigned i = 0; children && i < children->count(); ++i) {
            n += dynamic_cast<WelcomeView*>(children->objectAtIndex(i)) ? 1 : 0;
        }
        return n;
    }
    int alertsFor(GameScene* scene) {
        int n = 0;
        // Counts only the alerts whose answer would go to this scene; an alert queued by anything
        // else does not disturb the tests.
        for (const AlertMsg& msg : AlertView::Instance()->queue()) n += msg.delegate == scene ? 1 : 0;
        return n;
    }
};

// Follows one entry from start to end, in this order: loading screen and first requests, two empty
// frames, the build of the map and the page, the first complete view of tiles, the enter request,
// and the reply that takes the loading screen away.
TEST_F(GameSceneTest, EntryBuildsTheSceneAfterTwoFramesAndAsksToEnterOnceTheViewIsComplete) {
    makeHero();
    GameScene* scene = enterWorld();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(GameScene::openedView, scene);
    EXPECT_EQ(Global::Instance()->getScene(), scene);
    EXPECT_EQ(scene->getTag(), GameScene::kSceneTag);
    LoadingLayer* loading = loadingOf(scene);
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->getEstimate(), GameScene::kFirstEstimate);
    EXPECT_EQ(loading->getZOrder(), GameScene::kLoadingZOrder);
    // These waits must not use up any of the scene's frames: the checks below still need the map
    // to be null, with exactly two frames to go.
    ASSERT_TRUE(waitForRequest(kMailListReq));
    ASSERT_TRUE(waitForRequest(kBuffQueryReq));

    // Two frames pass so the loading screen shows before the heavy work.
    EXPECT_EQ(scene->getMap(), nullptr);
    stepFrames(1);
    EXPECT_EQ(scene->getMap(), nullptr);
    stepFrames(1);
    ASSERT_NE(scene->getMap(), nullptr);
    // The countdown rests at -1 once the build has run, so later frames do not start it a second
    // time.
    EXPECT_EQ(scene->getLoadCountdown(), -1);
    EXPECT_EQ(LoadingLayer::getCurPercent(), 20);
    EXPECT_EQ(scene->getMap()->getZOrder(), GameScene::kMapZOrder);
    EXPECT_EQ(MainUIPage::existing()->getParent(), scene);
    EXPECT_EQ(UIHandle::Instance()->getParent(), scene);
    ASSERT_NE(scene->getFloaterLayer(), nullptr);
    EXPECT_EQ(scene->getFloaterLayer()->getZOrder(), GameScene::kFloaterZOrder);
    ASSERT_NE(scene->getStick(), nullptr);
    // The page and the scene must share one joystick object; with two, the one that the scene
    // shows or hides would not be the one the page works with.
    EXPECT_EQ(MainUIPage::existing()->getStick(), scene->getStick());

    // The hero stands on the layer at layer y = 768 - 400; the camera keeps it in view.
    Hero* hero = Hero::Instance();
    EXPECT_EQ(hero->getParent(), scene->getMap());
    EXPECT_TRUE(hero->getPosition().equals(CCPoint(300, 368)));
    // With the layer at y = -88, the hero at layer y 368 appears at screen y 280. At x the layer
    // stays at 0, so the hero is at screen x 300.
    EXPECT_TRUE(scene->getMap()->getPosition().equals(CCPoint(0, -88)));
    // The map exists by now, but its tiles are not all shown, so the enter request must still be
    // unsent.
    EXPECT_EQ(countRequests(kEnterGameReq), 0);

    ASSERT_TRUE(stepUntil([&] { return scene->getMap()->isVisible(); }));
    ASSERT_TRUE(waitForRequest(kEnterGameReq));
    EXPECT_TRUE(scene->isFirstEnter());

    // The reply's handler ends the entry: the screen completes and goes 0.1 s later.
    scene->enterGame();
    EXPECT_FALSE(scene->isFirstEnter());
    EXPECT_EQ(LoadingLayer::getCurPercent(), 100);
    stepFrames(8);
    EXPECT_EQ(loadingOf(scene), nullptr);
    // The hero at the map's upper left turns right, towards the centre.
    EXPECT_EQ(hero->getInfo()->getDirection(), 3);
    // No alert comes after the limit once the map was entered.
    advanceCoarsely(61);
    EXPECT_EQ(alertsFor(scene), 0);
}

// With the flag set, the scene finishes the entry by itself when the view is complete: the flag
// drops, the first entry ends and the percentage reaches 100, although the test never calls
// enterGame.
TEST_F(GameSceneTest, AdjustingTheHeroEntersWithoutAskingTheServer) {
    makeHero();
    GameScene* scene = enterWorld();
    ASSERT_NE(scene, nullptr);
    // Has to be set before the map is visible, since that is the moment when the scene picks
    // between asking the server and entering directly.
    scene->setAdjustingHeroPos(true);
    ASSERT_TRUE(stepUntil([&] { return scene->getMap() && scene->getMap()->isVisible(); }));
    EXPECT_FALSE(scene->getAdjustingHeroPos());
    EXPECT_FALSE(scene->isFirstEnter());
    EXPECT_EQ(LoadingLayer::getCurPercent(), 100);
    // Everything the client sent is on the wire before the mail request is counted twice.
    ASSERT_TRUE(waitForRequest(kBuffQueryReq));
    EXPECT_EQ(countRequests(kEnterGameReq), 0);
}

// A visible map does not stop the limit; only the entry itself does. enterGame is never called
// here, so the time runs out.
TEST_F(GameSceneTest, NoEntryWithinSixtySecondsOffersTheWayBackToLogin) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    // The limit also counts the time spent loading before this line. Stopping at 55 leaves up to
    // five seconds for that, and the next 6 bring the total to at least 61.
    advanceCoarsely(55);
    EXPECT_EQ(alertsFor(scene), 0);
    advanceCoarsely(6);
    ASSERT_EQ(alertsFor(scene), 1);
    EXPECT_EQ(scene->getAlertReason(), GameScene::kAlertTimeout);
    EXPECT_FALSE(AlertView::Instance()->queue().front().hasCancel);
    // Checked first because two empty strings would also be equal, and the comparison below would
    // then pass with no text at all.
    EXPECT_FALSE(shippedText("dlServerBusy").empty()) << "the alert's text ships";
    EXPECT_EQ(AlertView::Instance()->queue().front().text, shippedText("dlServerBusy"));

    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    stepFrames(1);
    // The timeout's confirmation goes to the login and sends no offline request, unlike the quit
    // alert of the back key, which sends one and ends the program.
    EXPECT_EQ(events.backToLogin, 1);
    EXPECT_EQ(countRequests(kOffLineReq), 0);
}

TEST_F(GameSceneTest, MissingMapFileLeavesTheScreenUpUntilTheLimit) {
    makeHero();
    GameScene* scene = enterWorld("nosuchmap");
    ASSERT_NE(scene, nullptr);
    // Five frames are more than the two the build waits for, so a null map here means that loading
    // failed and not that it is still to come.
    stepFrames(5);
    EXPECT_EQ(scene->getMap(), nullptr);
    EXPECT_NE(loadingOf(scene), nullptr);
    // Without a map layer there is nothing to put the hero on, so he exists but has no parent.
    EXPECT_EQ(Hero::Instance()->getParent(), nullptr);
    advanceCoarsely(61);
    EXPECT_EQ(alertsFor(scene), 1);
    // A tap with no map walks nowhere.
    touch().tap(CCPoint(400, 300));
    stepFrames(1);
    EXPECT_FALSE(Hero::Instance()->getMoveManager()->isMoving());
}

// isAlertShown is what keeps the second key press from queueing another alert. Either answer must
// clear it: if Cancel left it set, the back key would stay dead for the rest of the scene.
TEST_F(GameSceneTest, BackKeyTwiceShowsOneQuitAlertAndConfirmingQuits) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
    director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
    ASSERT_EQ(alertsFor(scene), 1);
    EXPECT_TRUE(scene->isAlertShown());
    EXPECT_TRUE(AlertView::Instance()->queue().front().hasCancel);

    // Cancel: nothing more, and the key works again.
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnCancel);
    // The answer is followed by one frame before its effects are checked, here and after the
    // confirmation below.
    stepFrames(1);
    EXPECT_FALSE(scene->isAlertShown());
    EXPECT_FALSE(director()->isEndRequested());
    director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
    ASSERT_EQ(alertsFor(scene), 1);

    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    stepFrames(1);
    ASSERT_TRUE(waitForRequest(kOffLineReq));
    EXPECT_TRUE(director()->isEndRequested());
    EXPECT_EQ(events.backToLogin, 0);
}

// The argument of makeHero is the hero's level, and level 1 is what brings the panel up.
TEST_F(GameSceneTest, NewPlayerSeesTheWelcomePanelOnTheFirstEntryOnly) {
    makeHero(1);
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    stepFrames(1);
    ASSERT_TRUE(WelcomeView::showUIFlag);
    EXPECT_EQ(welcomePanels(), 1);
    // The welcome panel takes the place of the daily activity and game notice views, so the entry
    // switches both off.
    EXPECT_FALSE(MainUIPage::_showDailyActiveView);
    EXPECT_FALSE(MainUIPage::_showGameNoticeView);

    // Removes the first panel, so that a count above zero after the map change could only come
    // from a second one.
    UIHandle::Instance()->removeAllChildren();
    // Set back to true so that a second run of the welcome step would be seen turning it off
    // again.
    MainUIPage::_showDailyActiveView = true;
    // Lets the second entry finish without a server reply. The scene clears the flag when it is
    // done, which makes the flag the signal to wait for below.
    scene->setAdjustingHeroPos(true);
    scene->exchangeMap(kMapName);
    ASSERT_TRUE(stepUntil([&] { return !scene->getAdjustingHeroPos(); }));
    EXPECT_EQ(welcomePanels(), 0);
    EXPECT_TRUE(MainUIPage::_showDailyActiveView);
}

// The shipped welcome panel is modal: what is tapped beside it reaches neither the map nor the page,
// and a tap on it confirms at once.
TEST_F(GameSceneTest, TheWelcomePanelTakesEveryTapAndATapOnItConfirms) {
    makeHero(1);
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    stepFrames(8);  // past the loading screen and the panel's opening zoom
    WelcomeView* welcome = WelcomeView::singleton;
    ASSERT_NE(welcome, nullptr);
    ASSERT_EQ(welcomePanels(), 1);
    EXPECT_TRUE(showsButtonArt(welcome->getConfirmButton(), "common_button_normal.png", "OK"));
    // The panel's corners on the screen.
    const CCPoint low = welcome->convertToWorldSpace(CCPoint(0, 0));
    const CCPoint high = welcome->convertToWorldSpace(
        CCPoint(welcome->getContentSize().width, welcome->getContentSize().height));
    EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= 960 && high.y <= 640)
        << "the panel lies on the screen: (" << low.x << ", " << low.y << ") to (" << high.x << ", " << high.y << ")";

    MoveManager* move = Hero::Instance()->getMoveManager();
    UDButton* mapButton = MainUIPage::existing()->getNaviMapBtn();
    ASSERT_NE(mapButton, nullptr);
    const CCPoint onMapButton =
        mapButton->convertToWorldSpace(CCPoint(mapButton->getContentSize().width / 2, mapButton->getContentSize().height / 2));
    // The third point lies on the map button, where a tap that got past the panel would open the
    // minimap. The first two would instead set the hero walking.
    for (const CCPoint& beside : {CCPoint(40, 40), CCPoint(120, 300), onMapButton}) {
        SCOPED_TRACE(testing::Message() << beside.x << ", " << beside.y);
        touch().tap(beside);
        stepFrames(1);
        EXPECT_FALSE(move->isMoving()) << "the map under the panel takes no tap";
        EXPECT_EQ(UIHandle::Instance()->getChildByTag(MiniMap::kWindowTag), nullptr) << "nor the page";
        EXPECT_EQ(WelcomeView::singleton, welcome);
    }

    // Well inside the panel, away from its button's own area.
    touch().tap(CCPoint((low.x + high.x) / 2 + 100, high.y - 20));
    stepFrames(1);
    EXPECT_EQ(WelcomeView::singleton, nullptr) << "a tap on the panel confirms";
    EXPECT_EQ(welcomePanels(), 0);
    TaskManager::DestoryInstance();  // made by the confirmation's first quest
}

TEST_F(GameSceneTest, EveryMapShowsTheNameFromItsFileOnThePage) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    StrokeLabel* label = MainUIPage::existing()->getMapNameLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), mapdata::sampleMap().showName.c_str());
    // The server's name of the map left is not the next map's name.
    label->setString("Old town");
    scene->setAdjustingHeroPos(true);
    scene->exchangeMap(kMapName);
    // Read with no frame in between, so exchangeMap must set the name itself and not leave it to
    // the later build of the map.
    EXPECT_STREQ(label->getString(), mapdata::sampleMap().showName.c_str());
}

TEST_F(GameSceneTest, TheMapButtonOpensTheMinimapWindow) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    stepFrames(8);
    UDButton* button = MainUIPage::existing()->getNaviMapBtn();
    ASSERT_NE(button, nullptr) << "the shipped page binds the map button";
    const CCSize size = button->getContentSize();
    // Half the content size is the button's centre in its own coordinates. Converting it to the
    // screen keeps the tap on target wherever the page's layout puts the button.
    touch().tap(button->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
    stepFrames(1);
    EXPECT_NE(dynamic_cast<MiniMap*>(UIHandle::Instance()->getChildByTag(MiniMap::kWindowTag)), nullptr);
}

TEST_F(GameSceneTest, AMapChangeTakesTheOldMapsDropsAway) {
    makeHero(2);
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    std::vector<std::unique_ptr<DropItem>> items;
    auto drop = std::make_unique<DropItem>();
    drop->setIndexOfContainer(0);
    // The clear time lies well ahead of the server's time, so the drop is not yet due to go and
    // only the map change can empty the list.
    drop->setClearTime(Global::Instance()->getServerTime() + 60000);
    items.push_back(std::move(drop));
    DroppingManager::onContainerAdded(6, 100, 100, 1, items);
    ASSERT_EQ(DroppingManager::Instance()->containerCount(), 1u);
    scene->exchangeMap(kMapName);
    EXPECT_EQ(DroppingManager::Instance()->containerCount(), 0u);
    DroppingManager::DestoryInstance();
}

TEST_F(GameSceneTest, HigherLevelsNeverSeeTheWelcomePanel) {
    makeHero(2);
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    // SetUp put the flag to false, so it is still false only if enterGame left it alone at level
    // 2.
    EXPECT_FALSE(WelcomeView::showUIFlag);
}

TEST_F(GameSceneTest, AnEntryWithoutTheWelcomePanelAsksForTheGameNoticeFirst) {
    constexpr uint32_t kServerNoticeReq = 0x980;
    // Level 2 matters: the welcome panel of a level 1 entry would turn the notice view off, and
    // nothing would be requested.
    makeHero(2);
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    MainUIPage::_showGameNoticeView = true;
    scene->enterGame();
    EXPECT_TRUE(waitForRequest(kServerNoticeReq));
}

// The lookup is static and needs no scene. It goes by the map's name: biwu25 still gives 3 while
// biwu26 gives 0, the value for names it does not know and for the empty one.
TEST_F(GameSceneTest, MusicTypeByMapName) {
    struct Case { const char* map; int type; };
    for (const Case& c : {Case{"hangzhou", 1}, Case{"youzhou", 1}, Case{"xinshoucun", 2}, Case{"youmingdong", 2},
                          Case{"biwu1", 3}, Case{"biwu25", 3}, Case{"lingxiaojing-hangzhou", 3}, Case{"zuixianju", 3},
                          Case{"biwu26", 0}, Case{"nosuchmap", 0}, Case{"", 0}}) {
        EXPECT_EQ(GameScene::musicTypeOf(c.map), c.type) << c.map;
    }
}

TEST_F(GameSceneTest, MapMusicStartsOnEntryAndAgainTenSecondsAfterItStops) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    auto* audio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    scene->enterGame();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // rfind with start position 0 can only match at the very beginning, so a result of 0 means
    // that the path starts with this text. The rest of the path is left open.
    EXPECT_EQ(audio->backgroundMusicPath().rfind("music/scene/2", 0), 0u) << audio->backgroundMusicPath();
    EXPECT_TRUE(audio->isBackgroundMusicLooping());

    audio->stopBackgroundMusic();
    // The check a second later sees it stopped; the retry comes 10 s after that.
    director()->advance(1.5);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    director()->advance(8.5);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    director()->advance(1.5);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "started again 10 s after the check saw it stop";
}

TEST_F(GameSceneTest, MusicSwitchedOffPlaysNothing) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    // Has to come before enterGame, which is where the map's music starts.
    player_setting_manager::Instance()->set_deny(GameScene::kMusicDenySetting, true, false);
    scene->enterGame();
    EXPECT_FALSE(CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
}

TEST_F(GameSceneTest, TapWalksTheHeroUnlessTheJoystickIsShown) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    stepFrames(8);
    MoveManager* move = Hero::Instance()->getMoveManager();

    // A shown joystick uses up the next tap. The same point is tapped twice so that the joystick
    // is the only difference between the two outcomes.
    scene->getStick()->show(true);
    touch().tap(CCPoint(700, 300));
    stepFrames(1);
    EXPECT_FALSE(scene->getStick()->isShown()) << "the tap only hides the joystick";
    EXPECT_FALSE(move->isMoving());

    touch().tap(CCPoint(700, 300));
    stepFrames(1);
    ASSERT_TRUE(move->isMoving());
    // Screen (700, 300), clear of the box in the middle and of the HUD's panels, on the layer
    // placed at (0, -88).
    const CCPoint layerPos = scene->getMap()->getPosition();
    // The walk's goal is in layer coordinates, so the layer's offset is taken off the screen
    // point: with (0, -88), x is 700 - 0 = 700 and y is 300 + 88 = 388.
    EXPECT_TRUE(move->getDestination().equals(CCPoint(700 - layerPos.x, 300 - layerPos.y)));
}

TEST_F(GameSceneTest, ATapLeavesAPullOrARushAlone) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    stepFrames(8);
    Hero* hero = Hero::Instance();
    RoleBase* self = hero;
    struct Case {
        const char* name;
        void (RoleBase::*set)(bool);
    };
    // Each state is set alone and cleared at the end of its round, so every one of them has to
    // hold the tap back by itself.
    for (const Case& c : {Case{"pulling", &RoleBase::setIsPulling}, Case{"being pulled", &RoleBase::setIsBeingPull},
                          Case{"rushing", &RoleBase::setIsRushing}}) {
        (self->*c.set)(true);
        // Serves as a witness: a tap that was acted on would break the automatic attack off, so a
        // flag that is still true shows that the tap was dropped before that step.
        SkillCenter::Instance()->setIsAutoAttack(true);
        touch().tap(CCPoint(700, 300));
        stepFrames(1);
        EXPECT_FALSE(hero->getMoveManager()->isMoving()) << c.name;
        EXPECT_TRUE(SkillCenter::Instance()->getIsAutoAttack()) << c.name << ": the tap breaks nothing off";
        (self->*c.set)(false);
    }
    // The skill centre is shared by all tests, so the attack is switched off and the instance
    // destroyed here.
    SkillCenter::Instance()->setIsAutoAttack(false);
    SkillCenter::DestoryInstance();
}

TEST_F(GameSceneTest, TapLeavesOneMarkerWhereThePlayerTapped) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    stepFrames(8);
    GMapLayer* map = scene->getMap();
    // Searches the layer anew on each call, so the result reflects the taps made so far. The name
    // check leaves out other effects lying on the map.
    auto markers = [&] {
        std::vector<Effect*> found;
        CCArray* children = map->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            auto* effect = dynamic_cast<Effect*>(children->objectAtIndex(i));
            if (effect && effect->getName() == GameScene::kTapMarker) found.push_back(effect);
        }
        return found;
    };
    for (const CCPoint& screen : {CCPoint(700, 300), CCPoint(650, 200)}) {
        touch().tap(screen);
        stepFrames(1);
        const std::vector<Effect*> shown = markers();
        ASSERT_EQ(shown.size(), 1u) << "the marker of the previous tap goes";
        // The marker sits on the map layer and not on the screen, so the tapped point is converted
        // to the layer's coordinates before comparing.
        EXPECT_TRUE(shown[0]->getPosition().equals(map->convertToNodeSpace(screen)));
        // For a map height of 768 this gives -766. Children with a lower z order are drawn first,
        // so the marker lies under everything on the layer at 0 or above.
        EXPECT_EQ(shown[0]->getZOrder(), 2 - map->getMapHeight());
    }
    // A marker that removed itself is not removed again by the next tap.
    markers()[0]->removeEffectFromParent();
    touch().tap(CCPoint(700, 300));
    stepFrames(1);
    EXPECT_EQ(markers().size(), 1u);
}

TEST_F(GameSceneTest, TouchOnChosenRolesIsLeftToThem) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    stepFrames(8);  // the loading screen takes every touch while it is up
    // With an entry in this list the touch belongs to the chosen roles, and the scene must not
    // turn it into a walk. The touch also has to empty the list, or the next tap would be taken
    // for the same roles.
    BattleSystem::Instance()->getChoosedRoles().push_back(Hero::Instance());
    Hero::Instance()->setIsDoubleChoosedTarget(true);
    touch().tap(CCPoint(600, 300));
    stepFrames(1);
    EXPECT_TRUE(BattleSystem::Instance()->getChoosedRoles().empty());
    EXPECT_EQ(Hero::Instance()->getTargetId(), Hero::Instance()->getId()) << "the touch chose the hero, not the scene";
    EXPECT_FALSE(Hero::Instance()->getMoveManager()->isMoving());
    // The shipped selection ring under the hero plays its look for a role that cannot be attacked.
    CCNode* holder = BattleSystem::Instance()->getChoosedRing();
    ASSERT_NE(holder, nullptr);
    // The ring's effect is the holder's child with tag 0. Each step down to the sequence name is
    // asserted, since a null at one of them would crash the next.
    auto* ring = dynamic_cast<Effect*>(holder->getChildByTag(0));
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->getAniMger(), nullptr);
    ASSERT_NE(ring->getAniMger()->getRunningSequenceName(), nullptr);
    EXPECT_STREQ(ring->getAniMger()->getRunningSequenceName(), "friend");
}

TEST_F(GameSceneTest, HurtFlashCoversTheScreenAndFades) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    // enterGame is not called, so the loading screen stays among the children throughout and the
    // count changes only through the flash.
    const unsigned before = scene->getChildrenCount();
    scene->showHurtEffect();
    EXPECT_EQ(scene->getChildrenCount(), before + 1);
    director()->advance(0.4);
    EXPECT_EQ(scene->getChildrenCount(), before);
}

// Gives every store a value that differs from its empty state before leaving; otherwise the checks
// at the end would pass even if nothing had been cleared.
TEST_F(GameSceneTest, LeavingTheWorldClearsThePlayersData) {
    makeHero();
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    stepFrames(8);

    TaskManager::Instance()->setCurTaskId(12);
    auto team = std::make_unique<Team>();
    team->addMember(7001);
    Team::setTeam(std::move(team));
    std::vector<std::unique_ptr<ClientMail>> mails;
    mails.push_back(std::make_unique<ClientMail>());
    MailData::Instance()->setMails(mails);
    std::vector<std::unique_ptr<Welfare>> welfares;
    welfares.push_back(std::make_unique<Welfare>());
    welfares.back()->type = "vip";
    WelfareManager::Instance()->setWelfares(welfares);
    VIPManager::Instance()->setUsedTimesForVipFunc("vipFunc", 2);
    ActiveMgr::Instance()->setUngained(20001, true);
    SignInData::Instance()->setSignState("\x03\x03\x02");
    RedPacketDataManager::Instance()->addRedPacketData(99, 0, 10, "Ann");
    HangSettingManager::Instance()->startHang();
    // Calling Instance() is enough to create these two. They are checked through existing()
    // afterwards, because Instance() would simply make them again.
    PetDataManager::Instance();
    OrganizationManager::Instance();
    Global::Instance()->setDeltaTime(1234);
    UIHandle::Instance()->addChild(CCNode::create(), 77);
    WelcomeView::showUIFlag = true;
    // Leaves an alert open whose delegate is the scene. It has to be withdrawn with the scene, or
    // its answer would be sent to a deleted object.
    scene->keyBackClicked();
    ASSERT_EQ(alertsFor(scene), 1);

    director()->replaceScene(CCScene::create());
    // replaceScene only takes effect with the next frame, so the old scene is still there until
    // the director has stepped.
    stepFrames(2);
    EXPECT_EQ(GameScene::existing(), nullptr);
    EXPECT_EQ(GameScene::openedView, nullptr);
    EXPECT_EQ(Global::Instance()->getScene(), nullptr);
    EXPECT_EQ(Hero::Instance(), nullptr);
    EXPECT_EQ(MainUIPage::existing(), nullptr);
    EXPECT_EQ(Global::Instance()->getMap(), nullptr);
    EXPECT_EQ(UIHandle::Instance()->getChildrenCount(), 0u);
    EXPECT_EQ(TaskManager::Instance()->getCurTaskId(), TaskManager::kNoTask);
    EXPECT_EQ(Team::getTeam(), nullptr);
    EXPECT_TRUE(MailData::Instance()->getMails().empty());
    EXPECT_TRUE(WelfareManager::Instance()->getWelfares().empty());
    EXPECT_EQ(VIPManager::Instance()->getUsedTimesForVipFunc("vipFunc"), 0);
    EXPECT_FALSE(ActiveMgr::Instance()->hasUngained());
    EXPECT_EQ(SignInData::Instance()->getTotalSignInCount(), 0);
    EXPECT_EQ(RedPacketDataManager::Instance()->count(), 0u);
    EXPECT_FALSE(HangSettingManager::Instance()->isHanging());
    EXPECT_EQ(PetDataManager::existing(), nullptr);
    EXPECT_EQ(OrganizationManager::existing(), nullptr);
    EXPECT_EQ(Global::Instance()->getDeltaTime(), 0);
    EXPECT_FALSE(WelcomeView::showUIFlag);
    EXPECT_EQ(AlertView::Instance()->queue().size(), 0u) << "the scene's alerts are withdrawn";

    // "offline" no longer reaches a scene that is gone.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(GameScene::kOfflineNotification);
    EXPECT_EQ(events.backToLogin, 0);

    // These instances remain after the scene is gone, partly because the checks above go through
    // Instance(). They are destroyed so that the next test starts with new ones.
    for (auto destroy : {&MailData::DestoryInstance, &WelfareManager::DestoryInstance}) destroy();
    VIPManager::DestoryInstance();
    ActiveMgr::DestoryInstance();
    SignInData::DestoryInstance();
    RedPacketDataManager::DestoryInstance();
    HangSettingManager::DestoryInstance();
    TaskManager::DestoryInstance();
}

TEST_F(GameSceneTest, AMapChangeEndsTheTowerExploreAndLeavingEmptiesTheShownBuffsAndTheCalendar) {
    makeHero();
    // One activity is loaded up front, so the count of 0 after leaving means that the calendar was
    // emptied.
    ActivityDataManager::Instance()->readJsonText(R"([{"name": "A", "key": 3, "page": 1, "activityType": 1}])");
    GameScene* scene = enterUntilMapShown();
    ASSERT_NE(scene, nullptr);
    scene->enterGame();
    EXPECT_TRUE(waitForRequest(kActivitiesInfoReq)) << "entering a map checks the activity calendar";
    stepFrames(8);

    RoleManager::Instance()->setAutoExplore(1);
    scene->exchangeMap(kMapName);
    // No frame is stepped after exchangeMap, so the explore has to end in the call itself, before
    // the new map is built.
    EXPECT_EQ(RoleManager::Instance()->getAutoExplore(), 0) << "the explore belonged to the map left";

    Buff buff;
    buff.setIid(41);
    // The buff is stored under its id first, then shown by that id. The assertion makes sure it
    // really is showing, so that the empty list after leaving means something.
    SkillCenter::Instance()->setBuff(buff);
    SkillCenter::Instance()->addBuff(41);
    ASSERT_TRUE(SkillCenter::Instance()->isBuffShowing(41));
    director()->replaceScene(CCScene::create());
    stepFrames(2);
    EXPECT_TRUE(SkillCenter::Instance()->getShowingBuff().empty());
    EXPECT_EQ(ActivityDataManager::Instance()->getDataCount(), 0);
    ActivityDataManager::DestoryInstance();
    RoleManager::DestoryInstance();
    SkillCenter::DestoryInstance();
}

// The notice arrives while the loading screen is up and before there is a map, so the scene must
// already listen from its opening. It goes straight to the login, with no alert to answer and no
// frame in between.
TEST_F(GameSceneTest, OfflineNoticeGoesBackToLogin) {
    makeHero();
    GameScene* scene = enterWorld();
    ASSERT_NE(scene, nullptr);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(GameScene::kOfflineNotification);
    EXPECT_EQ(events.backToLogin, 1);
}

}  // namespace
