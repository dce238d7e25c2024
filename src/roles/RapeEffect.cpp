/*
 * Draws a rope of overlapping joint sprites from a fixed point to a moving target. init lays the
 * joints out along the x axis and measures their natural length; update then turns and stretches
 * the whole node so that its far end meets the target. The rope retains both target and caster
 * while the caster retains the rope, so that ring has to be broken when the target leaves the
 * scene or the pull ends.
 */
#include "roles/RapeEffect.h"

#include <cmath>

#include "core/ccMacros.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteBatchNode.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"
#include "roles/RoleBase.h"

USING_NS_CC;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

RapeEffect::~RapeEffect() {
    CC_SAFE_RELEASE(m_target);
    CC_SAFE_RELEASE(m_caster);
}

RapeEffect* RapeEffect::create(const CCPoint& casterPoint, CCNode* target, float heightOffset) {
    auto* rope = new RapeEffect();
    if (!rope->init(casterPoint, target, heightOffset)) {
        delete rope;
        return nullptr;
    }
    rope->autorelease();
    return rope;
}

bool RapeEffect::init(const CCPoint& casterPoint, CCNode* target, float heightOffset) {
    if (!target || !CCNode::init()) return false;
    setTarget(target);
    m_heightOffset = heightOffset;
    setPosition(casterPoint);

    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(kJointTexture);
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture);
    addChild(batch);
    float x = 0;
    for (int i = 0; i < kJoints; ++i) {
        CCSprite* joint = texture ? CCSprite::createWithTexture(texture) : CCSprite::create();
        joint->setAnchorPoint(CCPoint(0, 0.5f));
        joint->setPosition(CCPoint(x, 0));
        // Earlier joints lie above later ones, so each overlap is covered from the caster's side.
        batch->addChild(joint, kJoints - i);
        const float width = joint->getContentSize().width;
        x += width - kOverlap;
        m_length += width - kOverlap;
    }
    // The last joint has nothing laid over its end, so its overlap is given back. Ten joints 40
    // wide make 10 * 30 + 10 = 310.
    m_length += kOverlap;
    return true;
}

void RapeEffect::setTarget(CCNode* target) {
    CC_SAFE_RETAIN(target);
    CC_SAFE_RELEASE(m_target);
    m_target = target;
}

void RapeEffect::setCaster(CCNode* caster) {
    CC_SAFE_RETAIN(caster);
    CC_SAFE_RELEASE(m_caster);
    m_caster = caster;
}

void RapeEffect::onEnter() {
    CCNode::onEnter();
    scheduleUpdate();
    // Aims the rope at once, so it is not seen lying flat before its first scheduled update.
    update(0);
}

void RapeEffect::update(float) {
    if (!m_target || !m_target->isRunning()) {
        setTarget(nullptr);
        // Keep ourselves alive while the caster lets go of us.
        retain();
        CCNode* caster = m_caster;
        // Cleared before removeRape runs, which breaks the ring of references from this side.
        setCaster(nullptr);
        if (auto* role = dynamic_cast<RoleBase*>(caster)) role->removeRape();
        removeFromParent();
        release();
        return;
    }
    CCPoint aim = m_target->getPosition();
    aim.y += m_heightOffset;
    const CCPoint delta = aim - getPosition();
    // Cocos2d turns clockwise for positive degrees while atan2 counts the other way, hence the
    // minus.
    setRotation(-std::atan2(delta.y, delta.x) * kDegreesPerRadian);
    // A rope 310 long with its target 155 away is scaled to 0.5.
    if (m_length > 0) setScaleX(delta.getLength() / m_length);
}
