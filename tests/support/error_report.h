#pragma once
// Reports the game goes on from, seen from a test on the platform fakes: the message the error
// log in the data folder holds, and a key pressed for each error box, which otherwise waits
// for one for ever.
#include <cstddef>
#include <fstream>
#include <string>

#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/keycodes.h"

// The message of the last report ("" when there is none), as the error log in the data folder
// holds it: the same whether the report was shown in the game's box or by the system notifier.
inline std::string LastErrorReport(const std::string& data_folder) {
    std::ifstream in(data_folder + "ErrorLog.txt", std::ios::binary);
    std::string line, message;
    for (int i = 0; i < 3 && std::getline(in, line); ++i) message = line;
    if (!message.empty() && message.back() == '\r') message.pop_back();
    return message;
}

// Call OnWait from the clock's wait: an error box waits after each of its frames (its prompt the
// last text before the flip), and the key that ends it comes at its first wait.
class ErrorBoxAnswerer {
public:
    ErrorBoxAnswerer(const platform::fake::FakeGraphics& gfx, platform::fake::FakeInput& input)
        : gfx_(gfx), input_(input) {}
    void OnWait() {
        const auto& calls = gfx_.Calls();
        if (calls.empty() || calls.back().op != "Flip" || calls.size() == answered_at_) return;
        const auto* prompt = gfx_.Last("DrawText");
        if (!prompt || prompt->text != "<press any key>") return;
        answered_at_ = calls.size();
        ++boxes_;
        input_.ScriptKeyPress(platform::KEY_SPACE);
    }
    // How many boxes were shown and answered.
    int Boxes() const { return boxes_; }

private:
    const platform::fake::FakeGraphics& gfx_;
    platform::fake::FakeInput& input_;
    std::size_t answered_at_ = 0;
    int boxes_ = 0;
};
