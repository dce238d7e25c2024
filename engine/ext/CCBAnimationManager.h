// The timelines of one layout: named sequences of linear key frames on the layout's nodes,
// run on the engine's clock, with completion reported to a delegate and a callback.
#pragma once
#include <map>
#include <string>
#include <vector>

#include <json/value.h>

#include "core/CCObject.h"

NS_CC_BEGIN
class CCNode;
class CCSpriteFrame;
NS_CC_END

NS_CC_EXT_BEGIN

class CCBAnimationManagerDelegate {
public:
    virtual ~CCBAnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

class CCBAnimationManager : public CCObject {
public:
    CCBAnimationManager();
    ~CCBAnimationManager() override;

    // Not retained: the root holds the manager (as its user object), not the other way round.
    CCNode* getRootNode() const { return m_pRootNode; }
    void setRootNode(CCNode* root) { m_pRootNode = root; }
    // Not retained: the delegate is normally the root itself.
    CCBAnimationManagerDelegate* getDelegate() const { return m_pDelegate; }
    void setDelegate(CCBAnimationManagerDelegate* delegate) { m_pDelegate = delegate; }
    // Called after the delegate when any sequence completes; the target is retained unless it is
    // the root (which owns this manager).
    void setAnimationCompletedCallback(CCObject* target, SEL_CallFunc callback);

    std::vector<std::string> getSequenceNames() const;
    int getSequenceId(const char* name) const;          // -1 when unknown
    float getSequenceDuration(const char* name) const;  // -1 when unknown
    int getAutoPlaySequenceId() const { return m_autoPlaySequenceId; }
    // The sequence chained after the named one; empty when none or unknown.
    std::string getChainedSequenceName(const char* name) const {
        int id = getSequenceId(name);
        return id < 0 ? std::string() : m_sequences[static_cast<size_t>(id)].next;
    }

    // Starts a sequence from its first frame (a running one stops); unknown names are logged.
    void runAnimationsForSequenceNamed(const char* name);
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    // The running sequence's name, or null.
    const char* getRunningSequenceName() const;
    void stopAnimations();

    void update(float dt) override;

    // Filled by the reader.
    struct Key {
        float time = 0;
        float a = 0, b = 0, c = 0;      // numbers (position x y, scale x y, colour r g b, ...)
        bool flag = false;              // visible
        CCSpriteFrame* frame = nullptr;  // retained
    };
    enum class Property { position, scale, rotation, opacity, visible, frame, color };
    struct Track {
        CCNode* node = nullptr;
        Property property = Property::position;
        std::vector<Key> keys;
    };
    struct Sequence {
        std::string name;
        float duration = 0;
        std::string next;
        std::vector<Track> tracks;
    };
    void addSequence(Sequence sequence, bool autoplay);

private:
    void apply(const Sequence& sequence, float time);
    void setScheduled(bool on);
    void complete();

    CCNode* m_pRootNode = nullptr;
    CCBAnimationManagerDelegate* m_pDelegate = nullptr;
    CCObject* m_pCallbackTarget = nullptr;
    bool m_bCallbackTargetRetained = false;
    SEL_CallFunc m_callback = nullptr;
    std::vector<Sequence> m_sequences;
    int m_autoPlaySequenceId = -1;
    int m_running = -1;
    float m_elapsed = 0;
    CCObject* m_pTimeline = nullptr;  // the action on the root that drives us (retained)
};

NS_CC_EXT_END
