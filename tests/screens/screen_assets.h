/*
 * Fills the global picture and speech banks with what the screen tests need beyond the start-up's
 * own loading. The screen fixture calls it in SetUp once the game and its banks exist, and before
 * any screen is entered. Two fixed lists of names are walked one after the other, pictures first
 * and spoken lines second, and a name its bank already knows is passed over. The function returns
 * nothing; its whole effect is on ImageBank and SpeechBank, where the screens and the tests then
 * look things up by name.
 */
#pragma once
// The bank pictures and spoken lines these screens look up, registered from the game's own
// embedded files the way the start-up's loader registers them (centred), where the loader has
// not registered them already.
#include <string>

#include "framework/shell/image_bank.h"
#include "framework/shell/sound_bank.h"

// Defined in a header, so inline lets several test files include it without clashing definitions.
// Both banks must exist before the call, since they are used without a check.
inline void LoadScreenAssets() {
    // A picture that a screen looks up and the start-up loader does not register belongs in this
    // list. The inventory test needs statbar_back and statbar_bar, and the itinerary test compares
    // its places with the location pictures. The ten level badges follow the two-digit form that
    // BadgeName builds, "statbar_text_leveler03" for level 3.
    static constexpr const char* kPictures[] = {"results_sleep_day",
                                                "results_sleep_evening",
                                                "results_sleep",
                                                "progress_back",
                                                "progress_cover",
                                                "statbar_bar_yellow",
                                                "statbar_bar_red",
                                                "bar_progress_oil",
                                                "bar_progress",
                                                "statbar_back",
                                                "statbar_bar",
                                                "statbar_text_leveler01",
                                                "statbar_text_leveler02",
                                                "statbar_text_leveler03",
                                                "statbar_text_leveler04",
                                                "statbar_text_leveler05",
                                                "statbar_text_leveler06",
                                                "statbar_text_leveler07",
                                                "statbar_text_leveler08",
                                                "statbar_text_leveler09",
                                                "statbar_text_leveler10",
                                                "Inventory_techlabel",
                                                "Inventory_sociallable",
                                                "Inventory_healthlabel",
                                                "Inventory_stresslabel",
                                                "Inventory_inspirationlabel",
                                                "Inventory_renownlabel",
                                                "Inventory_whiteout",
                                                "Stats_deco",
                                                "eventsBG_day_overlay",
                                                "eventsBG_night_overlay",
                                                "location_library01",
                                                "location_library02",
                                                "location_library03",
                                                "location_museum01",
                                                "location_museum02",
                                                "location_museum03",
                                                "location_park01",
                                                "location_park02",
                                                "location_park03",
                                                "new_game_BG"};
    for (const char* name : kPictures) {
        // Asking first leaves a picture that is already in the bank as it was registered, and a
        // second call on the same banks then adds nothing. Pictures new to the bank come in
        // centred, so a screen that draws one from its corner has to move the handle itself, as
        // the inventory does for its bars.
        if (!ImageBank->FindTImage(name)) ImageBank->Load(name, "", -1, 1);
    }
    // The names are a mood or result followed by a two-digit number, and the groups differ in
    // size: three jobs_easy lines but two jobs_hard, five task_work_good but four
    // task_work_average. A line picked by number must stay within its own group. The job result
    // test waits for jobs_hard02 from this list.
    static constexpr const char* kLines[] = {"sleep01",
                                             "sleep02",
                                             "sleep03",
                                             "sleep04",
                                             "sleep05",
                                             "sleep06",
                                             "jobs_easy01",
                                             "jobs_easy02",
                                             "jobs_easy03",
                                             "jobs_hard01",
                                             "jobs_hard02",
                                             "jobs_no_chance01",
                                             "jobs_no_chance02",
                                             "task_work_good01",
                                             "task_work_good02",
                                             "task_work_good03",
                                             "task_work_good04",
                                             "task_work_good05",
                                             "task_work_average01",
                                             "task_work_average02",
                                             "task_work_average03",
                                             "task_work_average04",
                                             "task_work_poor01",
                                             "task_work_poor02",
                                             "task_work_poor03",
                                             "task_work_poor04",
                                             "task_work_poor05",
                                             "task_complete01",
                                             "task_complete02",
                                             "task_complete03",
                                             "task_complete04"};
    // Must come before the loop, because the names in kLines carry no extension. The setting stays
    // on the bank after this function returns.
    SpeechBank->Ext = ".ogg";
    for (const char* name : kLines) {
        // The speech bank is asked through its Entries map, so a line counts as present when its
        // exact name is a key there, and such an entry keeps the settings it was loaded with.
        if (SpeechBank->Entries.find(name) == SpeechBank->Entries.end()) SpeechBank->Load(name, 1.0f, 1.0f, "", 0);
    }
}
