// The gang activities page's answers: activity states, descriptions and the escort cart; dropped
// while the page is not open.
#include "net/handlers/MessageHandler.h"

#include "features/gangs/ui/MyGangActive.h"

// Both states and both times are passed on together, so the page can update its two activities in
// one call.
void MessageHandler::handle_GET_GANG_BUTTON_STATE_RES(int8_t state1, int8_t state2, int64_t time1, int64_t time2)
{
    if (MyGang_active* page = MyGang_active::singleton) page->resetActiveState(state1, state2, time1, time2);
}

// The id tells the page which activity the description belongs to.
void MessageHandler::handle_GET_DESC_RES(int32_t activeId, const std::string& description)
{
    if (MyGang_active* page = MyGang_active::singleton) page->resetActiveInfo(activeId, description);
}

// The page takes values before rewards, the reverse of the order here, so keep the two vectors
// swapped in the call below.
void MessageHandler::handle_DARTCAR_WIN_INFO_RES(int8_t byte1, int8_t byte2, int8_t byte3, int32_t value,
                                                 std::vector<std::unique_ptr<YunDartReward>>& rewards,
                                                 std::vector<int32_t>& values, const std::string& text, int16_t short1,
                                                 int16_t short2)
{
    if (MyGang_active* page = MyGang_active::singleton) {
        page->resetDartCarInfo(byte1, byte2, byte3, value, values, rewards, text, short1, short2);
    }
}
