/*
 * Stores settings as strings in a map that is loaded from an XML file when the shared object is
 * created and written back whole on each change. Typed getters and setters convert to and from
 * text around lookup and store, and store calls flush, which writes a temporary file and renames
 * it over the real one. m_mutex guards the map and the dirty flag, while s_sharedMutex guards
 * creating and destroying the shared object; where both are needed, s_sharedMutex is taken first.
 */
#include "gfx/CCUserDefault.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSAXParser.h"

namespace cocos2d {

namespace {

constexpr const char* kFileName = "UserDefault.xml";
constexpr const char* kRootElement = "userDefaultRoot";

std::unique_ptr<CCUserDefault> s_shared;
std::mutex s_sharedMutex;

// Line breaks and tabs become character references because an XML parser turns raw ones in an
// attribute into spaces and a raw carriage return in text into a line feed. "a<b" becomes
// "a&lt;b".
std::string escapeXml(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (char c : in) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            case '\t': out += "&#9;"; break;
            default: out += c;
        }
    }
    return out;
}

// Whether the text can stand in the document as it is: valid UTF-8 without the control
// characters XML forbids. Anything else is written as hex, so no value can damage the file.
bool isXmlSafe(const std::string& text) {
    size_t i = 0, n = text.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow, 0 to 3; -1 marks a byte that
        // can't start a character.
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // Rejects a character cut off by the end: with 3 bytes in all and a 3-byte character
        // starting at 1, 1 + 2 >= 3 fails. For a single byte the bound is one higher, so it never
        // triggers.
        if (extra < 0 || i + size_t(extra) >= n + (extra == 0 ? 1 : 0)) return false;
        // The mask shrinks with the length: 0x1F, 0x0F, 0x07 for 1, 2, 3 extra bytes. For C3 A9
        // this gives 3, and the loop makes it 3 << 6 | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static const uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // C0 AF would decode to 0x2F, which is below 0x80 and should have been a single byte.
        if (cp < kSmallest[extra]) return false;  // overlong
        // The gap between 0xD7FF and 0xE000 leaves out the surrogates, which aren't characters on
        // their own.
        bool allowed = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                       (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
        if (!allowed) return false;
        i += size_t(extra) + 1;
    }
    return true;
}

std::string toHex(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Reverses toHex, taking lower-case digits only. It stops at the first bad pair and ignores an odd
// last digit, so "4a4" gives "J".
std::string fromHex(const std::string& hex) {
    std::string out;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int hi = value(hex[i]), lo = value(hex[i + 1]);
        if (hi < 0 || lo < 0) break;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// Reads <userDefaultRoot><entry key="k">value</entry>...</userDefaultRoot>; an entry with
// hex="1" holds its key and value as hex.
class Reader : public CCSAXDelegator {
public:
    std::map<std::string, std::string> values;
    bool sawRoot = false;

    void startElement(void*, const char* name, const char** atts) override {
        ++m_depth;
        if (m_depth == 1) {
            sawRoot = std::strcmp(name, kRootElement) == 0;
            return;
        }
        // Entries count only directly below the root; anything else, or deeper, is skipped.
        if (m_depth != 2 || std::strcmp(name, "entry") != 0) return;
        m_inEntry = true;
        m_hex = false;
        m_key.clear();
        m_text.clear();
        // atts is a null-terminated list of name, value, name, value. The key is kept raw here,
        // since the hex attribute may come before or after it.
        for (int i = 0; atts && atts[i] && atts[i + 1]; i += 2) {
            if (std::strcmp(atts[i], "key") == 0) m_key = atts[i + 1];
            if (std::strcmp(atts[i], "hex") == 0) m_hex = std::strcmp(atts[i + 1], "1") == 0;
        }
    }
    void endElement(void*, const char*) override {
        if (m_depth == 2 && m_inEntry) {
            // Decoded only now that all the text has arrived. If a key appears twice, the later
            // entry wins.
            if (m_hex) values[fromHex(m_key)] = fromHex(m_text);
            else values[m_key] = m_text;
            m_inEntry = false;
        }
        --m_depth;
    }
    void textHandler(void*, const char* s, int len) override {
        // Appends because a SAX parser may deliver one text in several pieces. The depth test
        // leaves out text of elements nested inside an entry.
        if (m_inEntry && m_depth == 2) m_text.append(s, static_cast<size_t>(len));
    }

private:
    int m_depth = 0;
    bool m_inEntry = false;
    bool m_hex = false;
    std::string m_key;
    std::string m_text;
};

}  // namespace

CCUserDefault* CCUserDefault::sharedUserDefault() {
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    if (!s_shared) s_shared.reset(new CCUserDefault());
    return s_shared.get();
}

// Writes unsaved changes before the object goes. Pointers from earlier sharedUserDefault calls are
// dangling afterwards.
void CCUserDefault::purgeSharedUserDefault() {
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    if (s_shared) s_shared->flush();
    s_shared.reset();
}

std::string CCUserDefault::getXMLFilePath() { return CCFileUtils::sharedFileUtils()->getWritablePath() + kFileName; }

bool CCUserDefault::isXMLFileExist() {
    std::error_code ec;
    return std::filesystem::is_regular_file(getXMLFilePath(), ec);
}

CCUserDefault::CCUserDefault() : m_path(getXMLFilePath()) { load(); }

// Runs from the constructor, before another thread can reach the object, so it takes no lock. A
// missing or empty file just means no settings yet.
void CCUserDefault::load() {
    std::ifstream in(m_path, std::ios::binary);
    if (!in) return;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.empty()) return;
    Reader reader;
    CCSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(&reader);
    // Values reach m_values only after a complete parse with the right root, so a file broken
    // halfway contributes nothing.
    if (!parser.parse(data.data(), static_cast<unsigned int>(data.size())) || !reader.sawRoot) {
        CCLog("damaged settings file %s (%s); starting with empty settings",
                     m_path.c_str(), parser.lastError().empty() ? "no root" : parser.lastError().c_str());
        // Keep the damaged copy aside instead of overwriting it on the next write.
        std::error_code ec;
        // The error code overload doesn't throw, so a failed rename doesn't stop the start with
        // empty settings.
        std::filesystem::rename(m_path, m_path + ".damaged", ec);
        return;
    }
    m_values = std::move(reader.values);
}

// Copies the value out under the lock, so callers never hold a reference into the map. On false,
// out is left unchanged.
bool CCUserDefault::lookup(const char* key, std::string* out) {
    if (!key) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return false;
    *out = it->second;
    return true;
}

void CCUserDefault::store(const char* key, const std::string& value) {
    if (!key) return;
    {
        // The lock must end with this block, because flush takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_values.find(key);
        // Setting the value a key already has costs no file write.
        if (it != m_values.end() && it->second == value) return;
        m_values[key] = value;
        m_dirty = true;
    }
    // Written at once, as the game never calls flush before it may be killed.
    flush();
}

bool CCUserDefault::getBoolForKey(const char* key, bool defaultValue) {
    std::string v;
    if (!lookup(key, &v)) return defaultValue;
    // Anything except exactly "true" reads as false, including "1"; the default is used only when
    // the key is absent.
    return v == "true";
}

int CCUserDefault::getIntegerForKey(const char* key, int defaultValue) {
    std::string v;
    if (!lookup(key, &v)) return defaultValue;
    // Text that isn't a number gives 0, not the default, and "12abc" gives 12. The float and
    // double getters behave alike.
    return static_cast<int>(std::strtol(v.c_str(), nullptr, 10));
}

float CCUserDefault::getFloatForKey(const char* key, float defaultValue) {
    std::string v;
    if (!lookup(key, &v)) return defaultValue;
    return std::strtof(v.c_str(), nullptr);
}

double CCUserDefault::getDoubleForKey(const char* key, double defaultValue) {
    std::string v;
    if (!lookup(key, &v)) return defaultValue;
    return std::strtod(v.c_str(), nullptr);
}

std::string CCUserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    std::string v;
    return lookup(key, &v) ? v : defaultValue;
}

void CCUserDefault::setBoolForKey(const char* key, bool value) { store(key, value ? "true" : "false"); }
void CCUserDefault::setIntegerForKey(const char* key, int value) { store(key, std::to_string(value)); }

void CCUserDefault::setFloatForKey(const char* key, float value) {
    char buf[64];
    // Nine significant digits are enough to get the same float back: 0.1f is stored as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    store(key, buf);
}

void CCUserDefault::setDoubleForKey(const char* key, double value) {
    char buf[64];
    // A double needs 17 digits for the same: 0.1 becomes 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    store(key, buf);
}

void CCUserDefault::setStringForKey(const char* key, const std::string& value) { store(key, value); }

bool CCUserDefault::flush() {
    // Held until the rename is done, so two threads can't write the temporary file at the same
    // time.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_dirty) return true;
    std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>\n";
    for (const auto& [key, value] : m_values) {
        // One unsafe half puts both in hex, as the reader has a single flag per entry: key "k"
        // with the byte 01 as value is written as 6b and 01.
        if (isXmlSafe(key) && isXmlSafe(value))
            doc += "  <entry key=\"" + escapeXml(key) + "\">" + escapeXml(value) + "</entry>\n";
        else
            doc += "  <entry hex=\"1\" key=\"" + toHex(key) + "\">" + toHex(value) + "</entry>\n";
    }
    doc += "</userDefaultRoot>\n";

    // The real file is replaced only by a completely written one, so being killed during the write
    // leaves the old settings in place.
    std::string temp = m_path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        CCLog("cannot write settings (%s): %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(doc.data(), 1, doc.size(), f) == doc.size();
    ok = (std::fflush(f) == 0) && ok;
    // The call stands before "&& ok" so that the file is closed even when an earlier step failed.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), m_path.c_str()) != 0) {
        CCLog("settings write failed for %s", m_path.c_str());
        std::remove(temp.c_str());
        return false;
    }
    // Cleared only after the rename; after a failure the flag stays set and the next flush tries
    // again.
    m_dirty = false;
    return true;
}

}  // namespace cocos2d
