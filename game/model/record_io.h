#pragma once
// One description of each data-file record's byte order, shared by the writers and the readers.
//
// Each record kind has one Transfer function that walks its fields in file order; it is run
// with a StreamReader, a StreamWriter or a MemImageReader, so a writer and its readers cannot
// disagree about the layout. Several numbers are stored plus a constant of their own (unsigned
// arithmetic that wraps), so that the tables do not give their values away in a hex viewer;
// the constants live in one table that both directions use.
#include <array>
#include <cstdint>
#include <string>

#include "game/model/mem_read.h"
#include "platform/stream.h"

// The numbers stored with a constant added.
enum class Coded : std::size_t {
    None,
    ItemValue,
    ItemMaxCount,
    ItemStat,
    TaskQualifyingStatistic,
    TaskChance,  // 16-bit
    TaskHitpoints,
    TaskCost,
    TaskDays,  // 16-bit
    TaskRewardMoney,
    TaskAcceptanceChance,
    SkillExperienceNeeded,
    Count
};

constexpr std::array<std::uint32_t, static_cast<std::size_t>(Coded::Count)> kFieldConstants = {
    0u,           // None
    0x5A3C1E07u,  // ItemValue
    0x00C0FFEEu,  // ItemMaxCount
    0x13579BDFu,  // ItemStat
    0x2468ACE0u,  // TaskQualifyingStatistic
    0x0000B00Bu,  // TaskChance (16-bit)
    0x7F4A7C15u,  // TaskHitpoints
    0x1D2C3B4Au,  // TaskCost
    0x0000D1CEu,  // TaskDays (16-bit)
    0x6B8B4567u,  // TaskRewardMoney
    0x327B23C6u,  // TaskAcceptanceChance
    0x643C9869u,  // SkillExperienceNeeded
};

constexpr std::uint32_t FieldConstant(Coded field) { return kFieldConstants[static_cast<std::size_t>(field)]; }
constexpr std::int32_t EncodeInt(std::int32_t value, Coded field) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + FieldConstant(field));
}
constexpr std::int32_t DecodeInt(std::int32_t stored, Coded field) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(stored) - FieldConstant(field));
}
constexpr std::uint16_t EncodeShort(std::uint16_t value, Coded field) {
    return static_cast<std::uint16_t>(value + FieldConstant(field));
}
constexpr std::uint16_t DecodeShort(std::uint16_t stored, Coded field) {
    return static_cast<std::uint16_t>(stored - FieldConstant(field));
}

// Reads fields from a stream; past its end everything reads as zero bytes.
class StreamReader {
public:
    explicit StreamReader(platform::Stream& stream) : stream_(stream) {}
    void Text(std::string& v) { v = stream_.ReadString16(); }
    void Byte(std::uint8_t& v) { v = stream_.ReadByte(); }
    void Short(std::uint16_t& v, Coded c = Coded::None) { v = DecodeShort(stream_.ReadShort(), c); }
    void Int(std::int32_t& v, Coded c = Coded::None) { v = DecodeInt(stream_.ReadInt(), c); }
    // A float field stored as a whole number.
    void IntAsFloat(float& v, Coded c) { v = static_cast<float>(DecodeInt(stream_.ReadInt(), c)); }
    bool PastEnd() const { return stream_.EndReached(); }

private:
    platform::Stream& stream_;
};

class StreamWriter {
public:
    explicit StreamWriter(platform::Stream& stream) : stream_(stream) {}
    void Text(const std::string& v) { stream_.WriteString16(v); }
    void Byte(const std::uint8_t& v) { stream_.WriteByte(v); }
    void Short(const std::uint16_t& v, Coded c = Coded::None) { stream_.WriteShort(EncodeShort(v, c)); }
    void Int(const std::int32_t& v, Coded c = Coded::None) { stream_.WriteInt(EncodeInt(v, c)); }
    // Whole work points only: the fraction of a float field is not stored.
    void IntAsFloat(const float& v, Coded c) { stream_.WriteInt(EncodeInt(static_cast<std::int32_t>(v), c)); }
    bool PastEnd() const { return false; }

private:
    platform::Stream& stream_;
};

// Reads fields from a memory image through the shared cursor. Once a read has run past the
// image, everything after it reads as zero bytes, as a stream does past its end; the 16-bit
// cursor could otherwise wrap round into the image again.
class MemImageReader {
public:
    explicit MemImageReader(const MemImage& image) : image_(image) {}
    void Text(std::string& v) {
        const std::uint16_t n = Passed(2) ? 0 : MemReadShort(image_);
        if (Passed(n)) {
            v = std::string(n, '\0');
            return;
        }
        v = MemReadString(image_, n);
    }
    void Byte(std::uint8_t& v) { v = Passed(1) ? 0 : MemReadByte(image_); }
    void Short(std::uint16_t& v, Coded c = Coded::None) { v = DecodeShort(Passed(2) ? 0 : MemReadShort(image_), c); }
    void Int(std::int32_t& v, Coded c = Coded::None) { v = DecodeInt(Passed(4) ? 0 : MemReadInt(image_), c); }
    void IntAsFloat(float& v, Coded c) { v = static_cast<float>(DecodeInt(Passed(4) ? 0 : MemReadInt(image_), c)); }
    bool PastEnd() const { return past_end_; }

private:
    // True when an earlier read already ran past the image (the cursor then just moves on);
    // notes a read of n bytes that runs past it now, which still reads the bytes that are there.
    bool Passed(std::size_t n) {
        if (past_end_) {
            MemReadCursor = static_cast<std::uint16_t>(MemReadCursor + n);
            return true;
        }
        if (static_cast<std::size_t>(MemReadCursor) + n > image_.size) past_end_ = true;
        return false;
    }
    MemImage image_;
    bool past_end_ = false;
};
