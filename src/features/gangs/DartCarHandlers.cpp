// The gang escort cart on the map and its results, and the award window after a battle.
#include "net/handlers/MessageHandler.h"

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "roles/CMonster.h"
#include "roles/RoleManager.h"
#include "ui/CommonRewardWin.h"
#include "ui/UIHandle.h"

namespace {
constexpr int8_t kCartAdvancing = 2;
enum CartResult : int8_t { kCartWonA = 1, kCartWonB = 2, kCartRobbed = 3, kCartArrived = 4 };

// Turns a missing text into an empty one, because callers build std::string objects from the
// result and that must not be done from null.
const char* cartText(const char* key) {
    const char* text = Strings::shared()->strForKey(CommonRewardWin::kStringTable, key);
    return text ? text : "";
}

// Accepts null, so a creation result can be passed in without a check of its own.
void showCentred(CommonRewardWin* window) {
    if (!window) return;
    window->setPosition(ScreenCenter());
    UIHandle::Instance()->addChild(window);
}
}  // namespace

void MessageHandler::handle_DARTCAR_STATE_CHANGE_NOTIFY_REQ(int32_t carId, int8_t state, int16_t value)
{
    CCLOG("carid = %d", carId);
    // Uses existing() so that a notice arriving without a role manager is dropped instead of
    // creating one.
    RoleManager* roles = RoleManager::existing();
    if (!roles) return;
    const auto& monsters = roles->getMonsterList();
    auto found = monsters.find(carId);
    // Ends up null both for an unknown id and for a role that is not a CMonster; either way the
    // notice has no effect.
    auto* cart = found != monsters.end() ? dynamic_cast<CMonster*>(found->second) : nullptr;
    CCLOG("monster = %p", static_cast<void*>(cart));
    // State 2 passes true and every other state passes false, so a later notice with another state
    // takes the light back.
    if (cart) cart->showDartCaraAdvanceLight(state == kCartAdvancing);
}

void MessageHandler::handle_DARTCAR_RESULT_NOTIFY_REQ(int8_t kind, const std::string& textA, const std::string& textB,
                                                      int16_t value, YunDartReward& reward)
{
    switch (kind) {
        // Both winning kinds share one window, which receives the kind and can tell them apart by
        // it.
        case kCartWonA:
        case kCartWonB:
            if (CommonRewardWin* window = CommonRewardWin::createCCBNode()) {
                window->initWithDartCarInfo(static_cast<char>(kind), textA, textB, value, reward);
                showCentred(window);
            }
            break;
        case kCartRobbed: {
            // Text B names the robbers and what they took, separated by ",".
            std::vector<std::string> parts = clipStr(textB, ",");
            // Guarantees one element, since parts[0] is read and written below whatever clipStr
            // returned.
            if (parts.empty()) parts.emplace_back();
            const char* format = cartText("robSucess1");
            parts[0] = formatWithParts(format, {parts[0]});
            if (parts.size() >= 2) {
                parts[1] = formatWithParts(format, {parts[0], parts[1], parts.size() > 2 ? parts[2] : ""});
            }
            // Joins the second line onto the first and closes the gap, so three parts become two
            // and the former third sits at index 1. One or two parts keep their count.
            if (parts.size() >= 3) {
                parts[0] += parts[1];
                parts.erase(parts.begin() + 1);
            }
            if (CommonRewardWin* window = CommonRewardWin::createCCBNode()) {
                window->initWithStr(parts);
                showCentred(window);
            }
            break;
        }
        case kCartArrived:
            CCLOG("carDisappearLeftTime = %d", value);
            showCentred(CommonRewardWin::createAlertView(cartText("carArrval"), cartText("transportToCar")));
            break;
        default:
            break;
    }
}

void MessageHandler::handle_SHOW_BATTLE_AWARD_REQ(int8_t result, std::vector<std::unique_ptr<ClientTradeItem>>& awards)
{
    CommonRewardWin* window = CommonRewardWin::createCCBNode();
    // Checked before ownership is taken: without a window the awards stay with the caller's
    // unique_ptrs and are freed there.
    if (!window) return;
    std::vector<ClientTradeItem*> items;
    // release() hands the raw pointers over to the window's list. After it the unique_ptrs are
    // empty, so the clear() below destroys no item.
    for (auto& award : awards) items.push_back(award.release());
    awards.clear();
    window->initWithBattleResult(result, items);
    showCentred(window);
}
