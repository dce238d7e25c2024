/*
 * Chooses and sets the frames of a star row and plays its lighting as a chain of steps. A caller
 * gives reset a value, which greys the row, and then calls playStarAction once. Each step settles
 * the star before it, lays an enlarged sprite over the next one and ends in a call back to
 * playStarAction, until a star stays grey or the row ends.
 */
#include "features/pets/PetStarAction.h"

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCNode.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;

namespace petstars {

// With value 35, full is 3: stars 0 to 2 are full, star 3 is half because 30 < 35, and star 4 is
// grey. With 30 there is no remainder, so star 3 is grey too.
const char* frameFor(int index, int value) {
    const int full = value / 10;
    if (index < full) return kFullFrame;
    if (index == full && full * 10 < value) return kHalfFrame;
    return kGreyFrame;
}

void showFrame(CCNode* row, int index, const char* frameName) {
    if (!row) return;
    auto* star = dynamic_cast<CCSprite*>(row->getChildByTag(index));
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (star && frame) star->setDisplayFrame(frame);
}

void showValue(CCNode* row, int value) {
    for (int i = 0; i < kStarCount; ++i) showFrame(row, i, frameFor(i, value));
}

}  // namespace petstars

PetStarAction::PetStarAction(CCNode* starRow) : m_row(starRow) {
    if (m_row) m_row->retain();
}

PetStarAction::~PetStarAction() {
    // The chained call back names this object; it must not fire once we are gone.
    stopStar();
    if (m_row) m_row->release();
}

bool PetStarAction::reset(int value) {
    if (m_starValue >= 0 && m_starValue == value) return false;
    m_starIndex = -1;
    m_starValue = value;
    for (int i = 0; i < petstars::kStarCount; ++i) petstars::showFrame(m_row, i, petstars::kGreyFrame);
    return true;
}

void PetStarAction::stopStar() {
    if (!m_star) return;
    m_star->stopAllActions();
    m_star->removeFromParentAndCleanup(true);
    m_star->release();
    m_star = nullptr;
}

void PetStarAction::playStarAction() {
    if (!m_row) return;
    // The call back arrives here with its sprite still lying on the star; it goes first, and the
    // frame set below takes its place.
    stopStar();
    if (m_starValue < 1) return;
    if (m_starIndex >= 0 && m_starIndex < petstars::kStarCount) {
        petstars::showFrame(m_row, m_starIndex, petstars::frameFor(m_starIndex, m_starValue));
    }
    const int next = m_starIndex + 1;
    if (next >= petstars::kStarCount) return;
    const int full = m_starValue / 10;
    CCNode* star = m_row->getChildByTag(next);
    // The index moves on even when nothing is animated: with 35 the fifth call settles the half
    // star 3, moves to 4 and ends the chain.
    m_starIndex = next;
    if (next < full) {
        animateStar(star, true);
    } else if (next == full && full * 10 < m_starValue) {
        animateStar(star, false);
    }
}

void PetStarAction::animateStar(CCNode* star, bool full) {
    if (!star) return;
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(full ? petstars::kFullFrame : petstars::kHalfFrame);
    if (!sprite) return;
    sprite->setScale(kStartScale);
    sprite->setOpacity(kStartOpacity);
    sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize size = star->getContentSize();
    sprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    star->addChild(sprite);
    // This reference keeps m_star valid until stopStar releases it, even if the row drops its
    // children.
    sprite->retain();
    m_star = sprite;
    sprite->runAction(CCSequence::createWithList({CCScaleTo::create(0.1f, 3.0f), CCFadeTo::create(0.1f, 180),
                                                  CCDelayTime::create(0.1f), CCScaleTo::create(0.2f, 1.0f),
                                                  CCFadeTo::create(0.1f, 255),
                                                  CCCallFunc::create(this, callfunc_selector(PetStarAction::playStarAction))}));
}
