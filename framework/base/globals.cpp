#include "framework/base/globals.h"

int ScreenWidth = 800;
int ScreenHeight = 600;
int ErrorsInGame = 1;
int ErrorLogEnabled = 1;
std::string ErrorLogFolder;
int FlipSync = 1;
float TextShadowX = 1.0f, TextShadowY = 1.0f, TextShadowAlpha = 0.5f, TextAlpha = 1.0f;
int DefaultFadeLength = 500;
float Delta = 0.0f;
int BankErrorOnMissing = 1;
int InitCheckpoint = 0;

int KeyPause = 80;
int KeyVolumeDown = 189;
int KeyVolumeUp = 187;
int KeyQuit = 88;
int KeyFullScreen = 70;
int KeyBoss = 66;
int KeyMusic = 77;
int KeySound = 83;
int KeyFast = 84;
int KeySlowMotion = 76;
int KeyScreenshot = 123;
int KeyFlipSync = 73;
int KeyNoTiming = 78;
int KeyVSync = 86;
int KeyDriver = 71;
int KeySoundDriver = 72;
int KeyDebug = 68;
std::string AppTitle;
