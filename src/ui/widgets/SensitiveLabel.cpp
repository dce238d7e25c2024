/*
 * Shows a number that lives elsewhere and follows it by polling: draw() compares the watched value
 * with the last one shown and rebuilds the text only on a change. With a delegate set, draw()
 * calls it every frame and skips the comparison. The watched integer is not owned, so it must
 * outlive the label or be cleared with a null pointer.
 */
#include "ui/widgets/SensitiveLabel.h"

#include <string>

USING_NS_CC;

SensitiveLabel* SensitiveLabel::create() { return create(""); }

SensitiveLabel* SensitiveLabel::create(const char* text) {
    SensitiveLabel* label = new SensitiveLabel();
    if (label->initWithString(text ? text : "", kFont, kCCLabelAutomaticWidth, kCCTextAlignmentLeft, CCPointZero)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

void SensitiveLabel::setAnchorPoint(const CCPoint& point) {
    CCLabelBMFont::setAnchorPoint(point);
    // The text lines up with the side the anchor sits on; any x other than exactly 0 or 0.5 counts
    // as right.
    setAlignment(point.x == 0 ? kCCTextAlignmentLeft : point.x == 0.5f ? kCCTextAlignmentCenter : kCCTextAlignmentRight);
}

void SensitiveLabel::setTargetIntValue(const int32_t* value, bool grouping) {
    m_watched = value;
    m_grouping = grouping;
    m_saved.clear();
    if (value) {
        m_saved.push_back(*value);
        setText(*value);
    }
}

void SensitiveLabel::setText(int32_t value) {
    std::string text;
    if (m_grouping) {
        // Widened to 64 bits because the lowest 32-bit value has no positive counterpart.
        int64_t v = value;
        std::string digits = std::to_string(v < 0 ? -v : v);
        for (size_t i = 0; i < digits.size(); ++i) {
            // A comma goes in wherever a multiple of three digits remains: 1234567 gets one with 6
            // and with 3 left, giving 1,234,567.
            if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
            text += digits[i];
        }
        if (v < 0) text = "- " + text;
    } else {
        text = std::to_string(value);
    }
    setString(text.c_str());
    if (m_maxWidth > 0) {
        float width = getContentSize().width;
        // Too wide a text is squeezed sideways, so 125 in a limit of 100 gets a scale of 0.8; a
        // shorter one later returns to 1.
        setScaleX(width > m_maxWidth ? m_maxWidth / width : 1.0f);
    }
}

void SensitiveLabel::draw() {
    CCLabelBMFont::draw();
    if (m_delegate) {
        m_delegate->sensitiveLabelRefresh(this);
        return;
    }
    if (!m_watched) return;
    int32_t value = *m_watched;
    if (!m_saved.empty() && m_saved.front() == value) return;
    m_saved.assign(1, value);
    setText(value);
}
