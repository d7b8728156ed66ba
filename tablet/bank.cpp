/*
 * A zero-filled byte block whose 32-bit access is built from the bounds-checked byte access, so an
 * integer straddling the end is read or written only in part.
 */
#include "tablet/bank.h"

#include <algorithm>

std::shared_ptr<TBank> TBank::Create(std::size_t size) {
    auto bank = std::make_shared<TBank>();
    bank->Resize(size);
    return bank;
}

void TBank::Clear() { std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0}); }

int TBank::PeekByte(std::size_t offset) const { return offset < bytes_.size() ? bytes_[offset] : 0; }

// Keeps the low eight bits: 256 stores 0 and -1 stores 255.
void TBank::PokeByte(std::size_t offset, int value) {
    if (offset < bytes_.size()) bytes_[offset] = static_cast<std::uint8_t>(value);
}

std::int32_t TBank::PeekInt(std::size_t offset) const {
    std::uint32_t v = 0;
    // In a two-byte bank holding 0x34, 0x12 this gives 0x1234, the absent upper bytes counting as
    // 0.
    for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(PeekByte(offset + i)) << (8 * i);
    return static_cast<std::int32_t>(v);
}

void TBank::PokeInt(std::size_t offset, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) PokeByte(offset + i, static_cast<int>((v >> (8 * i)) & 0xFF));
}
