// Speex narrowband coding of voice clips: 16-bit mono PCM at 8000 samples per second in frames
// of 160 samples (20 ms), 20 bytes per frame at quality 4, that is 1000 bytes per second.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Singleton.h"

class SpeexCodec : public Utility::Singleton<SpeexCodec> {
public:
    static constexpr int kSampleRate = 8000;
    static constexpr int kFrameSamples = 160;
    static constexpr int kFrameBytes = kFrameSamples * 2;
    static constexpr int kQuality = 4;
    static constexpr int kEncodedFrameBytes = 20;
    static constexpr int kMaxEncodedFrameBytes = 200;
    static constexpr int kNoiseSuppressDb = -25;
    static constexpr float kAgcLevel = 24000;
    // A decoded clip never outgrows what the largest accepted clip can give.
    static constexpr size_t kMaxSpeexBytes = 32 * 1024;

    static SpeexCodec* share() { return Instance(); }

    // Speex bytes of the PCM; the last frame is filled up with silence.
    std::string EncodePCMToSpeex(const char* pcm, size_t count, size_t* outCount);
    // PCM of whole 20-byte chunks; a chunk that does not decode adds nothing. Input past
    // kMaxSpeexBytes is not decoded beyond that.
    std::string DecodeSpeexToPCM(const char* speex, size_t count, size_t* outCount);
    // Seconds of play of a clip of that many bytes: 0 up to 80 bytes, else (count - 80) / 1000.
    static float getPlayTimeBySpeexDataSize(size_t count);
};

// The canonical 44-byte RIFF/WAVE header of 16-bit mono PCM at 8000 samples per second.
class WavHead {
public:
    static constexpr size_t kSize = 44;
    WavHead();
    // Fills in the two sizes for that many PCM bytes.
    void setSize(uint32_t pcmBytes);
    const unsigned char* bytes() const { return m_bytes; }

private:
    unsigned char m_bytes[kSize] = {};
};
