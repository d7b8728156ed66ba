// The checks on how pages lead into each other within a visit: every page reached and left,
// every chain ending, no loop that pays for ever, and fades that play as written.
#include <algorithm>
#include <functional>
#include <set>

#include "tools/storycheck/story_checks.h"

namespace storycheck {

namespace {

constexpr std::size_t kLoopNamesShown = 6;

// Eight names show as the first six and ", ... (8 pages)": the number is the whole group, not the
// rest. Six names or fewer are listed without a tail.
std::string Describe(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kLoopNamesShown; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > kLoopNamesShown) text += ", ... (" + std::to_string(names.size()) + " pages)";
    return text;
}

datac::Where HeaderOf(const Story& story, const std::string& page) { return story.Locate(page, "pagetype"); }

// A command's text and line, for findings about it.
std::pair<std::string, datac::Where> WhereOf(const PageModel& page, PageCommandKind kind) {
    const PageCommandAt* at = page.Find(kind);
    // A page without the command gives an empty field and a default place, so callers test Has
    // first.
    if (!at) return {"", {}};
    return {page.texts[at->text].field, page.texts[at->text].where};
}

// Each of these commands moves the page on through choice 1, so CheckLeaving asks for a link there
// but not for text.
bool FollowsChoiceOne(const PageModel& page) {
    return page.Has(PageCommandKind::Anywhere) || page.Has(PageCommandKind::Black) ||
           page.Has(PageCommandKind::CrossFade);
}

void CheckLeaving(const Story& story, const StoryModel& model, Findings& findings) {
    for (const auto& [name, page] : model.pages) {
        if (page.end) continue;
        const bool follows_one = FollowsChoiceOne(page);
        // Choices count from 0 in the model and from 1 in messages, so index 0 is "choice 1".
        if (follows_one && !page.ChoiceLeads(0)) {
            const auto [field, where] = page.Has(PageCommandKind::Anywhere) ? WhereOf(page, PageCommandKind::Anywhere)
                                        : page.Has(PageCommandKind::Black)  ? WhereOf(page, PageCommandKind::Black)
                                                                            : WhereOf(page, PageCommandKind::CrossFade);
            findings.Add(Rule::FadeLink, name, "choice 1 link", where,
                         "the page moves on through choice 1 (" + field + "), which has no link");
        }
        // A choice counts only with both text and a link. A page that follows an unlinked choice 1
        // gets the link finding, and the dead-end finding too unless another choice leads on.
        bool leaves = follows_one && page.ChoiceLeads(0);
        for (int k = 0; k < TDIF_File::CHOICES && !leaves; ++k) leaves = page.ChoiceHasText(k) && page.ChoiceLeads(k);
        if (!leaves) {
            findings.Add(Rule::DeadEnd, name, "choices", HeaderOf(story, name),
                         "no choice with text and a link, no click-anywhere and no fade: the player is stuck");
        }
    }
}

void CheckReach(const Story& story, const StoryModel& model, Findings& findings) {
    for (const auto& [name, page] : model.pages) {
        // The model's scenes tell from which starting points a page was reached; none set means no
        // way in.
        if (page.scenes.none()) {
            findings.Add(Rule::Reachable, name, "", story.Locate(name, ""),
                         "no directory page, opening, tutorial or ending leads here");
        }
    }
    // Pages that can reach an end page, grown backwards from the end pages.
    std::set<std::string> ending;
    std::vector<std::string> work;
    for (const auto& [name, page] : model.pages) {
        if (page.end) {
            ending.insert(name);
            work.push_back(name);
        }
    }
    // The links turned round: if A links to B, into[B] holds A. A page that links twice is listed
    // twice, which the set below absorbs.
    std::map<std::string, std::vector<std::string>> into;
    for (const auto& [name, page] : model.pages) {
        for (const Link& link : page.links) into[link.target].push_back(name);
    }
    while (!work.empty()) {
        const std::string name = work.back();
        work.pop_back();
        for (const std::string& previous : into[name]) {
            // insert succeeds once per page, so each page is expanded once and loops cannot keep
            // the walk going. With A to B to an end page, the end page brings in B and B brings in
            // A.
            if (ending.insert(previous).second) work.push_back(previous);
        }
    }
    for (const auto& [name, page] : model.pages) {
        // This catches pages that link only among themselves: each has a way out, so CheckLeaving
        // accepts them, yet none of them gets to an end.
        if (!ending.count(name)) {
            findings.Add(Rule::EndReachable, name, "", story.Locate(name, ""),
                         "no end page can be reached from here: the visit never ends");
        }
    }
}

void CheckEndings(const Story& story, const StoryModel& model, Findings& findings) {
    // Shared by all the endings, so an end page that two of them lead to is checked once; `seen`
    // below starts afresh for each ending.
    std::set<std::string> reported;
    for (std::string_view ending : ENDING_PAGES) {
        const auto first = model.pages.find(std::string(ending));
        if (first == model.pages.end()) continue;
        if (first->second.pays) {
            // Finds the first valid paying command to give the finding its place. `at` is used
            // unchecked afterwards, so `pays` may be set only for a page with a command of these
            // five kinds; a new paying kind must be added here as well.
            const PageCommandAt* at = nullptr;
            for (const PageCommandAt& c : first->second.commands) {
                if (!at && c.command.valid &&
                    (c.command.kind == PageCommandKind::Money || c.command.kind == PageCommandKind::AddItem ||
                     c.command.kind == PageCommandKind::SubItem || c.command.kind == PageCommandKind::Stat ||
                     c.command.kind == PageCommandKind::Sell)) {
                    at = &c;
                }
            }
            findings.Add(
                Rule::Ending, first->first, first->second.texts[at->text].field, first->second.texts[at->text].where,
                "an ending's first page is laid out twice, so it changes no money, items, statistics or sales");
        }
        std::vector<std::string> work{first->first};
        std::set<std::string> seen;
        while (!work.empty()) {
            const std::string name = work.back();
            work.pop_back();
            if (!seen.insert(name).second) continue;
            const auto found = model.pages.find(name);
            if (found == model.pages.end()) continue;
            const PageModel& page = found->second;
            for (const Link& link : page.links) work.push_back(link.target);
            // The links were queued before this test, so the walk also goes on through pages that
            // are not checked themselves. The order matters here too: only end pages get into
            // `reported`.
            if (!page.end || !reported.insert(name).second) continue;
            if (!page.Has(PageCommandKind::Anywhere)) {
                findings.Add(
                    Rule::Ending, name, "text", story.Locate(name, ""),
                    "the closing's end page is left by \"&ANYWHERE&\", the only way to the end-of-game choice");
            }
            for (int k = 0; k < TDIF_File::CHOICES; ++k) {
                // Slots 0 and 1 hold the choice's text and slot 2 its link, so text is a finding
                // even when the choice leads nowhere.
                if (!page.page->Selection(k)[0].empty() || !page.page->Selection(k)[1].empty()) {
                    findings.Add(Rule::Ending, name, "choice " + std::to_string(k + 1) + " text",
                                 story.Locate(name, "text", k, 0),
                                 "a closing end page shows no choices: a choice would lead back to the hub");
                }
            }
        }
    }
}

// Strongly connected groups of pages, by Tarjan's method without recursion.
std::vector<std::vector<std::string>> Loops(const StoryModel& model) {
    // `index` numbers pages as they are first met; `low` is the smallest number known to be
    // reachable within the open group. For A to B to C to A, the numbers are 0, 1 and 2; C meets A
    // and gets low 0, which passes back to B and A. A's low then equals its index, and C, B and A
    // come off the stack as one group.
    std::map<std::string, int> index, low;
    std::set<std::string> on_stack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> groups;
    int counter = 0;
    // Remembers which link of a page comes next, in place of a recursive call, so a long chain of
    // pages cannot exhaust the call stack.
    struct Frame {
        std::string name;
        std::size_t next = 0;
    };
    // Every page is tried as a start, since no single page need lead to all the others.
    for (const auto& [start, unused] : model.pages) {
        if (index.count(start)) continue;
        std::vector<Frame> frames{{start}};
        index[start] = low[start] = counter++;
        stack.push_back(start);
        on_stack.insert(start);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            const PageModel& page = model.pages.at(frame.name);
            if (frame.next < page.links.size()) {
                const std::string& target = page.links[frame.next++].target;
                // A link to an unknown page is passed over; the at() above would throw for it.
                if (!model.pages.count(target)) continue;
                if (!index.count(target)) {
                    index[target] = low[target] = counter++;
                    stack.push_back(target);
                    on_stack.insert(target);
                    // This may move the frames and leave `frame` dangling, so `frame` is not
                    // touched again in this round.
                    frames.push_back({target});
                } else if (on_stack.count(target)) {
                    // Only pages still on the stack count. One already taken off belongs to a
                    // finished group and must not lower this page's number.
                    low[frame.name] = std::min(low[frame.name], index[target]);
                }
                continue;
            }
            // Copied, because the frame that holds the name goes with the next line.
            const std::string done = frame.name;
            frames.pop_back();
            if (!frames.empty()) low[frames.back().name] = std::min(low[frames.back().name], low[done]);
            // A lower number means the page belongs to a group begun earlier, so it stays on the
            // stack until that group's first page is done.
            if (low[done] != index[done]) continue;
            std::vector<std::string> group;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                on_stack.erase(member);
                group.push_back(member);
            } while (member != done);
            const auto& links = model.pages.at(done).links;
            // A page outside any loop also comes out as a group of one; it is a loop only if it
            // links to itself.
            const bool self = std::any_of(links.begin(), links.end(), [&](const Link& l) { return l.target == done; });
            if (group.size() > 1 || self) {
                // Sorted, so the names in a message do not depend on the order of the walk.
                std::sort(group.begin(), group.end());
                groups.push_back(group);
            }
        }
    }
    return groups;
}

// Looks for two ways to collect a change again: a loop of links that holds a paying page, and a
// BACK command that returns to one. Each paying page of a loop gets its own finding, naming the
// whole group.
void CheckPaying(const Story& story, const StoryModel& model, Findings& findings) {
    for (const auto& group : Loops(model)) {
        for (const std::string& name : group) {
            if (!model.pages.at(name).pays) continue;
            findings.Add(Rule::PayingLoop, name, "commands", story.Locate(name, ""),
                         "changes money, items or statistics on a loop of links (" + Describe(group) +
                             "): a player could repeat it for ever");
        }
    }
    for (const auto& [name, page] : model.pages) {
        const PageCommandAt* back = page.Find(PageCommandKind::Back);
        if (!back || page.end) continue;
        const auto before = model.before.find(name);
        if (before == model.before.end()) continue;
        // BACK can return to different pages, so each one that pays is reported separately. Every
        // name here must be a page of the model, or at() throws.
        for (const std::string& previous : before->second) {
            if (!model.pages.at(previous).pays) continue;
            findings.Add(Rule::PayingBack, name, page.texts[back->text].field, page.texts[back->text].where,
                         "BACK returns to " + previous + ", which changes money, items or statistics again");
        }
    }
}

void CheckFades(const StoryModel& model, Findings& findings) {
    // A link to an unknown page counts as lacking the command, so it raises no fade finding.
    const auto has = [&](const std::string& name, PageCommandKind kind) {
        const auto found = model.pages.find(name);
        return found != model.pages.end() && found->second.Has(kind);
    };
    for (const auto& [name, page] : model.pages) {
        if (page.Has(PageCommandKind::White)) {
            const auto [field, where] = WhereOf(page, PageCommandKind::White);
            for (const Link& link : page.links) {
                // Any forward link counts for a white fade, whichever choice it belongs to; links
                // that go back are left out.
                if (link.kind != LinkKind::Back && has(link.target, PageCommandKind::White)) {
                    findings.Add(Rule::Fade, name, field, where,
                                 "its choice leads to " + link.target + ", which fades through white again");
                }
            }
            for (PageCommandKind other :
                 {PageCommandKind::Anywhere, PageCommandKind::Black, PageCommandKind::CrossFade}) {
                if (page.Has(other)) {
                    findings.Add(Rule::Fade, name, field, where,
                                 "a white fade cannot share a page with click-anywhere, BLACK or CROSSFADE");
                    // One clash is enough: a page that also holds two of these commands still gets
                    // a single finding.
                    break;
                }
            }
        }
        if (page.Has(PageCommandKind::Black) && !page.end) {
            // Unlike a white fade, BLACK moves on through choice 1, so only that link is followed.
            const std::string target = LinkTarget(page.page->Selection(0)[2]);
            if (!target.empty() && has(target, PageCommandKind::Black)) {
                const auto [field, where] = WhereOf(page, PageCommandKind::Black);
                findings.Add(Rule::Fade, name, field, where,
                             "fades to black into " + target + ", which fades to black again");
            }
        }
    }
}

void CheckCrossFades(const Story& story, const StoryModel& model, const datac::AssetNames& assets, Findings& findings) {
    for (const auto& [name, page] : model.pages) {
        if (!page.Has(PageCommandKind::CrossFade) || page.end) continue;
        const std::string target = LinkTarget(page.page->Selection(0)[2]);
        const auto found = model.pages.find(target);
        // Without a target page there is no picture or other way in to check.
        if (found == model.pages.end()) continue;
        const std::string& picture = found->second.page->supportgraphic_addy;
        if (!assets.files.count("Data/graphics/" + picture + ".jpg")) {
            findings.Add(
                Rule::CrossFadePicture, target, "supportgraphic_addy", story.Locate(target, "supportgraphic_addy"),
                "the cross-fade from " + name + " shows \"Data/graphics/" + picture + ".jpg\", which does not exist");
        }
        // A root page can be opened directly, and then no cross-fade comes before it.
        if (found->second.root) {
            findings.Add(Rule::CrossFadeTarget, target, "", story.Locate(target, ""),
                         "a directory or ending page is opened without the cross-fade from " + name);
        }
        for (const auto& [other, other_page] : model.pages) {
            for (const Link& link : other_page.links) {
                if (link.target != target) continue;
                // Only the fading page's own choice 1 is let through. If its choice 2 leads to the
                // same target, that link is reported too.
                if (other == name && link.kind == LinkKind::Choice && link.choice == 0) continue;
                findings.Add(Rule::CrossFadeTarget, target, "", story.Locate(target, ""),
                             "reached from " + other + " without the cross-fade from " + name +
                                 ", so its background never changes");
            }
        }
    }
}

}  // namespace

// The checks share the model and use nothing of each other's results; their order only sets the
// order of the findings.
void CheckFlow(const Story& story, const StoryModel& model, const datac::AssetNames& assets, Findings& findings) {
    CheckLeaving(story, model, findings);
    CheckReach(story, model, findings);
    CheckEndings(story, model, findings);
    CheckPaying(story, model, findings);
    CheckFades(model, findings);
    CheckCrossFades(story, model, assets, findings);
}

}  // namespace storycheck
