/*
 * Adds two things to the plain player record: it tells the delegate about changes and raises tips
 * when the hero's numbers change. Values set by id are stored by the base first and then reported,
 * so the delegate reads the new value. The tip setters work the other way round, showing the tip
 * first because it needs the old value still in the field. Tips with a text key pass through one
 * showTip, which picks wording and colour by the group the member's id belongs to.
 */
#include "net/records/PlayerBattleAgent.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "roles/TipText.h"
#include "ui/TagParser.h"
#include "ui/TipsCenter.h"

namespace {

// Server values are any int32: a difference is taken wide and held inside int.
int clampedInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// The four groups below must not overlap, since showTip takes the first that matches. An id in
// none of them, such as 37, gives no tip.
bool isMoneyMember(int m) { return m == 35 || m == 36 || (m >= 38 && m <= 40); }
bool isRisingMember(int m) { return m == 2 || m == 43 || m == 49; }
bool isSwitchMember(int m) { return m == 4 || (m >= 13 && m <= 17); }
bool isSignedMember(int m) {
    return m == 41 || m == 44 || m == 45 || m == 47 || (m >= 50 && m <= 52) || m == 54 || m == 55 ||
           (m >= 63 && m <= 67) || (m >= 72 && m <= 80) || m == 120 || m == 135;
}

cocos2d::ccColor3B colourOf(const unsigned char (&rgb)[3]) { return cocos2d::ccc3(rgb[0], rgb[1], rgb[2]); }

void addTip(const std::string& text) {
    if (!text.empty()) TipsCenter::Instance()->addMessage(text, TipsCenter::kInstant);
}

void addColouredTip(const std::string& text, bool gain) {
    // Tested before wrapping, because markup around an empty text would no longer be empty and
    // would get past the check in addTip.
    if (text.empty()) return;
    std::string markup;
    TagParser::addText(markup,
                       colourOf(gain ? PlayerBattleAgent::kGainColour : PlayerBattleAgent::kLossColour),
                       PlayerBattleAgent::kTipTextSize, text);
    addTip(markup);
}

std::string tipFormat(const std::string& key) { return TipsCenter::Instance()->getTipString(key); }

}  // namespace

bool PlayerBattleAgent::setValue(int id, const std::vector<char>& value) {
    // A value the base refuses is not reported, so the delegate hears only of values that were
    // stored.
    if (!AbstractPlayer::setValue(id, value)) return false;
    if (PlayerDelegate* delegate = getDelegate()) delegate->playerValueChanged(static_cast<kPlayerMem>(id));
    return true;
}

bool PlayerBattleAgent::setSelfValue(int id, const std::vector<char>& value) {
    if (!AbstractPlayer::setSelfValue(id, value)) return false;
    if (PlayerDelegate* delegate = getDelegate()) {
        // Private members are shifted by a base so that the one callback can tell them from public
        // members with the same id.
        delegate->playerValueChanged(static_cast<kPlayerMem>(kPlayerMemPrivateBase + id));
    }
    return true;
}

void PlayerBattleAgent::setState(const int8_t& state) {
    AbstractPlayer::setState(state);
    // Reports even when the state is unchanged, which lets a repeated attack restart; the delegate
    // decides whether a new figure is needed. Before the record is initialised nothing is
    // reported.
    if (m_Inited && getDelegate()) getDelegate()->playerAnimationChanged();
}

void PlayerBattleAgent::setDirection(const int8_t& direction) {
    AbstractPlayer::setDirection(direction);
    if (m_Inited && getDelegate()) getDelegate()->playerAnimationChanged();
}

// The old value is subtracted before the base overwrites it: from 80 to 100 gives a tip of 20. The
// subtraction is done in long long, so going from -2000000000 to 2000000000 is held at 2147483647
// instead of wrapping round.
#define PLAYER_TIP_SETTER(TYPE, NAME)                                                                  \
    void PlayerBattleAgent::set##NAME(const TYPE& value) {                                             \
        if (tipsOn()) showTip(kPlayerMem_##NAME, clampedInt(static_cast<long long>(value) - m_##NAME)); \
        AbstractPlayer::set##NAME(value);                                                              \
    }
PLAYER_ATTRIBUTE_TIP_FIELDS(PLAYER_TIP_SETTER)
#undef PLAYER_TIP_SETTER

#define PLAYER_MONEY_SETTER(NAME, KEY)                                  \
    void PlayerBattleAgent::set##NAME(const int32_t& value) {           \
        if (tipsOn()) showTip(kPlayerMem_##NAME, KEY, m_##NAME, value); \
        AbstractPlayer::set##NAME(value);                               \
    }
PLAYER_MONEY_TIP_FIELDS(PLAYER_MONEY_SETTER)
#undef PLAYER_MONEY_SETTER

void PlayerBattleAgent::showTip(int member, int delta) {
    if (delta == 0) return;
    TipsCenter::Instance()->roleAttribute()->addMessage(member, delta);
}

void PlayerBattleAgent::showTip(int member, const std::string& key, int oldValue, int newValue) {
    if (!m_IsHero) return;
    const long long difference = static_cast<long long>(newValue) - oldValue;
    if (isMoneyMember(member)) {
        if (difference == 0) return;
        const bool gain = difference > 0;
        // Gain and loss have separate texts, and the amount is shown without a sign. Going from
        // 500 to 380 uses the key with "_r", shows 120 and takes the loss colour.
        const std::string format = tipFormat(key + (gain ? "_a" : "_r"));
        if (format.empty()) return;
        addColouredTip(formatTipNumbers(format, {TipNumber::of(std::llabs(difference))}), gain);
    } else if (isRisingMember(member)) {
        // These members announce the new value, not the step, and a fall or an equal value passes
        // silently.
        if (difference <= 0) return;
        const std::string format = tipFormat(key);
        if (format.empty()) return;
        // The train value counts tenths.
        const TipNumber shown = member == kPlayerMem_TrainValue ? TipNumber::ofDecimal(newValue / 10.0)
                                                                 : TipNumber::of(newValue);
        addTip(formatTipNumbers(format, {shown}));
    } else if (isSwitchMember(member)) {
        const char* suffix = nullptr;
        // Only crossing zero counts: 1 to 0 uses "_f", 0 to 1 uses "_t", and 1 to 2 shows nothing.
        if (oldValue != 0 && newValue == 0) suffix = "_f";
        if (oldValue == 0 && newValue != 0) suffix = "_t";
        if (suffix) addTip(tipFormat(key + suffix));
    } else if (isSignedMember(member)) {
        if (difference == 0) return;
        const std::string format = tipFormat(key);
        if (format.empty()) return;
        // The format gets the signed change first and the old value second: 100 to 70 passes -30
        // and 100 in the loss colour.
        addColouredTip(formatTipNumbers(format, {TipNumber::of(difference), TipNumber::of(oldValue)}), difference > 0);
    }
}
