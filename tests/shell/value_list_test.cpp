// Named values read from NAME=value lines.
#include "framework/shell/value_list.h"
#include "options_fixture.h"

namespace {

using ValueListTest = OptionsTest;

TEST_F(ValueListTest, ReadsOneEntryPerLineInOrder) {
    const auto file = root / "values.txt";
    // Line ends are CR LF, and the CR must not end up in a value. "none" is no number and reads as
    // 0; "$10" is hexadecimal, so 16.
    WriteWhole(file, "lives=5\r\nname=none\r\ncolour=$10\r\n");
    auto list = TValueList::Create(file.string());
    const struct {
        const char* name;
        int value;
    } expected[] = {{"lives", 5}, {"name", 0}, {"colour", 16}};
    int i = 0;
    for (const auto& e : expected) {
        const auto entry = list->GetValueByIndex(i++);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->name, e.name);
        EXPECT_EQ(entry->value, e.value);
    }
    EXPECT_EQ(list->GetValueByIndex(3), nullptr) << "a trailing line feed makes no entry";
    EXPECT_EQ(list->GetValueByIndex(-1), nullptr);
    EXPECT_EQ(list->GetValueByName("colour")->value, 16);
    EXPECT_EQ(list->GetValueByName("COLOUR"), nullptr) << "names match exactly";
}

TEST_F(ValueListTest, ParsingTable) {
    const auto file = root / "parse.txt";
    // A blank before the number is skipped, "%101" is binary 5, and "7x" stops at the x and gives
    // 7. A line without "=" keeps its name with the value 0. "e=1=2" is split at the first "=",
    // and its value stops at the second, giving 1. An empty name is kept, and the last line counts
    // without a line feed.
    WriteWhole(file, "a= -12\nb=%101\nc=7x\nd\ne=1=2\n=3");
    TValueList list;
    list.Read(file.string());
    const struct {
        const char* name;
        int value;
    } expected[] = {{"a", -12}, {"b", 5}, {"c", 7}, {"d", 0}, {"e", 1}, {"", 3}};
    // Checked before the loop, which uses each entry without a null test: an index past the end
    // gives null.
    ASSERT_EQ(list.Items.size(), std::size(expected));
    int i = 0;
    for (const auto& e : expected) {
        const auto entry = list.GetValueByIndex(i++);
        EXPECT_EQ(entry->name, e.name);
        EXPECT_EQ(entry->value, e.value) << e.name;
    }
}

TEST_F(ValueListTest, ReadAppendsAndTakesThePathAsGiven) {
    const auto file = root / "more.txt";
    WriteWhole(file, "x=1\n");
    TValueList list;
    list.AddValue("first", 9);
    list.Read(file.string());
    list.Read(file.string());
    // One entry added by hand and one from each reading: a repeated name is added again, not
    // replaced.
    EXPECT_EQ(list.Items.size(), 3u);
    EXPECT_EQ(list.GetValueByName("x")->value, 1);
    EXPECT_THROW(list.Read("more.txt"), std::runtime_error) << "no folder is put in front of the name";
}

TEST_F(ValueListTest, PrintWritesNameEqualsValue) {
    TValueList list;
    list.AddValue("speed", 42);
    list.AddTValue(TValue::Create("size", -3));
    ::testing::internal::CaptureStdout();
    // Both ways of adding print alike, in the order they were added.
    list.PrintList();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "speed=42\nsize=-3\n");
}

}  // namespace
