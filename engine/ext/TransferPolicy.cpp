/*
 * Sorts addresses by scheme and host and sets the protocol and certificate options on curl
 * handles. The certificate file is process-wide state behind a mutex: setTrustedCertificates()
 * writes it and applyTransferPolicy() reads it, so a change affects only handles configured
 * afterwards.
 */
#include "ext/TransferPolicy.h"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <mutex>

namespace cocos2d {
namespace extension {
namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::mutex& trustMutex() {
    static std::mutex m;
    return m;
}

std::string& trustFile() {
    static std::string file;
    return file;
}

// 127.a.b.c written as four plain decimal parts.
bool isLoopbackV4(const std::string& host) {
    int parts = 0;
    size_t start = 0;
    while (start <= host.size()) {
        size_t end = host.find('.', start);
        if (end == std::string::npos) end = host.size();
        const std::string part = host.substr(start, end - start);
        // The length and digit checks come before std::stoi, which therefore gets one to three
        // digits and cannot throw.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) > 255)
            return false;
        if (parts == 0 && part != "127") return false;
        ++parts;
        // A trailing dot leaves start equal to the size, so the loop runs once more and rejects
        // the empty part: "127.0.0.1." fails, and "127.1" fails with only two parts.
        start = end + 1;
    }
    return parts == 4;
}

}  // namespace

// The prefix is 8 characters long, so at least one more must follow it.
bool isHttpsAddress(const std::string& url) { return startsWithNoCase(url, "https://") && url.size() > 8; }

bool isSecretSafeAddress(const std::string& url) {
    if (isHttpsAddress(url)) return true;
    if (!startsWithNoCase(url, "http://")) return false;
    std::string rest = url.substr(7);
    std::string host;
    if (!rest.empty() && rest[0] == '[') {
        // An IPv6 host contains colons itself, so it ends at the bracket and not at the first
        // colon.
        const size_t close = rest.find(']');
        if (close == std::string::npos) return false;
        host = rest.substr(0, close + 1);
        rest = rest.substr(close + 1);
    } else {
        const size_t end = rest.find_first_of(":/?#");
        host = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end);
    }
    if (!rest.empty() && rest[0] != ':' && rest[0] != '/' && rest[0] != '?' && rest[0] != '#') return false;
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host == "localhost" || host == "[::1]" || isLoopbackV4(host);
}

// Without a '?', find() returns npos and substr() keeps the whole address.
std::string addressForLog(const std::string& url) { return url.substr(0, url.find('?')); }

void applyTransferPolicy(CURL* handle, const std::string& url) {
    if (!handle) return;
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, isHttpsAddress(url) ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl require that the certificate names the requested host.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    std::lock_guard<std::mutex> lock(trustMutex());
    // curl copies the string, so the lock is needed only during this call.
    if (!trustFile().empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, trustFile().c_str());
}

void setTrustedCertificates(const std::string& pemFile) {
    std::lock_guard<std::mutex> lock(trustMutex());
    trustFile() = pemFile;
}

}  // namespace extension
}  // namespace cocos2d
