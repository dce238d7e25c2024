/*
 * Shows short texts in one of several ways chosen by kind, and looks up tip strings from a plist
 * table. TipsCenter::addMessage first puts the matching long-lived node on the running scene, then
 * hands it the text; scene bubbles, the alert and the full-message dialog take other routes. The
 * presenters show a text at once when they have room and otherwise queue it, and delayed actions,
 * update or visit move the queue on. Attribute tips bypass that routing and need a floater layer
 * from setStage. Leaving the stage resets a presenter, so queued texts don't carry over to another
 * scene.
 */
#include "ui/TipsCenter.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalUI.h"
#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDictionary.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "core/CCString.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCPlistReader.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/FullMsgDialog.h"
#include "ui/UIHandle.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kBackgroundFrame = "textbox_xitongxiaoxi.png";
constexpr float kBarHeight = 32;
// These are distances from the top of the window down to a node's top edge. In a window 640 high
// the broadcast bar spans 532 down to 500 and the system bar 565 down to 533, so a difference
// smaller than kBarHeight would make the two bars overlap.
constexpr float kBoardcastTop = 108;
constexpr float kSystemTop = 75;
constexpr float kSceneTop = 150;
constexpr float kInstantDrop = 20;
constexpr int kSystemTextWidth = 3000;
constexpr int kBubbleTextWidth = 1000;
constexpr float kMinBubbleWidth = 280;
// Tags let stopActionByTag cancel just the slide or the pending step and leave the node's other
// actions alone.
constexpr int kSlideActionTag = 0x7153;
constexpr int kNextStepTag = 0x7154;

CCSize designSize() { return CCDirector::sharedDirector()->getWinSize(); }

// The node's on-screen rectangle (world points).
CCRect worldRect(CCNode* node) {
    const CCSize size = node->getContentSize();
    CCPoint a = node->convertToWorldSpace(CCPointZero);
    CCPoint b = node->convertToWorldSpace(ccp(size.width, size.height));
    return CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Visits the node clipped to its rectangle shrunk by `progress` at top and bottom.
template <class VisitBase>
void visitClosing(CCNode* node, int progress, VisitBase visitBase) {
    CCRect rect = worldRect(node);
    rect.origin.y += progress;
    rect.size.height = std::max(0.0f, rect.size.height - 2.0f * progress);
    beforeDraw(rect);
    visitBase();
    afterDraw();
}

// Returns the bubble and writes its size to `size`, which callers use for layout. The text gets 5
// units of margin on each side but the bubble is never narrower than kMinBubbleWidth: a text 200
// wide gives 280, one 300 wide gives 310.
CCNode* makeBubble(const std::string& text, CCSize* size) {
    CCNode* label = tips::makeText(kBubbleTextWidth, text);
    const CCSize textSize = label->getContentSize();
    *size = CCSize(std::max(kMinBubbleWidth, textSize.width + 10), kBarHeight);
    CCNode* bubble = tips::makeBackground(*size);
    bubble->setContentSize(*size);
    label->setAnchorPoint(ccp(0.5f, 0.5f));
    label->setPosition(ccp(size->width / 2, size->height / 2));
    bubble->addChild(label, 1);
    return bubble;
}
}  // namespace

CCNode* tips::makeText(int width, const std::string& text) {
    TagNode* node = TagNode::create(width, text, true, 20, 3, "Arial", "ffffff");
    node->setTextStroke(ccc3(0, 0, 0), ccc3(0, 0, 0));
    return node;
}

// Falls back to an empty node of the same size when the frame isn't in the cache, so callers can
// position and measure the result without a null check and the text still shows, only without a
// background.
CCNode* tips::makeBackground(const CCSize& size) {
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kBackgroundFrame)) {
        if (CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kBackgroundFrame)) {
            background->setPreferredSize(size);
            return background;
        }
    }
    CCNode* plain = CCNode::create();
    plain->setContentSize(size);
    return plain;
}

// ---- TipBoardcast

bool TipBoardcast::init() {
    if (!CCNode::init()) return false;
    const CCSize win = designSize();
    setContentSize(CCSize(win.width, kBarHeight));
    CCNode* background = tips::makeBackground(getContentSize());
    background->setAnchorPoint(CCPointZero);
    background->setPosition(CCPointZero);
    addChild(background);
    setAnchorPoint(ccp(0, 1));
    setPosition(ccp(0, win.height - kBoardcastTop));
    return true;
}

// Hidden until a text arrives. Entering a running scene calls this, so addMessage has to come
// after the node is added; the other way round, this would hide the fresh text.
void TipBoardcast::onEnter() {
    CCNode::onEnter();
    setVisible(false);
}

// Brings the bar back to its idle state. The pending step is stopped as well, because it would
// otherwise run against an emptied queue once the node is on stage again.
void TipBoardcast::onExit() {
    setVisible(false);
    stopActionByTag(kNextStepTag);
    m_queue.clear();
    dropText();
    m_closing = false;
    m_progress = 0;
    CCNode::onExit();
}

void TipBoardcast::addMessage(const std::string& text) {
    if (text.empty()) return;
    // A text arriving while the bar shrinks cancels the close. The old text, kept until now so
    // that it could shrink with the bar, is dropped, which leaves m_text null and lets the new one
    // show at once instead of queueing.
    if (m_closing) {
        m_closing = false;
        m_progress = 0;
        dropText();
    }
    setVisible(true);
    if (m_text) {
        m_queue.push_back(text);
        return;
    }
    showText(text);
}

void TipBoardcast::showText(const std::string& text) {
    const CCSize size = getContentSize();
    m_text = tips::makeText(static_cast<int>(size.width), text);
    m_text->setAnchorPoint(ccp(0.5f, 0.5f));
    m_text->setPosition(ccp(size.width / 2, size.height / 2));
    addChild(m_text, 1);
    // The floor of 1 keeps the division below valid for a text of zero width. The pop widens the
    // text by 6 units whatever its length: at width 194 the scale is 200 / 194, about 1.03, before
    // it settles back to 1.
    const float width = std::max(1.0f, m_text->getContentSize().width);
    m_text->runAction(CCSequence::createWithTwoActions(
        CCEaseInOut::create(CCScaleTo::create(0.15f, (width + 6) / width, 1.1f), 2),
        CCEaseInOut::create(CCScaleTo::create(0.12f, 1, 1), 2)));
    // An action, not a one-off timer: the next step re-arms it from inside its own call.
    stopActionByTag(kNextStepTag);
    CCAction* next = CCSequence::createWithTwoActions(CCDelayTime::create(tips::kShowSeconds),
                                                      CCCallFunc::create(this, callfunc_selector(TipBoardcast::nextStep)));
    next->setTag(kNextStepTag);
    runAction(next);
}

void TipBoardcast::nextStep() {
    // With nothing waiting the text stays in place and only the flag is set; visit then shrinks
    // the bar and removes the text at the end.
    if (m_queue.empty()) {
        m_closing = true;
        m_progress = 0;
        return;
    }
    dropText();
    std::string next = m_queue.front();
    m_queue.pop_front();
    showText(next);
}

void TipBoardcast::dropText() {
    if (!m_text) return;
    m_text->removeFromParentAndCleanup(true);
    m_text = nullptr;
}

// Each drawn frame moves the close on by one step, so its speed follows the frame rate and it
// stands still while the node isn't visited. The state is reset only after the last clipped draw.
void TipBoardcast::visit() {
    if (!m_closing || !isVisible()) {
        CCNode::visit();
        return;
    }
    visitClosing(this, m_progress, [this] { CCNode::visit(); });
    m_progress += tips::kClosingStep;
    if (m_progress >= tips::kClosingEnd) {
        m_progress = 0;
        m_closing = false;
        dropText();
        setVisible(false);
    }
}

// ---- TipSystem

TipSystem::~TipSystem() { setText(nullptr); }

bool TipSystem::init() {
    if (!CCNode::init()) return false;
    const CCSize win = designSize();
    setContentSize(CCSize(win.width, kBarHeight));
    CCNode* background = tips::makeBackground(getContentSize());
    background->setAnchorPoint(CCPointZero);
    background->setPosition(CCPointZero);
    addChild(background, 0, kBackgroundTag);
    setAnchorPoint(ccp(0, 1));
    setPosition(ccp(0, win.height - kSystemTop));
    return true;
}

// Retains the new node before releasing the old one, so passing the node already held is harmless.
// The reference is needed because the text removes itself from the bar when its move ends, while
// update still reads its position and parent.
void TipSystem::setText(CCNode* text) {
    if (text) text->retain();
    if (m_text) m_text->release();
    m_text = text;
}

void TipSystem::onEnter() {
    CCNode::onEnter();
    setVisible(false);
    scheduleUpdate();
}

void TipSystem::onExit() {
    setVisible(false);
    m_queue.clear();
    m_scrolling = false;
    setText(nullptr);
    // m_text holds just the latest text, but earlier ones may still be scrolling out, so every
    // child except the background is removed. The loop runs backwards because each removal shifts
    // the children after it.
    CCArray* children = getChildren();
    for (unsigned i = children ? children->count() : 0; i > 0; --i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i - 1));
        if (child->getTag() != kBackgroundTag) removeChild(child, true);
    }
    unscheduleUpdate();
    CCNode::onExit();
}

void TipSystem::addMessage(const std::string& text) {
    if (text.empty()) return;
    setVisible(true);
    if (m_scrolling) {
        m_queue.push_back(text);
        return;
    }
    startText(text);
}

void TipSystem::startText(const std::string& text) {
    const CCSize size = getContentSize();
    CCNode* node = tips::makeText(kSystemTextWidth, text);
    node->setAnchorPoint(ccp(0, 0.5f));
    node->setPosition(ccp(size.width, size.height / 2));
    addChild(node, 1);
    // The text starts with its left end at the bar's right edge and travels its own width plus the
    // window's. A text 400 wide in a window 960 wide moves 1360 units in 13.6 seconds and stops at
    // x = -400, its right end at 0.
    const float distance = node->getContentSize().width + designSize().width;
    node->runAction(CCSequence::createWithTwoActions(CCMoveBy::create(distance / kSpeed, ccp(-distance, 0)),
                                                     CCRemoveSelf::create(true)));
    setText(node);
    m_scrolling = true;
}

// Watches only the latest text. With the sizes above, its right end starts at 1360 and must come
// down to 960 - 290 = 670 before a queued text follows, after about 6.9 seconds. A text queued
// later than that starts on the next update. The bar hides only when the queue is empty and the
// last text is out.
void TipSystem::update(float dt) {
    if (!m_scrolling || !m_text) return;
    const float rightEnd = m_text->getPositionX() + m_text->getContentSize().width;
    if (!m_queue.empty()) {
        if (rightEnd <= getContentSize().width - kFollowGap) {
            std::string next = m_queue.front();
            m_queue.pop_front();
            startText(next);  // the previous text scrolls out on its own
        }
        return;
    }
    // The move ends with the right end exactly at 0 and the text removing itself.
    if (rightEnd <= 0 || !m_text->getParent()) {
        m_scrolling = false;
        setText(nullptr);
        setVisible(false);
    }
}

// ---- TipInstance

bool TipInstance::init() {
    if (!CCNode::init()) return false;
    const CCSize win = designSize();
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_home = ccp(win.width / 2, win.height / 2 - kInstantDrop);
    setPosition(m_home);
    return true;
}

// The bubbles' actions are stopped before removal so that no bubbleDone arrives for them, and the
// node returns to m_home in case a slide was cut short.
void TipInstance::onExit() {
    for (CCNode* bubble : m_bubbles) {
        bubble->stopAllActions();
        removeChild(bubble, true);
    }
    m_bubbles.clear();
    m_queue.clear();
    stopActionByTag(kSlideActionTag);
    setPosition(m_home);
    CCNode::onExit();
}

void TipInstance::addMessage(const std::string& text) {
    if (text.empty()) return;
    if (static_cast<int>(m_bubbles.size()) >= tips::kMaxInstantBubbles) {
        m_queue.push_back(text);
        return;
    }
    CCSize size;
    CCNode* bubble = makeBubble(text, &size);
    bubble->setAnchorPoint(ccp(0.5f, 0.5f));
    bubble->setPosition(CCPointZero);
    // Older bubbles go up by the new height while the whole node jumps down by the same amount, so
    // at rest they seem not to move at first. With height 32, an older bubble goes to 32 and the
    // node to home - 32, and the slide then lifts the stack in 0.25 seconds. A slide in progress
    // is stopped first, or two moves would fight over the position.
    if (!m_bubbles.empty()) {
        for (CCNode* older : m_bubbles) older->setPositionY(older->getPositionY() + size.height);
        stopActionByTag(kSlideActionTag);
        setPosition(ccp(m_home.x, m_home.y - size.height));
        CCAction* slide = CCMoveTo::create(0.25f, m_home);
        slide->setTag(kSlideActionTag);
        runAction(slide);
    }
    addChild(bubble, 1);
    m_bubbles.push_back(bubble);
    bubble->runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(tips::kShowSeconds), CCCallFuncN::create(this, callfuncN_selector(TipInstance::bubbleDone))));
}

// Runs when a bubble's time is up. A bubble no longer in the list is ignored. The erase comes
// before the queue is read, so addMessage finds a free place and shows the next text instead of
// putting it back at the end of the queue.
void TipInstance::bubbleDone(CCNode* bubble) {
    auto it = std::find(m_bubbles.begin(), m_bubbles.end(), bubble);
    if (it == m_bubbles.end()) return;
    m_bubbles.erase(it);
    bubble->retain();
    bubble->autorelease();  // its own action is running this call
    removeChild(bubble, true);
    if (!m_queue.empty()) {
        std::string next = m_queue.front();
        m_queue.pop_front();
        addMessage(next);
    }
}

// ---- TipScene

namespace {
// Shared by all TipScene nodes, since each node lives for one text only. g_sceneBubble isn't
// retained; finish and onExit clear it before the node can go away.
bool g_sceneShowing = false;
std::deque<std::string> g_sceneQueue;
TipScene* g_sceneBubble = nullptr;
}  // namespace

// Null and empty texts are ignored. The text is always queued first, so showNext has a single
// source; if no scene is running it stays queued and the next addMessage tries again.
void TipScene::addMessage(const char* text) {
    if (!text || !*text) return;
    g_sceneQueue.emplace_back(text);
    if (!g_sceneShowing) showNext();
}

bool TipScene::isShowing() { return g_sceneShowing; }
size_t TipScene::queued() { return g_sceneQueue.size(); }
TipScene* TipScene::current() { return g_sceneBubble; }

TipScene* TipScene::make(const std::string& text) {
    TipScene* node = new TipScene();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    CCSize size;
    CCNode* bubble = makeBubble(text, &size);
    bubble->setAnchorPoint(CCPointZero);
    bubble->setPosition(CCPointZero);
    node->setContentSize(size);
    node->addChild(bubble);
    return node;
}

// Takes one text off the queue and puts its bubble on the running scene. The scene check comes
// before the pop, so a text isn't lost when there is nowhere to show it. Every early return clears
// g_sceneShowing, otherwise addMessage would never call this again.
void TipScene::showNext() {
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (g_sceneQueue.empty() || !scene || !scene->isRunning()) {
        g_sceneShowing = false;
        return;
    }
    std::string text = g_sceneQueue.front();
    g_sceneQueue.pop_front();
    TipScene* node = make(text);
    if (!node) {
        g_sceneShowing = false;
        return;
    }
    const CCSize win = designSize();
    node->setAnchorPoint(ccp(0.5f, 1));
    node->setPosition(ccp(win.width / 2, win.height - kSceneTop));
    g_sceneShowing = true;
    g_sceneBubble = node;
    scene->addChild(node);
    node->scheduleOnce(schedule_selector(TipScene::timeUp), tips::kShowSeconds);
}

// Only starts the close; visit does the shrinking and then calls finish, so the next bubble waits
// for the close as well as for the 2 seconds.
void TipScene::timeUp(float dt) {
    m_closing = true;
    m_progress = 0;
}

void TipScene::visit() {
    if (!m_closing) {
        CCNode::visit();
        return;
    }
    visitClosing(this, m_progress, [this] { CCNode::visit(); });
    m_progress += tips::kClosingStep;
    if (m_progress >= tips::kClosingEnd) finish();
}

void TipScene::finish() {
    if (m_finished) return;
    // Must be set before the removal below: that triggers onExit, which would otherwise take this
    // for a scene going away and clear the queue that showNext is about to read.
    m_finished = true;
    m_closing = false;
    if (g_sceneBubble == this) g_sceneBubble = nullptr;
    // Keeps the node alive until the autorelease pool drains, because its own visit is still on
    // the call stack when the parent lets go of it.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
    showNext();
}

void TipScene::onExit() {
    // Gone with its scene before its time: the queue belonged to that scene, and the next scene
    // must be able to show bubbles again.
    if (!m_finished) {
        m_finished = true;
        if (g_sceneBubble == this) g_sceneBubble = nullptr;
        g_sceneShowing = false;
        g_sceneQueue.clear();
    }
    CCNode::onExit();
}

// ---- TipRoleAttribute

namespace {
struct AttributeImage {
    int attrId;
    int image;
};
// Pairs an attribute id with the number used in its picture's file name. An id without a row
// yields 0 from imageFor, and buildTip then makes no tip.
constexpr AttributeImage kAttributeImages[] = {
    {63, 11}, {64, 12}, {65, 13}, {66, 14}, {72, 1}, {73, 6}, {74, 2}, {75, 7},
    {76, 3},  {77, 8},  {78, 4},  {79, 9},  {80, 5}, {81, 10}, {132, 15},
};
// A missing frame is logged and replaced by a sprite of zero size, so the tip is still built and
// the glyphs after it close up without a gap.
CCSprite* frameSprite(const char* name) {
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        return CCSprite::createWithSpriteFrameName(name);
    }
    CCLog("tips: no sprite frame %s", name);
    CCSprite* sprite = CCSprite::create();
    sprite->setContentSize(CCSizeZero);
    return sprite;
}
}  // namespace

TipRoleAttribute::~TipRoleAttribute() {
    for (CCNode* tip : m_waiting) tip->release();
}

int TipRoleAttribute::imageFor(int attrId) {
    for (const AttributeImage& row : kAttributeImages) {
        if (row.attrId == attrId) return row.image;
    }
    return 0;
}

// Lays the picture and then one sprite per character from left to right, with x as the running
// width. For attribute 63 and delta -25 the frames are zhandoutishi_r_11.png, r_-.png, r_2.png and
// r_5.png. A delta of 0 counts as a gain and shows "+0". The 16 characters hold any 32-bit int
// with its sign.
CCNode* TipRoleAttribute::buildTip(int attrId, int delta) {
    const int image = imageFor(attrId);
    if (image == 0) return nullptr;
    const char set = delta < 0 ? 'r' : 'g';
    char name[64];
    std::snprintf(name, sizeof name, "zhandoutishi_%c_%02d.png", set, image);
    CCNode* tip = CCNode::create();
    CCSprite* picture = frameSprite(name);
    picture->setAnchorPoint(CCPointZero);
    picture->setPosition(CCPointZero);
    tip->addChild(picture);
    float x = picture->getContentSize().width;
    float height = picture->getContentSize().height;

    char digits[16];
    std::snprintf(digits, sizeof digits, "%+d", delta);
    for (const char* c = digits; *c; ++c) {
        std::snprintf(name, sizeof name, "%c_%c.png", set, *c);
        CCSprite* glyph = frameSprite(name);
        glyph->setAnchorPoint(CCPointZero);
        glyph->setPosition(ccp(x, 0));
        tip->addChild(glyph);
        x += glyph->getContentSize().width;
        height = std::max(height, glyph->getContentSize().height);
    }
    tip->setAnchorPoint(ccp(0.5f, 0));
    tip->setContentSize(CCSize(x, height));
    return tip;
}

namespace {
CCNode* g_floaterLayer = nullptr;  // retained, so a scene that forgets to take it back leaves nothing dangling
constexpr int kNextTipTag = 0x7155;
TipRoleAttribute::PointSource g_heroTitle = nullptr;
}  // namespace

// Replaces the layer and the position source together, retaining the new layer before releasing
// the old, so setting the same layer twice works. It starts nothing itself: tips already waiting
// begin with the next addMessage.
void TipRoleAttribute::setStage(CCNode* floaterLayer, PointSource heroTitle) {
    if (floaterLayer) floaterLayer->retain();
    if (g_floaterLayer) g_floaterLayer->release();
    g_floaterLayer = floaterLayer;
    g_heroTitle = heroTitle;
}

void TipRoleAttribute::addMessage(const int& attrId, const int& delta) {
    CCNode* tip = buildTip(attrId, delta);
    if (!tip) return;
    tip->retain();
    m_waiting.push_back(tip);
    // Without a stage showNext leaves the tips waiting, so the list is capped here: the 33rd tip
    // pushes out and releases the oldest.
    if (m_waiting.size() > kMaxWaiting) {
        m_waiting.front()->release();
        m_waiting.erase(m_waiting.begin());
    }
    if (!m_showing) showNext();
}

// Starts one tip and arms the timer for the next. A tip rises for 1.2 seconds but the next starts
// after 0.35, so up to four are on screen at once, about 29 units apart (100 * 0.35 / 1.2). The
// hero's position is read only when this node joins the layer, so tips that follow while it stays
// there rise from the same point.
void TipRoleAttribute::showNext() {
    if (m_waiting.empty() || !g_floaterLayer || !g_heroTitle) {
        m_showing = false;
        return;
    }
    // Still on a floater layer that has left the stage: start again on the current one.
    if (getParent() && !isRunning()) removeFromParentAndCleanup(true);
    if (!getParent()) {
        CCPoint at = g_heroTitle();
        at.y += 20;
        setPosition(g_floaterLayer->convertToNodeSpace(at));
        g_floaterLayer->addChild(this);
    }
    m_showing = true;
    CCNode* tip = m_waiting.front();
    m_waiting.erase(m_waiting.begin());
    tip->setPosition(CCPointZero);
    addChild(tip);
    tip->release();  // the node holds it now
    tip->runAction(CCSequence::createWithTwoActions(CCMoveBy::create(kRiseSeconds, ccp(0, kRise)),
                                                    CCRemoveSelf::create(true)));
    CCAction* next = CCSequence::createWithTwoActions(CCDelayTime::create(kNextSeconds),
                                                      CCCallFunc::create(this, callfunc_selector(TipRoleAttribute::nextDue)));
    next->setTag(kNextTipTag);
    runAction(next);
}

void TipRoleAttribute::nextDue() {
    m_showing = false;
    showNext();
}

// Releases the references that m_waiting holds and clears m_showing; if that flag stayed set,
// addMessage would never start the display again, as the timer that resets it is stopped here.
void TipRoleAttribute::onExit() {
    for (CCNode* tip : m_waiting) tip->release();
    m_waiting.clear();
    m_showing = false;
    stopActionByTag(kNextTipTag);
    removeAllChildrenWithCleanup(true);
    CCNode::onExit();
}

// ---- TipsCenter

TipsCenter::TipsCenter() {
    init();
    std::string text = ResManager::shared()->readConfigData(kConfigTipStrings);
    if (!text.empty()) {
        CCObject* root = CCPlistReader::newRootWithData(text.data(), static_cast<unsigned>(text.size()));
        m_tipStrings = dynamic_cast<CCDictionary*>(root);
        if (!m_tipStrings && root) root->release();
    }
    m_boardcast = TipBoardcast::create();
    m_boardcast->retain();
    m_system = TipSystem::create();
    m_system->retain();
    m_instant = TipInstance::create();
    m_instant->retain();
    m_roleAttribute = TipRoleAttribute::create();
    m_roleAttribute->retain();
}

TipsCenter::~TipsCenter() {
    for (CCNode* node : {static_cast<CCNode*>(m_boardcast), static_cast<CCNode*>(m_system),
                         static_cast<CCNode*>(m_instant), static_cast<CCNode*>(m_roleAttribute)}) {
        if (!node) continue;
        if (node->getParent()) node->removeFromParentAndCleanup(true);
        node->release();
    }
    if (m_tipStrings) m_tipStrings->release();
}

// Makes sure the node hangs on the running scene. A node has one parent at most, so it must leave
// a stale one before addChild. If it is already on a running parent nothing happens, and texts in
// progress go on undisturbed.
void TipsCenter::onStage(CCNode* node) {
    // Still held by a scene that was pushed away: move to the one on screen.
    if (node->getParent() && !node->isRunning()) node->removeFromParentAndCleanup(true);
    if (node->getParent()) return;
    if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) scene->addChild(node);
}

// For the first three kinds onStage must precede the presenter's addMessage, because entering the
// scene hides the two bars and addMessage makes them visible again. A kind outside the enum is
// only logged.
void TipsCenter::addMessage(std::string text, int kind) {
    CCLog("SYSTEM_MSG: %s", text.c_str());
    switch (kind) {
        case kBroadcast:
            onStage(m_boardcast);
            m_boardcast->addMessage(text);
            break;
        case kSystem:
            onStage(m_system);
            m_system->addMessage(text);
            break;
        case kInstant:
            onStage(m_instant);
            m_instant->addMessage(text);
            break;
        case kScene:
            TipScene::addMessage(text.c_str());
            break;
        case kAlert:
            AlertView::Instance()->show(text.c_str());
            break;
        case kFullMessage: {
            UIHandle* root = UIHandle::Instance();
            // One full message at a time: if the UI root already has a child with this tag, the
            // new text is dropped, not queued.
            if (root->getChildByTag(tips::kFullMsgDialogTag)) break;
            registerLayoutClass<FullMsgDialogLoader>("FullMsgDialog");
            FullMsgDialog* dialog = FullMsgDialog::createFile("FullMsgDialog", "ccb/ccb/");
            if (!dialog) break;
            dialog->setMsgInfo(text);
            root->addChild(dialog, tips::kFullMsgDialogTag);
            break;
        }
        default:
            break;
    }
}

std::string TipsCenter::getTipString(const std::string& key) {
    if (!m_tipStrings) return "";
    const CCString* text = m_tipStrings->valueForKey(key);
    return text ? text->getCString() : "";
}
