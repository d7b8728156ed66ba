#pragma once
// Every screen of the game: one object per screen class for the whole run, made by
// CreateScreens. A screen names another as its destination through these globals without
// including that screen's header; code that reads or calls a screen's own members includes the
// screen's header as well.
#include <memory>

#include "framework/shell/screen.h"

// A screen global: the shell's view of the screen (a ScreenPtr, all that naming a destination
// needs) and, where the screen's header is included, the screen with its own members.
template <class Screen>
class TScreenRef {
public:
    // The screen as the shell sees it; converts implicitly, so
    // `Game->DestinationTScreen = TitleScreen` and `Game->FadeToScreen(TitleScreen)` read as
    // they should.
    const ScreenPtr& Base() const { return screen_; }
    operator const ScreenPtr&() const { return screen_; }
    explicit operator bool() const { return screen_ != nullptr; }
    bool operator==(const ScreenPtr& other) const { return screen_ == other; }

    // The screen's own members (its header must be included).
    Screen* get() const { return static_cast<Screen*>(screen_.get()); }
    Screen* operator->() const { return get(); }
    Screen& operator*() const { return *get(); }

    // Makes the screen object (CreateScreens); Reset drops it. Screens name the one they lead
    // back to (Destination) and that one may name them in turn: the old screen lets go of its
    // destination, or the pair would keep each other alive once the screens are made anew.
    void Create() {
        Reset();
        screen_ = std::make_shared<Screen>();
    }
    void Reset() {
        if (screen_) screen_->Destination.reset();
        screen_.reset();
    }

private:
    ScreenPtr screen_;
};

class TTitleScreen;
class TOpeningScreen;
class TClosingScreen;
class TEndSaveOptionScreen;
class TMainScreen;
class TPhoneCallScreen;
class TOptionsScreen;
class TCreditsScreen;
class TGalleryScreen;
class TInventoryScreen;
class TJobListingResultScreen;
class TWorkResultsScreen;
class TApplicationResultsScreen;
class TEmployerResponseScreen;
class TItineraryScreen;
class TLibraryScreen;
class TMuseumScreen;
class TParkScreen;
class TEventScreen;
class THelpScreen;
class TSleepScreen;
class TMemoryMatchScreen;
class TCraftGameScreen;
class TWritingGameTopicScreen;
class TWritingGameScreen;

extern TScreenRef<TTitleScreen> TitleScreen;
extern TScreenRef<TOpeningScreen> OpeningScreen;
extern TScreenRef<TClosingScreen> ClosingScreen;
extern TScreenRef<TEndSaveOptionScreen> EndSaveOptionScreen;
extern TScreenRef<TMainScreen> MainScreen;
extern TScreenRef<TPhoneCallScreen> PhoneCallScreen;
extern TScreenRef<TOptionsScreen> OptionsScreen;
extern TScreenRef<TCreditsScreen> CreditsScreen;
extern TScreenRef<TGalleryScreen> GalleryScreen;
extern TScreenRef<TInventoryScreen> InventoryScreen;
extern TScreenRef<TJobListingResultScreen> JobListingResultScreen;
extern TScreenRef<TWorkResultsScreen> WorkResultsScreen;
extern TScreenRef<TApplicationResultsScreen> ApplicationResultsScreen;
extern TScreenRef<TEmployerResponseScreen> EmployerResponseScreen;
extern TScreenRef<TItineraryScreen> ItineraryScreen;
extern TScreenRef<TLibraryScreen> LibraryScreen;
extern TScreenRef<TMuseumScreen> MuseumScreen;
extern TScreenRef<TParkScreen> ParkScreen;
extern TScreenRef<TEventScreen> EventScreen;
extern TScreenRef<THelpScreen> HelpScreen;
extern TScreenRef<TSleepScreen> SleepScreen;
extern TScreenRef<TMemoryMatchScreen> MemoryMatchScreen;
extern TScreenRef<TCraftGameScreen> CraftGameScreen;
extern TScreenRef<TWritingGameTopicScreen> WritingGameTopicScreen;
extern TScreenRef<TWritingGameScreen> WritingGameScreen;

// Makes every screen above, in this order (the order the game makes them in).
void CreateScreens();
