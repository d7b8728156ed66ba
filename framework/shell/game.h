#pragma once
// The one game object: options, paths, window and driver settings, audio state, pause and
// window state, framework keys, the debug overlay, the tick timer, the screen fade, the pointer
// and the current, destination and last screens. The frame itself (logic ticks, drawing) is
// run from here.
//
// The operations are spread over several files by concern:
//   game.cpp          object, main loop, drawing, speed modes, conversions
//   game_keys.cpp     framework keys, pause, suspend, window checks, debug overlay, screenshots
//   game_input.cpp    the event pump
//   game_options.cpp  options file, folders and exit markers
//   game_window.cpp   graphics window, drivers and system services
//   game_audio.cpp    music, speech, sounds and channels
//   widget_hooks.cpp  the pause picture, drawn through the toolkit
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/base/error_log.h"
#include "framework/shell/fixed_rate_logic.h"
#include "framework/shell/game_fade.h"
#include "framework/shell/mouse_pointer.h"
#include "framework/shell/screen.h"
#include "framework/shell/windows_services.h"

namespace platform {
class Sound;    // a loaded sound of the audio layer
class Channel;  // a channel of the audio layer
class ImageFont;
}  // namespace platform

class TIniFile;
class TSprite;
class TGameImage;
class TGameSound;
class TChannelArray;
class TLoadingScreenBase;
class TPicturePreparer;
class THighScoreList;
class TProfile;

using SoundPtr = std::shared_ptr<platform::Sound>;
using ChannelPtr = std::shared_ptr<platform::Channel>;
using UserFunction = std::function<int()>;

class TGame {
public:
    TGame();
    virtual ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // ---- options file ----
    std::shared_ptr<TIniFile> Ini;

    // ---- window, display and driver ----
    int FullScreen = 0;
    int ForceWindowedMode = 0;
    int Hertz = 60;
    int Depth = 0;
    int DesktopRefreshRate = 0;
    int GameRefreshRate = 0;
    int WindowHandle = 0;
    int WindowX = 0, WindowY = 0;
    int ClientX = 0, ClientY = 0;
    int VSync = 1;
    int Driver = 0;  // 0 Direct3D 7 (never available here), 1 OpenGL
    std::string DirectXVersion;
    int DesktopWidth = 0, DesktopHeight = 0;
    int FullScreenProcess = 0, FullScreenThread = 0, WindowedProcess = 0, WindowedThread = 0;

    // ---- speed and timing ----
    int Fast = 0;
    int LastFlipSync = 0;
    int SlowMotion = 0;
    float SlowMotionSpeed = 0.25f;
    float CurrentSpeed = 1.0f;
    int LagFix = 0;
    int NoTiming = 0;
    int NoTimingTicks = 1;
    std::shared_ptr<TFixedRateLogic> FixedRateLogic;

    // ---- scrolling ----
    float ScrollX = 0.0f, ScrollY = 0.0f;

    // ---- screens ----
    ScreenPtr CurrentTScreen;
    ScreenPtr DestinationTScreen;
    ScreenPtr LastTScreen;
    // Called at a screen switch just before the next screen loads; automated runs use it.
    UserFunction ScreenLoadUserFunction;
    std::shared_ptr<TLoadingScreenBase> LoadingScreen;
    ScreenPtr ExitScreen;
    // A close asked for while a fade-in ran; the exit fade starts once no fade runs.
    int PendingClose = 0;

    // ---- paths and shared data folder ----
    int DataInAppBundle = 0;
    int UseCorrectPath = 1;
    std::string SubPath = "TollcrestWorks/My Game/";
    std::string DataPrefix;
    std::string ImagePath, SoundPath, MusicPath, SpeechPath, MenuPath, ProfilePath, TextPath, LevelsPath;
    std::string OSVersion = "Mac OSX";

    // ---- audio ----
    int Sound = 1, Music = 1, Speech = 1;
    int SoundVolume = 100, MusicVolume = 100, SpeechVolume = 100;
    SoundPtr MusicSample;
    ChannelPtr MusicChannel;
    std::string MusicFileName = "none";
    std::string MusicName = "none";
    int MusicLooped = 1, MusicRestart = 1, MusicStopped = 0;
    float MusicFadeIn = 50.0f, MusicFadeInCounter = 0.0f;
    float MusicFadeOut = 1000.0f, MusicFadeOutCounter = 0.0f;
    float PauseFadeLength = 100.0f, PauseFadeCounter = 0.0f;
    int PauseFadeDirection = 0;
    ChannelPtr SpecialChannel;
    int FadeMusic = 1;
    std::shared_ptr<TGameSound> EscapeSound;
    ChannelPtr EscapeChannel;
    std::string SoundDriver = "FreeAudio";
    std::shared_ptr<TChannelArray> Channels;
    ChannelPtr SpeechChannel;
    int SpeechStopped = 0;

    // ---- fades and drawing switches ----
    int FadeOnExit = 1;
    int FadeMouse = 0;
    int FirstTime = 1;
    int InstantExit = 0;
    int Fade = 1;
    int NoFade = 0;
    int NoDraw = 0;
    int Particles = 80;
    std::shared_ptr<TGameFade> GameFade;
    // What each screen's Load asks for, got ready while the fade towards it runs.
    std::shared_ptr<TPicturePreparer> Pictures;
    std::shared_ptr<TMousePointer> Mouse;

    // ---- front-end options ----
    int PortalSplash = 0, PortalSplash2 = 0, IntroShow = 0;
    int MaxLevels = 10;

    // ---- pause, suspend and window events ----
    int Paused = 0;
    int DimWhenPaused = 1;
    int PauseOnLossOfFocus = 0;
    int PausedMusicState = 1, PausedSpeechState = 1;
    int Suspended = 0;
    std::shared_ptr<TSprite> SpritePaused;
    int TerminatedEvent = 0;
    UserFunction TerminatedUserFunction;
    int SuspendedEvent = 0;
    UserFunction PausedUserFunction, UserSuspendFunction, UserResumeFunction;

    // ---- framework key switches ----
    int BlockKeys = 0;
    int IgnoreEscapeKey = 0, IgnoreFrameworkKeys = 0, IgnorePauseKey = 0, IgnoreDebugKey = 0;

    // ---- debug overlay ----
    int Debug = 0;
    std::shared_ptr<platform::ImageFont> DebugImageFont;  // none: the built-in font
    int DebugImageFontGap = 12;
    int DebugShadow = 1;
    int DebugShowFPSOnly = 0;
    float DebugPanel = 0.4f;
    int Debug1 = 0, Debug2 = 0;
    float Debug3 = 0.0f, Debug4 = 0.0f;
    int DebugDisplayX = 0, DebugDisplayY = 0;
    std::shared_ptr<TDebugVar> LogicTime, DrawTime, CodeTime;
    std::shared_ptr<TFPSCounter> FPS;
    int GraphicPlacement = 0;
    int gpX = 0, gpY = 0;
    // Where the frames' time goes, in nanoseconds, for benchmarks: the last screen switch
    // (the old screen's Kill, the new one's Load and Start, the textures of what it asked
    // for; `Switches` counts them) and the last frame's drawing and presenting.
    struct TSwitchTimes {
        std::uint64_t kill = 0, load = 0, start = 0;
        std::uint64_t settle = 0;  // textures made for what the Load asked for
    };
    TSwitchTimes SwitchTimes;
    int Switches = 0;
    int SwitchesDrawn = 0;         // the switches the frames drawn so far followed
    bool TidyAfterSwitch = false;  // textures and files to let go once the switch frame is drawn
    // The next screen's scene is not yet drawn ahead under the black it fades in from.
    bool CoveredScenePending = false;
    std::uint64_t DrawNs = 0, PresentNs = 0;

    // ---- profiles and high scores ----
    std::shared_ptr<THighScoreList> HighScores;
    std::shared_ptr<TProfile> CurrentProfile;
    std::string ProfileName;
    int Region = 0, SubRegion = 0;

    // ==== options file, folders and exit markers (game_options.cpp) ====
    virtual int Init(int soundDriverChoice);
    virtual int IniFill();
    virtual int IniExtract();
    virtual int IniUpdate(int flag);
    static int MakeGoodExit();
    virtual int CheckGoodExit();

    // ==== graphics window and drivers (game_window.cpp) ====
    virtual int GraphicsCreate();
    virtual int SetPriority();
    virtual int ToggleFullScreen();
    virtual int ToggleVSync();
    virtual int SetDriver(int driver);

    // ==== framework keys, window checks, pause and debug overlay (game_keys.cpp) ====
    virtual int DebugReset();
    virtual int DebugPrint();
    virtual int SetGP(int x, int y);
    virtual int CheckWindow();
    virtual int SetWindowCoords();
    virtual int SetClientCoords();
    virtual int GameTerminated();
    virtual int SpritePausedCreate(const std::shared_ptr<TGameImage>& image);
    virtual int ShowPaused();

    // ==== paths (game_options.cpp) ====
    virtual int SetDefaultPaths();
    virtual int SetSubPath(const std::string& path);
    virtual int SetSubPathWrapper(const std::string& path);
    virtual int ApplySubPath();
    virtual int SetImagePath(const std::string& path);
    virtual int SetSoundPath(const std::string& path);
    virtual int SetMusicPath(const std::string& path);
    virtual int SetSpeechPath(const std::string& path);
    virtual int SetMenuPath(const std::string& path);
    virtual int SetProfilePath(const std::string& path);
    virtual int SetTextPath(const std::string& path);
    virtual int SetLevelsPath(const std::string& path);

    // ==== framework keys (game_keys.cpp) ====
    virtual int ReadKeys();

    // ==== speed modes (game.cpp) ====
    virtual int FastOn();
    virtual int FastOff();
    virtual int SlowMotionOn();
    virtual int SlowMotionOff();
    virtual int SetFlipSync();

    // ==== pause (game_keys.cpp) ====
    virtual int Pause();
    virtual int UnPause();

    // ==== music, speech, sounds and channels (game_audio.cpp) ====
    virtual int MusicLoad(const std::string& name, int looped);
    virtual int MusicSet(const SoundPtr& sound, const std::string& name, int looped);
    virtual int MusicStop();
    virtual int MusicPlay(int fade);
    virtual int MusicNone();
    virtual float MusicFadeInCalc();
    virtual float MusicFadeOutCalc();
    virtual int MusicFadeInApply();
    virtual int MusicFadeOutApply();
    virtual int MusicFadeInManage();
    virtual int MusicFadeOutManage();
    virtual int MusicFadeOutSet(int ms);
    virtual int MusicSetVolume(int volume, int save);
    virtual int MusicChangeVolume(int delta);
    virtual int ToggleMusic();
    virtual int MusicOff();
    virtual int MusicOn();
    virtual float PauseFadeCalc();
    virtual int PauseFadeApply();
    virtual int PauseFadeManage();
    virtual int ChannelsCreate(int count);
    virtual int ChannelsKill();
    virtual int ChangeSoundDriver(const std::string& name, int save);
    virtual int SoundPlay(const SoundPtr& sound);
    virtual int SoundPlaySameChannel(const ChannelPtr& channel, const SoundPtr& sound);
    virtual int SoundPlayReturnChannel(ChannelPtr& channel, const SoundPtr& sound, float rate);
    virtual int GameSoundPlay(ChannelPtr& channel, const std::shared_ptr<TGameSound>& sound, float pan);
    virtual int SoundSetVolume(int volume, int save);
    virtual int SoundChangeVolume(int delta);
    virtual int ToggleSound();
    virtual int SoundOff();
    virtual int SoundOn();
    virtual int SpeechStop();
    virtual int SpeechPlay(const std::shared_ptr<TGameSound>& sound, int interrupt);
    virtual int SpeechSetVolume(int volume, int save);
    virtual int SpeechChangeVolume(int delta);
    virtual int SpeechOff();
    virtual int SpeechOn();
    virtual int StopChannels();
    virtual int SetEscapeSound(const std::string& name);
    virtual int EscapeSoundPlay();

    // ==== loading bar (loading screen) ====
    virtual int MoveBar();

    // ==== fades and the frame (game.cpp) ====
    // The game's screen switch: names the destination and starts the default fade out, the
    // music fading with it unless `withMusic` is 0. The destination is named even while a fade
    // runs (the fade itself then does not restart); returns what GameFade->Init returns.
    int FadeToScreen(const ScreenPtr& destination, int withMusic = 1);
    virtual int Fading();
    virtual int FadeOff();
    virtual int MainLogicLoop();
    virtual int LogicWrapper();
    virtual int DoPeekEvent();  // game_input.cpp
    virtual int ScreenDraw();
    virtual int PostDraw();
    virtual int ScreenChange();
    virtual int ParticlesSet(int value, int save);  // game_keys.cpp
    virtual int ParticlesChange(int delta);         // game_keys.cpp
    virtual float CalcAnimLength(int ms);
    virtual float CalcAnimLengthFromFloat(float ms);
    virtual int CalcMilliSecsFromFrames(int ticks);
    virtual int Kill();
    virtual int TakeScreenshot();      // game_keys.cpp
    virtual int RestoreMouseCoords();  // game_keys.cpp

    // The running screen; a frame without one is an error the top-level handler reports.
    TScreen& Current();

private:
    // Makes `Ini`; lives with the options file code.
    void CreateIni();
    // Draws `SpritePaused` (widget_hooks.cpp).
    void DrawPausedSprite();
    // Saves `CurrentProfile` (game_profile.cpp).
    void SaveCurrentProfile();
};

// The one game object, made by the start-up.
extern std::shared_ptr<TGame> Game;

// Saves the logical screen as "YYYY-MM-DD HHNNSS screenshot.png" (local date and time) in the
// folder, which ends with a slash; "" is the working folder.
int SaveScreenshot(const std::string& folder);

// Screen position of the game window's frame and client area; false when unknown
// (game_window.cpp).
bool GetGameWindowOrigin(int& left, int& top);
bool GetGameClientOrigin(int& left, int& top);

// ---- audio channel helpers the shell needs (game_audio.cpp) ----
// Each is a no-op for a missing channel.
int ChannelPlaying(const ChannelPtr& channel);
void ChannelSetVolume(const ChannelPtr& channel, float volume);
void ChannelStop(const ChannelPtr& channel);
class TGameChannel;
// Volume of a pool channel's platform channel.
void GameChannelSetVolume(const std::shared_ptr<TGameChannel>& channel, float volume);
// Stops a pool channel: through the pool when it belongs to it, else directly.
void GameChannelStop(const std::shared_ptr<TGameChannel>& channel, int inPool);
