/*
 * Runs a notice through its life. shared() drops the notice before it and hands out an empty one,
 * show() builds its label and bar, adds it through UIHandle and starts the timer, and step()
 * holds, fades and removes it. g_current links the calls: it is a plain pointer without a
 * reference, so it is cleared on replacement, at the end of the fade and in the destructor.
 */
#include "ui/FadeAlertView.h"

#include "core/CCDirector.h"
#include "core/CCProtocols.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/UIHandle.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kBarFrame = "title_bar.png";
constexpr float kBarHeight = 40;
constexpr float kAboveCentre = 50;
FadeAlertView* g_current = nullptr;
}  // namespace

FadeAlertView* FadeAlertView::shared() {
    if (g_current) {
        FadeAlertView* old = g_current;
        // Cleared before the removal, so current() already answers null while the old notice is
        // torn down, and stays null if init() fails below.
        g_current = nullptr;
        old->unschedule(schedule_selector(FadeAlertView::step));
        if (old->getParent()) old->removeFromParentAndCleanup(true);
    }
    FadeAlertView* notice = new FadeAlertView();
    if (!notice->init()) {
        delete notice;
        return nullptr;
    }
    // The pool holds the sole reference, so a caller that does not show the notice soon has to
    // retain it.
    notice->autorelease();
    g_current = notice;
    return notice;
}

FadeAlertView* FadeAlertView::current() { return g_current; }

FadeAlertView::~FadeAlertView() {
    if (g_current == this) g_current = nullptr;
}

void FadeAlertView::show(std::string text, const ccColor3B& colour, int fontSize, const char* fontName) {
    if (m_label) return;  // shown once
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCPoint at(win.width / 2, win.height / 2 + kAboveCentre);
    m_label = CCLabelTTF::create(text.c_str(), fontName ? fontName : "Arial", static_cast<float>(fontSize));
    m_label->setColor(colour);
    const CCSize barSize(win.width * 0.8f, kBarHeight);
    CCScale9Sprite* bar = nullptr;
    // The frame is looked up first; without it a plain node of the same size stands in, and
    // m_background is still set for step().
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kBarFrame)) {
        bar = CCScale9Sprite::createWithSpriteFrameName(kBarFrame);
    }
    if (bar) {
        bar->setPreferredSize(barSize);
        m_background = bar;
    } else {
        m_background = CCNode::create();
        m_background->setContentSize(barSize);
    }
    // The background goes first, because children of equal z order are drawn in the order they
    // were added.
    for (CCNode* node : {m_background, static_cast<CCNode*>(m_label)}) {
        node->setAnchorPoint(ccp(0.5f, 0.5f));
        node->setPosition(at);
        addChild(node);
    }
    UIHandle::Instance()->addChild(this);
    schedule(schedule_selector(FadeAlertView::step), kStepSeconds);
}

void FadeAlertView::step(float dt) {
    if (m_elapsed < m_hold) {
        m_elapsed += dt;
        return;
    }
    // The fade counts ticks, not dt: from 255 in steps of 5 it takes 51 ticks, about 1.5 s at 0.03
    // s each. The comparison keeps the value from going below 0.
    m_opacity = m_opacity > kOpacityStep ? m_opacity - kOpacityStep : 0;
    const auto opacity = static_cast<unsigned char>(m_opacity);
    m_label->setOpacity(opacity);
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_background)) rgba->setOpacity(opacity);
    if (m_opacity == 0) {
        unschedule(schedule_selector(FadeAlertView::step));
        if (g_current == this) g_current = nullptr;
        // The removal may drop the last owner's reference; this pair keeps the object alive until
        // the pool drains, after step() has returned.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}
