/*
 * Splits the command line between the desktop shell and the engine, then runs the game to its end.
 * The shell's options are taken out first and the rest goes to the engine's parser; the settings
 * are stored and the application built only once both sides are accepted. A refused option or
 * account returns 2, help returns 0, and otherwise the desktop main's status is returned.
 */
#include "startup/main/DesktopClient.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "startup/AppDelegate.h"
#include "desktop/CCDesktopMain.h"
#include "entry/login/ServerList.h"
#include "net/NetworkLogic.h"
#include "resources/ResTextureCache.h"
#include "shell/DesktopShell.h"

namespace desktop {

namespace {

constexpr size_t kMaxToken = 4096;
constexpr size_t kMaxUser = 128;

// The token file's first line; a token is printable ASCII without blanks.
bool readToken(const std::string& path, std::string& token, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the token file " + path;
        return false;
    }
    std::string text;
    // The file is read in binary, so a Windows line end leaves its '\r' behind: "abc \r\n" arrives
    // as "abc \r" and is trimmed to "abc".
    std::getline(in, text);
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (text.empty() || text.size() > kMaxToken) {
        error = "the token file " + path + " holds no token";
        return false;
    }
    for (unsigned char c : text) {
        // A blank before or inside the token, a tab or a non-ASCII byte refuses it; the message
        // names the file but does not print the token.
        if (c <= 0x20 || c >= 0x7f) {
            error = "the token in " + path + " has characters other than printable ASCII";
            return false;
        }
    }
    token = text;
    return true;
}

bool validUser(const std::string& user) {
    return !user.empty() && user.size() <= kMaxUser &&
           user.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.") ==
               std::string::npos;
}

void printHelp(const char* program) {
    std::printf("usage: %s [options]\n%s", program, cocos2d::ccDesktopOptionsHelp());
    std::printf("  --user NAME   the desktop SDK's account; its token is the first line of --token-file FILE\n");
    std::printf("  --voice-in FILE   a voice recording is this WAV file (16-bit mono, 8000 Hz)\n");
    std::printf("  --voice-out FILE  voice clips are written to this WAV file instead of the sound device\n");
}

}  // namespace

int runClient(int argc, const char* const* argv, std::function<void(unsigned int frames)> beforeFrame) {
    std::vector<const char*> engineArgs{argc > 0 ? argv[0] : "client_demo"};
    std::string user;
    std::string tokenFile;
    std::string voiceIn;
    std::string voiceOut;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // The range test keeps argv[++i] inside the array. An option given last, without its
        // value, falls through to the engine's parser, and a repeated option keeps its last value.
        if ((name == "--user" || name == "--token-file") && i + 1 < argc) {
            (name == "--user" ? user : tokenFile) = argv[++i];
        } else if ((name == "--voice-in" || name == "--voice-out") && i + 1 < argc) {
            (name == "--voice-in" ? voiceIn : voiceOut) = argv[++i];
        } else {
            engineArgs.push_back(argv[i]);
        }
    }
    cocos2d::CCDesktopArguments args;
    std::string error;
    if (!cocos2d::ccParseDesktopArguments(static_cast<int>(engineArgs.size()), engineArgs.data(), args, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (args.help) {
        printHelp(engineArgs[0]);
        return 0;
    }
    args.beforeFrame = std::move(beforeFrame);
    shell::DesktopShellSettings settings = shell::DesktopShell::shared().settings();
    settings.kitAnswers = true;
    settings.voiceRecordWav = voiceIn;
    settings.voicePlayWav = voiceOut;
    settings.soundDevice = true;
    // Either option demands both: without a name validUser refuses the empty string, and without a
    // file readToken cannot open the empty path.
    if (!user.empty() || !tokenFile.empty()) {
        shell::DesktopAccount account;
        if (!validUser(user)) {
            std::fprintf(stderr, "--user wants a name of letters, digits, '_', '-' and '.' with --token-file\n");
            return 2;
        }
        if (!readToken(tokenFile, account.token, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        account.userId = user;
        settings.account = account;
    }
    shell::DesktopShell::shared().setSettings(settings);

    // Declared outside the block, so the status survives while the application object is destroyed
    // before the joins below.
    int status = 0;
    {
        // Registered as the process's application; the desktop main runs it.
        AppDelegate app;
        status = cocos2d::ccRunDesktop(args);
    }
    // No worker outlives the program's own end: the connects, the game-server link and the
    // texture decoder are joined before static destruction.
    ServerList::joinConnectThread();
    NetworkLogic::shutdown();
    ResTextureCache::purgeShared();
    return status;
}

}  // namespace desktop
