// The hero's mail list as the server sent it. Dropped when the world is left.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/MailWelfareMessages.h"

class MailData : public Utility::Singleton<MailData> {
    friend class Utility::Singleton<MailData>;

public:
    // Takes the records and leaves the list given empty.
    void setMails(std::vector<std::unique_ptr<ClientMail>>& mails) {
        m_mails = std::move(mails);
        mails.clear();
    }
    const std::vector<std::unique_ptr<ClientMail>>& getMails() const { return m_mails; }
    int unreadCount() const {
        int count = 0;
        for (const auto& mail : m_mails) count += (mail && mail->readFlag == 0) ? 1 : 0;
        return count;
    }
    void clear() { m_mails.clear(); }

private:
    MailData() = default;
    std::vector<std::unique_ptr<ClientMail>> m_mails;
};
