/*
 * Times a particle emitter described by a property list, and records the trail of a moving node.
 * For an emitter, initWithFile checks and loads the file, initWithDictionary turns its entries
 * into fields, and update then drives emission, the stop and the finish from one elapsed clock.
 * stopSystem marks the moment from which the remaining lifetime is counted. The streak is
 * independent of this: its update ages a bounded list of points and appends the node's position
 * once it has moved far enough. Both kinds of node are scheduled in onEnter and unscheduled in
 * onExit.
 */
#include "ext/CCParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/CCDictionary.h"
#include "core/CCString.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

NS_CC_BEGIN
namespace {

// A missing key, a value that is not a CCString, and an infinite or NaN number all give the
// fallback, so callers can calculate with the result without checking it.
float numberFor(CCDictionary* dict, const char* key, float fallback) {
    auto* value = dynamic_cast<CCString*>(dict->objectForKey(key));
    if (!value) return fallback;
    float f = value->floatValue();
    return std::isfinite(f) ? f : fallback;
}

// Particles are capped; a file asking for millions must not stall the frame loop.
constexpr unsigned int kMaxTotalParticles = 10000;

}  // namespace

// The life of 1 matters even without a file: initWithTotalParticles divides by it, so an emitter
// made from a bare count of 50 emits 50 particles a second.
CCParticleSystem::CCParticleSystem()
    : m_pTexture(nullptr),
      m_tBlendFunc{CC_BLEND_SRC, CC_BLEND_DST},
      m_fDuration(static_cast<float>(kCCParticleDurationInfinity)),
      m_fLife(1),
      m_fLifeVar(0),
      m_fSpeed(0),
      m_fSpeedVar(0),
      m_fStartSize(0),
      m_fEndSize(static_cast<float>(kCCParticleStartSizeEqualToEndSize)),
      m_fAngle(0),
      m_fEmissionRate(0),
      m_fEmitCounter(0),
      m_fElapsed(0),
      m_fStoppedAt(-1),
      m_uTotalParticles(0),
      m_uParticleCount(0),
      m_ePositionType(kCCPositionTypeFree),
      m_bIsActive(true),
      m_bIsAutoRemoveOnFinish(false) {}

CCParticleSystem::~CCParticleSystem() { CC_SAFE_RELEASE(m_pTexture); }

bool CCParticleSystem::initWithTotalParticles(unsigned int numberOfParticles) {
    if (!CCNode::init()) return false;
    m_uTotalParticles = std::min(numberOfParticles, kMaxTotalParticles);
    m_bIsActive = true;
    m_fEmissionRate = m_fLife > 0 ? m_uTotalParticles / m_fLife : 0;
    return true;
}

bool CCParticleSystem::initWithFile(const char* plistFile) {
    if (!plistFile || !*plistFile) return false;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string path = files->fullPathForFilename(plistFile);
    std::error_code ec;
    // When file_size fails it returns the largest possible value, so an unreadable size is refused
    // by the same comparison as an oversized file.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxPlistBytes) {
        CCLOG("particle file %s not found or too large", plistFile);
        return false;
    }
    CCDictionary* dict = files->createCCDictionaryWithContentsOfFile(path);
    if (!dict) {
        CCLOG("particle file %s is not a property list", plistFile);
        return false;
    }
    m_sPlistFile = path;
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    bool ok = initWithDictionary(dict, dir);
    dict->release();
    return ok;
}

bool CCParticleSystem::initWithDictionary(CCDictionary* dict, const std::string& textureDir) {
    if (!dict) return false;
    float maxParticles = numberFor(dict, "maxParticles", 0);
    // Clamping comes before the cast because converting a negative or too large float to unsigned
    // is undefined. A value of 50000 passes the clamp and is then cut to 10000 by
    // initWithTotalParticles.
    if (!initWithTotalParticles(static_cast<unsigned int>(std::clamp(maxParticles, 0.0f, 1e6f)))) return false;
    m_fDuration = numberFor(dict, "duration", static_cast<float>(kCCParticleDurationInfinity));
    m_fLife = std::max(0.0f, numberFor(dict, "particleLifespan", 0));
    m_fLifeVar = std::max(0.0f, numberFor(dict, "particleLifespanVariance", 0));
    m_fSpeed = numberFor(dict, "speed", 0);
    m_fSpeedVar = numberFor(dict, "speedVariance", 0);
    m_fStartSize = numberFor(dict, "startParticleSize", 0);
    m_fEndSize = numberFor(dict, "finishParticleSize", static_cast<float>(kCCParticleStartSizeEqualToEndSize));
    m_fAngle = numberFor(dict, "angle", 0);
    m_tBlendFunc.src = static_cast<unsigned int>(numberFor(dict, "blendFuncSource", CC_BLEND_SRC));
    m_tBlendFunc.dst = static_cast<unsigned int>(numberFor(dict, "blendFuncDestination", CC_BLEND_DST));
    // The rate is worked out again because initWithTotalParticles used the life held before the
    // file's value was read. For a new emitter with 200 particles and a lifespan of 4 it goes from
    // 200 to 50 a second.
    m_fEmissionRate = m_fLife > 0 ? m_uTotalParticles / m_fLife : 0;
    if (auto* name = dynamic_cast<CCString*>(dict->objectForKey("textureFileName"))) {
        m_sTextureFileName = name->getCString();
        if (!m_sTextureFileName.empty()) {
            // Textures are named beside the property list, or through the search paths.
            std::string beside = textureDir + m_sTextureFileName;
            CCTexture2D* texture = nullptr;
            if (CCFileUtils::sharedFileUtils()->isFileExist(beside))
                texture = CCTextureCache::sharedTextureCache()->addImage(beside.c_str());
            if (!texture) texture = CCTextureCache::sharedTextureCache()->addImage(m_sTextureFileName.c_str());
            if (texture) setTexture(texture);
            else CCLOG("particle texture %s not found", m_sTextureFileName.c_str());
        }
    }
    return true;
}

void CCParticleSystem::setTexture(CCTexture2D* texture) {
    if (texture == m_pTexture) return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
}

void CCParticleSystem::onEnter() {
    CCNode::onEnter();
    scheduleUpdateWithPriority(1);
}

void CCParticleSystem::onExit() {
    unscheduleUpdate();
    CCNode::onExit();
}

void CCParticleSystem::resetSystem() {
    m_bIsActive = true;
    m_fElapsed = 0;
    m_fStoppedAt = -1;
    m_fEmitCounter = 0;
    m_uParticleCount = 0;
}

void CCParticleSystem::stopSystem() {
    // A repeated stop must not move m_fStoppedAt forward, or the finish in update would keep
    // receding.
    if (!m_bIsActive) return;
    m_bIsActive = false;
    m_fStoppedAt = m_fElapsed;
    m_fEmitCounter = 0;
}

void CCParticleSystem::update(float dt) {
    m_fElapsed += dt;
    if (m_bIsActive) {
        if (m_fEmissionRate > 0) {
            // The fraction left after whole particles are taken is carried over, so low rates
            // still emit. At 50 a second and a dt of 0.016 the counter reaches 0.8 and emits none,
            // then 1.6, which emits one and keeps 0.6.
            m_fEmitCounter += dt * m_fEmissionRate;
            unsigned int emitted = static_cast<unsigned int>(m_fEmitCounter);
            m_fEmitCounter -= static_cast<float>(emitted);
            m_uParticleCount = std::min(m_uTotalParticles, m_uParticleCount + emitted);
        }
        // A negative duration never stops by itself. The small margin absorbs rounding in the
        // summed time, so a clock at 1.99995 counts as having reached 2.
        if (m_fDuration >= 0 && m_fElapsed + 1e-4f >= m_fDuration) stopSystem();
    }
    // After emission stops, the last particles live out their life (the longest life possible);
    // then the system is finished.
    if (!m_bIsActive && m_fElapsed + 1e-4f >= m_fStoppedAt + m_fLife + m_fLifeVar) {
        // With emission stopped at 2, a life of 1 and a variance of 0.5, this point is reached at
        // 3.5.
        m_uParticleCount = 0;
        if (m_bIsAutoRemoveOnFinish && getParent()) {
            // The parent may hold the last reference; nothing of this is touched after it.
            retain();
            unscheduleUpdate();
            getParent()->removeChild(this, true);
            release();
        }
    }
}

CCParticleSystemQuad* CCParticleSystemQuad::create(const char* plistFile) {
    auto* system = new CCParticleSystemQuad();
    // On success the pool takes over the first reference, so a caller who wants to keep the
    // emitter must retain it or add it to a parent.
    if (system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

CCParticleSystemQuad* CCParticleSystemQuad::createWithTotalParticles(unsigned int numberOfParticles) {
    auto* system = new CCParticleSystemQuad();
    if (system->initWithTotalParticles(numberOfParticles)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

CCMotionStreak::CCMotionStreak()
    : m_fFadeDelta(0),
      m_fMinSeg(0),
      m_fStroke(0),
      m_tColor(ccc3(255, 255, 255)),
      m_cOpacity(255),
      m_pTexture(nullptr),
      m_points{},
      m_uNuPoints(0),
      m_bFastMode(false),
      m_bStartingPositionInitialized(false) {}

CCMotionStreak::~CCMotionStreak() { CC_SAFE_RELEASE(m_pTexture); }

CCMotionStreak* CCMotionStreak::create(float fade, float minSeg, float stroke, const ccColor3B& color,
                                       const char* path) {
    CCTexture2D* texture = path ? CCTextureCache::sharedTextureCache()->addImage(path) : nullptr;
    return create(fade, minSeg, stroke, color, texture);
}

CCMotionStreak* CCMotionStreak::create(float fade, float minSeg, float stroke, const ccColor3B& color,
                                       CCTexture2D* texture) {
    auto* streak = new CCMotionStreak();
    if (streak->initWithFade(fade, minSeg, stroke, color, texture)) {
        streak->autorelease();
        return streak;
    }
    delete streak;
    return nullptr;
}

bool CCMotionStreak::initWithFade(float fade, float minSeg, float stroke, const ccColor3B& color,
                                  CCTexture2D* texture) {
    if (!CCNode::init()) return false;
    // The streak draws in world space, where its node's anchor means nothing.
    ignoreAnchorPointForPosition(true);
    // Zero or less turns fading off: update then keeps points until the list is full.
    m_fFadeDelta = fade > 0 ? fade : 0;
    // Exactly -1 asks for a spacing derived from the stroke, so a stroke of 30 gives a spacing of
    // 6.
    m_fMinSeg = minSeg == -1.0f ? stroke / 5.0f : minSeg;
    m_fStroke = stroke;
    m_tColor = color;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
    return true;
}

void CCMotionStreak::setPosition(const CCPoint& position) {
    // The streak's update records nothing until this has run, so the trail does not begin at the
    // node's default position.
    m_bStartingPositionInitialized = true;
    CCNode::setPosition(position);
}

void CCMotionStreak::onEnter() {
    CCNode::onEnter();
    scheduleUpdate();
}

void CCMotionStreak::onExit() {
    unscheduleUpdate();
    CCNode::onExit();
}

// Empties the trail only. The position flag stays as it is, so a node already placed starts a new
// trail at its current position on the next update.
void CCMotionStreak::reset() { m_uNuPoints = 0; }

void CCMotionStreak::update(float dt) {
    if (!m_bStartingPositionInitialized) return;
    // Age the points and drop those that have faded out.
    unsigned int kept = 0;
    for (unsigned int i = 0; i < m_uNuPoints; ++i) {
        m_points[i].age += dt;
        // Survivors are packed towards the front in order. kept never passes i, so no point is
        // overwritten before it is read, and the last entry remains the newest.
        if (m_fFadeDelta <= 0 || m_points[i].age < m_fFadeDelta) m_points[kept++] = m_points[i];
    }
    m_uNuPoints = kept;
    CCPoint here = getPosition();
    bool farEnough = m_uNuPoints == 0;
    if (!farEnough) {
        const CCPoint& last = m_points[m_uNuPoints - 1].at;
        float dx = here.x - last.x, dy = here.y - last.y;
        farEnough = std::sqrt(dx * dx + dy * dy) >= m_fMinSeg;
    }
    if (farEnough) {
        if (m_uNuPoints == kMaxPoints) {
            // At 256 points the oldest is dropped by shifting the rest down one slot; std::copy
            // allows this overlap because the destination begins before the source. The new point
            // then goes into index 255.
            std::copy(m_points + 1, m_points + kMaxPoints, m_points);
            --m_uNuPoints;
        }
        m_points[m_uNuPoints++] = Point{here, 0};
    }
}

NS_CC_END
