/*
 * Builds a text bubble from a stretchable background sprite and a parsed markup node, and runs its
 * life through actions on that background. One layout routine serves both creation and refill, so
 * the height follows the text each time. Entering the stage or refilling starts a timed sequence
 * whose last action hides the bubble but leaves it on its parent. The caller's pointer therefore
 * stays usable for the next tip.
 */
#include "hud/panels/PropertyTips.h"

#include <algorithm>

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCTouch.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/TagParser.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kTextMargin = 8;
constexpr float kTextTop = 10;
constexpr float kTextExtra = 20;
constexpr int16_t kRowInterval = 10;
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kBlack = {0, 0, 0};
}  // namespace

PropertyTips* PropertyTips::create(const CCSize& size, const char* bgFrame, const std::string& text, int holdSeconds,
                                   float fadeSeconds) {
    // A new object starts with one reference, so a failed init can delete it directly. On success
    // the autorelease pool takes that reference, and the bubble lives on only if it is added to a
    // parent or retained.
    auto* tips = new PropertyTips();
    if (!tips->initTips(size, bgFrame, text, holdSeconds, fadeSeconds)) {
        delete tips;
        return nullptr;
    }
    tips->autorelease();
    return tips;
}

PropertyTips::~PropertyTips() = default;

void PropertyTips::showOn(CCNode* page, PropertyTips*& open, const std::string& text, const CCPoint& point) {
    // open is the caller's own pointer and stays set after the bubble has faded, so this branch
    // also revives a hidden one.
    if (open) {
        open->setPosition(point);
        open->updateTips(text);
        return;
    }
    open = create(CCSize(369, kMinHeight), "tips_panel.png", text, 5, 0.2f);
    if (!open) return;
    open->setPosition(point);
    page->addChild(open);
}

bool PropertyTips::initTips(const CCSize& size, const char* bgFrame, const std::string& text, int holdSeconds,
                            float fadeSeconds) {
    if (!CCNode::init()) return false;
    m_holdSeconds = holdSeconds;
    m_fadeSeconds = fadeSeconds;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_tagParser = std::make_unique<TagParser>();
    m_tagParser->setRowInterval(kRowInterval);
    m_bgSprite = CCScale9Sprite::createWithSpriteFrameName(bgFrame);
    // Later code uses m_bgSprite without a null check, so an unknown frame name falls back to an
    // empty sprite.
    if (!m_bgSprite) m_bgSprite = CCScale9Sprite::create();
    addChild(m_bgSprite);
    // The size must be set before the layout, which reads its width from here.
    setContentSize(size);
    layoutText(text, size.height);
    return true;
}

// Overwrites m_tagNode, so an earlier text node must already have been dropped.
void PropertyTips::layoutText(const std::string& text, float minHeight) {
    std::string markup;
    TagParser::addText(markup, kWhite, kTextSize, text);
    const float width = getContentSize().width;
    m_tagNode = m_tagParser->makeTag(static_cast<int>(width - 2 * kTextMargin), markup, false, 0, 0, "Arial", "ffffff");
    float textHeight = 0;
    if (m_tagNode) {
        m_tagNode->setTextStroke(kBlack, kBlack);
        textHeight = m_tagNode->getContentSize().height;
    }
    // A text 60 high needs 80 and stays at a minimum of 91, while one 100 high makes the bubble
    // 120.
    const CCSize size(width, std::max(minHeight, textHeight + kTextExtra));
    setContentSize(size);
    m_bgSprite->setPreferredSize(size);
    m_bgSprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_bgSprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    if (m_tagNode) {
        m_tagNode->setAnchorPoint(CCPoint(0, 1));
        // With the top-left anchor, the text hangs from the upper edge: at height 91 its top lies
        // at y 81.
        m_tagNode->setPosition(CCPoint(kTextMargin, size.height - kTextTop));
        m_bgSprite->addChild(m_tagNode);
    }
}

void PropertyTips::dropText() {
    if (m_tagNode) m_tagNode->removeFromParentAndCleanup(true);
    m_tagNode = nullptr;
}

void PropertyTips::hidden() {
    dropText();
    setVisible(false);
}

void PropertyTips::showTips() {
    setVisible(true);
    // A sequence left running would call hidden in the middle of the new showing.
    m_bgSprite->stopAllActions();
    m_bgSprite->setOpacity(0);
    m_bgSprite->runAction(CCSequence::create(CCFadeIn::create(m_fadeSeconds), CCDelayTime::create(static_cast<float>(m_holdSeconds)),
                                             CCFadeOut::create(m_fadeSeconds),
                                             CCCallFunc::create(this, callfunc_selector(PropertyTips::hidden)), nullptr));
}

void PropertyTips::updateTips(const std::string& text) {
    dropText();
    layoutText(text, kMinHeight);
    showTips();
}

void PropertyTips::hideTips() {
    const unsigned char opacity = m_bgSprite->getOpacity();
    if (opacity == 0) return;
    m_bgSprite->stopAllActions();
    dropText();
    // The fade shortens with the opacity left: from 102 of 255 a 0.2 s fade takes 0.08 s.
    m_bgSprite->runAction(CCSequence::create(CCFadeTo::create(opacity / 255.0f * m_fadeSeconds, 0),
                                             CCCallFunc::create(this, callfunc_selector(PropertyTips::hidden)), nullptr));
}

// Touches come through the window root, which asks every touch delegate inside a window.
void PropertyTips::onEnter() {
    CCNode::onEnter();
    showTips();
}

bool PropertyTips::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    if (!isVisible()) return false;
    // Fading starts before the hit test, so a touch outside the bubble closes it too; the result
    // only tells whether the touch was inside.
    hideTips();
    const CCPoint local = convertTouchToNodeSpace(touch);
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}
