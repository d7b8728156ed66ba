/*
 * Reads the manifest line by line into three name sets: each path goes into files, and those under
 * the graphics or speech folder also add their bare name to pictures or speech.
 */
#include "tools/datac/manifest.h"

#include <fstream>

#include "framework/base/text_helpers.h"

namespace datac {

AssetNames ReadAssetNames(const std::string& manifest_path, Diagnostics& diagnostics) {
    AssetNames names;
    std::ifstream in(manifest_path);
    if (!in) {
        diagnostics.Error({manifest_path, 0}, "the asset manifest cannot be read");
        return names;
    }
    static const std::string kGraphics = "Data/graphics/";
    static const std::string kSpeech = "Data/speech/";
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Without a tab, find gives npos and the whole line is the path.
        const std::string path = line.substr(0, line.find('\t'));
        names.files.insert(path);
        if (path.rfind(kGraphics, 0) == 0) names.pictures.insert(BareFileName(path));
        if (path.rfind(kSpeech, 0) == 0) names.speech.insert(BareFileName(path));
    }
    return names;
}

}  // namespace datac
