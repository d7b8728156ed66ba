/*
 * Tops up the shared image and sound banks with fixed lists of names, so that later lookups by
 * name succeed. The two banks are handled separately: a bank that does not exist is passed over,
 * and a name already held is left as it is. The pictures go in with the centred handle, the sounds
 * as .ogg entries.
 */
#include "game/hub/hub_bank_entries.h"

#include <array>
#include <string>
#include <string_view>

#include "framework/shell/image_bank.h"
#include "framework/shell/sound_bank.h"

namespace {

// Pictures handed out with the handle at the centre.
constexpr std::array<std::string_view, 53> PICTURES = {
    "shadow_blend01", "shadow_blend02", "main_foreground", "main_bank", "frame_day",
    "frame_night", "meter_hartley01", "meter_hartley02", "meter_hartley03", "meter_isolde01",
    "meter_isolde02", "meter_isolde03", "meter_tobias01", "meter_tobias02", "meter_tobias03",
    "meter_tobias04", "meter_tobias05", "meter_dress01", "meter_dress02", "statbar_back",
    "statbar_bar", "statbar_bar_red", "statbar_bar_yellow", "statbar_text",
    "statbar_text_leveler01", "statbar_text_leveler02", "statbar_text_leveler03",
    "statbar_text_leveler04", "statbar_text_leveler05", "statbar_text_leveler06",
    "statbar_text_leveler07", "statbar_text_leveler08", "statbar_text_leveler09",
    "statbar_text_leveler10", "seperation", "emotes_accept", "emotes_cancel_no_selection",
    "emotes_decline01", "emotes_decline02", "emotes_decline03", "emotes_fail", "emotes_ponder",
    "emotes_select", "message_icon02", "phone_icon01", "phone_icon02", "please_wait01",
    "please_wait02", "locks_active", "locks_off", "progress_back", "progress_cover",
    "bar_progress"};
constexpr std::array<std::string_view, 2> OGG_SOUNDS = {"Win", "phone_ring"};
constexpr int AUTO_FLAGS = -1;
constexpr int CENTRED = 1;

}  // namespace

int LoadHubBankEntries() {
    if (ImageBank) {
        for (std::string_view name : PICTURES) {
            const std::string picture(name);
            if (!ImageBank->FindTImage(picture)) ImageBank->Load(picture, "", AUTO_FLAGS, CENTRED);
        }
    }
    if (SoundBank) {
        // Ext belongs to the bank and not to this call, so the old value is kept and put back
        // after the loop. Without that, later loads through the bank would find ".ogg" still set.
        const std::string ext = SoundBank->Ext;
        SoundBank->Ext = ".ogg";
        for (std::string_view name : OGG_SOUNDS) {
            const std::string sound(name);
            if (SoundBank->Entries.find(sound) == SoundBank->Entries.end()) {
                SoundBank->Load(sound, 1.0f, 1.0f, "", 0);
            }
        }
        SoundBank->Ext = ext;
    }
    // The result is 0 even when a bank was absent and nothing was loaded.
    return 0;
}
