/*
 * Puts a text label and an optional glow sprite under one node and runs the glow across the text
 * in an endless loop. The text goes through restartSweep whenever it changes, because the loop's
 * end points come from the label's width.
 */
#include "roles/ShiningLabel.h"

#include <GLES2/gl2.h>

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"

USING_NS_CC;

ShiningLabel* ShiningLabel::create(const std::string& text) {
    auto* label = new ShiningLabel();
    if (!label->initWithString(text)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool ShiningLabel::initWithString(const std::string& text) {
    if (!CCNode::init()) return false;
    // A failed bitmap font leads to the system font label, so m_label may be either class and the
    // methods below reach it through the interfaces both share.
    if (CCLabelBMFont* bitmap = CCLabelBMFont::create(text.c_str(), kFont))
        m_label = bitmap;
    else
        m_label = CCLabelTTF::create(text.c_str(), kFallbackFont, kFallbackSize);
    if (!m_label) return false;
    addChild(m_label);
    if ((m_glow = CCSprite::create(kGlowPicture))) {
        m_glow->setScaleX(kGlowScaleX);
        m_glow->setScaleY(kGlowScaleY);
        m_glow->setSkewX(kGlowSkew);
        m_glow->setOpacity(kGlowOpacity);
        // Additive blending: the glow brightens the text under it instead of covering it.
        m_glow->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
        addChild(m_glow, 1);
    }
    restartSweep();
    return true;
}

void ShiningLabel::restartSweep() {
    if (!m_glow) return;
    m_glow->stopAllActions();
    // The label is centred on this node; the glow runs along its middle from edge to edge.
    const CCSize size = m_label->getContentSize();
    const CCPoint left(-size.width / 2, 0), right(size.width / 2, 0);
    m_glow->setPosition(left);
    // One round is place left, move for 1 s, then wait 2 s at the right edge. A label 100 wide
    // sends the glow from -50 to 50.
    CCFiniteTimeAction* sweep = CCSequence::createWithList(
        {CCPlace::create(left), CCMoveTo::create(kSweepSeconds, right), CCDelayTime::create(kPeriodSeconds - kSweepSeconds)});
    m_glow->runAction(CCRepeatForever::create(static_cast<CCActionInterval*>(sweep)));
}

void ShiningLabel::setString(const std::string& text) {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(m_label)) label->setString(text.c_str());
    // The new text may have another width, so the old end points no longer fit.
    restartSweep();
}

std::string ShiningLabel::getString() const {
    auto* label = dynamic_cast<CCLabelProtocol*>(m_label);
    const char* text = label ? label->getString() : nullptr;
    return text ? text : "";
}

void ShiningLabel::setColor(const ccColor3B& colour) {
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_label)) rgba->setColor(colour);
}

ccColor3B ShiningLabel::getColor() const {
    auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_label);
    return rgba ? rgba->getColor() : ccc3(255, 255, 255);
}
