#pragma once
// The result screens shown after sleeping, applying for a job and working share one pattern:
// a fade-in without the music, the Escape key taken for "Exit to Title Screen?", a spoken
// reaction drawn from 1 to 7 and spoken at 5 or less, and a way back to the hub on any press
// or when a timer runs out. Two of them also show the heroine's mood picture with its blink and
// lower the music while they run (TMoodResultScreen).
#include <memory>
#include <string>

#include "game/screens/screens.h"

class TCounter;
class TDialogYesNo;
class TGameObject;

class TResultScreen : public TScreen {
public:
    // A reaction is drawn from 1 to LINE_DRAW_MAX and spoken when the draw is at most
    // LINE_SPOKEN_MAX (five times in seven).
    static constexpr int LINE_DRAW_MAX = 7;
    static constexpr int LINE_SPOKEN_MAX = 5;
    static constexpr bool LineIsSpoken(int draw) { return draw <= LINE_SPOKEN_MAX; }

    std::shared_ptr<TDialogYesNo> DialogYesNo;

    // The base start, a fade-in that leaves the music alone, the Escape key taken, OpenGL.
    int Start() override;
    // The Escape question while it is open, else MainLogic.
    int Logic() override;
    // The question alone on a cleared screen while it is open, else MainDraw.
    int Draw() override;
    int Kill() override;

    virtual int MainLogic() = 0;
    virtual int MainDraw() = 0;

protected:
    // Any mouse button went down in this tick.
    static bool Pressed();
    // The fade-out to the hub, fading the music with the picture when asked.
    static void FadeToHub(bool withMusic);
};

// A result screen with the heroine's mood picture, its blink strip and the music lowered while
// it shows. The picture, the strip and the blink timer are prepared by the hub's job board or
// task list before it switches here; with none prepared there is no portrait and no blink.
class TMoodResultScreen : public TResultScreen {
public:
    // Music is lowered to this share of the volume saved before the screen.
    static constexpr const char* LOWERED_MUSIC_PERCENT = "40";

    std::shared_ptr<TGameObject> resultgraphic;
    std::shared_ptr<TCounter> avatarblinktimer;
    int avatarblinkminframelength = 350;
    int avatarblinkmaxframelength = 500;
    int avatarblinkminwait = 1500;
    int avatarblinkmaxwait = 2000;
    bool doadjustmusicvolume = false;
    int musicvolumehelper = 0;
    int musicvolumedelta = 0;
    int NewMusicVolume = 0;
    int OrigMusicVolume = 0;

    // The blink: shown when the timer runs out, played once, then hidden and re-armed with a
    // random length and a random wait.
    virtual int ManageAvatarBlinkCycle();
    // One step toward NewMusicVolume on every second tick.
    virtual int ManageMusicVolume();
    // Aims the music at `percent` of OrigMusicVolume (an empty text is 100).
    virtual int PrepMusicVolume(const std::string& percent);

protected:
    // Starts the blink timer when there is one.
    void StartBlink();
    // The picture, and its strip while the blink shows.
    void DrawMoodPicture();
    // Kills and drops the picture.
    void DropMoodPicture();
    bool HasBlink() const;
};
