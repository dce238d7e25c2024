/*
 * Plays key-frame timelines on a node tree. Starting a sequence applies its first frame at once
 * and puts one CCBTimelineAction on the root node; each step of that action calls update(), which
 * advances the elapsed time, samples the tracks and writes the values to the nodes. When the
 * duration is reached, complete() reports to the delegate, then to the callback, and goes on to
 * the chained sequence. The index of the running sequence, -1 when idle, tells all of these
 * whether there is anything to do.
 */
#include "ext/CCBAnimationManager.h"

#include <algorithm>
#include <cmath>

#include "core/CCAction.h"
#include "core/CCNode.h"
#include "core/CCProtocols.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"

NS_CC_EXT_BEGIN
namespace {

// Drives the manager from the root node's actions, so a timeline pauses with its root and stops
// when the root is cleaned up, and never outlives the nodes it animates.
// The manager keeps the action; the action only points back, and is detached when the
// manager goes first.
class CCBTimelineAction : public CCAction {
public:
    explicit CCBTimelineAction(CCBAnimationManager* manager) : m_manager(manager) {}
    // The manager may be destroyed during this call, so nothing here may use it after update()
    // returns.
    void step(float dt) override {
        if (!m_done && m_manager) m_manager->update(dt);
    }
    // Either flag ends the action: finish() when the manager has no more use for it, detach() when
    // the manager itself goes away.
    bool isDone() override { return m_done || !m_manager; }
    void finish() { m_done = true; }
    void detach() { m_manager = nullptr; }
    // Still stepping on the root (not stopped by a clean-up of the root).
    bool live() { return !isDone() && getTarget() != nullptr; }

private:
    CCBAnimationManager* m_manager;
    bool m_done = false;
};

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Linear between the two keys around `time`; the first or last key outside them.
template <class Fn>
void sample(const std::vector<CCBAnimationManager::Key>& keys, float time, Fn&& apply) {
    // Needs keys sorted by time. With keys 10 at 0 s and 30 at 2 s, time 0.5 gives t = 0.25, which
    // lerp() turns into 15. A single key is handled by the two checks below, so the search always
    // has a key on both sides.
    if (keys.empty()) return;
    if (time <= keys.front().time) return apply(keys.front(), keys.front(), 0.0f);
    if (time >= keys.back().time) return apply(keys.back(), keys.back(), 0.0f);
    // Finds the first key strictly later than the time, so of several keys at one time the last
    // wins from that moment on. That lets two keys at the same time make a jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const CCBAnimationManager::Key& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    apply(*prev, *next, span > 0 ? (time - prev->time) / span : 1.0f);
}

// Seconds are compared with some slack so a duration of whole frames ends on its frame.
constexpr float kTimeEpsilon = 1e-4f;

}  // namespace

CCBAnimationManager::CCBAnimationManager() = default;

CCBAnimationManager::~CCBAnimationManager() {
    // The root's action manager may hold the action longer than we do, so its pointer back is
    // cleared before our reference is dropped.
    if (auto* current = static_cast<CCBTimelineAction*>(m_pTimeline)) {
        current->detach();
        current->release();
    }
    if (m_pCallbackTarget && m_bCallbackTargetRetained) m_pCallbackTarget->release();
    // Each key owns one reference to its frame, which is given up here. Track nodes are plain
    // pointers and are not released.
    for (Sequence& s : m_sequences)
        for (Track& t : s.tracks)
            for (Key& k : t.keys) CC_SAFE_RELEASE(k.frame);
}

void CCBAnimationManager::setAnimationCompletedCallback(CCObject* target, SEL_CallFunc callback) {
    // The root holds us; holding it back would keep both alive forever.
    bool retain = target && target != m_pRootNode;
    // Retained before the old target is released, so setting the same target again cannot destroy
    // it in between.
    if (retain) target->retain();
    if (m_pCallbackTarget && m_bCallbackTargetRetained) m_pCallbackTarget->release();
    m_pCallbackTarget = target;
    // Remembered rather than worked out again later, because the root may have changed by the time
    // the target is released.
    m_bCallbackTargetRetained = retain;
    m_callback = callback;
}

std::vector<std::string> CCBAnimationManager::getSequenceNames() const {
    std::vector<std::string> names;
    for (const Sequence& s : m_sequences) names.push_back(s.name);
    return names;
}

int CCBAnimationManager::getSequenceId(const char* name) const {
    if (!name) return -1;
    // With duplicate names the first one added is found.
    for (size_t i = 0; i < m_sequences.size(); ++i)
        if (m_sequences[i].name == name) return static_cast<int>(i);
    return -1;
}

float CCBAnimationManager::getSequenceDuration(const char* name) const {
    int id = getSequenceId(name);
    return id < 0 ? -1.0f : m_sequences[static_cast<size_t>(id)].duration;
}

void CCBAnimationManager::addSequence(Sequence sequence, bool autoplay) {
    // Takes over the references held by the keys' frames, so they must already be retained. The
    // push may move all sequences and so invalidate references and name pointers into them.
    m_sequences.push_back(std::move(sequence));
    if (autoplay) m_autoPlaySequenceId = static_cast<int>(m_sequences.size()) - 1;
}

void CCBAnimationManager::runAnimationsForSequenceNamed(const char* name) {
    runAnimationsForSequenceNamedTweenDuration(name, 0);
}

void CCBAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration) {
    int id = getSequenceId(name);
    if (id < 0) {
        CCLOG("[layout] no sequence named %s", name ? name : "(null)");
        return;
    }
    runAnimationsForSequenceIdTweenDuration(id, tweenDuration);
}

void CCBAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration) {
    // A bad id leaves a running sequence untouched. A good one replaces it without reporting the
    // old one as completed.
    if (sequenceId < 0 || sequenceId >= static_cast<int>(m_sequences.size())) return;
    m_running = sequenceId;
    m_elapsed = 0;
    apply(m_sequences[static_cast<size_t>(sequenceId)], 0);
    setScheduled(true);
}

const char* CCBAnimationManager::getRunningSequenceName() const {
    // Points into the stored sequence, so it must not be kept across addSequence(). It is null
    // inside completion callbacks unless one of them has started a sequence.
    return m_running < 0 ? nullptr : m_sequences[static_cast<size_t>(m_running)].name.c_str();
}

void CCBAnimationManager::stopAnimations() {
    m_running = -1;
    setScheduled(false);
}

void CCBAnimationManager::setScheduled(bool on) {
    if (!m_pRootNode) return;
    auto* current = static_cast<CCBTimelineAction*>(m_pTimeline);
    // A live action is reused, since update() reads the running index anew on each step. One that
    // lost its target in a clean-up of the root is replaced below.
    if (on && current && current->live()) return;
    if (current) {
        current->finish();
        m_pRootNode->stopAction(current);
        current->release();
        m_pTimeline = nullptr;
    }
    if (on) {
        auto* action = new CCBTimelineAction(this);
        m_pTimeline = action;  // our reference; the root's action manager takes its own
        m_pRootNode->runAction(action);
    }
}

void CCBAnimationManager::update(float dt) {
    if (m_running < 0) return;
    m_elapsed += dt;
    const Sequence& seq = m_sequences[static_cast<size_t>(m_running)];
    // With a duration of 1 s, an elapsed 0.99995 s already counts as the end. A duration of 0
    // completes on the first update.
    if (m_elapsed + kTimeEpsilon < seq.duration) {
        apply(seq, m_elapsed);
        return;
    }
    // Samples at the exact duration, so a long dt cannot overshoot the final pose.
    apply(seq, seq.duration);
    complete();
}

void CCBAnimationManager::complete() {
    int finished = m_running;
    // Copied because a callback may add sequences and move the stored ones. The running index is
    // cleared first so that a sequence started by a callback can be told apart and takes
    // precedence over the chained one.
    std::string name = m_sequences[static_cast<size_t>(finished)].name;
    std::string next = m_sequences[static_cast<size_t>(finished)].next;
    m_running = -1;
    // The callbacks may run another sequence, remove the root or drop this manager.
    retain();
    if (m_pDelegate) m_pDelegate->completedAnimationSequenceNamed(name.c_str());
    if (m_pCallbackTarget && m_callback) (m_pCallbackTarget->*m_callback)();
    if (m_running < 0 && !next.empty()) {
        int id = getSequenceId(next.c_str());
        if (id >= 0) {
            m_running = id;
            // The chained sequence starts from 0; time past the end of the finished one is not
            // carried over. The action stays on the root and keeps driving.
            m_elapsed = 0;
            apply(m_sequences[static_cast<size_t>(id)], 0);
        }
    }
    if (m_running < 0 && m_pTimeline) {
        auto* current = static_cast<CCBTimelineAction*>(m_pTimeline);
        // Marking it done is enough here, as this normally runs inside the action's own step.
        current->finish();
        current->release();
        m_pTimeline = nullptr;
    }
    // May destroy the manager, so it has to be the last statement, and update() touches no member
    // after complete().
    release();
}

void CCBAnimationManager::apply(const Sequence& sequence, float time) {
    for (const Track& track : sequence.tracks) {
        CCNode* node = track.node;
        switch (track.property) {
        case Property::position:
            sample(track.keys, time, [&](const Key& a, const Key& b, float t) {
                node->setPosition(CCPoint(lerp(a.a, b.a, t), lerp(a.b, b.b, t)));
            });
            break;
        case Property::scale:
            sample(track.keys, time, [&](const Key& a, const Key& b, float t) {
                node->setScaleX(lerp(a.a, b.a, t));
                node->setScaleY(lerp(a.b, b.b, t));
            });
            break;
        case Property::rotation:
            sample(track.keys, time, [&](const Key& a, const Key& b, float t) { node->setRotation(lerp(a.a, b.a, t)); });
            break;
        case Property::opacity:
            // Nodes without the colour protocol are skipped. Values are rounded, so halfway from 0
            // to 255 gives 128, but not clamped: keys must stay within 0 to 255.
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node))
                sample(track.keys, time, [&](const Key& a, const Key& b, float t) {
                    rgba->setOpacity(static_cast<unsigned char>(std::lround(lerp(a.a, b.a, t))));
                });
            break;
        case Property::color:
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node))
                sample(track.keys, time, [&](const Key& a, const Key& b, float t) {
                    rgba->setColor(ccc3(static_cast<unsigned char>(std::lround(lerp(a.a, b.a, t))),
                                        static_cast<unsigned char>(std::lround(lerp(a.b, b.b, t))),
                                        static_cast<unsigned char>(std::lround(lerp(a.c, b.c, t)))));
                });
            break;
        case Property::visible:
            // Steps: the last key at or before the time holds.
            sample(track.keys, time, [&](const Key& a, const Key&, float) { node->setVisible(a.flag); });
            break;
        case Property::frame:
            if (auto* sprite = dynamic_cast<CCSprite*>(node))
                sample(track.keys, time, [&](const Key& a, const Key&, float) {
                    // A key without a frame leaves the sprite's current image in place.
                    if (a.frame) sprite->setDisplayFrame(a.frame);
                });
            break;
        }
    }
}

NS_CC_EXT_END
