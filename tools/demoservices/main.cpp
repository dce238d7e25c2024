// demo_services: the services scripts/demo runs beside the client, on loopback, until SIGINT or
// SIGTERM: the update service and the account centre on one port, the game server on another.
// Options: --port N (18080, the "server" of res/data/config/config.json), --program N,
// --resources N (the device's versions), --ready FILE (written once the ports are bound),
// --user NAME and --token-file FILE (the one account "sdkLogin" accepts), --role NAME (a role
// the account already has; without it the player creates one).
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "VersionService.h"
#include "WorldService.h"

namespace {

bool parseNumber(const std::string& text, long max, long& out) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::strtol(text.c_str(), nullptr, 10);
    return out <= max;
}

// The token file's first line.
std::string readToken(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string token;
    std::getline(in, token);
    while (!token.empty() && (token.back() == '\r' || token.back() == ' ')) token.pop_back();
    return token;
}

// Written whole under another name first, so the script never reads half a file.
bool writeReady(const std::string& path, uint16_t port) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    long port = 18080;
    demo::DeviceVersions versions;
    std::string ready;
    demo::WorldAccount account;
    demo::WorldPlan plan;
    std::string tokenFile;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "demo_services: missing value after %s\n", name.c_str());
            return 2;
        }
        const std::string value = argv[++i];
        long number = 0;
        if (name == "--ready") {
            ready = value;
        } else if (name == "--user") {
            account.userId = value;
        } else if (name == "--token-file") {
            tokenFile = value;
        } else if (name == "--role") {
            plan.existingRole = value;
        } else if ((name == "--port" && parseNumber(value, 65535, number)) ||
                   ((name == "--program" || name == "--resources") && parseNumber(value, 1000000, number))) {
            if (name == "--port") port = number;
            else if (name == "--program") versions.program = static_cast<int>(number);
            else versions.resources = static_cast<int>(number);
        } else {
            std::fprintf(stderr, "demo_services: bad option %s %s\n", name.c_str(), value.c_str());
            return 2;
        }
    }

    if (!tokenFile.empty()) {
        account.token = readToken(tokenFile);
        if (account.token.empty()) {
            std::fprintf(stderr, "demo_services: no token in %s\n", tokenFile.c_str());
            return 2;
        }
    }

    // Blocked before the server's threads start, so they inherit the mask and only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        testpeer::HttpServer server(static_cast<uint16_t>(port));
        demo::serveUpdateService(server, versions);
        demo::WorldService world(account, plan, [](const std::string& line) {
            std::printf("demo services: %s\n", line.c_str());
            std::fflush(stdout);
        });
        if (!world.start()) {
            std::fprintf(stderr, "demo_services: the game server cannot listen\n");
            return 1;
        }
        world.serveAccountCentre(server);
        world.runClock();
        std::printf("demo services: update service and account centre on %s/ (program %d, resources %d), "
                    "game server on 127.0.0.1:%d\n",
                    server.baseUrl().c_str(), versions.program, versions.resources, world.gamePort());
        std::fflush(stdout);
        if (!ready.empty() && !writeReady(ready, server.port())) {
            std::fprintf(stderr, "demo_services: cannot write %s\n", ready.c_str());
            return 1;
        }
        int signal = 0;
        sigwait(&stopSignals, &signal);
        world.stop();
        std::printf("demo services: stopped (%zu HTTP requests, %d game requests not expected or not parsed)\n",
                    server.requests().size(), world.unexpected());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo_services: %s\n", e.what());
        return 1;
    }
    return 0;
}
