#pragma once
// Small PCM WAV files for tests and test programs that need a sound to load.
#include <cstdint>
#include <string>

inline void AppendLE16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

inline void AppendLE32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A PCM WAV file: the plain 44-byte header, then the sample bytes as given.
inline std::string PcmWav(int channels, int bits, int rate, const std::string& samples) {
    std::string out;
    const auto bytes = static_cast<std::uint32_t>(samples.size());
    out += "RIFF";
    AppendLE32(out, 36 + bytes);
    out += "WAVEfmt ";
    AppendLE32(out, 16);
    AppendLE16(out, 1);
    AppendLE16(out, static_cast<std::uint16_t>(channels));
    AppendLE32(out, static_cast<std::uint32_t>(rate));
    AppendLE32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    AppendLE16(out, static_cast<std::uint16_t>(channels * bits / 8));
    AppendLE16(out, static_cast<std::uint16_t>(bits));
    out += "data";
    AppendLE32(out, bytes);
    return out + samples;
}
