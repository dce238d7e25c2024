// Where another player's pet goes when the server answers a query for it, besides the pet look
// window: a window of an upper area (the trade window) puts itself here while it is open.
#pragma once
#include <functional>

class Pet;

namespace otherpets {

inline std::function<void(Pet&)>& listener() {
    static std::function<void(Pet&)> fn;
    return fn;
}

}  // namespace otherpets
