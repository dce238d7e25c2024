/*
 * Checks how the desktop command line is parsed and that a run with a fixed number of frames ends
 * by itself, writes its last frame and leaves no scene behind. The parser is fed through a helper
 * that supplies the program name, and its result goes straight into the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "desktop/CCDesktopMain.h"

USING_NS_CC;

namespace {
bool parse(std::vector<const char*> argv, CCDesktopArguments& out, std::string& error) {
  // The parser gets a normal argv, in which the first entry is the program and not an option.
  argv.insert(argv.begin(), "client_demo");
  return ccParseDesktopArguments(static_cast<int>(argv.size()), argv.data(), out, error);
}
}  // namespace

TEST(DesktopArguments, ValuesAndRefusals) {
  struct Case {
    const char* name;
    std::vector<const char*> argv;
    bool good;
  };
  for (const Case& c : {Case{"nothing", {}, true}, Case{"all", {"--frames", "90", "--out", "o", "--res", "r",
                                                                 "--writable", "w", "--size", "1280x720"}, true},
                        Case{"negative frames", {"--frames", "-1"}, false},
                        Case{"frames not a number", {"--frames", "9x"}, false},
                        Case{"huge frames", {"--frames", "99999999999"}, false},
                        Case{"size without x", {"--size", "1280"}, false},
                        Case{"zero size", {"--size", "0x10"}, false},
                        Case{"missing value", {"--out"}, false}, Case{"unknown", {"--fast", "1"}, false}}) {
    CCDesktopArguments args;
    std::string error;
    EXPECT_EQ(parse(c.argv, args, error), c.good) << c.name << ": " << error;
    // The error text is checked as well: a refusal must give a reason and a success must leave the
    // text empty.
    EXPECT_EQ(error.empty(), c.good) << c.name;
  }
  CCDesktopArguments args;
  std::string error;
  ASSERT_TRUE(parse({"--frames", "90", "--size", "1280x720", "--out", "shots"}, args, error));
  EXPECT_EQ(args.options.frames, 90u);
  EXPECT_FALSE(args.realTime);
  EXPECT_EQ(args.options.frameSize, CCSize(1280, 720));
  EXPECT_EQ(args.options.outputDir, "shots");
  ASSERT_TRUE(parse({}, args, error));
  // The same args still held false from the parse before, so this also shows that a new parse does
  // not keep the earlier mode.
  EXPECT_TRUE(args.realTime);
}

TEST(DesktopRun, DefaultApplicationRunsTheFramesAndWritesTheLastOne) {
  std::filesystem::path out = std::filesystem::path(CLIENT_BINARY_DIR) / "desktop-test-out";
  // Clears what an earlier run left, so the picture found below was written by this one.
  std::filesystem::remove_all(out);
  CCDesktopArguments args;
  std::string error;
  std::string outText = out.string();
  ASSERT_TRUE(parse({"--frames", "5", "--out", outText.c_str(), "--size", "480x320"}, args, error));
  EXPECT_EQ(ccRunDesktop(args), 0);
  EXPECT_TRUE(std::filesystem::exists(out / "last-frame.png"));
  // A second run makes no new engine objects that outlive it (the first one filled the caches).
  long before = CCObject::liveCount();
  EXPECT_EQ(ccRunDesktop(args), 0);
  EXPECT_EQ(CCApplication::launchOptions().frameSize, CCSize(480, 320));
  EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), nullptr);
  EXPECT_EQ(CCObject::liveCount(), before) << "the run should release its scene tree";
}
