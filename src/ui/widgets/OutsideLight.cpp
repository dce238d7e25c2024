/*
 * Runs lights round the border of a cell, or round a closed curve. They are rebuilt and started on
 * entering the stage. The emitters on the border follow a list of four corners that is rotated
 * after a leg, so the code reads the same list positions while the corners advance, and the end of
 * one leg starts the next. The trail variant steps on a timer instead, and the orbiting light
 * repeats two curves for good.
 */
#include "ui/widgets/OutsideLight.h"

#include <algorithm>

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "gfx/CCSprite.h"

USING_NS_CC;

namespace {
const char* kDotFile = "data/particle/dotParticle.plist";
const char* kBigDotFile = "data/particle/dotParticleBig.plist";
const char* kStarFile = "data/particle/starParticle.plist";
const char* kOrbitFile = "data/particle/dotParticle1.plist";
const char* kRandomDotFile = "data/particle/random_dot.plist";
const char* kTrailTexture = "png/dot_0.png";
const ccColor3B kTrailColour = {255, 234, 187};
constexpr float kInset = 3;
// Each trail's turn starts one point beyond the corner it just left.
constexpr float kCornerOvershoot = 7;

// A centred node covers a parent of the same size: 100 by 60 is placed at (50, 30) and spans 0 to
// 100 and 0 to 60, so child coordinates match the parent's.
template <class T>
T* made(T* node, const CCSize& size, bool centred) {
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setContentSize(size);
    if (centred) {
        node->setAnchorPoint(CCPoint(0.5f, 0.5f));
        node->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    node->autorelease();
    return node;
}

// Gives long and short sides the same pace: 120 points at 60 a second take 2 seconds. The speed
// must not be 0.
float secondsAt(float speed, const CCPoint& a, const CCPoint& b) { return ccpDistance(a, b) / speed; }
}  // namespace

// Goes round the border, so neighbours in the list share a side and entries two apart are opposite
// corners. A size of 100 by 60 gives (3, 3), (3, 57), (97, 57) and (97, 3).
std::vector<CCPoint> outsideLightCorners(const CCSize& size) {
    return {CCPoint(kInset, kInset), CCPoint(kInset, size.height - kInset),
            CCPoint(size.width - kInset, size.height - kInset), CCPoint(size.width - kInset, kInset)};
}

OutsideLight* OutsideLight::create(const CCSize& size) { return made(new OutsideLight(), size, false); }

OutsideLight::~OutsideLight() {
    for (CCParticleSystem* system : m_systems) system->release();
}

// Also puts the corners back in their first order, so it has to run before they are handed to
// addSystem. The reference addSystem took keeps these pointers valid after the children are
// removed.
void OutsideLight::clearSystems() {
    removeAllChildrenWithCleanup(true);
    for (CCParticleSystem* system : m_systems) system->release();
    m_systems.clear();
    m_corners = outsideLightCorners(getContentSize());
}

void OutsideLight::rotateCorners() {
    if (!m_corners.empty()) std::rotate(m_corners.begin(), m_corners.begin() + 1, m_corners.end());
}

CCParticleSystem* OutsideLight::addSystem(const char* file, const CCPoint& at) {
    CCParticleSystemQuad* system = CCParticleSystemQuad::create(file);
    if (!system) return nullptr;
    // Particles already emitted stay behind when the emitter moves, which draws a tail, yet they
    // follow when this node itself is moved.
    system->setPositionType(kCCPositionTypeRelative);
    system->setPosition(at);
    addChild(system);
    system->retain();
    m_systems.push_back(system);
    return system;
}

void OutsideLight::reSet() {
    clearSystems();
    for (int i = 0; i < kDots; ++i) addSystem(kDotFile, m_corners[static_cast<size_t>(i)]);
    rotateCorners();
}

void OutsideLight::run() {
    // Without all four dots there is nothing to chase.
    if (m_systems.size() != kDots) return;
    // After reSet the list is 1, 2, 3, 0, so dot 0 goes from corner 1 to 2 and dot 3 from 0 to 1;
    // in the next call dot 0 goes from 2 to 3.
    for (size_t i = 0; i < m_systems.size(); ++i) {
        CCParticleSystem* system = m_systems[i];
        system->stopAllActions();
        system->setPosition(m_corners[i]);
        if (i + 1 < m_systems.size()) {
            system->runAction(CCMoveTo::create(kSideSeconds, m_corners[i + 1]));
        } else {
            // The four moves take equal time, so the last dot's callback alone can start the next
            // round.
            system->runAction(CCSequence::createWithTwoActions(CCMoveTo::create(kSideSeconds, m_corners[0]),
                                                               CCCallFunc::create(this, callfunc_selector(OutsideLight::run))));
        }
    }
    rotateCorners();
}

void OutsideLight::onEnter() {
    CCNode::onEnter();
    reSet();
    run();
}

void OutsideLight::onExit() {
    // Drops the callback waiting in the last dot's sequence, so the chase ends here; onEnter
    // builds it afresh.
    for (CCParticleSystem* system : m_systems) system->stopAllActions();
    CCNode::onExit();
}

OutsideLightBig* OutsideLightBig::create(const CCSize& size) { return made(new OutsideLightBig(), size, true); }

void OutsideLightBig::reSet() {
    clearSystems();
    addSystem(kBigDotFile, m_corners[0]);
    addSystem(kBigDotFile, m_corners[2]);
    rotateCorners();
}

void OutsideLightBig::run() {
    if (m_systems.size() != 2) return;
    for (size_t i = 0; i < 2; ++i) {
        CCParticleSystem* system = m_systems[i];
        const CCPoint& from = m_corners[2 * i];
        const CCPoint& to = m_corners[2 * i + 1];
        system->stopAllActions();
        system->setPosition(from);
        CCFiniteTimeAction* move = CCMoveTo::create(secondsAt(kPointsPerSecond, from, to), to);
        // The lights run along opposite sides, which are equally long, so they arrive together and
        // one callback is enough. At 100 by 60 the legs are 94 and 54 points by turns.
        if (i == 0) {
            system->runAction(move);
        } else {
            system->runAction(CCSequence::createWithTwoActions(
                move, CCCallFunc::create(this, callfunc_selector(OutsideLightBig::runAgain))));
        }
    }
    rotateCorners();
}

void OutsideLightBig::runAgain() { run(); }

void OutsideLightBig::onEnter() {
    CCNode::onEnter();
    reSet();
    run();
}

OutsideLightOneLine* OutsideLightOneLine::create(const CCSize& size) {
    return made(new OutsideLightOneLine(), size, true);
}

void OutsideLightOneLine::reSet() {
    clearSystems();
    // run finds the star by this tag; when the file yields no emitter, nothing moves.
    if (CCParticleSystem* system = addSystem(kStarFile, m_corners[0])) system->setTag(kSystemTag);
    rotateCorners();
}

void OutsideLightOneLine::run() {
    auto* system = dynamic_cast<CCParticleSystem*>(getChildByTag(kSystemTag));
    if (!system || m_corners.empty()) return;
    // The list was rotated when the star was placed, so its next corner along the border is the
    // first: each leg runs along one side, never across the cell.
    const CCPoint to = m_corners[0];
    system->stopAllActions();
    system->runAction(CCSequence::createWithTwoActions(
        CCMoveTo::create(secondsAt(kPointsPerSecond, system->getPosition(), to), to),
        CCCallFunc::create(this, callfunc_selector(OutsideLightOneLine::runAgain))));
    rotateCorners();
}

void OutsideLightOneLine::runAgain() { run(); }

void OutsideLightOneLine::onEnter() {
    CCNode::onEnter();
    reSet();
    run();
}

OutsideLight1* OutsideLight1::create(const CCSize& size) { return made(new OutsideLight1(), size, true); }

void OutsideLight1::reSet() {
    removeAllChildrenWithCleanup(true);
    // The tail fades after 1 second. The old pointers went stale with the children removed above,
    // so both are replaced here; tick allows for a null one.
    m_trailA = CCMotionStreak::create(1, 1, kStroke, kTrailColour, kTrailTexture);
    m_trailB = CCMotionStreak::create(1, 1, kStroke, kTrailColour, kTrailTexture);
    const CCSize size = getContentSize();
    if (m_trailA) {
        m_trailA->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_trailA->setPosition(CCPoint(0, 0));
        addChild(m_trailA);
    }
    if (m_trailB) {
        m_trailB->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_trailB->setPosition(CCPoint(size.width, size.height));
        addChild(m_trailB);
    }
    m_side = 0;
    m_offset = 0;
}

void OutsideLight1::run() { schedule(schedule_selector(OutsideLight1::tick), kTick); }

// m_trailB mirrors m_trailA through the centre, so the two stay half a lap apart. dt is not used:
// a step is m_speed points per tick, so the pace depends on kTick as well.
void OutsideLight1::tick(float dt) {
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    CCPoint a, b;
    switch (m_side) {
        case 0:
            m_offset = std::min(m_offset + m_speed, h);
            a = CCPoint(0, m_offset);
            b = CCPoint(w, h - m_offset);
            if (m_offset >= h) {
                m_side = 1;
                // At 100 by 60 with a speed of 5, the clamp ends this side exactly at 60, the
                // offset restarts at -7, and the next tick puts the trail at (-2, 60), just
                // outside the corner.
                m_offset = -kCornerOvershoot;
            }
            break;
        case 1:
            m_offset = std::min(m_offset + m_speed, w);
            a = CCPoint(m_offset, h);
            b = CCPoint(w - m_offset, 0);
            if (m_offset >= w) {
                m_side = 2;
                // This side and the next count down, so the overshoot is added: 67 for a height of
                // 60.
                m_offset = h + kCornerOvershoot;
            }
            break;
        case 2:
            m_offset = std::max(m_offset - m_speed, 0.0f);
            a = CCPoint(w, m_offset);
            b = CCPoint(0, h - m_offset);
            if (m_offset <= 0) {
                m_side = 3;
                m_offset = w + kCornerOvershoot;
            }
            break;
        default:
            m_offset = std::max(m_offset - m_speed, 0.0f);
            a = CCPoint(m_offset, 0);
            b = CCPoint(w - m_offset, h);
            if (m_offset <= 0) {
                m_side = 0;
                m_offset = -kCornerOvershoot;
            }
            break;
    }
    if (m_trailA) m_trailA->setPosition(a);
    if (m_trailB) m_trailB->setPosition(b);
}

void OutsideLight1::onEnter() {
    CCNode::onEnter();
    reSet();
    run();
}

void OutsideLight1::onExit() {
    unschedule(schedule_selector(OutsideLight1::tick));
    CCNode::onExit();
}

RotateLight* RotateLight::create(const float& radius) {
    auto* light = new RotateLight();
    if (!light->init()) {
        delete light;
        return nullptr;
    }
    light->m_radius = radius;
    light->autorelease();
    return light;
}

void RotateLight::onEnter() {
    CCNode::onEnter();
    removeAllChildrenWithCleanup(true);
    const float r = m_radius;
    CCParticleSystemQuad* system = CCParticleSystemQuad::create(kOrbitFile);
    if (!system) return;
    // Free particles stay where they were emitted while the sprite carries the emitter on, leaving
    // a tail.
    system->setPositionType(kCCPositionTypeFree);
    CCSprite* sprite = system->getTexture() ? CCSprite::createWithTexture(system->getTexture()) : CCSprite::create();
    if (!sprite) return;
    sprite->setOpacity(125);
    sprite->setColor(ccc3(255, 255, 0));
    sprite->setScale(0.6f);
    sprite->setPosition(CCPoint(0, r));
    addChild(sprite);
    const CCPoint inside(sprite->getContentSize().width * 0.6f, sprite->getContentSize().height * 0.6f);
    // Undoes the sprite's 0.6 scale, which its children inherit: 0.6 times 1.6667 is about 1.
    system->setScale(1.6667f);
    system->setPosition(inside);
    sprite->addChild(system, -1);
    if (CCParticleSystemQuad* dots = CCParticleSystemQuad::create(kRandomDotFile)) {
        dots->setScale(1.6667f);
        dots->setPosition(inside);
        sprite->addChild(dots);
    }
    // With a positive kBulge this goes down the right side from (0, r) to (0, -r), then up the
    // left. The second curve ends where the first began, so the repeat has no jump. Halfway down,
    // x is 0.75 * kBulge * r, so a bulge of 4/3 would give exactly r.
    ccBezierConfig down{};
    down.endPosition = CCPoint(0, -r);
    down.controlPoint_1 = CCPoint(kBulge * r, r);
    down.controlPoint_2 = CCPoint(kBulge * r, -r);
    ccBezierConfig up{};
    up.endPosition = CCPoint(0, r);
    up.controlPoint_1 = CCPoint(-kBulge * r, -r);
    up.controlPoint_2 = CCPoint(-kBulge * r, r);
    sprite->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(
        CCBezierTo::create(kHalfTurnSeconds, down), CCBezierTo::create(kHalfTurnSeconds, up))));
}
