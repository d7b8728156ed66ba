// storywalk: plays many seeded random games over the compiled story and reports what went
// wrong, which directory pages no game opened, and how many pages were reached.
//
//   storywalk --content DIR [--games N] [--days N] [--seed N] [--unvisited]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/storycheck/story_model.h"
#include "tools/storycheck/story_walk.h"

// Compiles the content folder, reads the story from it, walks it once with the chosen options and
// prints the report to stdout. Usage errors and compile diagnostics go to stderr, and each stage
// runs only if the one before it succeeded. The exit status is 2 for a bad command line, 1 when
// the content fails to compile or the walk records a problem, and 0 otherwise. Unopened entries
// and unvisited pages are only listed and leave the status alone.
int main(int argc, char** argv) {
    std::string content_folder = "content";
    storycheck::WalkOptions options;
    bool list_unvisited = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value matches no branch below, so "storywalk --games"
        // ends in the usage text.
        const bool has_value = i + 1 < argc;
        if (arg == "--content" && has_value) {
            content_folder = argv[++i];
        } else if (arg == "--games" && has_value) {
            options.games = std::atoi(argv[++i]);
        } else if (arg == "--days" && has_value) {
            options.days = std::atoi(argv[++i]);
        } else if (arg == "--seed" && has_value) {
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--unvisited") {
            list_unvisited = true;
        } else {
            std::fprintf(stderr, "usage: storywalk --content DIR [--games N] [--days N] [--seed N] [--unvisited]\n");
            return 2;
        }
    }
    datac::Diagnostics diagnostics;
    const datac::Content content = datac::CompileContent(content_folder, diagnostics);
    // Printed ahead of the Ok check, so anything collected is shown whether or not the run goes
    // on.
    for (const auto& problem : diagnostics.Problems()) std::fprintf(stderr, "%s\n", problem.Text().c_str());
    if (!diagnostics.Ok()) return 1;
    const storycheck::Story story = storycheck::ReadStory(content);
    const storycheck::WalkReport report = storycheck::WalkStory(story, options);
    std::printf("%d games of %d days (seed %u): %d visits, %d calls\n", report.games, options.days, options.seed,
                report.visits, report.calls);
    for (const auto& [kind, seen] : report.problems) {
        std::printf("PROBLEM %s: %d times, first %s\n", kind.c_str(), seen.first, seen.second.c_str());
    }
    for (storycheck::Scene scene : {storycheck::Scene::Library, storycheck::Scene::Museum, storycheck::Scene::Park,
                                    storycheck::Scene::Phone}) {
        std::string never;
        for (const std::string& name : storycheck::DirectoryPages(scene)) {
            // Directory names with no page in the story are passed over, since no game could open
            // them. Each name brings its own leading space, as " none" does, so the format has
            // none after the colon.
            if (story.pages.count(name) && !report.opened.count(name)) never += " " + name;
        }
        // The scene's enum value is the index here, so SCENE_NAMES must keep the order of Scene.
        std::printf("%s entries never opened:%s\n", std::string(storycheck::SCENE_NAMES[static_cast<int>(scene)]).c_str(),
                    never.empty() ? " none" : never.c_str());
    }
    for (const auto& [ending, count] : report.endings) std::printf("ending %s: %d\n", ending.c_str(), count);
    // Coverage is a fraction: 150 pages of 200 give 0.75, printed as 75.0%. An empty story prints
    // 0.0% instead of dividing by zero.
    std::printf("pages reached: %zu of %zu (%.1f%%)\n", report.visited.size(), story.pages.size(),
                100.0 * report.Coverage(story.pages.size()));
    if (list_unvisited) {
        for (const std::string& name : report.unvisited) std::printf("  unvisited: %s\n", name.c_str());
    }
    return report.problems.empty() ? 0 : 1;
}
