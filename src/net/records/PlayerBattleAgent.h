// A player's record as the map shows it: the attribute record plus who shows it (the delegate,
// the role node) and the hero's change tips.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "net/records/AbstractPlayer.h"

class ByteBuffer;

// What a player's role node hears of its record.
class PlayerDelegate {
public:
    virtual ~PlayerDelegate() = default;
    // After a field change: the public id, or 32 plus the private id.
    virtual void playerValueChanged(kPlayerMem member) {}
    // After the state or the direction changed on an inited record.
    virtual void playerAnimationChanged() {}
};

// The hero's attribute setters that raise a rising-number tip: X(type, member).
#define PLAYER_ATTRIBUTE_TIP_FIELDS(X)                                                       \
    X(int16_t, Strength) X(int16_t, Spellpower) X(int16_t, Dexterity) X(int16_t, Endurance) \
    X(int32_t, PhyAtkHigh) X(int32_t, MagicAtkHigh) X(int32_t, PhyDef) X(int32_t, MagicDef) \
    X(int32_t, PhyHit) X(int32_t, MagicHit) X(int32_t, PhyDodge) X(int32_t, MagicDodge)     \
    X(int16_t, PhyCrit) X(int16_t, MagicCrit) X(int16_t, Energy)

// The hero's money setters that raise a text tip: X(member, tip key).
#define PLAYER_MONEY_TIP_FIELDS(X)                                                  \
    X(Goldcoin, "goldcoin") X(GoldcoinBill, "goldcoinBill") X(Goldingot, "goldingot") \
    X(GoldingotBind, "goldingotBind") X(GoldingotBill, "goldingotBill")

class PlayerBattleAgent : public AbstractPlayer {
    ROLE_FIELD(int32_t, CareerYJHurt)
    ROLE_FIELD(int32_t, CareerLMHurt)
    ROLE_FIELD(int32_t, CarrerTYHurt)
    ROLE_FIELD(int32_t, CarrerLWHurt)
    ROLE_FIELD(std::string, MapShowName)

public:
    // The colours of money and attribute tip lines.
    static constexpr unsigned char kGainColour[3] = {0, 255, 0};
    static constexpr unsigned char kLossColour[3] = {255, 0, 0};
    static constexpr int kTipTextSize = 20;

    // Then tell the delegate which member changed, when the id named one.
    bool setValue(int id, const std::vector<char>& value) override;
    bool setSelfValue(int id, const std::vector<char>& value) override;

    // Once inited, a new state or direction re-chooses the figure's animation.
    void setState(const int8_t& state) override;
    void setDirection(const int8_t& direction) override;

#define PLAYER_TIP_SETTER(TYPE, NAME) void set##NAME(const TYPE& value) override;
    PLAYER_ATTRIBUTE_TIP_FIELDS(PLAYER_TIP_SETTER)
#undef PLAYER_TIP_SETTER
#define PLAYER_MONEY_SETTER(NAME, KEY) void set##NAME(const int32_t& value) override;
    PLAYER_MONEY_TIP_FIELDS(PLAYER_MONEY_SETTER)
#undef PLAYER_MONEY_SETTER

    // False at creation; set once the hero's record has been handed to the hero.
    bool getInited() const { return m_Inited; }
    void setInited(bool inited) { m_Inited = inited; }
    bool getIsHero() const { return m_IsHero; }
    void setIsHero(bool isHero) { m_IsHero = isHero; }
    bool getOnline() const { return m_Online; }
    void setOnline(bool online) { m_Online = online; }
    // Not owned: the node that shows the record.
    PlayerDelegate* getDelegate() const { return m_Delegate.get(); }
    void setDelegate(PlayerDelegate* delegate) { m_Delegate.set(delegate); }

    // A text tip of the hero's change, chosen by member (money, level-like, on/off and the
    // signed attribute groups); nothing for other players' records or a key without text.
    void showTip(int member, const std::string& key, int oldValue, int newValue);
    // A rising-number tip of an attribute change; nothing for a delta of 0.
    void showTip(int member, int delta);

    // The hero's record of NOTIFY_BATTLE_AGENT_REQ.
    static PlayerBattleAgent readHero(ByteBuffer& in);
    // Another player coming into view (AROUND_CHANGE_REQ).
    static std::unique_ptr<PlayerBattleAgent> readAround(ByteBuffer& in);
    // A team or gang member (ORGANIZATION_QUERY_PLAYER_RES).
    static std::unique_ptr<PlayerBattleAgent> readMember(ByteBuffer& in);

private:
    bool tipsOn() const { return m_IsHero && m_Inited; }

    bool m_Inited = false;
    bool m_IsHero = false;
    bool m_Online = true;
    OwnListener<PlayerDelegate> m_Delegate;
};
