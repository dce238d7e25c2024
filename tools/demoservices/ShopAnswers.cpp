/*
 * Plays the game's shops: it describes articles, lists a shop's goods and the limited offers, and
 * sells both. Goods are not stored but derived from the shop id by goodsOf, and a purchase derives
 * them again, so what is listed and what is charged agree. The lasting changes are in the caller's
 * ShopState: the purse, which pay reduces, and the number bought of each offer. Both kinds of
 * purchase check the request first, then pay, and then report the new holding or a refusal.
 * Request types outside the switch give no value.
 */
#include "ShopAnswers.h"

#include <iterator>
#include <string>

namespace demo {

namespace {

constexpr uint32_t kAnswerBit = 0x80000000u;
constexpr uint32_t kQueryArticleReq = 0x00000030u;
constexpr uint32_t kCargoListReq = 0x00000220u;
constexpr uint32_t kBuyGoodsReq = 0x00000221u;
constexpr uint32_t kActivityShopReq = 0x00000904u;
constexpr uint32_t kBuyActivityReq = 0x00000905u;
constexpr uint32_t kSelfChange = 0x00000021u;
constexpr uint32_t kOperationFail = 0x80000003u;

// Currency kinds of a price, and the hero's own-field ids of their holdings.
constexpr int8_t kCoin = 0;
constexpr int8_t kCoinBill = 1;
constexpr int8_t kIngot = 2;
// Price kinds and field ids are separate numberings that overlap: 6 is bound ingots as a kind but
// plain ingots as a field. The function holding() converts one to the other.
constexpr int8_t kBoundIngot = 6;
constexpr int8_t kCoinField = 3;
constexpr int8_t kCoinBillField = 4;
constexpr int8_t kIngotField = 6;
constexpr int8_t kBoundIngotField = 7;

constexpr int8_t kBought = 1;
constexpr int32_t kMostAtOnce = 999;
constexpr int kGoodsPerShop = 3;

// The mall's shops: the ingot segments are shops 9 to 14, bound ingot 20 to 23, coin 30 to 34,
// coin bill 40; each sells in its tab's currency. The ingot tab's first segment shows the offers
// in the goods table's place, so shop 9 sells nothing of its own.
struct MallShops {
    // Both ends of the range are included. The ranges must not overlap, since goodsOf adds goods
    // for every row that matches and the ids would then repeat.
    int32_t first;
    int32_t last;
    int8_t currency;
    int32_t basePrice;
};
constexpr MallShops kMallShops[] = {
    {10, 14, kIngot, 5}, {20, 23, kBoundIngot, 4}, {30, 34, kCoin, 100}, {40, 40, kCoinBill, 80},
};

struct Goods {
    int64_t id;
    // Points into the static table of demoArticles, so it stays valid after the list of goods is
    // gone.
    const DemoArticle* article;
    int32_t price;
    int8_t currency;
    int8_t activity;  // 11 to 19: a discount mark
    int32_t num;      // 1 to 999: the most one buy takes
};

std::vector<Goods> goodsOf(int32_t shopId) {
    const std::vector<DemoArticle>& articles = demoArticles();
    std::vector<Goods> goods;
    for (const MallShops& shops : kMallShops) {
        // A shop outside every range, such as 9, matches no row and ends up with an empty list.
        if (shopId < shops.first || shopId > shops.last) continue;
        for (int i = 0; i < kGoodsPerShop; ++i) {
            const DemoArticle& article = articles[static_cast<size_t>(shopId + i) % articles.size()];
            // Shop 10 gets goods 1001, 1002 and 1003 at 5, 10 and 15 ingots, for the articles at
            // 10 % 8 = 2 and the two after it. Only the first good of a range's first shop carries
            // the discount mark 18. The third good of each shop is limited to 20 a purchase; the 0
            // of the others means the general limit applies.
            goods.push_back({int64_t{shopId} * 100 + i + 1, &article, shops.basePrice * (i + 1), shops.currency,
                             static_cast<int8_t>(shopId == shops.first && i == 0 ? 18 : 0), i == 2 ? 20 : 0});
        }
    }
    return goods;
}

// The mall's offers: limited in quantity (list kind 0) and limited in time (list kind 1), in ingots.
struct Offer {
    // Must be unique across both tables, because offersBought counts purchases by this id alone.
    int32_t id;
    int32_t article;
    int32_t price;
    int32_t oldPrice;
    int32_t sold;   // by other heroes before this one
    int32_t limit;  // 0: no limit
    int32_t secondsLeft;
};
const Offer kQuantityOffers[] = {{1, 10104, 8, 12, 37, 50, 0}, {2, 10106, 15, 25, 5, 10, 0}};
const Offer kTimedOffers[] = {{3, 10105, 10, 18, 0, 0, 2 * 86400 + 3600}, {4, 10108, 6, 9, 0, 0, 5400}};

// Gives a pointer into the purse, so that pay can change the amount in place, and sets the
// matching field id. For an unknown currency it returns null and leaves field as it was.
int32_t* holding(Purse& purse, int8_t currency, int8_t& field) {
    switch (currency) {
        case kCoin: field = kCoinField; return &purse.goldcoin;
        case kCoinBill: field = kCoinBillField; return &purse.goldcoinBill;
        case kIngot: field = kIngotField; return &purse.goldingot;
        case kBoundIngot: field = kBoundIngotField; return &purse.goldingotBind;
        default: return nullptr;
    }
}

// Reports one changed field of the hero. The value is the new total, not the difference.
FeatureAnswer selfChange(int8_t field, int32_t value) {
    wire::Bytes b;
    wire::put32(b, 1);
    wire::put8(b, static_cast<uint8_t>(field));
    wire::put8(b, 0);
    wire::put32(b, 4);
    wire::put32(b, static_cast<uint32_t>(value));
    return {kSelfChange, b};
}

FeatureAnswer refusal(const std::string& text) {
    wire::Bytes b;
    wire::putString(b, "");
    wire::putString(b, text);
    return {kOperationFail, b};
}

wire::Bytes cargoList(int32_t shopId) {
    const std::vector<Goods> goods = goodsOf(shopId);
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(shopId));
    wire::put8(b, 0);  // never refreshed
    wire::put32(b, static_cast<uint32_t>(goods.size()));
    for (const Goods& g : goods) {
        wire::put64(b, static_cast<uint64_t>(g.id));
        wire::put32(b, static_cast<uint32_t>(g.article->id));
        wire::putString(b, g.article->name);
        wire::putString(b, "");
        wire::put32(b, static_cast<uint32_t>(g.article->icon));
        wire::put32(b, static_cast<uint32_t>(g.price));
        wire::put8(b, static_cast<uint8_t>(g.currency));
        wire::put8(b, static_cast<uint8_t>(g.activity));
        wire::put32(b, 1);
        wire::put32(b, static_cast<uint32_t>(g.num));
        wire::put8(b, static_cast<uint8_t>(g.article->colour));
    }
    return b;
}

int32_t soldOf(const Offer& offer, const ShopState& state) {
    // Uses find because the state is const and a listing must not add entries. Offer 1 starts at
    // 37 sold, so after this hero buys 3 it shows 40.
    const auto bought = state.offersBought.find(offer.id);
    return offer.sold + (bought == state.offersBought.end() ? 0 : bought->second);
}

void putOffers(wire::Bytes& b, const Offer* offers, size_t count, bool timed, const ShopState& state) {
    wire::put32(b, static_cast<uint32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const Offer& offer = offers[i];
        const DemoArticle* article = demoArticle(offer.article);
        wire::put32(b, static_cast<uint32_t>(offer.id));
        wire::put32(b, static_cast<uint32_t>(offer.article));
        wire::putString(b, article ? article->name : "");
        wire::put32(b, 0);
        wire::put8(b, static_cast<uint8_t>(article ? article->colour : 0));
        wire::put32(b, static_cast<uint32_t>(offer.price));
        wire::put32(b, static_cast<uint32_t>(offer.oldPrice));
        wire::put32(b, static_cast<uint32_t>(soldOf(offer, state)));
        wire::put32(b, static_cast<uint32_t>(offer.limit));
        // Present in the timed list only, between the limit and the last flag. Entries of the two
        // lists therefore differ in length, and timed must match the table that is passed.
        if (timed) wire::put32(b, static_cast<uint32_t>(offer.secondsLeft));
        wire::put8(b, offer.limit > 0 ? 1 : 0);
    }
}

FeatureAnswer activityShop(const ShopState& state) {
    wire::Bytes b;
    putOffers(b, kQuantityOffers, std::size(kQuantityOffers), false, state);
    putOffers(b, kTimedOffers, std::size(kTimedOffers), true, state);
    return {kActivityShopReq | kAnswerBit, b};
}

wire::Bytes articleRecord(const DemoArticle& article) {
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(article.id));
    wire::put8(b, 0);
    wire::put32(b, static_cast<uint32_t>(article.icon));
    wire::put8(b, static_cast<uint8_t>(article.colour));
    wire::putString(b, article.name);
    wire::put32(b, 0);  // no input numbers
    wire::put8(b, 0);
    wire::put8(b, 0);
    wire::put32(b, static_cast<uint32_t>(article.sellPrice));
    wire::putString(b, "");
    wire::put32(b, 0);
    return b;
}

// Takes the price of count units from the purse; the refusal's text when it cannot.
std::string pay(Purse& purse, int8_t currency, int32_t price, int32_t count, int8_t& field, int32_t& left) {
    // Expects a count of at least 1, which both callers check beforehand; a negative count would
    // add money instead of taking it. On a refusal the purse is untouched and left keeps the
    // caller's value.
    int32_t* money = holding(purse, currency, field);
    if (!money) return "This shop does not take that money";
    // Multiplied in 64 bits so that a large price and count cannot overflow before the comparison.
    // Once total is known to be no more than the int32_t balance, the cast below loses nothing.
    // Spending the exact balance is allowed and leaves 0.
    const int64_t total = int64_t{price} * count;
    if (total > *money) return "You do not have enough money for that";
    *money -= static_cast<int32_t>(total);
    left = *money;
    return "";
}

}  // namespace

const std::vector<DemoArticle>& demoArticles() {
    // Static so that the pointers handed out by demoArticle and kept in Goods remain valid for the
    // whole run. The order matters too, as shops and award gifts pick articles by index.
    static const std::vector<DemoArticle> articles = {
        {10101, "Healing Draught", 101000, 1, 10}, {10102, "Mana Draught", 102000, 1, 10},
        {10103, "Iron Ore", 103000, 0, 5},         {10104, "Ruby", 104000, 2, 40},
        {10105, "Travel Cloak", 105000, 3, 60},    {10106, "Wolf Pup Egg", 106000, 4, 100},
        {10107, "Town Scroll", 107000, 0, 8},      {10108, "Lucky Charm", 108000, 2, 30},
    };
    return articles;
}

const DemoArticle* demoArticle(int32_t id) {
    for (const DemoArticle& article : demoArticles()) {
        if (article.id == id) return &article;
    }
    return nullptr;
}

std::vector<int> demoIconImages() {
    // The client's own fallbacks: an unknown icon, the welfare package, an item tip, experience.
    std::vector<int> images = {1, 415, 712, 735};
    // An icon number holds its image in the thousands: 101000 / 1000 is image 101.
    for (const DemoArticle& article : demoArticles()) images.push_back(article.icon / 1000);
    return images;
}

std::optional<std::vector<FeatureAnswer>> shopAnswers(const wire::Request& request, ShopState& state) {
    wire::Reader in(request.body);
    std::vector<FeatureAnswer> out;
    switch (request.type) {
        case kQueryArticleReq: {
            const DemoArticle* article = demoArticle(static_cast<int32_t>(in.u32()));
            if (!in.ok || !article) return out;
            out.push_back({request.type | kAnswerBit, articleRecord(*article)});
            break;
        }
        case kCargoListReq: {
            const int32_t shopId = static_cast<int32_t>(in.u32());
            if (!in.ok) return out;
            out.push_back({request.type | kAnswerBit, cargoList(shopId)});
            break;
        }
        case kBuyGoodsReq: {
            const int32_t shopId = static_cast<int32_t>(in.u32());
            const int64_t goodsId = static_cast<int64_t>(in.u64());
            const int32_t count = static_cast<int32_t>(in.u32());
            if (!in.ok) return out;
            // Points into goods, which therefore has to live as long as chosen is used.
            const Goods* chosen = nullptr;
            const std::vector<Goods> goods = goodsOf(shopId);
            for (const Goods& g : goods) {
                if (g.id == goodsId) chosen = &g;
            }
            // A good's own limit counts when it is within 1 to 999; otherwise 999 applies. For the
            // third good of a shop that makes 20, and for the first two 999.
            const int32_t most = chosen && chosen->num >= 1 && chosen->num <= kMostAtOnce ? chosen->num : kMostAtOnce;
            std::string refused = !chosen ? "This shop does not sell that"
                                  : count < 1 || count > most ? "You cannot buy that many"
                                                              : "";
            int8_t field = 0;
            int32_t left = 0;
            // Reached with an empty text only when chosen is set and the count is in range, so the
            // pointer can be used here without another test.
            if (refused.empty()) refused = pay(state.purse, chosen->currency, chosen->price, count, field, left);
            // The shop, the refusal's text, the count bought, done or not, the money left.
            wire::Bytes b;
            wire::put32(b, static_cast<uint32_t>(shopId));
            wire::putString(b, refused);
            wire::put32(b, static_cast<uint32_t>(refused.empty() ? count : 0));
            wire::put8(b, refused.empty() ? kBought : 0);
            wire::put32(b, static_cast<uint32_t>(left));
            out.push_back({request.type | kAnswerBit, b});
            // A purchase gets two messages either way: the answer above, then the new balance or
            // the refusal.
            out.push_back(refused.empty() ? selfChange(field, left) : refusal(refused));
            break;
        }
        case kActivityShopReq:
            out.push_back(activityShop(state));
            break;
        case kBuyActivityReq: {
            const int32_t offerId = static_cast<int32_t>(in.u32());
            const int32_t count = static_cast<int32_t>(in.u32());
            const uint8_t listKind = in.u8();
            if (!in.ok) return out;
            const Offer* offer = nullptr;
            if (listKind == 0) {
                // Keeps the earlier match when an entry does not fit. An offer is looked up only
                // in the list the client names, so offer 3 asked for with list kind 0 is not
                // found.
                for (const Offer& o : kQuantityOffers) offer = o.id == offerId ? &o : offer;
            } else if (listKind == 1) {
                for (const Offer& o : kTimedOffers) offer = o.id == offerId ? &o : offer;
            }
            // The order of the tests matters: the null test guards the later ones, and the cap of
            // 999 keeps the sum with soldOf small. Offer 2 has 5 of 10 sold, so 5 more are
            // accepted and 6 are refused as 11 > 10.
            std::string refused = !offer ? "This offer is over"
                                  : count < 1 || count > kMostAtOnce ? "You cannot buy that many"
                                  : offer->limit > 0 && soldOf(*offer, state) + count > offer->limit
                                      ? "Not that many are left"
                                      : "";
            int8_t field = 0;
            int32_t left = 0;
            if (refused.empty()) refused = pay(state.purse, kIngot, offer->price, count, field, left);
            if (!refused.empty()) {
                out.push_back(refusal(refused));
                break;
            }
            // Counted after the payment has succeeded and before activityShop runs, so the list
            // sent back already includes this purchase.
            state.offersBought[offer->id] += count;
            out.push_back(selfChange(field, left));
            out.push_back(activityShop(state));
            break;
        }
        default:
            return std::nullopt;
    }
    return out;
}

}  // namespace demo
