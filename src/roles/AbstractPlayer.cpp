/*
 * Decodes player fields that arrive as raw bytes and splits the title text into its two numbers.
 * Both setters wrap the bytes in a reader, let a field list expanded into switch cases pick the
 * typed read and its setter, and only then ask the reader whether the value was long enough. The
 * title getters cut m_TitleName at its first comma.
 */
#include "net/records/AbstractPlayer.h"

#include <climits>
#include <cstdlib>

#include "core/CCObject.h"
#include "roles/RoleFieldValue.h"

namespace {

// atoi's reading of a title part, without its overflow: leading blanks and a sign, digits up
// to the first other character, 0 when there are none, held inside int.
int titleNumber(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void logShortValue(const char* kind, int id, size_t size) {
    cocos2d::CCLog("[ERROR] player %s field %d: value of %zu bytes is too short", kind, id, size);
}

}  // namespace

// False means the id is not in the public list and nothing was set. A value that is too short is
// logged after its setter has run, and still counts as handled.
bool AbstractPlayer::setValue(int id, const std::vector<char>& value) {
    RoleFieldValue in(value);
    switch (id) {
#define PLAYER_DECODE(ID, NAME, WIRE) \
    case ID:                          \
        set##NAME(in.WIRE());         \
        break;
        PLAYER_PUBLIC_FIELD_IDS(PLAYER_DECODE)
#undef PLAYER_DECODE
        default:
            return false;
    }
    if (!in.complete()) logShortValue("public", id, value.size());
    return true;
}

bool AbstractPlayer::setSelfValue(int id, const std::vector<char>& value) {
    RoleFieldValue in(value);
    switch (id) {
#define PLAYER_DECODE(ID, NAME, WIRE) \
    case ID:                          \
        set##NAME(in.WIRE());         \
        break;
        PLAYER_PRIVATE_FIELD_IDS(PLAYER_DECODE)
#undef PLAYER_DECODE
        default:
            return false;
    }
    if (!in.complete()) logShortValue("private", id, value.size());
    return true;
}

// The part before the first comma: "12,34" gives 12, a text without a comma -1, and an empty part
// 0.
int AbstractPlayer::getTitleShowID() const {
    const size_t comma = m_TitleName.find(',');
    if (comma == std::string::npos) return -1;
    return titleNumber(m_TitleName.substr(0, comma));
}

int AbstractPlayer::getTitleAttID() const {
    const size_t comma = m_TitleName.find(',');
    if (comma == std::string::npos) return -1;
    return titleNumber(m_TitleName.substr(comma + 1));
}
