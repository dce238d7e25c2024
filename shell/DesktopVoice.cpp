#include "shell/DesktopVoice.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>

namespace shell {

namespace {
constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kChannels = 1;
constexpr uint32_t kSampleRate = 8000;
constexpr uint16_t kBitsPerSample = 16;
constexpr size_t kRiffHeader = 12;
constexpr size_t kChunkHeader = 8;
constexpr size_t kFormatSize = 16;

uint32_t le32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

std::mutex s_deviceMutex;
SDL_AudioDeviceID s_device = 0;
}  // namespace

std::string pcmOfWav(const std::string& wav, std::string& error) {
    if (wav.size() < kRiffHeader || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF/WAVE file";
        return {};
    }
    bool formatSeen = false;
    size_t at = kRiffHeader;
    // Chunks in any order; each one's size is checked against what is left.
    while (wav.size() - at >= kChunkHeader) {
        const std::string id = wav.substr(at, 4);
        const uint32_t size = le32(wav, at + 4);
        at += kChunkHeader;
        if (size > wav.size() - at) {
            error = "the " + id + " chunk runs past the end of the file";
            return {};
        }
        if (id == "fmt ") {
            if (size < kFormatSize) {
                error = "the format chunk is too short";
                return {};
            }
            if (le16(wav, at) != kPcmFormat || le16(wav, at + 2) != kChannels || le32(wav, at + 4) != kSampleRate ||
                le16(wav, at + 14) != kBitsPerSample) {
                error = "a voice clip is 16-bit mono PCM at 8000 samples per second";
                return {};
            }
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen) {
                error = "the samples come before their format";
                return {};
            }
            if (size == 0) {
                error = "the file holds no samples";
                return {};
            }
            return wav.substr(at, size & ~uint32_t{1});
        }
        // Chunks are padded to an even size.
        at += size + (size & 1);
        if (at > wav.size()) break;
    }
    error = "no samples in the file";
    return {};
}

bool readWholeFile(const std::string& path, size_t limit, std::string& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<uint64_t>(size) > limit) return false;
    in.seekg(0);
    bytes.assign(static_cast<size_t>(size), '\0');
    return static_cast<bool>(in.read(bytes.data(), size));
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool playOnSoundDevice(const std::string& wav) {
    std::lock_guard<std::mutex> lock(s_deviceMutex);
    if (s_device != 0) {
        SDL_CloseAudioDevice(s_device);
        s_device = 0;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "voice: no audio device: %s\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!source || !SDL_LoadWAV_RW(source, 1, &format, &samples, &length)) {
        std::fprintf(stderr, "voice: the clip is no WAV: %s\n", SDL_GetError());
        return false;
    }
    s_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    const bool queued = s_device != 0 && SDL_QueueAudio(s_device, samples, length) == 0;
    SDL_FreeWAV(samples);
    if (!queued) {
        std::fprintf(stderr, "voice: cannot play on the sound device: %s\n", SDL_GetError());
        if (s_device != 0) SDL_CloseAudioDevice(s_device);
        s_device = 0;
        return false;
    }
    SDL_PauseAudioDevice(s_device, 0);
    return true;
}

void stopSoundDevice() {
    std::lock_guard<std::mutex> lock(s_deviceMutex);
    if (s_device == 0) return;
    SDL_CloseAudioDevice(s_device);
    s_device = 0;
}

}  // namespace shell
