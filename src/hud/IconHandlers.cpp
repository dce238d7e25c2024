// The server's show and hide notices for the main page's icons.
#include "net/handlers/MessageHandler.h"

#include "app/Global.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"

namespace {
constexpr int32_t kDailyActivityIcon = 20015;
constexpr int32_t kGameNoticeIcon = 20022;
constexpr int32_t kRechargeGoodsIcon = 20020;
}  // namespace

void MessageHandler::handle_NOTIFY_ICON_SHOW_HIDDEN(int32_t iconId, int8_t state)
{
    const bool guiding = Global::Instance()->isGuideing();
    switch (iconId) {
        // During a guide these two are icons like any other: they take their state below.
        case kDailyActivityIcon:
            if (guiding) break;
            MainUIPage::_showDailyActiveView = state != 0;
            return;
        case kGameNoticeIcon:
            if (guiding) break;
            MainUIPage::_showGameNoticeView = state != 0;
            return;
        case kRechargeGoodsIcon:
            // The goods changed: ask for them again.
            NetworkLogic::send_message(GameMessageFactory::construct_GET_RECHAGE_GOODS_INFO_REQ(Global::Instance()->getAppId()));
            return;
        default:
            break;
    }
    if (MainUIPage* page = MainUIPage::existing()) page->setIconState(iconId, static_cast<unsigned char>(state));
}
