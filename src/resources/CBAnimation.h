// The in-memory frame animation: frames of modules (image id, offset, transform) and their
// durations. addToCCNode turns every module into a sprite once; CBAnimationDraw shows the frame
// due at each moment, looping for ever. CBShake shakes a node; CBSimpleBitSet marks image ids.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CCActionInterval.h"
#include "core/CCGeometry.h"
#include "core/CCObject.h"

namespace cocos2d {
class CCNode;
class CCSprite;
}  // namespace cocos2d
class GFileReader;

class CBSimpleBitSet {
public:
    explicit CBSimpleBitSet(int bits = 64);

    void set(int i);
    void set(int i, bool value);
    void clear(int i);
    void clear();
    bool get(int i) const;
    int size() const { return int(m_words.size()) * 64; }
    bool Equals(const CBSimpleBitSet& other) const;
    std::string ToString() const;
    CBSimpleBitSet* clone() const { return new CBSimpleBitSet(*this); }

private:
    std::vector<uint64_t> m_words;
};

class CBFrame {
public:
    struct Module {
        int16_t imageId = 0;
        int16_t x = 0;
        int16_t y = 0;
        int8_t transform = 0;
    };

    CBFrame() = default;
    virtual ~CBFrame();
    CBFrame(const CBFrame&) = delete;
    CBFrame& operator=(const CBFrame&) = delete;

    virtual int getAnimationType() const { return m_type; }
    virtual void setAnimationType(int type) { m_type = type; }

    // -1 when the frame holds no module.
    int getModuleCount() const { return m_modules.empty() ? -1 : int(m_modules.size()); }
    std::vector<Module>& modules() { return m_modules; }
    const std::vector<Module>& modules() const { return m_modules; }
    // One per module once the sprites are made; null where the image was missing.
    std::vector<cocos2d::CCSprite*>& sprites() { return m_sprites; }
    // Reads a frame of "full/6.dat": count, then image id, x, y (kept negated), transform.
    bool read(GFileReader& reader);

private:
    std::vector<Module> m_modules;
    std::vector<cocos2d::CCSprite*> m_sprites;
    // Image ids whose sheet this frame retained when its sprites were made.
    std::vector<int> m_retainedImages;
    int m_type = 1;

    friend class CBAnimation;
};

class AnimationProtocol {
public:
    virtual ~AnimationProtocol() = default;
    virtual void animationLoopEnded(int targetState) = 0;
    virtual void anchorPositionUpdate(const cocos2d::CCPoint& position) {}
};

class CBAnimation : public cocos2d::CCObject {
public:
    // Reads one record of "full/6.dat" at the reader's offset: a CBSingleFrameAnimation for one
    // frame, a CBStandardAnimation otherwise; autoreleased, null for no frames or a short record.
    static CBAnimation* create(int id, GFileReader* reader);

    CBAnimation() = default;
    ~CBAnimation() override;

    virtual AnimationProtocol* getDelegate() const { return m_delegate; }
    virtual void setDelegate(AnimationProtocol* delegate) { m_delegate = delegate; }
    virtual int getTargetState() const { return m_targetState; }
    virtual void setTargetState(int state) { m_targetState = state; }
    virtual int getAnchorImageId() const { return m_anchorImageId; }
    virtual void setAnchorImageId(int id) { m_anchorImageId = id; }
    virtual void runAnimaiton(cocos2d::CCNode* node) = 0;
    virtual void calcRectangle();
    virtual int getFrameIndexBySequence(int sequence) = 0;
    virtual int sequenceLength() = 0;
    virtual int getFrameNum() = 0;
    virtual CBFrame* getFrame(int index) = 0;
    virtual const std::vector<int16_t>& getDurations() = 0;
    virtual void markImage(CBSimpleBitSet* bits) = 0;
    virtual float getDuration() { return m_duration; }
    virtual void setDuration(float duration) { m_duration = duration; }
    virtual void loadSprites() {}
    virtual void addToCCNode(cocos2d::CCNode* node);
    virtual int getTotalDelayUnits() { return 0; }
    virtual float getDelayPerUnit() { return m_delayPerUnit; }
    virtual void setDelayPerUnit(float value) { m_delayPerUnit = value; }
    virtual unsigned getLoops() { return m_loops; }
    virtual void setLoops(unsigned loops) { m_loops = loops; }

    int getId() const { return m_id; }
    void setId(int id) { m_id = int16_t(id); }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    float getMinX() const { return m_minX; }
    float getMaxX() const { return m_maxX; }
    float getMinY() const { return m_minY; }
    float getMaxY() const { return m_maxY; }
    void setRectangle(float minX, float minY, float maxX, float maxY);
    bool spritesMade() const { return m_spritesMade; }

    // Frames are owned by the animation.
    void addFrame(std::unique_ptr<CBFrame> frame, int16_t duration);

protected:
    void makeSprites();

    std::vector<std::unique_ptr<CBFrame>> m_frames;
    std::vector<int16_t> m_durations;
    int16_t m_id = 0;
    int m_type = 1;
    float m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    AnimationProtocol* m_delegate = nullptr;
    int m_targetState = 0;
    int m_anchorImageId = -1;
    float m_duration = 0;
    float m_delayPerUnit = 0.001f;
    unsigned m_loops = 0;
    bool m_spritesMade = false;
};

class CBSingleFrameAnimation : public CBAnimation {
public:
    static CBSingleFrameAnimation* create();

    void runAnimaiton(cocos2d::CCNode* node) override { addToCCNode(node); }
    int getFrameIndexBySequence(int sequence) override { return 0; }
    int sequenceLength() override { return 1; }
    int getFrameNum() override { return m_frames.empty() ? 0 : 1; }
    CBFrame* getFrame(int index) override { return m_frames.empty() ? nullptr : m_frames[0].get(); }
    const std::vector<int16_t>& getDurations() override { return m_durations; }
    void markImage(CBSimpleBitSet* bits) override;
};

class CBStandardAnimation : public CBAnimation {
public:
    static CBStandardAnimation* create();

    void runAnimaiton(cocos2d::CCNode* node) override;
    int getFrameIndexBySequence(int sequence) override;
    int sequenceLength() override { return m_totalDelayUnits; }
    int getFrameNum() override { return int(m_frames.size()); }
    CBFrame* getFrame(int index) override;
    const std::vector<int16_t>& getDurations() override { return m_durations; }
    void markImage(CBSimpleBitSet* bits) override;
    int getTotalDelayUnits() override { return 0; }
    float getDuration() override { return float(m_totalDelayUnits) * m_delayPerUnit; }

    // Frame i shown for durations[i] units in turn; negative durations count as 0.
    void calculateFrameSequence(const int16_t* durations, int count);

private:
    // Where each frame's run of time units ends, counted from the start.
    std::vector<int> m_frameEnds;
    int m_totalDelayUnits = 0;
};

// Shows the animation's due frame on its target, looping for ever; never done.
class CBAnimationDraw : public cocos2d::CCActionInterval {
public:
    static CBAnimationDraw* create(CBAnimation* animation);
    ~CBAnimationDraw() override;

    bool initWithAnimation(CBAnimation* animation);
    void startWithTarget(cocos2d::CCNode* target) override;
    void update(float t) override;
    void step(float dt) override;
    bool isDone() override { return false; }
    void stop() override {}

    int getCurrentFrame() const { return m_currentFrame; }
    CBAnimation* getAnimation() const { return m_animation; }

private:
    void restart();

    CBAnimation* m_animation = nullptr;
    std::vector<float> m_startFractions;
    int m_currentFrame = 0;
};

class CBShake : public cocos2d::CCActionInterval {
public:
    static CBShake* create(float duration, float strength);
    static CBShake* createWithStrength(float duration, float strengthX, float strengthY);

    bool initWithDuration(float duration, float strengthX, float strengthY);
    void startWithTarget(cocos2d::CCNode* target) override;
    void update(float t) override;
    void stop() override;

private:
    float m_strengthX = 0;
    float m_strengthY = 0;
    cocos2d::CCPoint m_start;
};
