#pragma once
// The studio splash shown before loading; it runs a loop of its own.
// Placeholder: the picture and its timing come with the front-end screens.

class TSplashScreen {
public:
    virtual ~TSplashScreen() = default;
    virtual int Load(int mode);
    virtual int RunSplashScreens();
};
