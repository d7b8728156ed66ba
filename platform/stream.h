#pragma once
// Byte streams over disk files, embedded files and memory.
//
// Paths: "incbin::Data/..." opens an embedded file by its exact name, "littleendian::" may wrap
// either kind (every multi-byte value is little-endian anyway, so it changes nothing else),
// anything else is a disk path.
// Reading past the end yields zeros and sets EndReached(); it never fails.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Stream {
public:
    virtual ~Stream() = default;

    // Raw access. Read returns how many bytes were really read (the rest of buf is zeroed).
    virtual std::size_t Read(void* buf, std::size_t n) = 0;
    // Returns how many bytes were written; read-only streams write nothing.
    virtual std::size_t Write(const void* buf, std::size_t n) = 0;
    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Pos() const = 0;
    // Positions outside 0..Size() are refused.
    virtual bool Seek(std::int64_t pos) = 0;
    virtual bool Flush() { return true; }
    virtual void Close() {}

    bool Eof() const { return Pos() >= Size(); }
    // Set once a read asked for more bytes than were left.
    bool EndReached() const { return end_reached_; }
    // Set once a write did not take all its bytes (disk full, closed or read-only stream).
    bool WriteFailed() const { return write_failed_; }

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    float ReadFloat();
    double ReadDouble();
    // n bytes; missing ones read as zero bytes.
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
    // 16-bit length, then the bytes. Texts longer than 65535 bytes are cut there, so the
    // length always matches what follows it.
    void WriteString16(const std::string& s);
    // Writes the text followed by CR LF.
    void WriteLine(const std::string& s);

protected:
    void ReadFully(void* buf, std::size_t n);
    void WriteFully(const void* buf, std::size_t n);
    bool end_reached_ = false;
    bool write_failed_ = false;
};

using StreamPtr = std::shared_ptr<Stream>;

// A read-only stream over bytes that somebody else keeps alive (embedded files).
class MemoryStream : public Stream {
public:
    MemoryStream(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Read(void* buf, std::size_t n) override;
    std::size_t Write(const void*, std::size_t) override { return 0; }
    std::int64_t Size() const override { return static_cast<std::int64_t>(size_); }
    std::int64_t Pos() const override { return static_cast<std::int64_t>(pos_); }
    bool Seek(std::int64_t pos) override;

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A growing in-memory file that can be written and read back (writers' tests, scratch data).
class BufferStream : public Stream {
public:
    BufferStream() = default;
    explicit BufferStream(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(void* buf, std::size_t n) override;
    std::size_t Write(const void* buf, std::size_t n) override;
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
    std::int64_t Pos() const override { return static_cast<std::int64_t>(pos_); }
    bool Seek(std::int64_t pos) override;
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

// A file on disk, opened for reading or for writing.
class DiskStream : public Stream {
public:
    DiskStream(std::FILE* file, bool writable, std::int64_t size);
    ~DiskStream() override;
    std::size_t Read(void* buf, std::size_t n) override;
    std::size_t Write(const void* buf, std::size_t n) override;
    std::int64_t Size() const override { return size_; }
    std::int64_t Pos() const override { return pos_; }
    bool Seek(std::int64_t pos) override;
    bool Flush() override;
    void Close() override;

private:
    std::FILE* file_;
    bool writable_;
    std::int64_t size_;
    std::int64_t pos_ = 0;
};

// nullptr when the file does not exist or cannot be opened (folders are not files).
StreamPtr OpenReadStream(const std::string& path);
// Disk only; creates or truncates. nullptr on failure and for embedded names.
StreamPtr OpenWriteStream(const std::string& path);
// A read-only stream over bytes the caller keeps alive.
StreamPtr OpenMemoryStream(const unsigned char* data, std::size_t size);

// True for registered embedded names and for anything on disk at the path (file or folder).
bool FileExists(const std::string& path);
// The whole file; false when it cannot be opened.
bool LoadFileBytes(const std::string& path, std::vector<unsigned char>& out);

// Removes the stream prefixes, giving the embedded name or disk path. Any number of
// "littleendian::" may come first; after "incbin::" the rest is the embedded name as it stands.
std::string StripStreamPrefixes(const std::string& path, bool* embedded = nullptr);

}  // namespace platform
