/*
 * Drives the start-up loading from compile-time tables that app/load_data.cpp walks from front to
 * back. The short makers T, C, K and S each build one PictureLoad, and kPictures strings the
 * results together. LoadImages hands each entry to LoadBankPicture, which turns it into one call
 * on the image bank, and then moves the loading bar if the entry carries a step. LoadResultSounds
 * goes through kSpokenLines in the same way for the speech bank, but without moving the bar
 * between lines. The place of an entry therefore decides both when it is loaded and how far the
 * bar has come by then.
 */
#pragma once
// What the start-up loads, as data: the pictures of the image bank in their order of loading,
// with the handle each gets, the cells of the strips and the loading-bar step that follows a
// picture; the spoken lines. (The dialogue pages of each directory are the model's.)
#include <string_view>

namespace load_tables {

// Where a picture's handle lies. LoadBankPicture compares with Centre and passes 1 for it and 0
// for anything else, so a third value added here would load as top-left until that function learns
// about it. Being an enum class, it does not turn into an int by itself: a handle written in the
// place of a step or a cell size is refused by the compiler.
enum class Handle { TopLeft, Centre };

// One load from the image bank. The makers below fill it by position, so the order of the fields
// is part of their contract: step, cell_w, cell_h and cells are all ints, and swapping two of them
// here would still compile while giving the pictures wrong steps or cell sizes. A combination that
// no maker offers, such as a strip with a top-left handle or a keyed picture with a centred one,
// has to be written out in full or given a maker of its own.
struct PictureLoad {
    // Handed to the image bank exactly as spelled, and the screens later ask for the picture by
    // name. Odd spellings such as "seperation" or "Isold_blink01_200x200x3" are therefore part of
    // the data: changing one here alone asks the bank for a different name. The view owns no
    // characters; the entries in this header use string literals, which live as long as the
    // program, and the loader makes a std::string from the view before each call.
    std::string_view name;
    // The default matters only for an entry written without a maker, since T, C, K and S all set
    // the handle themselves. LoadData switches the automatic centring off before the pictures are
    // loaded, so it is this value, passed with each load, that settles the handle.
    Handle handle = Handle::Centre;
    // The loader tests only whether this is non-zero and then moves the bar by one; the number
    // itself is not passed on, and writing 20 does not jump to step 20. The numbers run from 10 to
    // 37 without a gap, which makes 28 moves. They belong to the 51 steps that LoadData sets for
    // the whole bar, so adding or removing a marked entry means changing kLoadingSteps in
    // app/load_data.cpp and the numbers that follow it here.
    int step = 0;     // the bar step taken after this picture, 0 for none
    // Width of one cell in the strip, not of the whole picture. It is read only when cells is
    // above 0; for a single picture the loader ignores it together with cell_h.
    int cell_w = 0;   // a strip: cell size and count; 0 for a single picture
    // Height of one cell. Width comes first in this struct, in the maker S and in the LoadAnim
    // call, so a swapped pair would pass through all three unnoticed.
    int cell_h = 0;
    // This count alone decides which way the picture is loaded. Above 0 it goes through LoadAnim,
    // starting at cell 0 and taking this many cells; at 0 it goes through the plain Load. One is a
    // valid count and still means a strip: "emotes_tic01_320x100x1" is loaded as a single cell of
    // 320 by 100.
    int cells = 0;
    // Looked at only for single pictures, where it makes the loader pass the name a second time as
    // the key. The branch for strips never reads it, so setting it on an entry with cells above 0
    // has no effect.
    bool keyed = false;  // filed under a key equal to its name
};

// A single picture, top-left handle.
constexpr PictureLoad T(std::string_view name, int step = 0) {
    // The cell count of 0 sends the picture down the plain Load path. The optional step marks the
    // end of a stretch of the list: T("Hartley_distress01", 16) moves the bar once that picture
    // has been loaded, while the entries without a number before it load with the bar standing
    // still.
    return {name, Handle::TopLeft, step, 0, 0, 0, false};
}
// A single picture, centre handle.
constexpr PictureLoad C(std::string_view name, int step = 0) {
    // A size in the name does not make a strip. C("mm01_96x130x13") puts the whole picture into
    // the bank, and LoadCardGameGraphics later loads the same name again for the memory match, cut
    // into 13 cells of 96 by 130. The first stretch of the list shows the step at work: 33
    // pictures load before "Stats_deco" moves the bar to step 10.
    return {name, Handle::Centre, step, 0, 0, 0, false};
}
// A single picture, top-left handle, with a key equal to its name.
constexpr PictureLoad K(std::string_view name, int step = 0) {
    // Differs from T only in the last field, which makes LoadBankPicture call Load with the name
    // as both its first and second argument. The table uses it for the "Phone_" pictures.
    // Replacing one of them with T would still load the picture with the same handle, but without
    // that key.
    return {name, Handle::TopLeft, step, 0, 0, 0, true};
}
// A strip of cells, centre handle. The cell size comes from here, never from the name.
constexpr PictureLoad S(std::string_view name, int cell_w, int cell_h, int cells, int step = 0) {
    // The step comes last in the parameters but third in the struct, so S("letters_44x54x28", 44,
    // 54, 28) becomes step 0 with 28 cells of 44 by 54. The three cell numbers have no defaults,
    // so leaving one out does not compile. "write_counter_32x180x6" shows why the name is not
    // parsed: its cells are given as 180 wide and 32 high, the other way round from the name. A
    // count of 0 here would quietly load the file as a single picture.
    return {name, Handle::Centre, step, cell_w, cell_h, cells, false};
}

// Steps 10 to 37 (step 9 is taken before the first picture). "board01_02" is loaded twice.
inline constexpr PictureLoad kPictures[] = {
    T("tutorial_tasks"), T("tutorial_rest"), T("tutorial_stats"), T("tutorial_exit"),
    T("tutorial_crafts"), C("progress_back"), C("progress_bar"), C("bar_progress"),
    C("progress_cover"), C("statbar_back"), C("statbar_bar"), C("statbar_bar_red"),
    C("statbar_bar_yellow"), C("bar_progress_oil"), C("statbar_text"),
    C("statbar_text_leveler01"), C("statbar_text_leveler02"), C("statbar_text_leveler03"),
    C("statbar_text_leveler04"), C("statbar_text_leveler05"), C("statbar_text_leveler06"),
    C("statbar_text_leveler07"), C("statbar_text_leveler08"), C("statbar_text_leveler09"),
    C("statbar_text_leveler10"), C("Inventory_techlabel"), C("Inventory_sociallable"),
    C("Inventory_healthlabel"), C("Inventory_stresslabel"), C("Inventory_inspirationlabel"),
    C("Inventory_renownlabel"), C("Inventory_whiteout"), C("Stats_deco", 10),
    C("costume01"), C("costume02"), C("costume03"), C("costume04_A"), C("costume05_A"),
    C("costume06_A"), C("costume07_A"), C("costume08_A"), C("costume04_B"), C("costume05_B"),
    C("costume06_B"), C("costume07_B"), C("costume08_B"), C("costume04_C"), C("costume05_C"),
    C("costume06_C"), C("costume07_C"), C("costume08_C", 11),
    T("avatar_opening1"), T("avatar_opening2"), T("avatar_opening3"), T("avatar_opening4"),
    T("Brigid_concern01"), T("Brigid_concern02"), T("Brigid_concern03"), T("Brigid_happy01"),
    T("Brigid_happy02"), T("Brigid_happy03"), T("Brigid_happy04"), C("main_bank"),
    C("main_foreground"), C("avatar01_TypeA_MoodA"), C("avatar01_TypeA_MoodB"),
    C("avatar01_TypeA_MoodC"), C("avatar01_TypeA_MoodD"), C("avatar02_TypeA_MoodA"),
    C("avatar02_TypeA_MoodB"), C("avatar02_TypeA_MoodC"), C("avatar02_TypeA_MoodD"),
    C("avatar03_TypeA_MoodA"), C("avatar03_TypeA_MoodB"), C("avatar03_TypeA_MoodC"),
    C("avatar03_TypeA_MoodD", 12),
    C("avatar04_TypeA_MoodA"), C("avatar04_TypeA_MoodB"), C("avatar04_TypeA_MoodC"),
    C("avatar04_TypeA_MoodD"), C("avatar04_TypeB_MoodA"), C("avatar04_TypeB_MoodB"),
    C("avatar04_TypeB_MoodC"), C("avatar04_TypeB_MoodD"), C("avatar04_TypeC_MoodA"),
    C("avatar04_TypeC_MoodB"), C("avatar04_TypeC_MoodC"), C("avatar04_TypeC_MoodD"),
    C("avatar05_TypeA_MoodA"), C("avatar05_TypeA_MoodB"), C("avatar05_TypeA_MoodC"),
    C("avatar05_TypeA_MoodD"), C("avatar05_TypeB_MoodA"), C("avatar05_TypeB_MoodB"),
    C("avatar05_TypeB_MoodC", 13),
    C("avatar05_TypeB_MoodD"), C("avatar05_TypeC_MoodA"), C("avatar05_TypeC_MoodB"),
    C("avatar05_TypeC_MoodC"), C("avatar05_TypeC_MoodD"), C("avatar06_TypeA_MoodA"),
    C("avatar06_TypeA_MoodB"), C("avatar06_TypeA_MoodC"), C("avatar06_TypeA_MoodD"),
    C("avatar06_TypeB_MoodA"), C("avatar06_TypeB_MoodB"), C("avatar06_TypeB_MoodC"),
    C("avatar06_TypeB_MoodD"), C("avatar06_TypeC_MoodA"), C("avatar06_TypeC_MoodB"),
    C("avatar06_TypeC_MoodC"), C("avatar06_TypeC_MoodD"), C("avatar07_TypeA_MoodA"),
    C("avatar07_TypeA_MoodB", 14),
    C("avatar07_TypeA_MoodC"), C("avatar07_TypeA_MoodD"), C("avatar07_TypeB_MoodA"),
    C("avatar07_TypeB_MoodB"), C("avatar07_TypeB_MoodC"), C("avatar07_TypeB_MoodD"),
    C("avatar07_TypeC_MoodA"), C("avatar07_TypeC_MoodB"), C("avatar07_TypeC_MoodC"),
    C("avatar07_TypeC_MoodD"), C("avatar08_TypeA_MoodA"), C("avatar08_TypeA_MoodB"),
    C("avatar08_TypeA_MoodC"), C("avatar08_TypeA_MoodD"), C("avatar08_TypeB_MoodA"),
    C("avatar08_TypeB_MoodB"), C("avatar08_TypeB_MoodC"), C("avatar08_TypeB_MoodD"),
    C("avatar08_TypeC_MoodA"), C("avatar08_TypeC_MoodB", 15),
    C("avatar08_TypeC_MoodC"), C("avatar08_TypeC_MoodD"), C("frame_day"), C("frame_night"),
    C("shadow_blend01"), C("shadow_blend02"), C("locks_active"), C("locks_off"),
    C("results_sleep"), C("results_sleep_day"), C("results_sleep_evening"), T("Hartley_smile01"),
    T("Hartley_smile02"), T("Hartley_smile03"), T("Hartley_smile04"), T("Hartley_smile05"),
    T("Hartley_smile06"), T("Hartley_smile07"), T("Hartley_distress01", 16),
    T("Hartley_distress02"), T("Hartley_distress03"), T("Hartley_distress04"),
    T("Hartley_distress05"), T("Hartley_distress06"), T("Hartley_listen01"),
    T("Corwin_book_Mad01"), T("Corwin_book_Read01"), T("Corwin_book_Read02"),
    T("Corwin_book_Read03"), T("Corwin_book_Read04"), T("Corwin_book_Read05"),
    T("Corwin_book_Sad01"), T("Corwin_book_Sad02"), T("Corwin_book_Sarcastic01"),
    T("Corwin_book_Serious01"), T("Corwin_book_Shock01"), T("Corwin_book_Shock02"),
    T("Corwin_Concern01"), T("Corwin_Concern02", 17),
    T("Corwin_book_Shock03"), T("Corwin_book_Shy01"), T("Corwin_book_Shy02"),
    T("Corwin_book_Smile01"), T("Corwin_book_Smile02"), T("Corwin_book_Smile03"),
    T("Corwin_book_Smile04"), T("Corwin_book_Smile05"), T("Corwin_book_Concern01"),
    T("Corwin_book_What01"), T("Corwin_book_What02"), T("Corwin_hat_Anoy001"),
    T("Corwin_hat_Anoy002"), T("Corwin_hat_Concern001"), T("Corwin_hat_Concern002"),
    T("Corwin_hat_Concern003"), T("Corwin_hat_Concern004"), T("Corwin_hat_Concern005"),
    T("Corwin_hat_Concern006", 18),
    T("Corwin_hat_Concern007"), T("Corwin_hat_Concern008"), T("Corwin_hat_Sad001"),
    T("Corwin_hat_Sad002"), T("Corwin_hat_Smile001"), T("Corwin_hat_Smile002"),
    T("Corwin_hat_Smile003"), T("Corwin_hat_Smile004"), T("Corwin_hat_Smile005"),
    T("Corwin_hat_Smile006"), T("Corwin_hat_Smile007"), T("Corwin_hat_Smile008"),
    T("Corwin_Pout01"), T("Corwin_Pout02"), T("Corwin_Pout03"), T("Corwin_Pout04"),
    T("Corwin_Pout05", 19),
    T("Corwin_Shy01"), T("Corwin_Shy02"), T("Corwin_Shy03"), T("Corwin_Smile01"),
    T("Corwin_Smile02"), T("Corwin_Smile03"), T("Corwin_Smile04"), T("Corwin_Smile05"),
    T("Corwin_Smile06"), T("Corwin_Smile07"), T("Corwin_Smile08"), T("Corwin_Smile09"),
    T("Corwin_Smile10"), T("Odile_Hartley01"), T("Odile_Hartley02"), T("Odile_Hartley03"),
    T("Odile_Hartley04"), T("Odile_Hartley05", 20),
    T("Odile_Hartley06"), T("Odile_Hartley07"), T("Odile_Hartley08"), T("Odile_Hartley09"),
    T("Odile_Hartley10"), T("Odile_Ponder01"), T("Odile_Quiet01"), T("Odile_Smile01"),
    T("Odile_Smile02"), T("Odile_Worried"), T("MrPemberton01"), T("MrPemberton_concern01"),
    T("MrPemberton_smile01"), T("MrPemberton_smile02"), T("MrPemberton_smile03"),
    T("MrPemberton_smile04"), T("MrPemberton_smile05"), T("MrPemberton_smile06"),
    T("Isolde_Calm01", 21),
    T("Isolde_Happy01"), T("Isolde_Happy02"), T("Isolde_Happy03"), T("Isolde_Happy04"),
    T("Isolde_Happy05"), T("Isolde_Looking01"), T("Isolde_Looking02"), T("Isolde_Looking03"),
    T("Isolde_Looking04"), T("Isolde_Looking05"), T("Isolde_Looking06"), T("Isolde_Looking07"),
    T("Isolde_Looking08"), T("Isolde_Looking09"), T("Isolde_Looking10"), T("Isolde_Looking11"),
    T("Isolde_Mad01"), T("Isolde_Mad02"), T("Isolde_Mad03"), C("meter_hartley01"),
    C("meter_hartley02"), C("meter_hartley03"), C("meter_dress01"), C("meter_dress02"),
    C("meter_tobias01"), C("meter_tobias02"), C("meter_tobias03"), C("meter_tobias04"),
    C("meter_tobias05"), C("meter_isolde01"), C("meter_isolde02"), C("meter_isolde03", 22),
    T("Isolde_Mad04"), T("Isolde_Sympathy01"), T("Isolde_Sympathy02"), T("Isolde_Sympathy03"),
    T("rain01"), T("Cassius_2M_Concern01"), T("Cassius_2M_Concern02"), T("Cassius_2M_Concern03"),
    T("Cassius_2M_Concern04"), T("Cassius_2M_Smile01"), T("Cassius_2M_Smile02"),
    T("Cassius_2M_Smile03"), T("Cassius_2M_Smile04"), T("Cassius_concern01"),
    T("Cassius_concern02"), T("Cassius_concern03"), T("Cassius_concern04"),
    T("Cassius_concern05"), T("Cassius_concern06"), T("Cassius_concern07", 23),
    T("Cassius_concern08"), T("Cassius_concern09"), T("Cassius_eyeroll01"),
    T("Cassius_eyeroll02"), T("Cassius_eyeroll03"), T("Cassius_eyeroll04"), T("Cassius_happy01"),
    T("Cassius_happy02"), T("Cassius_happy03"), T("Cassius_happy04"), T("Cassius_happy05"),
    T("Cassius_happy06"), T("Cassius_happy07"), T("Tobias_Adore01"), T("Tobias_Adore02"),
    T("Tobias_Happy01"), T("Tobias_Happy02"), T("Tobias_Happy03"), T("Tobias_Happy04"),
    T("Tobias_Happy05", 24),
    T("Tobias_Ponder01"), T("Tobias_Ponder02"), T("Tobias_Ponder03"), T("Tobias_Ponder04"),
    T("Tobias_Sympathy01"), T("Tobias_Sympathy02"), T("Tobias_Sympathy03"),
    T("Wanda_question01"), T("Wanda_question02"), T("Wanda_smile01"), T("blank01"),
    C("sales_receipt_blank"), C("text01"), C("task_yes"), C("task_no"), C("task_fail"),
    C("task_mod"), C("please_wait01"), C("please_wait02"), C("message_icon01", 25),
    C("message_icon02"), C("phone_icon01"), C("phone_icon02"), C("mm01_96x130x13"),
    C("mm02_96x130x13"), C("mm03_96x130x13"), C("mm04_96x130x13"), C("mm05_96x130x13"),
    C("mm06_96x130x13"), C("mm07_96x130x13"), C("mm08_96x130x13"), C("mm09_96x130x13"),
    C("mm10_96x130x13"), C("mm11_96x130x13"), C("mm12_96x130x13"), C("mm13_96x130x13"),
    C("mm14_96x130x13"), C("mm15_96x130x13"), C("mm_mask01"), C("crafting_outro"),
    C("backboards_A"), C("backboards_B"), C("backboards_C"), C("backboards_NONE"),
    C("pause_screen"), C("matching_quit", 26),
    C("matching_outro_A"), C("matching_outro_B"), C("matching_outro_C"), C("matching_ready"),
    C("matching_go"), C("techpoint01"), C("timeup01"), C("win01"), C("location_library01"),
    C("location_library02"), C("location_library03"), C("location_museum01"),
    C("location_museum02"), C("location_museum03"), C("location_park01"), C("location_park02"),
    C("location_park03"), C("text_average01"), C("text_complete01"), C("eventsBG_day_overlay"),
    C("eventsBG_night_overlay"), C("background_overlay_day"), C("background_overlay_night", 27),
    C("text_good01"), C("text_poor01"), C("text_timeout01"), C("crafting_faces01"),
    C("crafting_hands01"), C("board01_01"), C("board01_02"), C("board01_03"), C("board01_04"),
    C("board01_05"), C("board01_06"), C("board01_07"), C("board01_08"), C("board01_09"),
    C("board01_10"), C("board01_11"), C("board01_12"), C("board01_13"), C("board01_14"),
    C("board01_15", 28),
    C("board01_16"), C("board02_01"), C("board02_02"), C("board02_03"), C("board02_04"),
    C("board02_05"), C("board02_06"), C("board02_07"), C("board02_08"), C("board02_09"),
    C("board02_10"), C("board02_11"), C("board02_12"), C("board02_13"), C("board02_14"),
    C("board02_15"), C("board02_16"), C("board03_01"), C("board03_02", 29),
    C("board03_03"), C("board03_04"), C("board03_05"), C("board03_06"), C("board03_07"),
    C("board03_08"), C("board03_09"), C("board03_10"), C("board03_11"), C("board03_12"),
    C("board03_13"), C("board03_14"), C("board03_15"), C("board03_16"), C("board04_01"),
    C("board04_02"), C("board04_03"), C("board04_04"), C("board04_05", 30),
    C("board04_06"), C("board04_07"), C("board04_08"), C("board04_09"), C("board04_10"),
    C("board04_11"), C("board04_12"), C("board04_13"), C("board04_14"), C("board04_15"),
    C("board04_16"), C("board05_01"), C("board05_02"), C("board05_03"), C("board05_04"),
    C("board05_05"), C("board05_06"), C("board05_07"), C("board05_08", 31),
    C("board05_09"), C("board05_10"), C("board05_11"), C("board05_12"), C("board05_13"),
    C("board05_14"), C("board05_15"), C("board05_16"), C("board06_01"), C("board06_02"),
    C("board06_03"), C("board06_04"), C("board06_05"), C("board06_06"), C("board06_07"),
    C("board06_08"), C("board06_09"), C("board06_10"), C("board06_11", 32),
    C("board06_12"), C("board06_13"), C("board06_14"), C("board06_15"), C("board06_16"),
    C("board01_02"), C("board07_01"), C("board07_02"), C("board07_03"), C("board07_04"),
    C("board07_05"), C("board07_06"), C("board07_07"), C("board07_08"), C("board07_09"),
    C("board07_10"), C("board07_11"), C("board07_12", 33),
    C("board07_13"), C("board07_14"), C("board07_15"), C("board07_16"), C("board08_01"),
    C("board08_02"), C("board08_03"), C("board08_04"), C("board08_05"), C("board08_06"),
    C("board08_07"), C("board08_08"), C("board08_09"), C("board08_10"), C("board08_11"),
    C("board08_12"), C("board08_13"), C("board08_14"), C("board08_15", 34),
    C("board08_16"), C("board09_01"), C("board09_02"), C("board09_03"), C("board09_04"),
    C("board09_05"), C("board09_06"), C("board09_07"), C("board09_08"), C("board09_09"),
    C("board09_10"), C("board09_11"), C("board09_12"), C("board09_13"), C("board09_14"),
    C("board09_15"), C("board09_16"), C("board10_01"), C("board10_02", 35),
    C("board10_03"), C("board10_04"), C("board10_05"), C("board10_06"), C("board10_07"),
    C("board10_08"), C("board10_09"), C("board10_10"), C("board10_11"), C("board10_12"),
    C("board10_13"), C("board10_14"), C("board10_15"), C("board10_16"), C("crafts_counter01"),
    C("crafts_counter02"), C("crafts_counter03"), C("crafts_counter04"),
    C("crafts_counter05", 36),
    C("crafting_quit"), S("letters_44x54x28", 44, 54, 28),
    S("write_counter_32x180x6", 180, 32, 6), C("writing_quit"), C("emotes_accept"),
    C("emotes_cancel_no_selection"), C("emotes_decline01"), C("emotes_decline02"),
    C("emotes_decline03"), C("emotes_fail"), C("emotes_ponder"), C("emotes_select"),
    S("emotes_blink01_320x140x5", 320, 140, 5), S("emotes_blink02_320x144x5", 320, 144, 5),
    S("emotes_tears01_320x140x10", 320, 140, 10), S("emotes_tic01_320x100x1", 320, 100, 1),
    C("results_painting_average"), C("results_painting_done"), C("results_work_average"),
    C("results_work_complete"), C("results_work_good"), C("results_work_poor"),
    C("results_work_trouble"), C("results_writing_average"), C("results_writing_complete"),
    C("results_writing_good"), C("results_writing_poor"), C("seperation"), C("new_game_BG"),
    K("Phone_Hartley01"), K("Phone_Hartley02"), K("Phone_Hartley03"), K("Phone_Hartley04"),
    K("Phone_Wanda01"), K("Phone_Wanda02"), K("Phone_Wanda03"), K("Phone_dollar"),
    K("Phone_Odile01"), K("Phone_Odile02"), K("Phone_Tobias01"), K("Phone_Tobias02"),
    K("Phone_Tobias03"), K("Phone_Brigid01"), K("Phone_Brigid02"), K("Phone_Brigid03"),
    K("Phone_Brigid04"), K("Phone_Brigid05"), K("Phone_Isolde01"), K("Phone_Isolde02"),
    K("Phone_Mom01"), K("Phone_Mom02"), K("Phone_Mom03"), K("Phone_question"), K("Phone_Cass01"),
    K("Phone_Cass02"), K("Phone_Cass03"), K("Phone_ring"), C("Hartley_blink01_750x210x3"),
    C("Hartley_blink02_750x210x3"), S("Corwin_blink01_180x210x3", 180, 210, 3),
    S("Corwin_blink02_180x210x3", 180, 210, 3), S("Corwin_blink03_180x210x3", 180, 210, 3),
    C("Corwin_book_blink01_160x220x3"), C("Corwin_book_blink02_160x220x3"),
    C("Wanda_blink01_150x170x3"), S("Avatar_blink01_190x210x3", 190, 210, 3),
    C("Avatar_Blink01_Opening_220x270x3"), S("Avatar_blink02_190x210x3", 190, 210, 3),
    C("Avatar_Blink02_Opening_220x270x3"), C("Odile_Hartley_Blink01_280x230x3"),
    C("Odile_Hartley_Blink02_280x230x3"), C("Odile_Hartley_Blink03_280x230x3"),
    C("Odile_Blink01_200x510x3"), C("Odile_Blink02_130x510x3"), C("Odile_Blink03_130x510x3"),
    C("Odile_Blink04_130x510x3"), C("Tobias_blink01_192x120x3"), C("Brigid_blink01_160x320x3"),
    C("Isold_blink01_200x200x3"), C("Isold_blink02_200x200x3"), C("Isold_blink03_200x200x3"),
    C("Isold_blink04_200x200x3"), C("Pemberton_blink01_150x100x3"),
    C("Pemberton_blink02_150x100x3"), C("Cassius_blink01_750x100x3", 37),
};

// The card faces come after the bank pictures: steps 38 to 40.
inline constexpr int kLastPictureStep = 37;

// Spoken lines of the speech bank, in loading order.
inline constexpr std::string_view kSpokenLines[] = {
    "jobs_easy01", "jobs_easy02", "jobs_easy03", "jobs_hard01", "jobs_hard02",
    "jobs_no_chance01", "jobs_no_chance02", "PROMO", "sleep01", "sleep02", "sleep03", "sleep04",
    "sleep05", "sleep06", "task_complete01", "task_complete02", "task_complete03",
    "task_complete04", "task_work_average01", "task_work_average02", "task_work_average03",
    "task_work_average04", "task_work_good01", "task_work_good02", "task_work_good03",
    "task_work_good04", "task_work_good05", "task_work_poor01", "task_work_poor02",
    "task_work_poor03", "task_work_poor04", "task_work_poor05",
};

}  // namespace load_tables
