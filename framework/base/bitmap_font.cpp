/*
 * Parses glyph tables, then measures strings and draws them from the parsed numbers. ParseFnt
 * comes first, since measuring, truncating and drawing work from the per-slot arrays it fills. The
 * aligned, shadowed and multi-line calls go through Draw, which steps by the same advances and
 * gaps that StringWidth adds up, so centred and right-set text agrees with its measured width.
 * Colour, scale and origin come from the drawing layer's current state, the shadow's offset and
 * alpha from shared text settings. When an observer is set, Draw fills a record along the way and
 * hands it over at the end.
 */
#include "framework/base/bitmap_font.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "framework/base/draw_helpers.h"
#include "framework/base/error_log.h"
#include "framework/base/number_helpers.h"
#include "framework/base/text_helpers.h"
#include "platform/graphics.h"
#include "platform/stream.h"

namespace {

// The one observer shared by SetTextDrawObserver and Draw. As a function-local static it is built
// on first use, so a call made during static initialisation still finds it constructed.
TextDrawObserver& Observer() {
    static TextDrawObserver observer;
    return observer;
}

// Where a glyph quad lands on the screen, in the drawing layer's own placement: the quad's
// corners relative to the handle, scaled, turned and moved by the origin.
void AddQuad(TTextDrawn& drawn, const platform::DrawState& state, double px, double py, double w, double h, double hx,
             double hy) {
    const double rad = state.rotation * 3.14159265358979323846 / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    // All four corners are taken, because under rotation or a negative scale any of them can be
    // the outermost.
    for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
        const double lx = (cx - hx) * state.scale_x, ly = (cy - hy) * state.scale_y;
        const auto x = static_cast<float>(px + state.origin_x + lx * c - ly * s);
        const auto y = static_cast<float>(py + state.origin_y + lx * s + ly * c);
        // x1 < x0 marks a box that is still empty. The first corner replaces it outright;
        // otherwise the default (0, 0) would count as part of the text.
        if (drawn.x1 < drawn.x0) {
            drawn.x0 = drawn.x1 = x;
            drawn.y0 = drawn.y1 = y;
        }
        drawn.x0 = std::min(drawn.x0, x);
        drawn.y0 = std::min(drawn.y0, y);
        drawn.x1 = std::max(drawn.x1, x);
        drawn.y1 = std::max(drawn.y1, y);
    }
}

// Dropping '\r' makes both line-ending styles read the same. Blank lines inside the text are kept
// as empty strings, which ParseFnt steps over among the glyphs.
std::vector<std::string> SplitFntLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // The last line counts even without a line break; an empty one is no line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Searching backwards from position 0 can only match at the very start, so the rest of the line is
// not scanned.
bool StartsWith(const std::string& line, const char* word) { return line.rfind(word, 0) == 0; }

// The leading number of a text (blanks and a sign allowed), stopping at the first character
// that cannot continue it; 0 when there is none.
double LeadingNumber(const std::string& field, bool integer) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        negative = field[i] == '-';
        ++i;
    }
    double value = 0;
    while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
        value = value * 10 + (field[i] - '0');
        ++i;
    }
    // With `integer` set the number ends at the point: "12.5" gives 12, otherwise 12.5.
    if (!integer && i < field.size() && field[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
            value += (field[i] - '0') * scale;
            scale /= 10;
            ++i;
        }
    }
    return negative ? -value : value;
}

// The value after `key` in `line`, read from at most `chars` characters; 0 when absent.
double Field(const std::string& line, const char* key, std::size_t chars, bool integer = false) {
    std::string::size_type at = line.find(key);
    if (at == std::string::npos) return 0;
    at += std::char_traits<char>::length(key);
    return LeadingNumber(line.substr(at, chars), integer);
}

}  // namespace

bool TBitmapFont::ParseFnt(const std::string& text) {
    const std::vector<std::string> lines = SplitFntLines(text);
    std::size_t next = 0;
    // Past the end this gives an empty string, the same as a blank line. That is why `have` is
    // worked out before each call below: it alone tells the two apart.
    auto take = [&]() -> std::string { return next < lines.size() ? lines[next++] : std::string(); };

    // 1. The scale line, or any first line, which is then ignored.
    const std::string first = take();
    // The first six characters are compared in any letter case, but the value is looked up under
    // two spellings only; with neither present the factor reads 0.
    if (UpperCase(first.substr(0, 6)) == "SCALEF") {
        ScaleFactor =
            first.find("scaleF=") != std::string::npos ? Field(first, "scaleF=", 4) : Field(first, "ScaleF=", 4);
    } else {
        ScaleFactor = 1;
    }

    // 2. The common line, after an optional "info" line.
    std::string common = take();
    if (StartsWith(common, "info")) common = take();
    TextureW = Field(common, "scaleW=", 4);
    TextureH = Field(common, "scaleH=", 4);
    // The page size divides every glyph position and size below, so a zero has to end the parse
    // here.
    if (TextureW == 0 || TextureH == 0) return false;

    // 3. Optional "page" and "chars" lines.
    bool have = next < lines.size();
    std::string line = take();
    if (have && StartsWith(line, "page")) {
        have = next < lines.size();
        line = take();
    }
    if (have && StartsWith(line, "chars")) {
        have = next < lines.size();
        line = take();
    }

    // 4. Glyph lines up to the kerning table or the end.
    while (have) {
        if (StartsWith(line, "kerning")) break;
        if (line.empty()) {
            // A blank line (the file's trailing line break, say) holds no glyph.
            have = next < lines.size();
            line = take();
            continue;
        }
        const int code = static_cast<int>(Field(line, "id=", 4, true));
        int slot = -1;
        // Codes up to 255 index the table directly, while larger ones take the next extra slot in
        // file order. The first such code lands in slot 256, and the 150th in 405, the last one
        // there is.
        if (code >= 0 && code < 256) {
            slot = code;
        } else if (code >= 256 && NumExtraChars < kMaxExtraChars) {
            slot = 256 + NumExtraChars;
            ++NumExtraChars;
        }
        // Codes below 0, or past the extra slots, have nowhere to go and are skipped.
        if (slot >= 0) {
            ++NumChars;
            ID[slot] = code;
            // Position and size are stored as fractions of the page, ready to serve as texture
            // coordinates: x=64 on a page 256 wide becomes 0.25. Offsets and advance stay in page
            // pixels, so code that needs a size in pixels multiplies by TextureW or TextureH
            // again.
            xPos[slot] = Field(line, "x=", 4) / TextureW;
            yPos[slot] = Field(line, "y=", 4) / TextureH;
            width[slot] = Field(line, "width=", 3) / TextureW;
            height[slot] = Field(line, "height=", 3) / TextureH;
            xOffset[slot] = Field(line, "xoffset=", 3);
            yOffset[slot] = Field(line, "yoffset=", 3);
            xAdvance[slot] = Field(line, "xadvance=", 3);
        }
        have = next < lines.size();
        line = take();
    }
    return true;
}

std::shared_ptr<TBitmapFont> TBitmapFont::Create(const std::string& url, int flags) {
    auto font = std::make_shared<TBitmapFont>();
    const std::string fntPath = "littleendian::" + url + ".fnt";
    platform::StreamPtr stream = ReadFileOrDie(fntPath);
    std::string text;
    if (stream) {
        text.resize(static_cast<std::size_t>(stream->Size()));
        // Shrinks the buffer to the bytes really read, so a short read leaves no trailing zero
        // bytes for the parser.
        text.resize(stream->Read(text.data(), text.size()));
    }
    if (!font->ParseFnt(text)) {
        ErrorLog("Error loading file " + fntPath, 1);
        // Should the log call return, the caller gets a font without an Image, for which Draw
        // still measures and steps but puts nothing on the screen.
        return font;
    }
    // The page is drawn from its top-left corner.
    platform::SetAutoMidHandle(false);
    font->Image = LoadImageOrDie(url + ".png", flags);
    return font;
}

// Each byte is its own slot, so text is handled as single-byte characters, and measuring and
// drawing stay within slots 0 to 255.
int TBitmapFont::SlotOf(unsigned char c) const { return c; }

int TBitmapFont::FindChar(const std::string& character) const {
    if (character.empty()) return 0;
    const int code = static_cast<unsigned char>(character[0]);
    for (int slot = 256; slot < 256 + NumExtraChars; ++slot) {
        if (ID[slot] == code) return slot;
    }
    return 0;
}

// The first factor is widened to 64 bits before multiplying, so the whole product is worked out in
// that width.
std::int64_t TBitmapFont::CalcVRAM() {
    return static_cast<std::int64_t>(NextPowerOfTwo(static_cast<int>(TextureW))) * 4 *
           NextPowerOfTwo(static_cast<int>(TextureH));
}

// Drops only this font's hold on the picture. The glyph table stays, so strings can still be
// measured afterwards.
int TBitmapFont::Kill() {
    Image.reset();
    return 0;
}

int TBitmapFont::Precache() {
    if (Image) PrecacheImage(*Image);
    return 0;
}

// A gap is added after each glyph and the last one taken off again. Advances of 10 and 12 with a
// CharGap of 2 sum to 26, give 24, and are then multiplied by ScaleFactor. The result leaves out
// the drawing layer's scale, which Draw applies itself.
double TBitmapFont::StringWidth(const std::string& text) const {
    double sum = 0;
    for (unsigned char c : text) sum += xAdvance[SlotOf(c)] + CharGap;
    // An empty text stays at 0 instead of turning into minus one gap.
    if (sum > 0) sum -= CharGap;
    return sum * ScaleFactor;
}

// Glyph heights are added up, not compared for the tallest. Six glyphs of 20 pixels give 120 / 5 =
// 24 before ScaleFactor, so the result is a line step larger than the glyphs.
double TBitmapFont::StringHeight(const std::string& text) const {
    if (text.empty()) return 0;
    double sum = 0;
    for (unsigned char c : text) sum += height[SlotOf(c)] * TextureH;
    // Line heights rest on dividing by one less than the length; one character divides by 1.
    const double divisor = text.size() > 1 ? static_cast<double>(text.size() - 1) : 1.0;
    return sum / divisor * ScaleFactor;
}

// Keeps the longest beginning that fits. Both sides of the comparison carry ScaleFactor, so
// `limit` counts in unscaled page pixels: with advances of 10, no gap and a limit of 25, two
// characters stay, since three would need 30.
std::string TBitmapFont::TruncateString(const std::string& text, int limit) const {
    std::string result;
    for (char c : text) {
        if (StringWidth(result + c) > limit * ScaleFactor) return result;
        result += c;
    }
    return result;
}

// Draws one line in one of two ways. With ChangeHandle 0, x moves on from glyph to glyph.
// Otherwise the position stays put and the handle moves, so the whole string scales and turns
// about a single point.
int TBitmapFont::Draw(const std::string& text, double x, double y, std::uint8_t centre, std::uint8_t right, int roundX,
                      int roundY, int shadowPass) {
    if (text.empty()) return 0;
    auto& gfx = platform::GetGraphics();
    const TextDrawObserver& observer = Observer();
    TTextDrawn drawn;
    int oldR = 0, oldG = 0, oldB = 0;
    // The shadow pass is the same drawing in black, shifted by an offset that the drawing scale
    // does not enlarge. Its alpha is a product: a shadow alpha of 0.5 under a text alpha of 0.8
    // draws at 0.4.
    if (shadowPass != 0) {
        oldR = gfx.State().red;
        oldG = gfx.State().green;
        oldB = gfx.State().blue;
        gfx.SetColor(0, 0, 0);
        gfx.SetAlpha(TextShadowAlpha * TextAlpha);
        x += TextShadowX;
        y += TextShadowY;
    }
    double sx = gfx.State().scale_x;
    double sy = gfx.State().scale_y;
    // Recorded after the shadow's colour and shift are set but before centring, so the anchor is
    // the point asked for, including any shadow offset.
    if (observer) {
        const platform::DrawState& state = gfx.State();
        drawn.font = this;
        drawn.text = text;
        drawn.scale_x = state.scale_x;
        drawn.scale_y = state.scale_y;
        drawn.red = state.red;
        drawn.green = state.green;
        drawn.blue = state.blue;
        drawn.alpha = state.alpha;
        drawn.shadow = shadowPass != 0;
        drawn.anchor_x = static_cast<float>(x + state.origin_x);
        drawn.anchor_y = static_cast<float>(y + state.origin_y);
        drawn.viewport_x = state.viewport_x;
        drawn.viewport_y = state.viewport_y;
        drawn.viewport_w = state.viewport_w;
        drawn.viewport_h = state.viewport_h;
    }
    // The width already contains ScaleFactor, so alignment must use sx before ScaleFactor is
    // multiplied into it. With 24 page pixels, ScaleFactor 0.5 and scale 2, w is 12 and centring
    // moves x by 12, half of the 24 the glyphs then cover.
    const double w = StringWidth(text);
    if (centre != 0) {
        if (ChangeHandle == 0) {
            x -= w / 2 * sx;
        } else {
            HandleX += w / 2;
        }
    }
    if (right != 0) {
        if (ChangeHandle == 0) {
            x -= w * sx;
        } else {
            HandleX += w * sx;
        }
    }
    sx *= ScaleFactor;
    sy *= ScaleFactor;

    for (unsigned char c : text) {
        const int s = SlotOf(c);
        double px, py;
        if (ChangeHandle == 0) {
            px = x + xOffset[s] * sx;
            py = y + yOffset[s] * sy;
        } else {
            px = x;
            py = y;
        }
        // Turns the stored fraction back into pixels. The drawing scale is left out because the
        // layer applies it to the quad, whereas positions have to be scaled by hand.
        double gw = width[s] * TextureW * ScaleFactor;
        double gh = height[s] * TextureH * ScaleFactor;
        // Rounding touches only this glyph's quad. The running x keeps its fraction, so errors do
        // not add up along the string.
        if (roundX != 0) {
            px = RoundToInt(static_cast<float>(px));
            gw = RoundToInt(static_cast<float>(gw));
        }
        if (roundY != 0) {
            py = RoundToInt(static_cast<float>(py));
            gh = RoundToInt(static_cast<float>(gh));
        }
        if (Image) {
            auto& coords = Image->TexCoords(0);
            // Points the image's frame 0 at this glyph, left, top, right, bottom. The frame is
            // shared, so it must be set before each draw and keeps the last glyph's area
            // afterwards.
            coords = {static_cast<float>(xPos[s]), static_cast<float>(yPos[s]), static_cast<float>(xPos[s] + width[s]),
                      static_cast<float>(yPos[s] + height[s])};
            if (ChangeHandle == 1) {
                // The drawing layer scales an image's handle along with a stretched frame, so the
                // handle is given in page pixels for the glyph's drawn size.
                const double hx = HandleX - xOffset[s] * ScaleFactor;
                const double hy = HandleY - yOffset[s] * ScaleFactor;
                // For a page 256 wide and a glyph drawn 16 wide the factor is 16, so a handle of 8
                // is passed as 128. A glyph without width or height gets factor 0 instead of a
                // division by zero.
                const double kx = gw != 0 ? Image->Width() / gw : 0.0;
                const double ky = gh != 0 ? Image->Height() / gh : 0.0;
                Image->SetHandle(static_cast<float>(hx * kx), static_cast<float>(hy * ky));
            }
            gfx.DrawImageRect(*Image, static_cast<float>(px), static_cast<float>(py), static_cast<float>(gw),
                              static_cast<float>(gh), 0);
            if (observer && gw > 0 && gh > 0) {
                // The reverse of the conversion above: the image's handle is brought back from
                // page pixels to the drawn size AddQuad works in.
                const double kx = Image->Width() > 0 ? gw / Image->Width() : 0.0;
                const double ky = Image->Height() > 0 ? gh / Image->Height() : 0.0;
                AddQuad(drawn, gfx.State(), px, py, gw, gh, Image->HandleX() * kx, Image->HandleY() * ky);
            }
        }
        const double advance = xAdvance[s] + CharGap;
        if (ChangeHandle == 0) {
            x += advance * sx;
        } else {
            // Moving the handle left pushes the next glyph right. The drawing scale is not applied
            // here, since the layer scales distances from the handle itself.
            HandleX -= advance * ScaleFactor;
        }
    }

    // The colour goes back to what it was, but alpha becomes TextAlpha, which a following plain
    // pass then draws with.
    if (shadowPass != 0) {
        gfx.SetColor(oldR, oldG, oldB);
        gfx.SetAlpha(TextAlpha);
    }
    if (observer) observer(drawn);
    return 0;
}

// Passing an empty function turns the watching off.
void SetTextDrawObserver(TextDrawObserver observer) { Observer() = std::move(observer); }

// Alignment 0 starts the text at x, 1 centres it on x and 2 ends it there; other values draw
// nothing.
int TBitmapFont::DrawAligned(const std::string& text, double x, double y, int alignment, int roundX, int roundY,
                             int shadowPass) {
    switch (alignment) {
        case 0: return Draw(text, x, y, 0, 0, roundX, roundY, shadowPass);
        case 1: return Draw(text, x, y, 1, 0, roundX, roundY, shadowPass);
        case 2: return Draw(text, x, y, 0, 1, roundX, roundY, shadowPass);
        default: return 0;
    }
}

int TBitmapFont::DrawAlignedWithShadow(const std::string& text, double x, double y, int alignment, int roundX,
                                       int roundY) {
    // The shadow goes first so that the text covers it.
    DrawAligned(text, x, y, alignment, roundX, roundY, 1);
    DrawAligned(text, x, y, alignment, roundX, roundY, 0);
    return 0;
}

int TBitmapFont::DrawStringArray(const std::vector<std::string>& lines, double x, double y, std::uint8_t centre,
                                 std::uint8_t right, int roundX, int roundY, int shadow, int gap,
                                 int centreVertically) {
    // A gap of 0 asks for a step taken from the font's own capitals, cut to whole pixels.
    if (gap == 0) gap = static_cast<int>(StringHeight("ABCXYZ"));
    if (centreVertically != 0) {
        // Moves up by half the block: three lines with a gap of 20 start 30 higher. Empty lines
        // count too, as each still moves y on.
        y -= RoundToInt(static_cast<float>(gap * (static_cast<double>(lines.size()) / 2)));
    }
    for (const std::string& line : lines) {
        if (shadow != 0) Draw(line, x, y, centre, right, roundX, roundY, 1);
        Draw(line, x, y, centre, right, roundX, roundY, 0);
        y += gap;
    }
    return 0;
}
