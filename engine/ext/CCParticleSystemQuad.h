// Particle emitters read from a property list. The emitter's timing is real (it runs for its
// duration, its particles live on for their life, then it may remove itself); the particles
// themselves are not simulated or drawn one by one.
#pragma once
#include <string>

#include "core/CCNode.h"
#include "core/CCProtocols.h"

NS_CC_BEGIN

class CCTexture2D;

typedef enum {
    kCCPositionTypeFree,
    kCCPositionTypeRelative,
    kCCPositionTypeGrouped,
} tCCPositionType;

// Both mark a special meaning with a negative value. For the duration, update treats anything
// below zero as endless, not just -1.
enum {
    kCCParticleDurationInfinity = -1,
    kCCParticleStartSizeEqualToEndSize = -1,
};

// Holds the settings and the clock of one emitter. update reads the timing fields afresh on each
// tick, so a setter takes effect from the next one; a duration set below the elapsed time stops
// emission on the following update.
class CCParticleSystem : public CCNode, public CCBlendProtocol {
public:
    CCParticleSystem();
    ~CCParticleSystem() override;

    // Null when the file is missing or is not a property list.
    bool initWithFile(const char* plistFile);
    // textureDir is joined directly to the file name, so it must end with a slash unless it is
    // empty.
    bool initWithDictionary(class CCDictionary* dictionary, const std::string& textureDir);
    bool initWithTotalParticles(unsigned int numberOfParticles);

    void resetSystem();
    void stopSystem();
    bool isActive() const { return m_bIsActive; }
    // An emitter with a total of 0 counts as full from the start.
    bool isFull() const { return m_uParticleCount >= m_uTotalParticles; }
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    float getDuration() const { return m_fDuration; }
    void setDuration(float d) { m_fDuration = d; }
    float getLife() const { return m_fLife; }
    // Changes when the system finishes after a stop, but not the emission rate, which was worked
    // out from the life at initialisation; use setEmissionRate for that.
    void setLife(float l) { m_fLife = l; }
    float getLifeVar() const { return m_fLifeVar; }
    void setLifeVar(float l) { m_fLifeVar = l; }
    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float s) { m_fSpeed = s; }
    float getSpeedVar() const { return m_fSpeedVar; }
    void setSpeedVar(float s) { m_fSpeedVar = s; }
    float getStartSize() const { return m_fStartSize; }
    void setStartSize(float s) { m_fStartSize = s; }
    float getEndSize() const { return m_fEndSize; }
    void setEndSize(float s) { m_fEndSize = s; }
    float getAngle() const { return m_fAngle; }
    void setAngle(float a) { m_fAngle = a; }
    float getEmissionRate() const { return m_fEmissionRate; }
    void setEmissionRate(float r) { m_fEmissionRate = r; }
    unsigned int getTotalParticles() const { return m_uTotalParticles; }
    void setTotalParticles(unsigned int n) { m_uTotalParticles = n; }
    unsigned int getParticleCount() const { return m_uParticleCount; }
    tCCPositionType getPositionType() const { return m_ePositionType; }
    void setPositionType(tCCPositionType type) { m_ePositionType = type; }
    bool isAutoRemoveOnFinish() const { return m_bIsAutoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool v) { m_bIsAutoRemoveOnFinish = v; }
    const std::string& getTextureFileName() const { return m_sTextureFileName; }
    float getElapsed() const { return m_fElapsed; }

    virtual CCTexture2D* getTexture() { return m_pTexture; }
    virtual void setTexture(CCTexture2D* texture);
    void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }

    // Property lists larger than this are refused.
    static constexpr unsigned long kMaxPlistBytes = 1u << 20;

protected:
    std::string m_sPlistFile;
    std::string m_sTextureFileName;
    // Holds a counted reference, taken in setTexture and given back in the destructor; may be
    // null.
    CCTexture2D* m_pTexture;
    ccBlendFunc m_tBlendFunc;
    float m_fDuration;
    float m_fLife;
    float m_fLifeVar;
    float m_fSpeed;
    float m_fSpeedVar;
    float m_fStartSize;
    float m_fEndSize;
    float m_fAngle;
    float m_fEmissionRate;
    // Fraction of a particle still owed; update takes the whole ones out and leaves the rest for
    // the next tick.
    float m_fEmitCounter;
    float m_fElapsed;      // since the last reset
    float m_fStoppedAt;    // elapsed when emission stopped, or -1
    unsigned int m_uTotalParticles;
    // Emitted so far, capped at the total. Single particles are not retired from it: it drops
    // straight to 0 at the finish or on a reset.
    unsigned int m_uParticleCount;
    tCCPositionType m_ePositionType;
    bool m_bIsActive;
    bool m_bIsAutoRemoveOnFinish;
};

// Adds no state or behaviour, only factories that return an autoreleased object, or null when
// initialisation fails.
class CCParticleSystemQuad : public CCParticleSystem {
public:
    static CCParticleSystemQuad* create(const char* plistFile);
    static CCParticleSystemQuad* createWithTotalParticles(unsigned int numberOfParticles);
};

// A ribbon trailing its node: keeps its parameters and the recent points it passed through.
class CCMotionStreak : public CCNode, public CCRGBAProtocol {
public:
    CCMotionStreak();
    ~CCMotionStreak() override;
    static CCMotionStreak* create(float fade, float minSeg, float stroke, const ccColor3B& color, const char* path);
    static CCMotionStreak* create(float fade, float minSeg, float stroke, const ccColor3B& color, CCTexture2D* texture);
    bool initWithFade(float fade, float minSeg, float stroke, const ccColor3B& color, CCTexture2D* texture);

    void setPosition(const CCPoint& position) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void reset();

    float getFade() const { return m_fFadeDelta; }
    float getMinSeg() const { return m_fMinSeg; }
    float getStroke() const { return m_fStroke; }
    CCTexture2D* getTexture() { return m_pTexture; }
    unsigned int getPointCount() const { return m_uNuPoints; }
    bool isFastMode() const { return m_bFastMode; }
    void setFastMode(bool v) { m_bFastMode = v; }
    bool isStartingPositionInitialized() const { return m_bStartingPositionInitialized; }

    void setColor(const ccColor3B& color) override { m_tColor = color; }
    const ccColor3B& getColor() override { return m_tColor; }
    unsigned char getOpacity() override { return m_cOpacity; }
    void setOpacity(unsigned char opacity) override { m_cOpacity = opacity; }

    // Bounds both the memory and the work of each update, as the points sit inside the object. At
    // a spacing of 6 units a full list spans 255 gaps, or at least 1530 units of travel.
    static constexpr unsigned int kMaxPoints = 256;

protected:
    // The age starts at 0 when the point is recorded and grows by dt until it reaches the fade
    // time.
    struct Point {
        CCPoint at;
        float age;
    };
    float m_fFadeDelta;
    float m_fMinSeg;
    float m_fStroke;
    ccColor3B m_tColor;
    unsigned char m_cOpacity;
    CCTexture2D* m_pTexture;
    // Entries from 0 to m_uNuPoints - 1 are valid, oldest first; update relies on that order to
    // find the newest point and to drop the oldest.
    Point m_points[kMaxPoints];
    unsigned int m_uNuPoints;
    bool m_bFastMode;
    // Set by setPosition and not cleared by reset.
    bool m_bStartingPositionInitialized;
};

NS_CC_END
