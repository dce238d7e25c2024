/*
 * Builds a row of digit sprites in one batch node and plays a short motion that ends with the node
 * removing itself. A table indexed by kind sets the digit letter, leading picture, sign and
 * motion; frameNames turns it into frame names and init into sprites. After create, the caller
 * adds the node and calls show. Leaving the stage triggers onExit, which tells the role set by
 * setTarId and setTarType that its floater is done.
 */
#include "roles/Floater.h"

#include <cstdio>

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "resources/ResManager.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"

USING_NS_CC;

namespace {
constexpr int kMissKind = 4;
constexpr const char* kCriticalFrame = "deadAttack.png";
constexpr const char* kExperienceFrame = "jingyan.png";
constexpr const char* kMissOnHeroFrame = "miss_red.png";
constexpr const char* kMissFrame = "miss_yellow.png";

struct KindLook {
    char letter;
    const char* leading;
    char sign;  // '-' negates the value, '+' prefixes it
    Floater::Motion motion;
};

// The row number is the kind, so rows cannot be reordered. Row 4, the miss, has no letter or sign
// because frameNames answers for it before reading the table.
constexpr KindLook kKinds[Floater::kLastKind + 1] = {
    {'w', nullptr, '-', Floater::Motion::Rise},         {'w', kCriticalFrame, '-', Floater::Motion::Burst},
    {'y', nullptr, '-', Floater::Motion::Skill},        {'y', kCriticalFrame, '-', Floater::Motion::Burst},
    {0, nullptr, 0, Floater::Motion::Rise},             {'y', nullptr, '-', Floater::Motion::Skill},
    {'r', nullptr, '-', Floater::Motion::Rise},         {'r', kCriticalFrame, '-', Floater::Motion::Burst},
    {'g', nullptr, '+', Floater::Motion::Lift},         {'b', nullptr, '+', Floater::Motion::Lift},
    {'y', kExperienceFrame, '+', Floater::Motion::Lift},
};

// Guards every read of kKinds; kinds may be any int from the caller.
bool knownKind(int kind) { return kind >= 0 && kind <= Floater::kLastKind; }
}  // namespace

std::vector<std::string> Floater::frameNames(int value, int kind, bool missOnHero) {
    std::vector<std::string> names;
    if (!knownKind(kind)) return names;
    if (kind == kMissKind) {
        names.emplace_back(missOnHero ? kMissOnHeroFrame : kMissFrame);
        return names;
    }
    // For value 120, kind 1 gives "deadAttack.png", "w_-.png", "w_1.png", "w_2.png", "w_0.png",
    // and kind 8 gives "g_+.png" and the three "g_" digits. Zero in a '-' kind has no sign.
    const KindLook& look = kKinds[kind];
    if (look.leading) names.emplace_back(look.leading);
    // Printed as a long long so that negating the smallest int cannot overflow.
    long long shown = look.sign == '-' ? -static_cast<long long>(value) : value;
    std::string text = std::to_string(shown);
    if (look.sign == '+') text = "+" + text;
    char frame[16];
    for (char c : text) {
        std::snprintf(frame, sizeof frame, "%c_%c.png", look.letter, c);
        names.emplace_back(frame);
    }
    return names;
}

Floater::Motion Floater::motionOf(int kind) { return knownKind(kind) ? kKinds[kind].motion : Motion::None; }

Floater* Floater::create(int value, int kind, const CCPoint& point, bool missOnHero) {
    if (!knownKind(kind)) return nullptr;
    auto* floater = new Floater();
    // Not yet in the autorelease pool, so a failed node has to be deleted here.
    if (!floater->init(value, kind, point, missOnHero)) {
        delete floater;
        return nullptr;
    }
    floater->autorelease();
    return floater;
}

bool Floater::init(int value, int kind, const CCPoint& point, bool missOnHero) {
    // The sheet must be loaded before the frames are looked up by name below. A frame that is not
    // found is left out, and the rest close up without a gap.
    ResManager::Instance()->loadIfNotExist(kSheet);
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    std::vector<CCSpriteFrame*> frames;
    for (const std::string& name : frameNames(value, kind, missOnHero))
        if (CCSpriteFrame* frame = cache->spriteFrameByName(name.c_str())) frames.push_back(frame);
    // A batch node draws its children from one texture, so the first frame's texture has to serve
    // the whole row.
    if (!initWithTexture(frames.empty() ? nullptr : frames.front()->getTexture(), kDefaultSpriteBatchCapacity))
        return false;
    m_kind = kind;

    const float height = frames.empty() ? 0.f : frames.front()->getRect().size.height;
    float x = 0;
    for (CCSpriteFrame* frame : frames) {
        CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
        // Anchored at the left middle, each sprite starts where the last one ended: widths 20 and
        // 15 give x 0 and 20, and a total width of 35.
        sprite->setAnchorPoint(CCPoint(0, 0.5f));
        sprite->setPosition(CCPoint(x, height / 2));
        addChild(sprite);
        x += sprite->getContentSize().width;
    }
    setContentSize(CCSize(x, height));
    // The given point becomes the bottom centre of the row, so numbers of any length stay centred
    // over it.
    setAnchorPoint(CCPoint(0.5f, 0));
    setPosition(point);
    return true;
}

void Floater::show() {
    switch (motionOf(m_kind)) {
    case Motion::Rise:
        // A miss shares the Rise motion with kinds 0 and 6 but goes through its own method.
        if (m_kind == kMissKind) miss();
        else attackNormal();
        break;
    case Motion::Skill: attackSkill(); break;
    case Motion::Burst: attackCritical(); break;
    case Motion::Lift: add(); break;
    // Cannot come up for a floater from create, which refuses the kinds that have no motion.
    case Motion::None: removeFromParent(); break;
    }
}

// Removing the node at the end also runs onExit, which is how the role hears of it.
void Floater::runThenRemove(CCFiniteTimeAction* motion) {
    runAction(CCSequence::createWithTwoActions(motion, CCRemoveSelf::create()));
}

void Floater::attackNormal() {
    runThenRemove(CCSequence::createWithTwoActions(CCMoveBy::create(0.5f, CCPoint(0, kRise)), CCDelayTime::create(0.2f)));
}

void Floater::miss() { attackNormal(); }

// Goes up and left, then further left, ending 150 left and 100 up; with the pause it lasts 0.9 s.
void Floater::attackSkill() {
    runThenRemove(CCSequence::createWithList({CCMoveBy::create(0.5f, CCPoint(-100, 100)),
                                              CCMoveBy::create(0.2f, CCPoint(-50, 0)), CCDelayTime::create(0.2f)}));
}

void Floater::attackCritical() {
    runThenRemove(CCSequence::createWithTwoActions(CCScaleTo::create(0.1f, 1.5f), CCDelayTime::create(0.7f)));
}

void Floater::add() { runThenRemove(CCMoveBy::create(0.5f, CCPoint(0, kRise))); }

// Also runs when the floater leaves early, for example with its parent. Both ids at -1 mean that
// no role was set. The role is looked up by id and type instead of being held, so one that has
// gone is simply not found.
void Floater::onExit() {
    CCSpriteBatchNode::onExit();
    if (m_tarId == -1 && m_tarType == -1) return;
    if (RoleManager* roles = RoleManager::existing())
        if (RoleBase* role = roles->getRole(m_tarId, m_tarType)) role->floaterMoveEnd(this);
}
