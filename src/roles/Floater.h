// A floating number over a role: damage, healing, experience or a miss, built from the digit
// frames of "font/number.pvr.ccz"; it plays its kind's motion once and removes itself.
#pragma once
#include <string>
#include <vector>

#include "gfx/CCSpriteBatchNode.h"

namespace cocos2d {
class CCFiniteTimeAction;
}

class Floater : public cocos2d::CCSpriteBatchNode {
public:
    static constexpr const char* kSheet = "font/number";
    static constexpr const char* kTexture = "font/number.pvr.ccz";
    static constexpr int kLastKind = 10;
    static constexpr float kRise = 50;

    enum class Motion { None, Rise, Skill, Burst, Lift };

    // Null for a kind that shows nothing.
    static Floater* create(int value, int kind, const cocos2d::CCPoint& point, bool missOnHero);
    bool init(int value, int kind, const cocos2d::CCPoint& point, bool missOnHero);

    // The frames the kind shows for the value, left to right; empty for kinds above 10.
    static std::vector<std::string> frameNames(int value, int kind, bool missOnHero);
    static Motion motionOf(int kind);

    // Plays the kind's motion and removes the node at its end.
    void show();
    void attackNormal();
    void attackSkill();
    void attackCritical();
    void add();
    void miss();

    void onExit() override;

    int getTarType() const { return m_tarType; }
    void setTarType(int v) { m_tarType = v; }
    int getTarId() const { return m_tarId; }
    void setTarId(int v) { m_tarId = v; }
    const cocos2d::CCRect& getRect() const { return m_rect; }
    void setRect(const cocos2d::CCRect& v) { m_rect = v; }
    const cocos2d::CCPoint& getPoint() const { return m_point; }
    void setPoint(const cocos2d::CCPoint& v) { m_point = v; }
    int getKind() const { return m_kind; }

private:
    void runThenRemove(cocos2d::CCFiniteTimeAction* motion);

    int m_tarType = -1;
    int m_tarId = -1;
    cocos2d::CCRect m_rect;
    cocos2d::CCPoint m_point;
    int m_kind = 0;
};
