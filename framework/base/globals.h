#pragma once
// Framework-wide values shared by the shell and the toolkit.
#include <string>

extern int ScreenWidth;  // logical screen size
extern int ScreenHeight;
extern int ErrorsInGame;     // 1: failures show in the game's message box; 0: system notifier
extern int ErrorLogEnabled;  // the error report also writes its file
extern std::string ErrorLogFolder;
extern int FlipSync;  // sync argument of every flip: 1 vblank, 0 at once, -1 timed
extern float TextShadowX, TextShadowY, TextShadowAlpha, TextAlpha;
extern int DefaultFadeLength;  // milliseconds
extern float Delta;            // step factor of the current logic tick
extern int BankErrorOnMissing;
extern int InitCheckpoint;    // last start-up step reached, shown with a caught error
extern std::string AppTitle;  // the window caption

// The framework keys (virtual-key codes; 0 disables a key).
extern int KeyPause, KeyVolumeDown, KeyVolumeUp, KeyQuit, KeyFullScreen, KeyBoss, KeyMusic, KeySound, KeyFast,
    KeySlowMotion, KeyScreenshot, KeyFlipSync, KeyNoTiming, KeyVSync, KeyDriver, KeySoundDriver, KeyDebug;
