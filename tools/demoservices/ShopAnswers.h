// The demo world's goods, as the game's server keeps them: the item table (each article with its
// icon, which the resource root's placeholder icons draw), the mall's shops and its offers, and
// what buying does to the hero's purse. The answers a hero's client reads follow the server's wire
// forms: the shop lists, the mall offers, the article records, the purchase answers and the
// change of the hero's money they cost.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "FeatureAnswers.h"

namespace demo {

struct DemoArticle {
    int32_t id;
    const char* name;
    int32_t icon;    // icon image = icon / 1000 ("icon/item/NNN.pvr.ccz")
    int8_t colour;   // quality 0 to 5
    int32_t sellPrice;
};
// The articles the demo world sells and hands out.
const std::vector<DemoArticle>& demoArticles();
// The article of that id; null when the world has none.
const DemoArticle* demoArticle(int32_t id);
// The item icon images the client may ask for: the articles' and the fixed ones it falls back on.
std::vector<int> demoIconImages();

// A hero's money, as the hero record and the money changes carry it.
struct Purse {
    int32_t goldcoin = 2500;
    int32_t goldcoinBill = 1000;
    int32_t goldingot = 30;
    int32_t goldingotBind = 20;
};

// One hero's side of the shops: the purse and what it bought of the mall's offers.
struct ShopState {
    Purse purse;
    std::map<int32_t, int32_t> offersBought;  // offer id -> count
};

// The answers to one shop request, in order; no value when the request is not a shop's, an empty
// list when its body is malformed (it gets no answer).
std::optional<std::vector<FeatureAnswer>> shopAnswers(const wire::Request& request, ShopState& state);

}  // namespace demo
