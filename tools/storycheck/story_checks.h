#pragma once
// The checker's passes over the story model, each adding its findings.
#include <string>
#include <vector>

#include "tools/storycheck/story_model.h"

namespace storycheck {

class Findings {
public:
    explicit Findings(std::vector<Finding>& out) : out_(out) {}
    void Add(Rule rule, const std::string& page, const std::string& field, const datac::Where& where,
             const std::string& reason) {
        out_.push_back({rule, page, field, reason, where});
    }

private:
    std::vector<Finding>& out_;
};

// Tokens, characters, widths, command arguments and the names commands and pictures use.
void CheckTexts(const Story& story, const StoryModel& model, const datac::AssetNames& assets, const StoryFonts& fonts,
                Findings& findings);
// Reachability, dead ends, endings, paying loops, fades and cross-fades.
void CheckFlow(const Story& story, const StoryModel& model, const datac::AssetNames& assets, Findings& findings);
// When directory pages open: calendar fields, music, fallbacks, first visits, renown ranges.
void CheckRequirements(const Story& story, const StoryModel& model, Findings& findings);
// Pages, words and path lengths, with warnings where paths run short.
Figures MeasureStory(const Story& story, const StoryModel& model, Findings& findings);

// Whether a page's opening scan passes at this time of day (0 day, 1 night) and weekday.
bool OpensAt(const TDIF_File& page, int time, int weekday);
// Whether the page asks for items, money or statistics.
bool HasHeldRequirements(const TDIF_File& page);

}  // namespace storycheck
