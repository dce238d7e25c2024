/*
 * Turns a desktop command line into checked arguments, then launches an application and drives it
 * frame by frame. Parsing sorts the scripted presses and screenshots by frame, and the frame loop
 * relies on that order because it walks both lists with cursors that only move forward. A run uses
 * either a virtual clock with a fixed number of frames or real time, where a window, a signal or
 * the director ends it. Start-up sets options, view and folders before the application launches;
 * shutdown stops HTTP, purges the director and then releases the application. Failures end up in
 * the exit code.
 */
#include "desktop/CCDesktopMain.h"

#include <cxxabi.h>

#include <algorithm>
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
#include "core/CCTouchSimulator.h"
#include "desktop/CCDesktopWindow.h"
#include "ext/CCBMemberNames.h"
#include "ext/CCHttpClient.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCGLRenderer.h"

NS_CC_BEGIN

namespace {

constexpr unsigned int kMaxFrames = 10u * 1000u * 1000u;
constexpr float kMaxFrameSide = 8192;
constexpr const char* kScreenshotName = "last-frame.png";
constexpr size_t kMaxShots = 100;
constexpr size_t kMaxShotName = 64;
constexpr size_t kMaxTouches = 1000;
constexpr size_t kMaxNodePath = 256;
// On the virtual clock a frame waits for HTTP answers in flight, so a headless run sees each
// answer at the same frame every time. A service that never answers costs at most the budget.
constexpr int kHttpWaitPerFrameMs = 2000;
// Shared by the whole run, not renewed per frame: ten full waits of 2000 ms use it up.
constexpr int kHttpWaitBudgetMs = 20000;

// Written by the signal handler and read by both frame loops before each frame. A stop therefore
// lets the current frame finish, and the final screenshot and the teardown still happen.
std::atomic<bool> s_stopRequested{false};

void onSignal(int) { s_stopRequested = true; }

// Accepts decimal digits only, so signs, spaces and empty text fail. Nine digits at most keeps the
// value below 1,000,000,000, which fits an unsigned long of 32 bits, so strtoul cannot overflow
// before the range check. `out` is untouched on failure. Sizes, coordinates and node indexes go
// through here too and share the kMaxFrames cap.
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

// Splits at the first 'x': "960x640" gives "960" and "640". A second 'x' lands in the height text
// and fails the digit check; zero sides are refused.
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

// "FRAME:NAME" with a frame from 1 and a plain file name: it never leaves the output folder.
bool parseShot(const std::string& text, CCDesktopShot& out) {
  size_t colon = text.find(':');
  if (colon == std::string::npos || !parseCount(text.substr(0, colon), out.frame) || out.frame == 0) {
    return false;
  }
  out.name = text.substr(colon + 1);
  return !out.name.empty() && out.name.size() <= kMaxShotName &&
         out.name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
             std::string::npos;
}

// "FRAME:X,Y" in frame pixels.
bool parseTouch(const std::string& text, CCDesktopTouch& out) {
  size_t colon = text.find(':');
  // The search starts at the colon, so a comma found here lies after it. For "30:100,200" the
  // colon is at 2 and the comma at 6, and X is the 6 - 2 - 1 = 3 characters from position 3.
  size_t comma = text.find(',', colon == std::string::npos ? 0 : colon);
  unsigned int x = 0;
  unsigned int y = 0;
  if (colon == std::string::npos || comma == std::string::npos || !parseCount(text.substr(0, colon), out.frame) ||
      !parseCount(text.substr(colon + 1, comma - colon - 1), x) || !parseCount(text.substr(comma + 1), y) ||
      x > kMaxFrameSide || y > kMaxFrameSide) {
    return false;
  }
  out.x = static_cast<float>(x);
  out.y = static_cast<float>(y);
  return true;
}

// "FRAME:PATH" with a path of names, '/', '[', ']' and digits.
bool parseTap(const std::string& text, CCDesktopTouch& out) {
  size_t colon = text.find(':');
  if (colon == std::string::npos || !parseCount(text.substr(0, colon), out.frame)) {
    return false;
  }
  out.path = text.substr(colon + 1);
  return !out.path.empty() && out.path.size() <= kMaxNodePath &&
         out.path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-/[]") ==
             std::string::npos;
}

std::string className(CCNode* node) {
  int status = 0;
  // typeid on the dereferenced pointer gives the node's dynamic class. __cxa_demangle allocates
  // its result with malloc, so it is released with free, which also accepts the null of a failed
  // call.
  char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(*node).name();
  std::free(demangled);
  // Drops the namespace, so "cocos2d::CCSprite" can be named as "CCSprite" in a path.
  size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Depth first over visible descendants; `skip` counts down the matches still to pass.
CCNode* findVisible(CCNode* parent, const std::string& name, int& skip) {
  CCArray* children = parent->getChildren();
  if (!children) {
    return nullptr;
  }
  for (unsigned int i = 0; i < children->count(); ++i) {
    CCNode* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    // An invisible child hides its whole subtree from the search, even descendants whose own flag
    // is visible.
    if (!child || !child->isVisible()) {
      continue;
    }
    if (extension::ccbMemberNameOf(child) == name || className(child) == name) {
      if (skip-- == 0) {
        return child;
      }
    }
    if (CCNode* below = findVisible(child, name, skip)) {
      return below;
    }
  }
  return nullptr;
}

// Returns false both when there is no current renderer and when saving fails. The frame count
// printed is the director's total, not the counter of FrameRun.
bool writeScreenshot(const std::string& folder, const std::string& name) {
  std::string path = (std::filesystem::path(folder) / name).string();
  CCRenderer* renderer = CCRenderer::current();
  if (renderer && renderer->saveScreenshot(path)) {
    std::printf("wrote %s after %u frames\n", path.c_str(), CCDirector::sharedDirector()->getTotalFrames());
    return true;
  }
  std::fprintf(stderr, "could not write %s\n", path.c_str());
  return false;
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

// An empty path means the option was not given and counts as success. Missing parent folders are
// created too, and the second check makes sure that the path really is a directory.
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

// Drives one run. It keeps a reference to the arguments, which must outlive it, and needs shots
// and touches sorted by frame. m_frames counts finished frames: presses compare against it before
// a frame, shots after it has been raised.
class FrameRun {
 public:
  explicit FrameRun(const CCDesktopArguments& args) : m_args(args) {}

  // False when a screenshot could not be written, a tap found no node or the run ended before
  // a shot or touch was due.
  bool run(CCDesktopWindow* window = nullptr) {
    m_window = window;
    // A window forces real time even when a frame count was given; the real-time loop does not
    // look at that count.
    if (m_args.realTime || window) {
      runRealTime();
    } else {
      runVirtual();
    }
    // Whatever the cursors have not reached was never due. Each such entry is reported and fails
    // the run, also when a signal or a closed window ended it early.
    for (; m_nextTouch < m_args.touches.size(); ++m_nextTouch) {
      const CCDesktopTouch& touch = m_args.touches[m_nextTouch];
      std::fprintf(stderr, "the run ended after %u frames, before %s\n", m_frames, touch.option.c_str());
      m_ok = false;
    }
    for (; m_nextShot < m_args.shots.size(); ++m_nextShot) {
      const CCDesktopShot& shot = m_args.shots[m_nextShot];
      std::fprintf(stderr, "the run ended after %u frames, before %s at frame %u\n", m_frames, shot.name.c_str(),
                   shot.frame);
      m_ok = false;
    }
    return m_ok;
  }

 private:
  void runVirtual() {
    CCDirector* director = CCDirector::sharedDirector();
    extension::CCHttpClient* http = extension::CCHttpClient::getInstance();
    int budgetMs = kHttpWaitBudgetMs;
    while (m_frames < m_args.options.frames && !director->isEndRequested() && !s_stopRequested) {
      // Before the frame, so a request sent at launch or in frame N is answered in the next frame.
      if (http->pendingCount() > 0 && budgetMs > 0) {
        auto start = std::chrono::steady_clock::now();
        http->waitForAllResponses(std::min(kHttpWaitPerFrameMs, budgetMs));
        auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        // Charges at least 1 ms per wait, so waits that return at once still use up the budget.
        // Once it reaches zero the condition above stays false, so the message below appears once.
        budgetMs -= std::max(1, static_cast<int>(spent.count()));
        if (budgetMs <= 0) {
          std::fprintf(stderr, "HTTP answers are late; frames no longer wait for them\n");
        }
      }
      if (m_args.beforeFrame) {
        m_args.beforeFrame(m_frames);
      }
      pressAndLift();
      director->mainLoop();
      afterFrame();
    }
  }

  void runRealTime() {
    CCDirector* director = CCDirector::sharedDirector();
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!director->isEndRequested() && !s_stopRequested) {
      // Events are pumped before the frame, so input from the window is in place when the director
      // steps. False ends the run without another frame.
      if (m_window && !m_window->pumpEvents()) {
        break;
      }
      auto frameStart = clock::now();
      // Time between the starts of two frames, so it includes the work and sleep of the previous
      // one. The first step gets almost zero.
      std::chrono::duration<double> dt = frameStart - last;
      last = frameStart;
      if (m_args.beforeFrame) {
        m_args.beforeFrame(m_frames);
      }
      pressAndLift();
      director->step(static_cast<float>(dt.count()));
      afterFrame();
      if (m_window) {
        m_window->present();
      }
      // The deadline counts from this frame's start, so work time is taken off the sleep. After a
      // frame longer than the interval the deadline has passed and the next frame starts at once,
      // with no burst to catch up.
      auto next = frameStart + std::chrono::duration_cast<clock::duration>(
                                   std::chrono::duration<double>(director->getAnimationInterval()));
      std::this_thread::sleep_until(next);
    }
  }

  // The lift of the last press, then the presses due after this many frames.
  void pressAndLift() {
    if (m_liftPending) {
      m_touches.up(0);
      m_liftPending = false;
    }
    for (; m_nextTouch < m_args.touches.size() && m_args.touches[m_nextTouch].frame <= m_frames; ++m_nextTouch) {
      const CCDesktopTouch& touch = m_args.touches[m_nextTouch];
      CCPoint at;
      if (touch.path.empty()) {
        at = ccFramePointToView(touch.x, touch.y);
      } else {
        // The path is resolved when the tap is due, against the scene running then, so nodes
        // created during the run can be named. A null scene simply finds nothing.
        CCNode* node = ccFindNodeByPath(CCDirector::sharedDirector()->getRunningScene(), touch.path);
        if (!node) {
          std::fprintf(stderr, "%s: no visible node %s after %u frames\n", touch.option.c_str(), touch.path.c_str(),
                       m_frames);
          m_ok = false;
          // The loop still advances the cursor, so a tap without a node is dropped and not tried
          // again in later frames.
          continue;
        }
        // The middle is taken in the node's own space and then converted, so the node's position
        // and its parents' transforms count.
        const CCSize& size = node->getContentSize();
        at = node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
      }
      // Presses due at the same frame share touch id 0. The earlier one is lifted before the next
      // goes down.
      if (m_touches.touch(0)) {
        m_touches.up(0);
      }
      m_touches.down(0, at);
      m_liftPending = true;
      std::printf("%s: pressed at %.0f,%.0f after %u frames\n", touch.option.c_str(), at.x, at.y, m_frames);
    }
  }

  void afterFrame() {
    // Raised before the shots are checked, so a shot at frame 1 shows the result of the first
    // frame. Several shots may fall due together.
    ++m_frames;
    for (; m_nextShot < m_args.shots.size() && m_args.shots[m_nextShot].frame <= m_frames; ++m_nextShot) {
      if (!writeScreenshot(m_args.options.outputDir, m_args.shots[m_nextShot].name + ".png")) {
        m_ok = false;
      }
    }
  }

  const CCDesktopArguments& m_args;
  CCDesktopWindow* m_window = nullptr;
  CCTouchSimulator m_touches;
  unsigned int m_frames = 0;
  size_t m_nextShot = 0;
  size_t m_nextTouch = 0;
  bool m_liftPending = false;
  bool m_ok = true;
};

}  // namespace

// The text is written by hand: option names, the default size and the last-frame.png name must be
// changed here along with the parser and constants.
const char* ccDesktopOptionsHelp() {
  return "  --frames N    run N frames on the virtual clock (each frame waits for HTTP answers in\n"
         "                flight, so every run sees them at the same frame); 0 runs in real time\n"
         "                until stopped\n"
         "  --out DIR     write DIR/last-frame.png at the end\n"
         "  --shot FRAME:NAME  also write DIR/NAME.png after frame FRAME (repeatable)\n"
         "  --touch FRAME:X,Y  press at pixel X,Y (from the top left) after FRAME frames, lift a frame later\n"
         "  --tap FRAME:PATH   the same at the middle of the node PATH names: segments split by '/', each\n"
         "                a layout's member name or a class name of a visible node below the one before,\n"
         "                [N] for the N-th (from 0); the run fails when there is none\n"
         "  --window      play in a window: the mouse touches, Escape is the back key, real time\n"
         "  --res DIR     resource root\n"
         "  --writable DIR  writable folder (settings, downloads)\n"
         "  --size WxH    frame size in pixels (default 960x640)\n";
}

CCPoint ccFramePointToView(float px, float py) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  const CCRect& port = view->getViewPortRect();
  // A scale of zero or less is replaced by 1, which keeps the divisions below valid.
  const float scaleX = view->getScaleX() > 0 ? view->getScaleX() : 1.f;
  const float scaleY = view->getScaleY() > 0 ? view->getScaleY() : 1.f;
  // Flips y, because pixels count from the top and GL points from the bottom. With a 960x640
  // frame, viewport origin 0,0 and scale 2, pixel 100,40 becomes 50,(640 - 40) / 2 = 50,300.
  return CCPoint((px - port.origin.x) / scaleX, (view->getFrameSize().height - py - port.origin.y) / scaleY);
}

CCNode* ccFindNodeByPath(CCNode* root, const std::string& path) {
  CCNode* node = root;
  size_t start = 0;
  // `<=` lets the loop see the empty segment after a trailing slash: for "a/" start is 2, equal to
  // the size, and the empty check returns null instead of accepting "a". An empty path fails the
  // same way.
  while (node && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    int index = 0;
    size_t bracket = segment.find('[');
    if (bracket != std::string::npos) {
      unsigned int n = 0;
      // For "CCMenu[12]" the bracket is at 6 and the size is 10, so the 10 - 6 - 2 = 2 characters
      // from position 7 are the index. "CCMenu[]" fails because parseCount refuses empty text.
      if (segment.back() != ']' || !parseCount(segment.substr(bracket + 1, segment.size() - bracket - 2), n)) {
        return nullptr;
      }
      index = static_cast<int>(n);
      segment.resize(bracket);
    }
    if (segment.empty()) {
      return nullptr;
    }
    // The match becomes the root of the next search, so each segment looks only below the one
    // before. A null result ends the loop.
    node = findVisible(node, segment, index);
    if (slash == std::string::npos) {
      break;
    }
    start = slash + 1;
  }
  return node;
}

// Resets `out` first, so nothing from an earlier parse survives. On false `error` holds the
// message and `out` may be half filled. When --frames, --size or a folder option is repeated, the
// last one wins.
bool ccParseDesktopArguments(int argc, const char* const* argv, CCDesktopArguments& out, std::string& error) {
  out = CCDesktopArguments();
  out.options.frames = 0;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    if (name == "--help" || name == "-h") {
      // Parsing goes on after help, so a bad option later on the line is still reported as an
      // error.
      out.help = true;
      continue;
    }
    if (name == "--window") {
      out.window = true;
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
    } else if (name == "--shot") {
      CCDesktopShot shot;
      if (!parseShot(value, shot)) {
        error = "--shot wants FRAME:NAME with a frame from 1 and a name of letters, digits, _ and -, got \"" +
                value + "\"";
        return false;
      }
      if (out.shots.size() >= kMaxShots) {
        error = "at most " + std::to_string(kMaxShots) + " --shot options";
        return false;
      }
      // The name becomes the file name, so a second shot with the same name would overwrite the
      // first.
      for (const CCDesktopShot& other : out.shots) {
        if (other.name == shot.name) {
          error = "--shot names " + shot.name + " twice";
          return false;
        }
      }
      out.shots.push_back(shot);
    } else if (name == "--touch" || name == "--tap") {
      CCDesktopTouch touch;
      if (!(name == "--touch" ? parseTouch(value, touch) : parseTap(value, touch))) {
        error = name == "--touch" ? "--touch wants FRAME:X,Y in frame pixels, got \"" + value + "\""
                                  : "--tap wants FRAME:NODE-PATH (names, '/' and [N]), got \"" + value + "\"";
        return false;
      }
      if (out.touches.size() >= kMaxTouches) {
        error = "at most " + std::to_string(kMaxTouches) + " --touch and --tap options";
        return false;
      }
      touch.option = name + " " + value;
      out.touches.push_back(touch);
    } else {
      error = "unknown option " + name;
      return false;
    }
  }
  // The checks from here on compare options with each other, so they wait until all are read;
  // --shot may come before --out or --frames.
  out.realTime = out.options.frames == 0;
  // The stable sort keeps command-line order among touches of the same frame.
  std::stable_sort(out.touches.begin(), out.touches.end(),
                   [](const CCDesktopTouch& a, const CCDesktopTouch& b) { return a.frame < b.frame; });
  // Touches act before a frame and shots after it, so the limits differ: with --frames 100 the
  // last touch may be at 99 but the last shot at 100. Real-time runs have no known length and skip
  // both checks.
  if (!out.realTime && !out.touches.empty() && out.touches.back().frame >= out.options.frames) {
    error = out.touches.back().option + " is not before the last frame " + std::to_string(out.options.frames);
    return false;
  }
  if (!out.shots.empty() && out.options.outputDir.empty()) {
    error = "--shot needs --out";
    return false;
  }
  std::stable_sort(out.shots.begin(), out.shots.end(),
                   [](const CCDesktopShot& a, const CCDesktopShot& b) { return a.frame < b.frame; });
  if (!out.realTime && !out.shots.empty() && out.shots.back().frame > out.options.frames) {
    error = "--shot " + out.shots.back().name + " at frame " + std::to_string(out.shots.back().frame) +
            " is after the last frame " + std::to_string(out.options.frames);
    return false;
  }
  return true;
}

// Exit codes: 0 for success, 1 when the application does not launch, 2 for an unusable folder, 3
// when the run or a screenshot failed, 4 when the window does not open.
int ccRunDesktop(const CCDesktopArguments& args) {
  const CCLaunchOptions& o = args.options;
  if (!ensureFolder(o.outputDir, "output") || !ensureFolder(o.writablePath, "writable")) {
    return 2;
  }
  // The window first: without a display the run ends before anything starts.
  std::unique_ptr<CCDesktopWindow> window;
  if (args.window) {
    window = std::make_unique<CCDesktopWindow>();
    std::string error;
    if (!window->open(static_cast<int>(o.frameSize.width), static_cast<int>(o.frameSize.height), error)) {
      std::fprintf(stderr, "--window: %s\n", error.c_str());
      return 4;
    }
  }
  CCApplication::setLaunchOptions(o);
  // Clears a stop left by an earlier run in the same process, before the handlers are installed.
  s_stopRequested = false;
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);

  // View, folders and renderer are set up before app->run(), so launch code finds them ready.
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
  // A weak function that no one defines has a null address, which makes this test possible. A
  // defined factory wins, then an application already registered, then the default. The registered
  // one is not put in `owned`, so it is not deleted here.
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
    extension::CCHttpClient::destroyInstance();
    director->purgeDirector();
    return 1;
  }

  int status = FrameRun(args).run(window.get()) ? 0 : 3;
  // Attempted even after a failed run, so the last picture is there for diagnosis.
  if (!o.outputDir.empty() && !writeScreenshot(o.outputDir, kScreenshotName)) {
    status = 3;
  }
  // Requests still in flight are dropped and the transfer thread joined before the tree goes.
  extension::CCHttpClient::destroyInstance();
  director->purgeDirector();
  // Released only after the purge, so the application still exists while the director tears down
  // its scene.
  owned.reset();
  return status;
}

NS_CC_END

