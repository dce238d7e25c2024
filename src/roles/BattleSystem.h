// The battle system, so far only the roles chosen by the current touch: the targeting code fills
// them while the player taps roles; the joystick leaves such touches alone.
#pragma once
#include <vector>

class RoleBase;

class BattleSystem {
public:
    static BattleSystem* Instance() {
        static BattleSystem instance;
        return &instance;
    }
    // Not retained: the roles belong to the map, and the list is emptied when the touch ends.
    std::vector<RoleBase*>& getChoosedRoles() { return m_choosedRoles; }
    // The touch on the chosen roles ended: they are let go.
    void touchOnRolesEnd() { m_choosedRoles.clear(); }

private:
    std::vector<RoleBase*> m_choosedRoles;
};
