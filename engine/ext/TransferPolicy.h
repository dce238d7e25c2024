// One rule set for every transfer the client makes: only HTTP and HTTPS, certificates and host
// names always checked, and a transfer that starts on HTTPS never follows a redirect to HTTP.
#pragma once
#include <string>

typedef void CURL;

namespace cocos2d {
namespace extension {

// True for "https://..." (any case) with a host after it.
bool isHttpsAddress(const std::string& url);

// Where a password or token may go: HTTPS, or plain HTTP to this machine (127.0.0.0/8, localhost,
// [::1]) for the local services. Anything else between host and path (user info) is refused.
bool isSecretSafeAddress(const std::string& url);

// The address up to its query, for logs: queries carry tokens and passwords.
std::string addressForLog(const std::string& url);

// Sets the protocols, the redirect protocols for `url` and the certificate checks on `handle`.
void applyTransferPolicy(CURL* handle, const std::string& url);

// A PEM file of certificates trusted in place of the system's (a private deployment's own
// authority); empty for the system's.
void setTrustedCertificates(const std::string& pemFile);

}  // namespace extension
}  // namespace cocos2d
