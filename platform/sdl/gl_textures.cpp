// Textures: every picture cell lives on a shared atlas page (or on a texture of its own when
// too big for one), made when first drawn and remade when its pixels change.
#include <algorithm>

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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.rgba.data());
    return tex;
}

GLImageCache::~GLImageCache() {
    if (context == 0 || context != g_live_context || !g_live_backend) return;
    // Draws recorded earlier in the frame may still name these textures, and the last frame
    // may show them: what takes their place must not pass for them.
    g_live_backend->ExecutePending();
    g_live_backend->TexturesReleased();
    for (const GLGraphics::TextureSlot& slot : slots) {
        if (slot.texture == 0) continue;
        if (slot.page >= 0) g_live_backend->ReleaseAtlasSlot(slot.page);
        else g_live_backend->ReleaseOwnTexture(slot);
    }
}

const GLGraphics::TextureSlot* GLGraphics::TextureFor(Image& image, int frame) {
    if (!context_ || image.Frames() == 0) return nullptr;
    frame = std::clamp(frame, 0, image.Frames() - 1);
    auto* cache = dynamic_cast<GLImageCache*>(image.Cache().get());
    if (!cache || cache->context != g_live_context) {
        auto fresh = std::make_unique<GLImageCache>();
        fresh->context = g_live_context;
        fresh->slots.resize(static_cast<std::size_t>(image.Frames()));
        fresh->revisions.assign(static_cast<std::size_t>(image.Frames()), 0);
        cache = fresh.get();
        image.Cache() = std::move(fresh);
    }
    auto f = static_cast<std::size_t>(frame);
    TextureSlot& slot = cache->slots[f];
    if (slot.texture == 0 || cache->revisions[f] != image.CellRevision(frame)) {
        // Every stale frame at once: the picture was decoded whole for this one, and once all
        // its textures exist it can let its pixels go.
        bool filtered = (image.Flags() & (FILTEREDIMAGE | MIPMAPPEDIMAGE)) != 0;
        for (int k = 0; k < image.Frames(); ++k) {
            auto i = static_cast<std::size_t>(k);
            TextureSlot& each = cache->slots[i];
            if (each.texture != 0 && cache->revisions[i] == image.CellRevision(k)) continue;
            const Pixmap& pixels = image.CellForTexture(k);
            WorkTimer timer(Work::TextureUpload);
            Upload(pixels, filtered, each, each.texture == 0);
            cache->revisions[i] = image.CellRevision(k);
        }
        image.DropPixels();
    }
    return slot.texture ? &slot : nullptr;
}

int GLGraphics::NewPage(bool filtered) {
    AtlasPage page;
    page.filtered = filtered;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only uploaded regions are ever sampled, so the page starts undefined but for the
    // top-left 4x4 texels: white, the spot that untextured shapes sample.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    int ignored_x, ignored_y;
    page.packer.Allocate(4, 4, ignored_x, ignored_y);
    pages_.push_back(std::move(page));
    glBindTexture(GL_TEXTURE_2D, applied_texture_);
    return static_cast<int>(pages_.size()) - 1;
}

bool GLGraphics::PlaceOnPage(int page, int w, int h, TextureSlot& slot) {
    int x, y;
    if (!pages_[static_cast<std::size_t>(page)].packer.Allocate(w, h, x, y)) return false;
    slot.texture = pages_[static_cast<std::size_t>(page)].texture;
    slot.page = page;
    slot.x = x;
    slot.y = y;
    ++pages_[static_cast<std::size_t>(page)].live;
    return true;
}

void GLGraphics::ReleaseAtlasSlot(int page) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return;
    AtlasPage& p = pages_[static_cast<std::size_t>(page)];
    if (p.live > 0 && --p.live == 0) {
        p.packer.Reset();
        int x, y;
        p.packer.Allocate(4, 4, x, y);  // the white spot stays where it is
    }
}

void GLGraphics::ReleaseOwnTexture(const TextureSlot& slot) {
    if (spare_textures_.size() >= kMostSpareTextures) {
        glDeleteTextures(1, &spare_textures_.front().texture);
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
    if (fresh && atlas) {
        int pw = cell.width + 2, ph = cell.height + 2;
        bool placed = false;
        for (int i = 0; i < static_cast<int>(pages_.size()) && !placed; ++i)
            if (pages_[static_cast<std::size_t>(i)].filtered == filtered) placed = PlaceOnPage(i, pw, ph, slot);
        if (!placed) placed = PlaceOnPage(NewPage(filtered), pw, ph, slot);
        if (!placed) atlas = false;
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
                    padded.WritePixel(x, y, cell.ReadPixel(std::clamp(x - 1, 0, cell.width - 1),
                                                           std::clamp(y - 1, 0, cell.height - 1)));
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, padded.width, padded.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, padded.rgba.data());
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
        }
        slot.w = cell.width;
        slot.h = cell.height;
        slot.filtered = filtered;
        slot.page = -1;
        slot.uv[0] = 0.0f;
        slot.uv[1] = 0.0f;
        slot.uv[2] = 1.0f;
        slot.uv[3] = 1.0f;
    } else {
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, cell.width, cell.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        cell.rgba.data());
    }
    glBindTexture(GL_TEXTURE_2D, applied_texture_);
}

void GLGraphics::WhiteSpot(GLuint& texture, float& u, float& v) const {
    if (!commands_.empty() && !commands_.back().clear) {
        for (const AtlasPage& page : pages_) {
            if (page.texture == commands_.back().texture) {
                texture = page.texture;
                u = v = 2.0f / static_cast<float>(kAtlasSize);
                return;
            }
        }
    }
    texture = white_texture_;
    u = v = 0.5f;
}

void GLGraphics::Precache(Image& image) {
    for (int f = 0; f < image.Frames(); ++f) TextureFor(image, f);
}

}  // namespace platform::sdl
