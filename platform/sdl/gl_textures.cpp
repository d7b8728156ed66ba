// Textures: every picture cell lives on a shared atlas page (or on a texture of its own when
// too big for one), made when first drawn and remade when its pixels change.
#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/sdl/gl_shared.h"
#include "platform/work_meter.h"

namespace platform::sdl {

GLuint MakeTexture(const Pixmap& pixels, bool filtered) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    return tex;
}

GLImageCache::~GLImageCache() {
    if (context == 0 || context != g_live_context || !g_live_backend) return;
    g_live_backend->ReleaseLater(slots);
}

bool GLImageCache::Lost() const {
    if (context != g_live_context || !g_live_backend) return true;
    return std::any_of(slots.begin(), slots.end(),
                       [](const GLGraphics::TextureSlot& slot) { return !g_live_backend->Holds(slot); });
}

bool GLGraphics::Lost(Image& image) const {
    const auto* cache = dynamic_cast<const GLImageCache*>(image.Cache().get());
    return cache && cache->Lost();
}

bool GLGraphics::Holds(const TextureSlot& slot) const {
    if (slot.texture == 0) return false;
    if (slot.page < 0) return own_textures_.count(slot.serial) != 0;
    const auto page = static_cast<std::size_t>(slot.page);
    return page < pages_.size() && pages_[page].texture == slot.texture && pages_[page].generation == slot.generation;
}

bool GLGraphics::UploadWhileCovered(const Image& image) {
    // Nobody sees this frame: a picture still decoding is not waited for (its decode goes on on
    // a worker) and textures are made only within the budget; the rest come in later frames.
    if (!image.PixelsReady()) {
        image.Prefetch();
        // Passed over while it decodes. One decoded before whose textures are gone has no
        // decode ahead (none is started for it): it is decoded here, within the budget.
        if (!image.ReadyForTexture()) {
            ++skipped_;
            return false;
        }
    }
    if (covered_budget_ns_ > 0) return true;
    ++skipped_;
    return false;
}

GLImageCache* GLGraphics::CacheFor(Image& image) {
    auto* cache = dynamic_cast<GLImageCache*>(image.Cache().get());
    if (cache && cache->context == g_live_context) return cache;
    auto fresh = std::make_unique<GLImageCache>();
    fresh->context = g_live_context;
    fresh->slots.resize(static_cast<std::size_t>(image.Frames()));
    fresh->revisions.assign(static_cast<std::size_t>(image.Frames()), 0);
    cache = fresh.get();
    image.Cache() = std::move(fresh);
    return cache;
}

bool GLGraphics::MakeTextures(Image& image, GLImageCache& cache, std::uint64_t until_ns) {
    // The picture was decoded whole for its first stale frame: once all its textures exist it
    // can let its pixels go. With a deadline, what is left when it passes waits, pixels kept.
    const bool filtered = (image.Flags() & (FILTEREDIMAGE | MIPMAPPEDIMAGE)) != 0;
    bool made = false;
    for (int k = 0; k < image.Frames(); ++k) {
        auto i = static_cast<std::size_t>(k);
        TextureSlot& each = cache.slots[i];
        const bool held = Holds(each);
        if (held && cache.revisions[i] == image.CellRevision(k)) continue;
        if (made && until_ns != 0 && NowNs() >= until_ns) return false;
        const Pixmap& pixels = image.CellForTexture(k);
        WorkTimer timer(Work::TextureUpload);
        Upload(pixels, filtered, each, !held);
        cache.revisions[i] = image.CellRevision(k);
        made = true;
    }
    image.DropPixels();
    return true;
}

const GLGraphics::TextureSlot* GLGraphics::TextureFor(Image& image, int frame) {
    if (!context_ || image.Frames() == 0) return nullptr;
    frame = std::clamp(frame, 0, image.Frames() - 1);
    GLImageCache* cache = CacheFor(image);
    auto f = static_cast<std::size_t>(frame);
    TextureSlot& slot = cache->slots[f];
    if (!Holds(slot) || cache->revisions[f] != image.CellRevision(frame)) {
        if (covered_ && !UploadWhileCovered(image)) return nullptr;
        const std::uint64_t begun = covered_ ? NowNs() : 0;
        MakeTextures(image, *cache, 0);
        if (covered_) {
            const std::uint64_t spent = NowNs() - begun;
            covered_budget_ns_ = spent < covered_budget_ns_ ? covered_budget_ns_ - spent : 0;
        }
    }
    if (slot.texture == 0) return nullptr;
    ledger_.Used(slot.page >= 0 ? static_cast<std::uint64_t>(slot.page) : slot.serial);
    return &slot;
}

int GLGraphics::NewPage(bool filtered) {
    // A page let go is made again in its place, so that its index stays unique.
    const auto gone = std::find_if(pages_.begin(), pages_.end(), [](const AtlasPage& p) { return p.texture == 0; });
    AtlasPage page;
    page.filtered = filtered;
    if (gone != pages_.end()) page.generation = gone->generation;
    glGenTextures(1, &page.texture);
    ForgetFiltering(page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only uploaded regions are ever sampled, so the page starts undefined but for the
    // top-left 4x4 texels: white, the spot that untextured shapes sample.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    int ignored_x, ignored_y;
    page.packer.Allocate(4, 4, ignored_x, ignored_y);
    int index = static_cast<int>(gone - pages_.begin());
    if (gone != pages_.end()) {
        *gone = std::move(page);
    } else {
        pages_.push_back(std::move(page));
    }
    ledger_.Add(static_cast<std::uint64_t>(index), 4u * kAtlasSize * kAtlasSize);
    glBindTexture(GL_TEXTURE_2D, applied_texture_);
    return index;
}

bool GLGraphics::PlaceOnPage(int page, int w, int h, TextureSlot& slot) {
    int x, y;
    if (!pages_[static_cast<std::size_t>(page)].packer.Allocate(w, h, x, y)) return false;
    slot.texture = pages_[static_cast<std::size_t>(page)].texture;
    slot.page = page;
    slot.generation = pages_[static_cast<std::size_t>(page)].generation;
    slot.x = x;
    slot.y = y;
    ++pages_[static_cast<std::size_t>(page)].live;
    return true;
}

void GLGraphics::ReleaseAtlasSlot(const TextureSlot& slot) {
    if (!Holds(slot) || slot.page < 0) return;
    AtlasPage& p = pages_[static_cast<std::size_t>(slot.page)];
    if (p.live > 0 && --p.live == 0) {
        p.packer.Reset();
        int x, y;
        p.packer.Allocate(4, 4, x, y);  // the white spot stays where it is
    }
}

void GLGraphics::ReleaseLater(const std::vector<TextureSlot>& slots) {
    for (const TextureSlot& slot : slots) {
        if (Holds(slot)) let_go_.push_back({slot, flips_});
    }
}

bool GLGraphics::DrawsFrom(const std::vector<Command>& commands, GLuint texture) {
    return std::any_of(commands.begin(), commands.end(), [&](const Command& c) { return c.texture == texture; });
}

void GLGraphics::ReleaseDue() {
    // Draws recorded in the frame a picture went in, and the frame shown then, may name its
    // textures; a fade under way may draw from a kept scene that does. Once neither can, the
    // room is free: a cell drawn there later is a change the frames see.
    if (let_go_.empty()) return;
    const auto in_scene = [&](GLuint texture) { return scene_kept_ && DrawsFrom(scene_commands_, texture); };
    // A cell's room on its page is reused only once the page has no cell left.
    const auto reused = [&](const TextureSlot& slot) {
        return slot.page < 0 || pages_[static_cast<std::size_t>(slot.page)].live <= 1;
    };
    std::vector<LetGo> waiting;
    for (const LetGo& gone : let_go_) {
        const bool kept = Holds(gone.slot) && reused(gone.slot) && in_scene(gone.slot.texture);
        if (gone.flips + 2 > flips_ || (kept && scene_used_)) {
            waiting.push_back(gone);
            continue;
        }
        // The kept scene is drawn anew at the next fade.
        if (kept) scene_kept_ = false;
        if (!Holds(gone.slot)) continue;
        if (gone.slot.page >= 0)
            ReleaseAtlasSlot(gone.slot);
        else
            ReleaseOwnTexture(gone.slot);
    }
    let_go_ = std::move(waiting);
}

void GLGraphics::ReleaseOwnTexture(const TextureSlot& slot) {
    if (own_textures_.erase(slot.serial) == 0) return;
    ledger_.Remove(slot.serial);
    if (spare_textures_.size() >= kMostSpareTextures) {
        glDeleteTextures(1, &spare_textures_.front().texture);
        own_texture_bytes_ -= 4u * static_cast<std::size_t>(spare_textures_.front().w * spare_textures_.front().h);
        spare_textures_.erase(spare_textures_.begin());
    }
    spare_textures_.push_back({slot.texture, slot.w, slot.h, slot.filtered});
}

void GLGraphics::Upload(const Pixmap& cell, bool filtered, TextureSlot& slot, bool fresh) {
    // Draws recorded before new pixels arrive must still show the old ones. A cell placed
    // where nothing is drawn from changes nothing drawn so far.
    if (!fresh) {
        ExecutePending();
        frame_changed_ = true;
    }
    bool atlas = cell.width <= kAtlasMaxCell && cell.height <= kAtlasMaxCell;
    if (fresh) slot = TextureSlot{};
    slot.tiles = TilesOf(cell);
    if (fresh && atlas) {
        int pw = cell.width + 2, ph = cell.height + 2;
        bool placed = false;
        for (int i = 0; i < static_cast<int>(pages_.size()) && !placed; ++i)
            if (pages_[static_cast<std::size_t>(i)].texture != 0 &&
                pages_[static_cast<std::size_t>(i)].filtered == filtered)
                placed = PlaceOnPage(i, pw, ph, slot);
        if (!placed) placed = PlaceOnPage(NewPage(filtered), pw, ph, slot);
        if (!placed) atlas = false;
        slot.filtered = filtered;
        const float s = static_cast<float>(kAtlasSize);
        slot.uv[0] = static_cast<float>(slot.x + 1) / s;
        slot.uv[1] = static_cast<float>(slot.y + 1) / s;
        slot.uv[2] = static_cast<float>(slot.x + 1 + cell.width) / s;
        slot.uv[3] = static_cast<float>(slot.y + 1 + cell.height) / s;
    }
    if (slot.page >= 0) {
        // The cell with a one-texel border copied from its own edges, so that filtering at
        // the edges never picks up a neighbour on the page.
        Pixmap padded = cell.Copy(-1, -1, cell.width + 2, cell.height + 2);
        for (int y = 0; y < padded.height; ++y)
            for (int x = 0; x < padded.width; ++x)
                if (x == 0 || y == 0 || x == padded.width - 1 || y == padded.height - 1)
                    padded.WritePixel(
                        x, y,
                        cell.ReadPixel(std::clamp(x - 1, 0, cell.width - 1), std::clamp(y - 1, 0, cell.height - 1)));
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        padded.rgba.data());
    } else if (fresh) {
        const auto spare = std::find_if(spare_textures_.begin(), spare_textures_.end(), [&](const SpareTexture& t) {
            return t.w == cell.width && t.h == cell.height && t.filtered == filtered;
        });
        if (spare != spare_textures_.end()) {
            slot.texture = spare->texture;
            spare_textures_.erase(spare);
            glBindTexture(GL_TEXTURE_2D, slot.texture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, cell.width, cell.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            cell.rgba.data());
        } else {
            slot.texture = MakeTexture(cell, filtered);
            ForgetFiltering(slot.texture);
            own_texture_bytes_ += 4u * static_cast<std::size_t>(cell.width * cell.height);
        }
        slot.w = cell.width;
        slot.h = cell.height;
        slot.filtered = filtered;
        slot.page = -1;
        slot.serial = next_serial_++;
        own_textures_[slot.serial] = {slot.texture, cell.width, cell.height};
        ledger_.Add(slot.serial, 4u * static_cast<std::size_t>(cell.width * cell.height));
        slot.uv[0] = 0.0f;
        slot.uv[1] = 0.0f;
        slot.uv[2] = 1.0f;
        slot.uv[3] = 1.0f;
    } else {
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, cell.width, cell.height, GL_RGBA, GL_UNSIGNED_BYTE, cell.rgba.data());
    }
    glBindTexture(GL_TEXTURE_2D, applied_texture_);
}

void GLGraphics::WhiteSpot(GLuint& texture, float& u, float& v) const {
    if (!commands_.empty() && !commands_.back().clear) {
        for (const AtlasPage& page : pages_) {
            if (page.texture != 0 && page.texture == commands_.back().texture) {
                texture = page.texture;
                u = v = 2.0f / static_cast<float>(kAtlasSize);
                return;
            }
        }
    }
    texture = white_texture_;
    u = v = 0.5f;
}

std::size_t GLGraphics::TextureBytes() const {
    const auto pages = std::count_if(pages_.begin(), pages_.end(), [](const AtlasPage& p) { return p.texture != 0; });
    return static_cast<std::size_t>(pages) * 4u * kAtlasSize * kAtlasSize + own_texture_bytes_;
}

void GLGraphics::TrimTextures() {
    const std::vector<TextureLedger::Id> gone = ledger_.OverBudget(texture_budget_);
    if (gone.empty()) return;
    // Draws recorded so far may name them, and so may the last frame and the scene kept under
    // a fade: a texture made later may take a name let go, and must not pass for what it named.
    ExecutePending();
    for (const TextureLedger::Id id : gone) {
        GLuint texture = 0;
        if (id >= kFirstOwnSerial) {
            const auto own = own_textures_.find(id);
            if (own != own_textures_.end()) texture = own->second.texture;
        } else {
            texture = pages_[static_cast<std::size_t>(id)].texture;
        }
        if (DrawsFrom(last_commands_, texture)) frame_changed_ = true;
        if (DrawsFrom(scene_commands_, texture)) scene_kept_ = false;
        if (id >= kFirstOwnSerial) {
            EvictOwnTexture(id);
        } else {
            EvictPage(static_cast<int>(id));
        }
    }
#if defined(__GLIBC__)
    // The renderer's textures came from the C library's heap, which keeps what is freed in its
    // middle: handing those pages back is what makes the memory go.
    malloc_trim(0);
#endif
}

void GLGraphics::EvictPage(int page) {
    AtlasPage& p = pages_[static_cast<std::size_t>(page)];
    glDeleteTextures(1, &p.texture);
    p.texture = 0;
    p.live = 0;
    p.packer.Reset();
    ++p.generation;
    ledger_.Remove(static_cast<std::uint64_t>(page));
}

void GLGraphics::EvictOwnTexture(std::uint64_t serial) {
    const auto it = own_textures_.find(serial);
    if (it == own_textures_.end()) return;
    glDeleteTextures(1, &it->second.texture);
    own_texture_bytes_ -= 4u * static_cast<std::size_t>(it->second.w * it->second.h);
    own_textures_.erase(it);
    ledger_.Remove(serial);
}

void GLGraphics::Precache(Image& image) {
    // Asked for by name: made even in a covered frame.
    const bool covered = covered_;
    covered_ = false;
    for (int f = 0; f < image.Frames(); ++f) TextureFor(image, f);
    covered_ = covered;
}

bool GLGraphics::PrecacheWithin(Image& image, std::uint64_t budget_ns) {
    if (!context_ || image.Frames() == 0) return true;
    return MakeTextures(image, *CacheFor(image), NowNs() + std::max<std::uint64_t>(budget_ns, 1));
}

}  // namespace platform::sdl
