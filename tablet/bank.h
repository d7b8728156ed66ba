#pragma once
// A resizable block of bytes that the tablet records are exchanged through. Reads outside the
// block give 0 and writes outside it are dropped, so a short answer can never be overrun.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TBank {
public:
    static std::shared_ptr<TBank> Create(std::size_t size);

    std::size_t Size() const { return bytes_.size(); }
    // Grows with zero bytes or cuts the end off.
    void Resize(std::size_t size) { bytes_.resize(size); }
    // Every byte set to 0, the size kept.
    void Clear();

    int PeekByte(std::size_t offset) const;
    void PokeByte(std::size_t offset, int value);
    // Little-endian 32-bit integers.
    std::int32_t PeekInt(std::size_t offset) const;
    void PokeInt(std::size_t offset, std::int32_t value);

    std::uint8_t* Buf() { return bytes_.data(); }
    const std::uint8_t* Buf() const { return bytes_.data(); }

private:
    std::vector<std::uint8_t> bytes_;
};
