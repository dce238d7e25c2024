// The server list: the zones in a column, the chosen zone's servers in a two-column grid, up to
// two featured new servers, and a history zone of the servers entered before. Entering a server
// connects on a short-lived thread, polled every frame, and then sends the SDK user login.
#pragma once
#include <string>
#include <vector>

#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "entry/Load2ndResLayer.h"
#include "entry/login/ConnectAttempts.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
class CCScrollView;
}  // namespace extension
}  // namespace cocos2d
class ServerTag;
class UDButton;
class ZoneTag;

class ServerList : public ccbClass<ServerList, cocos2d::CCNode>,
                   public cocos2d::CCTargetedTouchDelegate,
                   public Load2ndResLayerDelegate {
public:
    static constexpr const char* kClassName = "ServerList";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kNotFound = "notFound";
    static constexpr const char* kSeparator = "|";
    static constexpr const char* kNoCheckAppId = "cbp";
    static constexpr float kWaitSeconds = 30.f;
    static constexpr int kStateNotWorking = 2;
    static constexpr int kStateStopped = 3;
    static constexpr int kFeaturedMax = 2;
    static constexpr float kScrollWidth = 432.f;
    static constexpr float kScrollHeightFeatured = 235.f;
    static constexpr float kScrollHeightPlain = 310.f;
    static constexpr float kRowHeight = 60.f;
    // Connect results; -1 while none is waiting.
    static constexpr int kConnectNone = ConnectAttempts::kNone;
    static constexpr int kConnectOk = ConnectAttempts::kOk;
    static constexpr int kConnectFailed = ConnectAttempts::kFailed;

    static ServerList* createCCBNode();

    ServerList();
    ~ServerList() override;

    void enterServer();
    void enterRecentServer();
    void deployServers(int zoneIdx);
    void saveRecentLoginServer();
    void watingForConnectServer(float dt);
    void goBack(cocos2d::CCObject* sender);
    void load2ndResResponse(Load2ndResLayer* layer, int result) override;

    ServerTag* getServerById(const std::string& id);
    bool isServerExist(const std::string& id) { return getServerById(id) != nullptr; }
    std::string getZoneNameById(const std::string& id);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    // Read-back for the screen's owner and tests.
    const std::vector<ZoneTag*>& getZones() const { return m_zones; }
    const std::vector<ServerTag*>& getGridEntries() const { return m_grid; }
    ServerTag* getFeatured(int i) { return i >= 0 && i < kFeaturedMax ? m_featured[i] : nullptr; }
    const std::vector<std::string>& getRecentIds() const { return m_recentIds; }
    ZoneTag* getCurrentZone() { return m_curZone; }
    ServerTag* getChosenServer() { return m_chosen; }
    ServerTag* getRecentServer() { return m_recent; }
    cocos2d::extension::CCScrollView* getScrollView() { return m_scroll; }
    cocos2d::CCNode* getRecentLoginLayer() { return m_recentLayer; }
    UDButton* getEnterBtn() { return m_enter; }
    cocos2d::CCLabelTTF* getLastZoneName() { return m_lastZoneName; }
    cocos2d::CCLabelTTF* getLastServerName() { return m_lastServerName; }
    cocos2d::CCLabelTTF* getNewOpenZoneName() { return m_newOpenZoneName; }
    cocos2d::extension::CCScale9Sprite* getServerLine() { return m_serverLine; }
    bool isWaitingForConnect() const { return m_waiting; }

    // Waits for the connect thread of the last attempt (tests, shutdown).
    static void joinConnectThread();
    // Connects still on their way (an older one ends once a newer attempt cancels it).
    static size_t connectThreadsRunning();

private:
    void enter(ServerTag* server);
    void buildZones();
    void chooseZone(ZoneTag* zone);
    void chooseServer(ServerTag* server);
    void placeServer(ServerTag* server, std::vector<ServerTag*>& featuredFound);
    bool isHistoryZone(const ZoneTag* zone) const { return !m_zones.empty() && zone == m_zones.back(); }
    // The servers the player can touch now: the history's resolved servers or the zone's.
    std::vector<ServerTag*> shownServers();
    void clearGrid();
    static void retainInto(ServerTag*& slot, ServerTag* server);

    cocos2d::CCNode* m_zoneView = nullptr;
    cocos2d::CCNode* m_servView = nullptr;
    UDButton* m_enter = nullptr;
    UDButton* m_goBackBtn = nullptr;
    cocos2d::CCLabelTTF* m_lastZoneName = nullptr;
    cocos2d::CCLabelTTF* m_lastServerName = nullptr;
    UDButton* m_recentLoginBtn = nullptr;
    cocos2d::CCNode* m_newServerNode = nullptr;
    cocos2d::CCLabelTTF* m_newOpenZoneName = nullptr;
    cocos2d::extension::CCScale9Sprite* m_serverLine = nullptr;
    cocos2d::CCNode* m_recentLayer = nullptr;

    std::vector<ZoneTag*> m_zones;   // retained; the history zone is last
    std::vector<ServerTag*> m_grid;  // retained
    std::vector<std::string> m_recentIds;
    ZoneTag* m_curZone = nullptr;
    ZoneTag* m_touchedZone = nullptr;
    ServerTag* m_touchedServer = nullptr;
    ServerTag* m_chosen = nullptr;    // retained
    ServerTag* m_recent = nullptr;    // retained
    ServerTag* m_entering = nullptr;  // retained while connecting
    ServerTag* m_featured[kFeaturedMax] = {nullptr, nullptr};
    cocos2d::extension::CCScrollView* m_scroll = nullptr;
    Load2ndResLayer* m_load2nd = nullptr;  // retained, so its delegate can be cleared
    bool m_waiting = false;
    unsigned m_attempt = 0;
};

class ServerListLoader
    : public ccbClassLoader<ServerList, ServerListLoader, cocos2d::extension::CCNodeLoader> {};
