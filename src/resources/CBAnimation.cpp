/*
 * Holds frame animations in memory and shows them on a node. A record is read into frames of
 * modules, and the first time the animation is put on a node each module whose image is found
 * becomes a sprite that its frame keeps and reuses. CBAnimationDraw then picks the frame due from
 * fractions of the total duration and swaps that frame's sprites in as the target's children. The
 * sheets behind the sprites are retained per module and given back when the frame dies. The image
 * ids, the anchor image id and the type must therefore be settled before the sprites are made.
 */
#include "resources/CBAnimation.h"

#include <algorithm>
#include <climits>
#include <cfloat>
#include <cmath>
#include <random>

#include "core/CCNode.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"
#include "resources/GFileReader.h"
#include "resources/ResManager.h"

USING_NS_CC;

namespace {

// A module count or frame count read from a file is a signed byte; anything else is corrupt.
constexpr int kMaxModulesPerFrame = 127;
// Floor for the length that CBAnimationDraw::step subtracts and divides by; with a length of zero
// its loop would never end.
constexpr float kMinActionDuration = 1.0f / 8388608.0f;  // 2^-23 s
// Past this many whole loops in one step the loop count stops mattering; the rest is folded.
constexpr int kMaxLoopsPerStep = 64;

// The animation type decides which set of sheets an image id belongs to. Null means no image, and
// the callers carry on without it.
CCSpriteFrame* frameForImage(int type, int imageId) {
    ResManager* res = ResManager::shared();
    if (type == kAnimationTypeAvatar) return res->getAvatarAnimationFrame(imageId);
    if (type == kAnimationTypeNormal) return res->getNormalAnimationFrame(imageId);
    return nullptr;
}

}  // namespace

// ---- CBSimpleBitSet ----

CBSimpleBitSet::CBSimpleBitSet(int bits) : m_words(size_t(std::max(bits, 0) + 63) / 64, 0) {}

void CBSimpleBitSet::set(int i) { set(i, true); }

// Setting a bit past the end grows the set, while clearing one there does nothing because absent
// words already read as 0. With one word held, setting bit 200 needs word 3, so the set grows to
// max(4, 2) = 4 words.
void CBSimpleBitSet::set(int i, bool value) {
    if (i < 0) {
        CCLog("CBSimpleBitSet: negative bit %d", i);
        return;
    }
    size_t word = size_t(i) / 64;
    if (word >= m_words.size()) {
        if (!value) return;
        m_words.resize(std::max(word + 1, m_words.size() * 2), 0);
    }
    uint64_t mask = uint64_t(1) << (i % 64);
    if (value) {
        m_words[word] |= mask;
    } else {
        m_words[word] &= ~mask;
    }
}

void CBSimpleBitSet::clear(int i) { set(i, false); }

void CBSimpleBitSet::clear() { std::fill(m_words.begin(), m_words.end(), 0); }

bool CBSimpleBitSet::get(int i) const {
    if (i < 0) {
        CCLog("CBSimpleBitSet: negative bit %d", i);
        return false;
    }
    size_t word = size_t(i) / 64;
    return word < m_words.size() && (m_words[word] >> (i % 64) & 1);
}

// Words that one set lacks count as 0, so sets of different sizes are equal when the same bits are
// set.
bool CBSimpleBitSet::Equals(const CBSimpleBitSet& other) const {
    size_t n = std::max(m_words.size(), other.m_words.size());
    for (size_t i = 0; i < n; ++i) {
        uint64_t a = i < m_words.size() ? m_words[i] : 0;
        uint64_t b = i < other.m_words.size() ? other.m_words[i] : 0;
        if (a != b) return false;
    }
    return true;
}

std::string CBSimpleBitSet::ToString() const {
    std::string out = "{";
    bool first = true;
    for (int i = 0; i < size(); ++i) {
        if (!get(i)) continue;
        if (!first) out += ", ";
        out += std::to_string(i);
        first = false;
    }
    return out + "}";
}

// ---- CBFrame ----

CBFrame::~CBFrame() {
    // Entries are null where an image was missing, hence the null check in the release.
    for (CCSprite* sprite : m_sprites) CC_SAFE_RELEASE(sprite);
    if (!m_retainedImages.empty()) {
        if (ResManager* res = ResManager::existing()) {
            // One release for each retain made in makeSprites, under the type stored in the frame.
            // Changing that type after the sprites exist would release from the wrong set of
            // sheets.
            for (int imageId : m_retainedImages) res->releaseFileByImgId(imageId, m_type);
        }
    }
}

bool CBFrame::read(GFileReader& reader) {
    // A count of 0 is accepted and gives a frame that shows nothing.
    int count = reader.readByte();
    if (count < 0 || count > kMaxModulesPerFrame) return false;
    m_modules.resize(size_t(count));
    for (Module& m : m_modules) {
        m.imageId = reader.readShort();
        m.x = reader.readShort();
        // The sign flips because y grows upwards in cocos2d: a stored 10 is kept as -10.
        m.y = int16_t(-reader.readShort());
        m.transform = reader.readByte();
    }
    // Read errors are checked once, after the loop, so on false the modules may hold meaningless
    // values and the frame has to be thrown away.
    return !reader.hasError();
}

// ---- CBAnimation ----

CBAnimation::~CBAnimation() = default;

void CBAnimation::setRectangle(float minX, float minY, float maxX, float maxY) {
    m_minX = minX;
    m_minY = minY;
    m_maxX = maxX;
    m_maxY = maxY;
}

// Takes ownership of the frame and keeps frames and durations at matching indices. A standard
// animation needs calculateFrameSequence afterwards, or its sequence lookup and getDuration still
// reflect the old list.
void CBAnimation::addFrame(std::unique_ptr<CBFrame> frame, int16_t duration) {
    frame->setAnimationType(m_type);
    m_frames.push_back(std::move(frame));
    m_durations.push_back(duration);
}

CBAnimation* CBAnimation::create(int id, GFileReader* reader) {
    if (!reader) return nullptr;
    // The fields must be read in exactly this order, because each read moves the shared reader on
    // to the next one.
    reader->readByte();  // kind
    float minX = reader->readShort();
    float minY = reader->readShort();
    float maxX = reader->readShort();
    float maxY = reader->readShort();
    int frames = reader->readByte();
    if (frames <= 0 || reader->hasError()) return nullptr;
    CBAnimation* animation = nullptr;
    if (frames == 1) {
        // A lone frame also carries a two-byte duration; skipping it leaves the reader at the
        // module count.
        reader->skip(2);
        auto frame = std::make_unique<CBFrame>();
        if (!frame->read(*reader)) return nullptr;
        auto* single = CBSingleFrameAnimation::create();
        single->addFrame(std::move(frame), 0);
        single->m_durations.clear();  // a still picture keeps no durations
        animation = single;
    } else {
        auto* standard = CBStandardAnimation::create();
        for (int i = 0; i < frames; ++i) {
            int16_t duration = reader->readShort();
            auto frame = std::make_unique<CBFrame>();
            // The half-built animation is already autoreleased, so returning here leaks neither it
            // nor the frames added so far.
            if (!frame->read(*reader)) return nullptr;
            standard->addFrame(std::move(frame), duration);
        }
        standard->calculateFrameSequence(standard->m_durations.data(), int(standard->m_durations.size()));
        animation = standard;
    }
    animation->setId(id);
    animation->setType(kAnimationTypeNormal);
    animation->setRectangle(minX, minY, maxX, maxY);
    return animation;
}

void CBAnimation::calcRectangle() {
    float minX = 32767, minY = 32767, maxX = -32768, maxY = -32768;
    ResManager* res = ResManager::shared();
    for (int f = 0; f < getFrameNum(); ++f) {
        CBFrame* frame = getFrame(f);
        if (!frame) continue;
        for (const CBFrame::Module& m : frame->modules()) {
            CCSpriteFrame* image = frameForImage(m_type, m.imageId);
            float w = image ? image->getRect().size.width : 0;
            float h = image ? image->getRect().size.height : 0;
            // Transforms 4 to 7 lay the image on its side, so one of 30 by 50 covers 50 by 30.
            if (m.transform >= 4 && m.transform <= 7) std::swap(w, h);
            minX = std::min(minX, float(m.x));
            minY = std::min(minY, float(m.y));
            maxX = std::max(maxX, m.x + w);
            maxY = std::max(maxY, m.y + h);
        }
    }
    (void)res;
    // The box is kept from getting too small: a left edge of -5 becomes -12, while one of -20
    // stays.
    m_minX = std::min(minX, -12.0f);
    m_maxX = std::max(maxX, 12.0f);
    m_maxY = std::max(maxY, 6.0f);
    m_minY = minY;
}

void CBAnimation::makeSprites() {
    // Set before any image is looked up, so this runs once per animation. An image missing now
    // stays a null sprite for the animation's whole life, even if its sheet arrives later.
    m_spritesMade = true;
    ResManager* res = ResManager::shared();
    for (int f = 0; f < getFrameNum(); ++f) {
        CBFrame* frame = getFrame(f);
        if (!frame) continue;
        // Sprites keep the index of their module, with null for gaps, because
        // CBAnimationDraw::update pairs the two lists by index.
        frame->m_sprites.assign(frame->m_modules.size(), nullptr);
        for (size_t i = 0; i < frame->m_modules.size(); ++i) {
            const CBFrame::Module& m = frame->m_modules[i];
            CCSpriteFrame* image = frameForImage(m_type, m.imageId);
            if (!image) {
                if (m_type == kAnimationTypeAvatar) {
                    CCLog("create avatar animation frame fail: %d", m.imageId);
                } else {
                    CCLog("create normal animation frame fail: imgId %d", m.imageId);
                }
                continue;
            }
            frame->setAnimationType(m_type);
            // Retained and noted once per module, even when an id repeats, so that the
            // destructor's releases balance. The frame's type is set just before, since those
            // releases use it.
            res->retainFileByImgId(m.imageId, m_type);
            frame->m_retainedImages.push_back(m.imageId);
            CCSprite* sprite = CCSprite::createWithSpriteFrame(image);
            if (!sprite) continue;
            sprite->retain();
            // The tag carries the image id, by which CBAnimationDraw::update recognises the anchor
            // image. That sprite is hidden and serves only to report a position.
            sprite->setTag(m.imageId);
            if (m.imageId == m_anchorImageId) sprite->setVisible(false);
            // Anchor (0, 1) is the top left corner, so a module's position names that corner of
            // its image.
            sprite->setAnchorPoint(ccp(0, 1));
            if (m.transform != 0) ResManager::setTransfrom(sprite, m.transform);
            sprite->setPosition(ccp(m.x, m.y));
            frame->m_sprites[i] = sprite;
        }
    }
}

// Shows the first frame, making the sprites on first use. A sprite can have only one parent, so
// putting the same animation on a second node takes these sprites away from the first.
void CBAnimation::addToCCNode(CCNode* node) {
    if (getFrameNum() <= 0 || !node) return;
    if (!m_spritesMade) makeSprites();
    CBFrame* first = getFrame(0);
    if (!first) return;
    for (CCSprite* sprite : first->sprites()) {
        if (!sprite) continue;
        // addChild does not accept a node that still has a parent. The frame's own retain keeps
        // the sprite alive in between.
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        node->addChild(sprite);
    }
}

// ---- the two kinds ----

CBSingleFrameAnimation* CBSingleFrameAnimation::create() {
    auto* a = new CBSingleFrameAnimation();
    a->autorelease();
    return a;
}

void CBSingleFrameAnimation::markImage(CBSimpleBitSet* bits) {
    if (!bits || m_frames.empty()) return;
    for (const CBFrame::Module& m : m_frames[0]->modules()) bits->set(m.imageId);
}

CBStandardAnimation* CBStandardAnimation::create() {
    auto* a = new CBStandardAnimation();
    a->autorelease();
    return a;
}

void CBStandardAnimation::runAnimaiton(CCNode* node) {
    if (!node) return;
    // The action retains the animation, so it lives at least as long as the action does.
    if (CBAnimationDraw* draw = CBAnimationDraw::create(this)) node->runAction(draw);
}

// With durations 100, 0 and 50 the ends are 100, 100 and 150: unit 99 gives frame 0 and unit 100
// gives frame 2. Units outside the run give frame 0.
int CBStandardAnimation::getFrameIndexBySequence(int sequence) {
    if (sequence < 0 || sequence >= m_totalDelayUnits) return 0;
    // The first frame whose run ends after this unit; frames of no duration end where the one
    // before ended, so they are never chosen.
    auto end = std::upper_bound(m_frameEnds.begin(), m_frameEnds.end(), sequence);
    return int(end - m_frameEnds.begin());
}

CBFrame* CBStandardAnimation::getFrame(int index) {
    if (index < 0 || index >= int(m_frames.size())) return nullptr;
    return m_frames[size_t(index)].get();
}

void CBStandardAnimation::markImage(CBSimpleBitSet* bits) {
    if (!bits) return;
    for (const auto& frame : m_frames) {
        for (const CBFrame::Module& m : frame->modules()) bits->set(m.imageId);
    }
}

void CBStandardAnimation::calculateFrameSequence(const int16_t* durations, int count) {
    // One running end per frame instead of one entry per time unit: a file's frames may
    // ask for up to 32,767 units each, which expanded would cost far more than the file.
    m_frameEnds.clear();
    int total = 0;
    for (int i = 0; durations && i < count; ++i) {
        total = int(std::min<long long>(total + std::max<int>(durations[i], 0), INT_MAX));
        m_frameEnds.push_back(total);
    }
    m_totalDelayUnits = total;
}

// ---- CBAnimationDraw ----

CBAnimationDraw* CBAnimationDraw::create(CBAnimation* animation) {
    if (!animation) return nullptr;
    auto* draw = new CBAnimationDraw();
    draw->initWithAnimation(animation);
    draw->autorelease();
    return draw;
}

CBAnimationDraw::~CBAnimationDraw() { CC_SAFE_RELEASE(m_animation); }

bool CBAnimationDraw::initWithAnimation(CBAnimation* animation) {
    // Retained before the old one is released, so passing the animation already held does not
    // destroy it.
    animation->retain();
    CC_SAFE_RELEASE(m_animation);
    m_animation = animation;
    const std::vector<int16_t>& durations = animation->getDurations();
    long total = 0;
    for (int16_t d : durations) total += std::max<int16_t>(d, 0);
    m_startFractions.clear();
    long before = 0;
    for (int16_t d : durations) {
        // Stores where each frame starts as a share of the whole: durations 100, 300 and 100 give
        // 0, 0.2 and 0.8. If the durations add up to 0, the fractions are all 0 and update goes
        // straight to the last frame.
        m_startFractions.push_back(total > 0 ? float(before) / float(total) : 0.0f);
        before += std::max<int16_t>(d, 0);
    }
    // Durations are in milliseconds, the action's length in seconds.
    return CCActionInterval::initWithDuration(float(total) / 1000.0f);
}

void CBAnimationDraw::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_currentFrame = 0;
    // Puts up the first frame at once, so the target is not empty until the first step.
    m_animation->addToCCNode(target);
}

void CBAnimationDraw::update(float t) {
    if (!m_pTarget) return;
    int frames = m_animation->getFrameNum();
    // Moves forward only, over several frames if a step was long; going back takes restart. A
    // frame of no duration starts together with the next one and is passed over. A single-frame
    // animation has no fractions and stays at frame 0.
    while (m_currentFrame + 1 < frames && m_currentFrame + 1 < int(m_startFractions.size()) &&
           m_startFractions[size_t(m_currentFrame + 1)] <= t) {
        ++m_currentFrame;
    }
    // Removes all children of the target on each update, so a node running this action cannot keep
    // children of its own.
    m_pTarget->removeAllChildrenWithCleanup(true);
    CBFrame* frame = m_animation->getFrame(m_currentFrame);
    if (!frame) return;
    AnimationProtocol* delegate = m_animation->getDelegate();
    const std::vector<CBFrame::Module>& modules = frame->modules();
    std::vector<CCSprite*>& sprites = frame->sprites();
    for (size_t i = 0; i < sprites.size() && i < modules.size(); ++i) {
        CCSprite* sprite = sprites[i];
        if (!sprite) continue;
        ResManager::setTransfrom(sprite, modules[i].transform);
        sprite->setPosition(ccp(modules[i].x, modules[i].y));
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        m_pTarget->addChild(sprite);
        if (delegate && sprite->getTag() == m_animation->getAnchorImageId()) {
            delegate->anchorPositionUpdate(sprite->getPosition());
        }
    }
}

void CBAnimationDraw::restart() {
    // Has to be reset before update(0), which never moves to an earlier frame.
    m_currentFrame = 0;
    m_elapsed = 0;
    update(0);
}

void CBAnimationDraw::step(float dt) {
    // The first tick counts as no time, whatever dt is, so a long delay before it does not skip
    // frames.
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    float duration = std::max(m_fDuration, kMinActionDuration);
    int loops = 0;
    // Each whole loop passed is reported. With a length of 0.5 s and 1.2 s elapsed, it restarts
    // and reports twice, leaving 0.2 s, and update gets 0.4.
    while (m_elapsed >= duration) {
        float overshoot = m_elapsed - duration;
        if (++loops > kMaxLoopsPerStep) overshoot = std::fmod(overshoot, duration);
        restart();
        // Written after restart, which sets the elapsed time to 0 and would lose the remainder.
        m_elapsed = overshoot;
        if (AnimationProtocol* delegate = m_animation->getDelegate()) {
            delegate->animationLoopEnded(m_animation->getTargetState());
        }
        if (!m_pTarget) return;  // the delegate stopped us
    }
    update(std::min(1.0f, std::max(0.0f, m_elapsed / duration)));
}

// ---- CBShake ----

CBShake* CBShake::create(float duration, float strength) { return createWithStrength(duration, strength, strength); }

CBShake* CBShake::createWithStrength(float duration, float strengthX, float strengthY) {
    auto* shake = new CBShake();
    shake->initWithDuration(duration, strengthX, strengthY);
    shake->autorelease();
    return shake;
}

bool CBShake::initWithDuration(float duration, float strengthX, float strengthY) {
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    return CCActionInterval::initWithDuration(duration);
}

void CBShake::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    // Offsets are taken from this position instead of the current one, so the shakes do not add up
    // to a drift.
    m_start = target ? target->getPosition() : CCPointZero;
}

void CBShake::update(float t) {
    if (!m_pTarget) return;
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A random offset between -strength and +strength, scaled by t so that the shake grows from
    // nothing to full. Strength 10, a draw of 0.75 and t 0.5 give 2.5.
    float rx = (unit(random) * 2 * m_strengthX - m_strengthX) * t;
    float ry = (unit(random) * 2 * m_strengthY - m_strengthY) * t;
    m_pTarget->setPosition(ccpAdd(m_start, ccp(rx, ry)));
}

void CBShake::stop() {
    // Must come before the base stop, which clears the target. Any move the node made during the
    // shake is undone too.
    if (m_pTarget) m_pTarget->setPosition(m_start);
    CCActionInterval::stop();
}
