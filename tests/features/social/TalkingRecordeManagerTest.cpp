/*
 * Drives the voice manager with a device made of callbacks, so that recording and playing can be
 * followed without sound hardware. Encoded clips go in, WAV strings arrive in m_played, and the
 * start and end notes carry the clip's id. Play time passes by stepping frames, and a clip that is
 * no longer cached is asked for over a connected test server. The manager, the codec and the media
 * manager are shared instances, so each test takes them down at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "WireCodec.h"
#include "app/media_manager.h"
#include "features/social/SpeexCodec.h"
#include "features/social/TalkingRecordeManager.h"
#include "support/ConnectedServer.h"

USING_NS_CC;

namespace {

// The request that playByTalkId sends for a clip it does not hold.
constexpr uint32_t kVoiceDataReq = 0x0000201Eu;
constexpr int kFramesPerSecond = 45;

std::string tone(double seconds) {
    const size_t samples = static_cast<size_t>(seconds * SpeexCodec::kSampleRate);
    std::string pcm(samples * 2, '\0');
    for (size_t i = 0; i < samples; ++i) {
        const auto v = static_cast<int16_t>(6000 * std::sin(2 * M_PI * 300 * static_cast<double>(i) / SpeexCodec::kSampleRate));
        std::memcpy(&pcm[i * 2], &v, 2);
    }
    return pcm;
}

// A new object for each call, since the manager takes over the clip it is given.
std::unique_ptr<SoundRecordeData> clip(int32_t id, const std::string& speex) {
    return std::make_unique<SoundRecordeData>(speex.data(), speex.size(), id);
}

class VoiceWorld : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // The first callback answers startTalkRecord, the second hands endTalkRecord the PCM to
        // encode, and the third receives the finished WAV. They capture this fixture, so they must
        // not outlive it.
        TalkingRecordeManager::setVoiceDevice({[this] { ++m_recordings; }, [this] { return m_microphone; },
                                               [this](const std::string& wav) { m_played.push_back(wav); },
                                               [this] { ++m_stops; }});
        notes().listen(TalkingRecordeManager::kPlayStart);
        notes().listen(TalkingRecordeManager::kPlayEnd);
    }
    void TearDown() override {
        // The callbacks go first, so that taking down the manager cannot call into the fixture
        // through them.
        TalkingRecordeManager::setVoiceDevice({});
        TalkingRecordeManager::DestoryInstance();
        SpeexCodec::DestoryInstance();
        media_manager::DestoryInstance();
        UiWorld::TearDown();
    }
    TalkingRecordeManager* voice() { return TalkingRecordeManager::share(); }
    std::string speexOf(double seconds) {
        const std::string pcm = tone(seconds);
        size_t count = 0;
        return SpeexCodec::share()->EncodePCMToSpeex(pcm.data(), pcm.size(), &count);
    }

    int m_recordings = 0;
    int m_stops = 0;
    std::string m_microphone;
    std::vector<std::string> m_played;
};

TEST_F(VoiceWorld, AReceivedClipPlaysAtOnceAsWavAndEndsTwoSecondsAfterItsPlayTime) {
    const std::string speex = speexOf(3);  // 150 frames, 3000 bytes: 2.92 s, 3 whole seconds
    voice()->addWaitForPlaySound(clip(71, speex));
    ASSERT_EQ(m_played.size(), 1u);
    const std::string& wav = m_played[0];
    ASSERT_GT(wav.size(), WavHead::kSize);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    uint32_t dataBytes = 0;
    // Offset 40 of the WAV header holds the number of sample bytes that follow it.
    std::memcpy(&dataBytes, wav.data() + 40, 4);
    EXPECT_EQ(dataBytes, wav.size() - WavHead::kSize);
    EXPECT_EQ(dataBytes, 150u * SpeexCodec::kFrameBytes) << "every chunk decodes";
    ASSERT_EQ(notes().count(TalkingRecordeManager::kPlayStart), 1);
    EXPECT_EQ(notes().events().back().value, 71);

    // 2.92 s counts as 3 whole seconds, so the end is due after 5 * 45 = 225 frames. The test
    // looks at frame 222 and again at 228, which leaves three frames of tolerance on either side.
    stepFrames((3 + 2) * kFramesPerSecond - 3);
    EXPECT_EQ(notes().count(TalkingRecordeManager::kPlayEnd), 0);
    stepFrames(6);
    ASSERT_EQ(notes().count(TalkingRecordeManager::kPlayEnd), 1) << "play time + 2 s";
    EXPECT_EQ(notes().events().back().value, 71);
    stepFrames(10 * kFramesPerSecond);
    EXPECT_EQ(notes().count(TalkingRecordeManager::kPlayEnd), 1) << "once";

    // A new clip cuts the playing one off: its end comes first, then the new start.
    notes().clear();
    voice()->addWaitForPlaySound(clip(72, speex));
    voice()->addWaitForPlaySound(clip(73, speex));
    std::vector<std::pair<std::string, int>> seen;
    // Copied in the order of posting. The list opens with the start of 72, because 71 had already
    // ended and gets no second end note.
    for (const auto& e : notes().events()) seen.emplace_back(e.name, e.value);
    const std::vector<std::pair<std::string, int>> expect = {
        {TalkingRecordeManager::kPlayStart, 72}, {TalkingRecordeManager::kPlayEnd, 72}, {TalkingRecordeManager::kPlayStart, 73}};
    EXPECT_EQ(seen, expect);
    EXPECT_EQ(voice()->getCurSound().getSoundId(), 73);
}

TEST_F(VoiceWorld, TheCacheKeepsTenClipsAndAMissAsksTheServer) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());
    const std::string speex = speexOf(0.5);
    for (int id = 1; id <= 11; ++id) voice()->addWaitForPlaySound(clip(id, speex));
    ASSERT_EQ(voice()->waitingSounds().size(), TalkingRecordeManager::kMaxCachedSounds);
    EXPECT_EQ(voice()->findSoundById(1), nullptr) << "the eleventh evicts the oldest";
    EXPECT_EQ(voice()->waitingSounds().front()->getSoundId(), 2);
    // A known id comes again: it replaces its entry instead of taking a place.
    voice()->addWaitForPlaySound(clip(5, speex + speex));
    EXPECT_EQ(voice()->waitingSounds().size(), TalkingRecordeManager::kMaxCachedSounds);
    // The doubled size tells the new entry from the old one with the same id.
    EXPECT_EQ(voice()->findSoundById(5)->getSize(), 2 * speex.size());
    EXPECT_EQ(voice()->waitingSounds().back()->getSoundId(), 5);

    const size_t playedBefore = m_played.size();
    // Id 3 is still held, because replacing 5 evicted nothing.
    voice()->playByTalkId(3);
    EXPECT_EQ(m_played.size(), playedBefore + 1) << "a cached clip plays without asking";
    // Id 1 was evicted by the eleventh clip, so this call has to ask the server.
    voice()->playByTalkId(1);
    ASSERT_TRUE(server.waitForRequests(1));
    // Stopped before the requests are read, so that the count of one is final.
    link.stop();
    std::vector<wire::Request> got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kVoiceDataReq);
    wire::Reader in(got[0].body);
    EXPECT_EQ(in.u32(), 1u);

    // The answer plays; the same clip again while it is current is ignored.
    voice()->immediatelyPlay(clip(1, speex));
    EXPECT_EQ(voice()->getCurSound().getSoundId(), 1);
    const size_t after = m_played.size();
    voice()->immediatelyPlay(clip(1, speex));
    // A null clip and one without bytes are dropped too, so the number of played clips stays as it
    // was.
    voice()->immediatelyPlay(nullptr);
    voice()->addWaitForPlaySound(clip(9, ""));
    EXPECT_EQ(m_played.size(), after);
}

TEST_F(VoiceWorld, RecordingsAreEncodedAndAnEmptyOneIsEmpty) {
    voice()->startTalkRecord();
    EXPECT_EQ(m_recordings, 1);
    m_microphone = tone(2.5);
    SoundRecordeData own = voice()->endTalkRecord();
    EXPECT_EQ(own.getSoundId(), 0);
    // 2.5 s is 40000 bytes of PCM, or 125 frames of 320 bytes, encoded to 2500 bytes. The play
    // time is (2500 - 80) / 1000 = 2.42 s, which rounds up to 3.
    EXPECT_EQ(own.getSize(), 125u * SpeexCodec::kEncodedFrameBytes);
    EXPECT_EQ(own.getPlayTime(), 3);
    m_microphone.clear();
    // Ends without a new start and with nothing from the microphone. The empty result also
    // replaces the recording kept from before, as getOwnRecording shows.
    EXPECT_TRUE(voice()->endTalkRecord().empty());
    EXPECT_TRUE(voice()->getOwnRecording().empty());
}

}  // namespace
