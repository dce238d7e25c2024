/*
 * Holds the current page of gangs, members and join requests, plus skills, post holders and war
 * enemies, all in memory. Message reactions move records in, the store swaps or merges them, and
 * then a notification tells the windows to read again. Records belong to the store, so a pointer
 * from a lookup is good only until its list is next replaced or cleared. Apply states have no id
 * of their own: they are matched to the gangs by index.
 */
#include "features/gangs/GangDataManager.h"

#include <algorithm>

#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "roles/RoleLinks.h"
#include "roles/Hero.h"

USING_NS_CC;

namespace {

void notify(const char* name, CCObject* object = nullptr) {
    CCNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// Replaces the whole target list and leaves the source empty. Null records are skipped, because
// the lookups dereference list entries without a test.
template <class T>
void takeAll(std::vector<std::unique_ptr<T>>& into, std::vector<std::unique_ptr<T>>& from) {
    into.clear();
    for (auto& record : from) {
        if (record) into.push_back(std::move(record));
    }
    from.clear();
}

// The first match wins. Negative ids are turned away before the search, so -1 can serve as "no
// id".
template <class T, class Id>
T* findIn(const std::vector<std::unique_ptr<T>>& list, int32_t id, Id idOf) {
    if (id < 0) return nullptr;
    for (const auto& record : list) {
        if (idOf(*record) == id) return record.get();
    }
    return nullptr;
}

}  // namespace

GangDataManager::GangDataManager() {
    // Captures nothing and asks existing() at each call, so the hook neither creates the manager
    // nor holds a pointer to one that is gone; without a manager the answer is false.
    roleLinks.gangEnemy = [](int8_t kind, int32_t id) {
        const GangDataManager* gangs = Utility::Singleton<GangDataManager>::existing();
        return gangs && gangs->isObjInEnemyMemberList(kind, id);
    };
}

GangDataManager::~GangDataManager() = default;

std::vector<EnemyMember*> GangDataManager::getGangEnemyMemberList() const {
    std::vector<EnemyMember*> copy;
    copy.reserve(m_enemies.size());
    for (const auto& enemy : m_enemies) copy.push_back(enemy.get());
    return copy;
}

void GangDataManager::setGangEnemyMemberList(int8_t mode, std::vector<std::unique_ptr<EnemyMember>>& records) {
    switch (mode) {
    case kEnemyReplace:
        takeAll(m_enemies, records);
        break;
    case kEnemyAppend:
        for (auto& record : records) {
            if (record) m_enemies.push_back(std::move(record));
        }
        records.clear();
        break;
    // Records serve only as patterns here and stay with the caller, whereas replace and append
    // empty the list. Kind and id must both match, as an id alone does not identify a role.
    case kEnemyRemove:
        for (const auto& record : records) {
            if (!record) continue;
            std::erase_if(m_enemies, [&](const std::unique_ptr<EnemyMember>& e) {
                return e->value == record->value && e->id == record->id;
            });
        }
        break;
    case kEnemyClear:
        m_enemies.clear();
        break;
    default:
        break;
    }
}

void GangDataManager::addGangData(std::vector<std::unique_ptr<GangPojo>>& gangs, std::vector<int8_t> applyStates,
                                  int32_t page, int32_t pageCount) {
    // Count, states and gangs are all in place before the notice goes out, so a listener reads the
    // new page. The page number itself is not stored; it travels only in the notice.
    m_gangPages = pageCount;
    m_applyStates = std::move(applyStates);
    takeAll(m_gangs, gangs);
    notify(kGangListChange, CCInteger::create(page));
}

void GangDataManager::addMemberData(int32_t page, int32_t pageCount,
                                    std::vector<std::unique_ptr<GangMemberPojo>>& members) {
    m_memberPages = pageCount;
    takeAll(m_members, members);
    notify(kMemberListChange, CCInteger::create(page));
}

void GangDataManager::addApplyData(int32_t page, int32_t pageCount, std::vector<std::unique_ptr<JoinRequest>>& requests) {
    m_requestPages = pageCount;
    takeAll(m_requests, requests);
    notify(kApplyListChange, CCInteger::create(page));
}

// The gang is found by name but announced by id. Only the first gang of that name changes, and a
// name not on the loaded page posts nothing.
void GangDataManager::applyStatuChange(const std::string& gangName, int8_t state) {
    if (gangName.empty()) return;
    for (size_t i = 0; i < m_gangs.size(); ++i) {
        if (m_gangs[i]->getName() != gangName) continue;
        // With fewer states than gangs there is no slot to write, yet the notice still goes out.
        if (i < m_applyStates.size()) m_applyStates[i] = state;
        notify(kApplyStatuChange, CCInteger::create(m_gangs[i]->getId()));
        return;
    }
}

// Merges instead of replacing: with skills 3 and 5 stored, an incoming 5 and 7 give 3, the new 5,
// and 7. Overwriting destroys the old record, so pointers to it must not be kept.
void GangDataManager::setSkillData(std::vector<std::unique_ptr<SkillPanelInfoBean>>& skills) {
    for (auto& skill : skills) {
        if (!skill) continue;
        auto it = std::find_if(m_skills.begin(), m_skills.end(),
                               [&](const std::unique_ptr<SkillPanelInfoBean>& s) { return s->skillId == skill->skillId; });
        if (it != m_skills.end()) {
            *it = std::move(skill);
        } else {
            m_skills.push_back(std::move(skill));
        }
    }
    skills.clear();
    notify(kSkillListChange);
}

// The notice is posted even if the member is not on the loaded page, since other windows may show
// the post.
void GangDataManager::resetMemberPost(int32_t memberId, int32_t post) {
    if (GangMemberPojo* member = getMemberById(memberId)) member->post = post;
    notify(kMemberPostChange, CCInteger::create(memberId));
}

void GangDataManager::removeAllData() {
    m_gangs.clear();
    m_applyStates.clear();
    m_members.clear();
    m_requests.clear();
    m_skills.clear();
}

GangPojo* GangDataManager::getGangInfoById(int32_t gangId) const {
    return findIn(m_gangs, gangId, [](const GangPojo& g) { return g.getId(); });
}

GangMemberPojo* GangDataManager::getMemberById(int32_t playerId) const {
    return findIn(m_members, playerId, [](const GangMemberPojo& m) { return m.memberId; });
}

JoinRequest* GangDataManager::getApplyInfoById(int32_t playerId) const {
    return findIn(m_requests, playerId, [](const JoinRequest& r) { return r.playerId; });
}

SkillPanelInfoBean* GangDataManager::getSkillInfoById(int32_t skillId) const {
    return findIn(m_skills, skillId, [](const SkillPanelInfoBean& s) { return s.skillId; });
}

// Points into the state vector, so it must not be kept past the next page or removeAllData(). Null
// means no state is known, which differs from a state of 0.
int8_t* GangDataManager::getApplyStatuById(int32_t gangId) {
    if (gangId < 0) return nullptr;
    for (size_t i = 0; i < m_gangs.size(); ++i) {
        if (m_gangs[i]->getId() == gangId) return i < m_applyStates.size() ? &m_applyStates[i] : nullptr;
    }
    return nullptr;
}

bool GangDataManager::isObjInEnemyMemberList(int8_t kind, int32_t id) const {
    return std::any_of(m_enemies.begin(), m_enemies.end(),
                       [&](const std::unique_ptr<EnemyMember>& e) { return e->value == kind && e->id == id; });
}

// The limit sets how far down the ranks the search goes: the third holder is found at index 2 with
// limit 4, but gives -1 with limit 2.
int GangDataManager::postIndex(int32_t playerId, size_t limit) const {
    if (playerId == kHeroId) {
        // Without a hero nobody matches the stand-in id.
        Hero* hero = Hero::Instance();
        if (!hero) return -1;
        playerId = hero->getInfo()->getId();
    }
    const size_t end = std::min(limit, m_postHolders.size());
    for (size_t i = 0; i < end; ++i) {
        if (m_postHolders[i] == playerId) return static_cast<int>(i);
    }
    return -1;
}

// The three rank tests nest through limits 1, 2 and 4, so whoever passes a stricter one passes the
// looser ones too.
bool GangDataManager::isGangMaster(int32_t playerId) const { return postIndex(playerId, 1) >= 0; }

bool GangDataManager::moreThanAssistantMaster(int32_t playerId) const { return postIndex(playerId, 2) >= 0; }

bool GangDataManager::moreThanElder(int32_t playerId) const { return postIndex(playerId, 4) >= 0; }

int GangDataManager::getMemberOffer(int32_t playerId) const {
    // Tested first, because an empty list would otherwise look like "holds no post" and give 0.
    // With holders 70, 81, 92 and 15, id 92 has index 2 and gets 4 - 2 = 2, while id 33 gets 0.
    if (m_postHolders.empty()) return -1;
    const int index = postIndex(playerId, 4);
    return index < 0 ? 0 : 4 - index;
}
