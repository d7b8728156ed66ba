#pragma once
// The framework's globals put back to the values the program starts with, so that each test
// case starts from the same place whatever the case before it changed. The start values are
// read once, before any test runs, from the globals themselves: there is no second list of them.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "framework/base/globals.h"
#include "framework/base/polled_input.h"

namespace test_support {

// Where reports made during a test write their log: a private folder of this test program, never
// the folder the tests run in. Removed when the program ends (not by a death test's child).
class ErrorLogScratch {
public:
    static const std::string& Folder() {
        static const ErrorLogScratch scratch;
        return scratch.folder_;
    }

private:
    ErrorLogScratch() : owner_(getpid()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-errorlog-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern + "/";
    }
    ~ErrorLogScratch() {
        std::error_code ignored;
        if (getpid() == owner_ && !folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    pid_t owner_;
    std::string folder_;
};

inline constexpr auto kIntGlobals = std::to_array<int*>({
    &ScreenWidth,       &ScreenHeight,       &ErrorsInGame,   &ErrorLogEnabled, &FlipSync,
    &DefaultFadeLength, &BankErrorOnMissing, &InitCheckpoint, &PolledInputMode, &KeyPause,
    &KeyVolumeDown,     &KeyVolumeUp,        &KeyQuit,        &KeyFullScreen,   &KeyBoss,
    &KeyMusic,          &KeySound,           &KeyFast,        &KeySlowMotion,   &KeyScreenshot,
    &KeyFlipSync,       &KeyNoTiming,        &KeyVSync,       &KeyDriver,       &KeySoundDriver,
    &KeyDebug,
});
inline constexpr auto kFloatGlobals =
    std::to_array<float*>({&TextShadowX, &TextShadowY, &TextShadowAlpha, &TextAlpha, &Delta});

template <typename T, std::size_t N>
std::array<T, N> ValuesOf(const std::array<T*, N>& globals) {
    std::array<T, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = *globals[i];
    return values;
}

// Numbers are constant-initialised, so reading them during the test program's own start-up
// sees the start values.
inline const std::array<int, kIntGlobals.size()> kIntStart = ValuesOf(kIntGlobals);
inline const std::array<float, kFloatGlobals.size()> kFloatStart = ValuesOf(kFloatGlobals);

}  // namespace test_support

// Every framework global back at its start value; the title (which starts empty) emptied, and
// the error log's folder a private scratch folder rather than none (which writes no log).
inline void RestoreFrameworkGlobals() {
    using namespace test_support;
    for (std::size_t i = 0; i < kIntGlobals.size(); ++i) *kIntGlobals[i] = kIntStart[i];
    for (std::size_t i = 0; i < kFloatGlobals.size(); ++i) *kFloatGlobals[i] = kFloatStart[i];
    ErrorLogFolder = ErrorLogScratch::Folder();
    AppTitle.clear();
}
