/*
 * Maps a value range onto a horizontal track and moves a thumb along it by touch or by call. The
 * thumb's x is the real state: getValue() computes the value from it and xOfValue() goes the other
 * way. moveThumb() is where x changes, and it also stretches the progress fill. Range, limit and
 * length setters mark the slider dirty, and visit() recomputes the allowed stretch of track before
 * drawing. Handlers hear of changes while they happen and, separately, of the release.
 */
#include "ui/widgets/UDSlider.h"

#include <algorithm>
#include <string>

#include "core/CCTouch.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// A layout member bound here must be of its kind; a wrong one is logged and left null.
template <class T>
bool bindMember(const char* wanted, const char* name, CCNode* node, T*& member, const char* function, int line) {
    if (std::string(name) != wanted) return false;
    member = dynamic_cast<T*>(node);
    if (!member) CCLog("%s function:%s line:%d", "UDSlider", function, line);
    return member != nullptr;
}
}  // namespace

bool UDSlider::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // Names meant for another owner are left for that owner to bind.
    if (pTarget != this) return false;
    const char* fn = "onAssignCCBMemberVariable";
    const std::string name = pMemberVariableName;
    if (name == "sliderBg") return bindMember("sliderBg", pMemberVariableName, pNode, m_sliderBg, fn, __LINE__);
    if (name == "progressSprite")
        return bindMember("progressSprite", pMemberVariableName, pNode, m_progressSprite, fn, __LINE__);
    if (name == "thumbSprite") return bindMember("thumbSprite", pMemberVariableName, pNode, m_thumbSprite, fn, __LINE__);
    if (name == "_valueLab") return bindMember("_valueLab", pMemberVariableName, pNode, m_valueLab, fn, __LINE__);
    return false;
}

void UDSlider::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // The length and value calculations need the bound sprites, so they wait until the layout has
    // loaded. The starting value 0 is clamped into the range.
    initWithValue(m_minimumValue, m_maximumValue, 0, kDefaultLength);
}

void UDSlider::initWithValue(float min, float max, float value, float length) {
    m_minimumValue = min;
    // A maximum below the minimum is raised to it, giving an empty range instead of a reversed
    // one.
    m_maximumValue = std::max(min, max);
    m_maximumAllowedValue = m_maximumValue;
    m_minimumAllowedValue = m_minimumValue;
    // The track must be measured before setValue(), which turns the value into an x on it.
    setSliderLenght(length);
    // Until the first re-place the whole track is allowed.
    m_minAllowedX = m_trackStartX;
    m_maxAllowedX = m_trackEndX;
    setValue(value);
    m_dirty = true;
}

float UDSlider::thumbWidth() const {
    // The content size ignores scaling, so the scale is multiplied in. Without a thumb the width
    // is 0 and the track spans the full length.
    return m_thumbSprite ? m_thumbSprite->getContentSize().width * m_thumbSprite->getScaleX() : 0;
}

float UDSlider::backgroundX() const {
    return m_sliderBg ? m_sliderBg->getPositionX() : 0;
}

void UDSlider::setSliderLenght(float length) {
    const float thumb = thumbWidth();
    // The slider is never shorter than its thumb, which keeps the track length from going
    // negative.
    length = std::max(length, thumb);
    m_trackLength = length - thumb;
    setContentSize(CCSize(length, getContentSize().height));
    if (m_sliderBg) m_sliderBg->setContentSize(CCSize(length, m_sliderBg->getContentSize().height));
    // The thumb's centre stops half a thumb from each end. With the background at x 0, a length of
    // 200 and a thumb of 20, the centre runs from 10 to 190 and the track is 180 long.
    m_trackStartX = backgroundX() + thumb / 2;
    m_trackEndX = backgroundX() + getContentSize().width - thumb / 2;
    m_dirty = true;
}

void UDSlider::setMinimumValue(float v) {
    m_minimumValue = v;
    m_dirty = true;
}

void UDSlider::setMaximumValue(float v) {
    m_maximumValue = v;
    m_dirty = true;
}

void UDSlider::setMaximumAllowedValue(float v) {
    // The allowed limits can narrow the range but not widen it: with a maximum of 100, asking for
    // 120 stores 100.
    m_maximumAllowedValue = std::min(v, m_maximumValue);
    m_dirty = true;
}

void UDSlider::setMinimumAllowedValue(float v) {
    m_minimumAllowedValue = std::max(v, m_minimumValue);
    m_dirty = true;
}

float UDSlider::getValue() const {
    float v = m_minimumValue;
    // On a track of 180 starting at x 10, with a minimum of 0 and a range of 100, a thumb at 55
    // gives 45 * 100 / 180 = 25. An empty range or track gives the minimum.
    if (range() > 0 && m_trackLength > 0) v = m_minimumValue + (m_thumbX - m_trackStartX) * range() / m_trackLength;
    v = std::clamp(v, m_minimumValue, std::max(m_minimumValue, m_maximumValue));
    CCLog("UDSlider getValue = %.2f", v);
    return v;
}

float UDSlider::xOfValue(float v) const {
    if (range() <= 0 || m_trackLength <= 0) return m_trackStartX;
    return (v - m_minimumValue) * m_trackLength / range() + m_trackStartX;
}

void UDSlider::setValue(float v) {
    const float low = m_minimumAllowedValue;
    // std::clamp needs its low bound not above its high one, so crossed limits collapse to the
    // lower limit.
    const float high = std::max(m_minimumAllowedValue, m_maximumAllowedValue);
    v = std::clamp(v, low, high);
    moveThumb(xOfValue(v));
    // Called even when the value is unchanged, so a changing handler that always calls setValue()
    // would re-enter itself without end.
    valueChanging();
}

void UDSlider::setThumbPositionX(float x) {
    moveThumb(std::clamp(x, m_minAllowedX, std::max(m_minAllowedX, m_maxAllowedX)));
}

void UDSlider::moveThumb(float x) {
    m_thumbX = x;
    if (m_thumbSprite) m_thumbSprite->setPositionX(x);
    refreshProgress();
}

void UDSlider::refreshProgress() {
    // A hidden fill is not resized, which is why setUseProgressBar() refreshes it after showing
    // it.
    if (!m_progressSprite || !m_progressSprite->isVisible()) return;
    // The fill reaches from the background's x to the thumb's centre, but never gets narrower than
    // kMinFillWidth.
    const float width = std::max(m_thumbX - backgroundX(), kMinFillWidth);
    m_progressSprite->setContentSize(CCSize(width, m_progressSprite->boundingBox().size.height));
}

void UDSlider::setUseProgressBar(bool use) {
    if (use != m_useProgressBar) {
        m_useProgressBar = use;
        if (m_progressSprite) m_progressSprite->setVisible(use);
    }
    refreshProgress();
}

void UDSlider::setShowValueLab(bool show) {
    if (m_valueLab) m_valueLab->setVisible(show);
}

void UDSlider::replace() {
    const float value = getValue();
    if (range() > 0) {
        // Turns the allowed values into x limits for touches. With a range of 0 to 100 on a track
        // from 10 to 190, limits of 20 and 80 give 46 and 154.
        m_minAllowedX = m_trackStartX + (m_minimumAllowedValue - m_minimumValue) * m_trackLength / range();
        m_maxAllowedX = m_trackEndX - (m_maximumValue - m_maximumAllowedValue) * m_trackLength / range();
    } else {
        m_minAllowedX = m_maxAllowedX = m_trackStartX;
    }
    // Moves the thumb inside the new limits without calling the changing handler.
    setThumbPositionX(xOfValue(value));
}

void UDSlider::visit() {
    // Several setters called before a draw cost one recalculation; until then touches use the old
    // x limits.
    if (m_dirty) {
        replace();
        m_dirty = false;
    }
    CCNode::visit();
}

void UDSlider::registerValueChangeingCallBack(CCObject* target, SEL_UDSliderHandler fn) {
    // There is one slot per kind of callback, so registering again replaces the former one. The
    // target isn't retained and must be removed before it is destroyed.
    m_changingTarget = target;
    m_changingFn = fn;
}

void UDSlider::registerValueChangedCallBack(CCObject* target, SEL_UDSliderHandler fn) {
    m_changedTarget = target;
    m_changedFn = fn;
}

void UDSlider::removeValueChangeingCallBack() {
    m_changingTarget = nullptr;
    m_changingFn = nullptr;
}

void UDSlider::removeValueChangedCallBack() {
    m_changedTarget = nullptr;
    m_changedFn = nullptr;
}

void UDSlider::valueChanging() {
    if (m_changingTarget && m_changingFn) (m_changingTarget->*m_changingFn)(this);
}

bool UDSlider::touchInSlider(CCTouch* touch) {
    CCPoint p = touch->getLocation();
    // The bounding box is in the parent's coordinates, so the touch is converted there and not to
    // the slider's own space.
    if (getParent()) p = getParent()->convertToNodeSpace(p);
    return boundingBox().containsPoint(p);
}

bool UDSlider::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!touchInSlider(pTouch)) return false;
    const CCPoint p = convertTouchToNodeSpace(pTouch);
    // Touching the thumb takes hold of it without moving it. Elsewhere on the allowed stretch the
    // thumb jumps to the finger; beyond the limits it stays put, but the touch is still kept for
    // dragging.
    if (m_thumbSprite && m_thumbSprite->boundingBox().containsPoint(p)) return true;
    if (p.x >= m_minAllowedX && p.x <= m_maxAllowedX) {
        moveThumb(p.x);
        valueChanging();
    }
    return true;
}

void UDSlider::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    const float x = std::clamp(convertTouchToNodeSpace(pTouch).x, m_minAllowedX, std::max(m_minAllowedX, m_maxAllowedX));
    // A finger dragged on past a limit gives the same clamped x, so the handler isn't called
    // again.
    if (x == m_thumbX) return;
    moveThumb(x);
    valueChanging();
}

void UDSlider::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    // The thumb was already placed by the last move; a release inside the slider's box only
    // reports it.
    if (touchInSlider(pTouch) && m_changedTarget && m_changedFn) (m_changedTarget->*m_changedFn)(this);
}
