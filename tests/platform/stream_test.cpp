/*
 * Checks the byte streams that game data is read from and written to: first the value formats on
 * in-memory buffers, then the opening of real files and embedded ones by path. Reads are
 * little-endian and carry on past the end with zeros, so a caller learns of short data only by
 * asking the stream. The fixture for opening files shares the process-wide embedded store with
 * other tests and so clears it before and after each of its own.
 */
#include "platform/stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/embedded_store.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

StreamPtr Over(const std::string& bytes) { return std::make_shared<BufferStream>(bytes); }

// Owns a fresh folder and removes it with all its contents at the end, so files of one test cannot
// be found by another.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "quillmere-stream-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a modifiable buffer.
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The temporary ofstream is closed at the end of the statement, so the bytes are written out when
// the function returns.
void WriteRaw(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(StreamRead, ValuesAreLittleEndian) {
    // Explicit lengths are needed because a string built from a bare literal stops at its first
    // zero byte. FE FF FF FF is -2, 00 00 80 3F is 0x3F800000 or 1.0f, and the eight bytes ending
    // in 04 C0 are -2.5.
    auto s = Over(std::string("\x01\x02\x03\xFE\xFF\xFF\xFF\x00\x00\x80\x3F", 11) +
                  std::string("\x00\x00\x00\x00\x00\x00\x04\xC0", 8));
    EXPECT_EQ(s->ReadByte(), 0x01);
    EXPECT_EQ(s->ReadShort(), 0x0302);
    EXPECT_EQ(s->ReadInt(), -2);
    EXPECT_EQ(s->ReadFloat(), 1.0f);
    EXPECT_EQ(s->ReadDouble(), -2.5);
    // Eof means that no bytes are left; EndReached means that a read wanted more than there were.
    // Reading exactly to the end gives the first without the second.
    EXPECT_FALSE(s->EndReached());
    EXPECT_TRUE(s->Eof());
}

TEST(StreamRead, PastTheEndGivesZerosAndSetsTheEndFlag) {
    struct Case {
        const char* what;
        std::string bytes;
        std::int64_t expected;
    };
    // Each read finds only part of its bytes: the missing high bytes read as zero.
    const Case cases[] = {
        {"int from 3 bytes", std::string("\x11\x22\x33", 3), 0x332211},
        {"short from 1 byte", std::string("\x7F", 1), 0x7F},
        {"int from nothing", std::string(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Over(c.bytes);
        // The one-byte case is the one that tests ReadShort; the others read an int.
        std::int64_t v = c.bytes.size() == 1 ? s->ReadShort() : s->ReadInt();
        EXPECT_EQ(v, c.expected);
        EXPECT_TRUE(s->EndReached());
        EXPECT_EQ(s->ReadInt(), 0);
        EXPECT_EQ(s->ReadFloat(), 0.0f);
        EXPECT_EQ(s->ReadString16(), "");
    }
}

TEST(StreamRead, FullReadDoesNotSetTheEndFlag) {
    auto s = Over(std::string("\x05\x00\x00\x00", 4));
    EXPECT_EQ(s->ReadInt(), 5);
    EXPECT_TRUE(s->Eof());
    EXPECT_FALSE(s->EndReached());
}

TEST(StreamRead, String16IsLengthThenBytes) {
    auto s =
        Over(std::string("\x03\x00"
                         "abcX",
                         6));
    EXPECT_EQ(s->ReadString16(), "abc");
    EXPECT_EQ(s->ReadByte(), 'X');
    // A length running past the end keeps the bytes there are, then zeros.
    auto cut =
        Over(std::string("\x05\x00"
                         "ab",
                         4));
    // The result keeps the stated length of 5: two real bytes and three zeros.
    EXPECT_EQ(cut->ReadString16(), std::string("ab\0\0\0", 5));
    EXPECT_TRUE(cut->EndReached());
}

TEST(StreamRead, LinesEndInCrLfOrLf) {
    auto s = Over("one\r\ntwo\nthr\ree\r\n\r\nlast\r");
    EXPECT_EQ(s->ReadLine(), "one");
    EXPECT_EQ(s->ReadLine(), "two");
    EXPECT_EQ(s->ReadLine(), "thr\ree");  // a CR inside a line stays
    EXPECT_EQ(s->ReadLine(), "");
    EXPECT_FALSE(s->Eof());
    // A CR as the very last byte is dropped too, although no LF follows it.
    EXPECT_EQ(s->ReadLine(), "last");
    EXPECT_TRUE(s->Eof());
    // Past the end a line reads as empty, just like the real empty line above, so a reader must
    // ask Eof to tell them apart.
    EXPECT_EQ(s->ReadLine(), "");
    EXPECT_TRUE(s->EndReached());
}

TEST(StreamRead, FinalLineBreakAddsNoEmptyLine) {
    auto s = Over("a\r\nb\r\n");
    EXPECT_EQ(s->ReadLine(), "a");
    EXPECT_EQ(s->ReadLine(), "b");
    EXPECT_TRUE(s->Eof());
}

TEST(StreamWrite, WrittenValuesReadBack) {
    auto buf = std::make_shared<BufferStream>();
    buf->WriteByte(200);
    buf->WriteShort(65535);
    buf->WriteInt(-123456);
    buf->WriteFloat(0.1f);
    buf->WriteDouble(1e300);
    buf->WriteString16("Tidewater");
    buf->WriteLine("KEY=1");
    EXPECT_EQ(buf->Bytes().substr(0, 3), std::string("\xC8\xFF\xFF", 3));
    EXPECT_EQ(buf->Bytes().substr(buf->Bytes().size() - 7), "KEY=1\r\n");
    // The bytes carry no type marks, so the reads below must follow the order of the writes
    // exactly.
    ASSERT_TRUE(buf->Seek(0));
    EXPECT_EQ(buf->ReadByte(), 200);
    EXPECT_EQ(buf->ReadShort(), 65535);
    EXPECT_EQ(buf->ReadInt(), -123456);
    EXPECT_EQ(buf->ReadFloat(), 0.1f);
    EXPECT_EQ(buf->ReadDouble(), 1e300);
    EXPECT_EQ(buf->ReadString16(), "Tidewater");
    EXPECT_EQ(buf->ReadLine(), "KEY=1");
    EXPECT_FALSE(buf->EndReached());
}

TEST(StreamWrite, OverlongString16KeepsLengthAndBytesInStep) {
    auto buf = std::make_shared<BufferStream>();
    buf->WriteString16(std::string(70000, 'x'));
    buf->WriteByte(7);
    ASSERT_TRUE(buf->Seek(0));
    // The length field has two bytes and holds at most 65535, so the last 4465 of the 70000
    // characters are left out. Reading 7 next shows that the bytes were cut along with the length;
    // otherwise an 'x' would come here.
    EXPECT_EQ(buf->ReadString16().size(), 65535u);
    EXPECT_EQ(buf->ReadByte(), 7);
}

TEST(StreamWrite, ReadOnlyStreamsReportFailedWrites) {
    static const unsigned char bytes[] = {1, 2};
    auto s = OpenMemoryStream(bytes, sizeof bytes);
    s->WriteInt(1);
    EXPECT_TRUE(s->WriteFailed());
    // The failed write did not move the position: the first byte is still next.
    EXPECT_EQ(s->ReadByte(), 1);
}

class StreamOpen : public ::testing::Test {
protected:
    void SetUp() override {
        EmbeddedStore::Instance().Clear();
        EmbeddedStore::Instance().Add("Data/fonts/Menu12.fnt", embedded_, sizeof embedded_);
        disk_ = dir_.File("plain file.bin");
        WriteRaw(disk_, std::string("\x02\x00\x00\x00", 4));
    }
    void TearDown() override { EmbeddedStore::Instance().Clear(); }

    // The embedded file starts with the int 1 and the disk file with 2, so the first int read
    // tells which of them was opened.
    static constexpr unsigned char embedded_[] = {1, 0, 0, 0};
    TempDir dir_;
    std::string disk_;
};

TEST_F(StreamOpen, PrefixesChooseDiskOrEmbedded) {
    struct Case {
        std::string path;
        int first_int;  // 0: no stream
    };
    // Any number of littleendian:: prefixes is taken off first, then incbin:: selects the embedded
    // store. What follows is compared as it stands, including upper and lower case, and there is
    // no falling back from one source to the other.
    const Case cases[] = {
        {"incbin::Data/fonts/Menu12.fnt", 1},
        {"littleendian::incbin::Data/fonts/Menu12.fnt", 1},
        {"littleendian::littleendian::incbin::Data/fonts/Menu12.fnt", 1},
        {"Data/fonts/Menu12.fnt", 0},                        // no prefix: a disk path, and there is no such file
        {"incbin::littleendian::Data/fonts/Menu12.fnt", 0},  // the name after incbin:: is exact
        {"incbin::data/fonts/Menu12.fnt", 0},
        {"incbin::", 0},
        {disk_, 2},
        {"littleendian::" + disk_, 2},
        {"incbin::" + disk_, 0},
        {dir_.File("missing.bin"), 0},
        {dir_.File(""), 0},  // a folder is not a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        StreamPtr s = OpenReadStream(c.path);
        // Zero can stand for failure because neither file begins with that value.
        if (c.first_int == 0) {
            EXPECT_EQ(s, nullptr);
        } else {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->Size(), 4);
            EXPECT_EQ(s->ReadInt(), c.first_int);
        }
    }
}

TEST_F(StreamOpen, FileExistsAnswersForEmbeddedNamesAndDisk) {
    EXPECT_TRUE(FileExists("incbin::Data/fonts/Menu12.fnt"));
    EXPECT_TRUE(FileExists("littleendian::incbin::Data/fonts/Menu12.fnt"));
    EXPECT_FALSE(FileExists("incbin::Data/fonts/menu12.fnt"));
    EXPECT_FALSE(FileExists("Data/fonts/Menu12.fnt"));
    EXPECT_TRUE(FileExists(disk_));
    EXPECT_FALSE(FileExists(dir_.File("missing.bin")));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(StreamOpen, DiskWritesReadBackAndEmbeddedNamesAreNotWritable) {
    std::string path = dir_.File("profile.dat");
    {
        StreamPtr w = OpenWriteStream("littleendian::" + path);
        ASSERT_NE(w, nullptr);
        w->WriteInt(42);
        w->WriteLine("NAME=Ada");
        // Four bytes for the int, eight for the text and two for CR LF make 14.
        EXPECT_EQ(w->Size(), 14);
        w->Close();
        EXPECT_FALSE(w->WriteFailed());
    }
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(LoadFileBytes(path, bytes));
    EXPECT_EQ(bytes.size(), 14u);
    StreamPtr r = OpenReadStream(path);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ReadInt(), 42);
    EXPECT_EQ(r->ReadLine(), "NAME=Ada");
    EXPECT_TRUE(r->Eof());

    EXPECT_EQ(OpenWriteStream("incbin::Data/fonts/Menu12.fnt"), nullptr);
    // A missing folder is not created for the caller; opening fails instead.
    EXPECT_EQ(OpenWriteStream(dir_.File("no such folder/x.dat")), nullptr);
}

TEST_F(StreamOpen, WritingTruncatesAnOldFile) {
    WriteRaw(disk_, "a much longer old content");
    StreamPtr w = OpenWriteStream(disk_);
    ASSERT_NE(w, nullptr);
    // The old content has 25 bytes, so without truncation 22 of them would remain behind the new
    // three.
    w->WriteBytes("new");
    w->Close();
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(LoadFileBytes(disk_, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
}

TEST_F(StreamOpen, SeekStaysInsideTheFile) {
    StreamPtr s = OpenReadStream(disk_);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Seek(-1));
    EXPECT_FALSE(s->Seek(5));
    // In a file of four bytes the positions 0 to 4 are valid: 4 is the end itself, where nothing
    // is left to read, and 5 is refused.
    EXPECT_TRUE(s->Seek(4));
    EXPECT_TRUE(s->Eof());
    EXPECT_TRUE(s->Seek(0));
    EXPECT_EQ(s->ReadInt(), 2);
}

}  // namespace
}  // namespace platform
