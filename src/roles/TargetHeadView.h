// The main page's target head as the roles reach it: the head stands in while it is on stage, so
// a player whose buffs or slaughter mode change can refresh it without knowing the HUD.
#pragma once

class RoleBase;

class TargetHeadView {
public:
    virtual ~TargetHeadView() = default;
    virtual RoleBase* shownRole() = 0;
    virtual void showKillerMode(bool on) = 0;

    // Null while no head is on stage.
    static TargetHeadView* current() { return s_current; }
    static void setCurrent(TargetHeadView* head) { s_current = head; }
    static void clearCurrent(TargetHeadView* head) {
        if (s_current == head) s_current = nullptr;
    }

private:
    static inline TargetHeadView* s_current = nullptr;
};
