// Decoding of WAV (PCM) and Ogg Vorbis files into 16-bit samples.
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "platform/audio.h"
#include "platform/stream.h"
#include "platform/work_meter.h"

namespace platform {

namespace {

std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

SoundPtr DecodeWav(const unsigned char* data, std::size_t size, bool loop) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return nullptr;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    const unsigned char* pcm = nullptr;
    std::size_t pcmSize = 0;
    std::size_t pos = 12;
    while (pos + 8 <= size) {
        const unsigned char* chunk = data + pos;
        const std::size_t length = U32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16 && available >= 16) {
            format = U16(data + body);
            channels = U16(data + body + 2);
            rate = static_cast<int>(U32(data + body + 4));
            bits = U16(data + body + 14);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            pcm = data + body;
            // A truncated file keeps what it has.
            pcmSize = length < available ? length : available;
        }
        if (length > available) break;
        pos = body + length + (length & 1);
    }
    if (format != 1 || pcm == nullptr || channels < 1 || channels > 2 || rate <= 0) return nullptr;
    std::vector<std::int16_t> samples;
    if (bits == 16) {
        samples.resize(pcmSize / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<std::int16_t>(U16(pcm + 2 * i));
        }
    } else if (bits == 8) {
        samples.resize(pcmSize);
        for (std::size_t i = 0; i < pcmSize; ++i) {
            samples[i] = static_cast<std::int16_t>((pcm[i] - 128) * 256);
        }
    } else {
        return nullptr;
    }
    samples.resize(samples.size() - samples.size() % channels);
    return std::make_shared<Sound>(std::move(samples), channels, rate, loop);
}

struct OggSource {
    const unsigned char* data;
    std::size_t size;
    std::size_t pos;
};

std::size_t OggRead(void* out, std::size_t size, std::size_t count, void* user) {
    auto* src = static_cast<OggSource*>(user);
    std::size_t want = size * count;
    const std::size_t left = src->size - src->pos;
    if (want > left) want = left;
    std::memcpy(out, src->data + src->pos, want);
    src->pos += want;
    return size == 0 ? 0 : want / size;
}

int OggSeek(void* user, ogg_int64_t offset, int whence) {
    auto* src = static_cast<OggSource*>(user);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(src->pos);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(src->size);
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(src->size)) return -1;
    src->pos = static_cast<std::size_t>(target);
    return 0;
}

long OggTell(void* user) { return static_cast<long>(static_cast<OggSource*>(user)->pos); }

SoundPtr DecodeOgg(const unsigned char* data, std::size_t size, bool loop) {
    OggSource source{data, size, 0};
    ov_callbacks callbacks{OggRead, OggSeek, nullptr, OggTell};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return nullptr;
    vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels < 1 || info->channels > 2) {
        ov_clear(&file);
        return nullptr;
    }
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    std::vector<std::int16_t> samples;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) samples.reserve(static_cast<std::size_t>(total) * channels);
    char buffer[16384];
    int section = 0;
    for (;;) {
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        const std::size_t old = samples.size();
        samples.resize(old + static_cast<std::size_t>(got) / 2);
        std::memcpy(samples.data() + old, buffer, static_cast<std::size_t>(got) / 2 * 2);
    }
    ov_clear(&file);
    samples.resize(samples.size() - samples.size() % channels);
    return std::make_shared<Sound>(std::move(samples), channels, rate, loop);
}

}  // namespace

SoundPtr DecodeSound(const unsigned char* data, std::size_t size, int flags) {
    const bool loop = (flags & SOUND_LOOP) != 0;
    if (data == nullptr || size < 4) return nullptr;
    WorkTimer timer(Work::SoundDecode);
    if (std::memcmp(data, "RIFF", 4) == 0) return DecodeWav(data, size, loop);
    if (std::memcmp(data, "OggS", 4) == 0) return DecodeOgg(data, size, loop);
    return nullptr;
}

SoundPtr LoadSound(const std::string& path, int flags) {
    std::vector<unsigned char> bytes;
    if (!LoadFileBytes(path, bytes)) return nullptr;
    SoundPtr sound = DecodeSound(bytes.data(), bytes.size(), flags);
    if (sound) sound->name = path;
    return sound;
}

}  // namespace platform
