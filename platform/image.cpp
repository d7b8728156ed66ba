#include "platform/image.h"

#include <algorithm>

namespace platform {

namespace {
bool g_auto_mid_handle = false;
const Pixmap kEmptyPixmap;
std::array<float, 4> g_spare_coords = {0.0f, 0.0f, 1.0f, 1.0f};
}  // namespace

void SetAutoMidHandle(bool on) { g_auto_mid_handle = on; }
bool AutoMidHandle() { return g_auto_mid_handle; }

std::shared_ptr<Image> Image::FromPixmap(const Pixmap& source, int cell_w, int cell_h, int first,
                                         int count, int flags) {
    if (source.Empty()) return nullptr;
    if (cell_w <= 0) cell_w = source.width;
    if (cell_h <= 0) cell_h = source.height;
    int across = source.width / cell_w;
    int down = source.height / cell_h;
    int total = across * down;
    if (first < 0) first = 0;
    if (count < 0) count = total - first;
    if (first + count > total) count = total - first;
    if (count <= 0) return nullptr;

    auto image = std::make_shared<Image>();
    image->width_ = cell_w;
    image->height_ = cell_h;
    image->flags_ = flags;
    image->cells_.reserve(static_cast<std::size_t>(count));
    for (int i = first; i < first + count; ++i) {
        int cx = (i % across) * cell_w;
        int cy = (i / across) * cell_h;
        image->cells_.push_back(source.Copy(cx, cy, cell_w, cell_h));
    }
    image->tex_coords_.assign(image->cells_.size(), {0.0f, 0.0f, 1.0f, 1.0f});
    image->cell_revisions_.assign(image->cells_.size(), 1);
    if (g_auto_mid_handle) image->MidHandle();
    return image;
}

std::shared_ptr<Image> Image::Create(int w, int h, int frames, int flags) {
    if (w < 1 || h < 1 || frames < 1 || w > kMaxPixmapSide || h > kMaxPixmapSide ||
        static_cast<long long>(w) * h * frames > 256LL * 1024 * 1024)
        return nullptr;
    auto image = std::make_shared<Image>();
    image->width_ = w;
    image->height_ = h;
    image->flags_ = flags;
    image->cells_.assign(static_cast<std::size_t>(frames), Pixmap(w, h));
    image->tex_coords_.assign(image->cells_.size(), {0.0f, 0.0f, 1.0f, 1.0f});
    image->cell_revisions_.assign(image->cells_.size(), 1);
    if (g_auto_mid_handle) image->MidHandle();
    return image;
}

namespace {
int Clamp(int frame, std::size_t size) {
    if (size == 0) return -1;
    return std::clamp(frame, 0, static_cast<int>(size) - 1);
}
}  // namespace

const Pixmap& Image::Cell(int frame) const {
    int f = Clamp(frame, cells_.size());
    return f < 0 ? kEmptyPixmap : cells_[static_cast<std::size_t>(f)];
}

std::uint32_t Image::ReadPixel(int x, int y, int frame) const { return Cell(frame).ReadPixel(x, y); }

void Image::WritePixel(int x, int y, std::uint32_t argb, int frame) {
    int f = Clamp(frame, cells_.size());
    if (f < 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cells_[static_cast<std::size_t>(f)].WritePixel(x, y, argb);
    ++revision_;
    cell_revisions_[static_cast<std::size_t>(f)] = revision_;
}

void Image::SetCell(int frame, const Pixmap& pixels) {
    int f = Clamp(frame, cells_.size());
    if (f < 0 || pixels.width != width_ || pixels.height != height_) return;
    cells_[static_cast<std::size_t>(f)] = pixels;
    ++revision_;
    cell_revisions_[static_cast<std::size_t>(f)] = revision_;
}

std::uint64_t Image::CellRevision(int frame) const {
    int f = Clamp(frame, cell_revisions_.size());
    return f < 0 ? 0 : cell_revisions_[static_cast<std::size_t>(f)];
}

std::array<float, 4>& Image::TexCoords(int frame) {
    int f = Clamp(frame, tex_coords_.size());
    if (f < 0) {
        g_spare_coords = {0.0f, 0.0f, 1.0f, 1.0f};
        return g_spare_coords;
    }
    return tex_coords_[static_cast<std::size_t>(f)];
}

const std::array<float, 4>& Image::TexCoords(int frame) const {
    int f = Clamp(frame, tex_coords_.size());
    if (f < 0) return g_spare_coords;
    return tex_coords_[static_cast<std::size_t>(f)];
}

void Image::ResetTexCoords(int frame) { TexCoords(frame) = {0.0f, 0.0f, 1.0f, 1.0f}; }

std::size_t Image::MemoryBytes() const {
    std::size_t total = 0;
    for (const Pixmap& p : cells_) total += p.rgba.size();
    return total;
}

}  // namespace platform
