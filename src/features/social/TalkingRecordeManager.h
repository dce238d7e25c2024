// The voice message manager. So far what the voice buttons of the rich text and the chat store
// need: the request to play a message by its id and the clips that arrived for automatic
// playback. Recording, fetching and decoding come with the voice player.
#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "features/social/SoundRecordeData.h"

class TalkingRecordeManager : public Utility::Singleton<TalkingRecordeManager> {
public:
    static TalkingRecordeManager* share() { return Instance(); }

    // The manager keeps no recording or playing mark: a new clip always cuts the current one off,
    // so these say false. The music manager stays silent while either is true.
    virtual bool getIsRecording() { return false; }
    virtual bool getIsPlaying() { return false; }

    // Asks for the voice message to be played; the player posts "sound_play_start" and
    // "sound_play_end" with the id when it runs.
    virtual void playByTalkId(int voiceId);
    // The ids asked for, oldest first, not yet taken by the player.
    const std::vector<int>& pendingPlays() const { return m_pending; }
    std::vector<int> takePendingPlays();

    // A received clip for automatic playback, oldest first; an empty clip is not kept.
    virtual void addWaitForPlaySound(std::unique_ptr<SoundRecordeData> clip);
    const std::deque<std::unique_ptr<SoundRecordeData>>& waitingSounds() const { return m_waiting; }

private:
    std::vector<int> m_pending;
    std::deque<std::unique_ptr<SoundRecordeData>> m_waiting;
};
