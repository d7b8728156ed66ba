// Decoding of WAV (PCM) and Ogg Vorbis files into 16-bit samples.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/audio.h"
#include "platform/embedded_store.h"
#include "platform/stream.h"
#include "platform/work_meter.h"

namespace platform {

namespace {

// Little-endian. The top byte becomes unsigned before its shift, since 0x80 << 24 does not fit an
// int.
std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Walks the chunks after the 12-byte header, noting the format and where the samples lie, and
// converts after the walk, so the order of the two chunks does not matter. Returns null unless the
// data is PCM with one or two channels and 8 or 16 bits.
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
        // The loop condition guarantees body <= size, so this cannot wrap.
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
        // Stopping here keeps pos within the data. Chunks are padded to an even length: a body of
        // 5 bytes has one filler byte after it, so pos moves on by 8 + 5 + 1 = 14.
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
            // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            samples[i] = static_cast<std::int16_t>((pcm[i] - 128) * 256);
        }
    } else {
        return nullptr;
    }
    // Drops a last frame that lacks a channel: 7 stereo samples become 6.
    samples.resize(samples.size() - samples.size() % channels);
    return std::make_shared<Sound>(std::move(samples), channels, rate, loop);
}

// A read position over bytes owned elsewhere, given to vorbisfile in place of a FILE. The
// callbacks keep pos between 0 and size, which the subtraction in OggRead relies on.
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

// Follows fseek, with SEEK_SET as the case left at base 0. A target outside the data returns -1
// and leaves pos alone; the very end is allowed, because vorbisfile seeks there to learn the
// length.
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
    // There is no close callback because the bytes belong to the caller.
    ov_callbacks callbacks{OggRead, OggSeek, nullptr, OggTell};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return nullptr;
    vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels < 1 || info->channels > 2) {
        ov_clear(&file);
        return nullptr;
    }
    // Copied now because info belongs to file and does not outlast ov_clear.
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    std::vector<std::int16_t> samples;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) samples.reserve(static_cast<std::size_t>(total) * channels);
    char buffer[16384];
    int section = 0;
    for (;;) {
        // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples, and the result
        // counts bytes. OV_HOLE is a gap that decoding can continue after; 0 or another error ends
        // the loop, keeping what was decoded so far.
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

// The channels and rate from an Ogg Vorbis file's first page (its identification header),
// without setting up a decoder: enough to tell a sound from anything else at load.
bool ReadOggHeader(const unsigned char* data, std::size_t size, int& channels, int& rate) {
    constexpr std::size_t kPageHeader = 27;
    if (size < kPageHeader || std::memcmp(data, "OggS", 4) != 0 || data[4] != 0) return false;
    const std::size_t segments = data[26];
    // Byte 26 counts the entries of the segment table, one byte each, that lies between page
    // header and packet. With one segment the packet starts at 28 and at least 58 bytes are
    // needed.
    const std::size_t body = kPageHeader + segments;
    constexpr std::size_t kIdentification = 30;
    if (size < body + kIdentification || segments == 0) return false;
    const unsigned char* packet = data + body;
    if (packet[0] != 1 || std::memcmp(packet + 1, "vorbis", 6) != 0 || U32(packet + 7) != 0) {
        return false;
    }
    channels = packet[11];
    const std::uint32_t hz = U32(packet + 12);
    // The bound keeps the rate within int; a rate outside it becomes 0 and fails the test below.
    rate = hz > 0 && hz <= 384000 ? static_cast<int>(hz) : 0;
    return channels >= 1 && channels <= 2 && rate > 0;
}

// Holds the one handler, created on first use. While it is empty, failures go unreported.
std::function<void(const std::string&)>& DecodeFailureHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

void ReportDecodeFailure(const std::string& path) {
    if (auto& handler = DecodeFailureHandler()) handler(path);
}

// An Ogg Vorbis file read piece by piece from memory, going round again for a looping sound.
class OggStream : public SoundStream {
public:
    // source_ points into the bytes that held_ keeps alive; for an embedded file held_ is empty,
    // as those bytes need no owner.
    OggStream(const EncodedSound& bytes, bool loop)
        : held_(bytes.held), source_{bytes.data, bytes.size, 0}, loop_(loop) {}
    ~OggStream() override {
        if (open_) ov_clear(&file_);
    }
    // After Open, file_ holds the address of source_, so a copy would read through the wrong
    // object.
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    bool Open(int channels) {
        ov_callbacks callbacks{OggRead, OggSeek, nullptr, OggTell};
        if (ov_open_callbacks(&source_, &file_, nullptr, 0, callbacks) != 0) return false;
        // Set before the channel check so that the destructor also clears a stream refused there.
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        channels_ = channels;
        return info != nullptr && info->channels == channels;
    }

    // Returns interleaved frames, fewer than asked for only once ended_ is set, and that is
    // permanent: later calls return 0.
    std::size_t Read(std::int16_t* out, std::size_t frames) override {
        std::size_t done = 0;
        while (done < frames && !ended_) {
            const std::size_t want = (frames - done) * static_cast<std::size_t>(channels_) * 2;
            int section = 0;
            const long got = ov_read(&file_, reinterpret_cast<char*>(out + done * channels_),
                                     static_cast<int>(std::min<std::size_t>(want, 1 << 16)), 0, 2, 1, &section);
            if (got == OV_HOLE) continue;
            if (got > 0) {
                const std::size_t whole = static_cast<std::size_t>(got) / 2 / channels_;
                done += whole;
                // Counted across calls, since one pass may span many. A pass that gave nothing
                // must end the sound, or a looping one would spin here for ever.
                pass_frames_ += whole;
                continue;
            }
            // The end of the data, or damage that stops it: a looping sound starts again unless
            // the pass just ended gave nothing at all.
            if (!loop_ || pass_frames_ == 0 || ov_raw_seek(&file_, 0) != 0) {
                ended_ = true;
                break;
            }
            pass_frames_ = 0;
        }
        return done;
    }

private:
    std::shared_ptr<const std::vector<unsigned char>> held_;
    OggSource source_;
    OggVorbis_File file_{};
    bool open_ = false;
    bool loop_;
    int channels_ = 1;
    bool ended_ = false;
    std::size_t pass_frames_ = 0;
};

}  // namespace

std::shared_ptr<Sound> Sound::FromOgg(EncodedSound bytes, int channels, int rate, bool loop, bool streamed) {
    std::shared_ptr<Sound> sound(new Sound(channels, rate, loop));
    sound->streamed_ = streamed;
    // The path is copied before the move below empties bytes.
    sound->name = bytes.path;
    sound->encoded_ = std::make_unique<EncodedSound>(std::move(bytes));
    return sound;
}

// Decodes on the first call and keeps the result. Taking encoded_ out first means a failed decode
// is reported once and later calls return at once; the encoded bytes are let go on return. A
// streamed sound keeps its bytes for OpenStream instead, and its samples_ are returned undecoded.
const std::vector<std::int16_t>& Sound::Samples() const {
    if (!encoded_ || streamed_) return samples_;
    const std::unique_ptr<EncodedSound> bytes = std::move(encoded_);
    WorkTimer timer(Work::SoundDecode);
    SoundPtr decoded = DecodeOgg(bytes->data, bytes->size, loop_);
    // Channels and rate were fixed from the header at load, so samples that disagree with them
    // would play wrongly and count as a failure.
    if (decoded && decoded->ChannelCount() == channels_ && decoded->Rate() == rate_) {
        samples_ = std::move(decoded->samples_);
    } else {
        ReportDecodeFailure(bytes->path);
    }
    return samples_;
}

// Each call makes a decoder with its own position over the same bytes, so one sound can have
// several streams at once.
std::unique_ptr<SoundStream> Sound::OpenStream() const {
    if (!streamed_ || !encoded_) return nullptr;
    auto stream = std::make_unique<OggStream>(*encoded_, loop_);
    if (stream->Open(channels_)) return stream;
    ReportDecodeFailure(encoded_->path);
    return nullptr;
}

void SetSoundDecodeFailureHandler(std::function<void(const std::string& path)> handler) {
    DecodeFailureHandler() = std::move(handler);
}

// Decodes in full right away, telling the kind from the first four bytes; SOUND_STREAM has no
// effect here.
SoundPtr DecodeSound(const unsigned char* data, std::size_t size, int flags) {
    const bool loop = (flags & SOUND_LOOP) != 0;
    if (data == nullptr || size < 4) return nullptr;
    WorkTimer timer(Work::SoundDecode);
    if (std::memcmp(data, "RIFF", 4) == 0) return DecodeWav(data, size, loop);
    if (std::memcmp(data, "OggS", 4) == 0) return DecodeOgg(data, size, loop);
    return nullptr;
}

SoundPtr LoadSound(const std::string& path, int flags) {
    EncodedSound bytes;
    bytes.path = path;
    bool embedded = false;
    const std::string name = StripStreamPrefixes(path, &embedded);
    if (embedded) {
        // Embedded bytes live as long as the program: nothing to copy.
        const EmbeddedFile* file = EmbeddedStore::Instance().Find(name);
        if (!file) return nullptr;
        bytes.data = file->data;
        bytes.size = file->size;
    } else {
        auto held = std::make_shared<std::vector<unsigned char>>();
        if (!LoadFileBytes(path, *held)) return nullptr;
        // Read before held is moved from below; moving the shared_ptr leaves the vector and its
        // data where they are.
        bytes.data = held->data();
        bytes.size = held->size();
        bytes.held = std::move(held);
    }
    // Ogg Vorbis costs real time to decode: loading only reads its header.
    int channels = 0, rate = 0;
    if (ReadOggHeader(bytes.data, bytes.size, channels, rate)) {
        return Sound::FromOgg(std::move(bytes), channels, rate, (flags & SOUND_LOOP) != 0, (flags & SOUND_STREAM) != 0);
    }
    // WAV files, and Ogg files the header check turned down, are decoded here in full, so the
    // encoded bytes need not be kept.
    SoundPtr sound = DecodeSound(bytes.data, bytes.size, flags);
    if (sound) sound->name = path;
    return sound;
}

}  // namespace platform
