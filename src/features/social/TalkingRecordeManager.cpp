#include "features/social/TalkingRecordeManager.h"

#include <utility>

namespace {
// A burst of taps cannot grow the queue without bound; the oldest requests are the stale ones.
constexpr size_t kMaxPendingPlays = 32;
// A busy channel must not pile up clips nobody will hear; the newest ones matter.
constexpr size_t kMaxWaitingSounds = 10;
}  // namespace

void TalkingRecordeManager::playByTalkId(int voiceId) {
    if (voiceId < 1) return;
    if (m_pending.size() >= kMaxPendingPlays) m_pending.erase(m_pending.begin());
    m_pending.push_back(voiceId);
}

std::vector<int> TalkingRecordeManager::takePendingPlays() { return std::exchange(m_pending, {}); }

void TalkingRecordeManager::addWaitForPlaySound(std::unique_ptr<SoundRecordeData> clip) {
    if (!clip || clip->empty()) return;
    if (m_waiting.size() >= kMaxWaitingSounds) m_waiting.pop_front();
    m_waiting.push_back(std::move(clip));
}
