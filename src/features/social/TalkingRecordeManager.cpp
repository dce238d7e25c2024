/*
 * Carries voice clips between the device bridge, the server and the speaker. A tapped voice mark
 * enters through playByTalkId, which plays a cached clip or requests its bytes; the reply comes
 * back through immediatelyPlay, is cached and queued, and reaches play. There it is decoded, given
 * a WAV header and passed to the device. The end of a clip is not reported by the device but timed
 * by a scheduled callback, which restores the music volume and starts the next queued clip.
 */
#include "features/social/TalkingRecordeManager.h"

#include <utility>

#include "app/media_manager.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScheduler.h"
#include "core/ccMacros.h"
#include "features/social/SpeexCodec.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/widgets/SoundLabel.h"

USING_NS_CC;

namespace {
// A burst of taps cannot grow the list without bound; the oldest requests are the stale ones.
constexpr size_t kMaxPendingPlays = 32;

// A function-local static, so the bridge exists on first use whatever the order of static
// initialisation. Its functions may be unset, so each call tests the one it needs.
TalkingRecordeManager::VoiceDevice& device() {
    static TalkingRecordeManager::VoiceDevice bridge;
    return bridge;
}

void post(const char* name, int32_t soundId) {
    CCNotificationCenter::sharedNotificationCenter()->postNotification(name, CCInteger::create(soundId));
}
}  // namespace

void TalkingRecordeManager::setVoiceDevice(VoiceDevice bridge) { device() = std::move(bridge); }

void TalkingRecordeManager::installVoiceHooks() {
    SoundLabel::playVoice = [](int voiceId) { share()->playByTalkId(voiceId); };
    media_manager::voiceBusy = [] {
        // Asks for an existing manager only, so that a mere volume check does not create one.
        TalkingRecordeManager* voice = existing();
        return voice && (voice->getIsRecording() || voice->getIsPlaying());
    };
}

// The scheduler needs an engine object as its target, and the manager is none, so this small
// object passes the call on.
class TalkingRecordeManager::EndTimer : public CCObject {
public:
    explicit EndTimer(TalkingRecordeManager* owner) : m_owner(owner) {}
    void fire(float dt) { m_owner->playEndCallBack(dt); }

private:
    TalkingRecordeManager* m_owner;
};

// The timer points back at the manager without owning it, so it must be off the scheduler before
// the manager is gone.
TalkingRecordeManager::~TalkingRecordeManager() {
    if (!m_timer) return;
    unscheduleEnd();
    m_timer->release();
}

void TalkingRecordeManager::scheduleEnd(float seconds) {
    if (!m_timer) m_timer = new EndTimer(this);
    // Scheduling a selector that is already scheduled only changes its interval and keeps the time
    // already elapsed, so the old entry is removed to give the new clip its full time.
    unscheduleEnd();
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(EndTimer::fire), m_timer, seconds, false);
}

void TalkingRecordeManager::unscheduleEnd() {
    if (m_timer) CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(EndTimer::fire), m_timer);
}

void TalkingRecordeManager::startTalkRecord() {
    if (device().startRecord) device().startRecord();
}

SoundRecordeData TalkingRecordeManager::endTalkRecord() {
    // Without a bridge the recording counts as empty, and the previous own recording is replaced
    // by an empty one.
    const std::string pcm = device().endRecord ? device().endRecord() : std::string();
    if (pcm.empty()) {
        CCLog("data is null!");
        m_own = SoundRecordeData();
        return m_own;
    }
    size_t count = 0;
    const std::string speex = SpeexCodec::share()->EncodePCMToSpeex(pcm.data(), pcm.size(), &count);
    m_own = SoundRecordeData(speex.data(), count, 0);
    return m_own;
}

void TalkingRecordeManager::playByTalkId(int voiceId) {
    if (voiceId < 1) return;
    // Drops the oldest id before adding, so the list never exceeds its limit.
    if (m_pending.size() >= kMaxPendingPlays) m_pending.erase(m_pending.begin());
    m_pending.push_back(voiceId);
    if (const SoundRecordeData* cached = findSoundById(voiceId); cached && !cached->empty()) {
        play(*cached);
        return;
    }
    NetworkLogic::send_message(GameMessageFactory::construct_VOICE_DATA_REQ(voiceId));
}

std::vector<int> TalkingRecordeManager::takePendingPlays() { return std::exchange(m_pending, {}); }

void TalkingRecordeManager::addWaitForPlaySound(std::unique_ptr<SoundRecordeData> clip) {
    if (!clip || clip->empty()) {
        CCLog("sound data is null!");
        return;
    }
    // A clip received again replaces its older copy and moves to the newest end, which keeps one
    // entry per id.
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if ((*it)->getSoundId() == clip->getSoundId()) {
            m_cache.erase(it);
            break;
        }
    }
    // Cache and queue each own a copy, so dropping a clip from the cache cannot affect one about
    // to play.
    m_cache.push_back(std::make_unique<SoundRecordeData>(*clip));
    if (m_cache.size() > kMaxCachedSounds) m_cache.pop_front();
    m_queue.push_back(std::move(clip));
    playAction();
}

void TalkingRecordeManager::immediatelyPlay(std::unique_ptr<SoundRecordeData> clip) {
    if (!clip || clip->getSoundId() == m_current.getSoundId()) return;
    // Removes the clip at the head of the queue, if any, so that the requested one takes its turn.
    if (!m_queue.empty()) m_queue.pop_front();
    addWaitForPlaySound(std::move(clip));
}

const SoundRecordeData* TalkingRecordeManager::findSoundById(int32_t soundId) const {
    for (const auto& clip : m_cache) {
        if (clip->getSoundId() == soundId) return clip.get();
    }
    return nullptr;
}

float TalkingRecordeManager::getPlayTimeBySoundSize(size_t count) { return SpeexCodec::getPlayTimeBySpeexDataSize(count); }

void TalkingRecordeManager::playAction() {
    if (m_queue.empty()) return;
    std::unique_ptr<SoundRecordeData> next = std::move(m_queue.front());
    m_queue.pop_front();
    play(*next);
}

// Order matters: stopPlay comes first because its end notice must carry the id of the old clip,
// still held in m_current. Only then is the new clip stored and announced.
void TalkingRecordeManager::play(const SoundRecordeData& clip) {
    if (clip.empty()) return;
    stopPlay();
    if (media_manager* music = media_manager::existing()) music->setLowerVolume(kPlayVolume);
    m_current = clip;
    m_playing = true;
    post(kPlayStart, m_current.getSoundId());
    // The timer runs for the rounded play time plus the grace: 2500 bytes give 2.42 s, rounded to
    // 3, so the end comes after 5 s.
    scheduleEnd(static_cast<float>(m_current.getPlayTime()) + kEndGrace);
    size_t count = 0;
    const std::string pcm = SpeexCodec::share()->DecodeSpeexToPCM(m_current.getData().data(), m_current.getSize(), &count);
    WavHead head;
    head.setSize(static_cast<uint32_t>(count));
    std::string wav(reinterpret_cast<const char*>(head.bytes()), WavHead::kSize);
    wav += pcm;
    if (device().play) device().play(wav);
}

void TalkingRecordeManager::stopPlay() {
    unscheduleEnd();
    if (device().stop) device().stop();
    // Only a clip that started ends, so start and end always come in pairs.
    if (std::exchange(m_playing, false)) post(kPlayEnd, m_current.getSoundId());
}

void TalkingRecordeManager::playEndCallBack(float) {
    if (media_manager* music = media_manager::existing()) music->setNormalVolume();
    // The scheduler would repeat the call at the same interval, so it is removed to fire once per
    // clip.
    unscheduleEnd();
    if (std::exchange(m_playing, false)) post(kPlayEnd, m_current.getSoundId());
    playAction();
}
