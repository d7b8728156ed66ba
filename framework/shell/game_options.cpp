// Options file, shared data folder and exit markers.
// Placeholder: the full version comes with the options and error-log work; until then these do
// only what the shell core needs (folders, paths, the timer set-up).
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "framework/shell/game.h"
#include "framework/shell/globals.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/system.h"

namespace {
std::string WithSeparator(const std::string& path) {
    if (path.empty() || path.back() == '/' || path.back() == '\\') return path;
    return path + "/";
}
}  // namespace

void TGame::CreateIni() {}

int TGame::Init(int soundDriverChoice) {
    (void)soundDriverChoice;
    InitCheckpoint = 1;
    platform::SeedRandomFromClock();
    FixedRateLogic->Label = "Ticks   ";
    LogicTime->Label = "Logic   ";
    DrawTime->Label = "Draw    ";
    CodeTime->Label = "Code    ";
    FPS->Label = "FPS     ";
    InitCheckpoint = 7;
    SetFlipSync();
    InitCheckpoint = 8004;
    FixedRateLogic->Create();
    FixedRateLogic->Init();
    InitCheckpoint = 2;
    return 0;
}

int TGame::IniFill() { return 0; }
int TGame::IniExtract() { return 0; }
int TGame::IniUpdate(int flag) {
    (void)flag;
    return 0;
}
int TGame::MakeGoodExit() { return 0; }
int TGame::CheckGoodExit() { return 0; }

int TGame::SetDefaultPaths() {
    SetImagePath(DataPrefix + "Data/graphics");
    SetSoundPath(DataPrefix + "Data/sound");
    SetMusicPath(DataPrefix + "Data/music");
    SetSpeechPath(DataPrefix + "Data/speech");
    SetMenuPath(DataPrefix + "Data/menus");
    SetProfilePath(DataPrefix + "profiles");
    return 0;
}

int TGame::SetSubPath(const std::string& path) {
    SubPath = WithSeparator(path);
    if (UseCorrectPath == 1 && !path.empty()) {
        const auto slash = path.find('/');
        const std::string company = path.substr(0, slash);
        const std::string product = slash == std::string::npos ? std::string() : path.substr(slash + 1);
        SubPath = platform::SharedDataFolder(company, product);
    }
    ErrorLogFolder = SubPath;
    ApplySubPath();
    return 0;
}

int TGame::SetSubPathWrapper(const std::string& path) {
    SetDefaultPaths();
    SetSubPath(path);
    return 0;
}

int TGame::ApplySubPath() { return SetProfilePath(SubPath + ProfilePath); }

int TGame::SetImagePath(const std::string& path) { ImagePath = WithSeparator(path); return 0; }
int TGame::SetSoundPath(const std::string& path) { SoundPath = WithSeparator(path); return 0; }
int TGame::SetMusicPath(const std::string& path) { MusicPath = WithSeparator(path); return 0; }
int TGame::SetSpeechPath(const std::string& path) { SpeechPath = WithSeparator(path); return 0; }
int TGame::SetMenuPath(const std::string& path) { MenuPath = WithSeparator(path); return 0; }
int TGame::SetProfilePath(const std::string& path) { ProfilePath = WithSeparator(path); return 0; }
int TGame::SetTextPath(const std::string& path) { TextPath = WithSeparator(path); return 0; }
int TGame::SetLevelsPath(const std::string& path) { LevelsPath = WithSeparator(path); return 0; }

// The error report: the system notifier and stderr; a fatal one ends the process.
int ErrorLog(const std::string& message, int end) {
    std::fprintf(stderr, "%s\n", message.c_str());
    platform::GetSystem().Notify("Error", message, end != 0);
    if (end != 0) std::exit(255);
    return 0;
}

platform::ImagePtr LoadImageOrDie(const std::string& path, int flags) {
    platform::ImagePtr image = flags == -1 ? platform::LoadImage(path)
                                           : platform::LoadImage(path, flags);
    if (!image) ErrorLog("Error loading bitmap " + path, 1);
    return image;
}

int ReportException(std::exception_ptr error) {
    std::string text;
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::runtime_error& e) {
        text = e.what();
        if (InitCheckpoint != 0) text = "(" + std::to_string(InitCheckpoint) + ") " + text;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "Unknown error";
    }
    auto& gfx = platform::GetGraphics();
    if (gfx.IsOpen()) gfx.Close();
    platform::GetInput().ShowSystemPointer(true);
    std::fprintf(stderr, "%s\n", text.c_str());
    platform::GetSystem().Notify("Error", text, true);
    return 0;
}
