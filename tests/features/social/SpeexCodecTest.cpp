/*
 * Checks the Speex codec, the play time worked out from a clip's size and the WAV header against
 * fixed numbers. A generated tone is encoded and decoded again, then compared by length and by
 * energy, because lossy coding does not give back the same samples. The tests that fetch the codec
 * through share() end with DestoryInstance, so that no instance carries over into the next test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "features/social/SoundRecordeData.h"
#include "features/social/SpeexCodec.h"

namespace {

// A tone of `seconds` at 440 Hz, 16-bit mono at 8000 samples per second.
std::string tone(double seconds) {
    const size_t samples = static_cast<size_t>(seconds * SpeexCodec::kSampleRate);
    std::string pcm(samples * 2, '\0');
    for (size_t i = 0; i < samples; ++i) {
        const auto v = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / SpeexCodec::kSampleRate));
        // Copied in the machine's own byte order; energy() reads the samples back the same way.
        std::memcpy(&pcm[i * 2], &v, 2);
    }
    return pcm;
}

// Sum of the squared samples between two byte offsets, not sample numbers, so `from` must be even.
// A buffer shorter than `to` gives a smaller sum instead of a read past its end.
double energy(const std::string& pcm, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i + 1 < to && i + 1 < pcm.size(); i += 2) {
        int16_t v;
        std::memcpy(&v, &pcm[i], 2);
        sum += static_cast<double>(v) * v;
    }
    return sum;
}

TEST(SpeexCodec, ARoundTripKeepsTheLengthAndTheSound) {
    SpeexCodec* codec = SpeexCodec::share();
    // 1 s and a bit: the last short frame is filled up with silence.
    const std::string pcm = tone(1.01);
    size_t speexCount = 0;
    const std::string speex = codec->EncodePCMToSpeex(pcm.data(), pcm.size(), &speexCount);
    // Rounded up: 1.01 s is 8080 samples or 16160 bytes, which is 50.5 frames of 320 bytes, so 51.
    const size_t frames = (pcm.size() + SpeexCodec::kFrameBytes - 1) / SpeexCodec::kFrameBytes;
    EXPECT_EQ(frames, 51u);
    EXPECT_EQ(speexCount, speex.size());
    EXPECT_EQ(speex.size(), frames * SpeexCodec::kEncodedFrameBytes) << "20 bytes per frame at quality 4";

    size_t pcmCount = 0;
    const std::string decoded = codec->DecodeSpeexToPCM(speex.data(), speex.size(), &pcmCount);
    EXPECT_EQ(pcmCount, decoded.size());
    EXPECT_EQ(decoded.size(), frames * SpeexCodec::kFrameBytes);
    // Speech coding is lossy; the tone must come back loud, not as silence or noise bursts.
    const double in = energy(pcm, 3200, 12800);
    // Bytes 3200 to 12800 are 0.2 s to 0.8 s, clear of the clip's start and of the padded last
    // frame.
    const double out = energy(decoded, 3200, 12800);
    EXPECT_GT(out, in * 0.1);
    EXPECT_LT(out, in * 10);

    // A trailing partial chunk and missing input decode to nothing more.
    std::string ragged = speex.substr(0, 45);
    // 45 bytes are two whole chunks of 20 and 5 left over.
    EXPECT_EQ(codec->DecodeSpeexToPCM(ragged.data(), ragged.size(), &pcmCount).size(), 2u * SpeexCodec::kFrameBytes);
    EXPECT_TRUE(codec->DecodeSpeexToPCM(nullptr, 20, &pcmCount).empty());
    // The count still held the size from the call before, so zero shows that a refused input
    // resets it.
    EXPECT_EQ(pcmCount, 0u);
    EXPECT_TRUE(codec->EncodePCMToSpeex(nullptr, 0, &speexCount).empty());
    SpeexCodec::DestoryInstance();
}

TEST(SpeexCodec, GarbageDecodesWithoutOverReadingAndIsBounded) {
    std::string junk(SpeexCodec::kMaxSpeexBytes + 4000, '\0');
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    size_t pcmCount = 0;
    const std::string pcm = SpeexCodec::share()->DecodeSpeexToPCM(junk.data(), junk.size(), &pcmCount);
    // The input is 4000 bytes over the limit, so the output may not exceed what the limit's whole
    // chunks decode to.
    EXPECT_LE(pcm.size(), SpeexCodec::kMaxSpeexBytes / SpeexCodec::kEncodedFrameBytes * SpeexCodec::kFrameBytes);
    SpeexCodec::DestoryInstance();
}

TEST(SpeexCodec, PlayTimesAndWholeSeconds) {
    struct Case {
        size_t bytes;
        float seconds;
        int whole;
    };
    // The expected times follow (bytes - 80) / 1000 and do not go below zero: 1980 bytes give 1.9
    // s. The whole seconds round up, so 1.9 becomes 2, and stop at 20.
    for (const Case& c : {Case{0, 0, 0}, Case{80, 0, 0}, Case{580, 0.5f, 1}, Case{1980, 1.9f, 2}, Case{2080, 2.0f, 2},
                          Case{25080, 25.0f, 20}}) {
        EXPECT_FLOAT_EQ(SpeexCodec::getPlayTimeBySpeexDataSize(c.bytes), c.seconds) << c.bytes;
        const std::string bytes(c.bytes, '\x01');
        EXPECT_EQ(SoundRecordeData(bytes.data(), bytes.size(), 1).getPlayTime(), c.whole) << c.bytes;
    }
}

TEST(WavHead, CanonicalHeaderWithItsSizes) {
    WavHead head;
    head.setSize(320);
    const unsigned char* b = head.bytes();
    // Built byte by byte, so the check does not depend on the machine's byte order.
    auto le32 = [b](size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24; };
    auto le16 = [b](size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8; };
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b), 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 + 320 - 8 = 356.
    EXPECT_EQ(le32(4), 356u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 8), 8), "WAVEfmt ");
    EXPECT_EQ(le32(16), 16u);
    EXPECT_EQ(le16(20), 1u);
    EXPECT_EQ(le16(22), 1u);
    EXPECT_EQ(le32(24), 8000u);
    EXPECT_EQ(le32(28), 16000u);
    EXPECT_EQ(le16(32), 2u);
    EXPECT_EQ(le16(34), 16u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 36), 4), "data");
    EXPECT_EQ(le32(40), 320u);
}

}  // namespace
