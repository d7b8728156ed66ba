/*
 * Turns the recorded picture table into one request list per screen and hands each list to the
 * shell's preparer. ExpectRecordedPictures resolves each row's screen name through ScreenNamed,
 * groups the requests by screen object, and passes the groups on once the whole table is read. It
 * needs the game object and its preparer, so a call before they exist does nothing.
 */
#include "app/screen_pictures.h"

#include <map>
#include <utility>
#include <vector>

#include "app/screen_pictures_table.h"
#include "framework/shell/game.h"
#include "framework/shell/picture_preparer.h"
#include "game/screens/screens.h"

ScreenPtr ScreenNamed(std::string_view name) {
    // Holds addresses of the screen pointers, so a lookup copies only the one it returns.
    const std::pair<std::string_view, const ScreenPtr*> screens[] = {
        {"title", &TitleScreen.Base()},
        {"opening", &OpeningScreen.Base()},
        {"closing", &ClosingScreen.Base()},
        {"end-of-game choice", &EndSaveOptionScreen.Base()},
        {"hub", &MainScreen.Base()},
        {"phone call", &PhoneCallScreen.Base()},
        {"options", &OptionsScreen.Base()},
        {"credits", &CreditsScreen.Base()},
        {"gallery", &GalleryScreen.Base()},
        {"inventory", &InventoryScreen.Base()},
        {"job application result", &JobListingResultScreen.Base()},
        {"work result", &WorkResultsScreen.Base()},
        {"application results", &ApplicationResultsScreen.Base()},
        {"employer response", &EmployerResponseScreen.Base()},
        {"itinerary", &ItineraryScreen.Base()},
        {"library", &LibraryScreen.Base()},
        {"museum", &MuseumScreen.Base()},
        {"park", &ParkScreen.Base()},
        {"event", &EventScreen.Base()},
        {"tutorial", &HelpScreen.Base()},
        {"sleep result", &SleepScreen.Base()},
        {"memory match", &MemoryMatchScreen.Base()},
        {"craft game", &CraftGameScreen.Base()},
        {"writing topic", &WritingGameTopicScreen.Base()},
        {"writing game", &WritingGameScreen.Base()},
    };
    for (const auto& [screen_name, screen] : screens) {
        if (screen_name == name) return *screen;
    }
    return nullptr;
}

void ExpectRecordedPictures() {
    if (!Game || !Game->Pictures) return;
    std::map<const TScreen*, std::vector<TPictureRequest>> lists;
    for (const TRecordedPicture& row : kRecordedPictures) {
        const ScreenPtr screen = ScreenNamed(row.screen);
        // Also skips a known name whose screen pointer is null, which would otherwise gather rows
        // under a null key.
        if (!screen) continue;
        TPictureRequest request;
        request.bank = row.bank;
        request.shared = row.shared;
        if (row.bank) {
            request.name = row.name;
        } else {
            // Filled by position, so the row's fields must stay in the order the file type takes
            // them.
            request.file = {row.name, row.cell_w, row.cell_h, row.first, row.count, row.flags};
        }
        lists[screen.get()].push_back(std::move(request));
    }
    // One call per screen with its whole list, moved out because the map is dropped right after.
    for (auto& [screen, requests] : lists) Game->Pictures->Expect(screen, std::move(requests));
}
