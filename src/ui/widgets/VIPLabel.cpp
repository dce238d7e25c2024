/*
 * Shows a level as digits over a badge picture and greys the badge at level 0. In visit() an
 * auto-refreshing, visible badge polls its source before drawing, and setLevel does the work when
 * the number differs. The digits are created on the first level set and reused after that.
 */
#include "ui/widgets/VIPLabel.h"

#include <string>

#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/widgets/GraySprite.h"

USING_NS_CC;

VIPLabel* VIPLabel::create(char style) {
    if (style != 0 && style != 1) return nullptr;
    auto* label = new VIPLabel();
    if (!label->initWithStyle(style)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool VIPLabel::initWithStyle(char style) {
    m_style = style;
    const char* picture = style == 0 ? kFlagPicture : kPanelPicture;
    // The picture is a sheet frame on the device; a loose file or nothing (an empty badge) also works.
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(picture)) {
        return initWithSpriteFrame(frame);
    }
    return initWithFile(picture) || init();
}

void VIPLabel::setLevel(const char& level) {
    // Gives the same number whether the platform's char is signed or not: the byte 200 becomes -56
    // on both, so the comparison with the last level holds.
    const int value = static_cast<unsigned char>(level) > 127 ? static_cast<signed char>(level) : level;
    if (value == m_lastLevel) return;
    m_lastLevel = value;
    const std::string text = std::to_string(value);
    if (!m_digits) {
        m_digits = CCLabelAtlas::create(text.c_str(), kDigitsFont, 19, 24, '0');
        if (m_digits) {
            m_digits->setAnchorPoint(CCPoint(0, 0.5f));
            if (m_style == 0) {
                m_digits->setPosition(CCPoint(97, 21));
            } else {
                m_digits->setPosition(CCPoint(42, 8));
                m_digits->setScale(0.65f);
            }
            addChild(m_digits);
        }
    } else {
        m_digits->setString(text.c_str());
    }
    const bool gray = value == 0;
    // The grey state is applied on a change between zero and non-zero, not for a step such as 3 to
    // 4.
    if (gray != m_gray) {
        m_gray = gray;
        GraySprite::setIsGray(this, gray);
        if (m_digits) GraySprite::setIsGray(m_digits, gray);
    }
    // Level 0 shows the grey picture without a number.
    if (m_digits) m_digits->setVisible(!gray);
}

void VIPLabel::visit() {
    if (m_autoRefresh && m_levelSource && isVisible()) {
        const int level = m_levelSource();
        if (level != m_lastLevel) setLevel(static_cast<char>(level));
    }
    CCSprite::visit();
}
