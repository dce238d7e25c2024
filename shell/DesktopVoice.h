// The desktop's microphone and speaker for voice clips: WAV files read and written, and the
// sound device through SDL2's audio.
#pragma once
#include <string>

namespace shell {

// The PCM samples of a WAV byte block of 16-bit mono PCM at 8000 samples per second; empty, with
// the reason in error, for anything else (other formats, a broken or truncated file).
std::string pcmOfWav(const std::string& wav, std::string& error);
// A whole file's bytes; false when it cannot be read or passes the limit.
bool readWholeFile(const std::string& path, size_t limit, std::string& bytes);
bool writeWholeFile(const std::string& path, const std::string& bytes);

// Plays a WAV byte block on the sound device, cutting off what played before; false (logged)
// when there is no audio device or the block is no WAV.
bool playOnSoundDevice(const std::string& wav);
void stopSoundDevice();

}  // namespace shell
