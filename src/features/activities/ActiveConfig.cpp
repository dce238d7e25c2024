/*
 * Carries out a go instruction, given as a lead type and a short comma-separated text. ActiveLead
 * picks the branch by type, and the helpers above it turn the text into numbers or a map with a
 * point before anything is sent or opened. Text that cannot be read ends the call with false, so a
 * half-read instruction does not move the hero.
 */
#include "features/activities/ActiveConfig.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/CCGeometry.h"
#include "core/ccMacros.h"
#include "features/activities/ActiveView.h"
#include "features/items/BagDataManager.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/UICenter.h"
#include "world/MoveManager.h"

namespace {
// Empty pieces are kept: "a,,5" gives three parts, and an empty text gives one empty part. The
// result therefore has at least one element, which lets callers read parts[0] unchecked.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return parts;
        from = comma + 1;
    }
}

// The whole text has to be used up: "12" and "-3" pass, while "12a", " 12", "+12" and a value
// beyond 32 bits give nullopt.
std::optional<int32_t> wholeNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

struct Place {
    std::string map;
    int32_t x = 0;
    int32_t y = 0;
};

// Exactly three parts are needed, so a map name cannot itself hold a comma. "town,10,20" gives map
// "town" at 10, 20; "town,10" and ",10,20" give nothing.
std::optional<Place> placeOf(const std::string& instruction) {
    const std::vector<std::string> parts = split(instruction);
    if (parts.size() != 3) return std::nullopt;
    const auto x = wholeNumber(parts[1]);
    const auto y = wholeNumber(parts[2]);
    if (!x || !y || parts[0].empty()) return std::nullopt;
    return Place{parts[0], *x, *y};
}

constexpr bool kAutoMode = true;
}  // namespace

bool ActiveConfig::ActiveLead(int8_t leadType, const std::string& instruction) {
    cocos2d::CCLog("** ActiveConfig::ActiveLead operatorStr = %s **", instruction.c_str());
    Hero* hero = Hero::Instance();
    switch (leadType) {
    case kLeadTransfer: {
        const auto place = placeOf(instruction);
        if (!place) return false;
        // The hero is optional here, as the request carries the destination itself; the walk below
        // cannot do without one.
        if (hero) hero->getMoveManager()->stopMove();
        NetworkLogic::send_message(GameMessageFactory::construct_TRANSFER_TO_REQ(0, place->map, place->x, place->y));
        return true;
    }
    case kLeadWalk: {
        const auto place = placeOf(instruction);
        if (!place || !hero) return false;
        hero->getMoveManager()->stopMove();
        hero->setTarget(nullptr);
        hero->getMoveManager()->moveToMap(place->map, nullptr, kAutoMode,
                                          cocos2d::CCPoint(static_cast<float>(place->x), static_cast<float>(place->y)));
        return true;
    }
    case kLeadWindow: {
        const auto type = wholeNumber(instruction);
        if (type) UICenter::Instance()->openWindows(*type, -1);
        return false;
    }
    case kLeadUseItem: {
        const auto article = wholeNumber(instruction);
        if (!article || *article <= 0) return false;
        BagDataManager::Instance()->useItemByArticleId(*article);
        return true;
    }
    case kLeadActivity: {
        if (instruction.empty()) return false;
        const std::vector<std::string> parts = split(instruction);
        const auto tab = wholeNumber(parts[0]);
        if (!tab) return false;
        // A missing key becomes -1, but a key that is present and unreadable is refused: "3" gives
        // tab 3 with key -1, "3,x" returns false. Parts after the second are ignored.
        const auto key = parts.size() > 1 ? wholeNumber(parts[1]) : std::optional<int32_t>(-1);
        if (!key) return false;
        ActiveView* view = ActiveView::openedView ? ActiveView::openedView : ActiveView::openView();
        return view && view->openInstanceSegAndSelectItem(*tab, *key);
    }
    default:
        cocos2d::CCLog("leadType: %d is not found!", leadType);
        return false;
    }
}
