#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "GameServer.h"

// The scripted server's voice chat, as the game server runs it: a VOICE_SEND_REQ's clip is kept
// under a new sound id and its line goes out to the channel as VOICE_BROADCAST_REQ (with the
// bytes) or VOICE_BROADCAST_WITHOUT_DATA_REQ; a VOICE_DATA_REQ is answered with the kept clip as
// VOICE_DATA_RES. The server has one client, so the channel is that client.
class VoiceRelay {
public:
    // Who the broadcast names as the speaker: the client's own player, or another player on the
    // channel.
    struct Speaker {
        int32_t id = 0;
        std::string name;
        int16_t vip = 0;
    };
    // The clip as the request carried it.
    struct Clip {
        uint8_t channel = 0;
        std::string format;
        wire::Bytes bytes;
        uint8_t duration = 0;
        int32_t target = 0;
        uint8_t head = 0;
    };

    static constexpr uint32_t kVoiceSendReq = 0x0000201Bu;
    static constexpr uint32_t kVoiceBroadcastReq = 0x0000201Cu;
    static constexpr uint32_t kVoiceBroadcastWithoutDataReq = 0x0000201Du;
    static constexpr uint32_t kVoiceDataReq = 0x0000201Eu;
    static constexpr uint32_t kVoiceDataRes = 0x8000201Eu;

    VoiceRelay(GameServer& server, Speaker speaker, bool broadcastBytes, int32_t firstSoundId = 1);
    // The server's thread calls the relay, so the server stops before the relay goes.
    ~VoiceRelay();
    VoiceRelay(const VoiceRelay&) = delete;
    VoiceRelay& operator=(const VoiceRelay&) = delete;

    void setSpeaker(Speaker speaker);
    void setBroadcastBytes(bool on);
    // Installs the relay as the server's request handler.
    void attach();
    // Answers a voice request; false for any other request and for a voice request whose body does
    // not hold exactly its fields (counted in malformed()).
    bool handle(const wire::Request& request);

    // The clips kept, by sound id; the wait is bounded (false on time-out).
    std::map<int32_t, Clip> clips();
    bool waitForClips(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10));
    int malformed();

    // A VOICE_SEND_REQ body read field by field: int8 channel, str format, int32 byte count and the
    // bytes, int8 duration, int32 target, int8 head; false unless it ends right after the head.
    static bool readSend(const wire::Bytes& body, Clip& clip);

private:
    GameServer& m_server;
    std::mutex m_mutex;
    std::condition_variable m_kept;
    Speaker m_speaker;
    bool m_broadcastBytes;
    int32_t m_nextSoundId;
    std::map<int32_t, Clip> m_clips;
    int m_malformed = 0;
};
