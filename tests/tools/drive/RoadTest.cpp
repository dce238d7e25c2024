// A road's file is read strictly: a step the road cannot follow stops it with its place, never
// skipped, so a mistyped step in the demo's road fails before the client starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Road.h"

namespace {

// The process id in the name keeps two test runs at once off each other's files. The unnamed
// stream closes at the end of its statement, so the text is on disk before the path is returned.
// The caller removes the file.
std::string writeTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::ofstream(path) << text;
    return path.string();
}

TEST(RoadTest, StepsAsWritten) {
    struct Case {
        const char* text;
        drive::RoadStep::Kind kind;
        const char* path;
    };
    const Case cases[] = {
        {"tap MainMenuPage/UDMenuItemImage", drive::RoadStep::Kind::Tap, "MainMenuPage/UDMenuItemImage"},
        {"  expect   BagView  ", drive::RoadStep::Kind::Expect, "BagView"},
        {"gone LoadingLayer", drive::RoadStep::Kind::Gone, "LoadingLayer"},
        {"until world", drive::RoadStep::Kind::Until, "world"},
        {"shot walked", drive::RoadStep::Kind::Shot, "walked"},
    };
    for (const Case& c : cases) {
        drive::RoadStep step;
        std::string error;
        ASSERT_TRUE(drive::parseRoadStep(c.text, step, error)) << c.text << ": " << error;
        EXPECT_EQ(step.kind, c.kind) << c.text;
        // Blanks around and between the words do not reach the path: "  expect   BagView  " gives
        // just "BagView".
        EXPECT_EQ(step.path, c.path) << c.text;
    }
    drive::RoadStep touch;
    std::string error;
    // A touch splits its argument at the comma and fills x and y instead of path.
    ASSERT_TRUE(drive::parseRoadStep("touch 640,260", touch, error)) << error;
    EXPECT_EQ(touch.x, 640);
    EXPECT_EQ(touch.y, 260);
    drive::RoadStep wait;
    ASSERT_TRUE(drive::parseRoadStep("wait 45", wait, error)) << error;
    EXPECT_EQ(wait.frames, 45u);
}

TEST(RoadTest, StepsItCannotFollowAreRefused) {
    // These cover a missing or extra argument, an unknown verb or goal, numbers that are negative
    // or not numbers, and shot names with a slash.
    for (const char* text : {"tap", "tap a b", "press enterButton", "until arrived", "touch 640", "touch -1,20",
                             "touch 1,2,3", "wait soon", "wait -5", "shot ../bag", "shot a/b", "frame 300"}) {
        drive::RoadStep step;
        std::string error;
        EXPECT_FALSE(drive::parseRoadStep(text, step, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(RoadTest, AFileNamesTheLineOfItsFirstBadStep) {
    std::vector<drive::RoadStep> steps;
    std::string error;
    const std::string path = writeTemp("road", "# the login\nexpect enterButton  # shown\n\ntap enterButton\nwiat 3\n");
    EXPECT_FALSE(drive::readRoad(path, steps, error));
    // rfind from position 0 matches only at the start, so the error must open with path and line.
    // Comment and blank lines count: "wiat 3" is the fifth line though only the third step.
    EXPECT_EQ(error.rfind(path + ":5: ", 0), 0u) << error;
    std::ofstream(path, std::ios::trunc) << "# only a comment\n";
    EXPECT_FALSE(drive::readRoad(path, steps, error)) << "a road without steps is no road";
    std::filesystem::remove(path);
    // The file is gone now, so this read fails at opening.
    EXPECT_FALSE(drive::readRoad(path, steps, error));

    // The demo's own road reads, with its comments and blank lines left out.
    ASSERT_TRUE(drive::readRoad(std::string(CLIENT_SOURCE_DIR) + "/tools/demoroad/road.txt", steps, error)) << error;
    EXPECT_EQ(steps.front().text, "expect SdkLogo");
    // A step keeps its line in the file, not its index among the steps.
    EXPECT_GT(steps.front().line, 1);
    EXPECT_EQ(steps.back().text, "shot bag");
}

}  // namespace
