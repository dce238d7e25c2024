/*
 * Holds the bytes of one voice clip within a size limit and derives its playing time in whole
 * seconds from their count.
 */
#include "features/social/SoundRecordeData.h"

#include <algorithm>
#include <cmath>

#include "features/social/SpeexCodec.h"

SoundRecordeData::SoundRecordeData(const char* bytes, size_t count, int32_t soundId) : m_soundId(soundId) {
    if (bytes && count <= kMaxBytes) m_data.assign(bytes, count);
}

int SoundRecordeData::getPlayTime() const {
    // For example, 1500 bytes give 1.42 s and so 2, while 25080 bytes give 25 s and are cut to 20.
    const float seconds = SpeexCodec::getPlayTimeBySpeexDataSize(m_data.size());
    return std::min(kMaxPlaySeconds, static_cast<int>(std::ceil(seconds)));
}
