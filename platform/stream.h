#pragma once
// Byte streams over disk files and embedded files.
//
// Paths: "incbin::Data/..." opens an embedded file, "littleendian::" may wrap either kind
// (every multi-byte value is little-endian anyway), anything else is a disk path.
// Reading past the end yields zeros and sets EndReached(); it never fails.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Stream {
public:
    virtual ~Stream() = default;

    // Raw access. Read returns how many bytes were really read (the rest of buf is zeroed).
    virtual std::size_t Read(void* buf, std::size_t n) = 0;
    virtual std::size_t Write(const void* buf, std::size_t n) = 0;
    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Pos() const = 0;
    virtual bool Seek(std::int64_t pos) = 0;
    virtual bool Flush() { return true; }
    virtual void Close() {}

    bool Eof() const { return Pos() >= Size(); }
    bool EndReached() const { return end_reached_; }

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    float ReadFloat();
    double ReadDouble();
    std::string ReadBytes(std::size_t n);
    // 16-bit length, then one byte per character.
    std::string ReadString16();
    // One text line without its CR LF or LF; "" at the end.
    std::string ReadLine();

    void WriteByte(std::uint8_t v);
    void WriteShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBytes(const std::string& s);
    void WriteString16(const std::string& s);
    // Writes the text followed by CR LF.
    void WriteLine(const std::string& s);

protected:
    void ReadFully(void* buf, std::size_t n);
    bool end_reached_ = false;
};

using StreamPtr = std::shared_ptr<Stream>;

// nullptr when the file does not exist or cannot be opened.
StreamPtr OpenReadStream(const std::string& path);
// Disk only; creates or truncates. nullptr on failure.
StreamPtr OpenWriteStream(const std::string& path);
// A read-only stream over bytes the caller keeps alive.
StreamPtr OpenMemoryStream(const unsigned char* data, std::size_t size);

// True for disk files and registered embedded names alike.
bool FileExists(const std::string& path);
// The whole file; false when it cannot be opened.
bool LoadFileBytes(const std::string& path, std::vector<unsigned char>& out);

// Removes the stream prefixes, giving the embedded name or disk path.
std::string StripStreamPrefixes(const std::string& path, bool* embedded = nullptr);

}  // namespace platform
