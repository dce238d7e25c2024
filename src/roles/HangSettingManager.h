// Auto-battle ("hang"): the hero fights on its own around the point where it was started, strikes
// back at players who attack it, and tells the server its potion, revival and stop options.
#pragma once
#include <array>

#include "app/Singleton.h"
#include "core/CCGeometry.h"

class HangClock;

enum kHangSetting {
    kHangAutoBlood = 0,
    kHangPickFirst = 1,
    kHangPickSecond = 2,
    kHangAutoRelive = 3,
    kHangAutoStop = 4,
};

// Not an engine object itself: its timers run on a small engine object that lives while it hangs.
class HangSettingManager : public Utility::Singleton<HangSettingManager> {
    friend class Utility::Singleton<HangSettingManager>;

public:
    static constexpr int kSettingCount = 5;
    static constexpr const char* kSettingKey = "hangSetting";
    static constexpr const char* kQualityKey = "hangPickQuality";
    static constexpr float kCheckSeconds = 1.0f;
    static constexpr float kFightBackCheckSeconds = 0.5f;
    static constexpr float kHomePixels = 100;
    static constexpr int kBackHomeMoveStyle = 3;
    // A drop this near is picked up where the hero stands.
    static constexpr float kPickUpPixels = 20;
    static constexpr int kNoFightBack = -1;

    ~HangSettingManager() override;

    void startHang();
    bool getIsHanging() const { return m_hanging; }
    bool isHanging() const { return m_hanging; }
    // Attacks an enemy near by, else walks back to the start point.
    void doFight();
    void checkAutoPick(float dt);
    void fightBack(int attackerId);
    void checkFightBackState(float dt);
    void stopFightBack(float dt);
    void doStopHang();
    void stopHangByServer() { doStopHang(); }
    // The client ends the auto-battle: the server is told first.
    void stopHangByClient();

    void initSettings();
    void saveSettings();
    void setSettingByType(int type, bool on);
    bool getSettingByType(int type) const;
    int getPickQuality() const {
        loadOnce();
        return m_pickQuality;
    }
    void setPickQuality(int quality) {
        loadOnce();
        m_pickQuality = quality;
    }
    const cocos2d::CCPoint& getStartPoint() const { return m_startPoint; }
    int getFightBackTarget() const { return m_fightBackId; }
    bool getIsFightingBack() const { return m_fightingBack; }

private:
    HangSettingManager() = default;
    // The stored options are read at their first use, so a manager only asked whether it hangs
    // touches no settings store.
    void loadOnce() const;
    // Starts the walk back to the start point; false when the hero stays (near, or not allowed).
    bool walkHome();
    HangClock* clock();
    void unscheduleAll();

    bool m_hanging = false;
    mutable std::array<bool, kSettingCount> m_settings{};
    mutable int m_pickQuality = 0;
    cocos2d::CCPoint m_startPoint{-1, -1};
    int m_fightBackId = kNoFightBack;
    bool m_fightingBack = false;
    HangClock* m_clock = nullptr;  // retained while hanging
    mutable bool m_loaded = false;
};
