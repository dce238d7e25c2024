/*
 * Maps the thumb's x position on the track to a whole number in the range and back. The value
 * itself is not stored: getValue derives it from the thumb each time, and setValue moves the
 * thumb. A touch first picks a part; a button steps the value by one at once, while the thumb
 * follows the drag. The end of the touch restores the button's look and tells the delegate if the
 * value changed on the way.
 */
#include "ui/widgets/SliderBar.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <GLES2/gl2.h>

#include "app/GlobalUI.h"
#include "core/CCTouch.h"

USING_NS_CC;
USING_NS_CC_EXT;

bool SliderBar::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("left", CCSprite, m_left)
    CCB_MEMBER_ASSIGN("right", CCSprite, m_right)
    CCB_MEMBER_ASSIGN("mid", CCSprite, m_mid)
    CCB_MEMBER_ASSIGN("valLabel", CCLabelTTF, m_valLabel)
    return false;
}

void SliderBar::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    m_trackStart = kTrackStart;
    m_trackEnd = kTrackEnd;
}

void SliderBar::setRegion(float min, float max) {
    m_minVal = min;
    m_maxVal = max;
}

// An empty range or track has only its minimum.
int32_t SliderBar::getValue() const {
    const float track = m_trackEnd - m_trackStart;
    if (!m_mid || track <= 0 || m_maxVal <= m_minVal) return static_cast<int32_t>(m_minVal);
    // The fraction of a point is dropped first, then the result is rounded to the nearest whole,
    // an exact half going down. In the range 0 to 10, x 81 gives 0.49 and so 0, while x 82 gives
    // 0.54 and so 1.
    const float x = std::trunc(m_mid->getPositionX());
    float v = (m_maxVal - m_minVal) * (x - m_trackStart) / track;
    const float whole = std::floor(v);
    v = (v - whole > 0.5f) ? whole + 1 : whole;
    return static_cast<int32_t>(m_minVal + v);
}

void SliderBar::setValue(float x) {
    // A value outside the range is ignored, not clamped, and the thumb stays where it was.
    if (x < m_minVal || x > m_maxVal || !m_mid) return;
    const float range = m_maxVal - m_minVal;
    // A range of zero width would divide by zero, so the thumb goes to the start of the track.
    const float fraction = range > 0 ? (x - m_minVal) / range : 0;
    m_mid->setPositionX(fraction * (m_trackEnd - m_trackStart) + m_trackStart);
    // Only the label is refreshed here; the delegate hears nothing of a value set by code.
    showValue();
}

void SliderBar::showValue() {
    if (!m_valLabel) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", getValue());
    m_valLabel->setString(text);
}

void SliderBar::pressBlend(CCSprite* sprite, bool pressed) {
    if (!sprite) return;
    // The pressed blend adds to what is already on the screen, so the button looks brighter until
    // the touch ends.
    sprite->setBlendFunc(pressed ? ccBlendFunc{GL_ONE, GL_ONE_MINUS_DST_COLOR} : ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
}

bool SliderBar::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!isContainTouch(this, pTouch)) return false;
    m_changed = false;
    m_touched = kPartNone;
    // The buttons are tested before the thumb, so they win where the two overlap.
    if (m_left && isContainTouch(m_left, pTouch)) {
        m_touched = kPartLeft;
    } else if (m_right && isContainTouch(m_right, pTouch)) {
        m_touched = kPartRight;
    } else if (m_mid && isContainTouch(m_mid, pTouch)) {
        m_touched = kPartMid;
    }
    // A step is a change only when it lands inside the range and moves the value.
    const int32_t before = getValue();
    if (m_touched == kPartLeft) {
        pressBlend(m_left, true);
        if (before - 1 >= m_minVal) setValue(static_cast<float>(before - 1));
    } else if (m_touched == kPartRight) {
        pressBlend(m_right, true);
        if (before + 1 <= m_maxVal) setValue(static_cast<float>(before + 1));
    }
    if (getValue() != before) m_changed = true;
    // The touch is taken even when it hits no part; the moves that follow are then ignored.
    return true;
}

void SliderBar::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    if (m_touched != kPartMid || !m_mid) return;
    const float x = m_mid->getPositionX() + pTouch->getDelta().x;
    // A move past either end is dropped whole: from x 270 a drag of 10 would give 280, beyond 276,
    // so the thumb stays at 270.
    if (x < m_trackStart || x > m_trackEnd) return;
    const int32_t before = getValue();
    m_mid->setPositionX(x);
    const int32_t value = getValue();
    // Several small moves can fall within one value; in the range 0 to 10 a step is 20.5 points
    // wide.
    if (value != before) {
        m_changed = true;
        if (m_delegate) m_delegate->sliderValueChanged(this, value);
        showValue();
    }
}

void SliderBar::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    if (m_touched == kPartLeft) pressBlend(m_left, false);
    if (m_touched == kPartRight) pressBlend(m_right, false);
    m_touched = kPartNone;
    // A drag that comes back to its first value is still reported, because the flag stays set
    // until the next touch begins.
    if (m_changed && m_delegate) m_delegate->sliderTouchEnded(this, getValue());
}
