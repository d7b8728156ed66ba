// assetgen: draws, rasterises and synthesises the game's Data/ tree from the asset manifest.
//
//   assetgen generate --manifest FILE --data DIR --group NAME [--override DIR] [--stamp FILE]
//                     [--boxes FILE] [--words FILE]
//   assetgen contact-sheet --manifest FILE --data DIR --out DIR [--sheet places]
//   assetgen cast-sheet --manifest FILE --data DIR --before DIR --out FILE
//   assetgen slice --manifest FILE --groups a,b,c --out DIR
//   assetgen excerpts --manifest FILE --data DIR --out DIR
//   assetgen measure --manifest FILE --data DIR
//
// "generate" writes every manifest entry of one build group under DIR (DIR stands for "Data/"). A
// file of the same name under the override folder is copied instead of being generated. With
// --boxes it also writes where the group's people pictures put each face and its eyes; with --words
// every text its pictures' recipes wrote, with its ink and where that ink lies.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "bitmap_font.h"
#include "canvas.h"
#include "cast_boxes.h"
#include "cast_sheet.h"
#include "contact_places.h"
#include "loudness.h"
#include "manifest.h"
#include "music_render.h"
#include "pictures.h"
#include "sound.h"
#include "speech.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

std::string Relative(const Entry& e) {
    const std::string prefix = "Data/";
    if (e.path.compare(0, prefix.size(), prefix) != 0 || e.path.find("..") != std::string::npos)
        throw std::runtime_error("manifest path outside Data/: " + e.path);
    return e.path.substr(prefix.size());
}

bool Spoken(const Entry& e) { return e.recipe == "speech" || e.recipe == "victory"; }

Delivery DeliveryOf(const Entry& e) {
    return assetgen::DeliveryOf(e.Param("text"), e.Param("pace"), e.Param("stress"), e.Param("lift"));
}

void Generate(const Entry& e, const std::string& file) {
    if (e.recipe == "font_glyphs") return WriteFontGlyphs(e.Param("font"), file);
    if (e.recipe == "font_page") return WriteFontPage(e.Param("font"), file);
    if (e.kind == "png") return WritePng(file, DrawPicture(e));
    if (e.kind == "jpg") return WriteJpeg(file, DrawPicture(e));
    Audio audio;
    float quality = 0.3f;
    if (e.recipe == "music") {
        Track track = MakeTrack(e.Param("track"));
        char lead[32];
        std::snprintf(lead, sizeof lead, "LEAD=%.4f", track.lead);
        return WriteOgg(file, track.audio, kMusicQuality, unsigned(StableHash(e.path)), {"FORM=" + track.form, lead});
    }
    if (e.recipe == "sfx")
        audio = MakeEffect(e.Param("effect"));
    else if (e.recipe == "speech")
        audio = MakeSpokenLine(DeliveryOf(e));
    else if (e.recipe == "victory")
        audio = MakeVictoryLine(DeliveryOf(e));
    else
        throw std::runtime_error(e.path + ": no recipe " + e.recipe);
    if (e.kind == "wav") return WriteWav(file, audio);
    if (e.kind == "ogg") return WriteOgg(file, audio, quality, unsigned(StableHash(e.path)));
    throw std::runtime_error(e.path + ": unknown kind " + e.kind);
}

// Sound takes seconds a file (a synthesiser renders each track, a voice speaks each line) and
// every file stands alone, so those groups share the work among a few threads.
bool InParallel(const std::string& group) { return group == "music" || group == "speech"; }

int RunGenerate(const std::map<std::string, std::string>& opt) {
    auto entries = ReadManifest(opt.at("--manifest"));
    fs::path data = opt.at("--data");
    std::string group = opt.at("--group");
    fs::path overrides = opt.count("--override") ? fs::path(opt.at("--override")) : fs::path();
    std::vector<const Entry*> mine;
    for (const Entry& e : entries)
        if (e.group == group) mine.push_back(&e);
    // Every line the group speaks, in one run of the synthesiser.
    std::vector<Delivery> lines;
    for (const Entry* e : mine)
        if (Spoken(*e) && (overrides.empty() || !fs::is_regular_file(overrides / Relative(*e))))
            lines.push_back(DeliveryOf(*e));
    if (!lines.empty()) SpeakAhead(lines);
    std::atomic<int> made = 0, copied = 0;
    auto make = [&](const Entry& e) {
        fs::path out = data / Relative(e);
        fs::create_directories(out.parent_path());
        fs::path own = overrides.empty() ? fs::path() : overrides / Relative(e);
        if (!own.empty() && fs::is_regular_file(own)) {
            fs::copy_file(own, out, fs::copy_options::overwrite_existing);
            ++copied;
            return;
        }
        // Written under a temporary name first, so that an interrupted run leaves no half file.
        fs::path tmp = out;
        tmp += ".part";
        try {
            Generate(e, tmp.string());
        } catch (...) {
            fs::remove(tmp);
            throw;
        }
        fs::rename(tmp, out);
        ++made;
    };
    unsigned threads = InParallel(group) ? std::clamp(std::thread::hardware_concurrency(), 1u, 4u) : 1u;
    std::atomic<std::size_t> next = 0;
    std::mutex failure;
    std::string firstError;
    auto work = [&] {
        for (std::size_t i; (i = next++) < mine.size();) {
            try {
                make(*mine[i]);
            } catch (const std::exception& ex) {
                std::lock_guard<std::mutex> lock(failure);
                if (firstError.empty()) firstError = ex.what();
                next = mine.size();
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    if (!firstError.empty()) throw std::runtime_error(firstError);
    if (made + copied == 0) throw std::runtime_error("group " + group + " has no entries");
    if (opt.count("--boxes")) WriteBoxes(opt.at("--boxes"));
    if (opt.count("--words")) WriteWords(opt.at("--words"));
    if (opt.count("--stamp")) {
        std::ofstream(opt.at("--stamp")) << group << " " << made << " generated, " << copied << " copied\n";
    }
    return 0;
}

// Writes one manifest per build group, each only when its contents changed, so that the build
// reruns just the groups whose lines were edited.
int RunSlice(const std::map<std::string, std::string>& opt) {
    std::ifstream in(opt.at("--manifest"), std::ios::binary);
    if (!in) throw std::runtime_error("cannot open manifest " + opt.at("--manifest"));
    ReadManifest(opt.at("--manifest"));  // refuses a malformed manifest before anything is written
    fs::path out = opt.at("--out");
    fs::create_directories(out);
    std::map<std::string, std::string> slices;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::size_t tab = 0;
        for (int i = 0; i < 7 && tab != std::string::npos; ++i) tab = line.find('\t', tab + 1);
        std::size_t end = tab == std::string::npos ? std::string::npos : line.find('\t', tab + 1);
        if (tab == std::string::npos || end == std::string::npos) throw std::runtime_error("malformed line: " + line);
        slices[line.substr(tab + 1, end - tab - 1)] += line + "\n";
    }
    std::stringstream groups(opt.at("--groups"));
    std::string group;
    while (std::getline(groups, group, ',')) {
        fs::path file = out / (group + ".tsv");
        std::ifstream old(file, std::ios::binary);
        std::string previous((std::istreambuf_iterator<char>(old)), {});
        if (previous == slices[group] && fs::exists(file)) continue;
        std::ofstream(file, std::ios::binary) << slices[group];
    }
    return 0;
}

// One sheet per picture folder: every picture scaled into a cell, its name below; then the places
// and the pictures with words as the game shows them. "--sheet places" draws only those two (for
// a tree of older pictures, to set beside the new ones).
int RunContactSheet(const std::map<std::string, std::string>& opt) {
    auto entries = ReadManifest(opt.at("--manifest"));
    fs::path data = opt.at("--data"), out = opt.at("--out");
    fs::create_directories(out);
    WritePlacesSheet(data.string(), (out / "places.png").string());
    WriteWordsSheet(data.string(), (out / "words.png").string());
    if (opt.count("--sheet") && opt.at("--sheet") == "places") return 0;
    std::map<std::string, std::vector<const Entry*>> folders;
    for (const Entry& e : entries)
        if (e.kind == "png" || e.kind == "jpg") folders[Relative(e).substr(0, Relative(e).find('/'))].push_back(&e);
    const int cellW = 170, cellH = 150, thumbH = 120, columns = 8;
    for (auto& [folder, list] : folders) {
        int rows = int((list.size() + columns - 1) / columns);
        Canvas sheet(columns * cellW, rows * cellH + 10);
        cairo_rectangle(sheet.cr(), 0, 0, sheet.Width(), sheet.Height());
        sheet.Fill(Rgb(120, 120, 128));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Entry& e = *list[i];
            fs::path file = data / Relative(e);
            Image img = e.kind == "png" ? ReadPng(file.string()) : ReadJpeg(file.string());
            double x = double(i % columns) * cellW, y = double(i / columns) * cellH;
            double s = std::min((cellW - 10.0) / img.width, (thumbH - 6.0) / img.height);
            s = std::min(s, 1.0);
            // Checks show what is transparent.
            for (int cy = 0; cy < thumbH; cy += 10)
                for (int cx = 0; cx < cellW - 4; cx += 10) {
                    cairo_rectangle(sheet.cr(), x + 2 + cx, y + 2 + cy, 10, 10);
                    sheet.Fill(((cx + cy) / 10) % 2 ? Rgb(200, 200, 200) : Rgb(236, 236, 236));
                }
            cairo_save(sheet.cr());
            cairo_translate(sheet.cr(), x + (cellW - img.width * s) / 2, y + 4 + (thumbH - 6 - img.height * s) / 2);
            cairo_scale(sheet.cr(), s, s);
            sheet.Paste(img, 0, 0);
            cairo_restore(sheet.cr());
            std::string name = fs::path(e.path).filename().string();
            sheet.Text(name, x + cellW / 2.0, y + thumbH + 12, sheet.FitSize(name, cellW - 6, 11, Face::Dialog),
                       Rgb(255, 255, 255), 1, Face::Dialog);
        }
        WritePng((out / (folder + ".png")).string(), sheet.ToImage());
    }
    WriteCastSheet(entries, data.string(), "", (out / "cast.png").string());
    return 0;
}

// The cast beside an older build's cast, to judge a change of the people pictures.
int RunCastSheet(const std::map<std::string, std::string>& opt) {
    WriteCastSheet(ReadManifest(opt.at("--manifest")), opt.at("--data"), opt.at("--before"), opt.at("--out"));
    return 0;
}

// Twenty seconds of every track for people to listen to: its last ten seconds running into its
// first ten, so that the join of the loop is in the middle.
int RunExcerpts(const std::map<std::string, std::string>& opt) {
    auto entries = ReadManifest(opt.at("--manifest"));
    fs::path data = opt.at("--data"), out = opt.at("--out");
    fs::create_directories(out);
    for (const Entry& e : entries) {
        if (e.recipe != "music") continue;
        Audio track = ReadOgg((data / Relative(e)).string());
        const std::size_t half = std::size_t(10 * track.rate) * track.channels;
        if (track.samples.size() < 2 * half) throw std::runtime_error(e.path + " is shorter than twenty seconds");
        Audio excerpt = track;
        excerpt.samples.assign(track.samples.end() - half, track.samples.end());
        excerpt.samples.insert(excerpt.samples.end(), track.samples.begin(), track.samples.begin() + half);
        WriteOgg((out / fs::path(e.path).filename()).string(), excerpt, 0.4f, unsigned(StableHash(e.path)));
    }
    return 0;
}

// A table of every track's and spoken line's length and loudness, and of each loop's seam, for
// the people who review the sound.
int RunMeasure(const std::map<std::string, std::string>& opt) {
    auto entries = ReadManifest(opt.at("--manifest"));
    fs::path data = opt.at("--data");
    std::printf(
        "file\tseconds\tLUFS\tshort-term max LUFS\ttrue peak dBTP\tsample peak dBFS\tseam step\t"
        "99.9th step\tfirst 50 ms dB\tlast 50 ms dB\tform\n");
    for (const Entry& e : entries) {
        if (e.recipe != "music" && !Spoken(e)) continue;
        const std::string file = (data / Relative(e)).string();
        const Audio a = ReadOgg(file);
        const Loudness l = MeasureLoudness(a);
        std::printf("%s\t%.3f\t%.2f\t%.2f\t%.2f\t%.2f", Relative(e).c_str(), a.Seconds(), l.integrated, l.shortTermMax,
                    l.truePeak, l.samplePeak);
        if (e.recipe == "music") {
            const Seam s = MeasureSeam(a);
            std::printf("\t%.5f\t%.5f\t%.1f\t%.1f\t%s\n", s.step, s.usualStep, s.firstDb, s.lastDb,
                        OggComment(file, "FORM").c_str());
        } else {
            std::printf("\t\t\t\t\t\n");
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Cairo makes and drops a mask for every shaded shape; kept in the heap instead of mapped
    // afresh each time, they cost no page faults, which more than halves a portrait's drawing.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    try {
        if (argc < 2) throw std::runtime_error("usage: assetgen generate|contact-sheet --option value ...");
        std::string mode = argv[1];
        std::map<std::string, std::string> opt;
        for (int i = 2; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
        if (mode == "generate") return RunGenerate(opt);
        if (mode == "contact-sheet") return RunContactSheet(opt);
        if (mode == "cast-sheet") return RunCastSheet(opt);
        if (mode == "slice") return RunSlice(opt);
        if (mode == "excerpts") return RunExcerpts(opt);
        if (mode == "measure") return RunMeasure(opt);
        throw std::runtime_error("unknown mode " + mode);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "assetgen: %s\n", ex.what());
        return 1;
    }
}
