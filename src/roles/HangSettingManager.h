// The auto-battle switch as far as leaving the world needs it: whether the hero fights on its own,
// and stopping that from the client's side.
#pragma once
#include "app/Singleton.h"

class HangSettingManager : public Utility::Singleton<HangSettingManager> {
    friend class Utility::Singleton<HangSettingManager>;

public:
    void startHang() { m_hanging = true; }
    bool isHanging() const { return m_hanging; }
    bool getIsHanging() const { return m_hanging; }
    // The client ends the auto-battle (the world is left): nothing is told to the server.
    void stopHangByClient() { m_hanging = false; }

private:
    HangSettingManager() = default;
    bool m_hanging = false;
};
