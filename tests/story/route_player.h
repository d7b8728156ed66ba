#pragma once
// Plays a route through the running game: a new game from the opening, each visit entered
// through the itinerary and played page by page with clicks, calls answered at the hub, and the
// route's preparations made through the model. Faults are collected with the route file's line
// rather than stopping at the first, so a broken route says at once where it went wrong.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/scenes/closing_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "platform/random.h"
#include "tests/story/route.h"
#include "tests/support/story_run.h"
#include "tests/support/travel_items.h"

namespace story {

// The counts that decide the ending and the lines that lead to them. They change only on the
// pages; a count the route does not expect otherwise must stay at its new-game value.
inline constexpr std::array<const char*, 14> kStoryKeys{"Comic - NAMED",
                                                        "Tobias - Friendship",
                                                        "Player_Story",
                                                        "New to Gallery",
                                                        "Play Perfect Ending - Harly",
                                                        "Play Perfect Ending - Tobias",
                                                        "Play Perfect Ending - Isolde",
                                                        "Comic - TYPE A",
                                                        "Comic - TYPE B",
                                                        "Comic - TYPE C",
                                                        "Comic - TYPE D",
                                                        "Know Odile",
                                                        "Tobias - Counter",
                                                        "Unlock Book"};
inline constexpr const char* kGalleryKey = "New to Gallery";

// The endings-seen entries each ending page marks.
struct EndingMarks {
    const char* page;
    std::array<int, 2> entries;
};
inline constexpr std::array<EndingMarks, 16> kEndingMarks{{
    {"Ending_Hartley01", {0, -1}},
    {"Ending_Tobias01", {1, -1}},
    {"Ending_Isolde01", {2, -1}},
    {"Ending_Dressmaker01", {3, 13}},
    {"Ending_Generic02", {4, -1}},
    {"Ending_Generic03", {5, -1}},
    {"Ending_Generic04", {6, -1}},
    {"Ending_Generic05", {7, -1}},
    {"Ending_Generic06", {8, -1}},
    {"Ending_Generic07", {9, -1}},
    {"Ending_Generic08", {10, -1}},
    {"Ending_Generic09", {11, -1}},
    {"Ending_Generic10", {12, -1}},
    {"Ending_Generic11", {13, -1}},
    {"Ending_Generic01", {14, -1}},
    {"Ending_Generic12", {15, -1}},
}};

// The game's own generator, except that the phone's draw among the calls that are due can be
// steered to one call: the draw asked for while the call screen holds that many calls.
class SteeredRandom : public platform::RandomSource {
public:
    explicit SteeredRandom(platform::RandomSource& real) : real_(real) {}

    // The next draw among the due calls gives this call's page, when it is among them.
    void SteerCallTo(const std::string& page) { wanted_ = page; }

    int Int(int lo, int hi) override {
        if (!wanted_.empty() && lo == 0) {
            const auto& calls = PhoneCallScreen->AvailableCalls;
            if (static_cast<std::size_t>(hi) + 1 == calls.size()) {
                for (std::size_t i = 0; i < calls.size(); ++i) {
                    if (calls[i] && PageFileName(calls[i]->dif_addy) == wanted_ + ".dif") {
                        wanted_.clear();
                        return static_cast<int>(i);
                    }
                }
            }
        }
        return real_.Int(lo, hi);
    }
    double Unit() override { return real_.Unit(); }
    void Seed(std::uint32_t seed) override { real_.Seed(seed); }

private:
    platform::RandomSource& real_;
    std::string wanted_;
};

class RoutePlayer : public StoryRun {
public:
    ~RoutePlayer() override { platform::SetRandomSource(nullptr); }

protected:
    // Every fault met, "file:line: reason".
    std::vector<std::string> faults;
    // The pages shown on the way, in order, and the ending's pages.
    std::vector<std::string> pages;
    std::vector<std::string> ending_pages;
    // The first page of each visit and call, in order: the directory pages the route opened.
    std::vector<std::string> openers;
    int visits = 0;
    int calls = 0;

    static std::int32_t Count(const std::string& item) {
        const auto found = Player->FindItem(item);
        return found ? found->count : -1;
    }

    // Plays the route's steps from a new game; false at the first step that could not be
    // played (the faults say why).
    bool PlaySteps(Route& route) {
        route_ = &route;
        // The same draws on every run, so that a route shows the same pages each time.
        platform::SetRandomSource(&random_);
        platform::SeedRandom(kRouteSeed);
        // A frame as the real program draws them; the drawing is not recorded.
        frame_ms = 16;
        graphics.SetRecording(false);
        if (!PlayOpeningToHub(FirstChoice, &pages)) {
            faults.push_back(route.file + ": the new game did not reach the hub");
            return false;
        }
        for (RouteStep& step : route.steps) {
            const std::size_t before = faults.size();
            const auto keys = Keys();
            if (step.kind == StepKind::Visit) {
                Visit(step);
            } else if (step.kind == StepKind::Call) {
                Call(step);
            } else {
                Prepare(step);
                if (Keys() != keys) faults.push_back(Where(step) + "a preparation changed a story key");
            }
            CheckTravelItems(step);
            if (faults.size() != before) return false;
        }
        for (const ChoiceRule& rule : route.rules) {
            if (!rule.shown) faults.push_back(Where(rule) + "page " + rule.page + " was never shown");
        }
        return faults.empty();
    }

    // Checks the keys the route expects, and that every other key is as a new game has it.
    void CheckKeys() {
        const Route& route = *route_;
        std::map<std::string, std::int32_t> expected;
        for (const char* key : kStoryKeys) expected[key] = std::string(key) == kGalleryKey ? 1 : 0;
        for (const auto& [item, count] : route.expect) expected[item] = count;
        for (const auto& [item, count] : expected) {
            if (Count(item) != count) {
                faults.push_back(route.file + ": \"" + item + "\" is " + std::to_string(Count(item)) + ", expected " +
                                 std::to_string(count));
            }
        }
    }

    // Money at the winning amount, home again through the itinerary, and the hub's own check
    // for the win; then the ending plays to the end-of-game choice. False when it never gets
    // there.
    bool Win() {
        Player->money = TPlayer::WINNING_AMOUNT;
        if (!ReachItinerary() || !ClickButton("button_exit")) return Fault("the heroine did not come home to win");
        // Sounds end as they would: the coins and the spoken cheer.
        for (int i = 0; i < 3000 && Game->CurrentTScreen != ClosingScreen.Base(); ++i) {
            audio.FinishAll();
            Frame();
        }
        if (!FramesUntilCurrent(ClosingScreen)) return Fault("the win did not lead to the ending");
        if (PlayScene(*ClosingScreen, FirstChoice, &ending_pages, 30) != EndSaveOptionScreen.Base()) {
            return Fault("the ending did not lead to the end-of-game choice");
        }
        return FramesUntilCurrent(EndSaveOptionScreen) || Fault("the end-of-game choice did not open");
    }

    // The ending's first page and the endings-seen entries it marked, against the route's.
    void CheckEnding() {
        const Route& route = *route_;
        if (ending_pages.empty() || ending_pages.front() != route.ending + ".dif") {
            faults.push_back(route.file + ": the ending is " + (ending_pages.empty() ? "none" : ending_pages.front()) +
                             ", expected " + route.ending);
            return;
        }
        const auto marks = std::find_if(kEndingMarks.begin(), kEndingMarks.end(),
                                        [&](const EndingMarks& m) { return route.ending == m.page; });
        if (marks == kEndingMarks.end()) {
            faults.push_back(route.file + ": " + route.ending + " is no ending");
            return;
        }
        for (std::size_t entry = 0; entry < Player->endingsviewed.size(); ++entry) {
            const bool marked = std::find(marks->entries.begin(), marks->entries.end(), static_cast<int>(entry)) !=
                                marks->entries.end();
            if ((Player->endingsviewed[entry] != 0) != marked) {
                faults.push_back(route.file + ": endingsviewed[" + std::to_string(entry) + "] is " +
                                 std::to_string(Player->endingsviewed[entry]));
            }
        }
    }

private:
    bool Fault(const std::string& reason) {
        faults.push_back(route_->file + ": " + reason);
        return false;
    }

    std::vector<std::int32_t> Keys() const {
        std::vector<std::int32_t> counts;
        for (const char* key : kStoryKeys) counts.push_back(Count(key));
        return counts;
    }

    // The choice the route makes on the page: its rule for the page (this visit's first), else
    // the first active choice.
    int Choose(const ShownPage& page, std::vector<ChoiceRule>& local) {
        const std::string name = detail::PageName(page.name);
        for (auto* rules : {&local, &route_->rules}) {
            for (ChoiceRule& rule : *rules) {
                if (rule.page != name) continue;
                rule.shown = true;
                for (int k = 0; k < 4; ++k) {
                    const bool match =
                        rule.number ? k == rule.number - 1 : page.texts[k].find(rule.text) != std::string::npos;
                    if (match && page.active[k]) return k;
                }
                faults.push_back(Where(rule) + "the choice is not active on " + name);
                return FirstChoice(page);
            }
        }
        return FirstChoice(page);
    }

    void Visit(RouteStep& step) {
        static constexpr TItineraryScreen::Venue kVenues[] = {
            TItineraryScreen::Venue::Library, TItineraryScreen::Venue::Museum, TItineraryScreen::Venue::Park};
        const int place = detail::IndexOf(detail::kPlaces, step.name);
        TDialogScreen* scene = GoOut(kVenues[place]);
        if (!scene) {
            faults.push_back(Where(step) + "she could not go out to the " + step.name);
            return;
        }
        std::vector<std::string> shown;
        const ScreenPtr next = PlayScene(
            *scene, [&](const ShownPage& page) { return Choose(page, step.rules); }, &shown, 80);
        pages.insert(pages.end(), shown.begin(), shown.end());
        ++visits;
        if (!shown.empty()) openers.push_back(shown.front());
        if (!step.entry.empty() && (shown.empty() || shown.front() != step.entry + ".dif")) {
            faults.push_back(Where(step) + "the " + step.name + " opened with " +
                             (shown.empty() ? "no page" : shown.front()) + ", not " + step.entry);
        }
        if (next != MainScreen.Base() || !FramesUntilCurrent(MainScreen)) {
            faults.push_back(Where(step) + "the visit did not end at home; last page " +
                             (shown.empty() ? "none" : shown.back()));
        }
        for (const ChoiceRule& rule : step.rules) {
            if (!rule.shown) faults.push_back(Where(rule) + "page " + rule.page + " was not shown on this visit");
        }
    }

    void Call(RouteStep& step) {
        if (!MainScreen->PhoneCallDialog && !ComeHomeAgain()) {
            faults.push_back(Where(step) + "she could not come home for the call");
            return;
        }
        random_.SteerCallTo(step.entry);
        if (!AnswerPhone()) {
            faults.push_back(Where(step) + "the phone did not ring (is it prepared due?)");
            return;
        }
        std::vector<std::string> shown;
        const ScreenPtr next = PlayScene(
            *PhoneCallScreen, [&](const ShownPage& page) { return Choose(page, step.rules); }, &shown, 80);
        random_.SteerCallTo("");
        pages.insert(pages.end(), shown.begin(), shown.end());
        ++calls;
        if (!shown.empty()) openers.push_back(shown.front());
        if (!step.entry.empty() && (shown.empty() || shown.front() != step.entry + ".dif")) {
            faults.push_back(Where(step) + "the call was " + (shown.empty() ? "none" : shown.front()) + ", not " +
                             step.entry + " (is it due?)");
        }
        for (const ChoiceRule& rule : step.rules) {
            if (!rule.shown) faults.push_back(Where(rule) + "page " + rule.page + " was not shown on this call");
        }
        if (next != MainScreen.Base() || !FramesUntilCurrent(MainScreen)) {
            faults.push_back(Where(step) + "the call did not end at home");
        }
    }

    void Prepare(const RouteStep& step) {
        TPlayer& heroine = *Player;
        switch (step.kind) {
            case StepKind::Money: heroine.money = step.value; break;
            case StepKind::Stat: SetStat(heroine, step.name, step.value); break;
            case StepKind::Calendar: MoveCalendar(step.value, step.turn); break;
            case StepKind::Phone: GameTime->turn = -1; break;
            case StepKind::Finish:
                if (!FinishProject(step.name)) {
                    faults.push_back(Where(step) + "the project \"" + step.name + "\" is not open to her");
                }
                break;
            default: break;
        }
    }

    static void SetStat(TPlayer& heroine, const std::string& stat, std::int32_t value) {
        if (stat == "technical") {
            heroine.technicalskill = value;
            heroine.CalculateTechnicalLevel();
        } else if (stat == "social") {
            heroine.socialskill = value;
            heroine.CalculateSocialLevel();
        } else if (stat == "health") {
            heroine.Health = value;
        } else if (stat == "stress") {
            heroine.stress = value;
        } else if (stat == "inspiration") {
            heroine.inspiration = value;
        } else if (stat == "renown") {
            heroine.renown = value;
            heroine.CalculateRenownLevel();
        }
    }

    // On to the next moment with that weekday and part of the day; now, if it is that moment.
    static void MoveCalendar(int weekday, int turn) {
        TGameTime& time = *GameTime;
        if (time.dwe != weekday || time.onturn > turn) {
            int days = (weekday - static_cast<int>(time.dwe) + TGameTime::DAYS_IN_WEEK) % TGameTime::DAYS_IN_WEEK;
            if (days == 0) days = TGameTime::DAYS_IN_WEEK;
            time.UpDateTime(static_cast<std::uint16_t>(days));
        }
        time.onturn = turn;
    }

    void CheckTravelItems(const RouteStep& step) {
        for (const std::string& fault : TravelItemFaults(*Player)) faults.push_back(Where(step) + fault);
    }

    static constexpr std::uint32_t kRouteSeed = 20261217;
    Route* route_ = nullptr;
    SteeredRandom random_{platform::GetRandom()};
};

}  // namespace story
