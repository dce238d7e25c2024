// What the server tells about the dungeon or timed scene the hero is in: the time left, the
// monsters left and the tower progress, counted down and formatted for the main page's dungeon
// block, with the warnings when time runs out and the big countdown of the arena's preparation.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "app/Singleton.h"
#include "core/CCObject.h"
#include "hud/FeatureLinks.h"

namespace cocos2d {
class CCNode;
}

class InstanceConfig : public cocos2d::CCObject, public Utility::Singleton<InstanceConfig>, public hud::DungeonState {
    friend class Utility::Singleton<InstanceConfig>;

public:
    static constexpr float kAlertSeconds = 300;
    static constexpr float kHalfTimeMinimum = 120;
    static constexpr float kOneMinute = 60;
    static constexpr float kCountdownStart = 6;
    static constexpr float kCountdownScale = 3;
    static constexpr float kCountdownStep = 1;
    static constexpr float kCountdownHeight = 0.6f;
    static constexpr int kCountdownTag = 49;
    static constexpr const char* kArenaMap = "qunxianlunjian";

    ~InstanceConfig() override;

    virtual bool getIsInInstance() const { return m_isInInstance; }
    void setIsInInstance(bool on) override { m_isInInstance = on; }
    virtual float getLastTime() const { return m_lastTime; }
    virtual void setLastTime(float seconds) { m_lastTime = seconds; }
    int32_t getMonsterMaxNum() const override { return m_monsterMaxNum; }
    virtual void setMonsterMaxNum(int32_t n) { m_monsterMaxNum = n; }
    virtual int32_t getCurMonsterNum() const { return m_curMonsterNum; }
    virtual void setCurMonsterNum(int32_t n) { m_curMonsterNum = n; }
    virtual int32_t getCurTowerPercent() const { return m_towerPercent; }
    virtual void setCurTowerPercent(int32_t p) { m_towerPercent = p; }
    virtual bool getisQXLJPreparing() const { return m_preparing; }
    virtual void setisQXLJPreparing(bool on) { m_preparing = on; }
    virtual int32_t getLeftPrepareTime() const { return m_leftPrepareTime; }
    virtual void setLeftPrepareTime(int32_t seconds) { m_leftPrepareTime = seconds; }

    void setInstanceInfo(int& seconds);
    void setInstanceInfo(int& seconds, int& monsters);
    void setTowerPercent(int percent) { m_towerPercent = percent; }
    // Counts dt off and formats what is left as "hh:mm:ss".
    std::string getLeftTime(float dt) override;
    float getLeftSeconds() const { return m_leftTime; }
    std::string getLeftMonster() override;
    std::string getTowerPercent() override;
    bool isAlertTime() const override { return m_leftTime <= kAlertSeconds; }
    // The warning due now, or an empty text; in the preparation phase it starts the countdown.
    std::string showAlertTips() override;
    void showNumberCountDown(int n, bool modal);
    void countDownCallBack();
    bool isCountingDown() const { return m_countDownNode != nullptr; }
    int getCountDownNumber() const { return m_countDownNumber; }
    cocos2d::CCNode* getCountDownNode() const { return m_countDownNode; }

private:
    InstanceConfig();
    void stepCountDown();
    void showDigits();
    void endCountDown();

    bool m_isInInstance = false;
    float m_lastTime = 0;
    int32_t m_monsterMaxNum = -1;
    int32_t m_curMonsterNum = -1;
    int32_t m_towerPercent = 0;
    bool m_preparing = false;
    int32_t m_leftPrepareTime = 0;
    float m_leftTime = 0;
    std::string m_leftTimeText;
    std::string m_leftMonsterText;
    std::string m_towerText;
    bool m_halfAlerted = false;
    bool m_fiveAlerted = false;
    bool m_oneAlerted = false;
    cocos2d::CCNode* m_countDownNode = nullptr;
    int m_countDownNumber = 0;
    bool m_countDownModal = false;
};

