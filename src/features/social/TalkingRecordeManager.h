// The voice message manager. So far only what the voice buttons of the rich text need: the
// request to play a message by its id. Recording, fetching and decoding come with the chat.
#pragma once
#include <vector>

#include "app/Singleton.h"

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

private:
    std::vector<int> m_pending;
};
