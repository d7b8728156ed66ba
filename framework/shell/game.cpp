#include "framework/shell/game.h"

#include <cmath>
#include <stdexcept>

#include "framework/base/globals.h"
#include "framework/base/message_box.h"
#include "framework/shell/high_score_list.h"
#include "framework/shell/input.h"
#include "framework/shell/loading_screen.h"
#include "framework/shell/picture_preparer.h"
#include "platform/embedded_store.h"
#include "platform/graphics.h"
#include "platform/texture_memory.h"
#include "platform/trace.h"
#include "platform/work_meter.h"

std::shared_ptr<TGame> Game;

namespace {

// How long a frame may spend making textures for the next screen's pictures.
constexpr std::uint64_t kPrepareBudgetNs = 6'000'000;

void RestartTicksAfterErrorBox() {
    if (Game && Game->FixedRateLogic) Game->FixedRateLogic->Init();
}

// A close request a modal box took ends the game at its next tick, as the event would have.
void NoteCloseRequest() {
    if (Game) Game->TerminatedEvent = 1;
}

// The program is on its way out: the exit fade runs or waits for a fade-in to end, or the exit
// screen has been reached.
bool Leaving(const TGame& game) {
    if (!game.ExitScreen) return false;
    return game.PendingClose != 0 || game.CurrentTScreen == game.ExitScreen ||
           (game.GameFade->Active != 0 && game.DestinationTScreen == game.ExitScreen);
}

}  // namespace

TGame::TGame() {
    SetAfterErrorBox(RestartTicksAfterErrorBox);
    SetCloseRequestHandler(NoteCloseRequest);
    // Owned objects in their fixed order of creation.
    CreateIni();
    FixedRateLogic = std::make_shared<TFixedRateLogic>();
    LogicTime = std::make_shared<TDebugVar>();
    DrawTime = std::make_shared<TDebugVar>();
    CodeTime = std::make_shared<TDebugVar>();
    FPS = std::make_shared<TFPSCounter>();
    LoadingScreen = MakeLoadingScreen();
    ExitScreen = std::make_shared<TExitScreen>();
    GameFade = std::make_shared<TGameFade>();
    Pictures = std::make_shared<TPicturePreparer>();
    Mouse = std::make_shared<TMousePointer>();
    HighScores = std::make_shared<THighScoreList>();
}

TGame::~TGame() = default;

// ---------------------------------------------------------------- the frame

int TGame::MainLogicLoop() {
    FixedRateLogic->Calc();
    if (NoTiming) FixedRateLogic->NumTicks = NoTimingTicks;
    LogicTime->Start();

    const double ticks = FixedRateLogic->NumTicks;
    const int whole = static_cast<int>(std::floor(ticks));
    for (int i = 1; i <= whole; ++i) {
        FixedRateLogic->SetDelta(1.0f);
        if (LogicWrapper() == -1) return -1;
    }
    const double rest = std::fmod(ticks, 1.0);
    if (rest > 0) {
        FixedRateLogic->SetDelta(static_cast<float>(rest));
        if (LogicWrapper() == -1) return -1;
    }
    LogicTime->Calc();
    return 1;
}

int TGame::LogicWrapper() {
    Mouse->ClearMouseHit();
    Mouse->Manage();
    DoPeekEvent();
    ReadKeys();
    if (InstantExit) return -1;
    // Nothing moves while the ticks stop, so a way out already taken (a close request from the
    // window system, a terminate signal) would never finish: in the background or paused the
    // program ends at once, without the fade.
    if (Paused || Suspended) return Leaving(*this) ? -1 : 0;
    GameFade->Manage();
    if (!GameFade->Active || GameFade->AllowAnim) {
        ScreenChange();
        Current().Logic();
    }
    return 1;
}

int TGame::FadeToScreen(const ScreenPtr& destination, int withMusic) {
    DestinationTScreen = destination;
    return GameFade->Init(static_cast<float>(DefaultFadeLength), 1, withMusic != 0 ? MusicChannel : nullptr, 1, 0);
}

int TGame::ScreenDraw() {
    DrawTime->Start();
    if (NoDraw) {
        NoDraw = 0;
        DrawNs = PresentNs = 0;
        return 0;
    }
    const std::uint64_t begun = platform::MonotonicNs();
    // The next screen's pictures get ready while the fade towards it runs, a few a frame, before
    // anything of the frame is drawn. Under a fade at black, a picture still decoding is passed
    // over rather than waited for, and only what is left of the budget makes textures: nothing
    // in the frame that switched screens, which has had the Load.
    if (GameFade->Active && GameFade->Out == 1 && DestinationTScreen && DestinationTScreen != ExitScreen) {
        Pictures->Prepare(DestinationTScreen.get());
    }
    const bool covered = GameFade->Covers();
    const bool switched = Switches != SwitchesDrawn;
    SwitchesDrawn = Switches;
    if (TidyAfterSwitch && !switched) {
        // Those of screens shown long ago make room if the budget is passed, and the files read
        // so far need not stay in memory.
        TidyAfterSwitch = false;
        if (platform::TextureMemory* textures = platform::GetTextureMemory()) textures->TrimTextures();
        platform::EmbeddedStore::Instance().ReleasePages();
    }
    const std::uint64_t budget = covered && switched ? 0 : kPrepareBudgetNs;
    Pictures->Step(budget);
    auto& gfx = platform::GetGraphics();
    if (covered) {
        const std::uint64_t spent = platform::MonotonicNs() - begun;
        gfx.SetCovered(true, spent < budget ? budget - spent : 0);
    }
    Current().Draw();
    // A screen fading in from black, its pictures all there: the frames at black draw its scene
    // ahead, so that the first frame that shows it has only the fade to draw.
    const bool keep_scene = covered && !switched && GameFade->Out == 0 && GameFade->WaitForPictures;
    if (covered) {
        Pictures->Skipped(gfx.SkippedWhileCovered());
        gfx.SetCovered(false);
        if (keep_scene && Pictures->Waiting() == 0) gfx.KeepCoveredScene();
    } else {
        Pictures->Skipped(0);
    }
    if (!GameFade->Active) ShowPaused();
    if (FadeMouse == 1) Mouse->Draw();
    GameFade->Draw();
    if (GameFade->Active) ShowPaused();
    if (FadeMouse == 0) Mouse->Draw();
    DrawTime->Calc();
    DebugPrint();
    const std::uint64_t drawn = platform::MonotonicNs();
    PostDraw();
    if (keep_scene) CoveredScenePending = Pictures->Waiting() > 0 || gfx.CoveredScenePending();
    DrawNs = drawn - begun;
    PresentNs = platform::MonotonicNs() - drawn;
    return 0;
}

int TGame::PostDraw() {
    platform::GetGraphics().Flip(FlipSync);
    return 0;
}

// ---------------------------------------------------------------- screen switching

int TGame::ScreenChange() {
    if (!GameFade->GetDone() || GameFade->Out != 1) return 0;
    SwitchTimes = {};
    ++Switches;
    CoveredScenePending = true;
    const std::uint64_t begun = platform::MonotonicNs();
    if (Current().StopKill == 0) Current().Kill();
    SwitchTimes.kill = platform::MonotonicNs() - begun;
    if (!DestinationTScreen) {
        const std::string screen_name = CurrentTScreen ? CurrentTScreen->name : std::string();
        ErrorLog("Screen '" + screen_name + "' does not have a destination screen set!", 1);
        return 0;
    }
    if (platform::TraceEnabled()) {
        platform::Trace("Switching from screen '" + Current().name + "' to '" + DestinationTScreen->name + "'");
    }
    LastTScreen = CurrentTScreen;
    if (DestinationTScreen == ExitScreen) {
        InstantExit = 1;
        CurrentTScreen = ExitScreen;
    } else {
        if (ScreenLoadUserFunction) ScreenLoadUserFunction();
        const bool loads = DestinationTScreen->StopInit == 0;
        platform::TextureMemory* textures = platform::GetTextureMemory();
        if (textures) textures->NewScreen();
        if (loads) Pictures->BeginLoad(DestinationTScreen.get());
        DestinationTScreen->PreStart();
        const std::uint64_t started = platform::MonotonicNs();
        // A screen that fades in from black can show black a little longer while what its Load
        // asked for decodes, rather than wait for it here.
        if (loads) Pictures->EndLoad(GameFade->WaitForPictures && GameFade->Active && GameFade->Out == 0);
        SwitchTimes.settle = platform::MonotonicNs() - started;
        // Older screens' textures make room and the files read go from memory a frame later,
        // not in this frame, which has the Load.
        TidyAfterSwitch = true;
    }
    InputFlushAll();
    return 0;
}

TScreen& TGame::Current() {
    if (!CurrentTScreen) throw std::runtime_error("No current screen");
    return *CurrentTScreen;
}

int TGame::Fading() { return GameFade->Active; }

int TGame::FadeOff() {
    NoFade = 1;
    return 0;
}

// ---------------------------------------------------------------- speed modes

int TGame::FastOn() {
    Fast = 1;
    LastFlipSync = FlipSync;
    FlipSync = 0;
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::FastOff() {
    if (Fast != 1) return 0;
    Fast = 0;
    FlipSync = LastFlipSync;
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::SlowMotionOn() {
    SlowMotion = 1;
    CurrentSpeed = SlowMotionSpeed;
    FixedRateLogic->Framerate = FixedRateLogic->FramerateDefault * SlowMotionSpeed;
    FixedRateLogic->CalcMS();
    FixedRateLogic->Init();
    return 0;
}

int TGame::SlowMotionOff() {
    SlowMotion = 0;
    CurrentSpeed = 1.0f;
    FixedRateLogic->Framerate = static_cast<float>(FixedRateLogic->FramerateDefault);
    FixedRateLogic->CalcMS();
    FixedRateLogic->Init();
    return 0;
}

int TGame::SetFlipSync() {
    FlipSync = VSync ? 1 : 0;
    return 0;
}

// ---------------------------------------------------------------- conversions

float TGame::CalcAnimLength(int ms) { return static_cast<float>(ms) / FixedRateLogic->TickLength() / CurrentSpeed; }

float TGame::CalcAnimLengthFromFloat(float ms) { return ms / FixedRateLogic->TickLength() / CurrentSpeed; }

int TGame::CalcMilliSecsFromFrames(int ticks) {
    return static_cast<int>(static_cast<float>(ticks) * FixedRateLogic->TickLength() * CurrentSpeed);
}

// ---------------------------------------------------------------- end

int TGame::Kill() {
    ChannelStop(MusicChannel);
    ChannelStop(SpeechChannel);
    ChannelStop(EscapeChannel);
    MusicChannel.reset();
    SpeechChannel.reset();
    EscapeChannel.reset();
    ChannelsKill();
    return 0;
}
