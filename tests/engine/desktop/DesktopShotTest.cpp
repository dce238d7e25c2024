// Screenshots at chosen frames, and HTTP answers that arrive at the same frame every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "desktop/CCDesktopMain.h"
#include "ext/CCHttpClient.h"
#include "httpserver/HttpServer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

namespace fs = std::filesystem;

bool parse(std::vector<const char*> argv, CCDesktopArguments& out, std::string& error) {
  argv.insert(argv.begin(), "client_demo");
  return ccParseDesktopArguments(static_cast<int>(argv.size()), argv.data(), out, error);
}

bool isPng(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[8] = {};
  in.read(magic, sizeof magic);
  return in && std::string(magic, 8) == "\x89PNG\r\n\x1a\n";
}

fs::path freshFolder(const char* name) {
  fs::path folder = fs::path(CLIENT_BINARY_DIR) / "desktop-shot-tests" / name;
  fs::remove_all(folder);
  return folder;
}

// An application whose launch hook runs once the director has its view and a scene.
class HookApplication : public CCApplication {
 public:
  explicit HookApplication(std::function<void(CCScene*)> launched) : m_launched(std::move(launched)) {}
  bool applicationDidFinishLaunching() override {
    CCDirector* director = CCDirector::sharedDirector();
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
    CCNode::onEnter();
    scheduleUpdate();
  }
  void update(float) override {
    if (++m_frames == 3) CCDirector::sharedDirector()->end();
  }

 private:
  int m_frames = 0;
};

void get(const std::string& url, std::function<void(CCHttpResponse*)> done) {
  auto* request = new CCHttpRequest();
  request->setUrl(url.c_str());
  request->setRequestType(CCHttpRequest::kHttpGet);
  request->setResponseCallback([done](CCHttpClient*, CCHttpResponse* response) { done(response); });
  CCHttpClient::getInstance()->send(request);
  request->release();
}

}  // namespace

TEST(DesktopShots, OptionsAndRefusals) {
  struct Case {
    const char* name;
    std::vector<const char*> argv;
    bool good;
  };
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
    EXPECT_EQ(error.empty(), c.good) << c.name;
  }
  CCDesktopArguments args;
  std::string error;
  ASSERT_TRUE(parse({"--frames", "9", "--out", "o", "--shot", "9:b", "--shot", "3:a", "--shot", "3:c"}, args, error));
  ASSERT_EQ(args.shots.size(), 3u);
  EXPECT_EQ(args.shots[0].name, "a") << "in frame order, ties as given";
  EXPECT_EQ(args.shots[1].name, "c");
  EXPECT_EQ(args.shots[2].frame, 9u);
}

TEST(DesktopShots, WritesEachShotAndTheLastFrame) {
  fs::path out = freshFolder("each");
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
  auto record = [&](CCHttpResponse* response) {
    const std::vector<char>* body = response->getResponseData();
    answers.emplace_back(body->begin(), body->end());
    frames.push_back(CCDirector::sharedDirector()->getTotalFrames());
  };
  HookApplication app([&](CCScene*) {
    get(server.url("/slow"), [&](CCHttpResponse* response) {
      record(response);
      get(server.url("/fast"), record);
    });
    get(server.url("/fast"), record);
  });
  CCDesktopArguments args;
  std::string error;
  ASSERT_TRUE(parse({"--frames", "4", "--size", "240x160"}, args, error));
  EXPECT_EQ(ccRunDesktop(args), 0);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], "slow answer");
  EXPECT_EQ(answers[1], "fast");
  EXPECT_EQ(answers[2], "fast");
  const unsigned int first = frames[0];
  EXPECT_EQ(frames[1], first) << "both launch requests are answered in the same frame";
  EXPECT_EQ(frames[2], first + 1);
}
