// Options file, shared data folder and exit markers.
#include <string>
#include <vector>

#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/base/text_helpers.h"
#include "framework/shell/game.h"
#include "framework/shell/ini_file.h"
#include "framework/shell/profile.h"
#include "framework/shell/windows_services.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/system.h"

namespace {

// The names of the two options other code looks up; TIniFile::Add upper-cases every name.
constexpr const char* kSoundDriver = "Sound Driver";
constexpr const char* kProfileName = "Profile Name";

// One option of the options file: a number or a text field of the game object. A text option
// may be cleaned when it is read back.
struct OptionField {
    const char* name;
    int TGame::*number;
    std::string TGame::*text;
    std::string (*clean)(const std::string&);
};

// Every option, in file order: IniFill writes them in this order and IniExtract reads them.
constexpr OptionField kOptions[] = {
    {"Full Screen", &TGame::FullScreen, nullptr, nullptr},
    {"Sound", &TGame::Sound, nullptr, nullptr},
    {"Music", &TGame::Music, nullptr, nullptr},
    {"Speech", &TGame::Speech, nullptr, nullptr},
    {"Sound Volume", &TGame::SoundVolume, nullptr, nullptr},
    {"Music Volume", &TGame::MusicVolume, nullptr, nullptr},
    {"Speech Volume", &TGame::SpeechVolume, nullptr, nullptr},
    {"Fade", &TGame::Fade, nullptr, nullptr},
    {"Particles", &TGame::Particles, nullptr, nullptr},
    {"Portal Splash", &TGame::PortalSplash, nullptr, nullptr},
    {"Portal Splash2", &TGame::PortalSplash2, nullptr, nullptr},
    {"Intro", &TGame::IntroShow, nullptr, nullptr},
    {"VSync", &TGame::VSync, nullptr, nullptr},
    {"Driver", &TGame::Driver, nullptr, nullptr},
    {kSoundDriver, nullptr, &TGame::SoundDriver, nullptr},
    {"Full Screen Process Priority", &TGame::FullScreenProcess, nullptr, nullptr},
    {"Full Screen Thread Priority", &TGame::FullScreenThread, nullptr, nullptr},
    {"Windowed Process Priority", &TGame::WindowedProcess, nullptr, nullptr},
    {"Windowed Thread Priority", &TGame::WindowedThread, nullptr, nullptr},
    // The profile name becomes a file name in the profiles folder.
    {kProfileName, nullptr, &TGame::ProfileName, SafeProfileName},
    {"Region", &TGame::Region, nullptr, nullptr},
    {"Sub-Region", &TGame::SubRegion, nullptr, nullptr},
};

constexpr const char* kGoodExitFile = "GoodExit.dat";
// The kinds of file the game writes into its folders: options, markers and profiles, the error
// log, screenshots.
const std::vector<std::string> kWrittenExtensions = {".ini", ".dat", ".txt", ".png"};
constexpr const char* kIniChangedFile = "inichanged.dat";
constexpr const char* kSoundDriverNames[] = {"FreeAudio", "DirectSound", "OpenAL Generic Software"};

std::string WithSeparator(const std::string& path) {
    if (path.empty() || path.back() == '/' || path.back() == '\\') return path;
    return path + "/";
}

std::string NamePart(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithoutExtension(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

// Markers and the options file sit in the shared folder, or below the working folder when
// the game does not use it.
std::string MarkerPath(const TGame& game, const std::string& name) {
    return game.UseCorrectPath == 1 ? game.SubPath + name : "data/" + name;
}

std::string OptionsFileBase(const TGame& game) {
    if (game.UseCorrectPath == 1) return game.SubPath + WithoutExtension(NamePart(ReleaseAppFile()));
    return WithoutExtension(ReleaseAppFile());
}

void WriteEmptyMarker(const std::string& path) {
    if (platform::WriteFileAtomically(path, "")) AfterFileWrite(path);
}

}  // namespace

void TGame::CreateIni() { Ini = std::make_shared<TIniFile>(); }

int TGame::Init(int soundDriverChoice) {
    InitCheckpoint = 1;
    platform::SeedRandomFromClock();
    FixedRateLogic->Label = "Ticks   ";
    LogicTime->Label = "Logic   ";
    DrawTime->Label = "Draw    ";
    CodeTime->Label = "Code    ";
    FPS->Label = "FPS     ";

    if (UseCorrectPath == 1) {
        InitCheckpoint = 1001;
        if (!platform::FolderExists(SubPath)) {
            InitCheckpoint = 1002;
            if (!platform::CreateFolder(SubPath, true)) ErrorLog("Cannot create shared data folder " + SubPath, 1);
            InitCheckpoint = 1003;
            const std::string windows = GetWindowsName();
            if (windows != "Windows 95" && windows != "Windows 98" && windows != "Windows ME") {
                InitCheckpoint = 1004;
                if (!GrantFolderFullAccess(SubPath)) ErrorLog("Cannot give shared data folder full access!", 1);
            }
        }
    }

    InitCheckpoint = 3;
    Ini->FileName = OptionsFileBase(*this);
    InitCheckpoint = 4;
    IniFill();

    InitCheckpoint = 5;
    const std::string options_path = Ini->FileName + ".ini";
    const std::string default_path = DataPrefix + "data/Default.ini";
    if (!platform::DiskFileExists(options_path) && platform::DiskFileExists(default_path)) {
        std::vector<unsigned char> bytes;
        if (platform::LoadFileBytes(default_path, bytes) &&
            platform::WriteFileAtomically(options_path, std::string(bytes.begin(), bytes.end()))) {
            AfterFileWrite(options_path);
        }
    }
    Ini->Load();

    InitCheckpoint = 6;
    IniExtract();

    InitCheckpoint = 6001;
    if (!platform::FolderExists(ProfilePath)) {
        InitCheckpoint = 6002;
        if (!platform::CreateFolder(ProfilePath, true))
            ErrorLog("Cannot create shared profiles folder " + ProfilePath, 1);
        AfterFileWrite(ProfilePath);
    }

    InitCheckpoint = 7;
    SetFlipSync();
    InitCheckpoint = 8;
    InitCheckpoint = 8001;

    if (soundDriverChoice >= 1 && soundDriverChoice <= 3) {
        ChangeSoundDriver(kSoundDriverNames[soundDriverChoice - 1], 0);
    } else if (soundDriverChoice <= 0) {
        ChangeSoundDriver(SoundDriver == "None" ? "FreeAudio" : SoundDriver, 0);
    }

    InitCheckpoint = 8002;
    OSVersion = GetWindowsName();
    if (OSVersion != "Windows XP") {
        SoundDriver = "OpenAL Generic Software";
        ChangeSoundDriver(SoundDriver, 0);
    }

    InitCheckpoint = 8004;
    FixedRateLogic->Create();
    FixedRateLogic->Init();

    // The fixed channels come after the driver, so they belong to the driver in use.
    InitCheckpoint = 2;
    auto& audio = platform::GetAudio();
    MusicChannel = audio.AllocChannel();
    SpeechChannel = audio.AllocChannel();
    EscapeChannel = audio.AllocChannel();
    return 0;
}

int TGame::IniFill() {
    Ini->Clear();
    for (const OptionField& option : kOptions) {
        Ini->Add(option.name, option.number ? std::to_string(this->*option.number) : this->*option.text);
    }
    return 0;
}

int TGame::IniExtract() {
    for (const auto& line : Ini->Lines) {
        if (!line) continue;
        for (const OptionField& option : kOptions) {
            if (line->Name != UpperCase(option.name)) continue;
            if (option.number) {
                this->*option.number = ParseInt(line->Value);
            } else {
                this->*option.text = option.clean ? option.clean(line->Value) : line->Value;
            }
        }
    }
    return 0;
}

int TGame::IniUpdate(int flag) {
    IniFill();
    Ini->Save();
    if (flag != 0) WriteEmptyMarker(MarkerPath(*this, kIniChangedFile));
    return 0;
}

int TGame::MakeGoodExit() {
    if (!Game) return 0;
    WriteEmptyMarker(MarkerPath(*Game, kGoodExitFile));
    return 0;
}

int TGame::CheckGoodExit() {
    // A run killed in the middle of a write leaves its temporary file behind; this copy holds
    // the single-instance lock, so nobody else is writing there now.
    if (UseCorrectPath == 1) {
        platform::RemoveAtomicWriteLeftovers(SubPath, kWrittenExtensions);
        platform::RemoveAtomicWriteLeftovers(ProfilePath, kWrittenExtensions);
        RemoveKilledSaves(ProfilePath);
    }
    const std::string good_exit = MarkerPath(*this, kGoodExitFile);
    const std::string changed = MarkerPath(*this, kIniChangedFile);
    if (platform::DiskFileExists(good_exit)) {
        platform::DeleteDiskFile(good_exit);
    } else if (platform::DiskFileExists(changed)) {
        const std::string options_path = OptionsFileBase(*this) + ".ini";
        const std::string profile = ReadIniValue(options_path, "profile name");
        // Rebuilt in place (written beside and renamed over), so there is never a moment
        // without an options file.
        if (!ReplaceIniValue(DataPrefix + "data/Default.ini", options_path, "profile name", profile)) {
            // No default file beside the program: the built-in defaults (the fields still hold
            // them, as the options have not been read yet), keeping the player's profile.
            Ini->FileName = OptionsFileBase(*this);
            IniFill();
            if (TIniLine* line = Ini->Find(UpperCase(kProfileName))) line->Value = profile;
            Ini->Save();
        }
        platform::GetSystem().Notify(AppTitle, "Default ini file restored!", false);
    }
    platform::DeleteDiskFile(changed);
    return 0;
}

int TGame::SetDefaultPaths() {
    SetImagePath(DataPrefix + "Data/graphics");
    SetSoundPath(DataPrefix + "Data/sound");
    SetMusicPath(DataPrefix + "Data/music");
    SetSpeechPath(DataPrefix + "Data/speech");
    SetMenuPath(DataPrefix + "Data/menus");
    SetProfilePath(UseCorrectPath == 1 ? std::string("profiles") : DataPrefix + "Data/profiles");
    SetTextPath(DataPrefix + "Data/text");
    SetLevelsPath(DataPrefix + "Data/levels");
    return 0;
}

int TGame::SetSubPath(const std::string& path) {
    SubPath = WithSeparator(path);
    if (UseCorrectPath == 1) {
        SubPath = GetSpecialFolder(CSIDL_COMMON_APPDATA) + SubPath;
        ApplySubPath();
    }
    ErrorLogFolder = SubPath;
    return 0;
}

int TGame::SetSubPathWrapper(const std::string& path) {
    SetDefaultPaths();
    SetSubPath(path);
    return 0;
}

int TGame::ApplySubPath() { return SetProfilePath(SubPath + ProfilePath); }

int TGame::SetImagePath(const std::string& path) {
    ImagePath = WithSeparator(path);
    return 0;
}
int TGame::SetSoundPath(const std::string& path) {
    SoundPath = WithSeparator(path);
    return 0;
}
int TGame::SetMusicPath(const std::string& path) {
    MusicPath = WithSeparator(path);
    return 0;
}
int TGame::SetSpeechPath(const std::string& path) {
    SpeechPath = WithSeparator(path);
    return 0;
}
int TGame::SetMenuPath(const std::string& path) {
    MenuPath = WithSeparator(path);
    return 0;
}
int TGame::SetProfilePath(const std::string& path) {
    ProfilePath = WithSeparator(path);
    return 0;
}
int TGame::SetTextPath(const std::string& path) {
    TextPath = WithSeparator(path);
    return 0;
}
int TGame::SetLevelsPath(const std::string& path) {
    LevelsPath = WithSeparator(path);
    return 0;
}
