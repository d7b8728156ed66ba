// The profile reader: the bytes are a player's profile file, loaded as the game loads it, with a
// load hook that reads a block behind the header the way the game's saved-game reader does
// (a text, a count and that many numbers) and calls it damaged when the stream ran out. A
// damaged or short file is kept aside and written anew, which the target loads once more.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/profile.h"
#include "platform/fake/fake_system.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "scratch_folder.h"

namespace {

int WriteBlock(platform::Stream& stream) {
    stream.WriteString16("block");
    stream.WriteInt(3);
    for (int i = 0; i < 3; ++i) stream.WriteInt(i);
    return 0;
}

int ReadBlock(platform::Stream& stream) {
    stream.ReadString16();
    const std::int32_t count = stream.ReadInt();
    for (std::int32_t i = 0; i < count && i < 1000 && !stream.EndReached(); ++i) stream.ReadInt();
    return stream.EndReached() ? 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!Game) Game = std::make_shared<TGame>();  // kept for the whole run, as the program keeps its own
    platform::fake::FakeSystem system;
    platform::SetSystem(&system);
    ErrorsInGame = 0;
    ErrorLogEnabled = 0;
    Game->ProfilePath = fuzz::ScratchFolder::Path().string() + "/";
    fuzz::ScratchFolder::Write("Fuzz.dat", data, size);
    try {
        for (int pass = 0; pass < 2; ++pass) {
            TProfile profile;
            profile.Init("Fuzz");
            profile.SaveUserFunction = WriteBlock;
            profile.LoadUserFunction = ReadBlock;
            if (profile.Load() != 1) std::abort();
            for (int hint : profile.HintsShown) (void)hint;
        }
    } catch (const std::runtime_error&) {
        // A file that cannot be written back is a fatal report (a throw without a window).
    }
    platform::SetSystem(nullptr);
    return 0;
}
