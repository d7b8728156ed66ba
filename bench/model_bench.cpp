// Figures for the game model's data loading and the data compiler:
//   model_bench CONTENT_DIR MANIFEST
// 1. The start-up's model steps: the item table, the four task tables and the six page
//    directories filled with 83 pages (copies of one embedded page under the directories'
//    names, since the content holds only a few pages so far).
// 2. datac over the content folder: reading, checking and building every file, in memory.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "framework/base/globals.h"
#include "game/model/catalogues.h"
#include "game/model/dialog_directory.h"
#include "platform/embedded_store.h"
#include "tools/datac/checks.h"
#include "tools/datac/output.h"

namespace {

constexpr int kRuns = 30;

double NowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

struct Figures {
    double min, median, max;
};

template <typename Work>
Figures Measure(Work work) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const double start = NowMs();
        work();
        times.push_back(NowMs() - start);
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2], times.back()};
}

void Report(const char* what, const Figures& f) {
    std::printf("%-52s min %7.2f ms  median %7.2f ms  max %7.2f ms  (%d runs)\n", what, f.min, f.median, f.max, kRuns);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: model_bench CONTENT_DIR MANIFEST\n");
        return 2;
    }
    ErrorsInGame = 0;
    platform::RegisterEmbeddedData();
    const platform::EmbeddedFile* page = platform::EmbeddedStore::Instance().Find("Data/dif files/opening01.dif");
    if (!page) {
        std::fprintf(stderr, "model_bench: the embedded page opening01 is missing\n");
        return 1;
    }
    // 83 page files under the directories' names; the store keeps pointers, so the names live here.
    std::deque<std::string> names;
    for (auto pages : {OPENING_PAGES, HELP_PAGES, LIBRARY_PAGES, MUSEUM_PAGES, PARK_PAGES, PHONE_PAGES}) {
        for (std::string_view name : pages) {
            names.push_back("Data/dif files/" + std::string(name) + ".dif");
            platform::EmbeddedStore::Instance().Add(names.back(), page->data, page->size);
        }
    }
    CreateCatalogues();
    Report("tables (item + 4 task files)", Measure([] { LoadDataTables(); }));
    Report("six directories (83 pages)", Measure([] { LoadDialogDirectories(); }));
    Report("tables and directories together", Measure([] {
               LoadDataTables();
               LoadDialogDirectories();
           }));
    std::size_t filed = 0;
    for (const auto& directory :
         {OpeningDirectory, HelpDirectory, LibraryDirectory, MuseumDirectory, ParkDirectory, PhoneDirectory}) {
        filed += directory->DialogMap ? directory->DialogMap->size() : 0;
    }
    std::printf("  (%zu items, %zu pages filed)\n", itemmap->size(), filed);

    const std::string content = argv[1];
    const std::string manifest = argv[2];
    std::size_t files = 0;
    Report("datac over content/ (read, check, build in memory)", Measure([&] {
               datac::Diagnostics diagnostics;
               const auto compiled = datac::CompileContent(content, diagnostics);
               datac::CheckContent(compiled, datac::ReadAssetNames(manifest, diagnostics), diagnostics);
               files = datac::BuildDataFiles(compiled).size();
           }));
    std::printf("  (%zu files built)\n", files);
    return 0;
}
