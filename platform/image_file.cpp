// Loading pictures through the stream layer, kept apart from the pixel code so that code
// which only decodes from memory does not pull in the streams.
#include <vector>

#include "platform/embedded_store.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

namespace platform {

bool LoadPixmap(const std::string& path, Pixmap& out, bool* had_alpha) {
    std::vector<unsigned char> bytes;
    if (!LoadFileBytes(path, bytes)) return false;
    return DecodePixmap(bytes.data(), bytes.size(), out, had_alpha);
}

namespace {
ImageLoadStep& LoadStep() {
    static ImageLoadStep step;
    return step;
}
}  // namespace

void SetImageLoadStep(ImageLoadStep step) { LoadStep() = std::move(step); }

ImagePtr LoadAnimImage(const std::string& path, int cell_w, int cell_h, int first, int count, int flags) {
    bool embedded = false;
    const std::string name = StripStreamPrefixes(path, &embedded);
    if (embedded) {
        // Embedded bytes live as long as the program: the picture decodes from them when it
        // is first needed, and again whenever its pixels were let go.
        const auto load = [&]() -> ImagePtr {
            const EmbeddedFile* file = EmbeddedStore::Instance().Find(name);
            if (!file) return nullptr;
            return Image::FromEncoded(file->data, file->size, path, cell_w, cell_h, first, count, flags);
        };
        if (const ImageLoadStep& step = LoadStep()) return step({path, cell_w, cell_h, first, count, flags}, load);
        return load();
    }
    Pixmap pixmap;
    bool had_alpha = false;
    if (!LoadPixmap(path, pixmap, &had_alpha)) return nullptr;
    if ((flags & MASKEDIMAGE) && !had_alpha) MaskBlack(pixmap);
    return Image::FromPixmap(pixmap, cell_w, cell_h, first, count, flags);
}

ImagePtr LoadImage(const std::string& path, int flags) { return LoadAnimImage(path, 0, 0, 0, 1, flags); }

}  // namespace platform
