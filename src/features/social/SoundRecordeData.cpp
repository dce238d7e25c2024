#include "features/social/SoundRecordeData.h"

SoundRecordeData::SoundRecordeData(const char* bytes, size_t count, int32_t soundId) : m_soundId(soundId) {
    if (bytes && count <= kMaxBytes) m_data.assign(bytes, count);
}
