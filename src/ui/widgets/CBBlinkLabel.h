// A TTF label that alternates between two colours, or counts a time down as hh:mm:ss and
// blinks once a second when little time is left.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/CCLabelTTF.h"

class CBBlinkLabel : public cocos2d::CCLabelTTF {
public:
    static CBBlinkLabel* create(const char* text, const char* font, float size);
    static CBBlinkLabel* createWithTime(int8_t hours, int8_t minutes, int8_t seconds, const char* font, float size);
    bool initWithTime(int8_t hours, int8_t minutes, int8_t seconds, const char* font, float size);

    void setString(const char* text) override;
    void setString(int8_t hours, int8_t minutes, int8_t seconds);
    // Keeps the split of the seconds and answers it as "hh:mm:ss".
    std::string convertSecToStr(int32_t seconds);

    void setWordBlink(const cocos2d::ccColor3B& a, const cocos2d::ccColor3B& b, float interval, unsigned repeat);
    void setCountDownBlink(int32_t threshold, const cocos2d::ccColor3B& a, const cocos2d::ccColor3B& b, float interval);

    void updateWordColor(float dt);
    void updateTimeColor(float dt);

    // The remaining time as kept (hours may pass 127: the countdown keeps 32-bit parts).
    int32_t remainingSeconds() const { return m_hours * 3600 + m_minutes * 60 + m_seconds; }

private:
    int32_t m_hours = 0;
    int32_t m_minutes = 0;
    int32_t m_seconds = 0;
    cocos2d::ccColor3B m_colourA = {255, 255, 255};
    cocos2d::ccColor3B m_colourB = {255, 255, 255};
    int32_t m_threshold = 0;
};
