// The drawing interface: pictures, shapes and the built-in font as quads and triangles under
// the drawing state's handle, scale, rotation and origin.
#include <algorithm>
#include <cmath>

#include "platform/default_font.h"
#include "platform/sdl/gl_shared.h"

namespace platform::sdl {

namespace {

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Where a local point of a shape lands on screen under the state's scale and rotation, turned
// about the handle (hx, hy), with the shape placed at (x, y) from the origin. With y growing
// downwards a positive rotation turns clockwise on screen.
class Placement {
public:
    Placement(const DrawState& state, float x, float y) : Placement(state, x, y, state.handle_x, state.handle_y) {}
    Placement(const DrawState& state, float x, float y, float hx, float hy)
        : state_(state), x_(x), y_(y), hx_(hx), hy_(hy) {
        if (state.rotation != 0.0f) {
            float rad = state.rotation * kPi / 180.0f;
            c_ = std::cos(rad);
            s_ = std::sin(rad);
        }
    }
    void operator()(float px, float py, float& ox, float& oy) const {
        float lx = (px - hx_) * state_.scale_x;
        float ly = (py - hy_) * state_.scale_y;
        ox = x_ + state_.origin_x + lx * c_ - ly * s_;
        oy = y_ + state_.origin_y + lx * s_ + ly * c_;
    }

private:
    const DrawState& state_;
    float x_, y_;
    float hx_, hy_;
    float c_ = 1.0f, s_ = 0.0f;
};

// Texture coordinates given across one cell (0 to 1) mapped into the region of the cell's slot.
GLGraphics::TexRect InSlot(const GLGraphics::TextureSlot& slot, const GLGraphics::TexRect& cell) {
    const float* uv = slot.uv;
    return {Lerp(uv[0], uv[2], cell[0]), Lerp(uv[1], uv[3], cell[1]), Lerp(uv[0], uv[2], cell[2]),
            Lerp(uv[1], uv[3], cell[3])};
}

// A quad's corners from local x0, y0 to x1, y1 around (x, y), in their order around it.
void Corners(const DrawState& state, float x, float y, float hx, float hy, float x0, float y0, float x1, float y1,
             const GLGraphics::TexRect& uv, std::uint32_t color, FrameVertex (&out)[4]) {
    const Placement place(state, x, y, hx, hy);
    const float corner_x[4] = {x0, x1, x1, x0};
    const float corner_y[4] = {y0, y0, y1, y1};
    const float corner_u[4] = {uv[0], uv[2], uv[2], uv[0]};
    const float corner_v[4] = {uv[1], uv[1], uv[3], uv[3]};
    for (int i = 0; i < 4; ++i) {
        out[i] = {0, 0, corner_u[i], corner_v[i], color};
        place(corner_x[i], corner_y[i], out[i].x, out[i].y);
    }
}

}  // namespace

void GLGraphics::Quad(GLuint texture, float x, float y, float hx, float hy, float x0, float y0, float x1, float y1,
                      const TexRect& uv, int blend, const TextureSlot* slot) {
    // Texel for pixel: unturned, unscaled, at a whole pixel and as many pixels as texels.
    int exact = slot ? 0 : -1;
    if (slot && slot->filtered && state_.rotation == 0.0f && state_.scale_x == 1.0f && state_.scale_y == 1.0f) {
        const float left = x + state_.origin_x + x0 - hx, top = y + state_.origin_y + y0 - hy;
        const float texels_w = static_cast<float>(slot->page >= 0 ? kAtlasSize : slot->w);
        const float texels_h = static_cast<float>(slot->page >= 0 ? kAtlasSize : slot->h);
        exact = left == std::floor(left) && top == std::floor(top) &&
                        std::fabs((uv[2] - uv[0]) * texels_w - (x1 - x0)) < 1e-3f &&
                        std::fabs((uv[3] - uv[1]) * texels_h - (y1 - y0)) < 1e-3f
                    ? 1
                    : 0;
    }
    Use(texture, blend, exact);
    Vertex corners[4];
    Corners(state_, x, y, hx, hy, x0, y0, x1, y1, uv, VertexColor(), corners);
    AddQuad(corners);
}

void GLGraphics::AddQuad(const Vertex (&corners)[4]) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    commands_.back().count += 6;
}

bool GLGraphics::CoverScreen(const Vertex (&corners)[4]) {
    const Rect clip = CurrentClip();
    if (!CoversScreen(corners, clip, logical_w_, logical_h_)) return false;
    const bool opaque = corners[0].color >> 24 == 255;
    if (opaque && (state_.blend == SOLIDBLEND || state_.blend == ALPHABLEND || state_.blend == MASKBLEND)) {
        Command c;
        c.clear = true;
        c.clip = clip;
        c.clear_color = 0xFF000000u | (static_cast<std::uint32_t>(state_.red) << 16) |
                        (static_cast<std::uint32_t>(state_.green) << 8) | static_cast<std::uint32_t>(state_.blue);
        commands_.push_back(c);
        return true;
    }
    Command c;
    c.texture = white_texture_;
    c.blend = state_.blend;
    c.clip = clip;
    c.first = indices_.size();
    c.sealed = true;
    commands_.push_back(c);
    AddQuad(corners);
    return true;
}

void GLGraphics::Triangle(float ax, float ay, float bx, float by, float cx, float cy, float u, float v) {
    std::uint32_t col = VertexColor();
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(),
                     {Vertex{ax, ay, u, v, col}, Vertex{bx, by, u, v, col}, Vertex{cx, cy, u, v, col}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
    commands_.back().count += 3;
}

bool GLGraphics::DrawInPieces(Image& image, const TextureSlot& slot, int frame, float x, float y) {
    if (slot.tiles.Empty() || state_.scale_x != 1.0f || state_.scale_y != 1.0f || state_.rotation != 0.0f) return false;
    if (image.Width() != slot.tiles.width || image.Height() != slot.tiles.height) return false;
    const TexRect& tc = image.TexCoords(frame);
    if (tc[0] != 0.0f || tc[1] != 0.0f || tc[2] != 1.0f || tc[3] != 1.0f) return false;
    // Only at whole pixels does each screen pixel take its texel alone, so that a tile left out
    // gave nothing to its neighbours' pixels.
    const float left = x + state_.origin_x - image.HandleX();
    const float top = y + state_.origin_y - image.HandleY();
    if (left != std::floor(left) || top != std::floor(top)) return false;
    const std::vector<TilePiece>& pieces = slot.tiles.Pieces(state_.blend, VertexColor());
    if (pieces.size() == 1 && pieces[0].blend == state_.blend) return false;
    const float w = static_cast<float>(slot.tiles.width), h = static_cast<float>(slot.tiles.height);
    for (const TilePiece& p : pieces) {
        const float x0 = static_cast<float>(p.x), y0 = static_cast<float>(p.y);
        const float x1 = static_cast<float>(p.x + p.w), y1 = static_cast<float>(p.y + p.h);
        Quad(slot.texture, x, y, image.HandleX(), image.HandleY(), x0, y0, x1, y1,
             InSlot(slot, {x0 / w, y0 / h, x1 / w, y1 / h}), p.blend, &slot);
    }
    return true;
}

void GLGraphics::DrawImage(Image& image, float x, float y, int frame) {
    const TextureSlot* slot = TextureFor(image, frame);
    if (!slot) return;
    if (DrawInPieces(image, *slot, frame, x, y)) return;
    Quad(slot->texture, x, y, image.HandleX(), image.HandleY(), 0, 0, static_cast<float>(image.Width()),
         static_cast<float>(image.Height()), InSlot(*slot, image.TexCoords(frame)), -1, slot);
}

void GLGraphics::DrawImageRect(Image& image, float x, float y, float w, float h, int frame) {
    const TextureSlot* slot = TextureFor(image, frame);
    if (!slot) return;
    float hx = image.HandleX() * w / static_cast<float>(image.Width());
    float hy = image.HandleY() * h / static_cast<float>(image.Height());
    Quad(slot->texture, x, y, hx, hy, 0, 0, w, h, InSlot(*slot, image.TexCoords(frame)));
}

void GLGraphics::DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx, float sy, float sw,
                                  float sh, float hx, float hy, int frame) {
    const TextureSlot* slot = TextureFor(image, frame);
    if (!slot) return;
    const auto& tc = image.TexCoords(frame);
    float iw = static_cast<float>(image.Width()), ih = static_cast<float>(image.Height());
    const TexRect part = {Lerp(tc[0], tc[2], sx / iw), Lerp(tc[1], tc[3], sy / ih), Lerp(tc[0], tc[2], (sx + sw) / iw),
                          Lerp(tc[1], tc[3], (sy + sh) / ih)};
    Quad(slot->texture, x, y, hx, hy, 0, 0, w, h, InSlot(*slot, part), -1, slot);
}

void GLGraphics::DrawRect(float x, float y, float w, float h) {
    if (!context_) return;
    // Blended in at no strength it changes no pixel (a fade's first frame draws one over the
    // whole screen): recorded, it would make the frame differ from the last everywhere.
    if (VertexColor() >> 24 == 0 && (state_.blend == ALPHABLEND || state_.blend == LIGHTBLEND)) return;
    // Over the whole screen (a fade, a flash) the rectangle is recorded so that the flip can
    // tell what it hides. Only off screen: in a letterboxed window a clear would paint the bars.
    if (offscreen_ && state_.rotation == 0.0f) {
        Vertex corners[4];
        Corners(state_, x, y, state_.handle_x, state_.handle_y, 0, 0, w, h, {0.5f, 0.5f, 0.5f, 0.5f}, VertexColor(),
                corners);
        if (CoverScreen(corners)) return;
    }
    GLuint tex;
    float u, v;
    WhiteSpot(tex, u, v);
    Quad(tex, x, y, state_.handle_x, state_.handle_y, 0, 0, w, h, {u, v, u, v});
}

void GLGraphics::DrawLine(float x1, float y1, float x2, float y2) {
    if (!context_) return;
    GLuint tex;
    float u, v;
    WhiteSpot(tex, u, v);
    Use(tex);
    // Both ends through the drawing transform, then a band line_width wide between the pixel
    // centres, reaching half a pixel past each end so both end pixels are covered.
    const Placement transform(state_, 0.0f, 0.0f);
    auto place = [&](float px, float py, float& ox, float& oy) {
        transform(px, py, ox, oy);
        ox += 0.5f;
        oy += 0.5f;
    };
    float ax, ay, bx, by;
    place(x1, y1, ax, ay);
    place(x2, y2, bx, by);
    float dx = bx - ax, dy = by - ay;
    float len = std::sqrt(dx * dx + dy * dy);
    float ux = 1.0f, uy = 0.0f;
    if (len > 0.0f) {
        ux = dx / len;
        uy = dy / len;
    }
    float half = state_.line_width * 0.5f;
    float ex = ux * 0.5f, ey = uy * 0.5f;  // half a pixel past each end
    float nx = -uy * half, ny = ux * half;
    float p0x = ax - ex + nx, p0y = ay - ey + ny;
    float p1x = bx + ex + nx, p1y = by + ey + ny;
    float p2x = bx + ex - nx, p2y = by + ey - ny;
    float p3x = ax - ex - nx, p3y = ay - ey - ny;
    Triangle(p0x, p0y, p1x, p1y, p2x, p2y, u, v);
    Triangle(p0x, p0y, p2x, p2y, p3x, p3y, u, v);
}

void GLGraphics::DrawOval(float x, float y, float w, float h) {
    if (!context_) return;
    GLuint tex;
    float u, v;
    WhiteSpot(tex, u, v);
    Use(tex);
    const Placement place(state_, x, y);
    float rx = w * 0.5f, ry = h * 0.5f;
    float extent = std::max(std::fabs(rx * state_.scale_x), std::fabs(ry * state_.scale_y));
    int segments = std::clamp(static_cast<int>(extent * 1.5f), 12, 128);
    float cx, cy;
    place(rx, ry, cx, cy);
    float prevx, prevy;
    place(rx + rx, ry, prevx, prevy);
    for (int i = 1; i <= segments; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float nx, ny;
        place(rx + rx * std::cos(a), ry + ry * std::sin(a), nx, ny);
        Triangle(cx, cy, prevx, prevy, nx, ny, u, v);
        prevx = nx;
        prevy = ny;
    }
}

void GLGraphics::Plot(float x, float y) {
    if (!context_) return;
    GLuint tex;
    float u, v;
    WhiteSpot(tex, u, v);
    Use(tex);
    float px = std::floor(x + state_.origin_x), py = std::floor(y + state_.origin_y);
    Triangle(px, py, px + 1, py, px + 1, py + 1, u, v);
    Triangle(px, py, px + 1, py + 1, px, py + 1, u, v);
}

void GLGraphics::DrawText(const std::string& text, float x, float y) {
    if (!font_ || text.empty()) return;
    const TextureSlot* slot = TextureFor(*font_, 0);
    if (!slot) return;
    const float sheet_w = static_cast<float>(font_->Width());
    const float sheet_h = static_cast<float>(font_->Height());
    float pen = 0.0f;
    for (unsigned char ch : text) {
        int g = DefaultFontGlyph(ch);
        float gx = static_cast<float>((g % kDefaultFontSheetColumns) * kDefaultFontCellW);
        float gy = static_cast<float>((g / kDefaultFontSheetColumns) * kDefaultFontCellH);
        if (ch > ' ') {
            const TexRect glyph = {gx / sheet_w, gy / sheet_h, (gx + kDefaultFontCellW) / sheet_w,
                                   (gy + kDefaultFontCellH) / sheet_h};
            Quad(slot->texture, x, y, state_.handle_x, state_.handle_y, pen, 0, pen + kDefaultFontCellW,
                 kDefaultFontCellH, InSlot(*slot, glyph));
        }
        pen += kDefaultFontCellW;
    }
}

}  // namespace platform::sdl
