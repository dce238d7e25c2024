// The server's mail answers: the list and each mail's text into the mail store, the taken
// attachments and the result of a send into the open mail windows.
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/social/MailBox.h"
#include "features/social/MailData.h"
#include "features/social/MailWrite.h"
#include "net/handlers/MessageHandler.h"
#include "ui/TipsCenter.h"

namespace {
constexpr int kSendTipKind = 4;
}  // namespace

void MessageHandler::handle_GET_MAIL_LIST_RES(int8_t value, std::vector<std::unique_ptr<ClientMail>>& mails) {
    MailData::shared()->addMailList(value, mails);
}

void MessageHandler::handle_GET_MAIL_INFO_RES(const std::string& mailId, const std::string& content,
                                              std::vector<std::unique_ptr<ClientTradeItem>>& annexes) {
    MailData::shared()->setMailInfo(mailId, content, annexes);
}

void MessageHandler::handle_GET_MAIL_ANNEX_RES(const std::string& mailId, int8_t annexState) {
    ClientMail* mail = MailData::shared()->getMail(mailId);
    // An answer for a mail no longer in the store is dropped, and the box is not told.
    if (!mail) return;
    // Stored before the box is told, so annexExtracted can read the new state from the store.
    mail->annexState = annexState;
    if (MailBox::openedView) MailBox::openedView->annexExtracted(mailId);
}

void MessageHandler::handle_MAIL_DELETE_ALL_READ_RES(std::vector<std::string>& mailIds) {
    MailData::shared()->deleteMailWithIds(mailIds);
}

void MessageHandler::handle_PLAYER_SEND_MAIL_RES(int8_t result, const std::string& text) {
    // The text is shown for success and failure alike; an empty one gives no tip.
    if (!text.empty()) TipsCenter::shared()->addMessage(text, kSendTipKind);
    // Reaches the MailWrite on screen, which observes this name from onEnter to onExit. Every
    // nonzero result counts as success: 1 makes the window empty itself, while 0 leaves the typed
    // mail in place and just allows another send.
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(MailWrite::kSendResult,
                                                                                cocos2d::CCBool::create(result != 0));
}
