// datac: compiles the content sources into the game's item, task and page files.
//
//   datac --content DIR --manifest FILE (--out DATA_DIR [--stamp FILE] | --check)
//
// Every problem is printed as "file:line: message"; any problem fails the run and writes
// nothing.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/datac/checks.h"
#include "tools/datac/output.h"

int main(int argc, char** argv) {
    std::string content_folder = "content", manifest, out, stamp;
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
        } else if (arg == "--check") {
            check_only = true;
        } else {
            std::fprintf(stderr, "usage: datac --content DIR --manifest FILE (--out DATA_DIR [--stamp FILE] | --check)\n");
            return 2;
        }
    }
    if (manifest.empty() || (out.empty() && !check_only)) {
        std::fprintf(stderr, "datac: --manifest and --out (or --check) are needed\n");
        return 2;
    }
    datac::Diagnostics diagnostics;
    const datac::Content content = datac::CompileContent(content_folder, diagnostics);
    const datac::AssetNames assets = datac::ReadAssetNames(manifest, diagnostics);
    datac::CheckContent(content, assets, diagnostics);
    for (const auto& problem : diagnostics.Problems()) std::fprintf(stderr, "%s\n", problem.Text().c_str());
    if (!diagnostics.Ok()) {
        std::fprintf(stderr, "datac: %zu problem(s); nothing written\n", diagnostics.Problems().size());
        return 1;
    }
    if (check_only) return 0;
    std::string error;
    const int written = datac::WriteDataFiles(datac::BuildDataFiles(content), out, error);
    if (written < 0) {
        std::fprintf(stderr, "datac: %s\n", error.c_str());
        return 1;
    }
    if (!stamp.empty()) std::ofstream(stamp, std::ios::trunc) << "ok\n";
    return 0;
}
