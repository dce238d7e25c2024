#include "desktop/CCDesktopMain.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "cocos2d.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCGLRenderer.h"

NS_CC_BEGIN

namespace {

constexpr unsigned int kMaxFrames = 10u * 1000u * 1000u;
constexpr float kMaxFrameSide = 8192;
constexpr const char* kScreenshotName = "last-frame.png";

std::atomic<bool> s_stopRequested{false};

void onSignal(int) { s_stopRequested = true; }

bool parseCount(const std::string& text, unsigned int& out) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
  if (value > kMaxFrames) {
    return false;
  }
  out = static_cast<unsigned int>(value);
  return true;
}

bool parseSize(const std::string& text, CCSize& out) {
  size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  unsigned int w = 0;
  unsigned int h = 0;
  if (!parseCount(text.substr(0, x), w) || !parseCount(text.substr(x + 1), h) || w == 0 || h == 0 ||
      w > kMaxFrameSide || h > kMaxFrameSide) {
    return false;
  }
  out = CCSize(static_cast<float>(w), static_cast<float>(h));
  return true;
}

// Shown until the game's start-up registers its own application.
class DefaultApplication : public CCApplication {
 public:
  bool applicationDidFinishLaunching() override {
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(CCEGLView::sharedOpenGLView());
    director->setAnimationInterval(1.0 / 45);
    CCScene* scene = CCScene::create();
    scene->addChild(CCLayerColor::create(ccc4(24, 32, 48, 255)));
    director->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { CCDirector::sharedDirector()->pause(); }
  void applicationWillEnterForeground() override { CCDirector::sharedDirector()->resume(); }
};

bool ensureFolder(const std::string& path, const char* what) {
  if (path.empty()) {
    return true;
  }
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec || !std::filesystem::is_directory(path, ec)) {
    std::fprintf(stderr, "cannot use %s folder %s: %s\n", what, path.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

void runFrames(const CCDesktopArguments& args) {
  CCDirector* director = CCDirector::sharedDirector();
  if (!args.realTime) {
    for (unsigned int i = 0; i < args.options.frames && !director->isEndRequested() && !s_stopRequested; ++i) {
      director->mainLoop();
    }
    return;
  }
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  while (!director->isEndRequested() && !s_stopRequested) {
    auto frameStart = clock::now();
    std::chrono::duration<double> dt = frameStart - last;
    last = frameStart;
    director->step(static_cast<float>(dt.count()));
    auto next = frameStart + std::chrono::duration_cast<clock::duration>(
                                 std::chrono::duration<double>(director->getAnimationInterval()));
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

bool ccParseDesktopArguments(int argc, const char* const* argv, CCDesktopArguments& out, std::string& error) {
  out = CCDesktopArguments();
  out.options.frames = 0;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    if (name == "--help" || name == "-h") {
      out.help = true;
      continue;
    }
    if (i + 1 >= argc) {
      error = "missing value after " + name;
      return false;
    }
    std::string value = argv[++i];
    if (name == "--frames") {
      if (!parseCount(value, out.options.frames)) {
        error = "--frames wants a count from 0 to " + std::to_string(kMaxFrames) + ", got \"" + value + "\"";
        return false;
      }
    } else if (name == "--size") {
      if (!parseSize(value, out.options.frameSize)) {
        error = "--size wants WIDTHxHEIGHT in pixels, got \"" + value + "\"";
        return false;
      }
    } else if (name == "--out") {
      out.options.outputDir = value;
    } else if (name == "--res") {
      out.options.resourceRoot = value;
    } else if (name == "--writable") {
      out.options.writablePath = value;
    } else {
      error = "unknown option " + name;
      return false;
    }
  }
  out.realTime = out.options.frames == 0;
  return true;
}

int ccRunDesktop(const CCDesktopArguments& args) {
  const CCLaunchOptions& o = args.options;
  if (!ensureFolder(o.outputDir, "output") || !ensureFolder(o.writablePath, "writable")) {
    return 2;
  }
  CCApplication::setLaunchOptions(o);
  s_stopRequested = false;
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);

  CCEGLView* view = CCEGLView::sharedOpenGLView();
  view->setFrameSize(o.frameSize.width, o.frameSize.height);
  CCDirector* director = CCDirector::sharedDirector();
  director->setOpenGLView(view);

  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  if (!o.resourceRoot.empty()) {
    files->setResourceRoot(o.resourceRoot);
  }
  if (!o.writablePath.empty()) {
    std::string writable = o.writablePath;
    if (writable.back() != '/') {
      writable += '/';
    }
    files->setWritablePath(writable);
  }
  CCGLRenderer::ensureInstalled();

  std::unique_ptr<CCApplication> owned;
  CCApplication* app = nullptr;
  if (ccDesktopCreateApplication) {
    owned.reset(ccDesktopCreateApplication());
    app = owned.get();
  } else if (CCApplication::sharedApplication()) {
    app = CCApplication::sharedApplication();
  } else {
    owned.reset(new DefaultApplication());
    app = owned.get();
  }
  if (!app || app->run() != 0) {
    std::fprintf(stderr, "the application did not finish launching\n");
    director->purgeDirector();
    return 1;
  }

  runFrames(args);

  int status = 0;
  if (!o.outputDir.empty()) {
    std::string path = (std::filesystem::path(o.outputDir) / kScreenshotName).string();
    CCRenderer* renderer = CCRenderer::current();
    if (renderer && renderer->saveScreenshot(path)) {
      std::printf("wrote %s after %u frames\n", path.c_str(), director->getTotalFrames());
    } else {
      std::fprintf(stderr, "could not write %s\n", path.c_str());
      status = 3;
    }
  }
  director->purgeDirector();
  owned.reset();
  return status;
}

NS_CC_END

