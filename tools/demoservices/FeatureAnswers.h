// The demo world's answers to the welfare, activity, recharge, VIP and bonus windows, as the game's
// server gives them to a new hero: a week of login rewards, level packages, a first-recharge gift,
// recharge goods, VIP level 0 with its packages, worship, the golden eggs and the bonus hub's
// entries; the welfare packages hold items of the item table (ShopAnswers.h). The nearby players
// and the gang list are empty: the hero is alone in this world.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "WireCodec.h"

namespace demo {

struct FeatureAnswer {
    uint32_t type = 0;
    wire::Bytes payload;
};

// The answers to one request, in order; no value when the request is not one of these windows',
// an empty list when its body is malformed (it gets no answer).
std::optional<std::vector<FeatureAnswer>> featureAnswers(const wire::Request& request);

}  // namespace demo
