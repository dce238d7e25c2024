/*
 * Holds the process-wide state behind Global: it reads the start-up configuration over built-in
 * defaults, keeps version numbers in DataCenter and builds download addresses from them. Awaited
 * requests move from a waiting list to a received list when their reply comes, and a notification
 * tells listeners before the received list is emptied. The text checks measure names by lead byte
 * and mask listed words, loading the word file when the list is empty.
 */
#include "app/Global.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>

#include "app/DataCenter.h"
#include "app/JsonText.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTime.h"
#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"

USING_NS_CC;

namespace {

constexpr const char* kCurResVersionKey = "WENDREL_VORP_CURRENT_RES_VERSION_NUM_KEY";
constexpr const char* kCurMainVersionKey = "CB_CURRENT_VERSION_NUM_KEY";
constexpr const char* kResReleasedKey = "CB_WENDREL_VORP_RES_RELEASED_KEY";
constexpr const char* k2ndResDownloadKey = "CB_WENDREL_VORP_2ND_RES_DOWNLOAD_KEY";
constexpr const char* kApkResDownloadKey = "CB_VORP_APKRES_DOWNLOAD2LOCAL_KEY";
constexpr const char* kAccountKey = "account";
constexpr int k2ndResDownloaded = 2;
// The configuration is a few hundred bytes; anything far larger is not ours.
constexpr size_t kMaxConfigBytes = 1u << 20;
constexpr int kMaxConfigDepth = 64;
constexpr size_t kMaxDirtyFileBytes = 4u << 20;
// A CJK full-width space, used when the string table has none.
constexpr const char* kFullWidthSpace = "\xE3\x80\x80";

// The const lookup yields null for a missing key and adds nothing to root, so an absent or wrongly
// typed entry leaves out with the value it had.
void copyText(const Json::Value& root, const char* key, std::string& out) {
    const Json::Value& value = root[key];
    if (value.isString()) out = value.asString();
    else if (!value.isNull()) CCLog("[ERROR] config key %s is not a text", key);
}

std::string withTrailingSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

// The string table's format takes the version text at its first "%s" and the resource number
// at its first "%d"; the table is data from the resource root, so it never reaches printf.
std::string fillVersionFormat(const std::string& format, const std::string& text, int number) {
    std::string out = format;
    size_t s = out.find("%s");
    if (s != std::string::npos) out.replace(s, 2, text);
    // The search resumes behind the inserted text, so a "%d" inside the version text isn't taken
    // for the placeholder. With "v%s (%d)", "1.1.0" and 5, s is 1, the search starts at 6 and the
    // result is "v1.1.0 (5)".
    size_t d = out.find("%d", s == std::string::npos ? 0 : s + text.size());
    if (d != std::string::npos) out.replace(d, 2, std::to_string(number));
    return out;
}

// Length of the character starting with this byte, by the lead-byte rule of the name checks.
size_t leadLength(unsigned char byte) {
    if (byte >= 0xC0 && byte <= 0xFD) return byte < 0xE0 ? 2 : 3;
    return 1;
}

}  // namespace

Global::Global() { loadConfig(); }

Global::~Global() { holdNetworkMessageUpdate(nullptr, nullptr); }

// MessageUpdate is an incomplete type here, so the same object is also kept as a CCObject for the
// reference counting; both pointers must be passed together, or both null to let go.
void Global::holdNetworkMessageUpdate(MessageUpdate* pump, CCObject* object) {
    // Retained before the old one is released: setting the pump already held could otherwise free
    // it in between.
    if (object) object->retain();
    if (m_networkMessageUpdateObject) m_networkMessageUpdateObject->release();
    m_networkMessageUpdate = pump;
    m_networkMessageUpdateObject = object;
}

// A missing file and an empty one are handled alike. The result of applyConfig isn't needed, since
// a refused text leaves the member defaults standing.
void Global::loadConfig() {
    std::vector<unsigned char> bytes = CCFileUtils::sharedFileUtils()->readFile(kConfigFile);
    if (bytes.empty()) CCLog("[ERROR] cannot read %s; using the built-in settings", kConfigFile);
    else applyConfig(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    CCLog("serverlistMinVer: %s", m_serverlistMinVer.c_str());
    CCLog("serverlistMaxVer: %s", m_serverlistMaxVer.c_str());
}

// The size, syntax and object tests come before the first member is written, which keeps a refused
// text from being half applied. Once past them, a key of the wrong type is logged and skipped
// while the others still take effect, and the result is true.
bool Global::applyConfig(const char* data, size_t length) {
    if (length > kMaxConfigBytes) {
        CCLog("[ERROR] %s is too large; using the built-in settings", kConfigFile);
        return false;
    }
    Json::Value root;
    std::string errors;
    bool parsed = parseJsonText(std::string_view(data, length), root, {true, kMaxConfigDepth}, &errors);
    if (!parsed || !root.isObject()) {
        CCLog("[ERROR] %s is malformed; using the built-in settings: %s", kConfigFile, errors.c_str());
        return false;
    }
    copyText(root, "gameId", m_gameId);
    const Json::Value& need = root["need_2nd_res"];
    if (need.isInt()) m_need2ndRes = need.asInt();
    else if (!need.isNull()) CCLog("[ERROR] config key need_2nd_res is not an integer");
    copyText(root, "appId", m_appId);
    copyText(root, "serverlistMinVer_a", m_serverlistMinVer);
    copyText(root, "serverlistMaxVer_a", m_serverlistMaxVer);
    copyText(root, "server", m_accountCenterUrl);
    copyText(root, "billing", m_billingCenterUrl);
    copyText(root, "suggestion", m_suggestionUrl);
    copyText(root, "gamenote", m_gameNoteUrl);
    return true;
}

bool Global::isNetMessageRecvFinished() const {
    return m_recvdMapTopo && m_recvdSkillData && m_recvdRoleTitle && m_recvdTaskData;
}

int64_t Global::getSystemTime() {
    cc_timeval now{};
    CCTime::gettimeofdayCocos2d(&now, nullptr);
    // Widened to 64 bits before multiplying, as milliseconds since the epoch don't fit in 32. For
    // example, 12 s and 345678 us give 12345.
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

// Takes milliseconds and drops the fraction, so 1500 formats as second 1, in the device's local
// time zone. A time that can't be converted gives an empty text.
std::string Global::formatMicToSec(int64_t ms) {
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return "";
    char buffer[32];
    size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(buffer, n);
}

int Global::getLocalResVersionNumber() { return DataCenter::parseInt(Strings::shared()->strForKey("resVersionCode")); }

int Global::getOldResVersionNum() { return getLocalResVersionNumber(); }

int Global::getCurResVersionNumber() {
    // The larger of the stored number and the one in memory, which starts at 5: with nothing
    // stored this is max(1, 5) = 5, with 7 stored it is 7.
    return std::max(DataCenter::Instance()->getValueForKey(kCurResVersionKey, 1), m_curResVersion);
}

void Global::saveNewResVersionNum(int v) {
    // A number no higher than the one in memory is neither stored nor kept, so a call here can't
    // lower it.
    if (v <= m_curResVersion) return;
    DataCenter::Instance()->setValueForKey(v, kCurResVersionKey);
    m_curResVersion = v;
}

int Global::getLocalMainVersionNumber() { return DataCenter::Instance()->getValueForKey(kCurMainVersionKey, 1); }
void Global::saveCurMainVersionNumber(int v) { DataCenter::Instance()->setValueForKey(v, kCurMainVersionKey); }
int Global::resHasReleased() { return DataCenter::Instance()->getValueForKey(kResReleasedKey, 0); }
void Global::saveResReleased(int v) { DataCenter::Instance()->setValueForKey(v, kResReleasedKey); }

bool Global::is2ndResHasDownloaded() {
    // Just the value 2 counts as downloaded; a missing entry reads 0, and other saved values also
    // mean not yet.
    return DataCenter::Instance()->getValueForKey(k2ndResDownloadKey, 0) == k2ndResDownloaded;
}

void Global::save2ndResDownloaded(int v) { DataCenter::Instance()->setValueForKey(v, k2ndResDownloadKey); }
// Compared with 1 because a stored false reads back as 2, which would pass as true in a plain
// condition.
bool Global::isOrgResourceDownloaded() { return DataCenter::Instance()->getBoolForKey(kApkResDownloadKey) == 1; }
void Global::saveOrgResourceDownloadedFlag(bool b) { DataCenter::Instance()->setBoolForKey(b, kApkResDownloadKey); }
std::string Global::getCuruserName() { return DataCenter::Instance()->getStringForKey(kAccountKey); }

std::string Global::getVersionString() {
    return fillVersionFormat(Strings::shared()->strForKey("game_main_ver"), m_curMainVersion, m_curResVersion);
}

// Names the package one above the string table's resource version: at version 5 the address ends
// in "/6.zip". Without a base address the result is empty, so callers can test for that.
std::string Global::getNextDownloadResUrl() {
    if (m_downloadResUrl.empty()) return "";
    return withTrailingSlash(m_downloadResUrl) + std::to_string(getOldResVersionNum() + 1) + ".zip";
}

std::string Global::getDownload2ndResUrl() {
    if (m_downloadResUrl.empty()) return "";
    return withTrailingSlash(m_downloadResUrl) + std::to_string(getCurResVersionNumber()) + "_x.zip";
}

std::string Global::getDownloadFullResUrl() {
    return m_downloadResUrl + std::to_string(m_packageMainVersionNumber) + "_0.zip";
}

// A number is listed once however often it is added, so the single erase in checWaitingMsgBySeqNum
// is enough to stop waiting for it.
void Global::addWaitingMsg(int seq) {
    if (!isMsgWaiting(seq)) m_waitingSeqs.push_back(seq);
}

// Moves an awaited number to the received list and returns true; a reply nobody waits for changes
// nothing and returns false.
bool Global::checWaitingMsgBySeqNum(int seq) {
    auto it = std::find(m_waitingSeqs.begin(), m_waitingSeqs.end(), seq);
    if (it == m_waitingSeqs.end()) return false;
    m_waitingSeqs.erase(it);
    m_receivedSeqs.push_back(seq);
    return true;
}

void Global::postNewWaitingMsgNotifi() {
    // Listeners run inside this call and can ask isWaitingMsgReceived which replies came, so the
    // list must be cleared after it and not before.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kWaitingMsgNotification);
    m_receivedSeqs.clear();
}

bool Global::isMsgWaiting(int seq) const {
    return std::find(m_waitingSeqs.begin(), m_waitingSeqs.end(), seq) != m_waitingSeqs.end();
}

bool Global::isWaitingMsgReceived(int seq) const {
    return std::find(m_receivedSeqs.begin(), m_receivedSeqs.end(), seq) != m_receivedSeqs.end();
}

// Touches the received list alone; a request still waiting for its reply stays awaited.
void Global::removeWaitingMsg(int seq) {
    m_receivedSeqs.erase(std::remove(m_receivedSeqs.begin(), m_receivedSeqs.end(), seq), m_receivedSeqs.end());
}

void Global::sendGuideCheckNotify(CCObject* obj) {
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kGuideCheckNotification, obj);
}

void Global::sendGuideTargetClickNotify(CCObject* obj) {
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kGuideTargetNotification, obj);
}


// Measures width: a single-byte character counts 1, a longer one 2, and limit is given in wide
// characters. With limit 4 the bound is 8, met exactly by four Chinese characters or eight
// letters. atLeast picks whether the bound is a minimum or a maximum; null fails both.
bool Global::validateChineseName(const char* text, int limit, bool atLeast) {
    if (!text) return false;
    long count = 0;
    for (size_t i = 0; text[i] != '\0';) {
        size_t length = leadLength(static_cast<unsigned char>(text[i]));
        count += length == 1 ? 1 : 2;
        // A broken sequence cut by the end of the text still ends the walk there.
        for (size_t k = 0; k < length && text[i] != '\0'; ++k) ++i;
    }
    long bound = 2L * limit;
    return atLeast ? count >= bound : count <= bound;
}

// Counts characters of more than one byte, whatever their script: two letters followed by two
// Chinese characters give 2.
int Global::checkChineseNum(const char* text) {
    if (!text) return 0;
    int count = 0;
    for (size_t i = 0; text[i] != '\0';) {
        size_t length = leadLength(static_cast<unsigned char>(text[i]));
        if (length > 1) ++count;
        for (size_t k = 0; k < length && text[i] != '\0'; ++k) ++i;
    }
    return count;
}

// Null and empty texts count as blank. Full-width spaces become plain ones and are then removed
// with them; a tab or line break is left over and makes the text count as filled.
bool Global::isAllSpaceString(const char* text) {
    if (!text) return true;
    std::string space = Strings::shared()->strForKey("chinese_space");
    if (space.empty()) space = kFullWidthSpace;
    std::string rest = removeCharFromString(strReplaceExp(text, space, " "), ' ');
    return rest.empty();
}

std::string Global::strReplaceExp(const std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty()) return text;
    std::string out = text;
    // The search goes on behind the inserted text, so a replacement that contains the pattern
    // isn't matched again: "a" to "aa" turns "aba" into "aabaa" and ends.
    for (size_t at = out.find(pattern); at != std::string::npos; at = out.find(pattern, at + replacement.size())) {
        out.replace(at, pattern.size(), replacement);
    }
    return out;
}

std::string Global::removeCharFromString(const std::string& text, char c) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch != c) out += ch;
    }
    return out;
}

void Global::loadDirtyText() {
    // Emptied first, so a missing or oversized file leaves no words from an earlier load.
    m_dirtyWords.clear();
    std::vector<unsigned char> bytes = CCFileUtils::sharedFileUtils()->readFile(kDirtyTextFile);
    if (bytes.empty()) return;
    if (bytes.size() > kMaxDirtyFileBytes) {
        CCLog("[ERROR] %s is too large; the filter stays empty", kDirtyTextFile);
        return;
    }
    m_dirtyWords = splitDirtyWords(std::string(bytes.begin(), bytes.end()));
}

std::vector<std::string> Global::splitDirtyWords(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // Worked out before end is adjusted, to step over the newline. In "ab\r\ncd" the first
        // line ends at 3 and the next starts at 4; the last has no newline and ends at the text's
        // size, 6.
        size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Advanced before the checks below, since their continue would otherwise read the same
        // line forever.
        start = next;
        // An empty word would match everywhere and never end the replacement.
        if (line.empty()) continue;
        if (line.size() > kMaxDirtyWordBytes) {
            CCLog("[ERROR] dirty word longer than %zu bytes skipped", kMaxDirtyWordBytes);
            continue;
        }
        words.push_back(line);
    }
    return words;
}

// Replaces the whole list. Passing an empty one doesn't switch the filter off: the next
// ignoreDirtyText finds no words and loads the file.
void Global::setDirtyWords(std::vector<std::string> words) { m_dirtyWords = std::move(words); }

void Global::ignoreDirtyText(std::string& text) {
    if (m_dirtyWords.empty()) loadDirtyText();
    for (const std::string& word : m_dirtyWords) {
        // A word of stars only matches stars, earlier masks included: each such word would
        // multiply the masks, and a handful of them blow a short text up exponentially.
        if (word.find_first_not_of('*') == std::string::npos) continue;
        CCLog("replace key : %s", word.c_str());
        // Each match becomes three stars whatever its length, and later words search the text
        // already masked. Order therefore matters: with "ab" listed before "abc", the text "abc"
        // ends as "***c".
        text = strReplaceExp(text, word, "***");
    }
}
