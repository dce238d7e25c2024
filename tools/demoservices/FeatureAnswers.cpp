/*
 * Answers a feature request by its type with fixed contents for a new hero. featureAnswers
 * switches on the type, reads the arguments from the body through a wire::Reader and appends one
 * or more messages, and the helpers above it build the longer payloads. Award lists and the checks
 * on award ids both go through recordsOf, so a record added there is listed and accepted alike.
 * Nothing is remembered between requests: claiming an award or breaking an egg changes no later
 * answer. A type outside the switch gives no value, while a body that cannot be read gives an
 * empty list.
 */
#include "FeatureAnswers.h"

#include "ShopAnswers.h"

#include <iterator>
#include <string>

namespace demo {

namespace {

// Requests and their answers (the answer's type is the request's with the top bit set).
constexpr uint32_t kAnswerBit = 0x80000000u;
constexpr uint32_t kWelfareListReq = 0x00000300u;
constexpr uint32_t kWelfareAwardReq = 0x00000301u;
constexpr uint32_t kRechargeGoodsReq = 0x00000800u;
constexpr uint32_t kVipInfoReq = 0x00000810u;
// A message of its own that follows the VIP answer, so it goes out with this type as it stands,
// without the answer bit.
constexpr uint32_t kVipLevelNotice = 0x00000811u;
constexpr uint32_t kActivitiesInfoReq = 0x00000901u;
constexpr uint32_t kWorldBossReq = 0x00000902u;
constexpr uint32_t kEggInfoReq = 0x00000908u;
constexpr uint32_t kEggBreakReq = 0x00000909u;
constexpr uint32_t kActiveTypeDataReq = 0x00000910u;
constexpr uint32_t kActiveDataReq = 0x00000911u;
constexpr uint32_t kActiveAwardReq = 0x00000912u;
constexpr uint32_t kGainAwardReq = 0x00000913u;
constexpr uint32_t kSignInReq = 0x00000917u;
constexpr uint32_t kRechargeTypeReq = 0x00000918u;
constexpr uint32_t kWorshipDataReq = 0x00000920u;
constexpr uint32_t kWorshipReq = 0x00000921u;
constexpr uint32_t kCodeAwardReq = 0x00000922u;
constexpr uint32_t kAmassExpReq = 0x00000924u;
constexpr uint32_t kValidTypesReq = 0x00000926u;
constexpr uint32_t kTypeNamesReq = 0x00000981u;
constexpr uint32_t kAroundPlayersReq = 0x00000900u;
constexpr uint32_t kGangListReq = 0x00000950u;

// Activity types the windows ask for.
constexpr int32_t kLevelPackages = 20002;
constexpr int32_t kLoginRewards = 20003;
constexpr int32_t kLivenessScores = 20004;
constexpr int32_t kLivenessAwards = 20005;
constexpr int32_t kFirstRecharge = 20009;
constexpr int32_t kGoldenEggs = 20010;
constexpr int32_t kWorship = 20011;
constexpr int32_t kDailyActivities = 20015;
constexpr int32_t kAccumRecharge = 40001;
constexpr int32_t kDailyRecharge = 40002;

// The operational activities window's segments, each running one type from 30001 on.
const char* const kOperationalSegments[] = {"Holiday", "Newcomer"};
// The type is this base plus the segment's index, so "Holiday" runs 30001 and "Newcomer" 30002. A
// further segment also needs its own case in recordsOf, or its window gets a type with no records.
constexpr int32_t kOperationalTypes = 30001;

// Writes the byte count, then the raw bytes. The count comes from size(), so zero bytes inside the
// string are kept; the state lists below depend on that, as 0 is one of their values.
void putBlock(wire::Bytes& b, const std::string& bytes) {
    wire::put32(b, static_cast<uint32_t>(bytes.size()));
    b.insert(b.end(), bytes.begin(), bytes.end());
}

// An award entry (type, key, amount, icon, tip markup): money needs no key or icon, an article
// is keyed by its id and shows its icon until the client has its record.
void putAward(wire::Bytes& b, const char* kind, const std::string& key, const char* amount, int32_t icon = -1) {
    // The amount travels as text, not as a number. The default icon of -1 goes out as 0xFFFFFFFF,
    // the same pattern the client gets for any other absent icon here.
    wire::putString(b, kind);
    wire::putString(b, key);
    wire::putString(b, amount);
    wire::put32(b, static_cast<uint32_t>(icon));
    wire::putString(b, "");
}

// One claimable line of an activity. The id carries its own type: type * 100 plus a position from
// 1, which heldRecord divides out again, so a type can have at most 99 records.
struct Record {
    int32_t id;
    std::string name;
    int8_t state;  // 0 not yet earned, 1 claimable, 2 claimed
};

// The award records of one activity type; none for a type this world does not run.
std::vector<Record> recordsOf(int32_t type) {
    // The list is built anew for each call, so the states here are the ones every request sees.
    // Worship and the golden eggs have no case because they are served by requests of their own.
    switch (type) {
        case kLoginRewards: {
            // A week of login rewards; the hero logged in today for the first time.
            std::vector<Record> days;
            // Day 1 becomes id 2000301 in state 1, and days 2 to 7 become 2000302 to 2000307 in
            // state 0.
            for (int day = 1; day <= 7; ++day) days.push_back({type * 100 + day, std::to_string(day), day == 1 ? int8_t(1) : int8_t(0)});
            return days;
        }
        case kLevelPackages:
            return {{type * 100 + 1, "10", 0}, {type * 100 + 2, "20", 0}, {type * 100 + 3, "30", 0}};
        case kFirstRecharge:
            return {{type * 100 + 1, "First recharge gift", 0}};
        case kLivenessScores:
            return {{type * 100 + 1, "Daily quests", 0}, {type * 100 + 2, "Dungeon runs", 0}};
        case kLivenessAwards:
            return {{type * 100 + 1, "30", 0}, {type * 100 + 2, "60", 0}, {type * 100 + 3, "90", 0}};
        case kDailyActivities:
            return {{type * 100 + 1, "Bounty hunt", 0}, {type * 100 + 2, "Escort the caravan", 0}};
        case kAccumRecharge:
            return {{type * 100 + 1, "Recharge 60 ingots", 0}, {type * 100 + 2, "Recharge 300 ingots", 0}};
        case kDailyRecharge:
            return {{type * 100 + 1, "Recharge today", 0}};
        // Both operational segments share these texts, but their ids differ through the type:
        // 3000101 and 3000102 for the first, 3000201 and 3000202 for the second.
        case kOperationalTypes:
        case kOperationalTypes + 1:
            return {{type * 100 + 1, "Log in 3 days", 0}, {type * 100 + 2, "Log in 7 days", 0}};
        default:
            return {};
    }
}

// Recovers the type by integer division, then looks for the exact id: 2000302 / 100 is 20003,
// whose list holds it, while 2000308 leads to the same list and is not found. An id whose quotient
// is no known type meets an empty list and gives false. Only existence is tested, not the record's
// state.
bool heldRecord(int32_t id) {
    for (const Record& record : recordsOf(id / 100)) {
        if (record.id == id) return true;
    }
    return false;
}

// Builds the list for one type in parallel parts: the records, a progress text for each, then two
// byte blocks with one byte a record. The client can match them by position only, so all of them
// must follow the order of records. A type with no records still gives a complete payload with
// every count at zero.
wire::Bytes activeData(int32_t type) {
    const std::vector<Record> records = recordsOf(type);
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(type));
    wire::put32(b, static_cast<uint32_t>(records.size()));
    for (const Record& record : records) {
        wire::put32(b, static_cast<uint32_t>(record.id));
        wire::putString(b, record.name);
        wire::put32(b, 0);  // values
        wire::put32(b, 0);  // texts
    }
    wire::put32(b, static_cast<uint32_t>(records.size()));  // progress texts
    for (size_t i = 0; i < records.size(); ++i) wire::putString(b, "0/1");
    // Both strings are used as byte arrays, not text. For the login rewards, states is the seven
    // bytes 1, 0, 0, 0, 0, 0, 0 and left is seven zero bytes.
    std::string states, left;
    for (const Record& record : records) {
        states += static_cast<char>(record.state);
        left += '\0';
    }
    putBlock(b, states);
    putBlock(b, left);
    return b;
}

// The caller must have checked the id with heldRecord, since it is used here without a test of its
// own. The article is picked by the remainder over the article table, so the same id gives the
// same gift each time: 2000301 % 8 is 5, the sixth article, 10106.
wire::Bytes awardData(int32_t id) {
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(id));
    const DemoArticle& gift = demoArticles()[static_cast<size_t>(id) % demoArticles().size()];
    // Must equal the number of putAward calls that follow, because the reader has no other way to
    // tell where the list ends.
    wire::put32(b, 3);
    putAward(b, "GOLDCOIN", "", "1000");
    putAward(b, "GOLDINGOT", "", "10");
    putAward(b, "ARTICLEITEM", std::to_string(gift.id), "2", gift.icon);
    wire::put32(b, 0);  // no second list
    wire::put16(b, static_cast<uint16_t>(-1));  // no VIP bonus
    wire::put8(b, 0);
    return b;
}

// The welfare packages: the VIP gifts, one a level, which a hero of VIP level 0 can claim none of
// yet, and the welfare strip's gifts of a new hero, claimable now. Each holds items of the item
// table, with the icons to show until the client has their articles.
wire::Bytes welfareList() {
    struct Item {
        int32_t article;
        int32_t count;
    };
    // A package as it is laid out before writing. The state is not on Record's scale: the VIP
    // gifts, which cannot be claimed yet, have 1 here, while 1 in Record means claimable.
    struct Package {
        std::string type;
        std::string name;
        std::string title;
        int32_t icon;
        std::vector<Item> items;
        int8_t state;
    };
    std::vector<Package> packages;
    // The gifts grow with the level: level 3 is named vipWelfareLevel3 and holds 15 of article
    // 10101, 3 of 10104 and 1 of 10108. The icon of -1 means the package names none.
    for (int level = 1; level <= 3; ++level) {
        packages.push_back({"vip", "vipWelfareLevel" + std::to_string(level), "VIP " + std::to_string(level) + " gift",
                            -1, {{10101, 5 * level}, {10104, level}, {10108, 1}}, 1});
    }
    packages.push_back({"Newcomer gifts", "newcomerGift1", "First steps", 101000, {{10101, 10}, {10102, 10}}, 0});
    packages.push_back({"Newcomer gifts", "newcomerGift2", "Road kit", 107000, {{10107, 3}, {10105, 1}}, 0});
    packages.push_back({"Holiday gifts", "holidayGift1", "New year", 108000, {{10108, 1}, {10104, 2}}, 1});
    wire::Bytes b;
    wire::put8(b, 0);
    wire::put32(b, static_cast<uint32_t>(packages.size()));
    // Collected during the loop and written after it, because the states follow the whole package
    // list as one block instead of sitting inside each package.
    std::string states;
    for (const Package& p : packages) {
        wire::putString(b, p.type);
        wire::putString(b, p.name);
        wire::putString(b, p.title);
        wire::put8(b, 0);
        wire::putString(b, "");
        wire::putString(b, p.title + ": gifts for a new hero.");
        wire::put32(b, static_cast<uint32_t>(p.icon));
        // The items go out as three lists of equal length, ids, counts and icons, each with its
        // own count in front. Position ties them together, so the three loops must walk p.items in
        // the same order.
        wire::put32(b, static_cast<uint32_t>(p.items.size()));
        for (const Item& item : p.items) wire::put32(b, static_cast<uint32_t>(item.article));
        wire::put32(b, static_cast<uint32_t>(p.items.size()));
        for (const Item& item : p.items) wire::put32(b, static_cast<uint32_t>(item.count));
        wire::put32(b, static_cast<uint32_t>(p.items.size()));
        for (const Item& item : p.items) {
            // An id missing from the article table gives a null pointer, and the icon is then sent
            // as -1, which keeps the icon list as long as the other two.
            const DemoArticle* article = demoArticle(item.article);
            wire::put32(b, static_cast<uint32_t>(article ? article->icon : -1));
        }
        states += static_cast<char>(p.state);
    }
    putBlock(b, states);
    return b;
}

// VIP level 0: three levels to reach, each with one privilege.
wire::Bytes vipInfo() {
    wire::Bytes b;
    wire::put16(b, 1);
    wire::put32(b, 60);
    wire::putString(b, "Recharge 60 ingots to become VIP 1.");
    wire::put32(b, 1);
    wire::putString(b, "vipTransfer");
    wire::putString(b, "Free transfer");
    wire::put16(b, 5);
    wire::putString(b, "Travel to any town five times a day.");
    wire::put32(b, 0);  // nothing used yet
    return b;
}

// Prices are text while amount and bonus are numbers. The count is taken from the array, so a new
// row needs no other change here.
wire::Bytes rechargeGoods() {
    struct Goods {
        const char* id;
        const char* name;
        const char* price;
        int32_t amount;
        int32_t bonus;
        int8_t flag;
    };
    const Goods goods[] = {
        {"1", "60 ingots", "6", 60, 0, 0},       {"2", "300 ingots", "30", 300, 30, 1},
        {"3", "980 ingots", "98", 980, 100, 2},  {"4", "1980 ingots", "198", 1980, 300, 3},
    };
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(std::size(goods)));
    for (const Goods& g : goods) {
        wire::putString(b, g.id);
        wire::putString(b, g.name);
        wire::putString(b, g.price);
        wire::put32(b, static_cast<uint32_t>(g.amount));
        wire::put32(b, static_cast<uint32_t>(g.bonus));
        wire::put8(b, static_cast<uint8_t>(g.flag));
        wire::put8(b, 0);  // the bonus is shown, not a description
        wire::putString(b, "");
        wire::putString(b, "");
        wire::putString(b, "");
    }
    return b;
}

// A fresh board: eight money prizes, none smashed; three smashes left without VIP.
wire::Bytes eggBoard() {
    wire::Bytes b;
    wire::put8(b, 0);
    wire::put8(b, 0);
    wire::put32(b, 3);
    wire::put8(b, 0);
    wire::putString(b, "2026-01-08 24:00");
    wire::put32(b, 8);
    // The egg's number is both its id and its place on the board, which the break answer relies
    // on. The prize is ten times that number: egg 1 holds 10 and egg 8 holds 80.
    for (int egg = 1; egg <= 8; ++egg) {
        wire::put8(b, static_cast<uint8_t>(egg));
        wire::put32(b, 0);  // no article: the prize cell shows an empty frame
        wire::put16(b, static_cast<uint16_t>(egg * 10));
        wire::put32(b, static_cast<uint32_t>(-1));
        wire::put8(b, 0);
        wire::put8(b, 0);
    }
    return b;
}

// Sets the top bit on the request's type, so 0x00000300 is answered as 0x80000300. The payload is
// taken by value: a temporary is moved in, and a caller's own buffer is copied and stays usable.
FeatureAnswer answer(uint32_t request, wire::Bytes payload) { return {request | kAnswerBit, std::move(payload)}; }

}  // namespace

// The arguments must be read in the order they have in the body, and in.ok is tested after the
// last read, before any value is used. Returning out at that point, while it is still empty, is
// what marks the request as one that gets no answer.
std::optional<std::vector<FeatureAnswer>> featureAnswers(const wire::Request& request) {
    wire::Reader in(request.body);
    std::vector<FeatureAnswer> out;
    wire::Bytes b;
    switch (request.type) {
        case kWelfareListReq:
            out.push_back(answer(request.type, welfareList()));
            break;
        case kWelfareAwardReq: {
            // The name is echoed without a look at the package list, so any readable name gets the
            // same result.
            const std::string name = in.str();
            if (!in.ok) return out;
            wire::putString(b, name);
            wire::put8(b, 2);
            out.push_back(answer(request.type, b));
            break;
        }
        case kVipInfoReq:
            out.push_back(answer(request.type, vipInfo()));
            // And where the hero stands: VIP 0, 60 ingots from VIP 1.
            wire::put16(b, 0);
            wire::put16(b, 1);
            wire::put32(b, 0);
            wire::put32(b, 60);
            // Pushed directly because answer() would set the top bit. The buffer b is still free
            // for it, as vipInfo fills a buffer of its own.
            out.push_back({kVipLevelNotice, b});
            break;
        case kRechargeGoodsReq:
            in.str();
            if (!in.ok) return out;
            out.push_back(answer(request.type, rechargeGoods()));
            break;
        case kActivitiesInfoReq:
        case kWorldBossReq:
            // No calendar activity or world boss runs in the demo world today.
            wire::put32(b, 0);
            out.push_back(answer(request.type, b));
            break;
        case kActiveTypeDataReq: {
            // Each segment runs one activity type: its title, when it runs, when awards are
            // handed out and what it is.
            const std::string segment = in.str();
            if (!in.ok) return out;
            // Zero stands for a segment this world does not run. Such a request is still answered,
            // with the name echoed and a count of 0 in place of the single activity.
            int32_t type = 0;
            for (size_t i = 0; i < std::size(kOperationalSegments); ++i) {
                if (segment == kOperationalSegments[i]) type = kOperationalTypes + static_cast<int32_t>(i);
            }
            wire::putString(b, segment);
            wire::put32(b, type ? 1 : 0);
            if (type) {
                wire::put32(b, static_cast<uint32_t>(type));
                wire::putString(b, segment + " gifts");
                wire::putString(b, "2026-01-01");
                wire::putString(b, "2026-01-31");
                wire::putString(b, "2026-01-01");
                wire::putString(b, "2026-02-07");
                wire::putString(b, "Log in and play to win gifts every day of the month.");
            }
            out.push_back(answer(request.type, b));
            break;
        }
        case kActiveDataReq: {
            const int32_t type = static_cast<int32_t>(in.u32());
            if (!in.ok) return out;
            out.push_back(answer(request.type, activeData(type)));
            break;
        }
        case kActiveAwardReq: {
            const int32_t id = static_cast<int32_t>(in.u32());
            // An unknown id gets no answer at all, whereas the claim request below answers it with
            // a refusal.
            if (!in.ok || !heldRecord(id)) return out;
            out.push_back(answer(request.type, awardData(id)));
            break;
        }
        case kGainAwardReq: {
            const int32_t id = static_cast<int32_t>(in.u32());
            // The text is not used, but it has to be read so that a body cut short inside it is
            // caught by the test of in.ok.
            in.str();
            if (!in.ok) return out;
            wire::put32(b, static_cast<uint32_t>(id));
            wire::put8(b, heldRecord(id) ? 1 : 0);
            wire::putString(b, heldRecord(id) ? "" : "This award is not yours to claim");
            out.push_back(answer(request.type, b));
            break;
        }
        case kSignInReq: {
            const uint8_t day = in.u8();
            if (!in.ok) return out;
            wire::put8(b, day);
            wire::put8(b, 1);
            wire::putString(b, "");
            out.push_back(answer(request.type, b));
            break;
        }
        case kRechargeTypeReq: {
            const int32_t type = static_cast<int32_t>(in.u32());
            if (!in.ok) return out;
            wire::put32(b, static_cast<uint32_t>(type));
            wire::putString(b, type == kFirstRecharge ? "Recharge any amount for the first time and win these gifts."
                                                      : "Recharge to win these gifts.");
            wire::put32(b, 0);
            out.push_back(answer(request.type, b));
            break;
        }
        case kWorshipDataReq:
            wire::put32(b, 3);
            wire::putString(b, "Worship the city's lord three times a day for 1000 copper coins.");
            out.push_back(answer(request.type, b));
            break;
        case kWorshipReq:
            wire::put32(b, 2);
            wire::putString(b, "You worshipped the city's lord: two worships left today.");
            wire::put8(b, 1);
            wire::put32(b, 0);
            wire::put32(b, 0);
            out.push_back(answer(request.type, b));
            break;
        case kCodeAwardReq:
            wire::put32(b, 0);
            out.push_back(answer(request.type, b));
            break;
        case kAmassExpReq:
            // Nothing stored up offline yet.
            for (int field = 0; field < 6; ++field) wire::put32(b, 0);
            out.push_back(answer(request.type, b));
            break;
        case kValidTypesReq:
            // The count of the types that follow; it must change together with the lines below.
            wire::put32(b, 3);
            wire::put32(b, static_cast<uint32_t>(kWorship));
            wire::put32(b, static_cast<uint32_t>(kAccumRecharge));
            wire::put32(b, static_cast<uint32_t>(kGoldenEggs));
            out.push_back(answer(request.type, b));
            break;
        case kEggInfoReq:
            out.push_back(answer(request.type, eggBoard()));
            break;
        case kEggBreakReq: {
            const uint8_t location = in.u8();
            if (!in.ok) return out;
            // The prize under an egg is the one dealt there: egg id = location.
            const bool onBoard = location >= 1 && location <= 8;
            // Locations 1 to 8 come back as the egg id. Any other, such as 0 or 9, gets 255 as its
            // id, with the location still echoed in the next field.
            wire::put8(b, onBoard ? location : static_cast<uint8_t>(-1));
            wire::put8(b, location);
            wire::put8(b, 0);
            wire::put32(b, 2);
            wire::put8(b, 0);
            out.push_back(answer(request.type, b));
            break;
        }
        case kAroundPlayersReq: {
            // The hero is alone in the vale: one page of nobody.
            const uint8_t list = in.u8();
            const uint32_t page = in.u32();
            if (!in.ok) return out;
            wire::put8(b, list);
            wire::put32(b, page);
            wire::put32(b, 1);
            wire::put32(b, 0);
            wire::put32(b, 0);
            out.push_back(answer(request.type, b));
            break;
        }
        case kGangListReq: {
            // No gang has been founded yet.
            const uint32_t page = in.u32();
            if (!in.ok) return out;
            wire::put32(b, page);
            wire::put32(b, 1);
            wire::put32(b, 0);
            putBlock(b, "");
            out.push_back(answer(request.type, b));
            break;
        }
        case kTypeNamesReq:
            // Sends the same names that the type data request compares against, so a name taken
            // from this list finds its activity there.
            wire::put32(b, static_cast<uint32_t>(std::size(kOperationalSegments)));
            for (const char* name : kOperationalSegments) wire::putString(b, name);
            out.push_back(answer(request.type, b));
            break;
        default:
            return std::nullopt;
    }
    return out;
}

}  // namespace demo
