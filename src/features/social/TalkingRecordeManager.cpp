#include "features/social/TalkingRecordeManager.h"

#include <utility>

namespace {
// A burst of taps cannot grow the queue without bound; the oldest requests are the stale ones.
constexpr size_t kMaxPendingPlays = 32;
}  // namespace

void TalkingRecordeManager::playByTalkId(int voiceId) {
    if (voiceId < 1) return;
    if (m_pending.size() >= kMaxPendingPlays) m_pending.erase(m_pending.begin());
    m_pending.push_back(voiceId);
}

std::vector<int> TalkingRecordeManager::takePendingPlays() { return std::exchange(m_pending, {}); }
