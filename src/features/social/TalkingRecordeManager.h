// The voice manager: records the player's clips through the device bridge, keeps the last ten
// received clips, plays a clip by decoding its Speex bytes to PCM behind a WAV header, and posts
// "sound_play_start" and "sound_play_end" with the sound id around each playback.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCObject.h"
#include "features/social/SoundRecordeData.h"

// Not an engine object itself: the end timer is, made with the first playback, so a process that
// never plays holds no engine object for it.
class TalkingRecordeManager : public Utility::Singleton<TalkingRecordeManager> {
    friend class Utility::Singleton<TalkingRecordeManager>;

public:
    static constexpr size_t kMaxCachedSounds = 10;
    static constexpr float kEndGrace = 2;  // seconds after the play time before the clip counts as ended
    static constexpr float kPlayVolume = 0.1f;
    static constexpr const char* kPlayStart = "sound_play_start";
    static constexpr const char* kPlayEnd = "sound_play_end";

    // The microphone and the speaker of the device bridge: 16-bit mono PCM at 8000 samples per
    // second comes from `endRecord`; `play` takes a whole WAV byte block.
    struct VoiceDevice {
        std::function<void()> startRecord;
        std::function<std::string()> endRecord;
        std::function<void(const std::string& wav)> play;
        std::function<void()> stop;
    };
    static void setVoiceDevice(VoiceDevice device);
    // Lets the voice labels play through this manager and keeps the game's sounds quiet while a
    // clip records or plays.
    static void installVoiceHooks();

    static TalkingRecordeManager* share() { return Instance(); }
    ~TalkingRecordeManager();

    // The manager keeps no recording or playing mark: a new clip always cuts the current one off,
    // so these say false. The music manager stays silent while either is true.
    virtual bool getIsRecording() { return false; }
    virtual bool getIsPlaying() { return false; }
    virtual SoundRecordeData getCurSound() { return m_current; }

    void startTalkRecord();
    // The recording encoded to Speex and kept as the own recording (sound id 0); empty when the
    // device gave nothing.
    SoundRecordeData endTalkRecord();
    const SoundRecordeData& getOwnRecording() const { return m_own; }

    // Plays the cached clip of that id, or asks the server for its bytes.
    virtual void playByTalkId(int voiceId);
    // The ids asked for, oldest first (at most 32).
    const std::vector<int>& pendingPlays() const { return m_pending; }
    std::vector<int> takePendingPlays();

    // A received clip: cached, then played at once, cutting off the current one.
    virtual void addWaitForPlaySound(std::unique_ptr<SoundRecordeData> clip);
    // The clip the server sent on request; ignored when it is the current one.
    void immediatelyPlay(std::unique_ptr<SoundRecordeData> clip);
    // The received clips, oldest first, one per sound id, at most ten.
    const std::deque<std::unique_ptr<SoundRecordeData>>& waitingSounds() const { return m_cache; }
    const SoundRecordeData* findSoundById(int32_t soundId) const;
    static float getPlayTimeBySoundSize(size_t count);

    void play(const SoundRecordeData& clip);
    void stopPlay();
    void playAction();
    void playEndCallBack(float dt);

protected:
    // Tests stand in a manager of their own that reports a busy voice.
    TalkingRecordeManager() = default;

private:
    class EndTimer;
    void scheduleEnd(float seconds);
    void unscheduleEnd();

    std::vector<int> m_pending;
    std::deque<std::unique_ptr<SoundRecordeData>> m_cache;
    std::deque<std::unique_ptr<SoundRecordeData>> m_queue;
    SoundRecordeData m_own;
    SoundRecordeData m_current;
    bool m_playing = false;
    EndTimer* m_timer = nullptr;  // retained
};
