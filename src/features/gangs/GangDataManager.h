// What the gang windows show page by page: one page of gangs with the hero's apply state for
// each, one page of the hero's gang members, one page of join requests, the gang skills, the
// holders of the high gang posts and the players marked as enemies for the gang war. Filled by
// the message reactions; each change posts its notification.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/records/GangRecords.h"
#include "net/messages/ScenePanelMessages.h"
#include "net/messages/SkillMessages.h"

class GangDataManager : public Utility::Singleton<GangDataManager> {
public:
    static constexpr const char* kGangListChange = "gang_list_change";
    static constexpr const char* kMemberListChange = "gang_member_list_change";
    static constexpr const char* kApplyListChange = "gang_apply_list_change";
    static constexpr const char* kApplyStatuChange = "gang_apply_statu_change";
    static constexpr const char* kMemberPostChange = "gang_member_post_change";
    static constexpr const char* kSkillListChange = "gang_skill_list_change";
    // Stands for the hero's own id in the post rank tests.
    static constexpr int32_t kHeroId = -1;

    enum EnemyMode : int8_t { kEnemyReplace = 0, kEnemyAppend = 1, kEnemyRemove = 2, kEnemyClear = 4 };

    ~GangDataManager() override;

    virtual std::vector<std::unique_ptr<GangPojo>>& getGangList() { return m_gangs; }
    virtual std::vector<int8_t>& getApplyStatus() { return m_applyStates; }
    virtual int32_t getGangListTotalPage() const { return m_gangPages; }
    virtual std::vector<std::unique_ptr<GangMemberPojo>>& getGangMemberList() { return m_members; }
    virtual int32_t getMemberListTotalPage() const { return m_memberPages; }
    virtual std::vector<std::unique_ptr<JoinRequest>>& getGangApplyList() { return m_requests; }
    virtual int32_t getApplyListTotalPage() const { return m_requestPages; }
    virtual std::vector<std::unique_ptr<SkillPanelInfoBean>>& getGangSkillList() { return m_skills; }
    // Index 0 the gang master, 1 the assistant master, 2 and 3 the next two posts.
    virtual const std::vector<int32_t>& getPostMemberId() const { return m_postHolders; }
    virtual void setPostMemberId(const std::vector<int32_t>& ids) { m_postHolders = ids; }
    // A copy of the list; the records stay the store's.
    virtual std::vector<EnemyMember*> getGangEnemyMemberList() const;
    // Mode 0 replaces, 1 appends, 2 removes every equal record, 4 empties; others change nothing.
    // Records the store keeps are moved out of `records`.
    virtual void setGangEnemyMemberList(int8_t mode, std::vector<std::unique_ptr<EnemyMember>>& records);

    // The store operations of the page messages; records kept are moved out of the lists passed.
    void addGangData(std::vector<std::unique_ptr<GangPojo>>& gangs, std::vector<int8_t> applyStates, int32_t page,
                     int32_t pageCount);
    void addMemberData(int32_t page, int32_t pageCount, std::vector<std::unique_ptr<GangMemberPojo>>& members);
    void addApplyData(int32_t page, int32_t pageCount, std::vector<std::unique_ptr<JoinRequest>>& requests);
    void applyStatuChange(const std::string& gangName, int8_t state);
    void setSkillData(std::vector<std::unique_ptr<SkillPanelInfoBean>>& skills);
    void resetMemberPost(int32_t memberId, int32_t post);
    // Drops the page data; page counts, post holders and enemies stay.
    void removeAllData();

    GangPojo* getGangInfoById(int32_t gangId) const;
    GangMemberPojo* getMemberById(int32_t playerId) const;
    JoinRequest* getApplyInfoById(int32_t playerId) const;
    SkillPanelInfoBean* getSkillInfoById(int32_t skillId) const;
    int8_t* getApplyStatuById(int32_t gangId);
    bool isObjInEnemyMemberList(int8_t kind, int32_t id) const;

    bool isGangMaster(int32_t playerId) const;
    bool moreThanAssistantMaster(int32_t playerId) const;
    bool moreThanElder(int32_t playerId) const;
    // 4 for the master down to 1 for the fourth post holder, 0 for anyone else, -1 with no holders.
    int getMemberOffer(int32_t playerId) const;

private:
    friend class Utility::Singleton<GangDataManager>;
    // Installs the roles' question whether a role is a gang enemy.
    GangDataManager();

    // The index of the id among the first `limit` post holders, or -1.
    int postIndex(int32_t playerId, size_t limit) const;

    std::vector<std::unique_ptr<GangPojo>> m_gangs;
    std::vector<int8_t> m_applyStates;
    int32_t m_gangPages = 1;
    std::vector<std::unique_ptr<GangMemberPojo>> m_members;
    int32_t m_memberPages = 1;
    std::vector<std::unique_ptr<JoinRequest>> m_requests;
    int32_t m_requestPages = 1;
    std::vector<std::unique_ptr<SkillPanelInfoBean>> m_skills;
    std::vector<int32_t> m_postHolders;
    std::vector<std::unique_ptr<EnemyMember>> m_enemies;
};
