/*
 * Shows the zones and servers of the downloaded server document and takes the player from a choice
 * to a connected socket and a login request. onNodeLoaded builds the zones, reads the recent
 * server ids and fills the grid for a first zone; touches then change zone or server, and a second
 * touch on the chosen server enters it. enter() checks the server, starts a connect attempt and
 * polls it with watingForConnectServer, which sends the login message or reports failure. Server
 * tags belong to their zones, while the grid, the featured row and the chosen, recent and entering
 * slots each hold a reference of their own.
 */
#include "entry/login/ServerList.h"

#include <vector>

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "core/CCTouchDispatcher.h"
#include "entry/login/AccessPlatformLogin.h"
#include "entry/login/LoginScene.h"
#include "entry/login/ServerTag.h"
#include "ext/CCScrollView.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "net/GameMessageFactory.h"
#include "net/MessageUpdate.h"
#include "net/NetSock.h"
#include "net/NetworkLogic.h"
#include "platform/AccessPlatform.h"
#include "platform/LoginSeq.h"
#include "platform/WendrelSdkInterface.h"
#include "platform/account/BaseHttpUC.h"
#include "resources/MapResManager.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr float kZoneZoom = 0.1f;
constexpr float kServerZoom = 0.15f;
constexpr float kZoneGap = 5.f;
const CCPoint kFeaturedSpots[ServerList::kFeaturedMax] = {CCPoint(100, 37), CCPoint(315, 37)};
const CCPoint kScrollAtFeatured(10, 240);
const CCPoint kScrollAtPlain(10, 320);
// The grid has two columns, so six entries fill three rows and the seventh makes the content
// taller than the view. Without the featured row the taller view takes ten.
constexpr size_t kFeaturedRowsBeforeScroll = 6;
constexpr size_t kPlainRowsBeforeScroll = 10;
constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;

// The attempts object is made on first use and shared by all server lists. A connect counts as
// successful only when connect_server returns 1; the attempt number passed along is not needed for
// that.
ConnectAttempts& connectAttempts() {
    static ConnectAttempts attempts(
        [](unsigned, const NetSock::ConnectTicket& ticket) { return NetworkLogic::connect_server(ticket) == 1; });
    return attempts;
}

// The document's fields are meant to be texts; a number is taken as its decimal text and
// anything else as empty, so an odd document never ends the program.
std::string textOf(const Json::Value& object, const char* key) {
    if (!object.isObject()) return "";
    // A missing key reads as a null value and falls through to the empty text.
    const Json::Value& v = object[key];
    if (v.isString()) return v.asString();
    if (v.isInt64()) return std::to_string(v.asInt64());
    // Reached only by whole numbers too large for a signed 64-bit value. A fraction such as 1.5
    // fails both number tests and gives the empty text.
    if (v.isUInt64()) return std::to_string(v.asUInt64());
    return "";
}

int intOf(const Json::Value& object, const char* key) {
    // Going through the text lets a document give a field as 3 or as "3" with the same result.
    return BaseHttpUCRes::leadingInt(textOf(object, key));
}

void alert(const char* text) {
    AlertView::Instance()->show(text);
}
void alertKey(const char* key) {
    alert(Strings::shared()->strForKey(key));
}
void hideWaiting() {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
}

}  // namespace

void ServerList::joinConnectThread() {
    connectAttempts().join();
}

size_t ServerList::connectThreadsRunning() { return connectAttempts().running(); }

ServerList* ServerList::createCCBNode() {
    registerLayoutClass<ServerListLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

ServerList::ServerList() {
    CCLog("add NOTIFI_SYSTEM_MENUBACK_CLICKED for ServerList");
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(ServerList::goBack), LoginScene::kMenuBackNotification, nullptr);
}

ServerList::~ServerList() {
    // onExit removes the observer too; this call covers a list that was loaded but never entered.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, LoginScene::kMenuBackNotification);
    for (ServerTag* server : m_grid) server->release();
    for (ServerTag*& featured : m_featured) CC_SAFE_RELEASE(featured);
    for (ZoneTag* zone : m_zones) zone->release();
    CC_SAFE_RELEASE(m_chosen);
    CC_SAFE_RELEASE(m_recent);
    CC_SAFE_RELEASE(m_entering);
    if (m_load2nd) {
        // The loading layer may live on as a child of the running scene, so it must forget this
        // list before the list is gone.
        m_load2nd->setDelegate(nullptr);
        m_load2nd->release();
    }
}

// Puts a server into an owning slot; null empties it. The new server is retained before the old
// one is released, and storing the same server again leaves the count unchanged.
void ServerList::retainInto(ServerTag*& slot, ServerTag* server) {
    if (slot == server) return;
    CC_SAFE_RETAIN(server);
    CC_SAFE_RELEASE(slot);
    slot = server;
}

bool ServerList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                           CCNode* pNode) {
    CCB_MEMBER_ASSIGN("zoneView", CCNode, m_zoneView)
    CCB_MEMBER_ASSIGN("servView", CCNode, m_servView)
    CCB_MEMBER_ASSIGN("enter", UDButton, m_enter)
    CCB_MEMBER_ASSIGN("goBackBtn", UDButton, m_goBackBtn)
    CCB_MEMBER_ASSIGN("_lastZoneName", CCLabelTTF, m_lastZoneName)
    CCB_MEMBER_ASSIGN("_lastServerName", CCLabelTTF, m_lastServerName)
    CCB_MEMBER_ASSIGN("_recentLoginBtn", UDButton, m_recentLoginBtn)
    CCB_MEMBER_ASSIGN("_newServerNode", CCNode, m_newServerNode)
    CCB_MEMBER_ASSIGN("_newOpenZoneName", CCLabelTTF, m_newOpenZoneName)
    CCB_MEMBER_ASSIGN("_serverLine", CCScale9Sprite, m_serverLine)
    CCB_MEMBER_ASSIGN("recentlLoginLayer", CCNode, m_recentLayer)
    return false;
}

void ServerList::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (!m_zoneView || !m_servView || !m_newServerNode) {
        CCLog("[ERROR] ServerList: the layout lacks zoneView, servView or _newServerNode");
        return;
    }
    // Must come before the recent ids are read, because they are checked against the servers built
    // here and the choice of the first zone needs m_zones filled.
    buildZones();
    std::string saved = DataCenter::Instance()->getStringForKey(kSaveDataRecentServers, kNotFound);
    CCLog("save serv1: %s", saved.c_str());
    if (saved != kNotFound) {
        for (const std::string& id : clipStr(saved, kSeparator)) {
            // Drops servers that have left the document, and the empty piece that a trailing
            // separator in the saved text can produce.
            if (!id.empty() && isServerExist(id)) m_recentIds.push_back(id);
        }
    }
    if (m_recentLayer) m_recentLayer->setVisible(!m_recentIds.empty());
    ZoneTag* first = nullptr;
    // Without recent servers the list opens on the first ordinary zone that has any server; if
    // there is none, no zone is chosen and the grid stays unbuilt.
    if (m_recentIds.empty()) {
        for (ZoneTag* zone : m_zones) {
            if (!isHistoryZone(zone) && !zone->getServList().empty()) {
                first = zone;
                break;
            }
        }
    } else {
        // buildZones adds the history zone after all others, so it is the last one.
        first = m_zones.back();
        CCLog("myZone->getTag: %d", first->getTag());
    }
    if (first) {
        chooseZone(first);
        deployServers(first->getTag());
    }
}

void ServerList::buildZones() {
    const Json::Value& doc = Global::Instance()->getServerList();
    // A document without a servers array gives null, and then only the history zone is built.
    const Json::Value* zones = doc.isObject() && doc["servers"].isArray() ? &doc["servers"] : nullptr;
    const CCSize column = m_zoneView->getContentSize();
    auto addZone = [&](ZoneTag* zone) {
        const int i = static_cast<int>(m_zones.size());
        const float height = zone->getContentSize().height;
        zone->setSwallowTouch(false);
        zone->setZoomDelta(kZoneZoom);
        // Zones are stacked downwards from the column's top. With a column 400 high and zones 50
        // high, zone 0 gets y = 350 and zone 1 gets 400 - 55 - 50 = 295.
        zone->setPosition(ccp(column.width * 0.5f, column.height - i * (kZoneGap + height) - height));
        // The tag must equal the zone's index in m_zones: ccTouchEnded and onNodeLoaded pass it to
        // deployServers, which uses it as that index.
        zone->setTag(i);
        m_zoneView->addChild(zone);
        zone->retain();
        m_zones.push_back(zone);
    };
    if (zones) {
        for (const Json::Value& z : *zones) {
            ZoneTag* zone = ZoneTag::create(textOf(z, "name"));
            if (!zone) continue;
            // Added before its list is checked, so a zone without a usable list still appears,
            // only empty. A zone that could not be created uses up no index.
            addZone(zone);
            const Json::Value& list = z.isObject() ? z["list"] : Json::Value::nullSingleton();
            if (!list.isArray()) continue;
            for (const Json::Value& s : list) {
                ServerTag* server = ServerTag::create(
                    textOf(s, "name"), intOf(s, "roleNum"), textOf(s, "serverId"), textOf(s, "url"),
                    textOf(s, "serverStopTips"), intOf(s, "state"), intOf(s, "isNew"));
                if (!server) continue;
                server->setSwallowTouch(false);
                server->setZoomDelta(kServerZoom);
                CCLog("server tag : %s", server->getServerTips().c_str());
                zone->addServer(server);
            }
        }
    }
    if (ZoneTag* history = ZoneTag::create(Strings::shared()->strForKey("servHistory"))) addZone(history);
}

// If two zones carry the same id, the first in document order wins; getZoneNameById searches in
// the same order, so both answers agree.
ServerTag* ServerList::getServerById(const std::string& id) {
    for (ZoneTag* zone : m_zones) {
        for (ServerTag* server : zone->getServList()) {
            if (server->getId() == id) return server;
        }
    }
    return nullptr;
}

std::string ServerList::getZoneNameById(const std::string& id) {
    for (ZoneTag* zone : m_zones) {
        for (ServerTag* server : zone->getServList()) {
            if (server->getId() == id) return zone->getZoneName();
        }
    }
    return "";
}

void ServerList::chooseZone(ZoneTag* zone) {
    // The old mark is cleared before the new one is set, so choosing the current zone again leaves
    // it marked.
    if (m_curZone) m_curZone->setChoosed(false);
    m_curZone = zone;
    if (zone) zone->setChoosed(true);
}

void ServerList::chooseServer(ServerTag* server) {
    if (m_chosen && m_chosen != server) m_chosen->setChoosed(false);
    // The slot owns its server, so the choice outlives a rebuild of the grid.
    retainInto(m_chosen, server);
    if (server) server->setChoosed(true);
}

// Empties the right-hand side and leaves a new, empty scroll view. The entries are taken out of
// the old container and given up before that scroll view goes. m_scroll is not retained here: its
// parent keeps it alive, so it must be replaced as soon as it is removed.
void ServerList::clearGrid() {
    for (ServerTag* server : m_grid) {
        server->removeFromParentAndCleanup(true);
        server->release();
    }
    m_grid.clear();
    for (ServerTag*& featured : m_featured) {
        if (!featured) continue;
        featured->removeFromParentAndCleanup(true);
        featured->release();
        // ccTouchBegan skips null slots; a stale pointer here would be tested against the next
        // touch.
        featured = nullptr;
    }
    if (m_newOpenZoneName) m_newOpenZoneName->setString("");
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = CCScrollView::create(CCSize(kScrollWidth, kScrollHeightFeatured));
    m_scroll->setDirection(kCCScrollViewDirectionVertical);
    m_servView->addChild(m_scroll);
}

void ServerList::placeServer(ServerTag* server, std::vector<ServerTag*>& featuredFound) {
    server->setSwallowTouch(false);
    server->setAllowTouchMove(false);
    // Only two new servers fit the featured row; the others stay choosable in the grid.
    if (server->getNewType() == ServerTag::kNewTypeNew &&
        featuredFound.size() < static_cast<size_t>(kFeaturedMax)) {
        // The featured row shows a copy, because the original stays in its zone's list and one
        // node cannot serve both places. The copy's position and slot come from the number already
        // found: the first goes to slot 0, the second to slot 1.
        ServerTag* copy = ServerTag::create(*server);
        copy->setSwallowTouch(false);
        copy->setZoomDelta(kServerZoom);
        copy->setPosition(kFeaturedSpots[featuredFound.size()]);
        m_newServerNode->addChild(copy);
        copy->retain();
        m_featured[featuredFound.size()] = copy;
        featuredFound.push_back(server);
        return;
    }
    // Takes the tag out of any earlier container, since deployServers adds it to a new one and a
    // node may have one parent only.
    server->removeFromParentAndCleanup(true);
    server->retain();
    m_grid.push_back(server);
}

void ServerList::deployServers(int zoneIdx) {
    CCLog("zoneIdx: %d", zoneIdx);
    // Checked before clearGrid, so a bad index leaves the present grid standing.
    if (zoneIdx < 0 || zoneIdx >= static_cast<int>(m_zones.size()) || !m_servView) return;
    clearGrid();
    ZoneTag* zone = m_zones[zoneIdx];
    std::vector<ServerTag*> featured;
    if (isHistoryZone(zone)) {
        bool first = true;
        for (const std::string& id : m_recentIds) {
            ServerTag* server = getServerById(id);
            if (!server) continue;
            // The ids are kept with the latest first, so the first one still found is both the
            // default choice and the server behind the recent login button. Ids that no longer
            // resolve are skipped without using up this place.
            if (first) {
                first = false;
                chooseServer(server);
                retainInto(m_recent, server);
                if (m_lastZoneName) m_lastZoneName->setString(getZoneNameById(id).c_str());
                if (m_lastServerName) m_lastServerName->setString(server->getName().c_str());
            }
            placeServer(server, featured);
        }
    } else {
        if (m_newOpenZoneName) m_newOpenZoneName->setString(zone->getZoneName().c_str());
        bool first = true;
        for (ServerTag* server : zone->getServList()) {
            if (first) {
                first = false;
                chooseServer(server);
            }
            placeServer(server, featured);
        }
    }

    const size_t n = m_grid.size();
    // Rounds up to whole rows of two: 7 entries give (7 - 1) / 2 + 1 = 4. Zero is handled apart
    // because n is unsigned and n - 1 would wrap round to a huge number.
    const float rowsHeight = static_cast<float>((n == 0 ? 0 : (n - 1) / 2 + 1)) * kRowHeight + 10;
    float contentHeight;
    if (!featured.empty()) {
        if (m_serverLine) m_serverLine->setVisible(true);
        m_scroll->setPosition(kScrollAtFeatured);
        m_scroll->setViewSize(CCSize(kScrollWidth, kScrollHeightFeatured));
        // Up to six entries take the view's own height, which leaves nothing to scroll.
        contentHeight = n > kFeaturedRowsBeforeScroll ? rowsHeight : kScrollHeightFeatured;
    } else {
        if (m_serverLine) m_serverLine->setVisible(false);
        m_scroll->setPosition(kScrollAtPlain);
        m_scroll->setViewSize(CCSize(kScrollWidth, kScrollHeightPlain));
        contentHeight = n > kPlainRowsBeforeScroll ? rowsHeight : kScrollHeightPlain;
    }
    m_scroll->setContentSize(CCSize(kScrollWidth, contentHeight));
    CCNode* container = m_scroll->getContainer();
    for (size_t k = 0; k < n; ++k) {
        ServerTag* server = m_grid[k];
        const CCSize size = server->getContentSize();
        // Even k go to the left column and odd k to the right, with rows counted down from the top
        // of the content. With tags 200x60 and a content height of 400, k = 3 lands at x = 30 + 70
        // + 210 = 310 and y = 400 - 30 - 5 - 60 = 305.
        server->setPosition(
            ccp(30 + 0.35f * size.width + static_cast<float>(k % 2) * (10 + size.width),
                contentHeight - 0.5f * size.height - 5 - static_cast<float>(k / 2) * size.height));
        container->addChild(server);
    }
    // The container's origin is at its bottom, so the smallest offset shows the top rows. A view
    // 300 high over content 500 high is moved by -200.
    m_scroll->setContentOffset(m_scroll->minContainerOffset(), false);
}

void ServerList::onEnter() {
    ccbClass<ServerList, CCNode>::onEnter();
    // This tells LoginScene that a server list is in place: its onEnter then adds no login view.
    // enter() also refuses to start once the sequence has moved past this value.
    Global::Instance()->setLoginSeq(kLoginSeqServerList);
    // The last argument turns swallowing off, so a touch claimed by this list can still reach
    // other touch handlers.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    if (m_enter) m_enter->registerCallFunc(this, callfunc_selector(ServerList::enterServer));
    if (m_recentLoginBtn)
        m_recentLoginBtn->registerCallFunc(this, callfunc_selector(ServerList::enterRecentServer));
    for (CCLabelTTF* label : {m_lastZoneName, m_lastServerName, m_newOpenZoneName}) {
        if (label) AddStroke(label);
    }
    if (m_goBackBtn) {
        m_goBackBtn->setEnabled(false, false, false);
        m_goBackBtn->setVisible(false);
    }
    WendrelSdkInterface::toOpenWebviewUrl(Global::Instance()->getNoticeUrl());
}

void ServerList::onExit() {
    // The dispatcher keeps its own reference to a delegate in cocos2d-x, so a list left registered
    // would go on receiving touches and would not be freed.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, LoginScene::kMenuBackNotification);
    ccbClass<ServerList, CCNode>::onExit();
}

// Gives the servers of the current zone, including ones shown only as featured copies;
// ccTouchBegan has to sort those out. For the history zone the ids are looked up on each call, in
// their latest-first order.
std::vector<ServerTag*> ServerList::shownServers() {
    std::vector<ServerTag*> shown;
    if (!m_curZone) return shown;
    if (isHistoryZone(m_curZone)) {
        for (const std::string& id : m_recentIds) {
            if (ServerTag* server = getServerById(id)) shown.push_back(server);
        }
    } else {
        shown = m_curZone->getServList();
    }
    return shown;
}

bool ServerList::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    // Remembers what the touch began on, trying zones, then the featured row, then the grid.
    // Returning true is what makes ccTouchEnded follow; a touch on none of them is not claimed.
    m_touchedZone = nullptr;
    m_touchedServer = nullptr;
    for (ZoneTag* zone : m_zones) {
        if (isContainTouch(zone, touch)) {
            m_touchedZone = zone;
            return true;
        }
    }
    for (ServerTag* featured : m_featured) {
        if (featured && isContainTouch(featured, touch)) {
            m_touchedServer = featured;
            return true;
        }
    }
    // A grid entry counts only where the scroll view shows it.
    // The scroll view's content size is its container's; what shows is its view size.
    bool inView = false;
    if (m_scroll) {
        const CCSize view = m_scroll->getViewSize();
        inView =
            CCRect(0, 0, view.width, view.height).containsPoint(m_scroll->convertTouchToNodeSpace(touch));
    }
    for (ServerTag* server : shownServers()) {
        // An original whose copy stands in the featured row was not put into the container and has
        // no parent, so it is passed over here.
        if (server->getParent() && inView && isContainTouch(server, touch)) {
            m_touchedServer = server;
            return true;
        }
    }
    return false;
}

void ServerList::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (ZoneTag* zone = m_touchedZone) {
        m_touchedZone = nullptr;
        // The finger must lift on the zone it pressed, and touching the current zone again does
        // not rebuild the grid.
        if (!isContainTouch(zone, touch) || zone == m_curZone) return;
        chooseZone(zone);
        if (m_chosen) m_chosen->setChoosed(false);
        // The choice is emptied before the rebuild because an empty zone chooses nothing; a server
        // of the previous zone would otherwise stay ready to be entered.
        retainInto(m_chosen, nullptr);
        deployServers(zone->getTag());
        return;
    }
    if (ServerTag* server = m_touchedServer) {
        m_touchedServer = nullptr;
        if (!isContainTouch(server, touch)) return;
        // The first touch chooses a server and a touch on the chosen one enters it. deployServers
        // already chooses the first server, so in the grid that one needs a single touch.
        if (server == m_chosen) {
            enterServer();
            return;
        }
        chooseServer(server);
    }
}

void ServerList::enterServer() {
    enter(m_chosen);
}

void ServerList::enterRecentServer() {
    enter(m_recent);
}

void ServerList::load2ndResResponse(Load2ndResLayer* layer, int result) {
    // Goes through enter() from the top, so the resource check is made again before any
    // connection; other results leave the player on the list.
    if (result == 0) enterServer();
}

void ServerList::enter(ServerTag* server) {
    Global* global = Global::Instance();
    if (global->isNeed2ndRes() && !MapResManager::Instance()->is2ndResInLocal()) {
        if (Load2ndResLayer* layer = Load2ndResLayer::create()) {
            layer->setDelegate(this);
            layer->retain();
            // An older loading layer loses its delegate before it is let go, so only the newest
            // one can call load2ndResResponse.
            if (m_load2nd) {
                m_load2nd->setDelegate(nullptr);
                m_load2nd->release();
            }
            m_load2nd = layer;
            if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(layer);
        }
        return;
    }
    // Ignores presses while a connect is pending or once a later login step has begun; a second
    // attempt would overwrite m_attempt and m_entering.
    if (global->getLoginSeq() > kLoginSeqServerList || m_waiting) return;
    // Happens when the zone is empty or no recent server has been found.
    if (!server) {
        alertKey("noServ");
        return;
    }
    if (global->getAppId() != kNoCheckAppId) {
        if (server->getState() == kStateNotWorking) {
            alertKey("serverNotWorking");
            return;
        }
        if (server->getState() == kStateStopped) {
            // A stopped server is refused even when it has no tip to show.
            if (!server->getServerTips().empty()) alert(server->getServerTips().c_str());
            return;
        }
    }
    WaitingLayer::instance()->show(Strings::shared()->strForKey("connectServer"), kWaitSeconds);
    // An address supplied by the SDK for this server takes precedence; the url from the document
    // is used only when that one is empty.
    std::string address =
        AccessPlatform::share()->getHostDelegateByServerId(BaseHttpUCRes::leadingInt(server->getId()));
    CCLog("the sdk HostDelegateIp is: %s", address.c_str());
    if (address.empty()) address = server->getUrl();
    global->setCurServ("[" + server->getId() + "]");
    global->setCurServId(server->getId());

    const size_t colon = address.find(':');
    const int port = colon == std::string::npos ? 0 : BaseHttpUCRes::leadingInt(address.substr(colon + 1));
    // Both parts are required. "host:9000" splits at 4 into host and port 9000; "host", ":9000",
    // "host:" and "host:0" are turned down. The waiting layer is already up by now, so this way
    // out has to hide it.
    if (colon == std::string::npos || colon == 0 || colon + 1 == address.size() || port < kMinPort ||
        port > kMaxPort) {
        hideWaiting();
        alertKey("noServ");
        return;
    }
    // The target has to be set before start(), which begins the connect.
    NetSock::setTarget(address.substr(0, colon), port);
    if (MessageUpdate* pump = global->getNetworkMessageUpdate()) pump->restart_update();
    // Kept apart from m_chosen because the player can touch another server while the connect runs;
    // the login must name the server actually being connected.
    retainInto(m_entering, server);
    m_waiting = true;
    m_attempt = connectAttempts().start();
    schedule(schedule_selector(ServerList::watingForConnectServer));
}

void ServerList::watingForConnectServer(float dt) {
    // Asking by attempt number keeps the result of an abandoned connect from being taken for this
    // one. kConnectNone means no result yet, and the poll runs again at the next update.
    const int result = connectAttempts().resultFor(m_attempt);
    if (result == kConnectNone) return;
    unschedule(schedule_selector(ServerList::watingForConnectServer));
    m_waiting = false;
    if (result == kConnectOk && m_entering) {
        Global* global = Global::Instance();
        global->getChosenServerId() = m_entering->getId();
        global->getChosenServerName() = m_entering->getName();
        // Runs only after a successful connect, so failed servers do not enter the history. It
        // reads m_entering, which is emptied at the end of this method.
        saveRecentLoginServer();
        const sp_platform::_Wendrel_Double_Check check = AccessPlatform::share()->getDoubleCheckData();
        // The waiting layer is left up on this path, since the login answer is still to come.
        NetworkLogic::send_message(GameMessageFactory::construct_SDK_USER_LOGIN_REQ(
            check.appCode, check.userId, check.token, "dd", "mips", m_entering->getId(),
            AccessPlatformLogin::password, global->getAppId(), AccessPlatformLogin::deviceNo()));
    } else {
        hideWaiting();
        alertKey("connectFail");
    }
    retainInto(m_entering, nullptr);
}

void ServerList::saveRecentLoginServer() {
    if (!m_entering) return;
    const std::string& id = m_entering->getId();
    // The server is already the latest one, so neither the saved text nor the list would change.
    if (!m_recentIds.empty() && m_recentIds.front() == id) return;
    // Builds the saved text with this id in front and its older place left out. With 3, 5, 7
    // stored, entering 5 gives 5, 3, 7. Entering 7 gives 7, 3, 5 and a trailing separator, because
    // the skipped id was last; onNodeLoaded drops the empty piece.
    std::string text = id + kSeparator;
    for (size_t i = 0; i < m_recentIds.size(); ++i) {
        if (m_recentIds[i] == id) continue;
        text += m_recentIds[i];
        if (i + 1 < m_recentIds.size()) text += kSeparator;
    }
    DataCenter::Instance()->setStringForKey(text, kSaveDataRecentServers);
    // The list in memory gets the same order as the saved text. id refers to the string inside
    // m_entering, so replacing m_recentIds does not disturb it.
    std::vector<std::string> now{id};
    for (const std::string& old : m_recentIds) {
        if (old != id) now.push_back(old);
    }
    m_recentIds = std::move(now);
}

void ServerList::goBack(CCObject* sender) {
    CCLog("ServerList::close called");
    hideWaiting();
    // A connect still on its way must not be taken for a later one.
    unschedule(schedule_selector(ServerList::watingForConnectServer));
    m_waiting = false;
    // With the poll stopped and this slot empty, a connect that still succeeds leads to no login
    // message and no history entry.
    retainInto(m_entering, nullptr);
    AccessPlatform::share()->LoginOut();
    NetworkLogic::disconnect_server();
}
