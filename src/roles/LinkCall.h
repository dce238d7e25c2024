// Calls an installed slot of a links record; one not installed does nothing.
#pragma once
#include <utility>

namespace links {
template <class Slot, class... Args>
void call(const Slot& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}
}  // namespace links
