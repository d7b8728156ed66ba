// A shared requester whose picture is missing is a fatal report, not a dialog without its box.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/model/shared_prompts.h"
#include "tests/model/model_fixture.h"

namespace {

using PromptFailuresTest = ModelFixture;

TEST_F(PromptFailuresTest, AQuestionWithoutItsPictureIsFatal) {
    try {
        MakeDialogYesNo("Exit to Title Screen?");
        FAIL() << "a dialog came back";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Error loading bitmap incbin::Data/graphics/metal300.jpg");
    }
}

}  // namespace
