/*
 * Gives disk files, embedded files and memory buffers one byte-stream interface. The opening
 * functions strip path prefixes and choose the stream; the typed readers and writers convert
 * values to and from little-endian bytes and pass them to the stream's own Read and Write.
 * Shortfalls are recorded, not thrown: a short typed read yields zeros and sets end_reached_, a
 * short write sets write_failed_, so a caller can check once after a run of calls.
 */
#include "platform/stream.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/embedded_store.h"
#include "platform/system.h"

namespace platform {
namespace {

constexpr char kLittleEndian[] = "littleendian::";
constexpr char kIncbin[] = "incbin::";

// compare throws if at lies past the end of s; a remainder shorter than the prefix just does not
// match.
bool StartsWith(const std::string& s, std::size_t at, const char* prefix) {
    return s.compare(at, std::strlen(prefix), prefix) == 0;
}

// Values go to and from bytes one at a time, so the layout on disk never depends on the host.
template <typename U>
U FromLittle(const unsigned char* b) {
    U v = 0;
    // The byte is widened to U before its shift, since an int cannot be shifted by 56. Bytes 34 12
    // give 0x1234.
    for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    return v;
}

template <typename U>
void ToLittle(U v, unsigned char* b) {
    for (std::size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

// ---- typed reading and writing ----

void Stream::ReadFully(void* buf, std::size_t n) {
    // With only the bytes 01 02 left, ReadInt gets 01 02 00 00, which is 513, and end_reached_ is
    // set.
    std::size_t got = Read(buf, n);
    if (got < n) {
        std::memset(static_cast<unsigned char*>(buf) + got, 0, n - got);
        end_reached_ = true;
    }
}

void Stream::WriteFully(const void* buf, std::size_t n) {
    if (n && Write(buf, n) != n) write_failed_ = true;
}

std::uint8_t Stream::ReadByte() {
    unsigned char b[1];
    ReadFully(b, 1);
    return b[0];
}

std::uint16_t Stream::ReadShort() {
    unsigned char b[2];
    ReadFully(b, 2);
    return FromLittle<std::uint16_t>(b);
}

std::int32_t Stream::ReadInt() {
    unsigned char b[4];
    ReadFully(b, 4);
    return static_cast<std::int32_t>(FromLittle<std::uint32_t>(b));
}

float Stream::ReadFloat() {
    unsigned char b[4];
    ReadFully(b, 4);
    std::uint32_t bits = FromLittle<std::uint32_t>(b);
    float f;
    // Copying the bits is the defined way to reinterpret them; a pointer cast would break the
    // aliasing rules.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double Stream::ReadDouble() {
    unsigned char b[8];
    ReadFully(b, 8);
    std::uint64_t bits = FromLittle<std::uint64_t>(b);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string Stream::ReadBytes(std::size_t n) {
    // The result has n bytes even at the end of the stream, padded with zeros.
    std::string s(n, '\0');
    if (n) ReadFully(s.data(), n);
    return s;
}

std::string Stream::ReadString16() { return ReadBytes(ReadShort()); }

std::string Stream::ReadLine() {
    std::string line;
    // The flag tells the end of the stream from a blank line, as both return an empty string. A
    // last line without a newline is returned without setting it.
    if (Eof()) {
        end_reached_ = true;
        return line;
    }
    char c;
    while (Read(&c, 1) == 1) {
        if (c == '\n') break;
        line.push_back(c);
    }
    // Only the CR of a line break goes; a CR inside a line is part of its text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void Stream::WriteByte(std::uint8_t v) { WriteFully(&v, 1); }

void Stream::WriteShort(std::uint16_t v) {
    unsigned char b[2];
    ToLittle(v, b);
    WriteFully(b, 2);
}

void Stream::WriteInt(std::int32_t v) {
    unsigned char b[4];
    ToLittle(static_cast<std::uint32_t>(v), b);
    WriteFully(b, 4);
}

void Stream::WriteFloat(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    unsigned char b[4];
    ToLittle(bits, b);
    WriteFully(b, 4);
}

void Stream::WriteDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    unsigned char b[8];
    ToLittle(bits, b);
    WriteFully(b, 8);
}

void Stream::WriteBytes(const std::string& s) { WriteFully(s.data(), s.size()); }

void Stream::WriteString16(const std::string& s) {
    // Longer text is cut so that its length fits two bytes: 70000 bytes are stored as the length
    // 65535 and that many bytes.
    std::size_t n = std::min<std::size_t>(s.size(), 0xFFFF);
    WriteShort(static_cast<std::uint16_t>(n));
    WriteFully(s.data(), n);
}

void Stream::WriteLine(const std::string& s) {
    WriteBytes(s);
    WriteFully("\r\n", 2);
}

// ---- memory ----

std::size_t MemoryStream::Read(void* buf, std::size_t n) {
    // Read and Seek keep pos_ <= size_, so the subtraction cannot wrap. Testing take keeps memcpy
    // away from a null data_.
    std::size_t take = std::min(n, size_ - pos_);
    if (take) std::memcpy(buf, data_ + pos_, take);
    pos_ += take;
    if (take < n) std::memset(static_cast<unsigned char*>(buf) + take, 0, n - take);
    return take;
}

bool MemoryStream::Seek(std::int64_t pos) {
    if (pos < 0 || pos > Size()) return false;
    pos_ = static_cast<std::size_t>(pos);
    return true;
}

std::size_t BufferStream::Read(void* buf, std::size_t n) {
    std::size_t take = std::min(n, bytes_.size() - pos_);
    if (take) std::memcpy(buf, bytes_.data() + pos_, take);
    pos_ += take;
    if (take < n) std::memset(static_cast<unsigned char*>(buf) + take, 0, n - take);
    return take;
}

std::size_t BufferStream::Write(const void* buf, std::size_t n) {
    // Writing overwrites from pos_ and grows the buffer when needed: at position 8 of 10 bytes,
    // writing 5 makes it 13.
    if (pos_ + n > bytes_.size()) bytes_.resize(pos_ + n);
    std::memcpy(bytes_.data() + pos_, buf, n);
    pos_ += n;
    return n;
}

bool BufferStream::Seek(std::int64_t pos) {
    if (pos < 0 || pos > Size()) return false;
    pos_ = static_cast<std::size_t>(pos);
    return true;
}

// ---- disk ----

DiskStream::DiskStream(std::FILE* file, bool writable, std::int64_t size)
    : file_(file), writable_(writable), size_(size) {}

// A failed write found here can no longer be asked about; call Flush or Close first where it
// matters.
DiskStream::~DiskStream() { Close(); }

std::size_t DiskStream::Read(void* buf, std::size_t n) {
    std::size_t got = 0;
    // A disk stream goes one way: reading from one opened for writing gives zeros and a count of
    // 0.
    if (file_ && !writable_) got = std::fread(buf, 1, n, file_);
    pos_ += static_cast<std::int64_t>(got);
    if (got < n) std::memset(static_cast<unsigned char*>(buf) + got, 0, n - got);
    return got;
}

std::size_t DiskStream::Write(const void* buf, std::size_t n) {
    if (!file_ || !writable_) return 0;
    std::size_t put = std::fwrite(buf, 1, n, file_);
    pos_ += static_cast<std::int64_t>(put);
    // size_ is the furthest position written, so seeking back and overwriting does not shrink it.
    size_ = std::max(size_, pos_);
    return put;
}

bool DiskStream::Seek(std::int64_t pos) {
    if (!file_ || pos < 0 || pos > size_) return false;
    if (fseeko(file_, static_cast<off_t>(pos), SEEK_SET) != 0) return false;
    pos_ = pos;
    return true;
}

bool DiskStream::Flush() {
    if (!file_) return false;
    if (!writable_) return true;
    if (std::fflush(file_) != 0) {
        write_failed_ = true;
        return false;
    }
    return true;
}

void DiskStream::Close() {
    if (!file_) return;
    // Buffered bytes that cannot reach the disk count as a failed write.
    if (std::fclose(file_) != 0 && writable_) write_failed_ = true;
    // fclose gives up the handle even when it fails, so it is cleared either way and a second
    // Close does nothing.
    file_ = nullptr;
}

// ---- opening ----

std::string StripStreamPrefixes(const std::string& path, bool* embedded) {
    // For "littleendian::incbin::a.png" at goes to 14, then 22, leaving "a.png" with embedded set.
    // The first prefix may repeat; the second is taken once and must come after it.
    std::size_t at = 0;
    while (StartsWith(path, at, kLittleEndian)) at += std::strlen(kLittleEndian);
    bool is_embedded = StartsWith(path, at, kIncbin);
    if (is_embedded) at += std::strlen(kIncbin);
    if (embedded) *embedded = is_embedded;
    return path.substr(at);
}

StreamPtr OpenReadStream(const std::string& path) {
    bool embedded = false;
    std::string name = StripStreamPrefixes(path, &embedded);
    if (embedded) {
        const EmbeddedFile* file = EmbeddedStore::Instance().Find(name);
        if (!file) return nullptr;
        return std::make_shared<MemoryStream>(file->data, file->size);
    }
    if (name.empty()) return nullptr;
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) return nullptr;
    struct stat st;
    // On Linux fopen can open a directory for reading, so the open handle is checked: a regular
    // file is needed for st_size to be its length.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    return std::make_shared<DiskStream>(f, false, static_cast<std::int64_t>(st.st_size));
}

StreamPtr OpenWriteStream(const std::string& path) {
    bool embedded = false;
    std::string name = StripStreamPrefixes(path, &embedded);
    // Embedded files cannot be written, and a refusal must come before fopen, whose "wb" empties
    // an existing file.
    if (embedded || name.empty() || RefusedWriteStep(name) != WriteFailure::None) return nullptr;
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return nullptr;
    return std::make_shared<DiskStream>(f, true, 0);
}

StreamPtr OpenMemoryStream(const unsigned char* data, std::size_t size) {
    // A null pointer makes an empty stream, whatever size says.
    return std::make_shared<MemoryStream>(data, data ? size : 0);
}

bool FileExists(const std::string& path) {
    bool embedded = false;
    std::string name = StripStreamPrefixes(path, &embedded);
    if (embedded) return EmbeddedStore::Instance().Find(name) != nullptr;
    struct stat st;
    // A directory counts as existing here, though OpenReadStream refuses one.
    return !name.empty() && stat(name.c_str(), &st) == 0;
}

bool LoadFileBytes(const std::string& path, std::vector<unsigned char>& out) {
    StreamPtr s = OpenReadStream(path);
    if (!s) return false;
    // out is untouched when opening fails; an empty file succeeds and leaves it empty.
    out.assign(static_cast<std::size_t>(s->Size()), 0);
    std::size_t got = out.empty() ? 0 : s->Read(out.data(), out.size());
    // A file that shrank while being read keeps what was there.
    out.resize(got);
    return true;
}

}  // namespace platform
