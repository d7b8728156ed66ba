// Framework keys, window checks, pause and suspend, the debug overlay and screenshots.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "framework/base/date_time.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keycodes.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace {

// A framework key whose code is 0 (or anything out of the table) is disabled.
int FrameworkKeyHit(int code) { return code > 0 ? InputKeyHit(code) : 0; }
int FrameworkKeyDown(int code) { return code > 0 ? InputKeyDown(code) : 0; }

int CtrlDown() { return InputKeyDown(platform::KEY_LCONTROL) || InputKeyDown(platform::KEY_RCONTROL); }
int AltDown() { return InputKeyDown(platform::KEY_LALT) || InputKeyDown(platform::KEY_RALT); }
int ShiftDown() { return InputKeyDown(platform::KEY_LSHIFT) || InputKeyDown(platform::KEY_RSHIFT); }

// One framework key of ReadKeys: the global holding its code, when it counts, and what it does.
constexpr bool kAlways = false, kDebugOnly = true;
constexpr bool kNoFlush = false, kFlush = true;
// kOnHit acts on a registered press; kHeldWithCtrl tests whether the key is down together with
// either Ctrl, so it holds true on every tick the two stay down.
enum KeyPress { kOnHit, kHeldWithCtrl };
// The code is held by pointer, so a key reassigned while the program runs takes effect at the next
// ReadKeys without touching the table.
struct FrameworkKey {
    const int* code;
    bool debugOnly;  // only while the debug overlay is on
    KeyPress press;
    bool flush;  // the keys are flushed after the action
    void (*action)(TGame& game);
};

constexpr int kVolumeStep = 10;
// The debug key cycles the flip's sync argument through -1 (timed), 0 (at once) and 1 (vblank).
constexpr int kFlipSyncFirst = -1;
// Stepping on from 1 gives 2, which wraps back to -1.
constexpr int kFlipSyncPastLast = 2;

// Three drivers form a cycle and "None" enters it at FreeAudio. Any other name comes back
// unchanged, which the caller takes to mean that there is nothing to switch to.
std::string NextSoundDriver(const std::string& name) {
    if (name == "FreeAudio") return "DirectSound";
    if (name == "DirectSound") return "OpenAL Generic Software";
    if (name == "OpenAL Generic Software") return "FreeAudio";
    if (name == "None") return "FreeAudio";
    return name;
}

}  // namespace

// The folder is put straight in front of the file name, so a folder that is not empty must end in
// a separator. An empty one means the current directory. A failed save is only traced; the result
// is 0 either way.
int SaveScreenshot(const std::string& folder) {
    auto& gfx = platform::GetGraphics();
    const platform::Pixmap shot = gfx.GrabBackBuffer(0, 0, ScreenWidth, ScreenHeight);
    TDateTime now;
    now.Set_DateTimeCurrent();
    const std::string name = TDateTime::Get_String(now, "YYYY-MM-DD HHNNSS screenshot.png");
    std::string place = folder;
    if (place.empty()) {
        // With an error_code, current_path reports failure through an empty path instead of
        // throwing.
        std::error_code ignored;
        place = std::filesystem::current_path(ignored).string();
        if (place.empty() || place.back() != '/') place += "/";
    }
    const std::string path = place + name;
    if (!platform::SavePixmapPNG(shot, path)) platform::Trace("Screenshot not saved: " + path);
    return 0;
}

// Works through the input of one tick in a fixed order: window state, pause, Escape, framework
// keys, debug keys, then the screen's own keys. Earlier steps flush or use up hits, so the order
// decides who sees a key. Returns -1 when the program must end without a fade, 0 when a text field
// has the keyboard and 1 after a full pass.
int TGame::ReadKeys() {
    // 1. The window: a close request fades to black and ends the program.
    if (CheckWindow() == -1) {
        if (FadeOnExit == 1) {
            // GameTerminated has just set InstantExit; it is cleared so that the exit fade gets to
            // run.
            InstantExit = 0;
            if (GameFade->Active && GameFade->Out == 0) {
                // A fade-in cannot be replaced by the exit fade; keep the request until it ends.
                PendingClose = 1;
            } else {
                FadeToScreen(ExitScreen);
            }
        } else {
            return -1;
        }
    }
    // Placed before the BlockKeys test, so an open text field cannot hold up a postponed close.
    if (PendingClose && !GameFade->Active) {
        PendingClose = 0;
        FadeToScreen(ExitScreen);
    }

    // 2. A text field owns the keyboard.
    if (BlockKeys == 1) return 0;

    // 3. Pause: the key, or while paused a click. A click when not paused is left to the
    // buttons.
    if (IgnorePauseKey == 0) {
        if (FrameworkKeyHit(KeyPause) || (Paused && Mouse->GetMh(1))) {
            Paused = Paused ? 0 : 1;
            if (Paused) {
                Pause();
            } else {
                UnPause();
            }
            // Without the flush, the click that ended the pause would go on to the buttons under
            // the pointer.
            InputFlushAll();
        }
    }

    // 4. Escape.
    if (InputKeyHit(platform::KEY_ESCAPE)) {
        if (GameFade->Active) {
            if (GameFade->Out == 0) {
                // Both fields must be set before Finish, which reads FadeInAborted to decide
                // whether to keep the counter reached so far.
                GameFade->FadeInAborted = 1;
                GameFade->AbortKey = 0;
            }
            GameFade->Finish();
        } else if (Paused) {
            Paused = 0;
            UnPause();
            InputFlushAll();
        } else if (IgnoreEscapeKey == 0) {
            EscapeSoundPlay();
            // The screen chooses where Escape leads and returns the fade length in milliseconds; 0
            // asks for the default length.
            int ms = Current().SetEscDestination();
            if (ms == 0) ms = DefaultFadeLength;
            if (FadeMusic == 1) {
                GameFade->Init(static_cast<float>(ms), 1, MusicChannel, 1, 0);
            } else {
                // Without a channel the fade leaves the music volume alone. FadeMusic is a
                // one-time opt-out, so it goes back to 1 for the next fade.
                GameFade->Init(static_cast<float>(ms), 1, nullptr, 1, 0);
                FadeMusic = 1;
            }
        } else {
            // A screen or dialog owns Escape: give the hit back for it to read this tick.
            KeyTableSetHit(platform::KEY_ESCAPE, 1);
        }
    }

    // 5. Alt+Enter works even when the framework keys are ignored.
    if (AltDown() && InputKeyHit(platform::KEY_RETURN)) {
        // Alt is tested first, so a plain Enter is not read here and stays available to the
        // screen.
        ToggleFullScreen();
        InputFlushKeys();
    }

    // 6. The framework keys, in this order. Most act on a hit and then flush the keys, so one
    // press never reaches a screen or a second framework key.
    static constexpr FrameworkKey kFrameworkKeys[] = {
        {&KeyVolumeDown, kAlways, kOnHit, kFlush,
         [](TGame& g) {
             g.SoundChangeVolume(-kVolumeStep);
             g.MusicChangeVolume(-kVolumeStep);
             g.SpeechChangeVolume(-kVolumeStep);
         }},
        {&KeyVolumeUp, kAlways, kOnHit, kFlush,
         [](TGame& g) {
             g.SoundChangeVolume(kVolumeStep);
             g.MusicChangeVolume(kVolumeStep);
             g.SpeechChangeVolume(kVolumeStep);
         }},
        {&KeyQuit, kAlways, kHeldWithCtrl, kNoFlush,
         [](TGame& g) {
             g.InstantExit = 1;
             // The framework saves the profile only on a screen named "game".
             if (g.CurrentProfile && g.CurrentTScreen && g.CurrentTScreen->name == "game") {
                 g.SaveCurrentProfile();
             }
         }},
        {&KeyFullScreen, kAlways, kOnHit, kFlush, [](TGame& g) { g.ToggleFullScreen(); }},
        {&KeyBoss, kAlways, kOnHit, kFlush,
         [](TGame& g) {
             MinimiseWindow(g.WindowHandle);
             platform::GetGraphics().Flip(-1);
         }},
        {&KeyMusic, kAlways, kOnHit, kFlush, [](TGame& g) { g.ToggleMusic(); }},
        {&KeySound, kAlways, kOnHit, kFlush, [](TGame& g) { g.ToggleSound(); }},
        {&KeyFast, kDebugOnly, kOnHit, kFlush,
         [](TGame& g) {
             if (g.Fast == 0) {
                 // Fast and slow motion exclude each other: switching one on switches the other
                 // off, here and in the slow motion entry below.
                 g.FastOn();
                 g.SlowMotionOff();
             } else {
                 g.FastOff();
             }
         }},
        {&KeySlowMotion, kDebugOnly, kOnHit, kFlush,
         [](TGame& g) {
             if (g.SlowMotion == 0) {
                 g.SlowMotionOn();
                 g.FastOff();
             } else {
                 g.SlowMotionOff();
             }
         }},
        // The screenshot flushes the keys itself.
        {&KeyScreenshot, kAlways, kOnHit, kNoFlush, [](TGame& g) { g.TakeScreenshot(); }},
        {&KeyFlipSync, kDebugOnly, kOnHit, kFlush,
         [](TGame&) {
             FlipSync += 1;
             if (FlipSync == kFlipSyncPastLast) FlipSync = kFlipSyncFirst;
         }},
        {&KeyNoTiming, kDebugOnly, kOnHit, kFlush, [](TGame& g) { g.NoTiming = g.NoTiming ? 0 : 1; }},
        {&KeyVSync, kAlways, kOnHit, kFlush, [](TGame& g) { g.ToggleVSync(); }},
        {&KeyDriver, kAlways, kOnHit, kFlush, [](TGame& g) { g.SetDriver(g.Driver == 0 ? 1 : 0); }},
        {&KeySoundDriver, kAlways, kOnHit, kFlush,
         [](TGame& g) {
             const std::string next = NextSoundDriver(g.SoundDriver);
             if (next != g.SoundDriver) g.ChangeSoundDriver(next, 1);
         }},
    };
    if (IgnoreFrameworkKeys == 0) {
        // The table is walked to the end even after a match; it is the flush that keeps later
        // entries from seeing the same press.
        for (const FrameworkKey& key : kFrameworkKeys) {
            // Tested before the key is read, so with the overlay off a debug key's hit is left for
            // the screen.
            if (key.debugOnly && Debug != 1) continue;
            const bool pressed = key.press == kHeldWithCtrl ? FrameworkKeyDown(*key.code) && CtrlDown()
                                                            : FrameworkKeyHit(*key.code) != 0;
            if (!pressed) continue;
            key.action(*this);
            if (key.flush) InputFlushKeys();
        }
    }

    // 7. The debug overlay.
    if (IgnoreDebugKey == 0 && FrameworkKeyHit(KeyDebug)) {
        Debug = Debug ? 0 : 1;
        if (Debug == 1) {
            // The timers start from zero each time the overlay opens, so its figures cover only
            // the time since then. Shift held at that moment picks the short display with the
            // frame rate alone.
            DebugReset();
            LogicTime->Start();
            DebugShowFPSOnly = ShiftDown() ? 1 : 0;
        }
        InputFlushKeys();
    }

    // 8. Graphic placement.
    if (GraphicPlacement == 1) {
        if (InputKeyHit(platform::KEY_LEFT)) gpX -= 1;
        if (InputKeyHit(platform::KEY_RIGHT)) gpX += 1;
        if (InputKeyHit(platform::KEY_UP)) gpY -= 1;
        if (InputKeyHit(platform::KEY_DOWN)) gpY += 1;
    }

    // 9. The screen's own keys.
    if (!Paused && !Suspended) Current().SpecificKeys();
    return 1;
}

// Turns the flags set by DoPeekEvent into action. SuspendedEvent is the state the window last
// reported and Suspended the state already acted on; comparing the two makes each change run once.
// Returns -1 only when GameTerminated does.
int TGame::CheckWindow() {
    if (GameTerminated() == -1) return -1;

    if (SuspendedEvent == 1 && Suspended == 0) {
        // Pause does the silencing here, and since Paused is now 1 the block below is skipped. The
        // game then stays paused after the window returns, until the player ends the pause.
        if (PauseOnLossOfFocus == 1 && Paused == 0) {
            Paused = 1;
            Pause();
        }
        if (Paused == 0) {
            // Remembered before the switch-off, so that the return brings back only what was on.
            PausedMusicState = Music;
            PausedSpeechState = Speech;
            if (Music) MusicOff();
            if (Speech) SpeechOff();
            if (PausedUserFunction) PausedUserFunction();
            SetProcessPriority(0, 0);
        }
        Suspended = 1;
        if (UserSuspendFunction) UserSuspendFunction();
    }

    if (SuspendedEvent == 0 && Suspended == 1) {
        // A game that is still paused stays silent here; UnPause restores the sound from the same
        // saved states later.
        if (Paused == 0) {
            if (PausedMusicState == 1) MusicOn();
            if (PausedSpeechState == 1) SpeechOn();
            SetPriority();
        }
        FixedRateLogic->Init();
        Suspended = 0;
        if (UserResumeFunction) UserResumeFunction();
        // Drops keys and clicks gathered while the window was away.
        InputFlushAll();
    }

    if (!Suspended && !Paused) {
        // Music that does not loop has ended once its channel falls silent. This is checked only
        // while running, because during a pause or suspension the channels are silent for another
        // reason.
        if (Music && !MusicLooped && MusicChannel && !ChannelPlaying(MusicChannel)) {
            MusicStopped = 1;
        }
        if (Speech && SpeechChannel && !ChannelPlaying(SpeechChannel)) SpeechStopped = 1;
        MusicFadeInManage();
        MusicFadeOutManage();
    }

    // Gives up a little time on each pass, so a suspended game does not keep the processor busy.
    if (Suspended) platform::GetClock().Delay(1);
    return 1;
}

// Returns 1 to carry on and -1 to end. The request is cleared before anything else, so it is
// handled once, and a nonzero result from the user function refuses it.
int TGame::GameTerminated() {
    if (TerminatedEvent != 1) return 1;
    TerminatedEvent = 0;
    if (TerminatedUserFunction && TerminatedUserFunction() != 0) return 1;
    InstantExit = 1;
    if (CurrentProfile && CurrentTScreen && CurrentTScreen->name == "game") {
        SaveCurrentProfile();
    }
    return -1;
}

// Does not set Paused; the caller does that. Two calls without UnPause between them would
// overwrite the saved music and speech states, which is why CheckWindow tests Paused first.
int TGame::Pause() {
    PausedMusicState = Music;
    PausedSpeechState = Speech;
    if (Music) MusicOff();
    if (Speech) SpeechOff();
    if (PausedUserFunction) PausedUserFunction();
    SetProcessPriority(0, 0);
    return 0;
}

// Undoes Pause from the saved states, so music the player had already turned off stays off. The
// caller clears Paused.
int TGame::UnPause() {
    if (PausedMusicState == 1) MusicOn();
    if (PausedSpeechState == 1) SpeechOn();
    SetPriority();
    FixedRateLogic->Init();
    return 0;
}

// Without a SpritePaused nothing is drawn, not even the dimming.
int TGame::ShowPaused() {
    if (!(Paused || Suspended) || !SpritePaused) return 0;
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    if (DimWhenPaused == 1) {
        gfx.SetColor(0, 0, 0);
        gfx.SetAlpha(0.5f);
        gfx.DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    }
    // Set back to opaque white, or the sprite would be drawn with the black, half transparent
    // settings of the dimming.
    gfx.SetColor(255, 255, 255);
    gfx.SetAlpha(1.0f);
    DrawPausedSprite();
    return 0;
}

int TGame::SetWindowCoords() {
    int left = 0, top = 0;
    // When the window gives no origin, the last known coordinates are kept.
    if (GetGameWindowOrigin(left, top)) {
        WindowX = left;
        WindowY = top;
    }
    return 0;
}

int TGame::SetClientCoords() {
    int left = 0, top = 0;
    if (GetGameClientOrigin(left, top)) {
        ClientX = left;
        ClientY = top;
    }
    return 0;
}

int TGame::TakeScreenshot() {
    SaveScreenshot(UseCorrectPath == 1 ? SubPath : std::string());
    // Done here and not by the key table, so calls from elsewhere also leave no key hits behind.
    InputFlushKeys();
    FixedRateLogic->Init();
    return 0;
}

int TGame::RestoreMouseCoords() {
    // Only full screen limits the pointer to the picture: at a width of 800, x ends up between 0
    // and 799. In a window it may lie outside.
    if (FullScreen) {
        if (Mouse->x < 0) Mouse->x = 0;
        if (Mouse->x > ScreenWidth - 1) Mouse->x = ScreenWidth - 1;
        if (Mouse->y < 0) Mouse->y = 0;
        if (Mouse->y > ScreenHeight - 1) Mouse->y = ScreenHeight - 1;
    }
    platform::GetInput().MoveMouse(Mouse->x, Mouse->y);
    return 0;
}

namespace {
int ClampPercentValue(int v) { return v < 0 ? 0 : (v > 100 ? 100 : v); }
}  // namespace

// Writes the settings only when save is 1, whereas ParticlesChange always writes them. Both clamp,
// so a change of +10 from 95 gives 100.
int TGame::ParticlesSet(int value, int save) {
    Particles = ClampPercentValue(value);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::ParticlesChange(int delta) {
    Particles = ClampPercentValue(Particles + delta);
    IniUpdate(1);
    FixedRateLogic->Init();
    return 0;
}

int TGame::SetGP(int x, int y) {
    gpX = x;
    gpY = y;
    return 0;
}

int TGame::DebugReset() {
    FixedRateLogic->maximum = 0;
    LogicTime->Init();
    DrawTime->Init();
    CodeTime->Init();
    FPS->Init();
    return 0;
}

int TGame::DebugPrint() {
    if (Debug != 1) return 0;
    auto& gfx = platform::GetGraphics();
    // The number of line calls made below in the full display; graphic placement adds its two.
    // Keep it in step when adding or removing a line, since the panel height comes from it: 27
    // lines give 334 pixels.
    int lines = 27;
    if (GraphicPlacement == 1) {
        lines += 2;
    } else if (DebugShowFPSOnly == 1) {
        lines += 1;
    }
    if (DebugPanel > 0) {
        gfx.SetBlend(platform::ALPHABLEND);
        gfx.SetColor(0, 0, 0);
        gfx.SetAlpha(DebugPanel);
        gfx.DrawRect(static_cast<float>(DebugDisplayX - 5), static_cast<float>(DebugDisplayY - 5), 350,
                     static_cast<float>(lines * 12 + 10));
        gfx.SetColor(255, 255, 255);
        gfx.SetAlpha(1.0f);
    }
    // Runs before the short display returns, so the frame rate is updated in both modes.
    FPS->Calc();
    if (DebugShadow == 1) {
        TextShadowX = 1.0f;
        TextShadowY = 1.0f;
        TextShadowAlpha = 1.0f;
    }
    int y = DebugDisplayY;
    // Draws one row and moves y down for the next, so the order of the calls is the order on
    // screen. The shadow goes first to lie under the text.
    auto line = [&](const std::string& text) {
        if (DebugShadow == 1) {
            gfx.SetColor(0, 0, 0);
            gfx.SetAlpha(TextShadowAlpha);
            gfx.DrawText(text, DebugDisplayX + TextShadowX, y + TextShadowY);
            gfx.SetColor(255, 255, 255);
            gfx.SetAlpha(1.0f);
        }
        gfx.DrawText(text, static_cast<float>(DebugDisplayX), static_cast<float>(y));
        y += DebugImageFontGap;
    };
    if (DebugShowFPSOnly == 1) {
        line(FPS->GetDisplay());
        return 0;
    }
    auto onoff = [](int v) { return std::string(v ? "on" : "off"); };
    auto floattext = [](float v) {
        char buf[32];
        // %g leaves out trailing zeros: 0.5 prints as 0.5, where std::to_string would give
        // 0.500000.
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return std::string(buf);
    };
    const platform::MemoryStatus mem = platform::GetSystem().Memory();
    const std::uint64_t total = mem.total_physical / 1024 / 1024;
    const std::uint64_t used = (mem.total_physical - mem.available_physical) / 1024 / 1024;
    // With 2048 of 8192 MB in use this gives 25. A total of 0 gives 0 instead of a division by
    // zero.
    const int load = total ? static_cast<int>(static_cast<float>(used) / total * 100) : 0;

    line(LogicTime->GetDisplay());
    line(DrawTime->GetDisplay());
    line(FPS->GetDisplay());
    line("Desk Hz " + std::to_string(DesktopRefreshRate));
    line("Game Hz " + std::to_string(GameRefreshRate));
    line(FixedRateLogic->GetDisplay());
    line("Flip    " + std::to_string(FlipSync));
    line("Fast    " + std::to_string(Fast));
    line("Slow    " + std::to_string(SlowMotion));
    line("VSync   " + std::to_string(VSync));
    // Shown the other way round from the flag: 1 means that timing is on.
    line("Timing  " + std::to_string(NoTiming == 0 ? 1 : 0));
    line(Driver == 0 ? "Gfx Drv DirectX " + DirectXVersion : std::string("Gfx Drv OpenGL"));
    line("Snd Drv " + SoundDriver);
    line("Os Ver  " + OSVersion);
    line("GC Mem  0");
    line("Win Mem " + std::to_string(used) + "MB Used/" + std::to_string(total) + "MB Total = " + std::to_string(load) +
         "% Load");
    line("M. Vol. " + std::to_string(MusicVolume) + " (" + onoff(Music) + ")");
    line("S. Vol. " + std::to_string(SoundVolume) + " (" + onoff(Sound) + ")");
    line("Sp. Vol." + std::to_string(SpeechVolume) + " (" + onoff(Speech) + ")");
    line("Mouse X " + std::to_string(Mouse->x));
    line("Mouse Y " + std::to_string(Mouse->y));
    line("Screen  " + (CurrentTScreen ? CurrentTScreen->name : std::string()));
    line("Handle  " + std::to_string(WindowHandle));
    line("Debug1  " + std::to_string(Debug1));
    line("Debug2  " + std::to_string(Debug2));
    line("Debug3  " + floattext(Debug3));
    line("Debug4  " + floattext(Debug4));
    if (GraphicPlacement == 1) {
        line("GP X    " + std::to_string(gpX));
        line("GP Y    " + std::to_string(gpY));
    }
    return 0;
}
