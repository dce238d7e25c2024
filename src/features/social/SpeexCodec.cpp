/*
 * Turns recorded PCM into Speex frames and back, estimates playing time from a byte count, and
 * builds the WAV header that makes decoded PCM playable. Both directions work frame by frame with
 * a codec state created and destroyed inside the call, so calls share nothing. Null or empty
 * input, or a codec that cannot be created, gives an empty string and a count of 0.
 */
#include "features/social/SpeexCodec.h"

#include <speex/speex.h>
#include <speex/speex_preprocess.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Writes the lowest byte first whatever the byte order of the processor: 16000 (0x3E80) in 4 bytes
// becomes 80 3E 00 00.
void putLE(unsigned char* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

constexpr size_t kHeaderBytes = 80;
}  // namespace

std::string SpeexCodec::EncodePCMToSpeex(const char* pcm, size_t count, size_t* outCount) {
    std::string out;
    if (outCount) *outCount = 0;
    if (!pcm || count == 0) return out;
    void* encoder = speex_encoder_init(&speex_nb_mode);
    if (!encoder) return out;
    int quality = kQuality;
    speex_encoder_ctl(encoder, SPEEX_SET_QUALITY, &quality);
    SpeexPreprocessState* pre = speex_preprocess_state_init(kFrameSamples, kSampleRate);
    // The preprocessor is optional: without it the clip is still encoded, only without noise
    // suppression and gain control.
    if (pre) {
        int on = 1;
        int suppress = kNoiseSuppressDb;
        float level = kAgcLevel;
        speex_preprocess_ctl(pre, SPEEX_PREPROCESS_SET_DENOISE, &on);
        speex_preprocess_ctl(pre, SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &suppress);
        speex_preprocess_ctl(pre, SPEEX_PREPROCESS_SET_AGC, &on);
        speex_preprocess_ctl(pre, SPEEX_PREPROCESS_SET_AGC_LEVEL, &level);
    }
    SpeexBits bits;
    speex_bits_init(&bits);
    // Rounds up so that a partial last frame counts: 700 bytes make 3 frames, the last holding
    // only 60 bytes of sound.
    const size_t frames = (count + kFrameBytes - 1) / kFrameBytes;
    out.reserve(frames * kEncodedFrameBytes);
    spx_int16_t frame[kFrameSamples];
    char packed[kMaxEncodedFrameBytes];
    for (size_t f = 0; f < frames; ++f) {
        const size_t offset = f * kFrameBytes;
        const size_t take = std::min<size_t>(kFrameBytes, count - offset);
        // Clearing the whole frame first turns the part that a short last frame does not fill into
        // silence, not leftovers of the frame before.
        std::memset(frame, 0, sizeof frame);
        std::memcpy(frame, pcm + offset, take);
        // Without the reset the bits of earlier frames would be written out again with this one.
        speex_bits_reset(&bits);
        // Works on the frame in place, so it has to run before the encoder reads it.
        if (pre) speex_preprocess_run(pre, frame);
        speex_encode_int(encoder, frame, &bits);
        const int written = speex_bits_write(&bits, packed, kMaxEncodedFrameBytes);
        if (written > 0) out.append(packed, static_cast<size_t>(written));
    }
    speex_bits_destroy(&bits);
    if (pre) speex_preprocess_state_destroy(pre);
    speex_encoder_destroy(encoder);
    if (outCount) *outCount = out.size();
    return out;
}

std::string SpeexCodec::DecodeSpeexToPCM(const char* speex, size_t count, size_t* outCount) {
    std::string out;
    if (outCount) *outCount = 0;
    if (!speex || count == 0) return out;
    // Bounds the output as well: 32768 bytes hold 1638 whole chunks, which at 160 samples each
    // give at most 524160 bytes of PCM.
    count = std::min(count, kMaxSpeexBytes);
    void* decoder = speex_decoder_init(&speex_nb_mode);
    if (!decoder) return out;
    int frameSize = kFrameSamples;
    speex_decoder_ctl(decoder, SPEEX_GET_FRAME_SIZE, &frameSize);
    // The value sizes the decode buffer, so anything outside 1 to 640 falls back to 160.
    if (frameSize <= 0 || frameSize > 4 * kFrameSamples) frameSize = kFrameSamples;
    SpeexBits bits;
    speex_bits_init(&bits);
    std::vector<spx_int16_t> frame(static_cast<size_t>(frameSize));
    std::vector<char> chunk(kEncodedFrameBytes);
    // Stops at the last whole chunk, so a tail of fewer than 20 bytes is dropped and never read
    // past its end.
    for (size_t offset = 0; offset + kEncodedFrameBytes <= count; offset += kEncodedFrameBytes) {
        // The reader takes a writable buffer; the caller's bytes stay untouched.
        std::memcpy(chunk.data(), speex + offset, kEncodedFrameBytes);
        speex_bits_read_from(&bits, chunk.data(), kEncodedFrameBytes);
        if (speex_decode_int(decoder, &bits, frame.data()) == 0) {
            out.append(reinterpret_cast<const char*>(frame.data()), frame.size() * sizeof(spx_int16_t));
        }
    }
    speex_bits_destroy(&bits);
    speex_decoder_destroy(decoder);
    if (outCount) *outCount = out.size();
    return out;
}

float SpeexCodec::getPlayTimeBySpeexDataSize(size_t count) {
    // Also keeps the unsigned subtraction below from wrapping round for short clips. As an
    // example, 2080 bytes give 2 s.
    if (count <= kHeaderBytes) return 0;
    return static_cast<float>(count - kHeaderBytes) / 1000.0f;
}

WavHead::WavHead() {
    std::memcpy(m_bytes, "RIFF", 4);
    std::memcpy(m_bytes + 8, "WAVE", 4);
    std::memcpy(m_bytes + 12, "fmt ", 4);
    // Length of the format block that follows, up to the "data" mark.
    putLE(m_bytes + 16, 16, 4);
    putLE(m_bytes + 20, 1, 2);  // PCM
    putLE(m_bytes + 22, 1, 2);  // mono
    putLE(m_bytes + 24, SpeexCodec::kSampleRate, 4);
    // Bytes per second: 8000 samples of 2 bytes, 16000. The next two fields are the bytes per
    // sample and the bits per sample, so all three have to change together with the sample format.
    putLE(m_bytes + 28, SpeexCodec::kSampleRate * 2, 4);
    putLE(m_bytes + 32, 2, 2);
    putLE(m_bytes + 34, 16, 2);
    std::memcpy(m_bytes + 36, "data", 4);
    setSize(0);
}

// The first size counts everything after its own field, 44 - 8 = 36 header bytes plus the sound:
// 3200 PCM bytes store 3236 at offset 4 and 3200 at offset 40.
void WavHead::setSize(uint32_t pcmBytes) {
    putLE(m_bytes + 4, 36 + pcmBytes, 4);
    putLE(m_bytes + 40, pcmBytes, 4);
}
