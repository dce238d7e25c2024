// The hero's mail list as the server sent it, newest first, with an index by mail id. Dropped
// when the world is left. The mail notice button of the main screen is shown while any mail is
// unread.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/MailWelfareMessages.h"
#include "net/records/ClientTradeItem.h"

class MailData : public Utility::Singleton<MailData> {
    friend class Utility::Singleton<MailData>;

public:
    static constexpr int kNoticeButton = 1;  // the mail button of the main screen's dynamic menu
    static constexpr int kReplacePage = 0;

    using Attachments = std::vector<std::unique_ptr<ClientTradeItem>>;
    // The open mail box, told when the list or a mail changes (the window comes with the mail box).
    struct BoxListener {
        std::function<void()> reload;
        std::function<void(const std::string& mailId)> infoArrived;
    };
    static void setBoxListener(BoxListener listener);

    // A page of the list: page flag 0 replaces the list, any other adds to it; then sorted again.
    void addMailList(int8_t pageFlag, std::vector<std::unique_ptr<ClientMail>>& mails);
    // The text and attachments of one mail; unknown ids are ignored.
    void setMailInfo(const std::string& mailId, const std::string& content, Attachments& attachments);
    void deleteMailWithIds(const std::vector<std::string>& mailIds);
    ClientMail* getMail(size_t index) const;
    ClientMail* getMail(const std::string& mailId) const;
    size_t getMailCount() const { return m_mails.size(); }
    const Attachments* getAttachments(const std::string& mailId) const;
    void mailAlreadyRead(ClientMail* mail);
    // Shows the notice button while a mail is unread, removes it otherwise.
    void checkNewMail();
    // Newest first: the send time text, greatest byte order first.
    void sortMailList();
    void clear();

    // The shown mail of the mail box (empty = none); the box forgets it when the mail goes.
    const std::string& getShownMailId() const { return m_shownMailId; }
    void setShownMailId(const std::string& id) { m_shownMailId = id; }

    // Takes the records and leaves the list given empty.
    void setMails(std::vector<std::unique_ptr<ClientMail>>& mails) { addMailList(kReplacePage, mails); }
    const std::vector<std::unique_ptr<ClientMail>>& getMails() const { return m_mails; }
    int unreadCount() const;

private:
    MailData() = default;
    void rebuildIndex();
    void notifyReload();

    std::vector<std::unique_ptr<ClientMail>> m_mails;
    std::map<std::string, size_t> m_index;
    std::map<std::string, Attachments> m_attachments;
    std::string m_shownMailId;
};
