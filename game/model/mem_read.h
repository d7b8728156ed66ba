#pragma once
// Readers over the bytes of an embedded file held in memory, sharing one byte cursor.
//
// The cursor is 16 bits wide, as the memory-image readers have always had it; a read that
// reaches past the image yields zero bytes, like a stream read past its end.
#include <cstddef>
#include <cstdint>
#include <string>

// The bytes a memory-image read works on.
struct MemImage {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

extern std::uint16_t MemReadCursor;

std::uint8_t MemReadByte(const MemImage& base);
std::uint16_t MemReadShort(const MemImage& base);
std::int32_t MemReadInt(const MemImage& base);
float MemReadFloat(const MemImage& base);
// n bytes as characters.
std::string MemReadString(const MemImage& base, std::size_t n);

// The memory image of an embedded file ("incbin::" and "littleendian::" prefixes allowed);
// empty when no such file is registered.
MemImage EmbeddedImage(const std::string& name);
