#pragma once
// The game's loading screen: a background picture, a progress bar that grows after each
// loading stage, and the loading picture in the middle; once the bar is full, a click-here
// button, and a click (on the button or anywhere) fades to the next screen. After loading the
// game's screens still show its loading picture through DrawLoading(1) while music changes.
#include <functional>
#include <memory>
#include <string>

#include "framework/shell/loading_screen.h"
#include "platform/image.h"

class TButton;
class TLoadingBar;

class TLoadingScreen : public TLoadingScreenBase {
public:
    TLoadingScreen();

    std::shared_ptr<TLoadingBar> LoadingBar;
    std::shared_ptr<TButton> ClickHereButton;
    int Finished = 0;
    platform::ImagePtr LoadingTextImage;  // handle at its centre
    int LoadingX = 0, LoadingY = 0;
    int DrawLoadingTextImage2 = 0;
    platform::ImagePtr LoadingTextImage2;
    std::function<int()> CustomDrawFunction;
    std::function<int()> CustomKillFunction;

    // Releases the bar and the button; the loading picture stays for DrawLoading.
    int Kill() override;
    int Logic() override;
    int Draw() override;

    // The background, the bar picture (with the optional "<bar>empty" and "<bar>final"
    // pictures beside it) and the loading picture, all from the image folder.
    int SpecialLoad(const std::string& background, const std::string& bar, const std::string& loading);
    int SetSteps(int steps);
    int SetClickHereButton(const std::string& name, const std::string& mouseOverPicture,
                           const std::string& mouseOverSound, const std::string& clickSound, int y);
    // 0: the loading picture only. 1: a frame of its own: the screen cleared, the picture when
    // music is on, the pointer, shown with vertical sync. 2 and higher: the same without the
    // picture.
    int DrawLoading(int mode) override;
    // One step of the bar; at the last one, everything pressed while loading is thrown away.
    int Progress() override;

private:
    // While loading, only the bar changes from one step to the next, and the back buffer keeps
    // the last frame: a step after a whole loading frame redraws the bar's rectangle only.
    bool whole_frame_drawn_ = false;
    bool bar_only_ = false;
};

// Makes the game object's loading screen a TLoadingScreen; call before the game object exists.
void RegisterLoadingScreen();
// The game object's loading screen as the toolkit's; nullptr when it is the shell's plain one.
std::shared_ptr<TLoadingScreen> GameLoadingScreen();
