#include "features/items/ColdSweep.h"

#include <algorithm>

#include "core/CCActionCopy.h"
#include "core/CCZone.h"

USING_NS_CC;

ColdSweep* ColdSweep::create() {
    auto* sweep = new ColdSweep();
    if (sweep->initWithSpriteFrameName(kMaskFrame)) {
        sweep->autorelease();
        sweep->setPercentage(0);
        return sweep;
    }
    delete sweep;
    return nullptr;
}

void ColdSweep::setPercentage(float percent) {
    m_percentage = std::clamp(percent, 0.0f, 100.0f);
    // Our renderer draws the mask whole; it stands for the sweep while any of it is left.
    setVisible(m_percentage > 0);
}

ColdSweepFromTo* ColdSweepFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* action = new ColdSweepFromTo();
    action->initWithDuration(duration, fromPercent, toPercent);
    action->autorelease();
    return action;
}

bool ColdSweepFromTo::initWithDuration(float duration, float fromPercent, float toPercent) {
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_from = fromPercent;
    m_to = toPercent;
    return true;
}

void ColdSweepFromTo::update(float time) {
    if (auto* sweep = dynamic_cast<ColdSweep*>(m_pTarget)) sweep->setPercentage(m_from + (m_to - m_from) * time);
}

CCObject* ColdSweepFromTo::copyWithZone(CCZone* zone) {
    ColdSweepFromTo* copy = ccCopyTarget<ColdSweepFromTo>(zone);
    CCZone inner(copy);
    CCActionInterval::copyWithZone(&inner);
    copy->initWithDuration(m_fDuration, m_from, m_to);
    return copy;
}
