/*
 * Holds one callback in a function-local static, built on first use; while it is empty, asking
 * answers false.
 */
#include "entry/notice/SettingsReturn.h"

#include <utility>

namespace settingsreturn {

namespace {
std::function<bool()>& opener() {
    static std::function<bool()> open;
    return open;
}
}  // namespace

void setOpener(std::function<bool()> open) { opener() = std::move(open); }

bool showGameSettings() { return opener() && opener()(); }

}  // namespace settingsreturn
