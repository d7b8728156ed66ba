/*
 * Checks the readers that split text into bracketed sections, from an array with a running index
 * and from a stream, and the check of a section's header. The readers hand back the position or
 * line where they stopped, so calls can be chained.
 */
#include "framework/base/data_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/base/globals.h"
#include "platform/stream.h"

namespace {

TEST(DataFile, SectionReadersStopAtTheNextHeader) {
    const TextArray lines = {"[ONE]", "a", "b", "[TWO]", "c"};
    int pos = 1;
    EXPECT_EQ(ReadSectionLines(lines, pos), (TextArray{"a", "b"}));
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(NextArrayLine(lines, pos), "[TWO]");
    EXPECT_EQ(pos, 4);
    pos = 9;
    // Past the end the line is empty, yet the index still moves on from 9 to 10.
    EXPECT_EQ(NextArrayLine(lines, pos), "");
    EXPECT_EQ(pos, 10);

    const std::string text = "x\r\ny\r\n[NEXT]\r\nz";
    auto stream = platform::OpenMemoryStream(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    std::string line;
    EXPECT_EQ(ReadStreamSection(*stream, line), (TextArray{"x", "y"}));
    EXPECT_EQ(line, "[NEXT]");
    // The stream ends without a header: the last line is collected too.
    EXPECT_EQ(ReadStreamSection(*stream, line), (TextArray{"z"}));
    EXPECT_EQ(line, "z");
}

TEST(DataFile, CheckSectionHeaderUpperCasesTheLineOnly) {
    const int saved = ErrorsInGame;
    ErrorsInGame = 0;  // the report then throws instead of ending the program
    EXPECT_NO_THROW(CheckSectionHeader("TEXT", "[text]"));
    try {
        CheckSectionHeader("TEXT", "[other]");
        ADD_FAILURE() << "no report";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[TEXT] header hot found");
    }
    // The expected name is compared as given, so a lower-case name cannot match the upper-cased
    // "[TEXT]".
    EXPECT_THROW(CheckSectionHeader("text", "[text]"), std::runtime_error);
    ErrorsInGame = saved;
}

}  // namespace
