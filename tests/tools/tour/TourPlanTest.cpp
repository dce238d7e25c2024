// The window tour's plan and gap list are read strictly (a line the tour cannot follow stops it
// with its place, never skipped), a server step's fields are the wire's bytes, and a window's log
// is read for what the player would miss.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TourPlan.h"

namespace {

// A second call with the same name in one process overwrites the first file. The process id
// separates parallel runs, and the unnamed stream is closed, hence flushed, before the path is
// handed out.
std::string writeTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::ofstream(path) << text;
    return path.string();
}

TEST(TourPlanTest, StepsOfALine) {
    tour::Window window;
    std::string error;
    // The first word is the window's name and the rest is cut into steps at each ';', with the
    // blanks around them dropped.
    ASSERT_TRUE(tour::parseWindow("menu-bag  tap _menuBtn ; wait 30 ; tap MainMenuPage/@0 ; expect BagView ; "
                                  "touch 620 300 ; expect RatioBar@100",
                                  window, error))
        << error;
    EXPECT_EQ(window.name, "menu-bag");
    ASSERT_EQ(window.steps.size(), 6u);
    EXPECT_EQ(window.steps[0].kind, tour::Step::Kind::Tap);
    EXPECT_EQ(window.steps[0].path, "_menuBtn");
    EXPECT_EQ(window.steps[1].kind, tour::Step::Kind::Wait);
    EXPECT_EQ(window.steps[1].frames, 30u);
    EXPECT_EQ(window.steps[2].path, "MainMenuPage/@0");
    EXPECT_EQ(window.steps[3].kind, tour::Step::Kind::Expect);
    EXPECT_EQ(window.steps[4].kind, tour::Step::Kind::Touch);
    // A touch takes its two numbers apart by a blank here, and they land in x and y rather than in
    // path.
    EXPECT_FLOAT_EQ(window.steps[4].x, 620);
    EXPECT_FLOAT_EQ(window.steps[4].y, 300);
    // The '@' suffix stays part of the path; parsing does not split it off.
    EXPECT_EQ(window.steps[5].path, "RatioBar@100");
}

TEST(TourPlanTest, ServerFieldsAreTheWireBytesInOrder) {
    tour::Window window;
    std::string error;
    // A ';' inside quotes is text, not a step's end.
    ASSERT_TRUE(tour::parseWindow(
                    "server-x server 0x00001F04 i8:-1 i16:258 i32:0x01020304 i64:5 str:\"a; b\" str:ok block:xy",
                    window, error))
        << error;
    ASSERT_EQ(window.steps.size(), 1u);
    const tour::Step& step = window.steps[0];
    // The message type is held beside the payload, so the expected bytes below start with the
    // first field.
    EXPECT_EQ(step.type, 0x00001F04u);
    // Numbers are written high byte first at their full width: i8 -1 is FF, i16 258 is 01 02, and
    // i64 5 is seven zeros and a 5. A str has a two-byte length before its text, so "a; b" is 0 4
    // and four characters with the quotes gone. A block has a four-byte length, so xy is 0 0 0 2
    // and two bytes.
    const wire::Bytes expected = {0xFF, 0x01, 0x02, 0x01, 0x02, 0x03, 0x04, 0, 0, 0, 0, 0, 0, 0, 5,
                                  0, 4, 'a', ';', ' ', 'b', 0, 2, 'o', 'k', 0, 0, 0, 2, 'x', 'y'};
    EXPECT_EQ(step.payload, expected);
}

TEST(TourPlanTest, LinesTheTourCannotFollowAreRefusedWithWhy) {
    // Each line has one fault, paired with a piece of the message it must give. A known verb with
    // the wrong number of arguments, such as "tap a b" or "touch 10", is reported as an unknown
    // step, while a right count with a bad value gets that verb's own message.
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"Menu_Bag tap _menuBtn", "bad window name"},
        {"-menu tap _menuBtn", "bad window name"},
        {"menu-bag", "has no steps"},
        {"menu-bag press _menuBtn", "unknown step"},
        {"menu-bag tap _menuBtn ; ; wait 3", "an empty step"},
        {"menu-bag wait 0", "wait wants frames"},
        {"menu-bag wait 100001", "wait wants frames"},
        {"menu-bag tap ../etc", "bad node path"},
        {"menu-bag tap a b", "unknown step"},
        {"world-x touch 10", "unknown step"},
        {"world-x touch -1 5", "touch wants a screen point"},
        {"world-x touch 5 4097", "touch wants a screen point"},
        {"world-x touch a 5", "touch wants a screen point"},
        {"server-x server 0x1G", "wants a message type"},
        {"server-x server 1 i32:x", "is not KIND:NUMBER"},
        {"server-x server 1 f32:1", "unknown field kind"},
        {"server-x server 1 str:\"open", "unclosed quote"},
    };
    for (const auto& c : cases) {
        tour::Window window;
        std::string error;
        EXPECT_FALSE(tour::parseWindow(c.line, window, error)) << c.line;
        // Only a part of the message is looked for, so the parser may add the name or the
        // offending word around it.
        EXPECT_NE(error.find(c.why), std::string::npos) << c.line << " gave: " << error;
    }
}

TEST(TourPlanTest, PlanAndGapFilesNameTheLineOfTheirFault) {
    std::vector<tour::Window> windows;
    std::string error;
    const std::string plan = writeTemp("tour-plan", "# the menu\n\nmenu-bag tap _menuBtn\nmenu-bag wait 3\n");
    EXPECT_FALSE(tour::readPlan(plan, windows, error));
    EXPECT_NE(error.find(plan + ":4: menu-bag is already on line 3"), std::string::npos) << error;

    std::map<std::string, std::string> gaps;
    const std::string good = writeTemp("tour-gaps", "# gaps\nmenu-bag   font/font_number.fnt not shipped\n");
    ASSERT_TRUE(tour::readGaps(good, gaps, error)) << error;
    // The reason is the whole rest of the line after the name. The three blanks before it are
    // dropped and those inside it are kept.
    EXPECT_EQ(gaps.at("menu-bag"), "font/font_number.fnt not shipped");
    // In turn: a name without a reason, a name given twice, and a name with a capital letter.
    for (const char* text : {"menu-bag\n", "menu-bag a\nmenu-bag b\n", "Menu a\n"}) {
        // The good file left menu-bag in the map. Emptying it makes each refusal come from the
        // file's own text, not from a name met before.
        gaps.clear();
        const std::string bad = writeTemp("tour-gaps-bad", text);
        EXPECT_FALSE(tour::readGaps(bad, gaps, error)) << text;
        EXPECT_NE(error.find(bad + ":"), std::string::npos) << error;
    }
    // Both files were closed when written, and the checks on them are done, so they can go here.
    std::filesystem::remove(plan);
    std::filesystem::remove(good);
    EXPECT_FALSE(tour::readPlan("/nonexistent/windows.txt", windows, error));
}

TEST(TourPlanTest, TheLogOfAWindowSaysWhatThePlayerMisses) {
    // The first and last lines, the onEnter banner and the unassigned member, are noise: neither
    // has an entry in the expected list.
    const std::string log =
        "--------BagView::onEnter--------\n"
        "[layout] ccb/ccb/MainWindow.ccbi: unknown class MainWindow (no loader registered)\n"
        "MainUIPage: RankList is not built yet\n"
        "not found bmfont text font/font_number.fnt\n"
        "not found bmfont text font/font_number.fnt\n"
        "CCSpriteFrameCache: Frame 'bookmark_normal.png' not found\n"
        "UDTabBar: refused: no tab titles\n"
        "UDStackSegment: refused: 0 titles\n"
        "mall: no tab titles\n"
        "UICenter::openWindows <case 99:> can't realize\n"
        "member \"_icon\" (class BagView) not assigned";
    // Each entry is a kind of problem, a colon and the log line unchanged. The repeated font line
    // becomes one entry with its count, placed where it was first seen. Two wordings, "UDTabBar:
    // refused" and "mall: no tab titles", fall under the same kind. The vectors are compared in
    // order, so a change of sorting breaks this too.
    const std::vector<std::string> expected = {
        "unknown layout class: [layout] ccb/ccb/MainWindow.ccbi: unknown class MainWindow (no loader registered)",
        "not built yet: MainUIPage: RankList is not built yet",
        "resource not read: not found bmfont text font/font_number.fnt (2 times)",
        "resource not read: CCSpriteFrameCache: Frame 'bookmark_normal.png' not found",
        "tab bar refused: UDTabBar: refused: no tab titles",
        "segment refused: UDStackSegment: refused: 0 titles",
        "tab bar refused: mall: no tab titles",
        "window type not known: UICenter::openWindows <case 99:> can't realize",
    };
    EXPECT_EQ(tour::problemsInLog(log), expected);
    EXPECT_TRUE(tour::problemsInLog("").empty());
}

}  // namespace
