#pragma once
// The running game for story tests: the real start-up and loading on the platform fakes, the
// game's own pages, and the real main loop driven by posted input and a driven clock. A scene is
// entered as the screen before it enters it (through the shell's fade) and its pages are played
// by clicks, the choice on each page made by a chooser the test gives.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/load_data.h"
#include "app/startup.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog.h"
#include "framework/toolkit/menu.h"
#include "game/hub/main_screen.h"
#include "game/hub/phone_call_dialog.h"
#include "game/hub/receipt_dialog.h"
#include "game/model/dif_file.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/task.h"
#include "game/scenes/dialog_screen.h"
#include "game/scenes/library_screen.h"
#include "game/scenes/museum_screen.h"
#include "game/scenes/opening_screen.h"
#include "game/scenes/park_screen.h"
#include "game/screens/itinerary_screen.h"
#include "game/screens/screens.h"
#include "game/screens/work_results_screen.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "platform/keycodes.h"
#include "tests/support/game_on_fakes.h"

// What a chooser sees of the page on show once its lines are written.
struct ShownPage {
    std::string name;                  // the page's file name, e.g. "park_tobias01.dif"
    std::array<bool, 4> active{};      // the choices that can be picked
    std::array<std::string, 4> texts;  // their first lines
    bool clickanywhere = false;        // the page is left by a click anywhere
};
// The choice to click, 0 to 3; any other value clicks outside the choices.
using PageChooser = std::function<int(const ShownPage&)>;

class StoryRun : public GameOnFakes {
protected:
    StoryRun() : GameOnFakes("story-run") {}

    void SetUp() override {
        GameOnFakes::SetUp();
        HubReturnCode = HUB_RETURN_NONE;  // a scene of an earlier test in this process may have set it
    }
    // One frame of the real main loop, frame_ms after the last.
    void Frame() {
        clock->Advance(frame_ms);
        Game->MainLogicLoop();
        Game->ScreenDraw();
    }
    // Frames until the shell has switched to the screen and its fade-in is over.
    bool FramesUntilCurrent(const ScreenPtr& screen, int limit = 600) {
        int i = 0;
        for (; i < limit && Game->CurrentTScreen != screen; ++i) Frame();
        for (; i < limit && Game->Fading(); ++i) Frame();
        return Game->CurrentTScreen == screen;
    }
    void Post(platform::EventKind kind, int code, int x = 0, int y = 0) { input.Post({kind, code, x, y}); }
    void Click(int x, int y) {
        Post(platform::EventKind::MouseMove, 0, x, y);
        Post(platform::EventKind::MouseDown, 1, x, y);
        Frame();
        Frame();
        Post(platform::EventKind::MouseUp, 1, x, y);
        Frame();
        Frame();
    }
    void Key(int code) {
        Post(platform::EventKind::KeyDown, code);
        Frame();
        Post(platform::EventKind::KeyUp, code);
        Frame();
    }

    // The page on show, as a player sees it once its lines are written.
    static ShownPage Shown(const TDialogScreen& scene) {
        ShownPage page;
        if (CurrentDif) page.name = PageFileName(CurrentDif->dif_addy);
        page.active = {scene.Choices.Sel1Active != 0, scene.Choices.Sel2Active != 0, scene.Choices.Sel3Active != 0,
                       scene.Choices.Sel4Active != 0};
        if (CurrentDif) {
            for (int k = 0; k < 4; ++k) page.texts[k] = CurrentDif->Selection(k)[0];
        }
        page.clickanywhere = scene.clickanywheretoprogress != 0;
        return page;
    }
    // Takes the first choice that can be taken, or clicks anywhere.
    static int FirstChoice(const ShownPage& page) {
        for (int k = 0; k < 4; ++k) {
            if (page.active[k]) return k;
        }
        return -1;
    }

    // Plays the scene's pages, each time showing every line and clicking what `choose` picks,
    // until the scene names where it leads; that screen. Every page shown is added to `seen`.
    ScreenPtr PlayScene(TDialogScreen& scene, const PageChooser& choose = FirstChoice,
                        std::vector<std::string>* seen = nullptr, int pages = 60) {
        Game->DestinationTScreen = nullptr;
        auto transition = [&scene] {
            return scene.Fade.faderunning || scene.Fade.dofadetoblack || scene.Fade.crossfaderunning;
        };
        for (int page = 0; page < pages && Game->DestinationTScreen == nullptr; ++page) {
            // A page that ends in a fade to black starts its fade on the press that shows its
            // lines, so it is counted while it types, before the fade takes it away.
            if (seen && scene.Fade.isfadetoblack && CurrentDif) seen->push_back(PageFileName(CurrentDif->dif_addy));
            Key(platform::KEY_SPACE);
            for (int i = 0; i < 300 && transition(); ++i) Frame();
            const ShownPage shown = Shown(scene);
            if (seen) seen->push_back(shown.name);
            const int k = shown.clickanywhere ? -1 : choose(shown);
            const std::array<float, 4> ys{scene.Choices.sel1XY[0][1], scene.Choices.sel2XY[0][1],
                                          scene.Choices.sel3XY[0][1], scene.Choices.sel4XY[0][1]};
            if (k >= 0 && k < 4) {
                Click(static_cast<int>(scene.Choices.sel1XY[0][0]) + 2, static_cast<int>(ys[k]) + 2);
            } else {
                Click(5, 5);
            }
            for (int i = 0; i < 300 && transition(); ++i) Frame();
        }
        return Game->DestinationTScreen;
    }

    // ---- the heroine's day, as the hub and the itinerary lead her through it ----

    // A click on the centre of the current screen's button of that name, through the main loop.
    bool ClickButton(const std::string& name) {
        const auto& menu = Game->Current().Menu;
        const auto button = menu ? menu->FindButton(name) : nullptr;
        if (!button) return false;
        Click(static_cast<int>(button->x + static_cast<float>(button->w) / 2),
              static_cast<int>(button->y + static_cast<float>(button->h) / 2));
        return true;
    }
    // A click on the centre of a button of a dialog open over the screen, where the dialog
    // draws it.
    bool ClickDialogButton(const TDialog& dialog, const std::string& name) {
        const auto button = dialog.Menu ? dialog.Menu->FindButton(name) : nullptr;
        if (!button || button->Active == 0) return false;
        Click(static_cast<int>(button->x + dialog.OffsetX + static_cast<float>(button->w) / 2),
              static_cast<int>(button->y + dialog.OffsetY + static_cast<float>(button->h) / 2));
        return true;
    }
    // The hub once she has taken in her arrival: its fade over and the receipt of the visit's
    // sales read and closed, as a player must before the buttons answer.
    bool SettleHub() {
        for (int i = 0; i < 600 && Game->Fading(); ++i) Frame();
        for (int i = 0; i < 300 && MainScreen->ReceiptDialog; ++i) {
            if (!ClickDialogButton(*MainScreen->ReceiptDialog, "Close Dialog")) Frame();
        }
        return !Game->Fading() && !MainScreen->ReceiptDialog;
    }
    // A new game as the title's play button starts it: the opening played with `choose`, then
    // the hub, whose first question (the tutorial) is answered no. False when it goes elsewhere.
    bool PlayOpeningToHub(const PageChooser& choose = FirstChoice, std::vector<std::string>* seen = nullptr) {
        Game->FadeToScreen(OpeningScreen, 1);
        OpeningScreen->Destination = TitleScreen;
        if (!FramesUntilCurrent(OpeningScreen)) return false;
        if (PlayScene(*OpeningScreen, choose, seen) != MainScreen.Base()) return false;
        if (!FramesUntilCurrent(MainScreen)) return false;
        for (int i = 0; i < 200 && MainScreen->DialogYesNo; ++i) Key('N');
        return !MainScreen->DialogYesNo && Player->seenopening == 1;
    }
    // From the hub out through the itinerary, as its OK takes her: the arrows move to the
    // place's picture. The scene of the place once it is current, else null.
    TDialogScreen* GoOut(TItineraryScreen::Venue venue) {
        if (!ReachItinerary()) return nullptr;
        const auto& places = ItineraryScreen->Locales;
        std::size_t index = 0;
        TItineraryScreen::Venue listed{};
        while (index < places.size() &&
               !(TItineraryScreen::VenueOf(places[index].accessitem, listed) && listed == venue)) {
            ++index;
        }
        if (index == places.size()) return nullptr;
        for (std::size_t i = 0; i < index; ++i) ClickButton("arrow_right");
        ClickButton("button_ok");
        TDialogScreen* scene = SceneOf(venue);
        for (int i = 0; i < 600 && Game->CurrentTScreen.get() != scene; ++i) Frame();
        for (int i = 0; i < 600 && Game->Fading(); ++i) Frame();
        return Game->CurrentTScreen.get() == scene ? scene : nullptr;
    }
    // Out to the itinerary and straight back through its exit: a fresh arrival at the hub, with
    // its day events and its check for the win.
    bool ComeHomeAgain() { return ReachItinerary() && ClickButton("button_exit") && FramesUntilCurrent(MainScreen); }
    // Answers the hub's ringing phone and waits for the call scene. False when the phone does
    // not ring within a few seconds of play.
    bool AnswerPhone() {
        const auto ringing = [] {
            const auto& phone = MainScreen->PhoneCallDialog;
            return phone && phone->Active == 1 && phone->Menu && phone->Menu->FindButton("OK");
        };
        if (!SettleHub()) return false;
        for (int i = 0; i < 1000 && !ringing(); ++i) Frame();
        for (int i = 0; i < 50 && ringing(); ++i) ClickDialogButton(*MainScreen->PhoneCallDialog, "OK");
        return FramesUntilCurrent(PhoneCallScreen);
    }
    // She works on a personal project at home until it is done (its working turns, without the
    // time they take), and is paid its completion reward as the work result screen pays it.
    // False when the project is not open to her.
    bool FinishProject(const std::string& name) {
        const auto found = Player->personaltasks.find(name);
        if (found == Player->personaltasks.end() || !found->second || found->second->active != 1 ||
            found->second->selectable == 0) {
            return false;
        }
        const std::shared_ptr<TTask> project = found->second;
        task = project;
        bool done = false;
        for (int turn = 0; turn < 10000 && !done; ++turn) done = Player->WorkOnTask(project, 0) == 1;
        if (done) WorkResultsScreen->GiveTaskReward();
        task.reset();
        return done;
    }

    static TDialogScreen* SceneOf(TItineraryScreen::Venue venue) {
        switch (venue) {
            case TItineraryScreen::Venue::Library: return LibraryScreen.get();
            case TItineraryScreen::Venue::Museum: return MuseumScreen.get();
            case TItineraryScreen::Venue::Park: return ParkScreen.get();
        }
        return nullptr;
    }
    // The hub's way out, as its shoes button leads: the itinerary, coming back to the hub.
    bool ReachItinerary() {
        if (Game->CurrentTScreen != MainScreen.Base() || !SettleHub()) return false;
        Game->FadeToScreen(ItineraryScreen, 0);
        ItineraryScreen->Destination = MainScreen;
        return FramesUntilCurrent(ItineraryScreen);
    }

    int frame_ms = 5;
};
