/*
 * Keeps the hero's social lists in memory and changes them as server messages arrive. An apply*
 * method merges the message's records into its list by mode, puts the list in order where one is
 * defined, and then posts a notification so that observers read the finished state. Records are
 * owned by unique_ptr and moved out of the message, so pointers handed out by the look-ups last
 * only while the record stays in its list. Look-ups dereference each entry, so no null may enter a
 * list. Requests to the server go out through NetworkLogic and change nothing here themselves.
 */
#include "features/gangs/OrganizationManager.h"

#include <algorithm>
#include <optional>

#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/RoleLinks.h"
#include "roles/Hero.h"
#include "ui/TipsCenter.h"

USING_NS_CC;

namespace {

// Cocos2d calls the observers before postNotification returns, so a list must be in its final
// state before this is called.
void notify(const char* name, CCObject* object = nullptr) {
    CCNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// Empty when there is no hero. Comparing an empty optional with an id gives false, so callers need
// no separate test.
std::optional<int32_t> heroId() {
    Hero* hero = Hero::Instance();
    if (!hero) return std::nullopt;
    return hero->getInfo()->getId();
}

// Returns end() when no record has the id; compare before dereferencing. Works on const and
// non-const lists alike.
template <class List>
auto findById(List& list, int32_t id) {
    return std::find_if(list.begin(), list.end(), [id](const auto& r) { return r->playerId == id; });
}

// Takes every record out of the message's list; the decoder never hands over nulls, but a
// null kept in a live list would be dereferenced by every look-up.
template <class T>
void takeAll(std::vector<std::unique_ptr<T>>& into, std::vector<std::unique_ptr<T>>& from) {
    // The old records are freed first, so an empty message empties the list. The two arguments
    // must be different vectors, or the new records would be lost here.
    into.clear();
    for (auto& record : from) {
        if (record) into.push_back(std::move(record));
    }
    // Moving left null pointers behind; clearing keeps the caller from meeting them.
    from.clear();
}

// Modes 0 to 2 of the friend and black lists; 1 and 2 use the first received record only.
template <class T>
void applyRelationMode(int8_t mode, std::vector<std::unique_ptr<T>>& list, std::vector<std::unique_ptr<T>>& records,
                       std::string* removedName = nullptr, int32_t* removedId = nullptr) {
    switch (mode) {
    case OrganizationManager::kReplace:
        takeAll(list, records);
        break;
    case OrganizationManager::kAddOrChange: {
        // Calling front() on an empty vector is undefined, so the empty test must come first. An
        // empty message or a null record leaves the list as it is.
        if (records.empty() || !records.front()) break;
        auto it = findById(list, records.front()->playerId);
        // With ids 5 and 8 in the list, an incoming 8 takes over the second slot and frees the old
        // record, while an incoming 9 is appended as a third entry.
        if (it != list.end()) {
            *it = std::move(records.front());
        } else {
            list.push_back(std::move(records.front()));
        }
        break;
    }
    case OrganizationManager::kRemove: {
        if (records.empty() || !records.front()) break;
        auto it = findById(list, records.front()->playerId);
        if (it == list.end()) break;
        // Name and id are copied before the erase, which frees the record they come from.
        if (removedName) *removedName = (*it)->name;
        if (removedId) *removedId = (*it)->playerId;
        list.erase(it);
        break;
    }
    default:
        break;
    }
}

// Ascending by a key; records with equal keys keep no particular order.
template <class T, class Key>
void sortBy(std::vector<std::unique_ptr<T>>& list, Key key) {
    // Only the owning pointers change places, so raw record pointers stay valid while indices and
    // iterators no longer point at the same record.
    std::sort(list.begin(), list.end(),
              [key](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return key(*a) < key(*b); });
}

void sortMembers(std::vector<std::unique_ptr<GangMemberPojo>>& members) {
    // The master (highest post) first.
    std::sort(members.begin(), members.end(),
              [](const std::unique_ptr<GangMemberPojo>& a, const std::unique_ptr<GangMemberPojo>& b) {
                  // The comparison must stay strict: with >=, two members of equal post would each
                  // come before the other, which std::sort does not allow.
                  return a->post > b->post;
              });
}

// Gang members are keyed by memberId rather than playerId, so findById cannot serve them.
auto memberById(std::vector<std::unique_ptr<GangMemberPojo>>& members, int32_t id) {
    return std::find_if(members.begin(), members.end(),
                        [id](const std::unique_ptr<GangMemberPojo>& m) { return m->memberId == id; });
}

}  // namespace

OrganizationManager::OrganizationManager() {
    // Captures nothing and looks the manager up on each call, so the stored function does not hold
    // a pointer to this instance. Without an instance the answer is false.
    roleLinks.organisationFriend = [](int32_t playerId) {
        const OrganizationManager* organisation = Utility::Singleton<OrganizationManager>::existing();
        return organisation && organisation->isFriend(playerId);
    };
}

OrganizationManager::~OrganizationManager() = default;

bool OrganizationManager::isFriend(int32_t playerId) const { return findById(m_friends, playerId) != m_friends.end(); }

// The list keeps ownership; the next student or mentor message frees the old records and leaves
// this pointer dangling.
Student* OrganizationManager::getMentor(int32_t playerId) const {
    auto student = findById(m_students, playerId);
    if (student != m_students.end()) return student->get();
    auto mentor = findById(m_mentors, playerId);
    return mentor != m_mentors.end() ? mentor->get() : nullptr;
}

// The pointer survives a re-sort and a kChangeFields update, but not the member's removal or a
// full replacement.
GangMemberPojo* OrganizationManager::getGangMemberById(int32_t playerId) const {
    for (const auto& member : m_gangMembers) {
        if (member->memberId == playerId) return member.get();
    }
    return nullptr;
}

int OrganizationManager::getGangPostLevel(int32_t post) {
    if (post == kMasterPost) return 3;
    if (post >= 6 && post <= 8) return 2;
    if (post >= 2 && post <= 5) return 1;
    if (post == 0 || post == 1) return 0;
    CCLOG("[WARN] post error");
    return -1;
}

std::string OrganizationManager::getGangBangZhu() const {
    for (const auto& member : m_gangMembers) {
        if (member->post == kMasterPost) return member->name;
    }
    return std::string();
}

// With ten names in the table, post 9 is the last valid one and 10 gives null. The text belongs to
// the table's string, so the caller must not free it.
const char* OrganizationManager::getGangPostC_strByPost(int32_t post) {
    CCArray* names = Strings::shared()->strArrayForKey(kPostArray);
    if (!names || post < 0 || static_cast<unsigned>(post) >= names->count()) return nullptr;
    auto* name = dynamic_cast<CCString*>(names->objectAtIndex(static_cast<unsigned>(post)));
    return name ? name->getCString() : nullptr;
}

void OrganizationManager::add_friend(int32_t playerId) {
    // Without a hero this is false, and the request is sent.
    if (heroId() == playerId) {
        TipsCenter::shared()->addMessage(Strings::shared()->strForKey(kAddSelfKey), kAddFriendTipKind);
        return;
    }
    NetworkLogic::send_message(GameMessageFactory::construct_OPERATE_FRIEND_REQ(kAddFriendOperation, playerId));
}

void OrganizationManager::applyFriendList(int8_t mode, std::vector<std::unique_ptr<FriendPojo>>& records) {
    applyRelationMode(mode, m_friends, records);
    sortBy(m_friends, [](const FriendPojo& f) { return f.byte2; });
    notify(kBuddyListNotification);
}

void OrganizationManager::applyBlackList(int8_t mode, std::vector<std::unique_ptr<BlackPojo>>& records) {
    std::string removedName;
    int32_t removedId = 0;
    const size_t before = m_blackList.size();
    applyRelationMode(mode, m_blackList, records, &removedName, &removedId);
    // The list shrinks only when the id was found, so a removal that matched nothing is not
    // logged.
    if (mode == kRemove && m_blackList.size() < before) {
        CCLOG("删除一个黑名单 的 名字 = %s,id = %d", removedName.c_str(), removedId);
    }
    sortBy(m_blackList, [](const BlackPojo& b) { return b.byte2; });
    notify(kBlackListNotification);
}

void OrganizationManager::applyMentorList(std::vector<std::unique_ptr<Student>>& records) {
    takeAll(m_mentors, records);
    sortBy(m_mentors, [](const Student& s) { return s.byte2; });
    // Mentor, student and recruit changes post the same name, so an observer cannot tell from it
    // which list changed.
    notify(kMentorNotification);
}

void OrganizationManager::applyStudentList(std::vector<std::unique_ptr<Student>>& records) {
    takeAll(m_students, records);
    sortBy(m_students, [](const Student& s) { return s.byte2; });
    notify(kMentorNotification);
}

void OrganizationManager::applyRecruitList(int8_t mode, std::vector<std::unique_ptr<RecruitStudentItem>>& records) {
    // Worked out once, before anything is moved: true only when a first record exists and is not
    // null.
    const bool first = !records.empty() && records.front();
    switch (mode) {
    case kReplace:
        takeAll(m_recruits, records);
        break;
    case kAddOrChange:
        // An entry already there stays; the new record is dropped with the message.
        if (first && findById(m_recruits, records.front()->playerId) == m_recruits.end()) {
            m_recruits.push_back(std::move(records.front()));
        }
        break;
    case kRemove:
        if (first) {
            auto it = findById(m_recruits, records.front()->playerId);
            if (it != m_recruits.end()) m_recruits.erase(it);
        }
        break;
    default:
        break;
    }
    // Recruits are not sorted; they keep the order in which they arrived.
    notify(kMentorNotification);
}

void OrganizationManager::applyGangMembers(int8_t mode, const GangPojo& gang,
                                           std::vector<std::unique_ptr<GangMemberPojo>>& members,
                                           int32_t totalTribute) {
    switch (mode) {
    case kReplace:
        // Only a full replacement stores the tribute; the other modes ignore that argument.
        setTotaltribute(totalTribute);
        m_gang = gang;
        takeAll(m_gangMembers, members);
        break;
    case kAddOrChange:
        m_gang = gang;
        for (auto& member : members) {
            if (member) m_gangMembers.push_back(std::move(member));
        }
        members.clear();
        break;
    case kRemove: {
        const std::optional<int32_t> hero = heroId();
        for (const auto& member : members) {
            if (!member) continue;
            if (hero == member->memberId) {
                // The hero has left the gang.
                m_gangMembers.clear();
                // Going on is harmless: the remaining records are looked up in an empty list and
                // match nothing.
                continue;
            }
            auto it = memberById(m_gangMembers, member->memberId);
            if (it != m_gangMembers.end()) m_gangMembers.erase(it);
        }
        break;
    }
    case kChangeFields:
        for (const auto& member : members) {
            if (!member) continue;
            auto it = memberById(m_gangMembers, member->memberId);
            // Copies the fields into the existing record instead of swapping the pointer, so
            // pointers from getGangMemberById stay valid.
            if (it != m_gangMembers.end()) **it = *member;
        }
        break;
    default:
        break;
    }
    // Runs after every mode, because added members land at the end and changed fields may include
    // the post.
    sortMembers(m_gangMembers);
    if (mode == kReplace) {
        NetworkLogic::send_message(GameMessageFactory::construct_GANG_APPLYLIST_REQ(gang.getName()));
    }
    notify(kGangNotification);
}

void OrganizationManager::applyJoinRequests(int8_t mode, std::vector<std::unique_ptr<JoinRequest>>& requests) {
    // Here 1 removes and 2 adds.
    switch (mode) {
    case 0:
        takeAll(m_joinRequests, requests);
        break;
    case 1:
        for (const auto& request : requests) {
            if (!request) continue;
            auto it = findById(m_joinRequests, request->playerId);
            if (it != m_joinRequests.end()) m_joinRequests.erase(it);
        }
        break;
    case 2:
        for (auto& request : requests) {
            // If one message holds id 7 twice, the first is moved in and the second is then found
            // and left with the caller. The null test must come before the look-up.
            if (request && findById(m_joinRequests, request->playerId) == m_joinRequests.end()) {
                m_joinRequests.push_back(std::move(request));
            }
        }
        break;
    default:
        break;
    }
    // The object sets this apart from a member change, which posts the same name with a null
    // object.
    notify(kGangNotification, CCString::create(kApplyObject));
}

void OrganizationManager::addOfflineReport(int32_t playerId, int8_t state) { m_offline.emplace(playerId, state); }

void OrganizationManager::setMemberPermission(int32_t memberId, int32_t permission) {
    // Permission is not a sort key, so the order stands; no notification is posted either.
    if (GangMemberPojo* member = getGangMemberById(memberId)) member->permission = permission;
}

void OrganizationManager::setMemberPost(int32_t memberId, int32_t post) {
    if (GangMemberPojo* member = getGangMemberById(memberId)) {
        member->post = post;
        sortMembers(m_gangMembers);
    }
    // Posted even when no member has the id.
    notify(kGangNotification);
}

void OrganizationManager::setGangText(int8_t which, const std::string& text) {
    if (which == 0) {
        m_gang.setGangText(text);
    } else if (which == 1) {
        m_gang.setSecondGangText(text);
    }
}
