#include "shell/DesktopDevice.h"

#include <json/json.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace shell {

namespace {

// The first line of a small system file, trimmed; empty when it cannot be read.
std::string firstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
    return line.size() > 256 ? line.substr(0, 256) : line;
}

// The machine id is meant to stay on the machine: servers see a digest of it, stable per machine.
std::string digest(const std::string& text) {
    uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : "wendrel-device:" + text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

std::string pathOpener() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty() || dir[0] != '/') continue;  // relative PATH entries would depend on the working folder
        const std::string candidate = dir + "/xdg-open";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace

std::string machineDeviceParam() {
    utsname names{};
    const bool haveNames = uname(&names) == 0;
    Json::Value param(Json::objectValue);
    std::string brand = firstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string model = firstLine("/sys/devices/virtual/dmi/id/product_name");
    if (haveNames) {
        if (brand.empty()) brand = names.sysname;
        if (model.empty()) model = names.machine;
        param["deviceName"] = names.nodename;
        param["deviceVersion"] = std::string(names.sysname) + " " + names.release;
    }
    if (!brand.empty()) param["deviceBrand"] = brand;
    if (!model.empty()) param["deviceModel"] = model;
    std::string id = firstLine("/etc/machine-id");
    if (id.empty()) id = firstLine("/var/lib/dbus/machine-id");
    if (!id.empty()) param["deviceId"] = digest(id);
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    return Json::writeString(compact, param);
}

std::string machineDeviceInfo() {
    utsname names{};
    if (uname(&names) != 0) return {};
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

std::string machineFreeMemory() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return {};
    return std::to_string(static_cast<unsigned long long>(info.freeram) * info.mem_unit);
}

std::string processUsedMemory() {
    // Resident pages, the second number of statm.
    std::ifstream in("/proc/self/statm");
    unsigned long long size = 0, resident = 0;
    if (!(in >> size >> resident)) return {};
    const long page = sysconf(_SC_PAGESIZE);
    return std::to_string(resident * static_cast<unsigned long long>(page > 0 ? page : 4096));
}

bool isOpenableUrl(const std::string& url) {
    const bool http = url.rfind("http://", 0) == 0 && url.size() > 7;
    const bool https = url.rfind("https://", 0) == 0 && url.size() > 8;
    if (!http && !https) return false;
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7F) return false;
    }
    return true;
}

bool openWithDesktop(const std::string& url) {
    if (!isOpenableUrl(url)) {
        std::fprintf(stderr, "desktop: not an http(s) address, not opened: %zu bytes\n", url.size());
        return false;
    }
    const std::string opener = pathOpener();
    if (opener.empty()) {
        std::fprintf(stderr, "desktop: no xdg-open on PATH; open %s yourself\n", url.c_str());
        return false;
    }
    // Everything the child needs is made before fork: after it only exec and _exit run.
    std::string arg0 = "xdg-open", arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr, "desktop: cannot start xdg-open for %s\n", url.c_str());
        return false;
    }
    if (child == 0) {
        // A grandchild runs the opener so no child is left for this process to wait on.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execv(opener.c_str(), argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace shell
