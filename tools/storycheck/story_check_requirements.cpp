// The checks on when directory pages open, and the story's figures.
#include <algorithm>
#include <deque>
#include <sstream>

#include "tools/storycheck/story_checks.h"

namespace storycheck {

namespace {

constexpr std::uint16_t kAnyTime = 2;
constexpr std::uint16_t kAnyWeekday = 7;
// With reqDOWI at 1, reqDOW names the one weekday the page stays shut; at 0 it names the one
// weekday it opens.
constexpr std::uint16_t kBarredWeekday = 1;
constexpr int kDayTime = 0;
constexpr int kNightTime = 1;
constexpr int kWeekdays = 7;
constexpr int kSunday = 0;
constexpr const char* kWeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr int kRenownIndex = 7;
constexpr int kHighestLevel = 10;
// Targets for path lengths, in pages from the first page to an end page.
constexpr double kEntryPathTarget = 3;
constexpr int kOpeningPathTarget = 10;
constexpr int kTutorialPathTarget = 6;
constexpr int kEndingPathTarget = 3;

// The counts a new game starts with.
std::int64_t NewGameCount(const Story& story, const std::string& item) {
    // An item missing from the story gives -1, kept apart from 0, which means known but not held
    // at the start.
    if (!story.items.count(item)) return -1;
    return std::find(NEW_GAME_ITEMS.begin(), NEW_GAME_ITEMS.end(), item) != NEW_GAME_ITEMS.end() ? 1 : 0;
}

// Whether the page's item requirements hold in a new game (an unknown item fails them).
bool OpensInNewGame(const Story& story, const TDIF_File& page) {
    if (page.requirementmoney > 0) return false;
    for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
        if (page.requirementitem[i].empty()) continue;
        const std::int64_t count = NewGameCount(story, page.requirementitem[i]);
        if (count < 0 || !Passes(page.requirementitembonus[i], count)) return false;
    }
    return true;
}

// Tries the 14 pairs of time and weekday and is satisfied by one shared pair. A page for Mondays
// only (reqDOW 1, reqDOWI 0) and one shut on Mondays (reqDOW 1, reqDOWI 1) share none, so the
// result is false.
bool Overlaps(const TDIF_File& a, const TDIF_File& b) {
    for (int time : {kDayTime, kNightTime}) {
        for (int day = 0; day < kWeekdays; ++day) {
            if (OpensAt(a, time, day) && OpensAt(b, time, day)) return true;
        }
    }
    return false;
}

// The item whose being held marks this page as a place's first visit, or none.
const std::string* FirstVisitItem(const TDIF_File& page) {
    for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
        const std::string& item = page.requirementitem[i];
        const bool marks =
            std::find(FIRST_VISIT_ITEMS.begin(), FIRST_VISIT_ITEMS.end(), item) != FIRST_VISIT_ITEMS.end();
        // A listed item alone is not enough: the requirement must refuse a count of 0 and accept
        // 1. A page that asks for the same item at exactly 0 gives no match. The pointer leads
        // into the page's own record and lasts no longer than it.
        if (marks && !Passes(page.requirementitembonus[i], 0) && Passes(page.requirementitembonus[i], 1)) return &item;
    }
    return nullptr;
}

void CheckCalendar(const Story& story, const StoryModel& model, Findings& findings) {
    for (const auto& [name, page] : model.pages) {
        if (page.page->reqYOGI != 0) {
            findings.Add(Rule::Calendar, name, "reqYOGI", story.Locate(name, "reqYOGI"),
                         "the year never advances: keep it 0");
        }
        // OpensAt gives a meaning to 0 and 1 only and treats a page with a higher value as shut at
        // all times, so such a page can neither fill a gap nor hide a first visit in CheckVenues.
        if (page.page->reqDOWI > kBarredWeekday) {
            findings.Add(Rule::Calendar, name, "reqDOWI", story.Locate(name, "reqDOWI"),
                         "the weekday counters do not count days: keep it 0 or 1");
        }
    }
}

void CheckVenues(const Story& story, const StoryModel& model, Findings& findings) {
    for (Scene scene : {Scene::Library, Scene::Museum, Scene::Park}) {
        const std::vector<std::string> entries = DirectoryPages(scene);
        const std::string place(SCENE_NAMES[static_cast<int>(scene)]);
        std::vector<const TDIF_File*> pages;
        for (const std::string& name : entries) {
            const auto found = story.pages.find(name);
            if (found == story.pages.end()) continue;
            pages.push_back(found->second.get());
            // at() throws when the story holds a page the model lacks, so the model must be built
            // from this same story before the checks run.
            if (!model.pages.at(name).Has(PageCommandKind::LoadMusic)) {
                findings.Add(
                    Rule::EntryMusic, name, "text", story.Locate(name, "Speakers_Lines", -1, 0),
                    "a " + place + " entry starts its music with \"&LOADMUSIC ...&\", or the hub's track plays on");
            }
        }
        if (pages.empty()) continue;
        for (int time : {kDayTime, kNightTime}) {
            for (int day = 0; day < kWeekdays; ++day) {
                // One page free of held requirements is enough for a slot, since nothing the
                // player owns or lacks can then shut the place. Pages with such requirements are
                // passed over even when a new game would meet them.
                const bool open = std::any_of(pages.begin(), pages.end(), [&](const TDIF_File* page) {
                    return !HasHeldRequirements(*page) && OpensAt(*page, time, day);
                });
                if (open) continue;
                findings.Add(Rule::Fallback, entries.front(), "time/weekday", story.Locate(entries.front(), ""),
                             "no " + place + " entry without item, money or statistic requirements opens on " +
                                 kWeekdayNames[day] + (time == kNightTime ? " nights" : " days"));
            }
        }
        // The scan takes the first page that opens: an earlier page open in a new game would
        // hide the first visit.
        for (std::size_t f = 0; f < entries.size(); ++f) {
            const auto first = story.pages.find(entries[f]);
            if (first == story.pages.end()) continue;
            const std::string* item = FirstVisitItem(*first->second);
            if (!item) continue;
            for (std::size_t e = 0; e < f; ++e) {
                const auto earlier = story.pages.find(entries[e]);
                if (earlier == story.pages.end() || FirstVisitItem(*earlier->second)) continue;
                // Both conditions are needed before the earlier page can win the scan. A daytime
                // page and a first-visit page for nights never compete, and a page that needs an
                // item the new game lacks is not open yet.
                if (!Overlaps(*earlier->second, *first->second) || !OpensInNewGame(story, *earlier->second)) continue;
                findings.Add(Rule::FirstVisit, entries[e], "requirementitem", story.Locate(entries[e], ""),
                             "sorts before the first-visit page " + entries[f] + " and opens in a new game: require '" +
                                 *item + "' exactly 0");
            }
        }
    }
}

void CheckStartPages(const Story& story, Findings& findings) {
    for (const std::string& name : DirectoryPages(Scene::Opening)) {
        const auto found = story.pages.find(name);
        if (found == story.pages.end()) continue;
        const TDIF_File& page = *found->second;
        if (!OpensAt(page, kDayTime, kSunday) || !OpensInNewGame(story, page)) {
            findings.Add(Rule::StartPages, name, "time/weekday", story.Locate(name, ""),
                         "the opening plays on day 1, a Sunday morning, in a new game: it must open then");
        }
    }
    for (const std::string& name : DirectoryPages(Scene::Tutorial)) {
        const auto found = story.pages.find(name);
        if (found == story.pages.end()) continue;
        const TDIF_File& page = *found->second;
        // The raw fields are read because OpensAt answers for one slot only. reqDOWI needs no test
        // here: 0 and 1 make no difference once reqDOW is 7, and CheckCalendar reports anything
        // higher.
        if (page.reqTOD != kAnyTime || page.reqDOW != kAnyWeekday || HasHeldRequirements(page)) {
            findings.Add(Rule::StartPages, name, "time/weekday", story.Locate(name, ""),
                         "the tutorial can be opened at any moment: no time, weekday or other requirement");
        }
    }
}

void CheckRenownRanges(const Story& story, Findings& findings) {
    for (const std::string& name : DirectoryPages(Scene::Phone)) {
        const auto found = story.pages.find(name);
        if (found == story.pages.end()) continue;
        const std::int32_t range = found->second->requirementstats[kRenownIndex];
        if (range == 0) continue;
        const std::string digits = std::to_string(range);
        // The first decimal digit is the lowest level and the rest is the highest: 46 is 4 to 6
        // and 410 is 4 to 10, while 64 fails because 6 is above 4. A single digit such as 5 has no
        // second part, so high becomes -1 and the range is refused.
        const int low = digits[0] - '0';
        const int high = digits.size() > 1 ? std::stoi(digits.substr(1)) : -1;
        if (range < 0 || digits.size() < 2 || low > high || low < 1 || high > kHighestLevel) {
            findings.Add(Rule::RenownRange, name, "requirementstats[7]",
                         story.Locate(name, "requirementstats", -1, kRenownIndex),
                         "'" + digits + "' is no renown-level range: the lowest level, then the highest (\"46\")");
        }
    }
}

// The fewest pages from a page to an end page within its visit; 0 when none is reached.
int ShortestPath(const StoryModel& model, const std::string& from) {
    // The map is both the page count and the record of pages already seen. The starting page
    // counts as 1, so a root that is itself an end page gives 1, never 0.
    std::map<std::string, int> depth{{from, 1}};
    std::deque<std::string> queue{from};
    while (!queue.empty()) {
        const std::string name = queue.front();
        queue.pop_front();
        const auto found = model.pages.find(name);
        if (found == model.pages.end()) continue;
        if (found->second.end) return depth[name];
        for (const Link& link : found->second.links) {
            if (link.kind == LinkKind::Back || depth.count(link.target)) continue;
            depth[link.target] = depth[name] + 1;
            queue.push_back(link.target);
        }
    }
    return 0;
}

// The expected number of pages from each page to an end page when every link is taken with
// the same chance; loops are followed a bounded number of rounds.
std::map<std::string, double> ExpectedPaths(const StoryModel& model) {
    // Each round carries the count one link further: a chain of 4 pages is exact after 3 rounds,
    // and a page linking only to itself grows by 1 a round and stops at 201.
    constexpr int kRounds = 200;
    std::map<std::string, double> expected;
    for (const auto& [name, page] : model.pages) expected[name] = 1;
    for (int round = 0; round < kRounds; ++round) {
        std::map<std::string, double> next;
        for (const auto& [name, page] : model.pages) {
            double sum = 0;
            int count = 0;
            for (const Link& link : page.links) {
                const auto found = expected.find(link.target);
                if (link.kind == LinkKind::Back || found == expected.end()) continue;
                sum += found->second;
                ++count;
            }
            // A page linking to an end page (1) and to a page one step before an end (2) gets 1 +
            // 3 / 2 = 2.5. Back links and links out of the model are left out of the average, and
            // a page with no others keeps 1.
            next[name] = 1 + (count ? sum / count : 0);
        }
        expected.swap(next);
    }
    return expected;
}

int CountWords(const std::string& text) {
    std::istringstream words(text);
    int count = 0;
    for (std::string word; words >> word;) ++count;
    return count;
}

}  // namespace

bool OpensAt(const TDIF_File& page, int time, int weekday) {
    if (page.reqTOD != kAnyTime && page.reqTOD != time) return false;
    // This comes before the any-weekday test, because a year requirement or a reqDOWI above 1
    // shuts the page even when reqDOW is 7.
    if (page.reqDOWI > kBarredWeekday || page.reqYOGI != 0) return false;
    if (page.reqDOW == kAnyWeekday) return true;
    return page.reqDOWI == kBarredWeekday ? page.reqDOW != weekday : page.reqDOW == weekday;
}

bool HasHeldRequirements(const TDIF_File& page) {
    if (page.requirementmoney > 0) return true;
    for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
        if (!page.requirementitem[i].empty() || page.requirementstats[i] != 0) return true;
    }
    return false;
}

void CheckRequirements(const Story& story, const StoryModel& model, Findings& findings) {
    CheckCalendar(story, model, findings);
    CheckVenues(story, model, findings);
    CheckStartPages(story, findings);
    CheckRenownRanges(story, findings);
}

Figures MeasureStory(const Story& story, const StoryModel& model, Findings& findings) {
    Figures figures;
    figures.pages = static_cast<int>(model.pages.size());
    for (const auto& [name, page] : model.pages) {
        for (int i = 0; i < TDIF_File::LINES; ++i) {
            TPageTextActions actions;
            actions.inlineValue = [](PageInlineToken, const std::string&) { return std::string("x"); };
            figures.words += CountWords(ScanPageText(page.page->Speakers_Lines[i], actions));
        }
    }
    double total = 0;
    // -1 means no closing page has been measured yet. 0 cannot serve, since ShortestPath returns
    // it for a page that reaches no end; std::max turns a leftover -1 into 0 after the loop.
    figures.shortest_ending = -1;
    const std::map<std::string, double> expected = ExpectedPaths(model);
    for (const auto& [root, scene] : model.roots) {
        if (!model.pages.count(root)) continue;
        const int path = ShortestPath(model, root);
        // The init-capture of root is needed because a C++17 lambda cannot capture a structured
        // binding directly. A path of 0, meaning no end page was reached, is below each of the
        // targets and so always warns.
        const auto warn = [&, &root = root](int target) {
            if (path >= target) return;
            findings.Add(Rule::Size, root, "", story.Locate(root, ""),
                         "the shortest way to an end page is " + std::to_string(path) + " pages; the story aims at " +
                             std::to_string(target) + " or more");
        };
        switch (scene) {
            case Scene::Opening:
                figures.opening_path = path;
                warn(kOpeningPathTarget);
                break;
            case Scene::Tutorial:
                figures.tutorial_path = path;
                warn(kTutorialPathTarget);
                break;
            case Scene::Closing:
                figures.shortest_ending = figures.shortest_ending < 0 ? path : std::min(figures.shortest_ending, path);
                warn(kEndingPathTarget);
                break;
            default:
                // at() cannot throw here: ExpectedPaths has a value for each model page, and roots
                // outside the model were skipped above. Until the division after the loop,
                // entry_shortest holds a sum.
                total += expected.at(root);
                figures.entry_shortest += path;
                ++figures.entries;
                break;
        }
    }
    figures.shortest_ending = std::max(figures.shortest_ending, 0);
    figures.entry_path = figures.entries ? total / figures.entries : 0;
    figures.entry_shortest = figures.entries ? figures.entry_shortest / figures.entries : 0;
    // The message spells out the 3 of kEntryPathTarget, so both must change together. A story with
    // no entries is not reported, as its average of 0 says nothing about length.
    if (figures.entries && figures.entry_path < kEntryPathTarget) {
        findings.Add(Rule::Size, "(all entries)", "", {},
                     "the average path from an entry to an end page is below 3 pages");
    }
    return figures;
}

}  // namespace storycheck
