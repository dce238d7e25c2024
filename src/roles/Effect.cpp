/*
 * Plays a layout's timelines while the node stands on a map, hangs on a role or flies from a point
 * to a target. A create call builds the node and makes it its animation manager's delegate;
 * addToMap or addToRole then places it and spreads its tagged children over layers. A flying
 * effect plays "start" on entering the stage, and each finished timeline returns through
 * completedAnimationSequenceNamed, which repeats it, starts the flight or removes the effect.
 * Layers and targets are retained, so clearRelativeData gives them up on removal, on leaving the
 * stage and in the destructor.
 */
#include "roles/Effect.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/ccMacros.h"
#include "ext/CCBValue.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "ext/CCParticleSystemQuad.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSprite.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kAttachedZ = 1;
// Children with a negative z are drawn before their parent, so the back layer shows behind the
// role itself, while the attached effect at 1 lies between it and the front layer at 10.
constexpr int kRoleBackZ = -10;
constexpr int kRoleFrontZ = 10;
constexpr size_t kMaxNameLength = 64;

std::string layoutFile(const std::string& name) { return std::string(Effect::kFolder) + "/" + name + CCBReader::kFileSuffix; }

bool layoutExists(const std::string& name) {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    return files->isFileExist(files->fullPathForFilename(layoutFile(name).c_str()));
}

// Lets callers pass a name with or without the suffix. A name that is nothing but the suffix stays
// as it is, so the result is empty only for empty input.
std::string withoutSuffix(const std::string& name) {
    const std::string suffix = CCBReader::kFileSuffix;
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name.substr(0, name.size() - suffix.size());
    return name;
}

// 1 - the map's height: below every role, which stand at minus their y.
int groundZOf(CCNode* map) { return 1 - static_cast<int>(map->getContentSize().height); }
}  // namespace

Effect::~Effect() { clearRelativeData(); }

// Refusing '/' and '.' keeps the path built by layoutFile inside kFolder. The cast is needed
// because isalnum is undefined for a negative char.
bool Effect::isSafeName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

Effect* Effect::create(const std::string& rawName) {
    const std::string name = withoutSuffix(rawName);
    if (!isSafeName(name)) return nullptr;
    if (!CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(kClassName))
        registerLayoutClass<EffectLoader>(kClassName);
    if (!layoutExists(name)) return nullptr;
    Effect* effect = createFile(name.c_str(), kFolder);
    if (!effect) return nullptr;
    effect->m_name = name;
    // Without the delegate no timeline end would be reported, and the effect would neither fly on
    // nor remove itself.
    if (effect->m_pAnimationManager) effect->m_pAnimationManager->setDelegate(effect);
    return effect;
}

// atan2 gives -180 to 180 counterclockwise from the right: a target straight above gives 90, and
// equal points give 0, which directionOf takes as right.
float Effect::angleOf(const CCPoint& origin, const CCPoint& target) {
    const CCPoint d = target - origin;
    return std::atan2(d.y, d.x) * kDegreesPerRadian;
}

// The diagonals go to the sides: 45 and -45 are right, 135 and -135 are left. What is left over
// for kLeft wraps around 180, such as 170 or -170.
char Effect::directionOf(float angle) {
    if (angle > 45 && angle < 135) return kUp;
    if (angle > -135 && angle < -45) return kDown;
    if (angle >= -45 && angle <= 45) return kRight;
    return kLeft;
}

// Looks for the plain layout first. If it is missing, the angle picks a variant: "arrow" aimed at
// 90 degrees becomes "arrow_up", and at 0 degrees "arrow_left".
Effect* Effect::create(const std::string& rawName, const CCPoint& origin, const CCPoint& target) {
    const std::string name = withoutSuffix(rawName);
    if (!isSafeName(name)) return nullptr;
    const float angle = angleOf(origin, target);
    const char direction = directionOf(angle);
    std::string chosen = name;
    bool divided = false;
    if (!layoutExists(name)) {
        // The right direction reuses the left file, mirrored or rotated on entering the stage.
        static const char* const kSuffixes[] = {"_up", "_down", "_left", "_left"};
        chosen = name + kSuffixes[int(direction)];
        divided = true;
    }
    // The one-name form checks the name again, so the added suffix counts toward the length limit
    // and a missing variant also ends in null.
    Effect* effect = create(chosen);
    if (!effect) return nullptr;
    effect->m_divided = divided;
    // These must be set before the effect is added anywhere: addToMap branches on m_canFly, and
    // onEnter reads the direction, angle and target.
    effect->m_canFly = true;
    effect->m_originPos = origin;
    effect->m_direction = direction;
    effect->m_targetPos = target;
    effect->m_angle = angle;
    return effect;
}

// Takes only properties set on the layout's root, which is this node; false tells the reader that
// the property was not used here.
bool Effect::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
    if (target != this) return false;
    const std::string key = name;
    if (key == "repeat") m_repeat = value->getIntValue();
    else if (key == "offset") m_offset = value->getIntValue();
    else if (key == "rotate") m_rotate = value->getBoolValue();
    else if (key == "flip") m_flip = value->getBoolValue();
    else if (key == "freedir") m_freedir = value->getBoolValue();
    else return false;
    return true;
}

bool Effect::isAnimationExist(const std::string& name) const {
    return m_pAnimationManager && m_pAnimationManager->getSequenceId(name.c_str()) >= 0;
}

bool Effect::hasPrefix(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string Effect::directed(const std::string& timeline) const {
    if (m_direction == kRight && isAnimationExist(timeline + "_right")) return timeline + "_right";
    return timeline;
}

// A missing timeline, or no animation manager at all, leaves whatever is running untouched.
// Callers rely on this to ask for optional timelines.
void Effect::play(const std::string& timeline) {
    if (!isAnimationExist(timeline)) return;
    m_pAnimationManager->runAnimationsForSequenceNamed(timeline.c_str());
}

// Retains before releasing, so that setting the same node again cannot destroy it in between.
void Effect::setFollowedTarget(CCNode* node) {
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(m_followedTarget);
    m_followedTarget = node;
}

void Effect::setAttackTarget(CCNode* node) {
    CC_SAFE_RETAIN(node);
    CC_SAFE_RELEASE(m_attackTarget);
    m_attackTarget = node;
}

void Effect::handleParticleChildren(CCArray* children) {
    if (!children) return;
    for (unsigned i = 0; i < children->count(); ++i) {
        auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
        if (!child) continue;
        if (auto* particles = dynamic_cast<CCParticleSystem*>(child))
            if (child->getTag() == kParticleTag) particles->setPositionType(kCCPositionTypeGrouped);
        handleParticleChildren(child->getChildren());
    }
}

// One layer serves all children with the same tag: zOrder and at count only for the call that
// creates it. The extra retain keeps the layer alive while flyEnd moves it between parents, and
// clearRelativeData balances it.
CCNode* Effect::layerFor(int tag, CCNode* parent, int zOrder, const CCPoint& at) {
    if (!m_layers[tag]) {
        m_layers[tag] = CCNode::create();
        m_layers[tag]->retain();
        m_layers[tag]->setPosition(at);
        parent->addChild(m_layers[tag], zOrder);
    }
    return m_layers[tag];
}

void Effect::moveTaggedChildren(CCNode* parentOfLayers, const CCPoint& at, int groundZ, int backZ, int frontZ) {
    if (!getChildren()) return;
    // Collected first, because moving a child out changes the array being walked.
    std::vector<CCNode*> tagged;
    for (unsigned i = 0; i < getChildren()->count(); ++i) {
        auto* child = static_cast<CCNode*>(getChildren()->objectAtIndex(i));
        if (child->getTag() >= kTagGround && child->getTag() <= kTagFront) tagged.push_back(child);
    }
    // Indexed by tag, so the order must follow LayerTag.
    const int zOf[3] = {groundZ, backZ, frontZ};
    for (CCNode* child : tagged) {
        const int tag = child->getTag();
        CCNode* layer = layerFor(tag, parentOfLayers, zOf[tag], at);
        // The retain carries the child over the moment without a parent. Removing it without
        // cleanup keeps its running actions, so its animation goes on in the new layer.
        child->retain();
        child->removeFromParentAndCleanup(false);
        layer->addChild(child, child->getZOrder(), tag);
        child->release();
    }
}

void Effect::addToMap(CCNode* map, const CCPoint& point, int zOrder) {
    if (!map) return;
    CCNode* carrier = this;
    // The carrier must be in place before anything enters the stage, since onEnter turns it. The
    // flight starts at m_originPos, and point is not used.
    if (m_canFly) {
        m_carrier = CCNode::create();
        m_carrier->setPosition(m_originPos);
        m_carrier->addChild(this);
        carrier = m_carrier;
    } else {
        setPosition(point);
    }
    // On a running map this calls onEnter at once, so its mirroring still finds the tagged
    // children under this node.
    map->addChild(carrier, zOrder);
    // Has to come before the tagged children move out, or the particles among them would be
    // missed.
    handleParticleChildren(getChildren());
    // A flight carries its layers along; a standing effect leaves them on the map.
    if (m_canFly) moveTaggedChildren(m_carrier, CCPoint(), groundZOf(map), -1, 1);
    else moveTaggedChildren(map, point, groundZOf(map), zOrder - 1, zOrder + 1);
}

void Effect::addToMap(CCNode* map, CCNode* role) {
    if (!role || !role->getParent()) return;
    addToMap(map, role->getPosition(), role->getZOrder());
}

void Effect::addToRole(CCNode* role) {
    if (!role || !role->getParent()) return;
    m_attached = true;
    role->addChild(this, kAttachedZ);
    handleParticleChildren(getChildren());
    if (!getChildren()) return;
    std::vector<CCNode*> tagged;
    for (unsigned i = 0; i < getChildren()->count(); ++i) {
        auto* child = static_cast<CCNode*>(getChildren()->objectAtIndex(i));
        if (child->getTag() >= kTagGround && child->getTag() <= kTagFront) tagged.push_back(child);
    }
    CCNode* map = role->getParent();
    for (CCNode* child : tagged) {
        const int tag = child->getTag();
        // The ground layer goes on the map so that it can lie under other roles too; back and
        // front go inside the role and move with it.
        CCNode* layer = tag == kTagGround ? layerFor(tag, map, groundZOf(map), role->getPosition())
                        : tag == kTagBack ? layerFor(tag, role, kRoleBackZ, CCPoint())
                                          : layerFor(tag, role, kRoleFrontZ, CCPoint());
        child->retain();
        child->removeFromParentAndCleanup(false);
        layer->addChild(child, child->getZOrder(), tag);
        child->release();
    }
    if (m_layers[kTagGround]) {
        // The role holds the effect as a child and the effect now retains the role;
        // clearRelativeData breaks this cycle.
        setFollowedTarget(role);
        // A hidden role is not drawn, so its loss is also watched from the scheduler.
        scheduleUpdate();
    }
}

// Walks the whole subtree with its own stack. It toggles the flip, so a second call would undo the
// first.
void Effect::flipChildrenFrame() {
    std::vector<CCNode*> pending{this};
    while (!pending.empty()) {
        CCNode* node = pending.back();
        pending.pop_back();
        if (auto* sprite = dynamic_cast<CCSprite*>(node)) sprite->setFlipX(!sprite->isFlipX());
        if (CCArray* children = node->getChildren())
            for (unsigned i = 0; i < children->count(); ++i) pending.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
    }
}

void Effect::onEnter() {
    CCNode::onEnter();
    if (!m_canFly) return;
    CCNode* carrier = getCarrier();
    // The art faces left and setRotation turns clockwise: a flight at 170 degrees needs 180 - 170
    // = 10.
    if (m_direction == kLeft && m_rotate) carrier->setRotation(180 - m_angle);
    if (m_direction == kRight) {
        if (m_flip) flipChildrenFrame();
        if (m_rotate) carrier->setRotation(-m_angle);
    }
    // Replaces any rotation set above and treats the art as facing right, whatever the direction.
    if (m_freedir) carrier->setRotation(-angleOf(carrier->getPosition(), m_targetPos));
    play(directed("start"));
}

void Effect::completedAnimationSequenceNamed(const char* rawName) {
    const std::string name = rawName ? rawName : "";
    retain();  // the end may remove us while the manager is still calling
    // Only the first timeline repeats: "fly" and "end" play once whatever the count.
    const bool repeating = m_played >= 0 && m_repeat > 0 && ++m_played < m_repeat;
    // m_repeat counts total plays: with 3, the first two ends replay and the third moves on. From
    // then on -1 keeps later timelines from repeating.
    if (!repeating) m_played = -1;
    if (repeating) {
        m_pAnimationManager->runAnimationsForSequenceNamed(name.c_str());
    } else if (!m_pAnimationManager->getChainedSequenceName(name.c_str()).empty()) {
        // the layout runs what follows
    } else if (hasPrefix(name, "start")) {
        // The prefix test also accepts "start_right". A target at exactly (0, 0) counts as no
        // target, and no flight starts.
        play(directed("fly"));
        if (!m_targetPos.equals(CCPoint())) flyTo(m_targetPos);
    } else {
        // Every other unchained timeline ends the effect, "fly" included, so a flight animation
        // that should last has to be chained in the layout.
        removeEffectFromParent();
    }
    release();
}

// Stops m_offset short of the point on the straight line: with an offset of 20 and 100 to go, it
// returns the spot 80 along. A zero distance returns early, as it would be divided by.
CCPoint Effect::pulledBack(const CCPoint& point) const {
    CCNode* carrier = const_cast<Effect*>(this)->getCarrier();
    const CCPoint from = carrier->getPosition();
    const float distance = from.getDistance(point);
    if (m_offset == 0 || distance <= 0) return point;
    return from + (point - from) * ((distance - float(m_offset)) / distance);
}

void Effect::flyTo(const CCPoint& target) {
    CCNode* carrier = getCarrier();
    const CCPoint point = pulledBack(target);
    const float seconds = carrier->getPosition().getDistance(point) / kFlySpeed;
    // Only one flight may run at a time; a leftover one would also call flyEnd on its own.
    carrier->stopActionByTag(kFlyActionTag);
    CCAction* move = CCSequence::createWithTwoActions(CCMoveTo::create(seconds, point),
                                                      CCCallFunc::create(this, callfunc_selector(Effect::flyEnd)));
    move->setTag(kFlyActionTag);
    m_flying = true;
    carrier->runAction(move);
}

void Effect::flyEnd() {
    m_flying = false;
    CCNode* carrier = getCarrier();
    if (m_freedir) carrier->setRotation(0);
    CCNode* map = m_carrier ? m_carrier->getParent() : nullptr;
    if (map) {
        const int targetZ = m_attackTarget ? m_attackTarget->getZOrder() : 0;
        // On the carrier the layers could only be ordered among themselves. On the map they
        // enclose the target: at z -300 the back layer gets -301 and the front one -299.
        const int zOf[3] = {groundZOf(map), targetZ - 1, targetZ + 1};
        for (int tag = kTagGround; tag <= kTagFront; ++tag) {
            CCNode* layer = m_layers[tag];
            if (!layer || layer->getParent() != m_carrier) continue;
            layer->retain();
            layer->removeFromParentAndCleanup(false);
            // Inside the carrier the layer stood at its origin, so taking the carrier's position
            // keeps it in the same place on the map.
            layer->setPosition(m_carrier->getPosition());
            map->addChild(layer, zOf[tag]);
            layer->release();
        }
    }
    play(directed("end"));
}

// The ground layer is not a child of the role, so each draw moves it to the role's position. A
// detached or hidden role only sets the flag here; the next update or visit does the removal.
void Effect::draw() {
    CCNode::draw();
    if (!m_attached || !m_layers[kTagGround] || !m_followedTarget) return;
    if (!m_followedTarget->getParent() || !m_followedTarget->isVisible()) {
        m_removePending = true;
        return;
    }
    m_layers[kTagGround]->setPosition(m_followedTarget->getPosition());
}

// Scheduled only by addToRole when there is a ground layer. One tick notices the loss and the next
// one removes the effect.
void Effect::update(float) {
    if (m_removePending) {
        removeEffectFromParent();
        return;
    }
    if (m_attached && m_followedTarget && (!m_followedTarget->getParent() || !m_followedTarget->isVisible()))
        m_removePending = true;
}

void Effect::onExit() {
    // Leaving the stage with the role or the map: let go of what we hold so nothing keeps us alive.
    unscheduleUpdate();
    clearRelativeData();
    CCNode::onExit();
}

void Effect::visit() {
    if (m_removePending) {
        removeEffectFromParent();
        return;
    }
    // Follows a moving target: when the aim differs from the last one, the flight restarts from
    // the carrier's current place. flyEnd clears m_flying, which stops the chase.
    if (m_flying && m_attackTarget && m_carrier) {
        const CCPoint aim = m_attackTarget->getPosition() + m_targetPosDelta;
        if (!aim.equals(m_targetPos)) {
            m_targetPos = aim;
            const CCPoint point = pulledBack(aim);
            if (m_freedir) m_carrier->setRotation(-angleOf(m_carrier->getPosition(), aim));
            // Retargeted flights go at half speed: 300 pixels take 0.6 s instead of 0.3 s.
            const float seconds = m_carrier->getPosition().getDistance(point) / (kFlySpeed / 2);
            m_carrier->stopActionByTag(kFlyActionTag);
            CCAction* move = CCSequence::createWithTwoActions(CCMoveTo::create(seconds, point),
                                                              CCCallFunc::create(this, callfunc_selector(Effect::flyEnd)));
            move->setTag(kFlyActionTag);
            m_carrier->runAction(move);
        }
    }
    CCNode::visit();
}

// May run several times for one effect, since each slot is emptied as it is released. The delegate
// is cleared only while it is still this effect.
void Effect::clearRelativeData() {
    for (CCNode*& layer : m_layers) {
        if (!layer) continue;
        layer->removeFromParentAndCleanup(true);
        layer->release();
        layer = nullptr;
    }
    if (m_pAnimationManager && m_pAnimationManager->getDelegate() == this) m_pAnimationManager->setDelegate(nullptr);
    setFollowedTarget(nullptr);
    setAttackTarget(nullptr);
}

void Effect::removeEffectFromParent() {
    m_removePending = false;
    // Leaving the parent may drop the last reference, so this one keeps the object alive until the
    // function ends.
    retain();
    clearRelativeData();
    // The member is cleared first, so nothing called during the removal can reach the carrier
    // through it.
    CCNode* carrier = m_carrier;
    m_carrier = nullptr;
    if (carrier) {
        carrier->stopAllActions();
        carrier->removeFromParentAndCleanup(true);
    }
    removeFromParentAndCleanup(true);
    release();
}
