// Screenshots at chosen frames, and HTTP answers that arrive at the same frame every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "desktop/CCDesktopMain.h"
#include "ext/CCBMemberNames.h"
#include "ext/CCHttpClient.h"
#include "httpserver/HttpServer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

namespace fs = std::filesystem;

// Takes the arguments by value so that a program name can be put at index 0, where the parser
// expects one. {"--frames", "9"} therefore reaches ccParseDesktopArguments as three entries. The
// pointers are borrowed, so the strings behind them must live through the call.
bool parse(std::vector<const char*> argv, CCDesktopArguments& out, std::string& error) {
  argv.insert(argv.begin(), "client_demo");
  return ccParseDesktopArguments(static_cast<int>(argv.size()), argv.data(), out, error);
}

// Compares the first eight bytes with the PNG signature. A missing file, or one shorter than eight
// bytes, leaves the stream in a failed state and gives false. The picture behind the signature is
// not decoded, so true says nothing about its pixels.
bool isPng(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[8] = {};
  in.read(magic, sizeof magic);
  return in && std::string(magic, 8) == "\x89PNG\r\n\x1a\n";
}

// Deletes what an earlier run left and does not create the folder again, so an image found there
// afterwards was written by the run under test, which has to make the folder itself.
fs::path freshFolder(const char* name) {
  fs::path folder = fs::path(CLIENT_BINARY_DIR) / "desktop-shot-tests" / name;
  fs::remove_all(folder);
  return folder;
}

// An application whose launch hook runs once the director has its view and a scene.
class HookApplication : public CCApplication {
 public:
  // The tests never hand this object to ccRunDesktop; the run reaches it through the CCApplication
  // base. It must therefore be constructed before the run and stay alive until the run returns.
  explicit HookApplication(std::function<void(CCScene*)> launched) : m_launched(std::move(launched)) {}
  bool applicationDidFinishLaunching() override {
    CCDirector* director = CCDirector::sharedDirector();
    // The view is set before the scene runs, and the hook comes last, so nodes it adds go into a
    // scene the director already has.
    director->setOpenGLView(CCEGLView::sharedOpenGLView());
    CCScene* scene = CCScene::create();
    director->runWithScene(scene);
    m_launched(scene);
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

 private:
  std::function<void(CCScene*)> m_launched;
};


// Ends the run in its third frame.
class EndsTheRun : public CCNode {
 public:
  void onEnter() override {
    // The base call comes first because it does the node's own entry work; an override that
    // dropped it would leave the node without its running state.
    CCNode::onEnter();
    scheduleUpdate();
  }
  void update(float) override {
    // The equality makes end() run once, even if more updates were to follow. With the counter
    // starting at 0, the third update ends the run, so a shot at frame 2 is already taken and one
    // at frame 15 is never reached.
    if (++m_frames == 3) CCDirector::sharedDirector()->end();
  }

 private:
  int m_frames = 0;
};

void get(const std::string& url, std::function<void(CCHttpResponse*)> done) {
  auto* request = new CCHttpRequest();
  request->setUrl(url.c_str());
  request->setRequestType(CCHttpRequest::kHttpGet);
  // The lambda keeps its own copy of done, because get() returns long before the answer arrives.
  request->setResponseCallback([done](CCHttpClient*, CCHttpResponse* response) { done(response); });
  CCHttpClient::getInstance()->send(request);
  // Gives up the creator's reference; from here the client's hold keeps the request alive until it
  // is answered.
  request->release();
}

}  // namespace

TEST(DesktopShots, OptionsAndRefusals) {
  struct Case {
    const char* name;
    std::vector<const char*> argv;
    bool good;
  };
  // With --frames 9 the accepted shot frames are 1 to 9: 0 and 10 are refused. Without --frames
  // there is no upper bound, so 100 passes. A shot name is a bare file name without folder or
  // extension and may be used once, while two names may share a frame.
  for (const Case& c : {
           Case{"two shots", {"--frames", "9", "--out", "o", "--shot", "9:b", "--shot", "3:a"}, true},
           Case{"same frame twice", {"--frames", "9", "--out", "o", "--shot", "4:a", "--shot", "4:b"}, true},
           Case{"real time", {"--out", "o", "--shot", "100:later"}, true},
           Case{"frame zero", {"--frames", "9", "--out", "o", "--shot", "0:a"}, false},
           Case{"no frame", {"--frames", "9", "--out", "o", "--shot", ":a"}, false},
           Case{"no colon", {"--frames", "9", "--out", "o", "--shot", "5"}, false},
           Case{"no name", {"--frames", "9", "--out", "o", "--shot", "5:"}, false},
           Case{"leaves the folder", {"--frames", "9", "--out", "o", "--shot", "5:../x"}, false},
           Case{"sub folder", {"--frames", "9", "--out", "o", "--shot", "5:a/b"}, false},
           Case{"own extension", {"--frames", "9", "--out", "o", "--shot", "5:a.png"}, false},
           Case{"long name", {"--frames", "9", "--out", "o", "--shot",
                              "5:aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}, false},
           Case{"name twice", {"--frames", "9", "--out", "o", "--shot", "2:a", "--shot", "5:a"}, false},
           Case{"after the last frame", {"--frames", "9", "--out", "o", "--shot", "10:a"}, false},
           Case{"without --out", {"--frames", "9", "--shot", "5:a"}, false},
       }) {
    CCDesktopArguments args;
    std::string error;
    EXPECT_EQ(parse(c.argv, args, error), c.good) << c.name << ": " << error;
    // The error text must be filled exactly when parsing refuses, so a refusal without a reason
    // fails here, and so does a message left after success.
    EXPECT_EQ(error.empty(), c.good) << c.name;
  }
  CCDesktopArguments args;
  std::string error;
  // Given as 9:b, 3:a, 3:c, the shots must come out as 3:a, 3:c, 9:b. Two of them share frame 3,
  // so a sort that does not keep the given order of equals could swap a and c.
  ASSERT_TRUE(parse({"--frames", "9", "--out", "o", "--shot", "9:b", "--shot", "3:a", "--shot", "3:c"}, args, error));
  ASSERT_EQ(args.shots.size(), 3u);
  EXPECT_EQ(args.shots[0].name, "a") << "in frame order, ties as given";
  EXPECT_EQ(args.shots[1].name, "c");
  EXPECT_EQ(args.shots[2].frame, 9u);
}

// Frame 6 is both a requested shot and the end of the run, so that one frame has to be written
// twice, as late.png and as last-frame.png.
TEST(DesktopShots, WritesEachShotAndTheLastFrame) {
  fs::path out = freshFolder("each");
  // A named string keeps the pointer in the argument list valid while parse reads it.
  std::string outText = out.string();
  CCDesktopArguments args;
  std::string error;
  ASSERT_TRUE(parse({"--frames", "6", "--size", "240x160", "--out", outText.c_str(), "--shot", "2:early", "--shot",
                     "6:late"},
                    args, error))
      << error;
  EXPECT_EQ(ccRunDesktop(args), 0);
  for (const char* name : {"early.png", "late.png", "last-frame.png"}) {
    EXPECT_TRUE(isPng(out / name)) << name;
  }
}

// The run asks for 20 frames but is ended in the third. The exit code 3 reports the shot that was
// never taken, while the shot from frame 2 and the picture of the last frame are still written.
TEST(DesktopShots, RunEndingBeforeAShotFails) {
  fs::path out = freshFolder("ended");
  std::string outText = out.string();
  CCDesktopArguments args;
  std::string error;
  ASSERT_TRUE(parse({"--frames", "20", "--size", "240x160", "--out", outText.c_str(), "--shot", "2:before",
                     "--shot", "15:after"},
                    args, error));
  HookApplication app([](CCScene* scene) {
    EndsTheRun* node = new EndsTheRun();
    scene->addChild(node);
    // The scene holds the node after addChild, so the creator's reference is dropped here and the
    // node goes away with the scene.
    node->release();
  });
  EXPECT_EQ(ccRunDesktop(args), 3);
  EXPECT_TRUE(isPng(out / "before.png"));
  EXPECT_FALSE(fs::exists(out / "after.png"));
  EXPECT_TRUE(isPng(out / "last-frame.png"));
}

// A request sent at launch is answered in the first frame, one sent from that answer in the
// second, however slow the service: the virtual clock waits for them.
TEST(DesktopShots, HttpAnswersArriveInTheNextFrame) {
  testpeer::HttpServer server;
  server.route("/slow", [](const testpeer::HttpRequest&) {
    testpeer::HttpResponse response = testpeer::HttpResponse::text(200, "slow answer");
    response.slowChunk = 4;
    response.slowDelay = std::chrono::milliseconds(20);
    return response;
  });
  server.route("/fast", [](const testpeer::HttpRequest&) { return testpeer::HttpResponse::text(200, "fast"); });
  std::vector<std::string> answers;
  std::vector<unsigned int> frames;
  // Pushes to both vectors in one call, so answers[i] and frames[i] belong to the same response.
  // The body is a plain char vector without a terminator, which is why the text is built from its
  // range.
  auto record = [&](CCHttpResponse* response) {
    const std::vector<char>* body = response->getResponseData();
    answers.emplace_back(body->begin(), body->end());
    frames.push_back(CCDirector::sharedDirector()->getTotalFrames());
  };
  // Sends /slow and then /fast at launch, and a second /fast from inside the answer to /slow. The
  // lambdas capture locals by reference, which works because ccRunDesktop returns before those
  // locals go away.
  HookApplication app([&](CCScene*) {
    get(server.url("/slow"), [&](CCHttpResponse* response) {
      record(response);
      get(server.url("/fast"), record);
    });
    get(server.url("/fast"), record);
  });
  CCDesktopArguments args;
  std::string error;
  // No --out is given, since nothing is photographed. Four frames leave room for the follow-up
  // answer, which needs one frame more than the first two.
  ASSERT_TRUE(parse({"--frames", "4", "--size", "240x160"}, args, error));
  EXPECT_EQ(ccRunDesktop(args), 0);
  ASSERT_EQ(answers.size(), 3u);
  // The slow answer comes first although it takes longer to arrive: answers that share a frame are
  // handed out in the order the requests were sent.
  EXPECT_EQ(answers[0], "slow answer");
  EXPECT_EQ(answers[1], "fast");
  EXPECT_EQ(answers[2], "fast");
  // The frames are compared with each other and not with a fixed number, so the test does not
  // depend on where the director's count stands at launch.
  const unsigned int first = frames[0];
  EXPECT_EQ(frames[1], first) << "both launch requests are answered in the same frame";
  EXPECT_EQ(frames[2], first + 1);
}

TEST(DesktopTouches, OptionsAndRefusals) {
  struct Case {
    const char* name;
    std::vector<const char*> argv;
    bool good;
  };
  // Unlike shots, touches may name frame 0. The last frame is refused, because a touch is lifted
  // one frame after it is pressed and frame 9 of 9 would leave no frame for the lift.
  for (const Case& c : {
           Case{"a touch", {"--frames", "9", "--touch", "3:10,20"}, true},
           Case{"a tap", {"--frames", "9", "--tap", "3:LoginView/enterButton"}, true},
           Case{"an indexed tap", {"--frames", "9", "--tap", "0:MainMenuPage/UDMenuItemImage[2]"}, true},
           Case{"the window", {"--window"}, true},
           Case{"no point", {"--frames", "9", "--touch", "3:10"}, false},
           Case{"negative", {"--frames", "9", "--touch", "3:-1,5"}, false},
           Case{"off any frame", {"--frames", "9", "--touch", "3:9000,5"}, false},
           Case{"no path", {"--frames", "9", "--tap", "3:"}, false},
           Case{"odd path", {"--frames", "9", "--tap", "3:a b"}, false},
           Case{"on the last frame", {"--frames", "9", "--tap", "9:a"}, false},
       }) {
    CCDesktopArguments args;
    std::string error;
    EXPECT_EQ(parse(c.argv, args, error), c.good) << c.name << ": " << error;
  }
  CCDesktopArguments args;
  std::string error;
  // Taps and touches share one list. The tap at frame 5 is given first but must end up behind the
  // touch at frame 2, each keeping its own kind of target.
  ASSERT_TRUE(parse({"--frames", "9", "--tap", "5:b", "--touch", "2:1,2"}, args, error));
  ASSERT_EQ(args.touches.size(), 2u);
  EXPECT_EQ(args.touches[0].frame, 2u) << "in frame order";
  EXPECT_EQ(args.touches[1].path, "b");
}

namespace {

// Records where it was pressed and lifted, and at which frames.
class TouchRecorder : public CCLayer {
 public:
  // The returned layer is autoreleased, so a caller that needs it after the scene is gone must
  // retain it, as the test below does.
  static TouchRecorder* make() {
    auto* layer = new TouchRecorder();
    layer->init();
    layer->autorelease();
    return layer;
  }
  void onEnter() override {
    CCLayer::onEnter();
    // Registered on entry and removed in onExit, so the dispatcher sends touches only while the
    // layer is in the running scene. The true makes the layer swallow the touches it claims.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
  }
  void onExit() override {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCLayer::onExit();
  }
  bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
    began.push_back(touch->getLocation());
    beganAt.push_back(CCDirector::sharedDirector()->getTotalFrames());
    // Claiming the touch is what makes the dispatcher send its end to ccTouchEnded; with false,
    // endedAt would stay empty.
    return true;
  }
  void ccTouchEnded(CCTouch* touch, CCEvent*) override {
    endedAt.push_back(CCDirector::sharedDirector()->getTotalFrames());
  }
  std::vector<CCPoint> began;
  std::vector<unsigned> beganAt;
  std::vector<unsigned> endedAt;
};

}  // namespace

// Taps find nodes by layout member name or class and [N]; touches take frame pixels from the top.
TEST(DesktopTouches, TapsPressTheNamedNodeAndLiftAFrameLater) {
  TouchRecorder* recorder = nullptr;
  HookApplication app([&](CCScene* scene) {
    // The hook runs once per ccRunDesktop call, and this test makes two. The recorder of the first
    // run is let go before the new one takes its place, so the test holds one reference at a time.
    if (recorder) recorder->release();
    recorder = TouchRecorder::make();
    // Keeps the recorder alive after the run has dropped its scene, since the checks read it
    // afterwards.
    recorder->retain();
    scene->addChild(recorder);
    CCNode* panel = CCNode::create();
    panel->setPosition(ccp(100, 100));
    recorder->addChild(panel);
    for (int i = 0; i < 2; ++i) {
      CCNode* button = CCNode::create();
      button->setContentSize(CCSizeMake(40, 20));
      // The panel stands at (100, 100) and a plain node is anchored at its lower left corner. The
      // second button thus starts at (150, 100) and, being 40 by 20, has its middle at (170, 110);
      // the first has its middle at (120, 110).
      button->setPosition(ccp(50.f * i, 0));
      panel->addChild(button);
      ccbRememberMemberName(button, "okButton");
    }
    CCNode* hidden = CCNode::create();
    hidden->setVisible(false);
    recorder->addChild(hidden);
    ccbRememberMemberName(hidden, "hidden");
  });
  CCDesktopArguments args;
  std::string error;
  // Both buttons carry the same member name, so [1] picks the second and a path without an index
  // picks the first. In a frame 640 high, the touch at 30,40 from the top becomes y = 640 - 40 =
  // 600.
  ASSERT_TRUE(parse({"--frames", "12", "--size", "960x640", "--tap", "2:okButton[1]", "--touch", "5:30,40",
                     "--tap", "8:TouchRecorder/CCNode/okButton"},
                    args, error))
      << error;
  EXPECT_EQ(ccRunDesktop(args), 0);
  ASSERT_NE(recorder, nullptr);
  ASSERT_EQ(recorder->began.size(), 3u);
  EXPECT_EQ(recorder->began[0].x, 170.f) << "the second okButton's middle";
  EXPECT_EQ(recorder->began[0].y, 110.f);
  EXPECT_EQ(recorder->began[1].x, 30.f);
  EXPECT_EQ(recorder->began[1].y, 600.f) << "pixels count from the top";
  EXPECT_EQ(recorder->began[2].x, 120.f);
  EXPECT_EQ(recorder->beganAt, (std::vector<unsigned>{2, 5, 8}));
  EXPECT_EQ(recorder->endedAt, (std::vector<unsigned>{3, 6, 9}));

  // A node that is hidden, or not there, fails the run.
  ASSERT_TRUE(parse({"--frames", "4", "--tap", "1:hidden"}, args, error));
  EXPECT_EQ(ccRunDesktop(args), 3);
  // The second launch replaced the recorder, so this looks at the failed run alone and not at the
  // three presses from before.
  EXPECT_TRUE(recorder->began.empty());
  recorder->release();
}

TEST(DesktopWindow, WithoutADisplayTheRunEndsAtOnce) {
  const char* display = std::getenv("DISPLAY");
  // Copied before the variable is unset, because the pointer from getenv need not stay valid after
  // the environment changes.
  const std::string saved = display ? display : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  CCDesktopArguments args;
  std::string error;
  ASSERT_TRUE(parse({"--window"}, args, error));
  testing::internal::CaptureStderr();
  EXPECT_NE(ccRunDesktop(args), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
  // The first newline must also be the last character, which means exactly one finished line.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
  if (display) ::setenv("DISPLAY", saved.c_str(), 1);
}
