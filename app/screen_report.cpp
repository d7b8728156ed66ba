/*
 * Turns a screen's live objects into plain text lines and says whether the screen has stopped
 * moving. DescribeScreen gives the name and menu buttons, while DescribeScreenState finds the
 * screen's concrete type and passes it to the matching state function, which looks for open boxes
 * before the board or page beneath. An empty state means there is nothing to act on yet, or the
 * type has no state of its own. Nothing is kept between calls, so the caller has to compare
 * successive results to see a change.
 */
#include "app/screen_report.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

#include "framework/base/bitmap_font.h"
#include "framework/shell/fonts.h"
#include "framework/shell/screen.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/player_manager.h"
#include "game/hub/action_dialog.h"
#include "game/hub/announcement_dialog.h"
#include "game/hub/main_screen.h"
#include "game/hub/phone_call_dialog.h"
#include "game/hub/receipt_dialog.h"
#include "game/minigames/craft/craft_game_screen.h"
#include "game/minigames/memory_match/memory_match_screen.h"
#include "game/minigames/word_game/results_dialog.h"
#include "game/minigames/word_game/writing_game_screen.h"
#include "game/model/dif_file.h"
#include "game/model/game_time.h"
#include "game/scenes/dialog_screen.h"
#include "game/screens/title_screen.h"

namespace {

// Keeps a name to one field of a space-separated line. Only the space character is replaced; a tab
// or line break stays.
std::string Spaceless(std::string text) {
    for (char& c : text) {
        if (c == ' ') c = '_';
    }
    return text;
}

// A page by its name alone: no folder, no ".dif".
std::string PageName(const std::string& link) {
    static constexpr std::string_view kExtension = ".dif";
    std::string name = PageFileName(link);
    // The min keeps the subtraction from wrapping below zero when the name is shorter than the
    // extension. "intro.dif" has 9 characters, so stem is 5 and the name is cut to "intro"; a bare
    // ".dif" gives stem 0 and is left whole.
    const std::size_t stem = name.size() - std::min(name.size(), kExtension.size());
    if (stem > 0 && name.compare(stem, kExtension.size(), kExtension) == 0) name.resize(stem);
    return name;
}

// A null menu yields no lines, so callers can pass a menu without checking it. Inactive or hidden
// buttons are left out, and positions lose their fraction.
std::string ButtonLines(const std::shared_ptr<TMenu>& menu) {
    std::string lines;
    if (!menu) return lines;
    for (const auto& button : *menu) {
        if (!button || button->Active == 0 || button->visible == 0) continue;
        lines += "button " + Spaceless(button->name) + " " + std::to_string(static_cast<int>(button->x)) + " " +
                 std::to_string(static_cast<int>(button->y)) + " " + std::to_string(button->w) + " " +
                 std::to_string(button->h) + "\n";
    }
    return lines;
}

// The question and the typing prompt are tested before AwaitsPlayer, so they are reported whatever
// it answers. Otherwise the result stays empty until the scene waits for the player, and the page
// is not announced before it can be acted on.
std::string PageState(const TDialogScreen& scene) {
    if (!CurrentDif) return {};
    const std::string head = "page " + Spaceless(PageName(CurrentDif->dif_addy)) + " ";
    if (scene.DialogYesNO) return head + "question\n" + ButtonLines(scene.DialogYesNO->Menu);
    if (scene.Typing()) return head + "typing\n";
    if (!scene.AwaitsPlayer()) return {};
    if (scene.AdvancesOnClick()) return head + "anywhere\n";
    std::string lines = head + "choose\n";
    for (int k = TDialogScreen::SEL_1; k <= TDialogScreen::SEL_4; ++k) {
        TDialogScreen::TChoiceBox box;
        // The number written is k itself, so a choice without a box leaves a gap instead of
        // renumbering the ones after it.
        if (!scene.ChoiceClickBox(k, box)) continue;
        lines += "choice " + std::to_string(k) + " " + std::to_string(box.x) + " " + std::to_string(box.y) + " " +
                 std::to_string(box.w) + " " + std::to_string(box.h) + "\n";
    }
    return lines;
}

// The first match wins, so the order of the tests decides which box is reported when several are
// open at once.
std::string HubState(const TMainScreen& hub) {
    // The part of the day goes with it, so that a run sees a turn pass.
    const std::string when = GameTime
                                 ? " day " + std::to_string(GameTime->day) + " part " + std::to_string(GameTime->onturn)
                                 : std::string();
    const auto box = [&when](const char* kind, const std::shared_ptr<TMenu>& menu) {
        return "hub " + std::string(kind) + when + "\n" + ButtonLines(menu);
    };
    if (hub.playermadeamint) return box("win", nullptr);
    // The exit question is drawn alone over everything else.
    if (hub.BailDialogYesNo) return box("question", hub.BailDialogYesNo->Menu);
    if (hub.DialogYesNo) return box("question", hub.DialogYesNo->Menu);
    // These two count only while active; the object alone does not mean the message is open.
    for (const auto& message : {hub.MiniGameNightError, hub.TravelWhileSickError}) {
        if (message && message->Active != 0) return box("message", message->Menu);
    }
    if (hub.receiptdialogrunning != 0 && hub.ReceiptDialog) return box("receipt", hub.ReceiptDialog->Menu);
    if (hub.announcementdialogrunning != 0 && hub.AnnouncementDialog) {
        return box("mail", hub.AnnouncementDialog->Menu);
    }
    if (hub.PhoneCallDialog && hub.PhoneCallDialog->Active != 0) return box("phone", hub.PhoneCallDialog->Menu);
    // Reported on existence alone and after the other boxes, so while one of those is open the
    // menu is not mentioned.
    if (hub.ActionDialog) return box("menu", hub.ActionDialog->Menu);
    // With no box open the text still carries the day and part, as in "hub none day 3 part 2", so
    // a passing turn changes it.
    return box("none", nullptr);
}

// The null test comes first because Active is read through the pointer. Some dialogs here are
// tested for presence alone, so swapping one test for the other changes what is reported.
template <class Dialog>
bool Open(const std::shared_ptr<Dialog>& dialog) {
    return dialog && dialog->Active != 0;
}

// The title's quit question, its name prompts and its player list with the list's own
// questions.
std::string TitleState(const TTitleScreen& title) {
    if (Open(title.DialogYesNo)) return "title question\n" + ButtonLines(title.DialogYesNo->Menu);
    if (Open(title.EnterName)) return "title name\n" + ButtonLines(title.EnterName->Menu);
    if (Open(title.DialogHerosName)) return "title heroine\n" + ButtonLines(title.DialogHerosName->Menu);
    // The list is still active while one of its own boxes is open, so those are tested first and
    // the list's buttons are given only when none of the three is.
    if (const auto& manager = title.PlayerManager; Open(manager)) {
        if (Open(manager->DialogYesNo)) return "title players question\n" + ButtonLines(manager->DialogYesNo->Menu);
        if (Open(manager->DialogOK)) return "title players message\n" + ButtonLines(manager->DialogOK->Menu);
        if (Open(manager->EnterName)) return "title players name\n" + ButtonLines(manager->EnterName->Menu);
        return "title players\n" + ButtonLines(manager->Menu);
    }
    // Not left empty, because WriteScreenReport skips an empty state and the closing of a box
    // would go unreported.
    return "title none\n";
}

// The word game's questions (its quit button's and Escape's) and its results.
std::string WordGameState(const TWritingGameScreen& game) {
    if (game.DialogYesNo) return "game exit\n" + ButtonLines(game.DialogYesNo->Menu);
    if (Open(game.ResultsDialog)) return "game results\n" + ButtonLines(game.ResultsDialog->Menu);
    // QuitYesNo is passed as the menu itself, unlike DialogYesNo, which holds one.
    if (game.QuitYesNo) return "game question\n" + ButtonLines(game.QuitYesNo);
    if (game.GamePhase == TWritingGameScreen::PHASE_PLAYING) return "game board\n";
    return {};
}

// The memory board in play once the ready and go signs are gone, its pause panel with the quit
// question on it, its Escape question and its finish.
std::string MemoryMatchState(const TMemoryMatchScreen& game) {
    if (game.DialogYesNo) return "game exit\n" + ButtonLines(game.DialogYesNo->Menu);
    if (Open(game.FinishDialog)) return "game results\n" + ButtonLines(game.FinishDialog->Menu);
    // Tested before the pause, since the question sits on the pause panel and would be reported as
    // a plain pause whenever both are set.
    if (game.quitscreen && game.quitscreen->visible != 0) return "game question\n" + ButtonLines(game.QuitMenu);
    if (game.paused != 0) return "game pause\n" + ButtonLines(game.PauseMenu);
    if (game.runreadysequence == 0 && game.roundover == 0) return "game board\n";
    return {};
}

std::string CraftState(const TCraftGameScreen& game) {
    if (game.DialogYesNo) return "game exit\n" + ButtonLines(game.DialogYesNo->Menu);
    if (game.QuitYesNo) return "game question\n" + ButtonLines(game.QuitYesNo);
    // The outro counts as results only if the player did not quit. After quitting it falls through
    // to the next test and gives nothing.
    if (game.screenmode == TCraftGameScreen::MODE_OUTRO && game.didquit == 0) {
        return "game results\n" + ButtonLines(game.Menu);
    }
    if (game.screenmode != TCraftGameScreen::MODE_PLAY || game.gameover != 0) return {};
    // The tiles still to place: where each is, where it belongs and how far it is turned.
    std::string lines = "game board\n";
    for (std::size_t k = 0; k < game.Tile.size(); ++k) {
        const auto& tile = game.Tile[k];
        // Skipped tiles keep their numbers: with only tiles 0 and 2 active the lines say 0 and 2,
        // so a number names the same slot throughout.
        if (!tile || tile->active == 0) continue;
        // The casts drop any fraction, so a turn of 89.9 is written as 89 and the text changes
        // only when a whole number does.
        lines += "tile " + std::to_string(k) + " " + std::to_string(static_cast<int>(tile->x)) + " " +
                 std::to_string(static_cast<int>(tile->y)) + " " + std::to_string(static_cast<int>(tile->ox)) + " " +
                 std::to_string(static_cast<int>(tile->oy)) + " " + std::to_string(static_cast<int>(tile->Rotation)) +
                 "\n";
    }
    return lines;
}

}  // namespace

std::string DescribeScreen(const TScreen& screen) { return "screen " + screen.name + "\n" + ButtonLines(screen.Menu); }

// A failed cast gives null and the next type is tried. If one of these types came to derive from
// another, the derived one would have to be tested first.
std::string DescribeScreenState(const TScreen& screen) {
    if (const auto* scene = dynamic_cast<const TDialogScreen*>(&screen)) return PageState(*scene);
    if (const auto* hub = dynamic_cast<const TMainScreen*>(&screen)) return HubState(*hub);
    if (const auto* title = dynamic_cast<const TTitleScreen*>(&screen)) return TitleState(*title);
    if (const auto* words = dynamic_cast<const TWritingGameScreen*>(&screen)) return WordGameState(*words);
    if (const auto* craft = dynamic_cast<const TCraftGameScreen*>(&screen)) return CraftState(*craft);
    if (const auto* memory = dynamic_cast<const TMemoryMatchScreen*>(&screen)) return MemoryMatchState(*memory);
    return {};
}

// Settled means only that no known movement is under way: RestReport still waits for kStillFrames
// unchanged frames. Pulsing counts as rest at once, because a picture that keeps pulsing would not
// reach that count. Screens other than the hub are left to the frame count alone.
ScreenMotion ScreenSettled(const TScreen& screen) {
    if (const auto* hub = dynamic_cast<const TMainScreen*>(&screen)) {
        // The win darkens the hub, then the money pulses until the heroine has spoken.
        if (hub->playermadeamint)
            return hub->runvictoryanim || !hub->Money.runmoneyscale ? ScreenMotion::Moving : ScreenMotion::Pulsing;
        // The status bars wait off the screen, not yet sliding in, while a box of the day's
        // events or a question is open over the hub: nothing moves until it is closed.
        const bool barsWait = hub->Status.onmove == 0 && hub->Status.statusphase == 0 &&
                              (hub->receiptdialogrunning != 0 || hub->announcementdialogrunning != 0 ||
                               hub->PhoneCallDialog || hub->DialogYesNo);
        // The condition groups as (onmove reached HIDE_STATBARS, or barsWait). Below that mark
        // with no box open, the hub is Moving even if the slide has not begun.
        return hub->Status.onmove >= TMainScreen::HIDE_STATBARS || barsWait ? ScreenMotion::Settled
                                                                            : ScreenMotion::Moving;
    }
    return ScreenMotion::Settled;
}

// Each line gives font, colour, alpha and the x, y, width and height of the visible part. The text
// comes last because it may contain spaces.
std::string DescribeTexts(const std::vector<TTextDrawn>& texts) {
    std::string lines;
    for (const TTextDrawn& t : texts) {
        if (t.shadow || t.alpha <= 0.0f || t.x1 < t.x0) continue;
        // What is seen: the ink within the viewport and the screen.
        float x0 = std::max(t.x0, 0.0f), y0 = std::max(t.y0, 0.0f);
        // A text from x 780 to 830 is cut at 800 and reported as 20 wide.
        float x1 = std::min(t.x1, 800.0f), y1 = std::min(t.y1, 600.0f);
        // A viewport without width or height adds no limit, instead of cutting everything away.
        if (t.viewport_w > 0 && t.viewport_h > 0) {
            x0 = std::max(x0, static_cast<float>(t.viewport_x));
            y0 = std::max(y0, static_cast<float>(t.viewport_y));
            x1 = std::min(x1, static_cast<float>(t.viewport_x + t.viewport_w));
            y1 = std::min(y1, static_cast<float>(t.viewport_y + t.viewport_h));
        }
        // Nothing is left after the cuts: a text from x 810 to 850 ends up with x0 810 and x1 800.
        if (x1 <= x0 || y1 <= y0) continue;
        std::string text = t.text;
        // A break inside the text would split its line in the report. Each character is replaced
        // singly, so "\r\n" becomes two spaces.
        for (char& c : text) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        const std::string font = FontName(t.font);
        char head[160];
        // The near edge is rounded down and the far edge up: 10.4 to 20.2 gives x 10 and width 21
        // - 10 = 11. The text is appended afterwards, so the size of head does not limit its
        // length.
        std::snprintf(head, sizeof head, "text %s %d %d %d %.2f %d %d %d %d ", font.empty() ? "?" : font.c_str(), t.red,
                      t.green, t.blue, static_cast<double>(t.alpha), static_cast<int>(x0), static_cast<int>(y0),
                      static_cast<int>(x1 + 0.999f) - static_cast<int>(x0),
                      static_cast<int>(y1 + 0.999f) - static_cast<int>(y0));
        lines += head + text + "\n";
    }
    return lines;
}
