// The tree the executable embeds: linked the way the executable links it.
#include <gtest/gtest.h>

#include "platform/embedded_store.h"
#include "platform/stream.h"

namespace platform {
namespace {

TEST(GameDataTree, RegistersTheTablesTheGameOpensByName) {
    EmbeddedStore::Instance().Clear();
    RegisterEmbeddedData();
    const std::size_t count = EmbeddedStore::Instance().Count();
    EXPECT_GT(count, 0u) << "the generated registration did not replace the empty default";
    for (const char* name :
         {"Data/itm files/quillmere07.itm", "Data/tsk files/QuillmereBasicTasks.tsk",
          "Data/tsk files/QuillmerePremiumTasks.tsk", "Data/tsk files/QuillmereProfessionalTasks.tsk",
          "Data/tsk files/QuillmerePersonalTasks.tsk"}) {
        SCOPED_TRACE(name);
        StreamPtr s = OpenReadStream(std::string("incbin::") + name);
        ASSERT_NE(s, nullptr);
        EXPECT_GE(s->Size(), 4);
    }
    RegisterEmbeddedData();  // start-up may run it again: nothing changes
    EXPECT_EQ(EmbeddedStore::Instance().Count(), count);
}

}  // namespace
}  // namespace platform
