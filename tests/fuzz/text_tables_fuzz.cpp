// The readers of the framework's small text and score files: the bytes are read as a text
// block file from the text folder, as a value file, and as a high-score file. A high-score
// table read from any bytes must come back the same after saving and loading it again.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_text.h"
#include "framework/shell/high_score_list.h"
#include "framework/shell/value_list.h"
#include "platform/fake/fake_system.h"
#include "platform/system.h"
#include "scratch_folder.h"

namespace {

bool SameTable(const THighScoreList& a, const THighScoreList& b) {
    if (a.Count() != b.Count()) return false;
    auto it = b.Items.begin();
    for (const auto& entry : a.Items) {
        const auto& other = *it++;
        if (entry->name != other->name || entry->score != other->score || entry->level != other->level) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TGame* game = new TGame();  // kept for the whole run, as the program keeps its own
    platform::fake::FakeSystem system;
    platform::SetSystem(&system);
    ErrorsInGame = 0;
    ErrorLogEnabled = 0;
    game->TextPath = fuzz::ScratchFolder::Path().string() + "/";
    std::shared_ptr<TGame> borrowed(game, [](TGame*) {});
    Game = borrowed;

    const std::string file = fuzz::ScratchFolder::Write("blocks.txt", data, size);
    try {
        const auto table = TGameText::Create("blocks.txt");
        for (const auto& block : table->Blocks) table->FindString(block.first);
    } catch (const std::runtime_error&) {
        // A file without its headers or names is a fatal report (a throw without a window).
    }

    TValueList values;
    values.Read(file);
    values.GetValueByIndex(static_cast<int>(size));

    const std::string stem = (fuzz::ScratchFolder::Path() / "scores").string();
    fuzz::ScratchFolder::Write("scores.dat", data, size);
    THighScoreList scores;
    scores.Create(stem, 10);
    scores.Load();
    scores.Insert("Fuzz", static_cast<int>(size), 1);
    scores.Save();
    THighScoreList again;
    again.Create(stem, 10);
    again.Load();
    if (!SameTable(scores, again)) std::abort();

    Game.reset();
    platform::SetSystem(nullptr);
    return 0;
}
