/*
 * Decodes little-endian numbers and raw characters from an embedded file's bytes. Each reader
 * takes its bytes through ReadAtCursor, which advances the shared MemReadCursor, so fields must be
 * read in the order they are stored. Nothing here rewinds the cursor: set it before starting on
 * another image.
 */
#include "game/model/mem_read.h"

#include <cstring>

#include "platform/embedded_store.h"
#include "platform/stream.h"

std::uint16_t MemReadCursor = 0;

namespace {

// Copies n bytes at the cursor, zero-filling what lies past the image, and moves on.
void ReadAtCursor(const MemImage& base, void* out, std::size_t n) {
    auto* bytes = static_cast<unsigned char*>(out);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(MemReadCursor) + i;
        bytes[i] = (base.data && at < base.size) ? base.data[at] : 0;
    }
    // The cursor wraps at 65536: 4 bytes read at 65534 leave it at 2. The offsets within one read
    // are wider and do not wrap.
    MemReadCursor = static_cast<std::uint16_t>(MemReadCursor + n);
}

}  // namespace

std::uint8_t MemReadByte(const MemImage& base) {
    unsigned char b[1];
    ReadAtCursor(base, b, 1);
    return b[0];
}

std::uint16_t MemReadShort(const MemImage& base) {
    unsigned char b[2];
    ReadAtCursor(base, b, 2);
    // The low byte comes first: 0x34, 0x12 gives 0x1234.
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::int32_t MemReadInt(const MemImage& base) {
    unsigned char b[4];
    ReadAtCursor(base, b, 4);
    const std::uint32_t v = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return static_cast<std::int32_t>(v);
}

float MemReadFloat(const MemImage& base) {
    const std::int32_t bits = MemReadInt(base);
    float v;
    // Copying the bits keeps the stored float pattern; a cast would convert the integer's value.
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::string MemReadString(const MemImage& base, std::size_t n) {
    std::string text(n, '\0');
    ReadAtCursor(base, text.data(), n);
    return text;
}

MemImage EmbeddedImage(const std::string& name) {
    bool embedded = false;
    const std::string bare = platform::StripStreamPrefixes(name, &embedded);
    const platform::EmbeddedFile* file = platform::EmbeddedStore::Instance().Find(bare);
    // Reads from this empty image yield zeros but still move the cursor.
    if (!file) return {};
    return {file->data, file->size};
}
