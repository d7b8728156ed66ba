/*
 * Holds the framework's shared settings and key bindings, with the values in force until other
 * code assigns new ones.
 */
#include "framework/base/globals.h"

#include "platform/keycodes.h"

int ScreenWidth = 800;
int ScreenHeight = 600;
int ErrorsInGame = 1;
int ErrorLogEnabled = 1;
// While this is empty ErrorLog writes no file, even with ErrorLogEnabled at 1.
std::string ErrorLogFolder;
int FlipSync = 1;
float TextShadowX = 1.0f, TextShadowY = 1.0f, TextShadowAlpha = 0.5f, TextAlpha = 1.0f;
int DefaultFadeLength = 500;
float Delta = 0.0f;
int BankErrorOnMissing = 1;
// At 0 a caught error is shown without a number in front.
int InitCheckpoint = 0;

// Plain variables rather than constants, so a key can be rebound or set to 0 at run time.
int KeyPause = platform::KEY_P;
int KeyVolumeDown = platform::KEY_MINUS;
int KeyVolumeUp = platform::KEY_EQUALS;
int KeyQuit = platform::KEY_X;
int KeyFullScreen = platform::KEY_F;
int KeyBoss = platform::KEY_B;
int KeyMusic = platform::KEY_M;
int KeySound = platform::KEY_S;
int KeyFast = platform::KEY_T;
int KeySlowMotion = platform::KEY_L;
int KeyScreenshot = platform::KEY_F12;
int KeyFlipSync = platform::KEY_I;
int KeyNoTiming = platform::KEY_N;
int KeyVSync = platform::KEY_V;
int KeyDriver = platform::KEY_G;
int KeySoundDriver = platform::KEY_H;
int KeyDebug = platform::KEY_D;
std::string AppTitle;
