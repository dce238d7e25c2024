// The digits 3, 2, 1 over the windows while the last seconds before a server-announced moment run
// out; then the main page shows its start image.
#pragma once
#include <cstdint>

#include "core/CCNode.h"

namespace cocos2d {
class CCSprite;
}

class CountDownNumbers : public cocos2d::CCNode {
public:
    // The window root's tag of the countdown, under which it removes itself.
    static constexpr int kTag = 49;
    static constexpr int kShownSeconds = 3;

    static CountDownNumbers* create(int64_t& endTime, int32_t& seconds, char& state);
    bool init(int64_t& endTime, int32_t& seconds, char& state);
    void countDownCallBack();

    int32_t getSecondsLeft() const { return m_secondsLeft; }
    cocos2d::CCSprite* getDigit() const { return m_digit; }

private:
    int64_t m_endTime = 0;
    int32_t m_seconds = 0;
    char m_state = 0;
    int32_t m_secondsLeft = 0;
    cocos2d::CCSprite* m_digit = nullptr;
};
