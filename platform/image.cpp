#include "platform/image.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/decode_pool.h"
#include "platform/texture_memory.h"
#include "platform/work_meter.h"

namespace platform {

namespace {
bool g_auto_mid_handle = false;
const Pixmap kEmptyPixmap;
std::array<float, 4> g_spare_coords = {0.0f, 0.0f, 1.0f, 1.0f};

std::function<void(const std::string&, bool)>& DecodeFailureHandler() {
    static std::function<void(const std::string&, bool)> handler;
    return handler;
}

// Decoded before and its textures are all still there (the backend may let them go to stay
// within its memory budget, and then the pixels are needed again).
bool TexturesKept(const Image& image, int decodes) {
    if (decodes == 0) return false;
    const TextureMemory* memory = GetTextureMemory();
    return !memory || !memory->Lost(const_cast<Image&>(image));
}

std::atomic<std::uint64_t> g_picture_decodes{0};
}  // namespace

// One decode of a whole picture for every part of it loaded as its own strip (a figure's
// poses cut from one long strip), so the parts decoded ahead together decode it once. It lives
// as long as a part still has to cut its cells from it.
struct Image::WholeDecode {
    std::once_flag once;
    bool ok = false;
    Pixmap whole;

    // The decode under way or done for these bytes, or a new one.
    static std::shared_ptr<WholeDecode> For(const Source& source) {
        static std::mutex mutex;
        static std::map<std::tuple<const unsigned char*, std::size_t, bool>, std::weak_ptr<WholeDecode>> live;
        const std::lock_guard<std::mutex> lock(mutex);
        for (auto it = live.begin(); it != live.end();) it = it->second.expired() ? live.erase(it) : std::next(it);
        auto& slot = live[{source.data, source.size, source.mask_black}];
        auto decode = slot.lock();
        if (!decode) {
            decode = std::make_shared<WholeDecode>();
            slot = decode;
        }
        return decode;
    }
};

std::uint64_t PictureDecodes() { return g_picture_decodes.load(); }

void SetAutoMidHandle(bool on) { g_auto_mid_handle = on; }
bool AutoMidHandle() { return g_auto_mid_handle; }

void SetImageDecodeFailureHandler(std::function<void(const std::string& path, bool strip)> handler) {
    DecodeFailureHandler() = std::move(handler);
}

int Image::CountCells(int width, int height, int& cell_w, int& cell_h, int& first, int count) {
    if (width <= 0 || height <= 0) return 0;
    if (cell_w <= 0) cell_w = width;
    if (cell_h <= 0) cell_h = height;
    const int total = (width / cell_w) * (height / cell_h);
    if (first < 0) first = 0;
    if (count < 0) count = total - first;
    if (first + count > total) count = total - first;
    return count > 0 ? count : 0;
}

std::vector<Pixmap> Image::CutCells(const Pixmap& source, int cell_w, int cell_h, int first, int frames) {
    const int across = source.width / cell_w;
    std::vector<Pixmap> cells;
    cells.reserve(static_cast<std::size_t>(frames));
    for (int i = first; i < first + frames; ++i) {
        const int cx = (i % across) * cell_w;
        const int cy = (i / across) * cell_h;
        cells.push_back(source.Copy(cx, cy, cell_w, cell_h));
    }
    return cells;
}

struct Image::PendingDecode {
    std::atomic<bool> claimed{false};
    std::packaged_task<DecodedCells()> task;
    std::future<DecodedCells> result;
    // True for the one caller that gets to run the task.
    bool Claim() { return !claimed.exchange(true); }
};

Image::~Image() {
    // A decode nobody started is dropped; one under way reads the bytes, so it is waited for.
    if (pending_ && !pending_->Claim()) pending_->result.wait();
}

std::shared_ptr<Image> Image::Blank(int w, int h, int frames, int flags) {
    auto image = std::make_shared<Image>();
    image->width_ = w;
    image->height_ = h;
    image->frames_ = frames;
    image->flags_ = flags;
    image->tex_coords_.assign(static_cast<std::size_t>(frames), {0.0f, 0.0f, 1.0f, 1.0f});
    image->cell_revisions_.assign(static_cast<std::size_t>(frames), 1);
    if (g_auto_mid_handle) image->MidHandle();
    return image;
}

std::shared_ptr<Image> Image::FromPixmap(const Pixmap& source, int cell_w, int cell_h, int first, int count,
                                         int flags) {
    if (source.Empty()) return nullptr;
    count = CountCells(source.width, source.height, cell_w, cell_h, first, count);
    if (count <= 0) return nullptr;
    auto image = Blank(cell_w, cell_h, count, flags);
    image->cells_ = CutCells(source, cell_w, cell_h, first, count);
    return image;
}

std::shared_ptr<Image> Image::FromEncoded(const unsigned char* data, std::size_t size, const std::string& path,
                                          int cell_w, int cell_h, int first, int count, int flags) {
    const bool strip = cell_w > 0 || cell_h > 0;
    PixmapHeader header;
    if (!ReadPixmapHeader(data, size, header)) return nullptr;
    count = CountCells(header.width, header.height, cell_w, cell_h, first, count);
    if (count <= 0) return nullptr;
    auto image = Blank(cell_w, cell_h, count, flags);
    auto source = std::make_unique<Source>();
    source->data = data;
    source->size = size;
    source->path = path;
    source->cell_w = cell_w;
    source->cell_h = cell_h;
    source->first = first;
    source->mask_black = (flags & MASKEDIMAGE) != 0 && !header.had_alpha;
    source->strip = strip;
    image->source_ = std::move(source);
    image->decoded_ = false;
    return image;
}

std::shared_ptr<Image> Image::Create(int w, int h, int frames, int flags) {
    if (w < 1 || h < 1 || frames < 1 || w > kMaxPixmapSide || h > kMaxPixmapSide ||
        static_cast<long long>(w) * h * frames > 256LL * 1024 * 1024)
        return nullptr;
    auto image = Blank(w, h, frames, flags);
    image->cells_.assign(static_cast<std::size_t>(frames), Pixmap(w, h));
    return image;
}

bool Image::DecodeWhole(const Source& source, Pixmap& whole) {
    g_picture_decodes.fetch_add(1);
    if (!DecodePixmap(source.data, source.size, whole)) return false;
    if (source.mask_black) MaskBlack(whole);
    return true;
}

Image::DecodedCells Image::DecodeSource(const Source& source, int frames, int width, int height,
                                        const std::shared_ptr<WholeDecode>& shared) {
    DecodedCells result;
    if (shared) {
        std::call_once(shared->once, [&] { shared->ok = DecodeWhole(source, shared->whole); });
        if (!shared->ok || shared->whole.width < width || shared->whole.height < height) return result;
        result.cells = CutCells(shared->whole, source.cell_w, source.cell_h, source.first, frames);
        result.ok = true;
        return result;
    }
    Pixmap whole;
    if (!DecodeWhole(source, whole) || whole.width < width || whole.height < height) return result;
    if (frames == 1 && whole.width == width && whole.height == height) {
        // A single picture is its own cell: no copy of a freshly decoded screenful.
        result.cells.push_back(std::move(whole));
    } else {
        result.cells = CutCells(whole, source.cell_w, source.cell_h, source.first, frames);
    }
    result.ok = true;
    return result;
}

void Image::Prefetch() const {
    if (decoded_ || !source_ || pending_ || TexturesKept(*this, decodes_)) return;
    auto pending = std::make_shared<PendingDecode>();
    // A part of a strip shares the decode of the whole with the other parts decoded ahead, and
    // lets it go once its cells are cut.
    auto shared = source_->strip ? WholeDecode::For(*source_) : nullptr;
    pending->task = std::packaged_task<DecodedCells()>(
        [source = *source_, frames = frames_, width = width_, height = height_, shared]() mutable {
            auto cells = DecodeSource(source, frames, width, height, shared);
            shared.reset();
            return cells;
        });
    pending->result = pending->task.get_future();
    pending_ = pending;
    DecodePool::Instance().Submit([pending] {
        if (pending->Claim()) pending->task();
    });
}

void Image::PrefetchTogether(const std::vector<const Image*>& images) {
    // Held until every part has its task, so that a part decoded at once still shares.
    std::vector<std::shared_ptr<WholeDecode>> held;
    for (const Image* image : images) {
        if (image && image->source_ && image->source_->strip) held.push_back(WholeDecode::For(*image->source_));
    }
    for (const Image* image : images) {
        if (image) image->Prefetch();
    }
}

bool Image::ReadyForTexture() const {
    if (decoded_) return true;
    if (!pending_) return TexturesKept(*this, decodes_);
    return PixelsReady();
}

bool Image::PixelsReady() const {
    if (decoded_) return true;
    return pending_ && pending_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Image::Decode() const {
    if (decoded_ || !source_) return;
    decoded_ = true;
    ++decodes_;
    DecodedCells result;
    if (pending_) {
        // Not started by a worker yet: decoding here is sooner than waiting for one.
        if (pending_->Claim()) {
            WorkTimer timer(Work::PictureDecode);
            pending_->task();
        }
        WorkTimer timer(Work::PictureWait);
        result = pending_->result.get();
        pending_.reset();
    } else {
        WorkTimer timer(Work::PictureDecode);
        result = DecodeSource(*source_, frames_, width_, height_, nullptr);
    }
    if (result.ok) {
        cells_ = std::move(result.cells);
        return;
    }
    // The header promised a picture the data does not hold: transparent cells of the promised
    // size keep everything that measures the picture working while the failure is reported.
    cells_.assign(static_cast<std::size_t>(frames_), Pixmap(width_, height_));
    keep_pixels_ = true;
    if (auto& handler = DecodeFailureHandler()) handler(source_->path, source_->strip);
}

bool Image::DropPixels() {
    if (!source_ || !decoded_ || keep_pixels_) return false;
    cells_.clear();
    cells_.shrink_to_fit();
    decoded_ = false;
    return true;
}

namespace {
int Clamp(int frame, int size) {
    if (size <= 0) return -1;
    return std::clamp(frame, 0, size - 1);
}
}  // namespace

const Pixmap& Image::CellForTexture(int frame) const {
    const int f = Clamp(frame, frames_);
    if (f < 0) return kEmptyPixmap;
    Decode();
    return cells_[static_cast<std::size_t>(f)];
}

const Pixmap& Image::Cell(int frame) const {
    keep_pixels_ = true;
    return CellForTexture(frame);
}

std::uint32_t Image::ReadPixel(int x, int y, int frame) const { return Cell(frame).ReadPixel(x, y); }

void Image::WritePixel(int x, int y, std::uint32_t argb, int frame) {
    const int f = Clamp(frame, frames_);
    if (f < 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Cell(f);
    cells_[static_cast<std::size_t>(f)].WritePixel(x, y, argb);
    ++revision_;
    cell_revisions_[static_cast<std::size_t>(f)] = revision_;
}

void Image::SetCell(int frame, const Pixmap& pixels) {
    const int f = Clamp(frame, frames_);
    if (f < 0 || pixels.width != width_ || pixels.height != height_) return;
    Cell(f);
    cells_[static_cast<std::size_t>(f)] = pixels;
    ++revision_;
    cell_revisions_[static_cast<std::size_t>(f)] = revision_;
}

std::uint64_t Image::CellRevision(int frame) const {
    const int f = Clamp(frame, static_cast<int>(cell_revisions_.size()));
    return f < 0 ? 0 : cell_revisions_[static_cast<std::size_t>(f)];
}

std::array<float, 4>& Image::TexCoords(int frame) {
    const int f = Clamp(frame, static_cast<int>(tex_coords_.size()));
    if (f < 0) {
        g_spare_coords = {0.0f, 0.0f, 1.0f, 1.0f};
        return g_spare_coords;
    }
    return tex_coords_[static_cast<std::size_t>(f)];
}

const std::array<float, 4>& Image::TexCoords(int frame) const {
    const int f = Clamp(frame, static_cast<int>(tex_coords_.size()));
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
