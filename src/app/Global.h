// The process-wide game state: start-up configuration from "data/config/config.json", version
// numbers and download addresses, session state, server-time bookkeeping, world-entry flags,
// awaited requests, the hero's action gate and the text checks.
#pragma once
#include <json/json.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCGeometry.h"
#include "core/CCObject.h"
#include "core/ccTypes.h"

class GameScene;
class GMapLayer;
class MessageUpdate;
class PlayerBaseInfoPojo;
namespace cocos2d {
class CCArray;
class CCNode;
class CCSprite;
class CCTexture2D;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d

enum kActionType {
    kActionTypeAll = 0,
    kActionTypeMove = 3,
    kActionTypeDead = 4,
    kActionTypeChooseTarget = 6,
    kActionTypeTask = 7,
    kActionTypeHurt = 8,
    kActionTypeSkill = 9,
    kActionTypeItem = 10,
    kActionTypeBuff = 11,
};

// Reason codes of checkAction; kActionAllowed lets the action go on.
enum kActionCheck {
    kActionAllowed = 2,
    kActionRefusedDead = 4,
    kActionRefusedDizzy = 5,
    kActionRefusedHorde = 11,
    kActionRefusedSilenced = 12,
    kActionRefusedProgressBar = 14,
    kActionRefusedStalling = 15,
};

class Global : public cocos2d::CCObject, public Utility::Singleton<Global> {
    friend class Utility::Singleton<Global>;

public:
    static constexpr const char* kConfigFile = "data/config/config.json";
    static constexpr const char* kDirtyTextFile = "data/config/DirtyText-zh.txt";
    static constexpr const char* kWaitingMsgNotification = "recvWaitingMsg";
    static constexpr size_t kMaxDirtyWordBytes = 100;

    ~Global() override;

    virtual const std::string& getCurMainVersion() { return m_curMainVersion; }
    virtual void setCurMainVersion(const std::string& v) { m_curMainVersion = v; }
    virtual bool getIsNeedDownloadApk() { return m_isNeedDownloadApk; }
    virtual void setIsNeedDownloadApk(bool v) { m_isNeedDownloadApk = v; }
    virtual int getUpdateApkMinVersionNumber() { return m_updateApkMinVersionNumber; }
    virtual void setUpdateApkMinVersionNumber(int v) { m_updateApkMinVersionNumber = v; }
    virtual int getRequiredMainVersionNumber() { return m_requiredMainVersionNumber; }
    virtual void setRequiredMainVersionNumber(int v) { m_requiredMainVersionNumber = v; }
    virtual int getLatestMainVersionNumber() { return m_latestMainVersionNumber; }
    virtual void setLatestMainVersionNumber(int v) { m_latestMainVersionNumber = v; }
    virtual int getRequiredResVersionNumber() { return m_requiredResVersionNumber; }
    virtual void setRequiredResVersionNumber(int v) { m_requiredResVersionNumber = v; }
    virtual int getLatestResVersionNumber() { return m_latestResVersionNumber; }
    virtual void setLatestResVersionNumber(int v) { m_latestResVersionNumber = v; }
    virtual std::string getNoticeUrl() { return m_noticeUrl; }
    virtual void setNoticeUrl(const std::string& v) { m_noticeUrl = v; }
    virtual std::string getDownloadMainUrl() { return m_downloadMainUrl; }
    virtual void setDownloadMainUrl(const std::string& v) { m_downloadMainUrl = v; }
    virtual std::string getDownloadResUrl() { return m_downloadResUrl; }
    virtual void setDownloadResUrl(const std::string& v) { m_downloadResUrl = v; }
    virtual std::string getDownloadApkUrl() { return m_downloadApkUrl; }
    virtual void setDownloadApkUrl(const std::string& v) { m_downloadApkUrl = v; }
    virtual GameScene* getScene() { return m_scene; }
    virtual void setScene(GameScene* v) { m_scene = v; }
    virtual GMapLayer* getMap() { return m_map; }
    virtual void setMap(GMapLayer* v) { m_map = v; }
    // The map layer as an engine node; installed by the world, whose type it is.
    static inline cocos2d::CCNode* (*nodeOfMap)(GMapLayer* map) = nullptr;
    virtual MessageUpdate* getNetworkMessageUpdate() { return m_networkMessageUpdate; }
    // Retains the new pump and releases the old one. The pump is an engine object of the protocol
    // layer; taken at the caller's complete type, so this layer holds it without its header.
    template <class Pump>
    void setNetworkMessageUpdate(Pump* v) {
        holdNetworkMessageUpdate(v, v);
    }
    void setNetworkMessageUpdate(std::nullptr_t) { holdNetworkMessageUpdate(nullptr, nullptr); }
    virtual float& getMiniScale() { return m_miniScale; }
    virtual void setMiniScale(float v) { m_miniScale = v; }
    virtual float& getNaviScale() { return m_naviScale; }
    virtual void setNaviScale(float v) { m_naviScale = v; }
    virtual int64_t getDeltaTime() { return m_deltaTime.load(); }
    virtual void setDeltaTime(int64_t v) { m_deltaTime = v; }
    virtual int64_t getNetwordDelay() { return m_networdDelay; }
    virtual void setNetwordDelay(int64_t v) { m_networdDelay = v; }
    virtual int64_t getTimeAdjust() { return m_timeAdjust; }
    virtual void setTimeAdjust(int64_t v) { m_timeAdjust = v; }
    virtual std::string& getCurServ() { return m_curServ; }
    virtual void setCurServ(const std::string& v) { m_curServ = v; }
    virtual std::string& getCurRole() { return m_curRole; }
    virtual void setCurRole(const std::string& v) { m_curRole = v; }
    virtual std::string& getCurServId() { return m_curServId; }
    virtual void setCurServId(const std::string& v) { m_curServId = v; }
    virtual int getLoginSeq() { return m_loginSeq; }
    virtual void setLoginSeq(int v) { m_loginSeq = v; }
    virtual bool getRecvdMapTopo() { return m_recvdMapTopo; }
    virtual void setRecvdMapTopo(bool v) { m_recvdMapTopo = v; }
    virtual bool getRecvdSkillData() { return m_recvdSkillData; }
    virtual void setRecvdSkillData(bool v) { m_recvdSkillData = v; }
    virtual bool getRecvdRoleTitle() { return m_recvdRoleTitle; }
    virtual void setRecvdRoleTitle(bool v) { m_recvdRoleTitle = v; }
    virtual bool getRecvdTaskData() { return m_recvdTaskData; }
    virtual void setRecvdTaskData(bool v) { m_recvdTaskData = v; }
    virtual int& getTaskLeftCount() { return m_taskLeftCount; }
    virtual void setTaskLeftCount(int v) { m_taskLeftCount = v; }

    // Configuration and status
    void loadConfig();
    // The configuration text applied over the current values; false (nothing changed) when it is
    // not a JSON object.
    bool applyConfig(const char* data, size_t length);
    bool isNeed2ndRes() const { return m_need2ndRes == 1; }
    int getNeed2ndResValue() const { return m_need2ndRes; }
    const std::string& getGameId() const { return m_gameId; }
    const std::string& getAppId() const { return m_appId; }
    const std::string& getServerlistMinVer() const { return m_serverlistMinVer; }
    const std::string& getServerlistMaxVer() const { return m_serverlistMaxVer; }
    const std::string& getAccountCenterUrl() const { return m_accountCenterUrl; }
    // The SDK kit's billing centre ("billing"); empty when the configuration names none.
    const std::string& getBillingCenterUrl() const { return m_billingCenterUrl; }
    const std::string& getSuggestionUrl() const { return m_suggestionUrl; }
    const std::string& getGameNoteUrl() const { return m_gameNoteUrl; }
    Json::Value& getServerList() { return m_serverList; }
    // The records belong to whoever filled the list (the player-list reply's handler).
    std::vector<PlayerBaseInfoPojo*>& getRoleList() { return m_roleList; }
    std::string& getPlatformUserId() { return m_platformUserId; }
    std::string& getChosenServerName() { return m_chosenServerName; }
    std::string& getChosenServerId() { return m_chosenServerId; }
    float getDesignScale() const { return m_designScale; }
    void setDesignScale(float scale) { m_designScale = scale; }
    int getPackageMainVersionNumber() const { return m_packageMainVersionNumber; }
    int getCurResVersionField() const { return m_curResVersion; }

    std::string getUniqueKey() { return m_curServ + m_curRole; }
    bool isNetMessageRecvFinished() const;
    static int64_t getSystemTime();
    // Times and delays the server sends (milliseconds) are taken only within this magnitude, so
    // the clock arithmetic built on them cannot overflow (about 285,000 years either way).
    static constexpr int64_t kMaxTimeMagnitude = int64_t(1) << 53;
    static bool isPlausibleTime(int64_t ms) { return ms > -kMaxTimeMagnitude && ms < kMaxTimeMagnitude; }
    int64_t getServerTime() { return getSystemTime() + m_timeAdjust; }
    static std::string formatMicToSec(int64_t ms);

    // Version keys over the settings store and the string table
    static int getLocalResVersionNumber();
    static int getOldResVersionNum();
    int getCurResVersionNumber();
    void saveNewResVersionNum(int v);
    int getLocalMainVersionNumber();
    void saveCurMainVersionNumber(int v);
    int resHasReleased();
    void saveResReleased(int v);
    bool is2ndResHasDownloaded();
    void save2ndResDownloaded(int v);
    bool isOrgResourceDownloaded();
    void saveOrgResourceDownloadedFlag(bool b);
    std::string getCuruserName();
    std::string getVersionString();
    std::string getNextDownloadResUrl();
    std::string getDownload2ndResUrl();
    std::string getDownloadFullResUrl();

    // Awaited requests
    void addWaitingMsg(int seq);
    bool checWaitingMsgBySeqNum(int seq);
    void postNewWaitingMsgNotifi();
    bool isMsgWaiting(int seq) const;
    bool isWaitingMsgReceived(int seq) const;
    void removeWaitingMsg(int seq);

    // Tutorial notices (the guide manager listens)
    static constexpr const char* kGuideCheckNotification = "notify_guide_check";
    static constexpr const char* kGuideTargetNotification = "guide_target_step_trigger";
    void sendGuideCheckNotify(cocos2d::CCObject* obj);
    void sendGuideTargetClickNotify(cocos2d::CCObject* obj);
    // Forwards to the tutorial manager; GuideCheck matches a check at once, with no level or
    // scene test.
    void GuideCheck(cocos2d::CCArray* check);
    bool isGuideing() const;
    bool isFinishAllGuide() const;
    void cleanGuideState();

    // UI helpers (GlobalUI.cpp): head pictures, blends, recolouring, marks and effects, taps
    static constexpr int kNoticeFlagTag = 10000;
    static constexpr int kShineActionTag = 100;
    static constexpr int kTintActionTag = 101;
    static constexpr int64_t kDoubleClickMillis = 400;
    cocos2d::CCTexture2D* getHeadTexture(int targetType, int id);
    cocos2d::CCTexture2D* getHalfBodyTexture(int targetType, int id);
    void plusSpriteBlendFunc(cocos2d::CCSprite* sprite);
    void recoverSpriteBlendFunc(cocos2d::CCNode* node);
    void isBlendFunc(cocos2d::CCSprite* sprite, bool on);
    void setSpriteBlendFunc(cocos2d::CCSprite* sprite, float seconds);
    void adjustBlendfunc(cocos2d::extension::CCScale9Sprite* sprite);
    void changeToGray(cocos2d::CCSprite* sprite);
    void changeToDark(cocos2d::CCSprite* sprite);
    cocos2d::CCPoint getCenter();
    // The part of the current map on screen: the window size (taken once) at the negated
    // position of the map layer; at (0,0) without a map.
    cocos2d::CCRect getVisibaleMapRect();
    cocos2d::CCRect getMaxRect(cocos2d::CCNode* node);
    bool isDoubleClick(cocos2d::CCNode* node);
    void addNoticeFlag(cocos2d::CCNode* node);
    void removeNoticeFlag(cocos2d::CCNode* node);
    int makeSpriteShine(cocos2d::CCNode* node);
    void stopShineAction(cocos2d::CCNode* node);
    int makeSpriteTintTo(const cocos2d::ccColor3B& colour, cocos2d::CCNode* node);
    // Colour and width are not used: the stroke shader draws one look.
    void addStroke(cocos2d::CCNode* label, const cocos2d::ccColor3B& colour, float width);

    // The hero's action gate
    static int checkAction(int type);
    bool breakoffByAction(int type);

    // Text checks
    static bool validateChineseName(const char* text, int limit, bool atLeast);
    static int checkChineseNum(const char* text);
    static bool isAllSpaceString(const char* text);
    void ignoreDirtyText(std::string& text);
    void loadDirtyText();
    // One word per line; empty and over-long lines are dropped.
    static std::vector<std::string> splitDirtyWords(const std::string& text);
    void setDirtyWords(std::vector<std::string> words);
    const std::vector<std::string>& getDirtyWords() const { return m_dirtyWords; }
    static std::string strReplaceExp(const std::string& text, const std::string& pattern, const std::string& replacement);
    static std::string removeCharFromString(const std::string& text, char c);

private:
    void holdNetworkMessageUpdate(MessageUpdate* pump, cocos2d::CCObject* object);
    Global();

    std::string m_curMainVersion = "1.1.0";
    bool m_isNeedDownloadApk = false;
    int m_updateApkMinVersionNumber = 0;
    int m_requiredMainVersionNumber = 1;
    int m_latestMainVersionNumber = 1;
    int m_requiredResVersionNumber = 1;
    int m_latestResVersionNumber = 1;
    std::string m_noticeUrl;
    std::string m_downloadMainUrl;
    std::string m_downloadResUrl;
    std::string m_downloadApkUrl;
    GameScene* m_scene = nullptr;
    GMapLayer* m_map = nullptr;
    MessageUpdate* m_networkMessageUpdate = nullptr;
    cocos2d::CCObject* m_networkMessageUpdateObject = nullptr;
    float m_miniScale = 1.0f;
    float m_naviScale = 1.0f;
    // Written by the receive thread's time sync, cleared by the game scene on the main thread.
    std::atomic<int64_t> m_deltaTime{0};
    int64_t m_networdDelay = 0;
    int64_t m_timeAdjust = 0;
    cocos2d::CCPoint m_screenCenter;
    int64_t m_lastTapTime = 0;
    cocos2d::CCObject* m_lastTappedNode = nullptr;
    std::string m_curServ;
    std::string m_curRole;
    std::string m_curServId;
    int m_loginSeq = -1;
    Json::Value m_serverList;
    std::string m_accountCenterUrl;
    std::string m_billingCenterUrl;
    std::string m_suggestionUrl;
    std::string m_gameNoteUrl;
    std::string m_chosenServerName;
    std::string m_chosenServerId;
    std::vector<PlayerBaseInfoPojo*> m_roleList;
    std::string m_platformUserId;
    std::string m_gameId;
    float m_designScale = 1.0f;
    bool m_recvdMapTopo = false;
    bool m_recvdSkillData = false;
    bool m_recvdRoleTitle = false;
    bool m_recvdTaskData = false;
    int m_taskLeftCount = 0;
    std::vector<int> m_waitingSeqs;
    std::vector<int> m_receivedSeqs;
    cocos2d::CCRect m_visibleMapRect;
    std::vector<std::string> m_dirtyWords;
    std::string m_appId = "test";
    std::string m_serverlistMinVer = "2";
    std::string m_serverlistMaxVer = "2";
    int m_packageMainVersionNumber = 5;
    int m_curResVersion = 5;
    int m_need2ndRes = 0;
};
