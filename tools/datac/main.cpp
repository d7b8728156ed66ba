// datac: compiles the content sources into the game's item, task and page files, checks the
// story they make, and writes its readable script.
//
//   datac --content DIR --manifest FILE --fonts FONT_DIR (--out DATA_DIR [--stamp FILE] | --check)
//         [--override DATA_DIR] [--script SCRIPT_DIR]
//
// The pages are laid out with the generated fonts. Page files in the override folder's
// "dif files" (which replace compiled pages in the game) are checked too. Every problem is
// printed as "file:line: message"; any problem fails the run and writes nothing.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/datac/checks.h"
#include "tools/datac/output.h"
#include "tools/storycheck/story.h"

namespace {

constexpr const char* kUsage =
    "usage: datac --content DIR --manifest FILE --fonts DIR (--out DATA_DIR [--stamp FILE] | --check) "
    "[--override DATA_DIR] [--script DIR]\n";

// Checks the story and the page files placed by hand; false when there are errors. Warnings are
// printed and pass.
bool CheckStory(const storycheck::Story& story, const datac::AssetNames& assets, const storycheck::StoryFonts& fonts,
                const std::string& override_folder, const storycheck::LayoutFigures& layout) {
    const auto started = std::chrono::steady_clock::now();
    storycheck::Report report = storycheck::CheckStory(story, assets, fonts);
    if (!override_folder.empty()) {
        for (auto& finding : storycheck::CheckPageFiles(override_folder + "/dif files")) {
            report.findings.push_back(std::move(finding));
        }
    }
    for (const auto& finding : report.findings) std::fprintf(stderr, "%s\n", finding.Text().c_str());
    const auto& f = report.figures;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "datac: story of %d pages, %d words; from the %d entries to an end page %.2f pages on average "
        "(shortest ways %.2f); shortest opening %d, tutorial %d, ending %d; %d error(s), %d warning(s) in "
        "%.0f ms\n",
        f.pages, f.words, f.entries, f.entry_path, f.entry_shortest, f.opening_path, f.tutorial_path, f.shortest_ending,
        report.Count(storycheck::Severity::Error), report.Count(storycheck::Severity::Warning), ms);
    std::string dropped;
    for (const std::string& page : layout.paragraph_rows_dropped) dropped += (dropped.empty() ? "" : ", ") + page;
    std::printf(
        "datac: layout: most rows %d (%s), widest line to x %.1f (%s); %zu page(s) without paragraph rows%s%s\n",
        layout.most_rows, layout.most_rows_page.c_str(), layout.widest_end, layout.widest_page.c_str(),
        layout.paragraph_rows_dropped.size(), dropped.empty() ? "" : ": ", dropped.c_str());
    return report.Count(storycheck::Severity::Error) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content_folder = "content", manifest, out, stamp, fonts_folder, script, override_folder;
    bool check_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--content" && has_value) {
            content_folder = argv[++i];
        } else if (arg == "--manifest" && has_value) {
            manifest = argv[++i];
        } else if (arg == "--out" && has_value) {
            out = argv[++i];
        } else if (arg == "--stamp" && has_value) {
            stamp = argv[++i];
        } else if (arg == "--fonts" && has_value) {
            fonts_folder = argv[++i];
        } else if (arg == "--override" && has_value) {
            override_folder = argv[++i];
        } else if (arg == "--script" && has_value) {
            script = argv[++i];
        } else if (arg == "--check") {
            check_only = true;
        } else {
            std::fprintf(stderr, "%s", kUsage);
            return 2;
        }
    }
    if (manifest.empty() || fonts_folder.empty() || (out.empty() && !check_only)) {
        std::fprintf(stderr, "datac: --manifest, --fonts and --out (or --check) are needed\n");
        return 2;
    }
    std::string error;
    const storycheck::StoryFonts fonts = storycheck::LoadStoryFonts(fonts_folder, error);
    if (!error.empty()) {
        std::fprintf(stderr, "datac: %s\n", error.c_str());
        return 1;
    }
    datac::Diagnostics diagnostics;
    datac::Content content = datac::CompileContent(content_folder, diagnostics);
    const storycheck::LayoutFigures layout = storycheck::LayOutStory(content, fonts, diagnostics);
    const datac::AssetNames assets = datac::ReadAssetNames(manifest, diagnostics);
    datac::CheckContent(content, assets, diagnostics);
    for (const auto& problem : diagnostics.Problems()) std::fprintf(stderr, "%s\n", problem.Text().c_str());
    const storycheck::Story story = storycheck::ReadStory(content);
    const bool story_ok = CheckStory(story, assets, fonts, override_folder, layout);
    if (!diagnostics.Ok() || !story_ok) {
        std::fprintf(stderr, "datac: %zu problem(s) in the sources%s; nothing written\n", diagnostics.Problems().size(),
                     story_ok ? "" : " and errors in the story");
        return 1;
    }
    if (!script.empty()) {
        if (storycheck::WriteStoryScript(story, script, error) < 0) {
            std::fprintf(stderr, "datac: %s\n", error.c_str());
            return 1;
        }
    }
    if (check_only) return 0;
    const int written = datac::WriteDataFiles(datac::BuildDataFiles(content), out, error);
    if (written < 0) {
        std::fprintf(stderr, "datac: %s\n", error.c_str());
        return 1;
    }
    if (!stamp.empty()) std::ofstream(stamp, std::ios::trunc) << "ok\n";
    return 0;
}
