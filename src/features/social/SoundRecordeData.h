// One voice clip waiting to be played: its server id and its Speex bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class SoundRecordeData {
public:
    // About 30 s of speech at the recorder's rate; a bigger clip is nobody's voice.
    static constexpr size_t kMaxBytes = 32 * 1024;
    static constexpr int kMaxPlaySeconds = 20;

    SoundRecordeData() = default;
    // Copies `count` bytes of `bytes`; a count past the cap or a null pointer keeps no bytes.
    SoundRecordeData(const char* bytes, size_t count, int32_t soundId);

    int32_t getSoundId() const { return m_soundId; }
    const std::string& getData() const { return m_data; }
    bool empty() const { return m_data.empty(); }
    size_t getSize() const { return m_data.size(); }
    // Whole seconds of play: the Speex play time taken up to the next second, at most 20.
    int getPlayTime() const;

private:
    std::string m_data;
    int32_t m_soundId = 0;
};
