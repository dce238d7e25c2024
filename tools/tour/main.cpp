// window_tour: the desktop program from its real start-up into the world against the local
// services (in this process, on a free loopback port),
// then every window of the plan and every window type UICenter opens by number, each pictured
// in OUT/NAME.png with its tabs. Fails on a fault in a window's log or a window that did not
// appear, unless the window is on the list of known gaps; a listed window that now opens fails
// too, so the list only shrinks. scripts/tour lays out the resource root and runs it.
//
// Options: --res DIR --writable DIR (as client_demo takes them), --out DIR, --plan FILE,
// --gaps FILE, --user NAME --token-file FILE (the desktop account), --program N --resources N
// (the device's versions the update service answers with), --config FILE (the resource root's
// config.json: its account-centre address is pointed at the tour's own free port, so a demo
// running beside it keeps its port), --only NAME (repeatable: only those windows; the list of
// gaps is then checked for them only).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TourPlan.h"
#include "VersionService.h"
#include "WindowTour.h"
#include "WorldService.h"
#include "httpserver/HttpServer.h"
#include "startup/main/DesktopClient.h"

namespace {

// Frames of the road before the world: the demo's taps (scripts/demo).
const char* const kRoad[] = {"--tap", "310:enterButton", "--tap", "500:ServerTag", "--tap", "520:enter",
                             "--tap", "620:randomBtn",   "--tap", "640:createBtn"};
// The run ends when the tour is done; this only bounds it.
constexpr const char* kMaxFrames = "2000000";

struct Options {
    std::string res;
    std::string writable;
    std::string out;
    std::string plan;
    std::string gaps;
    std::string user;
    std::string tokenFile;
    long program = 1;
    long resources = 1;
    std::string config;
    std::vector<std::string> only;
};

bool parseNumber(const std::string& text, long max, long& out) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::strtol(text.c_str(), nullptr, 10);
    return out <= max;
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "window_tour: missing value after %s\n", name.c_str());
            return false;
        }
        const std::string value = argv[++i];
        bool good = true;
        if (name == "--res") o.res = value;
        else if (name == "--writable") o.writable = value;
        else if (name == "--out") o.out = value;
        else if (name == "--plan") o.plan = value;
        else if (name == "--gaps") o.gaps = value;
        else if (name == "--user") o.user = value;
        else if (name == "--token-file") o.tokenFile = value;
        else if (name == "--only") o.only.push_back(value);
        else if (name == "--program") good = parseNumber(value, 1000000, o.program);
        else if (name == "--resources") good = parseNumber(value, 1000000, o.resources);
        else if (name == "--config") o.config = value;
        else good = false;
        if (!good) {
            std::fprintf(stderr, "window_tour: bad option %s %s\n", name.c_str(), value.c_str());
            return false;
        }
    }
    if (o.res.empty() || o.writable.empty() || o.out.empty() || o.plan.empty() || o.gaps.empty() ||
        o.user.empty() || o.tokenFile.empty() || o.config.empty()) {
        std::fprintf(stderr,
                     "window_tour: wants --res, --writable, --out, --plan, --gaps, --user, --token-file and --config\n");
        return false;
    }
    return true;
}

std::string firstLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// Points the "server" of config.json at the account centre's address; false when it has none.
bool pointConfigAt(const std::string& path, const std::string& baseUrl) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    static const std::regex server("(\"server\"\\s*:\\s*\")[^\"]*(\")");
    if (!std::regex_search(text, server)) return false;
    text = std::regex_replace(text, server, "$1" + baseUrl + "/$2", std::regex_constants::format_first_only);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// The client's log (its standard output and error, where the engine's log goes) into a file while it lives;
// the tour's own lines keep the original standard error.
class LogCapture {
public:
    explicit LogCapture(const std::string& path) {
        std::fflush(stdout);
        std::fflush(stderr);
        m_saved = ::dup(2);
        m_savedOut = ::dup(1);
        std::FILE* file = std::fopen(path.c_str(), "w");
        if (file) {
            ::dup2(::fileno(file), 1);
            ::dup2(::fileno(file), 2);
            std::fclose(file);
        }
        // Line by line, so the log of one window is in the file when the tour reads it.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        m_report = m_saved >= 0 ? ::fdopen(::dup(m_saved), "w") : nullptr;
    }
    ~LogCapture() {
        if (m_report) std::fclose(m_report);
        std::fflush(stdout);
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, 2);
            ::close(m_saved);
        }
        if (m_savedOut >= 0) {
            ::dup2(m_savedOut, 1);
            ::close(m_savedOut);
        }
    }
    std::FILE* report() { return m_report ? m_report : stdout; }

private:
    int m_saved = -1;
    int m_savedOut = -1;
    std::FILE* m_report = nullptr;
};

// The verdict over the outcomes (the world's, then each window's) and the list of gaps; prints
// why it fails.
bool judge(const tour::WindowTour& run, const std::map<std::string, std::string>& gaps, const Options& o,
           std::FILE* report) {
    bool good = true;
    std::set<std::string> named;
    for (const tour::Outcome& outcome : run.outcomes()) named.insert(outcome.window);
    for (const tour::Window& window : run.windows()) {
        if (named.insert(window.name).second) {
            std::fprintf(report, "window tour: %s was never reached\n", window.name.c_str());
            good = false;
        }
    }
    int opened = 0;
    int known = 0;
    for (const tour::Outcome& outcome : run.outcomes()) {
        const bool listed = gaps.count(outcome.window) != 0;
        if (!outcome.problems.empty() && !listed) {
            std::fprintf(report, "window tour: %s has faults and is not a known gap\n", outcome.window.c_str());
            good = false;
        } else if (outcome.problems.empty() && listed) {
            std::fprintf(report, "window tour: %s opens now: remove its line from %s\n", outcome.window.c_str(),
                         o.gaps.c_str());
            good = false;
        } else {
            ++(listed ? known : opened);
        }
    }
    for (const auto& [name, reason] : gaps) {
        const bool asked = o.only.empty() || std::find(o.only.begin(), o.only.end(), name) != o.only.end();
        if (!named.count(name) && asked) {
            std::fprintf(report, "window tour: %s in %s is no window of the tour\n", name.c_str(), o.gaps.c_str());
            good = false;
        }
    }
    std::fprintf(report, "window tour: %d windows open, %d known gaps, pictures in %s\n", opened, known, o.out.c_str());
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) return 2;
    std::vector<tour::Window> windows;
    std::map<std::string, std::string> gaps;
    std::string error;
    if (!tour::readPlan(o.plan, windows, error) || !tour::readGaps(o.gaps, gaps, error)) {
        std::fprintf(stderr, "window_tour: %s\n", error.c_str());
        return 2;
    }
    const std::string token = firstLine(o.tokenFile);
    if (token.empty()) {
        std::fprintf(stderr, "window_tour: no token in %s\n", o.tokenFile.c_str());
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(o.out, ec);
    const std::string clientLog = (std::filesystem::path(o.out) / "client.log").string();
    const std::string servicesLog = (std::filesystem::path(o.out) / "services.log").string();

    testpeer::HttpServer centre(0);
    if (!pointConfigAt(o.config, centre.baseUrl())) {
        std::fprintf(stderr, "window_tour: %s names no \"server\" to point at the account centre\n", o.config.c_str());
        return 2;
    }
    demo::serveUpdateService(centre, demo::DeviceVersions{static_cast<int>(o.program), static_cast<int>(o.resources)});
    std::mutex logMutex;
    std::ofstream services(servicesLog, std::ios::trunc);
    demo::WorldService world(demo::WorldAccount{o.user, token}, demo::WorldPlan{}, [&](const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        services << line << "\n" << std::flush;
    });
    if (!world.start()) {
        std::fprintf(stderr, "window_tour: the game server cannot listen\n");
        return 1;
    }
    world.serveAccountCentre(centre);

    std::vector<std::string> args = {"window_tour", "--frames", kMaxFrames, "--res", o.res, "--writable", o.writable,
                                     "--user", o.user, "--token-file", o.tokenFile};
    args.insert(args.end(), std::begin(kRoad), std::end(kRoad));
    std::vector<const char*> argv2;
    for (const std::string& arg : args) argv2.push_back(arg.c_str());

    int status = 0;
    bool good = false;
    {
        LogCapture capture(clientLog);
        tour::WindowTour run(windows, o.only, o.out, clientLog,
                             [&](uint32_t type, const std::vector<uint8_t>& payload) { return world.push(type, payload); },
                             capture.report());
        status = desktop::runClient(static_cast<int>(argv2.size()), argv2.data(),
                                    [&](unsigned int frames) { run.beforeFrame(frames); });
        world.stop();
        if (!run.reachedWorld()) {
            std::fprintf(capture.report(), "window tour: the world was not reached; see %s and %s\n", clientLog.c_str(),
                         servicesLog.c_str());
        } else if (status != 0) {
            std::fprintf(capture.report(), "window tour: the client ended with status %d; see %s\n", status,
                         clientLog.c_str());
        } else {
            good = judge(run, gaps, o, capture.report());
        }
    }
    return good ? 0 : 1;
}
