// Mentor, friend, chat and voice messages.
#include "net/handlers/MessageHandler.h"

#include "core/CCNotificationCenter.h"
#include "core/ccMacros.h"
#include "features/gangs/OrganizationManager.h"
#include "features/social/ChatManager.h"
#include "features/social/ExileStudent.h"
#include "features/social/TalkingRecordeManager.h"
#include "roles/Team.h"
#include "features/items/player_look_detail.h"
#include "ui/UIHandle.h"

USING_NS_CC;

namespace {
constexpr int8_t kChatText = 0;
// FIRE_STUDENT_REQ kind of the whole student list; others name a dismissed student.
constexpr int8_t kStudentList = 0;
// NOTIFY_ONLINE_REQ kind of a player going offline; the team board hears it.
constexpr int8_t kWentOffline = 2;
constexpr const char* kTeamOfflineNotification = "uiOffline";
} // namespace

// The items arrive as owning pointers in a non-const vector, so the manager can move them out.
// Treat the vector as used up after the call; the mentor, student, friend and black list handlers
// work the same way.
void MessageHandler::handle_STUDENT_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<RecruitStudentItem>>& items)
{
    OrganizationManager::Instance()->applyRecruitList(kind, items);
}

void MessageHandler::handle_MY_MENTOR_REQ(std::vector<std::unique_ptr<Student>>& mentors)
{
    OrganizationManager::Instance()->applyMentorList(mentors);
}

void MessageHandler::handle_MY_STUDENT_REQ(std::vector<std::unique_ptr<Student>>& students)
{
    OrganizationManager::Instance()->applyStudentList(students);
}

// Finds the dialog by its tag, opens it if a student list needs one, then either fills it with the
// whole list or takes one student out.
void MessageHandler::handle_FIRE_STUDENT_REQ(int8_t kind, std::vector<std::unique_ptr<FireStuInfo>>& infos)
{
    CCLOG("msg fun =%s, type = %d, size =%ld", "handle_FIRE_STUDENT_REQ", kind, static_cast<long>(infos.size()));
    // An empty message neither opens the dialog nor clears one that is already open.
    if (infos.empty()) {
        return;
    }
    // The cast also gives null when a node of another class sits under this tag.
    auto* dialog = dynamic_cast<ExileStudent*>(UIHandle::Instance()->getChildByTag(ExileStudent::kTag));
    // The student list opens the dialog; a removal notice acts only on an open one.
    if (!dialog && kind == kStudentList) {
        dialog = ExileStudent::createDialog();
        if (dialog) {
            UIHandle::Instance()->addChildAtCenter(dialog, ExileStudent::kTag, 0, 0);
        }
    }
    // Reached for a removal notice with no dialog open, or when the dialog could not be created.
    if (!dialog) {
        return;
    }
    if (kind == kStudentList) {
        dialog->initSelf(infos);
    } else if (infos.front()) {
        // A removal uses only the first entry; a null one is ignored.
        dialog->removeStudent(*infos.front());
    }
}

void MessageHandler::handle_ONE_MENTOR_REQ(MentorInfo& info) {}

void MessageHandler::handle_FRIEND_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<FriendPojo>>& friends)
{
    OrganizationManager::Instance()->applyFriendList(kind, friends);
}

// The notification is posted without an object, so observers learn that someone went offline but
// not who. Other kinds, and a hero without a team, post nothing.
void MessageHandler::handle_NOTIFY_ONLINE_REQ(int8_t kind, int8_t flag, int32_t playerId)
{
    if (kind == kWentOffline && Team::getTeam() != nullptr) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kTeamOfflineNotification);
    }
}

void MessageHandler::handle_VIEW_PLAYERINFO_REQ(PlayerInfoVo& info)
{
    CCLOG("%s career %d sex %d", "handle_VIEW_PLAYERINFO_REQ", info.career, info.sex);
    // The reply may come after the window was closed, so the open view is looked up now and not
    // remembered from the request.
    if (player_look_detail* view = player_look_detail::openedView) {
        view->reupdate(info);
    }
}

void MessageHandler::handle_BLACK_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<BlackPojo>>& entries)
{
    OrganizationManager::Instance()->applyBlackList(kind, entries);
}

void MessageHandler::handle_CHAT_BROADCAST_REQ(std::unique_ptr<ChatMsg>& line)
{
    if (!line) {
        return;
    }
    CCLOG("%s, %s", "handle_CHAT_BROADCAST_REQ", line->getContent().c_str());
    // Set before the line is shown, so whatever mode came with the message is replaced by plain
    // text.
    line->setChatMode(kChatText);
    ChatManager::Instance()->showMessage(*line);
}

// The line lives only until this handler returns, so the chat manager has to copy whatever it
// wants to keep.
void MessageHandler::handle_VOICE_BROADCAST_REQ(VoiceMessage& voice)
{
    ChatMsg line = ChatManager::fromVoice(voice);
    ChatManager::Instance()->showMessage(line);
}

void MessageHandler::handle_VOICE_BROADCAST_WITHOUT_DATA_REQ(VoiceMessage& voice)
{
    ChatMsg line = ChatManager::fromVoice(voice);
    ChatManager::Instance()->showMessage(line);
}

// Pointer and size are passed together, so zero bytes inside the clip survive. A clip above
// SoundRecordeData::kMaxBytes, say 40000 bytes, becomes an empty one, which the manager logs and
// drops. The text is not used here.
void MessageHandler::handle_VOICE_DATA_RES(int32_t soundId, const std::string& text, const std::string& data)
{
    CCLOG("voiceData data size: %ld", static_cast<long>(data.size()));
    // The clip asked for by touching its voice mark: it plays now.
    TalkingRecordeManager::share()->immediatelyPlay(std::make_unique<SoundRecordeData>(data.data(), data.size(), soundId));
}
