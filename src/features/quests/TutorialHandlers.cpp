// The server's tutorial and cut-scene messages: the trigger table that decides when each guide
// starts, and the operation that plays a story scene.
#include "net/handlers/MessageHandler.h"

#include "core/ccMacros.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/MovieHouse.h"

namespace {
// The operation that names a cut-scene; the server's other operations mean nothing here.
constexpr int32_t kPlayMovie = 3;
}  // namespace

void MessageHandler::handle_TRIGGER_CLIENT_EVENT_RES(std::vector<std::unique_ptr<TriggerEventInfo>>& events,
                                                     int64_t defaultState) {
    CCLOG("handle_TRIGGER_CLIENT_EVENT_RES: %ld events", static_cast<long>(events.size()));
    GuideDataManager* guides = GuideDataManager::Instance();
    guides->setTriggerEvents(events);
    guides->setDefaultState(defaultState);
}

void MessageHandler::handle_SYSTEM_OPERATER_RES(int32_t operation, const std::string& value) {
    CCLOG("handle_SYSTEM_OPERATER_RES");
    if (operation != kPlayMovie) return;
    MovieHouse::shared()->playFromServer(value);
}
