/*
 * Models a music and effects player as plain state: one music track with a play state, and a map
 * from effect id to each started effect. Calls change that state and then append a text line to
 * the log, even when a pause, resume or stop finds nothing to change. Play and preload calls with
 * a null or empty path return early and leave neither state nor log line. No playback time passes
 * here, so an effect stays in the map until it is stopped or its sound is unloaded.
 */
#include "ext/SimpleAudioEngine.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace CocosDenshion {
namespace {

std::unique_ptr<SimpleAudioEngine>& sharedSlot() {
    static std::unique_ptr<SimpleAudioEngine> engine;
    return engine;
}

// Volumes outside 0..1 (or NaN) are clamped, as a device mixer does.
float clampVolume(float v) {
    // Only NaN differs from itself. std::clamp would hand NaN back, since its comparisons are all
    // false; 1.7 becomes 1 and -0.2 becomes 0.
    if (!(v == v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

std::string safe(const char* s) { return s ? s : ""; }

// Log lines keep two decimals so tests compare them as text.
std::string volumeText(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
    auto& slot = sharedSlot();
    if (!slot) slot.reset(new SimpleAudioEngine());
    return slot.get();
}

// Pointers obtained earlier from sharedEngine() dangle after this call.
void SimpleAudioEngine::end() { sharedSlot().reset(); }

void SimpleAudioEngine::record(std::string line) {
    // A long session must not grow the log without bound.
    constexpr size_t kMaxLog = 10000;
    // At 10000 lines the oldest 5000 go, so the log holds 5001 after the append. Dropping half at
    // once keeps the costly front erase rare, but positions in the log shift.
    if (log_.size() >= kMaxLog) log_.erase(log_.begin(), log_.begin() + kMaxLog / 2);
    log_.push_back(std::move(line));
}

void SimpleAudioEngine::preloadBackgroundMusic(const char* path) {
    std::string p = safe(path);
    if (p.empty()) return;
    preloadedMusic_.insert(p);
    record("preloadBackgroundMusic " + p);
}

void SimpleAudioEngine::playBackgroundMusic(const char* path, bool loop) {
    std::string p = safe(path);
    if (p.empty()) return;
    // Replaces the current track whatever its state; the path need not have been preloaded.
    musicPath_ = p;
    musicLoop_ = loop;
    musicState_ = State::playing;
    record("playBackgroundMusic " + p + (loop ? " loop" : ""));
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    musicState_ = State::stopped;
    if (releaseData) {
        // The erase must come before the clear, because musicPath_ is the key. Without releaseData
        // the path is kept, so a later rewind can start the track again.
        preloadedMusic_.erase(musicPath_);
        musicPath_.clear();
    }
    record(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    if (musicState_ == State::playing) musicState_ = State::paused;
    record("pauseBackgroundMusic");
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    if (musicState_ == State::paused) musicState_ = State::playing;
    record("resumeBackgroundMusic");
}

void SimpleAudioEngine::rewindBackgroundMusic() {
    // Starts the track from the paused or stopped state too, as long as a path is still held.
    if (!musicPath_.empty()) musicState_ = State::playing;
    record("rewindBackgroundMusic");
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const { return musicState_ == State::playing; }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    record("setBackgroundMusicVolume " + volumeText(musicVolume_));
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    record("setEffectsVolume " + volumeText(effectsVolume_));
}

unsigned int SimpleAudioEngine::playEffect(const char* path, bool loop) {
    std::string p = safe(path);
    if (p.empty()) return 0;
    unsigned int id = nextEffectId_++;
    // The counter wraps after 4294967295 has been handed out; it then goes on from 1.
    if (nextEffectId_ == 0) nextEffectId_ = 1;  // 0 means "no effect" to callers
    effects_[id] = Effect{p, loop, State::playing};
    record("playEffect " + p + (loop ? " loop" : "") + " id=" + std::to_string(id));
    return id;
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId) {
    auto it = effects_.find(soundId);
    if (it != effects_.end() && it->second.state == State::playing) it->second.state = State::paused;
    record("pauseEffect " + std::to_string(soundId));
}

void SimpleAudioEngine::pauseAllEffects() {
    // Nothing records which effects were paused this way, so resumeAllEffects() also resumes those
    // paused singly.
    for (auto& [id, e] : effects_)
        if (e.state == State::playing) e.state = State::paused;
    record("pauseAllEffects");
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId) {
    auto it = effects_.find(soundId);
    if (it != effects_.end() && it->second.state == State::paused) it->second.state = State::playing;
    record("resumeEffect " + std::to_string(soundId));
}

void SimpleAudioEngine::resumeAllEffects() {
    for (auto& [id, e] : effects_)
        if (e.state == State::paused) e.state = State::playing;
    record("resumeAllEffects");
}

void SimpleAudioEngine::stopEffect(unsigned int soundId) {
    // Stopped effects are removed, not marked, so effectState() reports stopped for them just as
    // for ids that were never given out.
    effects_.erase(soundId);
    record("stopEffect " + std::to_string(soundId));
}

void SimpleAudioEngine::stopAllEffects() {
    effects_.clear();
    record("stopAllEffects");
}

void SimpleAudioEngine::preloadEffect(const char* path) {
    std::string p = safe(path);
    if (p.empty()) return;
    preloaded_.insert(p);
    record("preloadEffect " + p);
}

void SimpleAudioEngine::unloadEffect(const char* path) {
    // A null path becomes the empty string, which matches no effect because playEffect() refuses
    // empty paths.
    std::string p = safe(path);
    preloaded_.erase(p);
    // Unloading a sound stops every instance of it, as the device player does.
    for (auto it = effects_.begin(); it != effects_.end();)
        it = it->second.path == p ? effects_.erase(it) : std::next(it);
    record("unloadEffect " + p);
}

SimpleAudioEngine::State SimpleAudioEngine::effectState(unsigned int soundId) const {
    auto it = effects_.find(soundId);
    return it == effects_.end() ? State::stopped : it->second.state;
}

std::string SimpleAudioEngine::effectPath(unsigned int soundId) const {
    auto it = effects_.find(soundId);
    return it == effects_.end() ? std::string() : it->second.path;
}

}  // namespace CocosDenshion
