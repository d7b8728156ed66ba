// The build's embedding tool, run on a small tree (see embed_fixture.cmake), linked in here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/embedded_store.h"
#include "platform/stream.h"

namespace embed_fixture {
void RegisterTree();
}

namespace platform {
namespace {

// The marker keeps a missing file apart from an empty one, which gives an empty string.
std::string Contents(const std::string& name) {
    StreamPtr s = OpenReadStream("incbin::" + name);
    if (!s) return "<none>";
    return s->ReadBytes(static_cast<std::size_t>(s->Size()));
}

class EmbeddedTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is shared by the whole process, so entries left by other tests would upset the
        // counts and could hide the tree's own files.
        EmbeddedStore::Instance().Clear();
        embed_fixture::RegisterTree();
    }
    void TearDown() override { EmbeddedStore::Instance().Clear(); }
};

TEST_F(EmbeddedTree, EveryFileOpensUnderItsDataName) {
    struct Case {
        std::string name, bytes;
    };
    const Case cases[] = {
        {"Data/dif files/first page.dif", "page one"},
        {"Data/dif files/say \"hi\" back\\slash \xC3\xA9.dif", "odd name"},
        {"Data/menus/No.png", "upper No"},
        {"Data/menus/no.png", "lower no"},
        {"Data/itm files/quillmere07.itm", "items"},
        {"Data/tsk files/QuillmereBasicTasks.tsk", "tasks"},
        {"Data/graphics/empty.png", ""},
        // Hand-made files replace generated ones of the same name, and may add new ones.
        {"Data/sound/buttonclick.wav", "hand-made click"},
        {"Data/fonts/Menu12.fnt", "hand-made font"},
        {"Data/fonts/.hidden", "<none>"},
        {"data/menus/no.png", "<none>"},
        {"menus/no.png", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Contents(c.name), c.bytes);
    }
    // Nine rows above expect a file and three expect none; the exact count also shows that a
    // replaced file is not registered twice and that no unlisted file slipped in.
    EXPECT_EQ(EmbeddedStore::Instance().Count(), 9u);
}

TEST_F(EmbeddedTree, EmbeddedBytesEndWithAZero) {
    // Readers that scan text may look one byte past the end without leaving the file.
    const EmbeddedFile* f = EmbeddedStore::Instance().Find("Data/itm files/quillmere07.itm");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->size, 5u);
    // The size stays 5 for the text "items"; the zero sits at index 5, just outside it.
    EXPECT_EQ(f->data[5], 0);
}

TEST_F(EmbeddedTree, RegisteringTwiceChangesNothing) {
    embed_fixture::RegisterTree();
    // Names already present are passed over, so the count does not double to 18.
    EXPECT_EQ(EmbeddedStore::Instance().Count(), 9u);
    EXPECT_EQ(Contents("Data/menus/No.png"), "upper No");
}

TEST_F(EmbeddedTree, FoldersRegisterInTheGamesOrder) {
    // The order can't be seen through lookups by name, so it is read from the text of the
    // generated source.
    std::ifstream in(EMBED_FIXTURE_CPP);
    ASSERT_TRUE(in) << EMBED_FIXTURE_CPP;
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // Each entry starts with the opening quote of a string literal, so a path is matched only from
    // its beginning. The two menu files are listed singly to fix their order as well, upper case
    // first.
    const char* const order[] = {"\"Data/itm files/",   "\"Data/tsk files/",     "\"Data/menus/No.png",
                                 "\"Data/menus/no.png", "\"Data/sound/",         "\"Data/fonts/",
                                 "\"Data/graphics/",    "\"Data/dif files/first"};
    std::size_t last = 0;
    for (const char* name : order) {
        SCOPED_TRACE(name);
        std::size_t at = s.find(name);
        ASSERT_NE(at, std::string::npos);
        // Only the first occurrence of each name is compared, and it must lie strictly beyond the
        // one before; this shows the order in which folders begin, not that their files stay
        // together.
        EXPECT_GT(at, last);
        last = at;
    }
}

}  // namespace
}  // namespace platform
