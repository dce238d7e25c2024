// The hero's relations with other players as the game server reports them: friends, black list,
// mentors and students, players open to recruitment, the hero's gang with its members and join
// requests, and player offline reports. The message reactions change the lists through the
// apply* operations below, which post the list's notification afterwards; windows read the live
// lists again after each notification, since the instance goes when the game scene is left.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Singleton.h"
#include "net/records/GangRecords.h"
#include "net/messages/SocialMessages.h"

class OrganizationManager : public Utility::Singleton<OrganizationManager> {
public:
    static constexpr const char* kBuddyListNotification = "buddyList";
    static constexpr const char* kBlackListNotification = "blackList";
    static constexpr const char* kMentorNotification = "MentorRelation";
    static constexpr const char* kGangNotification = "gang";
    // The object of "gang" after a join-request change.
    static constexpr const char* kApplyObject = "apply";
    static constexpr const char* kCareerArray = "careerMgr";
    static constexpr const char* kPostArray = "ozMgr";
    static constexpr const char* kAddSelfKey = "teamAddfrSelf";
    static constexpr int kAddFriendTipKind = 2;
    static constexpr int8_t kAddFriendOperation = 0;
    // Organisation posts run 0 to 9; 9 is the gang master.
    static constexpr int32_t kMasterPost = 9;

    // Relation-list modes; the join requests swap 1 and 2 (1 removes, 2 adds).
    enum ListMode : int8_t { kReplace = 0, kAddOrChange = 1, kRemove = 2, kChangeFields = 3 };

    using OfflineReport = std::pair<int32_t, int8_t>;  // player id, state

    ~OrganizationManager() override;

    // Live lists; records belong to the manager.
    std::vector<std::unique_ptr<FriendPojo>>& getFriendVector() { return m_friends; }
    std::vector<std::unique_ptr<BlackPojo>>& getBlackListVector() { return m_blackList; }
    std::vector<std::unique_ptr<Student>>& getStudentVector() { return m_students; }
    std::vector<std::unique_ptr<Student>>& getMentorVector() { return m_mentors; }
    std::vector<std::unique_ptr<RecruitStudentItem>>& getRecruitStudentItemVector() { return m_recruits; }
    std::vector<std::unique_ptr<GangMemberPojo>>& getGangMembers() { return m_gangMembers; }
    std::vector<std::unique_ptr<JoinRequest>>& getJoinRequestList() { return m_joinRequests; }
    std::set<OfflineReport>& getOrgOfflineSet() { return m_offline; }
    const GangPojo& getGangInfo() const { return m_gang; }

    bool isFriend(int32_t playerId) const;
    // Students first, then mentors; null when neither list holds the id.
    Student* getMentor(int32_t playerId) const;
    GangMemberPojo* getGangMemberById(int32_t playerId) const;
    // Rank of an organisation post: 9 -> 3, 6..8 -> 2, 2..5 -> 1, 0..1 -> 0; -1 for anything else.
    static int getGangPostLevel(int32_t post);
    // The first member with the master's post, or "".
    std::string getGangBangZhu() const;
    // The post's name from the string table, or null when the table has none at that index.
    static const char* getGangPostC_strByPost(int32_t post);
    // Asks the server to add a friend; the list changes only with the server's answer.
    void add_friend(int32_t playerId);

    // What the reactions to the server's list messages do. Records the store keeps are moved
    // out of `records`; what is left there is the caller's to drop.
    void applyFriendList(int8_t mode, std::vector<std::unique_ptr<FriendPojo>>& records);
    void applyBlackList(int8_t mode, std::vector<std::unique_ptr<BlackPojo>>& records);
    void applyMentorList(std::vector<std::unique_ptr<Student>>& records);
    void applyStudentList(std::vector<std::unique_ptr<Student>>& records);
    void applyRecruitList(int8_t mode, std::vector<std::unique_ptr<RecruitStudentItem>>& records);
    // Mode 0 also asks the server for the gang's join requests.
    void applyGangMembers(int8_t mode, const GangPojo& gang, std::vector<std::unique_ptr<GangMemberPojo>>& members,
                          int32_t totalTribute);
    void applyJoinRequests(int8_t mode, std::vector<std::unique_ptr<JoinRequest>>& requests);
    void addOfflineReport(int32_t playerId, int8_t state);
    void setMemberPermission(int32_t memberId, int32_t permission);
    void setMemberPost(int32_t memberId, int32_t post);
    // Which 0 sets the gang's first text, 1 its notice; other values change nothing.
    void setGangText(int8_t which, const std::string& text);

    virtual int8_t getGangLevel() const { return m_gangLevel; }
    virtual void setGangLevel(int8_t level) { m_gangLevel = level; }
    virtual int8_t getGangMaxLevel() const { return m_gangMaxLevel; }
    virtual void setGangMaxLevel(int8_t level) { m_gangMaxLevel = level; }
    virtual int16_t getGangMemberSize() const { return m_gangMemberSize; }
    virtual void setGangMemberSize(int16_t size) { m_gangMemberSize = size; }
    virtual int16_t getGangMemberMaxSize() const { return m_gangMemberMaxSize; }
    virtual void setGangMemberMaxSize(int16_t size) { m_gangMemberMaxSize = size; }
    virtual int16_t getGangNextLevelGold() const { return m_gangNextLevelGold; }
    virtual void setGangNextLevelGold(int16_t gold) { m_gangNextLevelGold = gold; }
    virtual int32_t getTotaltribute() const { return m_totalTribute; }
    virtual void setTotaltribute(int32_t tribute) { m_totalTribute = tribute; }
    virtual int32_t getGangVitality() const { return m_gangVitality; }
    virtual void setGangVitality(int32_t vitality) { m_gangVitality = vitality; }

private:
    friend class Utility::Singleton<OrganizationManager>;
    // Installs the roles' question whether a player is the organisation's friend.
    OrganizationManager();

    int32_t m_totalTribute = 0;
    GangPojo m_gang;
    std::vector<std::unique_ptr<FriendPojo>> m_friends;
    std::vector<std::unique_ptr<BlackPojo>> m_blackList;
    std::vector<std::unique_ptr<Student>> m_students;
    std::vector<std::unique_ptr<Student>> m_mentors;
    std::vector<std::unique_ptr<RecruitStudentItem>> m_recruits;
    std::vector<std::unique_ptr<GangMemberPojo>> m_gangMembers;
    std::vector<std::unique_ptr<JoinRequest>> m_joinRequests;
    std::set<OfflineReport> m_offline;
    int8_t m_gangLevel = 0;
    int8_t m_gangMaxLevel = 0;
    int16_t m_gangNextLevelGold = 0;
    int16_t m_gangMemberSize = 0;
    int16_t m_gangMemberMaxSize = 0;
    int32_t m_gangVitality = 0;
};
