/*
 * Plays the account centre and the game server for a single client. A good sdkLogin makes a
 * session password, the game login must bring it back, and then the role list, a chosen or new
 * role, world entry and the surroundings follow. Requests arrive in onRequest, which answers them
 * through reply or counts them as unexpected. Login state, roles, the chosen hero and the server's
 * sequence number are shared between the request handler, the clock thread and outside callers,
 * with m_mutex as their lock. Call start() before a client connects; runClock() is optional and
 * adds periodic time syncs.
 */
#include "WorldService.h"

#include "FeatureAnswers.h"

#include "WorldData.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace demo {

namespace {

// Uplink types the road sends.
constexpr uint32_t kSdkUserLoginReq = 0x0000F005u;
constexpr uint32_t kGetPlayersReq = 0x00000011u;
// Has no answer type of its own: a new role is answered with the role list (kGetPlayersRes),
// followed by the messages of a chosen hero.
constexpr uint32_t kCreatePlayerReq = 0x00000010u;
constexpr uint32_t kSelectPlayerReq = 0x00000012u;
constexpr uint32_t kEnterWorldReq = 0x00000F05u;
constexpr uint32_t kEnterGameReq = 0x00000023u;
constexpr uint32_t kTopologyReq = 0x0000AA00u;
// Arrives from the client although its top bit is set: it is the client's answer to a time sync,
// and its sequence number ends up in m_answeredSync.
constexpr uint32_t kTimeSyncRes = 0x80000000u;
constexpr uint32_t kMoveTraceReq = 0x00000022u;
constexpr uint32_t kStopMoveTraceReq = 0x00000024u;
constexpr uint32_t kChatSendReq = 0x00002019u;
constexpr uint32_t kOffLineReq = 0x00000009u;
constexpr uint32_t kSignInDataReq = 0x00000916u;
constexpr uint32_t kTeamQueryPlayerReq = 0x00001E13u;

// Downlink types.
constexpr uint32_t kOperationFailRes = 0x80000003u;
// An answer has its request's number with the top bit set, so 0x0000F005 is answered by
// 0x8000F005. kOperationFailRes is the exception, standing in for the normal answer when a login
// is refused.
constexpr uint32_t kSdkUserLoginRes = 0x8000F005u;
constexpr uint32_t kGetPlayersRes = 0x80000011u;
constexpr uint32_t kSelectPlayerRes = 0x80000012u;
constexpr uint32_t kEnterWorldRes = 0x80000F05u;
constexpr uint32_t kEnterGameRes = 0x80000023u;
// The half-body picture of the NPC dialog (icon/head/half_npc_N.pvr.ccz), the one the demo art draws.
constexpr uint32_t kNpcHalfBody = 28;
// Without the top bit, as the server sends it unasked: it carries the hero record.
// kAroundChangeReq and kChatBroadcastReq are of the same sort, and all three go out under a number
// from m_serverSeq instead of a request's.
constexpr uint32_t kBattleAgentReq = 0x00000F06u;
constexpr uint32_t kTopologyRes = 0x8000AA00u;
constexpr uint32_t kAroundChangeReq = 0x00000020u;
constexpr uint32_t kChatBroadcastReq = 0x0000201Au;
constexpr uint32_t kSignInDataRes = 0x80000916u;
constexpr uint32_t kTeamQueryPlayerRes = 0x80001E13u;

// The server's time at the service's start (2026-01-01); its clock runs on from there.
constexpr int64_t kServerEpochMs = 1767225600000;

// Requests the client sends on the way into the world that this world leaves unanswered: the
// tables, quests, mail, pets and buffs of a hero who has none of them yet (the welfare and VIP
// requests are answered with the feature windows').
const uint32_t kQuietRequests[] = {
    0x00000040u, 0x00000045u, 0x00000053u, 0x00000101u, 0x00000102u, 0x00000210u,
    0x00000433u, 0x00000601u, 0x00002016u, 0x0000002Eu, 0x00000928u, 0x00000200u,
    0x0000020Fu, 0x00000251u,
};

// The hero record's wire kinds, field by field, in the order the hero data message lists them.
enum Kind { I8, I16, I16To32, I32, I64, BOOL, STR, BLOCK };
// Field n of the message is entry n - 1, and the case numbers in heroRecord count the same way, so
// an entry added or removed in the middle shifts every later case. The bound of 133 rejects a
// longer list at compile time, but a shorter one would compile, with the missing entries turned
// into I8.
const Kind kHeroFields[133] = {
    I32, STR, I8, I8, I16, I8, BLOCK, BLOCK, BLOCK, BLOCK,
    I64, I64, I8, BOOL, I32, I32, I32, I32, I16, I8,
    I8, I8, I8, I8, I8, I8, I32, I32, I32, I32,
    I32, I32, I32, I16, I16, I16, I16To32, I32, I16, I32,
    I32, I16, I32, I32, I16, I32, I32, BOOL, BOOL, BOOL,
    I16, I16, I32, I32, I16, I16, I16, I16, I16, I32,
    I32, I32, I32, I32, I32, I16To32, I16To32, I16To32, I16To32, I16,
    I16, I16, I16, I16, I16, I16, I16, I16, I16, I16,
    I16, I16, I16, I16, I16, I16, I16, I16, I16, I16,
    I16, I16, I16, I16, I16, I16, I16, I16, I16, I16,
    I16, I16, I16, I16, I16, I16, I16, I16, I16, I16,
    I16, I32, I32, I32, I32, I16, I8, STR, I32, BOOL,
    BOOL, I64, STR, STR, I8, I16, I16, I32, I32, I32,
    I32, I32, I32,
};

// A block is a 32-bit byte count and then the raw bytes, so an empty one still takes four bytes on
// the wire.
void putBlock(wire::Bytes& b, const std::string& bytes) {
    wire::put32(b, static_cast<uint32_t>(bytes.size()));
    b.insert(b.end(), bytes.begin(), bytes.end());
}

// A bounded reader of request bodies: every short read marks it bad.
struct BodyReader {
    // A reference, not a copy: the request has to outlive the reader, as it does inside onRequest.
    const wire::Bytes& body;
    size_t pos = 0;
    bool ok = true;
    // The test subtracts instead of adding n to pos, so a huge n cannot overflow it; pos moves
    // only after a successful check and so never passes the end. Once ok is false it stays false
    // and later reads give 0 or "", which lets a caller read all its fields and test ok once
    // afterwards.
    bool need(size_t n) {
        if (!ok || body.size() - pos < n) ok = false;
        return ok;
    }
    int8_t i8() { return need(1) ? static_cast<int8_t>(body[pos++]) : 0; }
    int32_t i32() {
        if (!need(4)) return 0;
        const int32_t v = static_cast<int32_t>(wire::get32(&body[pos]));
        pos += 4;
        return v;
    }
    // The length comes first in two bytes, high byte first: 0x01 0x02 announces 258 bytes of text.
    // If fewer follow, the result is empty and the reader is bad.
    std::string str() {
        if (!need(2)) return "";
        const size_t n = static_cast<size_t>(body[pos]) << 8 | body[pos + 1];
        pos += 2;
        if (!need(n)) return "";
        std::string s(body.begin() + static_cast<long>(pos), body.begin() + static_cast<long>(pos + n));
        pos += n;
        return s;
    }
};

// "0x" and eight digits make ten characters, which fit the buffer with the terminator; type 0x916
// gives "0x00000916".
std::string hexOf(uint32_t type) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", type);
    return text;
}

// Sixteen bytes at two hex digits each give 32 characters; the 02 in the format keeps the leading
// zero, so byte 0x0A becomes "0a". Hex digits also pass through JSON and a login string unchanged.
std::string randomSecret() {
    std::ifstream in("/dev/urandom", std::ios::binary);
    unsigned char bytes[16] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    std::string out;
    char hex[3];
    for (unsigned char c : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", c);
        out += hex;
    }
    return out;
}

// Escapes only the quote and the backslash; control characters pass as they are, so it suits plain
// text such as the hex password it is used for.
std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Query values come percent-encoded.
std::string decoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound i + 2 < size still admits an escape at the very end: in "%41" i is 0 and 2 <
        // 3, giving "A". A '%' without two hex digits after it is kept as an ordinary character.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// A parameter of the query, or of a form body (the client posts its secrets rather than put
// them in the address).
std::string paramOf(const testpeer::HttpRequest& request, const std::string& key) {
    // The query wins over the body, but a parameter that is present and empty in the query counts
    // as absent, and the body is searched for it.
    std::string value = request.param(key);
    if (!value.empty()) return decoded(value);
    std::string form = request.body;
    // The form may begin with '?' like a query; left in place, it would become part of the first
    // key. For "?userId=a&token=b%2Bc" and the key "token", the first pair is passed over and the
    // second gives "b+c".
    if (!form.empty() && form[0] == '?') form.erase(0, 1);
    size_t start = 0;
    while (start <= form.size()) {
        size_t end = form.find('&', start);
        const std::string pair = form.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos && pair.compare(0, equals, key) == 0 && equals == key.size()) {
            return decoded(pair.substr(equals + 1));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

}  // namespace

WorldService::WorldService(WorldAccount account, WorldPlan plan, std::function<void(const std::string&)> log)
    : m_account(std::move(account)), m_plan(std::move(plan)), m_log(std::move(log)) {
    // A planned role exists before any login: career 1, sex 1 and level 12, where a role made by
    // the client starts at level 1. With no name in the plan the role list starts empty.
    if (!m_plan.existingRole.empty()) {
        m_roles.push_back(Role{m_nextRoleId++, m_plan.existingRole, 1, 1, 12, {}});
    }
}

WorldService::~WorldService() { stop(); }

bool WorldService::start() {
    // The handler is set before the server starts, so no request can arrive while there is none.
    // It captures this, which is why the destructor goes through stop().
    m_game.onRequest([this](const wire::Request& request) { onRequest(request); });
    return m_game.start() != 0;
}

void WorldService::runClock() {
    // A second call while the thread exists does nothing; assigning over a joinable std::thread
    // would end the program.
    if (m_clockThread.joinable()) return;
    m_clockThread = std::thread([this] {
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        std::unique_lock<std::mutex> lock(m_clockMutex);
        // wait_for returns true only once m_clockStopped is set, so a timeout of one second runs
        // the body and a stop ends the loop at once. The predicate also covers a stop that came
        // before the wait began and a spurious wake-up.
        while (!m_clockCond.wait_for(lock, std::chrono::seconds(1), [this] { return m_clockStopped; })) {
            const auto now = Clock::now();
            // m_clockMutex is let go while passTime works, so stop() can set its flag without
            // waiting for a send, and the two mutexes are not held together here.
            lock.unlock();
            passTime(std::chrono::duration_cast<std::chrono::milliseconds>(now - last));
            lock.lock();
            // Takes the time read before passTime, not a fresh one, so the time spent sending is
            // counted in the next round instead of being lost.
            last = now;
        }
    });
}

void WorldService::stop() {
    {
        // The flag is set under the mutex the clock thread waits with; otherwise the change could
        // fall between its test and its sleep and go unnoticed until the next timeout.
        std::lock_guard<std::mutex> lock(m_clockMutex);
        m_clockStopped = true;
        m_clockCond.notify_all();
    }
    // The clock thread sends through m_game, so it is joined before the game server stops. m_mutex
    // must not be held by the caller, since the thread may need it to finish passTime.
    if (m_clockThread.joinable()) m_clockThread.join();
    m_game.stop();
}

// Moves the server's clock by elapsed and returns how many syncs were sent. It can be called
// directly to advance time without waiting. If elapsed spans three periods, three frames go out,
// all with the same time, because m_clock has already been moved to the end.
int WorldService::passTime(std::chrono::milliseconds elapsed) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock += elapsed;
    int sent = 0;
    while (m_clock >= m_nextSync) {
        m_nextSync += kTimeSyncPeriod;
        // The schedule moves on even with nobody logged in, so a later login is not met by a burst
        // of overdue syncs.
        if (!m_loggedIn) continue;
        sendTimeSync();
        ++sent;
    }
    return sent;
}

void WorldService::sendTimeSync() {
    // The caller holds m_mutex, as both the number and the clock are read here. With m_clock at
    // 5000 ms the frame carries 1767225605000.
    m_game.send(wire::timeSyncFrame(m_serverSeq++, kServerEpochMs + m_clock.count()));
}

void WorldService::note(const std::string& line) {
    // Often called with m_mutex held, so the log function must not call back into methods that
    // take it, such as seen() or push(): a std::mutex cannot be locked twice by one thread.
    if (m_log) m_log(line);
}

int WorldService::seen(uint32_t type) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Looked up with find, since operator[] would add an entry for a type that never came.
    auto found = m_seen.find(type);
    return found == m_seen.end() ? 0 : found->second;
}

int WorldService::unexpected() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Frames that could not be parsed never become requests, so they are missing from m_unexpected
    // and are added from the game server's own count.
    return m_unexpected + m_game.malformedFrames();
}

// Sends a message of the caller's choosing under the next server number. Without a chosen hero
// nothing is sent and no number is used up.
bool WorldService::push(uint32_t type, const wire::Bytes& payload) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_hero) return false;
    return m_game.send(wire::zlibFrame(wire::message(type, m_serverSeq++, payload)));
}

int32_t WorldService::pushSync() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_hero) return 0;
    // Read before sendTimeSync raises it, under the same lock, so it is the number the frame
    // carries: with m_serverSeq at 7 the frame has 7, 7 is returned and 8 comes next. The caller
    // can then wait until answeredSync() reaches 7. The result is 0 when there is no hero.
    const int32_t seq = m_serverSeq;
    sendTimeSync();
    return seq;
}

int32_t WorldService::answeredSync() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answeredSync;
}

void WorldService::serveAccountCentre(testpeer::HttpServer& centre) {
    // The routes capture this, so the service has to outlive their use by the centre.
    centre.route("/user/sdkLogin", [this](const testpeer::HttpRequest& request) {
        const std::string user = paramOf(request, "userId");
        // An account without a user id refuses everybody; otherwise a request with no userId would
        // match it.
        const bool good = !m_account.userId.empty() && user == m_account.userId &&
                          paramOf(request, "token") == m_account.token;
        std::string body;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Each accepted login replaces the password, so only the latest one opens the game
            // server; a refused attempt leaves the current one in force. It travels to the client
            // as promptMsg.
            if (good) m_sessionPassword = randomSecret();
            body = good ? "{\"errorCode\":1,\"promptMsg\":" + jsonText(m_sessionPassword) + "}"
                        : "{\"errorCode\":0,\"promptMsg\":\"The account or its token is wrong\"}";
        }
        note(std::string("account centre: sdkLogin of ") + (user.empty() ? "nobody" : user) +
             (good ? " accepted" : " refused"));
        return testpeer::HttpResponse::text(200, body, "application/json");
    });
    centre.route("/app/getServerList", [this](const testpeer::HttpRequest& request) {
        note("account centre: getServerList for " + paramOf(request, "userId"));
        size_t roles = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            roles = m_roles.size();
        }
        // The port is read at each request, so the list shows the one the game server has at that
        // moment. Numbers go out as JSON strings, and roleNum follows roles created during the
        // run.
        const std::string server = "{\"name\":\"Loopback\",\"serverId\":\"1\",\"url\":\"127.0.0.1:" +
                                   std::to_string(m_game.port()) +
                                   "\",\"roleNum\":\"" + std::to_string(roles) +
                                   "\",\"state\":\"1\",\"isNew\":\"1\"}";
        const std::string body = "{\"code\":\"1\",\"servers\":[{\"name\":\"Desktop\",\"list\":[" + server + "]}]}";
        return testpeer::HttpResponse::text(200, body, "application/json");
    });
}

// seq is the request's own number for an answer, or m_serverSeq++ for a message the server starts
// itself.
void WorldService::reply(uint32_t type, int32_t seq, const wire::Bytes& payload) {
    // Compressed like the server's larger frames, so a long hero record needs no care.
    m_game.send(wire::zlibFrame(wire::message(type, seq, payload)));
}

// A 32-bit count and then the roles, each with an empty block and the demo map's name. The caller
// holds m_mutex. Both the list request and a role's creation are answered with it.
wire::Bytes WorldService::roleList() {
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(m_roles.size()));
    for (const Role& role : m_roles) {
        wire::put32(b, static_cast<uint32_t>(role.id));
        wire::putString(b, role.name);
        wire::put8(b, static_cast<uint8_t>(role.career));
        wire::put8(b, static_cast<uint8_t>(role.sex));
        wire::put16(b, static_cast<uint16_t>(role.level));
        putBlock(b, "");
        wire::putString(b, m_plan.mapName);
    }
    return b;
}

wire::Bytes WorldService::heroRecord(const Role& role) {
    wire::Bytes b;
    for (int k = 1; k <= 133; ++k) {
        int64_t value = 0;
        std::string text;
        // Fields without a case stay 0 or empty but are still written, because the record has no
        // field tags and one left out would shift all that follow. A case has to set value for a
        // number and text for a STR or BLOCK; the other variable is ignored.
        switch (k) {
            case 1: value = role.id; break;
            case 2: text = role.name; break;
            case 3: value = role.career; break;
            case 4: value = role.sex; break;
            case 5: value = role.level; break;
            case 12: value = 1000; break;       // experience to the next level
            case 15: case 16: value = 420; break;  // hit points, of
            case 17: case 18: value = 180; break;  // mana, of
            case 19: value = m_plan.heroSpeed; break;
            case 27: value = role.shop.purse.goldcoin; break;
            case 29: value = role.shop.purse.goldcoinBill; break;
            case 31: value = role.shop.purse.goldingot; break;
            case 33: value = role.shop.purse.goldingotBind; break;
            // The low eleven bits set, 0 to 10.
            case 132: value = 0x7FF; break;     // the functions open to the hero: bag first
            default: break;
        }
        switch (kHeroFields[k - 1]) {
            case I8: case BOOL: wire::put8(b, static_cast<uint8_t>(value)); break;
            // Both kinds take two bytes on the wire, so a level of 12 in field 5 is written as a
            // 16-bit 12 and larger values are cut to 16 bits.
            case I16: case I16To32: wire::put16(b, static_cast<uint16_t>(value)); break;
            case I32: wire::put32(b, static_cast<uint32_t>(value)); break;
            case I64: wire::put64(b, static_cast<uint64_t>(value)); break;
            case STR: wire::putString(b, text); break;
            case BLOCK: putBlock(b, text); break;
        }
    }
    return b;
}

void WorldService::heroChosen(int32_t seq) {
    // The hero record goes out ahead of the answer to the choice, so it is on its way before the
    // client reads that the choice succeeded. m_hero must be set and m_mutex held by the caller.
    reply(kBattleAgentReq, m_serverSeq++, heroRecord(*m_hero));
    wire::Bytes answer;
    wire::put32(answer, 0);
    reply(kSelectPlayerRes, seq, answer);
}

wire::Bytes WorldService::worldEntry() {
    wire::Bytes b;
    wire::putString(b, m_plan.mapName);
    wire::put32(b, static_cast<uint32_t>(m_plan.heroX));
    wire::put32(b, static_cast<uint32_t>(m_plan.heroY));
    return b;
}

wire::Bytes WorldService::npcsOnEntry() {
    const std::vector<DemoNpc>& npcs = demoNpcs();
    wire::Bytes b;
    wire::putString(b, m_plan.mapShowName);
    wire::put32(b, static_cast<uint32_t>(npcs.size()));
    // The quest marks are not part of each NPC's entry: they are gathered here and follow the list
    // as one block, a byte per NPC in the same order. Three NPCs would give a block of 4 + 3
    // bytes.
    std::string states;
    for (const DemoNpc& npc : npcs) {
        wire::put32(b, static_cast<uint32_t>(npc.id));
        wire::put32(b, kNpcHalfBody);
        wire::putString(b, npc.title);
        wire::putString(b, npc.name);  // the name on the plate
        wire::putString(b, npc.name);
        wire::putString(b, "");
        wire::put8(b, 0);
        wire::put8(b, 0);  // appearance: the first figure of the NPC mapping
        wire::put8(b, 0);
        wire::put32(b, static_cast<uint32_t>(npc.x));
        wire::put32(b, static_cast<uint32_t>(npc.y));
        wire::put8(b, 0);
        wire::putString(b, "");
        states += static_cast<char>(npc.questState);
    }
    putBlock(b, states);
    wire::put8(b, 0);
    return b;
}

// Fields are written by position, so each put must keep its place and width. The message starts
// with an empty player list and ends with eight empty lists, each a 32-bit zero, which have to be
// there though nothing is in them.
wire::Bytes WorldService::monstersAround() {
    struct Beast {
        int32_t id;
        const char* name;
        int32_t x;
        int32_t y;
    };
    const Beast beasts[] = {{501, "Grey Wolf", 340, 330}, {502, "Grey Wolf", 210, 190}, {503, "Marsh Toad", 700, 220}};
    wire::Bytes b;
    wire::put32(b, 0);  // players
    wire::put32(b, static_cast<uint32_t>(std::size(beasts)));
    for (const Beast& beast : beasts) {
        wire::put32(b, static_cast<uint32_t>(beast.id));
        wire::putString(b, beast.name);
        wire::put8(b, 0);   // type: the monster mapping's first figure
        wire::put8(b, 0);   // quality
        wire::put8(b, 0);   // camp
        wire::put16(b, 3);  // level
        wire::put8(b, 0);
        wire::put32(b, 0);
        wire::put8(b, 0);   // marks
        wire::put8(b, 0);   // dead
        wire::put8(b, 0);
        wire::put8(b, 0);
        wire::put8(b, 0);
        wire::put32(b, 90);
        wire::put32(b, 90);
        wire::put32(b, static_cast<uint32_t>(beast.x));
        wire::put32(b, static_cast<uint32_t>(beast.y));
        wire::put8(b, 1);   // direction
        for (int flag = 0; flag < 6; ++flag) wire::put8(b, 0);
        wire::put32(b, 0);
        wire::putString(b, "");
    }
    for (int list = 0; list < 4; ++list) wire::put32(b, 0);  // summons, souls, entities, carts
    for (int list = 0; list < 3; ++list) wire::put32(b, 0);  // who left
    wire::put32(b, 0);                                       // traces
    return b;
}

void WorldService::onRequest(const wire::Request& request) {
    BodyReader in{request.body};
    const int32_t seq = request.seq;
    std::string line;
    bool expected = true;
    {
        // This lock ends with its block because the cases below take m_mutex again themselves.
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_seen[request.type];
        const int malformed = m_game.malformedFrames();
        // Noted only when the count has changed, so one bad frame is not reported again with every
        // later request.
        if (malformed != m_malformedSeen) {
            m_malformedSeen = malformed;
            note("game server: a frame it could not parse (" + std::to_string(malformed) + " so far)");
        }
    }
    switch (request.type) {
        case kSdkUserLoginReq: {
            std::string fields[9];
            // All nine strings are read although only two are compared: the second is the user id
            // and the seventh the session password from sdkLogin. A body with fewer marks the
            // reader bad.
            for (std::string& field : fields) field = in.str();
            bool good = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                good = in.ok && fields[1] == m_account.userId && !m_sessionPassword.empty() &&
                       fields[6] == m_sessionPassword;
                // Set for a refusal too, so a failed login on a running session ends the logged-in
                // state. The test for an empty password keeps a client out that never went through
                // the account centre.
                m_loggedIn = good;
            }
            if (!in.ok) break;
            note("game server: login of " + fields[1] + (good ? " accepted" : " refused"));
            if (good) {
                wire::Bytes careers;
                wire::put32(careers, 0);
                reply(kSdkUserLoginRes, seq, careers);
            } else {
                wire::Bytes fail;
                wire::putString(fail, "");
                wire::putString(fail, "This login was not given by the account centre");
                reply(kOperationFailRes, seq, fail);
            }
            break;
        }
        case kGetPlayersReq: {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_loggedIn) {
                expected = false;
                break;
            }
            note("game server: role list of " + std::to_string(m_roles.size()));
            reply(kGetPlayersRes, seq, roleList());
            break;
        }
        case kCreatePlayerReq: {
            const int8_t career = in.i8();
            const int8_t sex = in.i8();
            const std::string name = in.str();
            if (!in.ok) break;
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_loggedIn) {
                expected = false;
                break;
            }
            m_roles.push_back(Role{m_nextRoleId++, name, career, sex, 1, {}});
            // m_hero points into m_roles, so it is taken after the push, when the new element has
            // its place.
            m_hero = &m_roles.back();
            note("game server: created the role " + name + " (career " + std::to_string(career) + ")");
            // A new role goes straight into the world, as if chosen.
            reply(kGetPlayersRes, seq, roleList());
            // No select request exists here, so the answer takes a server number. It is drawn
            // before heroChosen draws its own: with m_serverSeq at 5 the answer carries 5 and the
            // hero record, though sent first, carries 6.
            heroChosen(m_serverSeq++);
            break;
        }
        case kSelectPlayerReq: {
            const int32_t id = in.i32();
            if (!in.ok) break;
            std::lock_guard<std::mutex> lock(m_mutex);
            // Cleared before the search, so an unknown id leaves no hero chosen rather than the
            // previous one.
            m_hero = nullptr;
            for (Role& role : m_roles) {
                if (role.id == id) m_hero = &role;
            }
            if (!m_loggedIn || !m_hero) {
                expected = false;
                break;
            }
            note("game server: " + m_hero->name + " chosen");
            heroChosen(seq);
            break;
        }
        case kEnterWorldReq: {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_hero) {
                expected = false;
                break;
            }
            note("game server: " + m_hero->name + " enters " + m_plan.mapName);
            reply(kEnterWorldRes, seq, worldEntry());
            // An extra sync outside the periodic schedule gives the client the server's time on
            // entry, even when runClock() was never called; m_nextSync is not touched.
            sendTimeSync();
            break;
        }
        case kTopologyReq: {
            wire::Bytes b;
            wire::put32(b, 1);
            wire::putString(b, m_plan.mapName);
            wire::put32(b, 1);
            wire::putString(b, m_plan.mapShowName);
            // A block of one zero byte, five bytes in all. The explicit length is needed, as a
            // string made from "\0" would be empty.
            putBlock(b, std::string(1, '\0'));
            wire::put32(b, 0);
            reply(kTopologyRes, seq, b);
            break;
        }
        case kEnterGameReq: {
            note("game server: the hero is in the world; NPCs and monsters around");
            reply(kEnterGameRes, seq, npcsOnEntry());
            reply(kAroundChangeReq, m_serverSeq++, monstersAround());
            break;
        }
        case kSignInDataReq: {
            // A new hero has signed in on no day of the month yet.
            wire::Bytes b;
            putBlock(b, "");
            reply(kSignInDataRes, seq, b);
            break;
        }
        case kTeamQueryPlayerReq: {
            // The team board asks after absent members every 10 s; this world has no other
            // player, so the answer names the one asked for with nothing known of him.
            const int32_t id = in.i32();
            if (!in.ok) break;
            wire::Bytes b;
            wire::put32(b, static_cast<uint32_t>(id));
            wire::put32(b, 0);
            wire::putString(b, "");
            wire::put32(b, 0);
            wire::put32(b, 0);
            reply(kTeamQueryPlayerRes, seq, b);
            break;
        }
        case kMoveTraceReq:
        case kStopMoveTraceReq:
            // The path in the body is not read; the walk is only noted and gets no answer.
            note(std::string("game server: ") + (request.type == kMoveTraceReq ? "the hero walks" : "the hero stops"));
            break;
        case kChatSendReq: {
            const int8_t channel = in.i8();
            const std::string text = in.str();
            const int32_t target = in.i32();
            const int8_t head = in.i8();
            if (!in.ok) break;
            std::lock_guard<std::mutex> lock(m_mutex);
            // The echo puts the sender's id and name between the channel and the text, then
            // returns target and head as received. Before a hero is chosen the sender is 0 with an
            // empty name.
            wire::Bytes b;
            wire::put8(b, static_cast<uint8_t>(channel));
            wire::put32(b, static_cast<uint32_t>(m_hero ? m_hero->id : 0));
            wire::putString(b, m_hero ? m_hero->name : "");
            wire::putString(b, text);
            wire::put32(b, static_cast<uint32_t>(target));
            wire::put8(b, static_cast<uint8_t>(head));
            wire::put16(b, 0);
            note("game server: chat echoed on channel " + std::to_string(channel));
            reply(kChatBroadcastReq, m_serverSeq++, b);
            break;
        }
        case kTimeSyncRes: {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The highest number is kept, so an answer that comes late cannot move the mark
            // backwards.
            m_answeredSync = std::max(m_answeredSync, seq);
            break;
        }
        case kOffLineReq:
            break;
        default:
            // Feature windows are tried first, then the shop, then the quiet list. A result
            // without a value means the request is not theirs; an empty list means it is, but
            // could not be parsed, and is reported as such below.
            if (const auto answers = featureAnswers(request)) {
                if (answers->empty()) in.ok = false;
                std::lock_guard<std::mutex> lock(m_mutex);
                for (const FeatureAnswer& answer : *answers) reply(answer.type, seq, answer.payload);
                break;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_hero) {
                    // Runs under m_mutex because it works on the hero's own shop state, whose
                    // purse heroRecord also reads. Before a hero is chosen, shop requests fall
                    // through and count as unexpected.
                    if (const auto answers = shopAnswers(request, m_hero->shop)) {
                        if (answers->empty()) in.ok = false;
                        for (const FeatureAnswer& answer : *answers) reply(answer.type, seq, answer.payload);
                        break;
                    }
                }
            }
            expected = false;
            for (uint32_t quiet : kQuietRequests) expected = expected || quiet == request.type;
            break;
    }
    // A bad body is tested first and the two branches exclude each other, so one request raises
    // m_unexpected by one at most. The cases' own locks were released when they left the switch.
    if (!in.ok) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_unexpected;
        note("game server: request " + hexOf(request.type) + " could not be parsed (" +
             std::to_string(request.body.size()) + " bytes)");
    } else if (!expected) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_unexpected;
        note("game server: request " + hexOf(request.type) + " was not expected here");
    }
}

}  // namespace demo
