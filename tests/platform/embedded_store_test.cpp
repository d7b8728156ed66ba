/*
 * Checks the store of files built into the program, both directly through Add, Remove and Count
 * and through the stream paths that begin with incbin::. A name is matched exactly, and its first
 * registration stands until it is removed or the store is cleared. The store is one object for the
 * whole process, so the fixture empties it around each of its tests, while ScopedEmbeddedFiles
 * takes its own files out when it ends. The last test maps a real file to show that bytes read the
 * same after their pages are let go.
 */
#include "platform/embedded_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fake/fake_embedded.h"
#include "platform/stream.h"

namespace platform {
namespace {

class EmbeddedStoreTest : public ::testing::Test {
protected:
    void SetUp() override { EmbeddedStore::Instance().Clear(); }
    void TearDown() override { EmbeddedStore::Instance().Clear(); }
    EmbeddedStore& store = EmbeddedStore::Instance();
};

// Reads through the stream layer rather than the store, so path prefixes are tested too; the
// marker tells a missing file from an empty one.
std::string ReadAll(const std::string& path) {
    StreamPtr s = OpenReadStream(path);
    if (!s) return "<none>";
    return s->ReadBytes(static_cast<std::size_t>(s->Size()));
}

TEST_F(EmbeddedStoreTest, NamesDifferingInCaseAreDifferentFiles) {
    // Static arrays outlive the test body, so the bytes still exist when TearDown clears the
    // store. The sizes passed to Add leave out the literal's closing zero.
    static const unsigned char upper[] = "No";
    static const unsigned char lower[] = "no";
    EXPECT_EQ(store.Add("Data/menus/No.png", upper, 2), 1);
    EXPECT_EQ(store.Add("Data/menus/no.png", lower, 2), 1);
    EXPECT_EQ(ReadAll("incbin::Data/menus/No.png"), "No");
    EXPECT_EQ(ReadAll("incbin::Data/menus/no.png"), "no");
    EXPECT_EQ(ReadAll("incbin::data/menus/No.png"), "<none>");
    EXPECT_EQ(ReadAll("incbin::Data/Menus/no.png"), "<none>");
    EXPECT_EQ(ReadAll("incbin::Data/menus/NO.png"), "<none>");
}

TEST_F(EmbeddedStoreTest, SecondRegistrationOfANameKeepsTheFirst) {
    static const unsigned char first[] = "first";
    static const unsigned char second[] = "second";
    EXPECT_EQ(store.Add("Data/graphics/a.png", first, 5), 1);
    // Add returns how many names it added: 0 here, and the longer second content must not show
    // through in either bytes or size.
    EXPECT_EQ(store.Add("Data/graphics/a.png", second, 6), 0);
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(ReadAll("incbin::Data/graphics/a.png"), "first");
}

TEST_F(EmbeddedStoreTest, ARemovedNameCanBeRegisteredAgain) {
    static const unsigned char first[] = "first";
    static const unsigned char second[] = "second";
    store.Add("Data/graphics/a.png", first, 5);
    EXPECT_EQ(store.Remove("Data/graphics/a.png"), 1);
    EXPECT_EQ(ReadAll("incbin::Data/graphics/a.png"), "<none>");
    // Removing a name that is already gone is no error; it just reports 0.
    EXPECT_EQ(store.Remove("Data/graphics/a.png"), 0);
    EXPECT_EQ(store.Add("Data/graphics/a.png", second, 6), 1);
    EXPECT_EQ(ReadAll("incbin::Data/graphics/a.png"), "second");
}

TEST_F(EmbeddedStoreTest, TableRegistrationCountsOnlyNewNames) {
    static const unsigned char a[] = "A";
    static const unsigned char b[] = "B";
    const EmbeddedEntry table[] = {
        {"Data/sound/buttonMO.wav", a, 1},
        {"Data/dif files/page one.dif", b, 1},
        {"Data/sound/buttonMO.wav", b, 1},
    };
    // Three rows hold two different names; the repeated third row is not counted and leaves the
    // first row's "A" in place.
    EXPECT_EQ(RegisterEmbeddedEntries(table, 3), 2u);
    EXPECT_EQ(ReadAll("incbin::Data/sound/buttonMO.wav"), "A");
    // A byte-order prefix may stand before incbin:: and still lead to the same file.
    EXPECT_EQ(ReadAll("littleendian::incbin::Data/dif files/page one.dif"), "B");
}

TEST_F(EmbeddedStoreTest, MissingNamesGiveNoStream) {
    static const unsigned char a[] = "A";
    store.Add("Data/fonts/Menu12.fnt", a, 1);
    // Near misses: no extension, one letter short, a space after or before the name, a leading
    // slash, and a folder. None may be trimmed, completed or matched by its beginning.
    for (const char* path :
         {"incbin::Data/fonts/Menu12", "incbin::Data/fonts/Menu12.fn", "incbin::Data/fonts/Menu12.fnt ",
          "incbin:: Data/fonts/Menu12.fnt", "incbin::/Data/fonts/Menu12.fnt", "incbin::Data/fonts"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(OpenReadStream(path), nullptr);
        EXPECT_FALSE(FileExists(path));
    }
}

TEST(ScopedEmbeddedFilesTest, FilesLiveAsLongAsTheObject) {
    {
        ScopedEmbeddedFiles files;
        EXPECT_EQ(files.Add("Data/fonts/Menu12.fnt", "scaleF=1.00"), 1);
        // The refused second text must not replace the first, as the line read below shows.
        EXPECT_EQ(files.Add("Data/fonts/Menu12.fnt", "other"), 0);
        StreamPtr s = OpenReadStream("littleendian::incbin::Data/fonts/Menu12.fnt");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->ReadLine(), "scaleF=1.00");
    }
    // The object's end has taken the file out of the store, with no Clear needed.
    EXPECT_FALSE(FileExists("incbin::Data/fonts/Menu12.fnt"));
}

TEST_F(EmbeddedStoreTest, EmptyFileOpensAndReadsZeros) {
    // A null pointer is accepted together with size 0.
    store.Add("Data/itm files/empty.itm", nullptr, 0);
    StreamPtr s = OpenReadStream("incbin::Data/itm files/empty.itm");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Size(), 0);
    // Reading an integer past the end gives 0 rather than failing.
    EXPECT_EQ(s->ReadInt(), 0);
    EXPECT_TRUE(s->EndReached());
}

TEST_F(EmbeddedStoreTest, ReleasedPagesReadBackTheSameFromTheirFile) {
    // Four pages of a file mapped read-only, as the executable's tables are.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::string bytes(4 * page, '\0');
    // Adding the page number makes the pages differ: i * 7 alone repeats every 256 bytes, so all
    // pages would look alike and a mix-up between them would go unseen.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / page);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "embedded_pages_test.bin";
    std::ofstream(path, std::ios::binary) << bytes;
    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    void* map = mmap(nullptr, bytes.size(), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after the descriptor is closed and the file's name removed, so
    // nothing is left on disk even if a later check fails.
    close(fd);
    std::filesystem::remove(path);
    ASSERT_NE(map, MAP_FAILED);
    const auto* data = static_cast<const unsigned char*>(map);
    // Neither file starts or ends on a page boundary, and they meet inside the third page. With
    // 4096-byte pages, a.bin covers bytes 10 to 8201 and b.bin 8202 to 16373.
    const EmbeddedEntry table[] = {
        {"Data/a.bin", data + 10, 2 * page},
        {"Data/b.bin", data + 2 * page + 10, 2 * page - 20},
    };
    RegisterEmbeddedEntries(table, 2);
    // A table in writable memory smaller than a page has no whole page to let go.
    alignas(64) static unsigned char small[64];
    // The values run from 1 to 64 with no zero among them, so memory that was dropped and came
    // back zero-filled would be noticed.
    for (std::size_t i = 0; i < sizeof small; ++i) small[i] = static_cast<unsigned char>(i + 1);
    const EmbeddedEntry in_memory[] = {{"Data/small.bin", small, sizeof small}};
    RegisterEmbeddedEntries(in_memory, 1);

    // Reading before the release brings the pages into memory, so there is something to let go.
    EXPECT_EQ(ReadAll("incbin::Data/a.bin"), bytes.substr(10, 2 * page));
    store.ReleasePages();
    EXPECT_EQ(ReadAll("incbin::Data/a.bin"), bytes.substr(10, 2 * page));
    EXPECT_EQ(ReadAll("incbin::Data/b.bin"), bytes.substr(2 * page + 10, 2 * page - 20));
    // Writable memory has no file to be read back from, so these bytes must still be there after
    // the release.
    for (std::size_t i = 0; i < sizeof small; ++i) EXPECT_EQ(small[i], i + 1) << i;
    // The entries were registered with pointers into the mapping, so they are cleared before it is
    // unmapped.
    store.Clear();
    munmap(map, bytes.size());
}

}  // namespace
}  // namespace platform
