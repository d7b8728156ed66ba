#pragma once
// The day hub's layout and code tables: pictures and their places, the five buttons, the
// status rows and the action codes the action dialog answers with.
#include <array>
#include <cstdint>
#include <string_view>

namespace hub {

// ---- pictures of the hub (bank pictures have their handle at the centre) ----
inline constexpr std::string_view DAY_BACKGROUND = "mirror_day.jpg";
inline constexpr std::string_view NIGHT_BACKGROUND = "mirror_night.jpg";
inline constexpr std::string_view DAY_FRAME = "frame_day";
inline constexpr std::string_view NIGHT_FRAME = "frame_night";
inline constexpr std::string_view SHADE_1 = "Shadow_Blend01";
inline constexpr std::string_view SHADE_2 = "Shadow_Blend02";
inline constexpr std::string_view FOREGROUND = "main_foreground";
inline constexpr std::string_view PIGGY_BANK = "main_bank";
inline constexpr float CENTRE_X = 400, CENTRE_Y = 300;
inline constexpr float FOREGROUND_X = 737, FOREGROUND_Y = 300;
inline constexpr float PIGGY_BANK_X = 637, PIGGY_BANK_Y = 78;
inline constexpr int NIGHT_DIM = 150;  // the piggy bank and stickers at night

// ---- the five buttons (top-left corners), in the order they are added ----
struct HubButton {
    std::string_view picture;
    float x, y;
};
inline constexpr std::array<HubButton, 5> BUTTONS = {{
    {"main_clock", 7, 455},
    {"main_puzzle", 18, 21},
    {"main_gear", 29, 125},
    {"main_shoes", 12, 330},
    {"main_box", 13, 229},
}};
inline constexpr std::string_view MOUSE_OVER_SUFFIX = "_mo";
inline constexpr std::string_view BUTTON_CLICK_SOUND = "incbin::Data/sound/buttonclick.wav";
inline constexpr float MENU_X = 0, MENU_Y = 488;

// ---- the four stickers: name, number of states, place ----
struct HubSticker {
    std::string_view name;
    std::uint16_t states;
    float x, y;
};
inline constexpr std::array<HubSticker, 4> STICKERS = {{
    {"hartley", 3, 435, 478},
    {"isolde", 3, 507, 476},
    {"tobias", 5, 580, 478},
    {"dress", 2, 641, 478},
}};

// ---- date panel ----
inline constexpr float WEEKDAY_Y = 444;
inline constexpr float DAYTIME_Y = 556;
inline constexpr std::array<std::string_view, 3> DAYTIMES = {"Morning", "Afternoon", "Night"};

// ---- message boxes ----
inline constexpr std::string_view MESSAGE_BOX_PICTURE = "incbin::Data/graphics/goodnight_box.png";
inline constexpr std::string_view NIGHT_BOX_TEXT =
    "It's getting pretty late. If I'm not meeting a friend or about to miss a deadline, I really "
    "should go to bed.";
inline constexpr std::string_view SICK_BOX_TEXT =
    "I... think I might be contagious right now. I'd better stay indoors until I feel a little "
    "better.";
inline constexpr int MESSAGE_BOX_NUDGE = 20;

// ---- questions ----
inline constexpr std::string_view EXIT_QUESTION = "Exit to Title Screen?";
inline constexpr std::string_view SAVE_QUESTION = "Are you sure you want to save?";
inline constexpr std::string_view QUIT_QUESTION = "Are you sure you want to quit?";
inline constexpr std::string_view QUIT_JOB_QUESTION = "Do you want to quit this job?";
inline constexpr std::string_view SAVE_SOUND = "incbin::Data/sound/bell_positive_25.wav";

// ---- the outing box by health ----
inline constexpr int SICK_HEALTH = 45;  // at or below: the sick box instead
inline constexpr int FIT_HEALTH = 75;   // above: the first picture
inline constexpr std::string_view OUTING_BUTTON = "button_outside";
inline constexpr std::string_view OUTING_FIT = "box_shoes01";
inline constexpr std::string_view OUTING_TIRED = "box_shoes02";
inline constexpr std::string_view OUTING_AT_LIMIT = "box_shoes03";

// ---- the rest menu ----
inline constexpr std::string_view REST_BOX = "box_sleep";
inline constexpr std::string_view REST_SLEEP = "button_sleep";
inline constexpr std::string_view REST_SAVE = "button_save";
inline constexpr std::string_view REST_QUIT = "button_quitgame";

// ---- tint ----
inline constexpr int DAY_TINT = 255;
inline constexpr int NIGHT_TINT = 150;
inline constexpr int VICTORY_TINT_END = 155;  // the darkening stops at or below this

// ---- the victory ----
inline constexpr float PULSE_TOP = 1.3f;
inline constexpr float PULSE_BOTTOM = 1.0f;
inline constexpr float PULSE_PER_SECOND = 1.3f;
inline constexpr float DARKEN_PER_SECOND = 100.0f;
inline constexpr std::string_view VICTORY_SPEECH = "Win";

// ---- action codes answered by the action dialog ----
namespace code {
inline constexpr int NONE = 0;
inline constexpr int DIALOG_EXIT = 1;
inline constexpr int WORK = 2;
inline constexpr int POSTS = 3;
inline constexpr int OUTSIDE = 4;
inline constexpr int MEMORY_MATCH = 5;
inline constexpr int CRAFT = 6;
inline constexpr int SLEEP = 7;
inline constexpr int SAVE = 8;
inline constexpr int CLOSE = 9;
inline constexpr int LOOK_FOR_JOBS = 10;
inline constexpr int WORK_ON_JOB = 11;
inline constexpr int PERSONAL_PROJECTS = 12;
inline constexpr int APPLY = 13;
inline constexpr int WORK_TURN = 14;
inline constexpr int QUIT_JOB = 15;
inline constexpr int INVENTORY = 48;
inline constexpr int HELP = 49;
inline constexpr int QUIT_GAME = 50;
inline constexpr int WORD_GAME = 57;
}  // namespace code

}  // namespace hub
