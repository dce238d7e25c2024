/*
 * Keeps the mails the server sends, sorted by send time, with an index from mail id to position in
 * the list. Adding or deleting mails ends in the same steps: the index is rebuilt, the mail box
 * listener is told to reload, and the notice button is matched to the unread count. The text and
 * attachments of a mail arrive separately through setMailInfo, and the attachments are held by id
 * beside the list. Positions shift when mails are sorted or erased, so the index must be rebuilt
 * before the next lookup.
 */
#include "features/social/MailData.h"

#include <algorithm>

#include "hud/DynamicMenu.h"

namespace {
MailData::BoxListener& boxListener() {
    // A function-local static, so the listener exists at its first use whatever the order of
    // static initialisation.
    static MailData::BoxListener listener;
    return listener;
}
}  // namespace

void MailData::setBoxListener(BoxListener listener) { boxListener() = std::move(listener); }

void MailData::addMailList(int8_t pageFlag, std::vector<std::unique_ptr<ClientMail>>& mails) {
    if (pageFlag == kReplacePage) {
        m_mails.clear();
        m_index.clear();
        m_attachments.clear();
    }
    for (auto& mail : mails) {
        if (!mail) continue;
        // A mail sent again by a later page replaces the one held.
        auto known = m_index.find(mail->mailId);
        if (known != m_index.end()) {
            m_mails[known->second] = std::move(mail);
        } else {
            // The size is read before the push, so it is the position the mail lands in.
            m_index[mail->mailId] = m_mails.size();
            m_mails.push_back(std::move(mail));
        }
    }
    mails.clear();
    // Sorting also rebuilds the index, so the listener can look mails up by id when it is told to
    // reload.
    sortMailList();
    notifyReload();
    checkNewMail();
}

void MailData::sortMailList() {
    // Send times compare as text, so "2024-01-10" goes before "2024-01-09". Mails with equal times
    // keep their present order.
    std::stable_sort(m_mails.begin(), m_mails.end(),
                     [](const std::unique_ptr<ClientMail>& a, const std::unique_ptr<ClientMail>& b) { return a->sendTime > b->sendTime; });
    rebuildIndex();
}

void MailData::rebuildIndex() {
    m_index.clear();
    for (size_t i = 0; i < m_mails.size(); ++i) m_index[m_mails[i]->mailId] = i;
}

void MailData::notifyReload() {
    if (boxListener().reload) boxListener().reload();
}

ClientMail* MailData::getMail(size_t index) const { return index < m_mails.size() ? m_mails[index].get() : nullptr; }

ClientMail* MailData::getMail(const std::string& mailId) const {
    auto it = m_index.find(mailId);
    return it == m_index.end() ? nullptr : m_mails[it->second].get();
}

const MailData::Attachments* MailData::getAttachments(const std::string& mailId) const {
    auto it = m_attachments.find(mailId);
    return it == m_attachments.end() ? nullptr : &it->second;
}

void MailData::setMailInfo(const std::string& mailId, const std::string& content, Attachments& attachments) {
    ClientMail* mail = getMail(mailId);
    if (!mail) return;
    mail->content = content;
    Attachments& held = m_attachments[mailId];
    held.clear();
    for (auto& entry : attachments) {
        if (entry) held.push_back(std::move(entry));
    }
    attachments.clear();
    mail->setHasInfo(true);
    if (boxListener().infoArrived) {
        // A mail becomes read here only if a box is listening, and before the call, so the
        // listener already sees it as read.
        mailAlreadyRead(mail);
        boxListener().infoArrived(mailId);
    }
}

void MailData::deleteMailWithIds(const std::vector<std::string>& mailIds) {
    bool removed = false;
    for (const std::string& id : mailIds) {
        auto it = m_index.find(id);
        if (it == m_index.end()) continue;
        m_mails.erase(m_mails.begin() + static_cast<long>(it->second));
        m_attachments.erase(id);
        if (id == m_shownMailId) m_shownMailId.clear();
        // Erasing position 1 of 4 moves 2 and 3 down to 1 and 2, so the index is rebuilt before
        // the next id is looked up. An id given twice is then not found the second time and is
        // skipped.
        rebuildIndex();
        removed = true;
    }
    if (!removed) return;
    notifyReload();
    checkNewMail();
}

void MailData::mailAlreadyRead(ClientMail* mail) {
    // Only a flag of 0 means unread, as in unreadCount; a mail read before leaves the button
    // untouched.
    if (!mail || mail->readFlag != 0) return;
    mail->readFlag = 1;
    checkNewMail();
}

int MailData::unreadCount() const {
    int count = 0;
    for (const auto& mail : m_mails) count += (mail && mail->readFlag == 0) ? 1 : 0;
    return count;
}

void MailData::checkNewMail() {
    DynamicMenu* menu = DynamicMenu::openedView;
    if (!menu) return;
    if (unreadCount() > 0) {
        menu->addButton(kNoticeButton);
    } else {
        menu->removeButton(kNoticeButton);
    }
}

void MailData::clear() {
    m_mails.clear();
    m_index.clear();
    m_attachments.clear();
    m_shownMailId.clear();
}
