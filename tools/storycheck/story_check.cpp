/*
 * Builds one model of the story, runs the text, flow and requirement checks over it, then measures
 * the story, with everything gathered in one report.
 */
#include "tools/storycheck/story_checks.h"

namespace storycheck {

Report CheckStory(const Story& story, const datac::AssetNames& assets, const StoryFonts& fonts) {
    Report report;
    Findings findings(report.findings);
    const StoryModel model = BuildStoryModel(story);
    CheckTexts(story, model, assets, fonts, findings);
    CheckFlow(story, model, assets, findings);
    CheckRequirements(story, model, findings);
    report.figures = MeasureStory(story, model, findings);
    return report;
}

}  // namespace storycheck
