// Background music and sound effects with the state a device player keeps, but no sound device:
// every call changes the state and is written to a call log that tests read.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace CocosDenshion {

class SimpleAudioEngine {
public:
    static SimpleAudioEngine* sharedEngine();
    // Drops the shared engine and its state (the next sharedEngine() starts fresh).
    static void end();

    void preloadBackgroundMusic(const char* path);
    void playBackgroundMusic(const char* path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic() const { return true; }
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    // Returns a new non-zero id; 0 when the path is empty.
    unsigned int playEffect(const char* path, bool loop = false);
    void pauseEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeEffect(unsigned int soundId);
    void resumeAllEffects();
    void stopEffect(unsigned int soundId);
    void stopAllEffects();
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);

    // State for tests and the desktop build.
    enum class State { stopped, playing, paused };
    const std::string& backgroundMusicPath() const { return musicPath_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    bool isBackgroundMusicPaused() const { return musicState_ == State::paused; }
    State effectState(unsigned int soundId) const;  // stopped for unknown ids
    std::string effectPath(unsigned int soundId) const;
    size_t activeEffectCount() const { return effects_.size(); }
    bool isEffectPreloaded(const std::string& path) const { return preloaded_.count(path) != 0; }
    bool isBackgroundMusicPreloaded(const std::string& path) const { return preloadedMusic_.count(path) != 0; }
    const std::vector<std::string>& callLog() const { return log_; }
    void clearCallLog() { log_.clear(); }

private:
    SimpleAudioEngine() = default;
    void record(std::string line);

    struct Effect {
        std::string path;
        bool loop = false;
        State state = State::playing;
    };
    std::string musicPath_;
    bool musicLoop_ = false;
    State musicState_ = State::stopped;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned int nextEffectId_ = 1;
    std::map<unsigned int, Effect> effects_;
    std::set<std::string> preloaded_;
    std::set<std::string> preloadedMusic_;
    std::vector<std::string> log_;
};

}  // namespace CocosDenshion
