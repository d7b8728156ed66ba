// The gallery run's judge and printer, over the screenshots it kept (one "<state>.png" each) and
// the texts the game reported for that frame ("<state>.texts", the screen file's "text" lines):
//   gallery_tool contrast --states FILE --shots DIR --out FILE --art FILE --story-fails 0|1
//       the ground under each text (the median of its ink box's pixels that are not the ink
//       colour) against its ink: 4.5:1 for body text, 3:1 for 18 px and larger. Writes one line
//       per text and one per state; the exit status is the number of failures that count.
//   gallery_tool sheet --states FILE --shots DIR --out FILE
//       one contact sheet of every state's screenshot with its name.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas.h"
#include "gallery_states.h"
#include "image_file.h"
#include "tests/support/contrast.h"

namespace fs = std::filesystem;
using contrast::Rgb;

namespace {

// Turns the command line into name and value pairs, then runs one of two modes, both driven by the
// same state list and screenshot folder. In contrast mode each reported text is passed with its
// screenshot to Judge, which measures it; Contrast then decides whether a low result counts as a
// failure and writes the report. Sheet mode only draws, so a missing picture changes the image and
// not the exit status. Problems with the arguments are thrown as exceptions, which main turns into
// a message and a status of its own.
std::map<std::string, std::string> Options(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    for (int i = 2; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
    return opt;
}

// Throws when the option is absent, so a mode stops with the option's name instead of working on
// an empty path. A name given last with no value was never stored and ends here too.
std::string Need(const std::map<std::string, std::string>& opt, const std::string& name) {
    auto it = opt.find(name);
    if (it == opt.end()) throw std::runtime_error("missing " + name);
    return it->second;
}

// The game's single-byte text shown readably: the curly quotes, the bullet and the no-break space
// as their plain look-alikes.
std::string Printable(const std::string& text) {
    std::string out;
    // The bytes are read as unsigned because codes such as 147 would be negative in a signed char
    // and match none of the tests. Each byte gives exactly one character, and control codes become
    // '?', so a line break inside a text can't split its report line.
    for (unsigned char c : text) {
        if (c == 145 || c == 146)
            out += '\'';
        else if (c == 147 || c == 148)
            out += '"';
        else if (c == 149)
            out += '*';
        else if (c == 160)
            out += ' ';
        else if (c < 32 || c > 126)
            out += '?';
        else
            out += static_cast<char>(c);
    }
    return out;
}

// The defaults stand when no ground is found: a ratio of 0 then means "not measured", and low
// stays false.
struct Verdict {
    std::string line;
    double ratio = 0;
    bool low = false;
};

Verdict Judge(const gallery::ReportedText& t, const assetgen::Image& shot) {
    std::vector<Rgb> box;
    // The box is clipped to the picture, since a text may reach past the screen. With x 790 and w
    // 30 on an 800 px wide shot, columns 790 to 799 are read; a box wholly outside gives no
    // pixels.
    for (int y = std::max(0, t.y); y < std::min(shot.height, t.y + t.h); ++y)
        for (int x = std::max(0, t.x); x < std::min(shot.width, t.x + t.w); ++x) {
            const std::uint8_t* p = shot.At(x, y);
            box.push_back({p[0], p[1], p[2]});
        }
    Verdict v;
    std::ostringstream line;
    // Ground is given the reported ink, before blending, because the blend needs the ground first.
    const auto ground = contrast::Ground(box, t.ink);
    if (!ground) {
        line << "no ground in its box " << t.x << "," << t.y << " " << t.w << "x" << t.h;
        v.line = line.str();
        return v;
    }
    // A text drawn with alpha shows its ink blended with the ground.
    const Rgb ink = contrast::Over(t.ink, t.alpha, *ground);
    v.ratio = contrast::Ratio(ink, *ground);
    // The unrounded ratio is compared, so a text at 4.46 is low against 4.5 although its line
    // prints 4.5:1.
    v.low = v.ratio < contrast::Needed(t.font);
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.1f:1", v.ratio);
    line << ratio << " (needs " << contrast::Needed(t.font) << ":1) " << t.font << " ink " << contrast::Describe(ink)
         << " on " << contrast::Describe(*ground) << " \"" << Printable(t.text) << "\"";
    v.line = line.str();
    return v;
}

int Contrast(const std::map<std::string, std::string>& opt) {
    const auto states = gallery::ReadStates(Need(opt, "--states"));
    const fs::path shots = Need(opt, "--shots");
    const auto art = gallery::ReadAwaitingArt(Need(opt, "--art"));
    const bool storyFails = Need(opt, "--story-fails") == "1";
    std::ofstream out(Need(opt, "--out"));
    int failures = 0, awaiting = 0;
    for (const gallery::State& state : states) {
        const fs::path png = shots / (state.name + ".png");
        const fs::path texts = shots / (state.name + ".texts");
        // Both files are needed to judge a state. If either is absent the state counts as one
        // failure and the run goes on to the next.
        if (!fs::exists(png) || !fs::exists(texts)) {
            out << state.name << ": NO SCREENSHOT\n";
            ++failures;
            continue;
        }
        const assetgen::Image shot = assetgen::ReadPng(png.string());
        const auto reported = gallery::ReadTexts(texts.string());
        // Counts each low text whatever its mark, so a state can report three below their mark
        // while adding fewer to the failures.
        int low = 0;
        // Starts above 21, the highest contrast ratio there is, so the first measured text
        // replaces it.
        double lowest = 100;
        std::string lowestText;
        // Held back until the loop ends, because the state's heading, with its count and lowest
        // ratio, is written above them.
        std::vector<std::string> lines;
        for (const auto& t : reported) {
            Verdict v = Judge(t, shot);
            std::string mark = "ok  ";
            if (v.low) {
                ++low;
                // The list is asked first, so a listed text on a story page is marked KNOWN with
                // its reason, not PAGE. Neither mark adds to the failures; with --story-fails 1 an
                // unlisted low text on a story page becomes FAIL.
                if (const std::string* reason = gallery::AwaitedArt(art, state.name, t.text, t.ink)) {
                    mark = "KNOWN";
                    ++awaiting;
                    v.line += "  [" + *reason + "]";
                } else if (state.story && !storyFails) {
                    mark = "PAGE";
                    ++awaiting;
                } else {
                    mark = "FAIL";
                    ++failures;
                }
            }
            // A ratio of 0 was not measured and would otherwise always be the lowest.
            if (v.ratio > 0 && v.ratio < lowest) {
                lowest = v.ratio;
                lowestText = Printable(t.text);
            }
            lines.push_back("  " + mark + " " + v.line);
        }
        char head[64];
        std::snprintf(head, sizeof head, "%.1f:1", lowest);
        out << state.name << ": " << reported.size() << " texts";
        if (!reported.empty()) out << ", lowest " << head << " \"" << lowestText << "\"";
        out << ", " << low << " below their mark" << (state.story ? " (a story page)" : "") << "\n";
        for (const auto& l : lines) out << l << "\n";
    }
    out << "\n"
        << failures << " failing, " << awaiting << " known (KNOWN: listed with its reason in awaiting_art.txt; "
        << "PAGE: story pages, judged once the scene art lands)\n";
    // Capped because many systems keep only the low 8 bits of an exit status, where 256 failures
    // would read as 0. It also keeps 101 free for main's errors.
    return std::min(failures, 100);
}

int Sheet(const std::map<std::string, std::string>& opt) {
    using assetgen::Canvas;
    const auto states = gallery::ReadStates(Need(opt, "--states"));
    const fs::path shots = Need(opt, "--shots");
    constexpr int kColumns = 6, kThumbW = 200, kThumbH = 150, kCellW = 208, kCellH = 172;
    // Rounds up so a part-filled last row gets its space: 7 states give (7 + 5) / 6 = 2 rows.
    const int rows = static_cast<int>((states.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCellW, rows * kCellH + 8);
    cairo_rectangle(sheet.cr(), 0, 0, sheet.Width(), sheet.Height());
    sheet.Fill(assetgen::Rgb(60, 60, 68));
    for (std::size_t i = 0; i < states.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCellW + 4;
        // The whole-number division picks the row before the conversion to double. State 7 lands
        // in column 1, row 1, at x 212 and y 176.
        const double y = static_cast<double>(i / kColumns) * kCellH + 4;
        const fs::path png = shots / (states[i].name + ".png");
        if (fs::exists(png)) {
            const assetgen::Image img = assetgen::ReadPng(png.string());
            cairo_save(sheet.cr());
            // Moving before scaling keeps x and y in sheet pixels; the other way round they would
            // shrink with the picture. An 800x600 shot is scaled by 0.25 both ways.
            cairo_translate(sheet.cr(), x, y);
            cairo_scale(sheet.cr(), static_cast<double>(kThumbW) / img.width,
                        static_cast<double>(kThumbH) / img.height);
            sheet.Paste(img, 0, 0);
            // Without this the name below, and each later cell, would be drawn moved and scaled as
            // well.
            cairo_restore(sheet.cr());
        } else {
            // A state without a screenshot keeps its cell as a red block with its name, so the gap
            // shows and the others stay in place.
            cairo_rectangle(sheet.cr(), x, y, kThumbW, kThumbH);
            sheet.Fill(assetgen::Rgb(140, 40, 40));
        }
        const std::string& name = states[i].name;
        sheet.Text(name, x + kThumbW / 2.0, y + kThumbH + 10, sheet.FitSize(name, kThumbW, 12, assetgen::Face::Dialog),
                   assetgen::Rgb(255, 255, 255), 1, assetgen::Face::Dialog);
    }
    assetgen::WritePng(Need(opt, "--out"), sheet.ToImage());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw std::runtime_error("usage: gallery_tool contrast|sheet --option value ...");
        const std::string mode = argv[1];
        const auto opt = Options(argc, argv);
        if (mode == "contrast") return Contrast(opt);
        if (mode == "sheet") return Sheet(opt);
        throw std::runtime_error("unknown mode " + mode);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gallery_tool: %s\n", error.what());
        return 101;
    }
}
