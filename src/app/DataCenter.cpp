/*
 * Keeps settings as text in CCUserDefault, with keys and values alike passed through a byte
 * substitution and written as hex digits behind a marker. The setters turn their value into text
 * and end in store, which writes to disk at once; the getters go through load, which undoes the
 * scrambling, and parse numbers afterwards. Enum keys become their decimal text first, so enum key
 * 7 and the string key "7" name the same entry.
 */
#include "app/DataCenter.h"

#include <climits>

#include "app/NumberText.h"
#include "core/ccMacros.h"
#include "gfx/CCUserDefault.h"

USING_NS_CC;

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// The inverse of the substitution, built once from the one table.
const std::array<uint8_t, 256>& inverseSubstitution() {
    // The inversion holds because the table maps each byte to a different one; a repeated value
    // would leave some entry at 0 and make texts unreadable.
    static const std::array<uint8_t, 256> inverse = [] {
        std::array<uint8_t, 256> out{};
        for (int i = 0; i < 256; ++i) out[DataCenterScramble::kSubstitution[i]] = static_cast<uint8_t>(i);
        return out;
    }();
    return inverse;
}

}  // namespace

// Works in place and turns n bytes into 1 + 2n characters: a byte whose substitute is 0x3A is
// written as "3a". An empty text becomes the marker alone, which decrypts back to empty.
void DataCenter::encryptString(std::string& text) {
    std::string out;
    out.reserve(1 + text.size() * 2);
    out += DataCenterScramble::kMarker;
    // Unsigned, so that bytes from 0x80 up index the table at 128 to 255 and not at a negative
    // position.
    for (unsigned char byte : text) {
        uint8_t s = DataCenterScramble::kSubstitution[byte];
        out += kHexDigits[s >> 4];
        out += kHexDigits[s & 0x0F];
    }
    text.swap(out);
}

void DataCenter::decryptString(std::string& text) {
    if (text.empty()) return;
    // What follows the marker must be whole digit pairs: 5 characters carry two bytes, 4 are
    // refused. Refused text is emptied, which the callers read as a setting that is absent.
    if (text[0] != DataCenterScramble::kMarker || (text.size() - 1) % 2 != 0) {
        text.clear();
        return;
    }
    const auto& inverse = inverseSubstitution();
    std::string out;
    out.reserve((text.size() - 1) / 2);
    for (size_t i = 1; i + 1 < text.size(); i += 2) {
        int value = hexToChar(text[i], text[i + 1]);
        if (value < 0) {
            text.clear();
            return;
        }
        out += static_cast<char>(inverse[static_cast<uint8_t>(value)]);
    }
    text.swap(out);
}

int DataCenter::hexToChar(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// Two digits make one byte: "3a" gives 3 * 16 + 10 = 58. Valid results lie in 0 to 255, so -1
// can't be mistaken for one.
int DataCenter::hexToChar(char high, char low) {
    int h = hexToChar(high);
    int l = hexToChar(low);
    if (h < 0 || l < 0) return -1;
    return h * 16 + l;
}

int DataCenter::parseInt(const std::string& text) { return leadingIntOf(text); }

std::string DataCenter::keyText(kSaveData_int_key key) { return std::to_string(static_cast<int>(key)); }

bool DataCenter::isRefusedKey(const std::string& key) { return key == kPasswordKey; }

void DataCenter::store(const std::string& key, const std::string& value) {
    if (isRefusedKey(key)) {
        // Keyless scrambling is no protection; with no protected credential store the password
        // is simply not kept.
        CCLog("[WARNING] settings store refuses the key %s", key.c_str());
        return;
    }
    std::string scrambledKey = key;
    std::string scrambledValue = value;
    // The same key must scramble to the same text each time, since load finds the entry by
    // scrambling the key again.
    encryptString(scrambledKey);
    encryptString(scrambledValue);
    CCUserDefault* store = CCUserDefault::sharedUserDefault();
    store->setStringForKey(scrambledKey.c_str(), scrambledValue);
    if (!store->flush()) CCLog("[ERROR] settings not written to disk");
}

std::string DataCenter::load(const std::string& key) {
    std::string scrambledKey = key;
    encryptString(scrambledKey);
    std::string value = CCUserDefault::sharedUserDefault()->getStringForKey(scrambledKey.c_str(), "");
    decryptString(value);
    return value;
}

void DataCenter::setStringForKey(const std::string& value, const std::string& key) { store(key, value); }
void DataCenter::setStringForKey(const std::string& value, kSaveData_int_key key) { store(keyText(key), value); }
// False is stored as "2", so getBoolForKey returns 1 for true and 2 for false; compare its result
// with 1 and don't use it as a condition.
void DataCenter::setBoolForKey(bool value, const std::string& key) { store(key, value ? "1" : "2"); }
void DataCenter::setValueForKey(int value, const std::string& key) { store(key, std::to_string(value)); }
void DataCenter::setValueForKey(int value, kSaveData_int_key key) { store(keyText(key), std::to_string(value)); }

std::string DataCenter::getStringForKey(const std::string& key) { return load(key); }
std::string DataCenter::getStringForKey(kSaveData_int_key key) { return load(keyText(key)); }

std::string DataCenter::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::string value = load(key);
    // A setting stored as an empty text can't be told from a missing one, so it gives the default
    // too.
    return value.empty() ? defaultValue : value;
}

std::string DataCenter::getStringForKey(kSaveData_int_key key, const std::string& defaultValue) {
    return getStringForKey(keyText(key), defaultValue);
}

int DataCenter::getBoolForKey(const std::string& key) { return parseInt(load(key)); }

int DataCenter::getValueForKey(const std::string& key, int defaultValue) {
    std::string value = load(key);
    return value.empty() ? defaultValue : parseInt(value);
}

int DataCenter::getValueForKey(kSaveData_int_key key, int defaultValue) {
    return getValueForKey(keyText(key), defaultValue);
}

int DataCenter::getValueForKey(const std::string& key) { return parseInt(load(key)); }
int DataCenter::getValueForKey(kSaveData_int_key key) { return parseInt(load(keyText(key))); }
