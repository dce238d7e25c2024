#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MovieWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "core/CCScene.h"
#include "features/quests/movie/DialogScene.h"
#include "features/quests/movie/MovieShader.h"
#include "roles/CMonster.h"
#include "roles/HangSettingManager.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "roles/NPC.h"
#include "roles/RoleManager.h"
#include "support/CompiledLua.h"
#include "ui/widgets/UDButton.h"
#include "world/GMapLayer.h"
#include "world/GameScene.h"

USING_NS_CC;

namespace {

using movietest::MovieWorld;

class MovieHouseTest : public MovieWorld {
protected:
    // A movie file with the line every movie starts with.
    static std::string movie(const std::string& body) { return "require \"data/scene/base\"\n" + body; }
    RoleBase* actor(size_t index) {
        const auto& actors = house()->getActors();
        return index < actors.size() ? actors[index] : nullptr;
    }
    size_t actorCount() { return house()->getActors().size(); }
    CCScene* scene() { return director()->getRunningScene(); }
};

TEST_F(MovieHouseTest, AMoviePlaysOncePerPlayerWithItsFlagSetBeforeItRuns) {
    writeScenes({{"movie07.lua", movie("mh:npc('guard', 1, pt(10, 10))\nwait(5)\nmh:allEnd()\n")},
                 {"movie08.lua", movie("mh:allEnd()\n")}});
    EXPECT_FALSE(house()->hasMovieShown(7));
    EXPECT_TRUE(house()->playFromServer("7"));
    EXPECT_TRUE(MovieHouse::isShowing);
    EXPECT_TRUE(DataCenter::Instance()->getBoolForKey("s1heromovie7"));
    EXPECT_EQ(actorCount(), 1u);
    EXPECT_FALSE(hud()->isVisible());
    EXPECT_FALSE(root()->isVisible());

    // Another movie while one plays is refused and stays unshown.
    house()->doByMovieId(8);
    EXPECT_FALSE(house()->hasMovieShown(8));
    EXPECT_EQ(actorCount(), 1u);

    seconds(5.1f);
    EXPECT_FALSE(MovieHouse::isShowing);
    EXPECT_TRUE(hud()->isVisible());
    EXPECT_TRUE(root()->isVisible());
    EXPECT_FALSE(house()->playFromServer("7")) << "shown once for this server and role";
    for (const char* text : {"", "7x", "-1", "99999999"}) EXPECT_FALSE(house()->playFromServer(text)) << text;

    Global::Instance()->getCurRole() = "second";
    EXPECT_TRUE(house()->playFromServer("7")) << "another role on the device sees it";
}

TEST_F(MovieHouseTest, WaitReturnsToTheEngineEvenForZeroSeconds) {
    writeScenes({{"movie01.lua", movie("mh:npc('a', 1, pt(10, 10))\nwait(0)\nmh:npc('b', 1, pt(20, 20))\n"
                                       "wait(1)\nmh:npc('c', 1, pt(30, 30))\nwait(1)\nmh:allEnd()\n")}});
    house()->doByMovieId(1);
    EXPECT_EQ(actorCount(), 1u);
    stepFrames(1);
    EXPECT_EQ(actorCount(), 1u) << "wait(0) yields for at least a frame";
    stepFrames(2);
    EXPECT_EQ(actorCount(), 2u);
    seconds(0.9f);
    EXPECT_EQ(actorCount(), 2u);
    seconds(0.2f);
    EXPECT_EQ(actorCount(), 3u);
    EXPECT_EQ(actor(0)->getId(), 1);
    EXPECT_EQ(actor(2)->getId(), 3);
}

TEST_F(MovieHouseTest, ActorsWalkAttackAndTheCameraPansThenTheEndRestoresTheMap) {
    writeScenes({{"movie02.lua", movie(R"(
local hero = mh:hero()
local elder = mh:npc("elder", 300, pt(600, 800))
local wolf = mh:monster("wolf", 12, pt(900, 800), 2)
mh:faceTo(wolf, 1)
walk(elder, 600, 0)              -- map point: layer y = 1200 - 0
hit(wolf, hero)
mh:attack(elder, hero)           -- an NPC does not attack
pan(0, 1200, 1000)               -- the map's lower left corner, kept inside the map
quake()
wait(10)
mh:allEnd()
)")}});
    house()->doByMovieId(2);
    ASSERT_EQ(actorCount(), 3u);
    auto* elder = dynamic_cast<NPC*>(actor(1));
    auto* wolf = dynamic_cast<CMonster*>(actor(2));
    ASSERT_NE(elder, nullptr);
    ASSERT_NE(wolf, nullptr);
    EXPECT_TRUE(m_hero->getIsActor());
    EXPECT_EQ(elder->getId(), 1);
    EXPECT_EQ(elder->getRoleType(), kRoleTypeNPC);
    EXPECT_EQ(elder->getInfo()->name, "elder");
    EXPECT_EQ(elder->getInfo()->headName, "elder");
    EXPECT_EQ(elder->getInfo()->appearance, static_cast<int8_t>(300 & 0xff));
    EXPECT_EQ(elder->getPosition(), CCPoint(600, 800)) << "npc points are the layer's own";
    EXPECT_EQ(elder->getParent(), m_map);
    EXPECT_EQ(wolf->getId(), 2);
    EXPECT_EQ(wolf->getInfo()->getName(), "wolf");
    EXPECT_EQ(wolf->getInfo()->getMonsterType(), 12);
    EXPECT_EQ(wolf->getInfo()->getPoliticalCamp(), MovieHouse::kActorCamp);
    EXPECT_EQ(wolf->getInfo()->getDirection(), 1);
    EXPECT_FALSE(RoleManager::Instance()->isRoleExist(1, kRoleTypeNPC)) << "actors stay out of the registry";
    EXPECT_EQ(elder->getMovieAct(), MovieHouse::kActWalk);

    seconds(1.4f);  // 400 px at 400 px/s, then the attack starts
    EXPECT_EQ(elder->getPosition(), CCPoint(600, 1200));
    EXPECT_EQ(elder->getMovieAct(), MovieHouse::kActNone);
    EXPECT_EQ(wolf->getMovieAct(), MovieHouse::kActAttack);
    EXPECT_EQ(wolf->getTarget(), m_hero);
    EXPECT_EQ(wolf->getInfo()->getDirection(), kDirectionLeft) << "turned to the hero";
    seconds(1);
    EXPECT_EQ(wolf->getMovieAct(), MovieHouse::kActAttack) << "the script waits for the attack's end";
    wolf->animationFinish(kRoleStateDead);  // the figure's attack loop ended (a monster attacks as its state 2)
    stepFrames(2);
    EXPECT_EQ(wolf->getMovieAct(), MovieHouse::kActNone);
    EXPECT_EQ(elder->getTarget(), nullptr);
    seconds(1);  // the pan: from (0, 0) to x = 0, y clamped to 0 at 1000 px/s
    EXPECT_EQ(m_map->getPosition(), CCPoint(0, 0));
    seconds(1.2f);  // the shake puts the map back where it stood
    EXPECT_EQ(m_map->getPosition(), CCPoint(0, 0));
    house()->skip();
}

TEST_F(MovieHouseTest, ThePanCentresAPointInsideTheMapAndFollowsARole) {
    writeScenes({{"movie03.lua", movie(R"(
pan(1500, 300, 500)
wait(2)
follow(mh:hero(), 0)            -- no speed: the camera is there at once
wait(10)
)")}});
    house()->doByMovieId(3);
    seconds(3);
    // Centre (1500, 900): x = 480 - 1500 = -1020; y = 320 - 900 = -580, kept at the map's edge -560.
    EXPECT_NEAR(m_map->getPositionX(), -1020, 0.5f);
    EXPECT_NEAR(m_map->getPositionY(), -560, 0.5f);
    seconds(2);
    // Then the map follows the hero, 40 above its feet.
    m_hero->setPosition(CCPoint(1000, 600));
    stepFrames(2);
    EXPECT_NEAR(m_map->getPositionX(), 480 - 1000, 0.5f);
    EXPECT_NEAR(m_map->getPositionY(), 320 - 640, 0.5f);

    house()->skip();
    EXPECT_FALSE(m_hero->getIsActor());
    m_hero->setPosition(CCPoint(800, 500));
    stepFrames(2);
    EXPECT_NEAR(m_map->getPositionX(), 480 - 800, 0.5f) << "after the scene the map follows the hero again";
}

TEST_F(MovieHouseTest, SkippingStopsTheScriptWhereverItWaits) {
    writeScenes({{"movie04.lua", movie("mh:npc('a', 1, pt(10, 10))\nwait(5)\nmh:npc('b', 1, pt(10, 10))\nwait(5)\n")},
                 {"movie05.lua", movie("mh:npc('a', 1, pt(10, 10))\nwaitForActionEnd()\nmh:npc('b', 1, pt(10, 10))\n")},
                 {"movie06.lua", movie("local x = 0\nfor i = 1, 300000 do x = x + i end\nmh:npc('a', 1, pt(10, x % 7))\n"
                                       "for j = 1, 100 do wait(0.1) for i = 1, 30000 do x = x + i end end\n"
                                       "mh:npc('late', 1, pt(1, 1))\n")}});
    for (int id : {4, 5, 6}) {
        SCOPED_TRACE(id);
        house()->doByMovieId(id);
        ASSERT_EQ(actorCount(), 1u);
        RoleBase* first = actor(0);
        first->retain();
        stepFrames(3);
        house()->skip();
        EXPECT_FALSE(MovieHouse::isShowing);
        EXPECT_FALSE(house()->hasMovieThread());
        EXPECT_EQ(first->getParent(), nullptr) << "actors leave the map";
        EXPECT_TRUE(hud()->isVisible());
        EXPECT_EQ(house()->getShader(), nullptr);
        seconds(11);
        EXPECT_EQ(actorCount(), 0u) << "nothing resumes later";
        house()->movieActFinished();
        stepFrames(2);
        EXPECT_EQ(actorCount(), 0u);
        first->release();
    }
}

TEST_F(MovieHouseTest, TheSkipButtonAndTheOverlayTakeTheTouchesOfTheScene) {
    auto record = std::make_unique<ClientNPC>();
    record->id = 500;
    NPC* bystander = NPC::create(std::move(record));
    m_map->addChild(bystander);
    writeScenes({{"movie09.lua", movie("mh:npc('a', 1, pt(10, 10))\nwait(30)\n")}});
    house()->doByMovieId(9);
    UDButton* skipButton = house()->getSkipButton();
    ASSERT_NE(skipButton, nullptr);
    EXPECT_EQ(skipButton->getParent(), scene());
    EXPECT_EQ(skipButton->getPosition(), CCPoint(960 - 50, 640 - 50));
    EXPECT_EQ(house()->getShader()->getParent(), scene());
    stepFrames(2);
    touch().tap(CCPoint(300, 300));
    stepFrames(2);
    EXPECT_EQ(sceneHandler()->began, 0) << "the overlay claims every touch";
    EXPECT_FALSE(bystander->isVisible()) << "only actors show";
    EXPECT_TRUE(actor(0)->isVisible());
    EXPECT_TRUE(MovieHouse::isShowing);
    touch().tap(CCPoint(910, 590));
    stepFrames(2);
    EXPECT_FALSE(MovieHouse::isShowing) << "the skip button";
    EXPECT_TRUE(bystander->isVisible());
    touch().tap(CCPoint(300, 300));
    stepFrames(2);
    EXPECT_EQ(sceneHandler()->began, 1);
}

TEST_F(MovieHouseTest, AScriptThatFailsOrStopsEarlyStillEndsTheScene) {
    struct Case {
        const char* name;
        const char* file;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"runtime error", "movie10.lua", movie("mh:npc('a', 1, pt(1, 1))\nwait(0.1)\nerror('boom')\nmh:allEnd()\n")},
        {"compile error", "movie11.lua", movie("mh:npc('a', 1, pt(1, 1)\n")},
        {"no allEnd", "movie12.lua", movie("mh:npc('a', 1, pt(1, 1))\nwait(0.1)\n")},
        {"only the require line", "movie13.lua", movie("")},
        {"missing script", "movie98.lua", ""},
        {"wrong argument", "movie14.lua", movie("wait(0.1)\nmh:move(mh:hero(), 'here')\nmh:allEnd()\n")},
        {"endless loop", "movie15.lua", movie("mh:npc('a', 1, pt(1, 1))\nwait(0.1)\nlocal n = 0\nwhile true do n = n + 1 end\n")},
        {"endless loop in a function", "movie16.lua", movie("local function spin() while true do end end\nspin()\n")},
    };
    std::map<std::string, std::string> scripts;
    for (const Case& c : cases)
        if (!c.text.empty()) scripts[c.file] = c.text;
    writeScenes(scripts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        house()->dofile(c.file);
        seconds(0.5f);
        EXPECT_FALSE(MovieHouse::isShowing);
        EXPECT_FALSE(house()->hasMovieThread());
        EXPECT_TRUE(hud()->isVisible());
        EXPECT_EQ(scene()->getChildByTag(MovieHouse::kDialogTag), nullptr);
    }
    for (const char* refused : {"../movie10.lua", "sub/movie10.lua", ""}) {
        house()->dofile(refused);
        EXPECT_FALSE(MovieHouse::isShowing) << refused;
    }
}

TEST_F(MovieHouseTest, OnlyScriptTextPlaysACompiledMovieOrBaseEndsTheScene) {
    const std::string body = "mh:npc('a', 1, pt(1, 1))\nwait(10)\n";
    const std::string base = shippedFile("res/packages/scene/base.lua");
    struct Case {
        const char* name;
        std::map<std::string, std::string> scripts;
        bool plays;
    };
    const std::vector<Case> cases = {
        {"compiled movie", {{"movie18.lua", testsupport::compiledLua(body)}}, false},
        {"compiled base", {{"movie18.lua", movie(body)}, {MovieHouse::kBaseScript, testsupport::compiledLua(base)}}, false},
        {"text", {{"movie18.lua", movie(body)}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, text] : c.scripts) ASSERT_FALSE(text.empty()) << name;
        MovieHouse::DestoryInstance();  // the base is read once per player
        writeScenes(c.scripts);
        testing::internal::CaptureStderr();
        house()->dofile("movie18.lua");
        seconds(0.5f);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(actorCount(), c.plays ? 1u : 0u);
        EXPECT_EQ(MovieHouse::isShowing, c.plays);
        EXPECT_EQ(log.find("is compiled Lua") != std::string::npos, !c.plays) << log;
        if (!c.plays) {
            EXPECT_TRUE(hud()->isVisible());
        }
        house()->skip();
    }
}

TEST_F(MovieHouseTest, AnActThatEndedBeforeTheWaitDoesNotHangTheScript) {
    writeScenes({{"movie15.lua", movie(R"(
mh:blackScreen({})               -- no texts: done at once
waitForActionEnd()
local a = mh:npc("a", 1, pt(100, 100))
mh:move(a, pt(100, 1100))        -- its own point: nothing to walk
waitForActionEnd()
mh:blackScreen(nil)
waitForActionEnd()
mh:npc("b", 1, pt(100, 100))
wait(10)
)")}});
    house()->doByMovieId(15);
    EXPECT_EQ(actorCount(), 2u);
    EXPECT_FALSE(house()->isWaitingForActionEnd());
}

TEST_F(MovieHouseTest, ScriptsRunWithoutFilesLoadersOrTheDebugLibrary) {
    writeScenes({{"movie16.lua", movie(R"(
for _, name in ipairs({"io", "os", "require", "dofile", "loadstring", "load", "loadfile", "debug", "ffi", "jit",
                       "package", "getfenv", "setfenv", "module", "collectgarbage", "newproxy", "coroutine",
                       "CCArray", "CCString", "tolua"}) do
    if _G[name] ~= nil then error(name .. " is reachable") end
end
if string.dump ~= nil then error("string.dump is reachable") end
mh:npc(string.format("%d", math.floor(2.5)), 1, pt(1, 1))
table.insert({}, 1)
wait(10)
)")}});
    house()->doByMovieId(16);
    ASSERT_EQ(actorCount(), 1u) << "the script stopped early";
    EXPECT_EQ(actor(0)->getName(), "2");
}

TEST_F(MovieHouseTest, ARoleOffTheSceneIsNeverUsedAgain) {
    writeScenes({{"movie17.lua", movie(R"(
local a = mh:npc("a", 1, pt(100, 100))
local b = mh:monster("b", 1, pt(200, 100), 0)
mh:remove(a)
mh:move(a, pt(500, 500))
mh:speak(a, "gone", 1)
mh:attack(b, a)
mh:effectOnRole("hit", a)
mh:remove(mh:hero())
mh:remove(nil)
local ok, message = pcall(function() return a:getPosition() end)
if ok then error("a removed role answered") end
ok = pcall(function() return a:setPosition(ccp(1, 1)) end)
if ok then error("a role moved behind the player's back") end
if b:getPosition().x ~= 200 then error("the acting role's position") end
wait(10)
)")}});
    house()->doByMovieId(17);
    ASSERT_EQ(actorCount(), 1u);
    EXPECT_EQ(actor(0)->getName(), "b");
    EXPECT_EQ(actor(0)->getTarget(), nullptr);
    EXPECT_EQ(m_hero->getParent(), m_map) << "the hero stays on its map";
    EXPECT_FALSE(m_hero->getIsActor());
}

TEST_F(MovieHouseTest, TheBindingsCheckEveryArgument) {
    writeScenes({{"movie18.lua", movie("wait(30)\n")}});
    house()->doByMovieId(18);
    struct Case {
        const char* code;
        const char* error;  // the start of the message; "" when the call is fine
    };
    const Case cases[] = {
        {"MovieHouse.shared()", "error in function 'shared'."},
        {"MovieHouse:shared(1)", "error in function 'shared'."},
        {"MovieHouse.hero(nil)", "invalid 'self' in function 'hero'"},
        {"MovieHouse.blackScreen(nil, {})", "invalid 'self' in function 'blackScreen'"},
        {"MovieHouse:shared():move(MovieHouse:shared():hero(), 'here')", "error in function 'move'."},
        {"MovieHouse:shared():npc('a', 'b', ccp(1, 1))", "error in function 'npc'."},
        {"MovieHouse:shared():focusPos(nil, 3)", "error in function 'focusPos'."},
        {"MovieHouse:shared():blackScreen('texts')", "error in function 'blackScreen'."},
        {"MovieHouse:shared():dialog()", "error in function 'dialog'."},
        {"MovieHouse:shared():shake(1)", "error in function 'shake'."},
        {"MovieHouse:shared():attack(MovieHouse:shared():hero(), nil)", ""},
        {"MovieHouse:shared():speak(MovieHouse:shared():hero(), nil, 1)", ""},
        {"MovieHouse:shared():npc('a', '7', ccp(1, 1))", ""},
        {"MovieHouse:shared():faceTo(MovieHouse:shared():hero(), 1e300)", ""},
        {"local dead = MovieHouse:shared().dead; assert(dead == nil)", ""},
        {"MovieHouse:shared():release()", "cut-scene scripts cannot retain, release or detach"},
        {"MovieHouse:shared():hero():removeFromParentAndCleanup(true)", "cut-scene scripts cannot retain, release or detach"},
        {"assert(MovieHouse:shared():hero():getPosition().x == 500)", ""},
    };
    for (const Case& c : cases) {
        const std::string error = run(c.code);
        if (*c.error)
            EXPECT_NE(error.find(std::string(": ") + c.error), std::string::npos) << c.code << " -> " << error;
        else
            EXPECT_EQ(error, "") << c.code;
    }
    EXPECT_EQ(run("local texts = CCArray:create()\ntexts:addObject(CCString:create('only'))\n"
                  "MovieHouse:shared():blackScreen(texts)"),
              "");
    EXPECT_EQ(house()->getShader()->getLabels()->count(), 1u) << "the engine's array of strings";
}

TEST_F(MovieHouseTest, EffectsAndTalkAreLeftOutForEmptyNamesAndTexts) {
    writeScenes({{"movie19.lua", movie(R"(
local hero = mh:hero()
mh:speak(hero, "", 1)
mh:effect("", pt(1, 1))
mh:effectOnRole("", hero)
mh:effectFly("", pt(1, 1), hero)
mh:effect("../x", pt(1, 1))
wait(10)
)")}});
    const unsigned mapChildren = m_map->getChildrenCount();
    house()->doByMovieId(19);
    EXPECT_TRUE(MovieHouse::isShowing);
    EXPECT_EQ(m_map->getChildrenCount(), mapChildren);
    EXPECT_EQ(m_hero->getTitleLabel()->getChildByTag(HeadTitle::kTagBubble), nullptr);
}

TEST_F(MovieHouseTest, OutsideACutSceneTheScriptInterfaceDoesNothing) {
    const unsigned mapChildren = m_map->getChildrenCount();
    EXPECT_EQ(run("local mh = MovieHouse:shared()\n"
                  "assert(mh:hero() == nil and mh:npc('a', 1, ccp(1, 1)) == nil)\n"
                  "mh:focusPos(ccp(900, 900), 0)\nmh:shake()\nmh:speak(mh:hero(), 'hi', 1)\nmh:dialog(1)\nmh:allEnd()\n"),
              "");
    EXPECT_EQ(m_map->getChildrenCount(), mapChildren);
    EXPECT_EQ(m_map->getPosition(), CCPointZero);
    EXPECT_FALSE(m_hero->getIsActor());
    EXPECT_EQ(director()->getRunningScene()->getChildByTag(MovieHouse::kDialogTag), nullptr);
    EXPECT_EQ(m_map->numberOfRunningActions(), 0u);
}

TEST_F(MovieHouseTest, TheShippedFirstMoviePlaysToItsEnd) {
    writeScenes({{"movie01.lua", shippedFile("res/packages/scene/movie01.lua")}});
    house()->doByMovieId(1);
    int taps = 0;
    for (int step = 0; step < 120 && MovieHouse::isShowing; ++step) {
        seconds(0.5f);
        // Without figures here, an attack loop ends when the test says so.
        for (RoleBase* role : house()->getActors())
            if (role->getMovieAct() == MovieHouse::kActAttack) role->animationFinish(kRoleStateDead);
        if (scene()->getChildByTag(MovieHouse::kDialogTag)) {
            touch().tap(CCPoint(480, 300));
            ++taps;
        }
    }
    EXPECT_FALSE(MovieHouse::isShowing);
    EXPECT_EQ(taps, 5) << "four lines, then the touch that closes the dialogue";
    EXPECT_TRUE(hud()->isVisible());
    EXPECT_FALSE(m_hero->getIsActor());
    EXPECT_EQ(sceneHandler()->began, 0);
}

TEST_F(MovieHouseTest, TheHeroWalksWithItsOwnMovementAndTheScriptWaitsForItsArrival) {
    m_hero->getInfo()->setSpeed(200);
    writeScenes({{"movie22.lua", movie("walk(mh:hero(), 700, 800)\nmh:npc('after', 1, pt(1, 1))\nwait(30)\n")}});
    house()->doByMovieId(22);
    EXPECT_TRUE(m_hero->getMoveManager()->isMoving());
    EXPECT_EQ(m_hero->getMovieAct(), MovieHouse::kActWalk);
    seconds(0.5f);
    EXPECT_EQ(actorCount(), 1u) << "still walking";
    seconds(1);
    EXPECT_EQ(m_hero->getPosition(), CCPoint(700, 400));
    EXPECT_EQ(actorCount(), 2u);
    EXPECT_EQ(m_hero->getMovieAct(), MovieHouse::kActNone);
}

TEST_F(MovieHouseTest, TheHeroSpeaksInABubbleThatTheEndRemoves) {
    writeScenes({{"movie21.lua", movie("talk(mh:hero(), 'Where am I?', 0)\nwait(30)\n")}});
    house()->doByMovieId(21);
    HeadTitle* title = m_hero->getTitleLabel();
    EXPECT_NE(title->getChildByTag(HeadTitle::kTagBubble), nullptr);
    house()->skip();
    EXPECT_EQ(title->getChildByTag(HeadTitle::kTagBubble), nullptr);
}

TEST_F(MovieHouseTest, LeavingTheGameSceneSkipsTheCutScene) {
    expectLogLines();  // the game scene finds no map files here
    writeScenes({{"movie23.lua", movie("mh:npc('a', 1, pt(10, 10))\nwait(30)\n")}});
    director()->replaceScene(GameScene::scene("nomap"));
    stepFrames(2);
    Global::Instance()->setMap(m_map);
    house()->doByMovieId(23);
    ASSERT_TRUE(MovieHouse::isShowing);
    director()->replaceScene(CCScene::create());
    stepFrames(2);
    EXPECT_FALSE(MovieHouse::isShowing);
    EXPECT_FALSE(house()->hasMovieThread());
    EXPECT_TRUE(house()->getActors().empty());
    m_hero = nullptr;  // the scene took the hero with it
}

TEST_F(MovieHouseTest, AutoBattleStopsWhenTheSceneStarts) {
    writeScenes({{"movie20.lua", movie("wait(1)\nmh:allEnd()\n")}});
    HangSettingManager::Instance()->startHang();
    house()->doByMovieId(20);
    EXPECT_FALSE(HangSettingManager::Instance()->isHanging());
}

}  // namespace
