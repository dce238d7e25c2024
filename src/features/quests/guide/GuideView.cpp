/*
 * Puts a tutorial step over the current screen: a marked target area, an animated pointer with
 * ripples, and a talk. GuideView measures the target node, hands its rectangle to a new
 * GuideShader and places the talk on the other half of the screen. GuideShader dims the
 * surroundings with four panels when the type asks for it, and holds the pointer. The view claims
 * touches while it is on stage: a touch inside a dimmed step's hole is passed on, any other
 * advances the talk. Calling initWithData again moves the same view to its next step.
 */
#include "features/quests/guide/GuideView.h"

#include <GLES2/gl2.h>

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "core/ccMacros.h"
#include "features/quests/guide/GuideTalk.h"
#include "gfx/CCAnimation.h"
#include "gfx/CCDrawingPrimitives.h"
#include "core/CCScene.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/UIHandle.h"
#include "world/GameScene.h"

USING_NS_CC;

namespace {

template <class T>
T* made(T* node) {
    // On success the autorelease pool holds the sole reference, so the caller must add the node to
    // a parent or retain it. On failure nothing else refers to it yet and it can be deleted
    // directly.
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

CCSpriteFrame* frameNamed(const char* name) {
    return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

}  // namespace

// ---- LineBox

LineBox* LineBox::create() { return made(new LineBox()); }

void LineBox::draw() {
    const CCSize& size = getContentSize();
    glLineWidth(1);
    ccDrawColor4B(255, 255, 0, 255);
    ccDrawRect(CCPointZero, CCPoint(size.width, size.height));
    // The drawing colour is shared by the primitive calls, so it is put back to white for whatever
    // draws next.
    ccDrawColor4B(255, 255, 255, 255);
}

// ---- Ripple

Ripple* Ripple::create() { return made(new Ripple()); }

void Ripple::onEnter() {
    CCNode::onEnter();
    schedule(schedule_selector(Ripple::addRipple), kInterval);
}

void Ripple::onExit() {
    unschedule(schedule_selector(Ripple::addRipple));
    // Rings still in flight are dropped, so a later onEnter starts with an empty node.
    removeAllChildrenWithCleanup(true);
    CCNode::onExit();
}

void Ripple::addRipple(float) {
    CCSpriteFrame* frame = frameNamed(kRingFrame);
    if (!frame) return;
    CCSprite* ring = CCSprite::createWithSpriteFrame(frame);
    ring->setScale(0.1f);
    ring->setOpacity(0);
    CCFiniteTimeAction* fade = CCSequence::createWithTwoActions(CCFadeTo::create(0.6f, 255), CCFadeTo::create(0.6f, 0));
    // Each ring lives 1.2 seconds: it grows from 0.1 to 1.2 throughout, reaches full opacity at
    // 0.6 seconds, fades out by the end and then removes itself.
    ring->runAction(CCSequence::createWithTwoActions(CCSpawn::createWithTwoActions(CCScaleTo::create(1.2f, 1.2f), fade),
                                                     CCRemoveSelf::create()));
    addChild(ring);
}

// ---- GuideArrow

GuideArrow* GuideArrow::create(GuideArrowDir dir) {
    auto* arrow = new GuideArrow();
    if (arrow->initWithDir(dir)) {
        arrow->autorelease();
        return arrow;
    }
    delete arrow;
    return nullptr;
}

bool GuideArrow::initWithDir(GuideArrowDir dir) {
    CCSpriteFrame* frame = frameNamed(kFirstFrame);
    // Without the guide sheet the finger is an empty sprite, so the step still shows its hole.
    if (frame ? !initWithSpriteFrame(frame) : !init()) return false;
    if (!frame) CCLog("guide arrow: no frame %s", kFirstFrame);
    m_dir = dir;
    // The anchor is the spot of the picture that lands on the target, and rotation turns around
    // it. Flipping does not move the anchor, so the flipped cases mirror it by hand: 0.08 becomes
    // 1 - 0.08 = 0.92. A value outside 0 to 3 keeps the sprite's default anchor and orientation.
    switch (dir) {
    case 0:
        setAnchorPoint(CCPoint(0.08f, 0.82f));
        break;
    case 1:
        setAnchorPoint(CCPoint(0.92f, 0.82f));
        setFlipX(true);
        break;
    case 2:
        setAnchorPoint(CCPoint(0.08f, 0.82f));
        setRotation(-90);
        break;
    case 3:
        setAnchorPoint(CCPoint(0.92f, 0.82f));
        setRotation(90);
        setFlipX(true);
        break;
    default:
        break;
    }
    Ripple* ripple = Ripple::create();
    const CCSize& size = getContentSize();
    const CCPoint& anchor = getAnchorPoint();
    // Child positions count from the lower left corner, so the anchor fraction is turned into
    // points: a 100 by 100 picture with anchor (0.08, 0.82) puts the ripple at (8, 82). The
    // negative order below draws it behind the picture.
    ripple->setPosition(CCPoint(size.width * anchor.x, size.height * anchor.y));
    addChild(ripple, -1);
    return true;
}

void GuideArrow::onEnter() {
    CCSprite::onEnter();
    CCSpriteFrame* first = frameNamed(kFirstFrame);
    CCSpriteFrame* second = frameNamed(kSecondFrame);
    // With either frame absent the pointer stays a still picture.
    if (!first || !second) return;
    CCArray* frames = CCArray::create();
    frames->addObject(first);
    frames->addObject(second);
    runAction(CCRepeatForever::create(CCAnimate::create(CCAnimation::createWithSpriteFrames(frames, kFrameTime))));
}

// ---- GuideShader

GuideShader* GuideShader::create(const CCRect& rect, GuideType type, GuideArrowDir dir, const CCPoint& anchor) {
    auto* shader = new GuideShader();
    if (shader->initWith(rect, type, dir, anchor)) {
        shader->autorelease();
        return shader;
    }
    delete shader;
    return nullptr;
}

bool GuideShader::initWith(const CCRect& rect, GuideType type, GuideArrowDir dir, const CCPoint& anchor) {
    if (!CCLayer::init()) return false;
    m_rect = rect;
    // Runs before the panels and the pointer are laid out, since both are computed from m_rect.
    // Only the origin is clamped here; the size stays as given.
    if (m_rect.origin.x < 0) m_rect.origin.x = 0;
    if (m_rect.origin.y < 0) m_rect.origin.y = 0;
    CCLog("viewArea: x=%f, y=%f, w=%f, h=%f", m_rect.origin.x, m_rect.origin.y, m_rect.size.width,
          m_rect.size.height);
    CCLog("guideType:%d", static_cast<int>(type));
    if (type == kGuideTypeDimmed) {
        addShader();
    } else {
        hideShader();
    }
    m_arrow = GuideArrow::create(dir);
    if (m_arrow) {
        m_arrow->setPosition(CCPoint(m_rect.origin.x + m_rect.size.width * anchor.x,
                                     m_rect.origin.y + m_rect.size.height * anchor.y));
        addChild(m_arrow);
    }
    return true;
}

void GuideShader::addShader() {
    // CCLayer::init has set the content size to the window size, so the panels cover the whole
    // screen.
    const CCSize& size = getContentSize();
    if (!m_shader) {
        m_shader = CCNode::create();
        m_shader->setContentSize(size);
        addChild(m_shader);
    }
    m_shader->setVisible(true);
    m_shader->removeAllChildrenWithCleanup(true);
    const float x = m_rect.origin.x, y = m_rect.origin.y, w = m_rect.size.width, h = m_rect.size.height;
    // The four panels tile the screen around the hole without overlapping, as an overlap would
    // look darker. In a 640 by 960 window with a hole at (100, 200) sized 80 by 60: below is 640
    // by 200, above starts at y 260 and is 700 high, left is 100 by 60, right starts at x 180 and
    // is 460 wide.
    const CCRect panels[kPanelCount] = {
        CCRect(0, 0, size.width, y),                        // below
        CCRect(0, y + h, size.width, size.height - y - h),  // above
        CCRect(0, y, x, h),                                 // left
        CCRect(x + w, y, size.width - x - w, h),            // right
    };
    for (int tag = 0; tag < kPanelCount; ++tag) {
        const CCRect& r = panels[tag];
        // A hole reaching past the right or top edge gives a negative size, which becomes zero
        // here.
        CCLayerColor* panel =
            CCLayerColor::create(ccc4(0, 0, 0, kPanelOpacity), std::max(0.0f, r.size.width), std::max(0.0f, r.size.height));
        panel->setPosition(r.origin);
        m_shader->addChild(panel, 0, tag);
    }
}

void GuideShader::hideShader() {
    if (m_shader) m_shader->setVisible(false);
}

bool GuideShader::isShader() const { return m_shader && m_shader->isVisible(); }

void GuideShader::onEnter() {
    CCLayer::onEnter();
    LineBox* box = LineBox::create();
    box->setContentSize(CCSize(kLineBoxSize, kLineBoxSize));
    box->setAnchorPoint(CCPoint(0.5f, 0.5f));
    box->setPosition(CCPoint(m_rect.getMidX(), m_rect.getMidY()));
    // The outline starts as a square centred on the hole and is scaled by hole size over square
    // size on each axis, so it ends exactly on the hole's edges and then disappears.
    box->runAction(CCSequence::createWithTwoActions(
        CCScaleTo::create(kLineBoxTime, m_rect.size.width / kLineBoxSize, m_rect.size.height / kLineBoxSize),
        CCRemoveSelf::create()));
    addChild(box);
}

// ---- GuideView

bool GuideView::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

GuideView* GuideView::create() {
    GuideView* view = made(new GuideView());
    if (!view) return nullptr;
    // The view joins an opened view if there is one, otherwise the running scene. With neither it
    // is returned without a parent and lives only until the autorelease pool drains, unless
    // retained.
    CCNode* parent = GameScene::openedView;
    if (!parent) parent = CCDirector::sharedDirector()->getRunningScene();
    if (parent) parent->addChild(view);
    return view;
}

GuideView* GuideView::createWithData(const std::vector<std::string>& lines, CCNode* node, GuideType type,
                                     GuideArrowDir dir, const CCPoint& anchor) {
    // Tested before create(), which attaches the view at once; otherwise a missing target would
    // leave an empty view on screen claiming touches.
    if (!node) return nullptr;
    GuideView* view = create();
    if (view) view->initWithData(lines, node, type, dir, anchor);
    return view;
}

GuideView* GuideView::createWithData(const std::vector<std::string>& lines, const CCRect& rect, GuideType type,
                                     GuideArrowDir dir, const CCPoint& anchor) {
    GuideView* view = create();
    if (view) view->initWithData(lines, rect, type, dir, anchor);
    return view;
}

// Returns the node's area in world coordinates; node must not be null. Scales are multiplied from
// the node up to, but not including, the nearest UIHandle, or up to the top if there is none. A
// 100 by 40 node scaled 0.5 inside a panel scaled 2 therefore measures 100 by 40.
CCRect GuideView::targetRectOf(CCNode* node) {
    float scaleX = 1, scaleY = 1;
    UIHandle* root = nullptr;
    for (CCNode* n = node; n; n = n->getParent()) {
        root = dynamic_cast<UIHandle*>(n);
        if (root) break;
        scaleX *= n->getScaleX();
        scaleY *= n->getScaleY();
    }
    CCPoint origin;
    if (root) {
        // The hole follows the window, not the root's own zoom.
        const float rootX = root->getScaleX(), rootY = root->getScaleY();
        // The root is set to scale 1 just for the conversion. Both axes are saved because setScale
        // overwrites the two together.
        root->setScale(1);
        origin = node->convertToWorldSpace(CCPointZero);
        root->setScaleX(rootX);
        root->setScaleY(rootY);
    } else {
        origin = node->convertToWorldSpace(CCPointZero);
    }
    const CCSize& size = node->getContentSize();
    return CCRect(origin.x, origin.y, size.width * scaleX, size.height * scaleY);
}

bool GuideView::initWithData(const std::vector<std::string>& lines, CCNode* node, GuideType type, GuideArrowDir dir,
                             const CCPoint& anchor) {
    if (!node) return false;
    return initWithData(lines, targetRectOf(node), type, dir, anchor);
}

bool GuideView::initWithData(const std::vector<std::string>& lines, const CCRect& rect, GuideType type,
                             GuideArrowDir dir, const CCPoint& anchor) {
    // The shader is rebuilt for each step, while the talk below is kept and reloaded.
    if (m_shader) m_shader->removeFromParentAndCleanup(true);
    m_shader = GuideShader::create(rect, type, dir, anchor);
    if (m_shader) addChild(m_shader);

    // A hole centred in the left half selects kTalkRight: with a width of 640, a hole at x 100 and
    // 80 wide has its middle at 140, which is less than 320.
    const CCPoint talkAt = rect.getMidX() < getContentSize().width / 2 ? kTalkRight : kTalkLeft;
    if (m_talk) {
        const bool hasLines = m_talk->initWithDate(talkAt, lines);
        // For an empty list the talk keeps its previous lines, so it has to be hidden;
        // ccTouchBegan tests visibility and will not page them.
        m_talk->setVisible(hasLines);
    } else {
        m_talk = GuideTalk::createWithData(talkAt, lines);
        if (m_talk) addChild(m_talk, kTalkZOrder);
    }
    return true;
}

void GuideView::addTalker(const std::vector<std::string>& lines, const CCPoint& point) {
    // This talk is not stored in m_talk, so touches on the view do not page it; it goes away
    // together with the view.
    if (GuideTalk* talk = GuideTalk::createWithData(point, lines)) addChild(talk, kTalkZOrder);
}

// May destroy the view if the parent held the last reference, so it must not be used afterwards
// unless retained.
void GuideView::closeView() { removeFromParentAndCleanup(true); }

void GuideView::onEnter() {
    CCNode::onEnter();
    // The last argument makes the view swallow the touches it claims, so delegates after it in
    // priority do not get them. onExit has to undo this registration.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void GuideView::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNode::onExit();
}

bool GuideView::ccTouchBegan(CCTouch* touch, CCEvent*) {
    CCLog("--GuideView::ccTouchBegan--");
    if (m_shader && m_shader->isShader() && m_shader->getRect().containsPoint(touch->getLocation())) {
        // Aimed at the hole's centre, so the control under it takes the touch whatever its shape.
        const CCRect& hole = m_shader->getRect();
        // The hole is measured with y upwards, while a touch stores y downwards. In a window 960
        // high a centre at y 230 becomes 730.
        const CCPoint centre = CCDirector::sharedDirector()->convertToUI(CCPoint(hole.getMidX(), hole.getMidY()));
        touch->setTouchInfo(touch->getID(), centre.x, centre.y);
        // Declining the touch lets the dispatcher offer the same, now moved, touch object to the
        // next delegate.
        return false;
    }
    // The result is ignored: once the lines run out, touches change nothing but are still claimed,
    // so the screen beneath stays blocked until the view is removed.
    if (m_talk && m_talk->isVisible()) m_talk->showTalk();
    return true;
}
