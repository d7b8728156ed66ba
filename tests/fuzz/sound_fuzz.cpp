// Sound decoding (WAV PCM and Ogg Vorbis, told apart by their signature) from bytes in memory.
#include <cstdint>

#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto sound = platform::DecodeSound(data, size, 0)) sound->Seconds();
    return 0;
}
