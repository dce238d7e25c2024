/*
 * Drives the quest dialogue, the cut-scene subtitles and the fragment player inside a running
 * scene, and checks what they show after given taps and stretches of time. The fixture writes its
 * dialogue table before each case. A case then either adds a layer to the scene itself or writes a
 * Lua movie and starts it through house(), where a later script command shows whether the earlier
 * one has finished. Time is advanced by the cases with stepFrames, seconds and tap, so the order
 * of steps and checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MovieWorld.h"
#include "core/CCArray.h"
#include "core/CCScene.h"
#include "ext/CCBReader.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "features/quests/movie/DialogScene.h"
#include "features/quests/movie/MovieLayer.h"
#include "features/quests/movie/MovieShader.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "ui/widgets/PrintShowLabel.h"

USING_NS_CC;

namespace {

using movietest::MovieWorld;

// The table holds the odd inputs on purpose. There are two speakers, 0 and 1, so key5's default
// speaker 7 is out of range. In a line, digits before "@" choose the speaker, so "01@Take this."
// is Smith's; a bare "@" gives the line to the hero, and a line without "@" stays with the current
// speaker. key6 has no context array, which makes it a dialogue without lines.
const char* kDialogs = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>npcs</key><array>
  <dict><key>name</key><string>Elder</string><key>icon</key><string>3</string></dict>
  <dict><key>name</key><string>Smith</string><key>icon</key><string>4</string></dict>
</array>
<key>key5</key><dict><key>name</key><string>7</string><key>context</key><array>
  <string>Welcome.</string><string>@</string><string>01@Take this.</string>
  <string>99@Still the smith.</string><string>@Thanks!</string>
</array></dict>
<key>key6</key><dict><key>name</key><string>1</string></dict>
</dict></plist>)";

class MovieLayersTest : public MovieWorld {
protected:
    // The base set-up has to run first, because writeConfig writes below the resource root and
    // resets the shared resource manager.
    void SetUp() override {
        MovieWorld::SetUp();
        writeConfig(kDialogs);
    }
    CCScene* scene() { return director()->getRunningScene(); }
    // The extra frame lets the effect of the touch show before the next check.
    void tap() {
        touch().tap(CCPoint(400, 300));
        stepFrames(1);
    }
};

TEST_F(MovieLayersTest, TheDialogueShowsEachLineWithItsSpeaker) {
    DialogScene* dialog = DialogScene::createWithKey(5);
    ASSERT_NE(dialog, nullptr);
    // The dialogue leaves the scene on the last tap. This reference keeps it alive so that
    // getParent can still be read, and the release at the end balances it.
    dialog->retain();
    scene()->addChild(dialog);
    EXPECT_FALSE(hud()->isVisible());
    EXPECT_FALSE(root()->isVisible());
    EXPECT_EQ(dialog->getSpeakerName(), "Elder") << "an unknown speaker index is speaker 0";
    EXPECT_EQ(dialog->getSpeakerIcon(), 3);
    EXPECT_TRUE(dialog->getIgnoreLabel()->isVisible());
    PrintShowLabel* talk = dialog->getTalkLabel();
    CCLabelTTF* name = dialog->getNameLabel();
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(name, nullptr);
    seconds(0.6f);

    struct Line {
        const char* text;
        const char* speaker;
        bool hero;
    };
    // The expected speakers follow from the lines above them: "Welcome." falls back to Elder,
    // "01@" switches to Smith, and "99@" names nobody, so Smith remains. The hero's name is the
    // "Ayla" that MovieWorld gives him.
    const Line lines[] = {
        {"Welcome.", "Elder", false},
        {"", "Ayla", true},                     // "@" alone
        {"Take this.", "Smith", false},
        {"Still the smith.", "Smith", false},  // speaker 99 does not exist: the last one stays
        {"Thanks!", "Ayla", true},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        EXPECT_EQ(std::string(talk->getString()), line.text);
        EXPECT_EQ(std::string(name->getString()), line.speaker);
        // The text is still being printed when the loop taps at the end of the round, so one tap
        // goes straight on to the next line rather than first completing the current one.
        EXPECT_TRUE(talk->isRunningPrint());
        CCSprite* portrait = dialog->getPortrait();
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(dialog->getChildByTag(DialogScene::kPortraitTag), portrait);
        // The two sides mirror each other: the hero stands at the left edge with his text hanging
        // from the right, while other speakers stand at x 960 with the text starting at 10.
        if (line.hero) {
            EXPECT_EQ(portrait->getAnchorPoint(), CCPoint(0, 0));
            EXPECT_EQ(portrait->getPosition(), CCPoint(0, 35));
            EXPECT_EQ(talk->getAnchorPoint(), CCPoint(1, 1));
            EXPECT_EQ(talk->getPositionX(), 950);
            EXPECT_EQ(dialog->getNameBackground()->getAnchorPoint(), CCPoint(0, 0.5f));
            EXPECT_EQ(dialog->getNameBackground()->getPositionX(), 0);
        } else {
            EXPECT_EQ(portrait->getAnchorPoint(), CCPoint(1, 0));
            EXPECT_EQ(portrait->getPosition(), CCPoint(960, 35));
            EXPECT_EQ(talk->getAnchorPoint(), CCPoint(0, 1));
            EXPECT_EQ(talk->getPositionX(), 10);
            EXPECT_EQ(dialog->getNameBackground()->getPositionX(), 960);
        }
        // Five lines take five taps: the first four bring up the next line and the fifth closes
        // the dialogue.
        tap();
    }
    EXPECT_EQ(dialog->getParent(), nullptr) << "the touch after the last line closes it";
    EXPECT_EQ(sceneHandler()->began, 0) << "the dialogue takes its touches";
    EXPECT_TRUE(hud()->isVisible());
    EXPECT_TRUE(root()->isVisible());
    dialog->release();
}

TEST_F(MovieLayersTest, ACutSceneDialogueWithoutLinesClosesAtTheFirstTouchAndTheScriptGoesOn) {
    // The npc command sits between the two stories as a marker: its actor can exist only once the
    // first dialogue has closed and the script has gone on. The long wait keeps the movie running
    // during the checks.
    writeScenes({{"movie01.lua", "story(6)\nmh:npc('after', 1, pt(1, 1))\nstory(5)\nwait(30)\n"}});
    house()->doByMovieId(1);
    auto* dialog = dynamic_cast<DialogScene*>(scene()->getChildByTag(MovieHouse::kDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getIsMovieDialog());
    EXPECT_FALSE(dialog->getIgnoreLabel()->isVisible());
    stepFrames(2);
    tap();
    stepFrames(2);
    ASSERT_EQ(house()->getActors().size(), 1u);
    auto* next = dynamic_cast<DialogScene*>(scene()->getChildByTag(MovieHouse::kDialogTag));
    ASSERT_NE(next, nullptr);
    // The same tag now finds story(5)'s dialogue, so the first one must have given up its place in
    // the scene.
    EXPECT_NE(next, dialog);
    EXPECT_FALSE(hud()->isVisible()) << "the scene keeps the HUD hidden";
    house()->skip();
    EXPECT_EQ(scene()->getChildByTag(MovieHouse::kDialogTag), nullptr) << "skipping closes the dialogue";
}

TEST_F(MovieLayersTest, SubtitlesFadeInOneByOneThenTheScriptContinues) {
    writeScenes({{"movie02.lua", "subtitles({'first line', 'second'})\nmh:npc('after', 1, pt(1, 1))\nwait(30)\n"}});
    house()->doByMovieId(2);
    MovieShader* shader = house()->getShader();
    ASSERT_NE(shader, nullptr);
    CCArray* labels = shader->getLabels();
    ASSERT_EQ(labels->count(), 2u);
    auto* first = static_cast<CCLabelTTF*>(labels->objectAtIndex(0));
    auto* second = static_cast<CCLabelTTF*>(labels->objectAtIndex(1));
    EXPECT_EQ(std::string(first->getString()), "first line");
    EXPECT_EQ(std::string(first->getFontName()), "Arial");
    EXPECT_EQ(first->getFontSize(), 24);
    EXPECT_EQ(first->getAnchorPoint(), CCPoint(0.5f, 0));
    // Laid out from the last text upwards, 10 apart, and centred as a block.
    const float h2 = second->getContentSize().height;
    const float h1 = first->getContentSize().height;
    EXPECT_EQ(second->getPositionY(), 10);
    // With both labels 28 high, for example, the second sits at 10 and the first at 28 + 10 + 10 =
    // 48. The block is then 28 + 28 + 20 = 76 high, which puts the container at 320 - 38 = 282.
    EXPECT_EQ(first->getPositionY(), h2 + 10 + 10);
    EXPECT_EQ(shader->getContainer()->getPosition(), CCPoint(480, 320 - (h1 + h2 + 20) / 2));
    EXPECT_EQ(first->getOpacity(), 0);

    // The times in the margins are running totals. Each call rounds up to whole frames, so the six
    // calls step 27, 23, 14, 54, 32 and 18 frames: 168 in all, or about 3.73 s at 45 a second.
    // Changing one wait shifts the checks after it.
    seconds(0.6f);
    EXPECT_EQ(shader->getOpacity(), MovieShader::kDarkOpacity);
    seconds(0.5f);  // 1.1 s
    EXPECT_EQ(first->getOpacity(), 255);
    seconds(0.3f);  // 1.4 s
    EXPECT_EQ(second->getOpacity(), 0);
    seconds(1.2f);  // 2.6 s
    EXPECT_EQ(second->getOpacity(), 255);
    seconds(0.7f);  // 3.3 s: fading out
    EXPECT_LT(second->getOpacity(), 255);
    // The script is still held by the subtitles here; the actor appears only after they have faded
    // out.
    EXPECT_EQ(house()->getActors().size(), 0u);
    seconds(0.4f);  // 3.7 s
    EXPECT_EQ(house()->getActors().size(), 1u);
    EXPECT_EQ(shader->getContainer(), nullptr);
    EXPECT_EQ(shader->getLabels()->count(), 0u);
    EXPECT_EQ(shader->getOpacity(), 0);
}

TEST_F(MovieLayersTest, TheFragmentPlayerPlaysTwoFragmentsAndShakesTheFirst) {
    MovieLayer* player = MovieLayer::create();
    // Both the player and its first fragment are removed from their parents while the case runs,
    // so each is retained for the checks that follow.
    player->retain();
    scene()->addChild(player);
    player->playMovie();
    MovieFragmentLayer* first = player->getFragment();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getMovieIndex(), 0);
    first->retain();
    seconds(1.1f);
    bool shook = false;
    // The shake is looked for frame by frame, for at most 20 frames, because a single sample could
    // meet the layer at its resting position. The loop stops at the first displacement.
    for (int i = 0; i < 20 && !shook; ++i) {
        stepFrames(1);
        shook = !first->getPosition().equals(CCPointZero);
    }
    EXPECT_TRUE(shook);
    // The steps so far come to 50 frames, then 1 to 20, then 68: between 2.6 and 3.1 s. That is
    // past the first fragment's end and still within the second.
    seconds(1.5f);  // 2.5 s and more: the first fragment's end
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getPosition(), CCPointZero) << "the shake left it where it was";
    ASSERT_NE(player->getFragment(), nullptr);
    EXPECT_EQ(player->getFragment()->getMovieIndex(), 1);
    // The count is of finished fragments, not started ones: it is 1 while the second plays and 2
    // once the player has gone.
    EXPECT_EQ(player->getFragmentCount(), 1);
    seconds(2.6f);
    EXPECT_EQ(player->getParent(), nullptr) << "done after the second fragment";
    EXPECT_EQ(player->getFragmentCount(), 2);
    first->release();
    player->release();
}

TEST_F(MovieLayersTest, TheShippedLayoutsBindEveryMember) {
    // The start-up's table does not hold the dialogue's class: the game registers it just before
    // it reads the dialogue (DialogScene::createWithKey), as the lint must before reading its layout.
    registerLayoutClass<DialogSceneLoader>(DialogScene::kClassName);
    const std::string res = std::string(CLIENT_SOURCE_DIR) + "/res";
    auto* library = cocos2d::extension::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    std::vector<std::string> problems = cocos2d::extension::CCBReader::lintLayouts(res, "ccb/dialogScene", library);
    // From the effects folder only problems that mention testAni are kept, so faults in other
    // effect layouts do not fail this case.
    for (const std::string& p : cocos2d::extension::CCBReader::lintLayouts(res, "effectRes/effectFile", library)) {
        if (p.find("testAni") != std::string::npos) problems.push_back(p);
    }
    // The problems are joined into one text so that a failure lists them all at once.
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
    cocos2d::extension::CCBReader::clearLog();
}

TEST_F(MovieLayersTest, AFragmentNeedsAReadableFile) {
    EXPECT_EQ(MovieFragmentLayer::createWithName(""), nullptr);
    MovieLayer* player = MovieLayer::create();
    scene()->addChild(player);
    // An empty file of the case's own over the shipped one: a file the reader cannot read.
    writeFile(MovieLayer::kFragmentFile, "");
    player->playMovie();
    EXPECT_EQ(player->getFragment(), nullptr);
    expectLogLines();
}

}  // namespace
