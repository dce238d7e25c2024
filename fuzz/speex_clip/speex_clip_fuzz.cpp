// Any bytes as another player's voice clip: decoded to PCM chunk by chunk, as the chat plays it.
#include <cstddef>
#include <cstdint>

#include "features/social/SpeexCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t pcmBytes = 0;
    std::string pcm = SpeexCodec::share()->DecodeSpeexToPCM(reinterpret_cast<const char*>(data), size, &pcmBytes);
    if (pcm.size() != pcmBytes) __builtin_trap();
    SpeexCodec::getPlayTimeBySpeexDataSize(size);
    return 0;
}
