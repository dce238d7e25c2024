// Stands in for the desktop's browser while a test runs: the shell's links and web views land in
// `urls` instead of opening, and the shell's own opener is put back afterwards.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "shell/DesktopShell.h"

namespace testpeer {

class OpenedLinks {
public:
    OpenedLinks() {
        shell::DesktopShell::shared().setLinkOpener([this](const std::string& url) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_urls.push_back(url);
            return true;
        });
    }
    ~OpenedLinks() { shell::DesktopShell::shared().setLinkOpener(nullptr); }
    OpenedLinks(const OpenedLinks&) = delete;
    OpenedLinks& operator=(const OpenedLinks&) = delete;

    std::vector<std::string> urls() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_urls;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_urls;
};

}  // namespace testpeer
