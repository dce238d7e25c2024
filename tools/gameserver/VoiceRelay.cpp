/*
 * Plays the voice chat part of the scripted server: it stores each uploaded clip under a new id,
 * announces it to the client, and serves the stored bytes on request. attach routes the server's
 * requests into handle, which runs on the server's thread and answers through GameServer::send.
 * m_mutex covers the speaker, the mode, the clips and the counters, because the tests' threads
 * change and read them meanwhile.
 */
#include "VoiceRelay.h"

#include <utility>

namespace {
// Serves as both the frame's flag and its XOR value, so it must not be 0, the flag of a compressed
// frame.
constexpr uint8_t kFrameKey = 0x5C;
}

VoiceRelay::VoiceRelay(GameServer& server, Speaker speaker, bool broadcastBytes, int32_t firstSoundId)
    : m_server(server), m_speaker(std::move(speaker)), m_broadcastBytes(broadcastBytes), m_nextSoundId(firstSoundId)
{
}

VoiceRelay::~VoiceRelay()
{
    m_server.stop();
}

void VoiceRelay::setSpeaker(Speaker speaker)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_speaker = std::move(speaker);
}

void VoiceRelay::setBroadcastBytes(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_broadcastBytes = on;
}

// Replaces any handler set before. The result of handle is dropped here, so unknown requests
// simply go unanswered.
void VoiceRelay::attach()
{
    m_server.onRequest([this](const wire::Request& request) { handle(request); });
}

// The shortest valid body is 13 bytes, with an empty format and no clip bytes: 1 + 2 + 4 + 1 + 4 +
// 1. On false the clip may be partly filled.
bool VoiceRelay::readSend(const wire::Bytes& body, Clip& clip)
{
    wire::Reader in(body);
    clip.channel = in.u8();
    clip.format = in.str();
    const uint32_t count = in.u32();
    // The count comes from the client, so it is checked against the bytes left before the copy.
    if (!in.ok || count > body.size() - in.pos) {
        return false;
    }
    clip.bytes.assign(body.begin() + static_cast<long>(in.pos), body.begin() + static_cast<long>(in.pos + count));
    in.pos += count;
    clip.duration = in.u8();
    clip.target = static_cast<int32_t>(in.u32());
    clip.head = in.u8();
    return in.ok && in.pos == body.size();
}

// True means the request was understood, not that the reply reached the client: the result of send
// is not looked at.
bool VoiceRelay::handle(const wire::Request& request)
{
    if (request.type == kVoiceSendReq) {
        Clip clip;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!readSend(request.body, clip)) {
            ++m_malformed;
            return false;
        }
        // Taken only after the body parsed, so a malformed request uses up no id.
        const int32_t soundId = m_nextSoundId++;
        wire::Bytes line;
        wire::put32(line, static_cast<uint32_t>(soundId));
        wire::put8(line, clip.channel);
        wire::put32(line, static_cast<uint32_t>(m_speaker.id));
        wire::putString(line, m_speaker.name);
        if (m_broadcastBytes) {
            wire::putString(line, clip.format);
            wire::put32(line, static_cast<uint32_t>(clip.bytes.size()));
            wire::putBytes(line, clip.bytes);
        }
        wire::putString(line, "");  // no voice text
        wire::put8(line, clip.duration);
        wire::put32(line, static_cast<uint32_t>(clip.target));
        wire::put8(line, clip.head);
        wire::put16(line, static_cast<uint16_t>(m_speaker.vip));
        // The move comes after the line is built, which reads the clip's fields, and before the
        // send, so the id can be looked up once the client learns of it.
        m_clips[soundId] = std::move(clip);
        m_kept.notify_all();
        const uint32_t type = m_broadcastBytes ? kVoiceBroadcastReq : kVoiceBroadcastWithoutDataReq;
        m_server.send(wire::xorFrame(kFrameKey, wire::message(type, 0, line)));
        return true;
    }
    if (request.type == kVoiceDataReq) {
        wire::Reader in(request.body);
        const auto soundId = static_cast<int32_t>(in.u32());
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!in.ok || in.pos != request.body.size()) {
            ++m_malformed;
            return false;
        }
        // An id the server never gave out is answered with no bytes.
        const auto kept = m_clips.find(soundId);
        wire::Bytes answer;
        wire::put32(answer, static_cast<uint32_t>(soundId));
        wire::putString(answer, kept != m_clips.end() ? kept->second.format : std::string());
        const wire::Bytes none;
        // Refers to the kept bytes without copying them; the lock held here keeps the entry in
        // place until the answer is built.
        const wire::Bytes& bytes = kept != m_clips.end() ? kept->second.bytes : none;
        wire::put32(answer, static_cast<uint32_t>(bytes.size()));
        wire::putBytes(answer, bytes);
        // The answer repeats the request's sequence number so the client can pair them, while a
        // broadcast carries 0.
        m_server.send(wire::xorFrame(kFrameKey, wire::message(kVoiceDataRes, request.seq, answer)));
        return true;
    }
    return false;
}

std::map<int32_t, VoiceRelay::Clip> VoiceRelay::clips()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clips;
}

bool VoiceRelay::waitForClips(size_t count, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_kept.wait_for(lock, limit, [&] { return m_clips.size() >= count; });
}

int VoiceRelay::malformed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}
