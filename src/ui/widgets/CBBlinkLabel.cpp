/*
 * Shows text or a time, and changes colour from scheduled callbacks. Each time set through hours,
 * minutes and seconds goes through convertSecToStr, which also stores the parts that the countdown
 * later reads back. Start the countdown after such a time has been set, because setCountDownBlink
 * stores no time itself. Both blink modes share one pair of colours, so the later call decides
 * them for both.
 */
#include "ui/widgets/CBBlinkLabel.h"

#include <cstdio>

#include "ui/TagParser.h"

USING_NS_CC;

namespace {
constexpr const char* kTimeOver = "--:--:--";

std::string twoDigits(int32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", v);
    return buffer;
}
}  // namespace

CBBlinkLabel* CBBlinkLabel::create(const char* text, const char* font, float size) {
    CBBlinkLabel* label = new CBBlinkLabel();
    if (label->initWithString(text ? text : "", font ? font : "Arial", size)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

CBBlinkLabel* CBBlinkLabel::createWithTime(int8_t hours, int8_t minutes, int8_t seconds, const char* font, float size) {
    CBBlinkLabel* label = new CBBlinkLabel();
    if (label->initWithTime(hours, minutes, seconds, font, size)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool CBBlinkLabel::initWithTime(int8_t hours, int8_t minutes, int8_t seconds, const char* font, float size) {
    int32_t total = int32_t(hours) * 3600 + int32_t(minutes) * 60 + int32_t(seconds);
    return initWithString(convertSecToStr(total).c_str(), font ? font : "Arial", size);
}

void CBBlinkLabel::setString(const char* text) { CCLabelTTF::setString(text); }

// The parts are summed and split again, so 0:90:00 is kept and shown as 01:30:00.
void CBBlinkLabel::setString(int8_t hours, int8_t minutes, int8_t seconds) {
    int32_t total = int32_t(hours) * 3600 + int32_t(minutes) * 60 + int32_t(seconds);
    CCLabelTTF::setString(convertSecToStr(total).c_str());
}

// Overwrites the kept time as well as formatting it: 3725 stores 1, 2 and 5 and gives "01:02:05".
// Calling it just to format would therefore move a running countdown.
std::string CBBlinkLabel::convertSecToStr(int32_t seconds) {
    m_hours = seconds / 3600;
    m_minutes = (seconds % 3600) / 60;
    m_seconds = seconds % 60;
    return twoDigits(m_hours) + ":" + twoDigits(m_minutes) + ":" + twoDigits(m_seconds);
}

void CBBlinkLabel::setWordBlink(const ccColor3B& a, const ccColor3B& b, float interval, unsigned repeat) {
    m_colourA = a;
    m_colourB = b;
    schedule(schedule_selector(CBBlinkLabel::updateWordColor), interval, repeat, 0);
}

void CBBlinkLabel::setCountDownBlink(int32_t threshold, const ccColor3B& a, const ccColor3B& b, float interval) {
    m_colourA = a;
    m_colourB = b;
    m_threshold = threshold;
    schedule(schedule_selector(CBBlinkLabel::updateTimeColor), interval);
}

// A label that has neither colour yet turns to the first one.
void CBBlinkLabel::updateWordColor(float) { setColor(isColorEqual(getColor(), m_colourA) ? m_colourB : m_colourA); }

// Each call takes off one second whatever the interval, so the clock is true at an interval of 1.
void CBBlinkLabel::updateTimeColor(float) {
    int32_t before = m_seconds;
    int32_t t = remainingSeconds() - 1;
    // Stops at zero: a countdown started at 0:00:00 must not run on below it.
    if (t <= 0) {
        m_hours = m_minutes = m_seconds = 0;
        CCLabelTTF::setString(kTimeOver);
        setColor(m_colourB);
        unschedule(schedule_selector(CBBlinkLabel::updateTimeColor));
        return;
    }
    CCLabelTTF::setString(convertSecToStr(t).c_str());
    // The parity of the seconds before the tick picks the colour. With a threshold of 10, the tick
    // from 11 to 10 sets the first colour and the next, from 10 to 9, the second.
    if (m_threshold >= t) setColor(before % 2 != 0 ? m_colourA : m_colourB);
}
