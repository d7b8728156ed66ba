/*
 * Answers the game's questions about the machine from SDL and Linux. A failed SDL start leaves
 * video_ false, and the display and cursor methods then fall back to defaults, return false or do
 * nothing. Notify passes its text through BytesToUTF8 before stderr or SDL sees it. Memory hands
 * the text of /proc/meminfo to ParseMemInfo, which works on the string alone.
 */
#include "platform/sdl/sdl_system.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

std::unique_ptr<System> CreateSDLSystem() { return std::make_unique<sdl::SDLSystem>(); }

namespace sdl {

namespace {
// Indexed by byte minus 128, for bytes 128 to 159; a 0 marks a byte with no character, which
// BytesToUTF8 turns into '?'.
constexpr std::uint16_t kHighMarks[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three forms reach 0xFFFF, enough for plain bytes and the kHighMarks values. 0xE9 becomes C3 A9,
// and 0x20AC becomes E2 82 AC.
void AppendUTF8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

std::string BytesToUTF8(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        std::uint32_t cp = c;
        // Bytes below 128 and from 160 up equal their code points, so only this middle range needs
        // the table.
        if (c >= 128 && c < 160) cp = kHighMarks[c - 128] ? kHighMarks[c - 128] : '?';
        AppendUTF8(out, cp);
    }
    return out;
}

MemoryStatus ParseMemInfo(const std::string& text) {
    std::uint64_t total = 0, avail = 0, free_mem = 0, swap_total = 0, swap_free = 0;
    bool have_avail = false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kb = 0;
        // A line without a name and a number is skipped; the number is taken as kB whatever unit
        // follows it.
        if (!(fields >> key >> kb)) continue;
        if (key == "MemTotal:")
            total = kb;
        else if (key == "MemAvailable:") {
            avail = kb;
            have_avail = true;
        } else if (key == "MemFree:")
            free_mem = kb;
        else if (key == "SwapTotal:")
            swap_total = kb;
        else if (key == "SwapFree:")
            swap_free = kb;
    }
    // MemFree stands in when there is no MemAvailable line. The clamp to total then keeps
    // load_percent from going below 0.
    if (!have_avail) avail = free_mem;
    avail = std::min(avail, total);
    MemoryStatus m;
    m.total_physical = total * 1024;
    m.available_physical = avail * 1024;
    m.total_virtual = (total + swap_total) * 1024;
    m.available_virtual = (avail + std::min(swap_free, swap_total)) * 1024;
    // With total 3000 and avail 1000 the division gives 33, so the load is 67: dropping the
    // fraction rounds the load up. A zero total must not reach the division.
    m.load_percent = total ? static_cast<int>(100 - avail * 100 / total) : 0;
    return m;
}

SDLSystem::SDLSystem() { video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }

SDLSystem::~SDLSystem() {
    // SDL counts subsystem starts, so only a start that succeeded may be given back.
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SDLSystem::Notify(const std::string& title, const std::string& text, bool serious) {
    std::string t = BytesToUTF8(title), m = BytesToUTF8(text);
    std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
    std::fflush(stderr);
    const char* quiet = std::getenv("QUILLMERE_NO_DIALOGS");
    bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    // An empty value or "0" leaves dialogs on.
    if (!display || (quiet && *quiet && std::string(quiet) != "0")) return;
    SDL_ShowSimpleMessageBox(serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, t.c_str(), m.c_str(),
                             nullptr);
}

GraphicsMode SDLSystem::DesktopMode() {
    GraphicsMode mode{800, 600, 32, 60};
    SDL_DisplayMode dm;
    if (video_ && SDL_GetDesktopDisplayMode(0, &dm) == 0) {
        mode.width = dm.w;
        mode.height = dm.h;
        // A 15-bit format, or an unknown one that reports 0, is raised to 16.
        mode.depth = std::max(static_cast<int>(SDL_BITSPERPIXEL(dm.format)), 16);
        if (mode.depth == 24) mode.depth = 32;  // 8-bit channels in 32-bit pixels
        mode.hertz = dm.refresh_rate > 0 ? dm.refresh_rate : 60;
    }
    return mode;
}

std::vector<GraphicsMode> SDLSystem::DisplayModes() {
    std::vector<GraphicsMode> modes;
    GraphicsMode desktop = DesktopMode();
    if (video_) {
        int n = SDL_GetNumDisplayModes(0);
        // SDL reports failure as a negative count, which runs this loop zero times.
        for (int i = 0; i < n; ++i) {
            SDL_DisplayMode dm;
            if (SDL_GetDisplayMode(0, i, &dm) != 0) continue;
            int depth = static_cast<int>(SDL_BITSPERPIXEL(dm.format));
            if (depth == 24) depth = 32;
            modes.push_back({dm.w, dm.h, depth, dm.refresh_rate > 0 ? dm.refresh_rate : desktop.hertz});
        }
    }
    // A reported depth of 24 became 32 above, so the 24-bit entry is added here on each call; the
    // check prevents duplicates of the other two.
    for (int depth : {32, 24, 16}) {
        bool have = std::any_of(modes.begin(), modes.end(), [&](const GraphicsMode& m) {
            return m.width == 800 && m.height == 600 && m.depth == depth;
        });
        if (!have) modes.push_back({800, 600, depth, desktop.hertz});
    }
    return modes;
}

bool SDLSystem::CursorPosition(int& x, int& y) {
    if (!video_) return false;
    SDL_GetGlobalMouseState(&x, &y);
    return true;
}

void SDLSystem::WarpCursor(int x, int y) {
    if (video_) SDL_WarpMouseGlobal(x, y);
}

MemoryStatus SDLSystem::Memory() {
    std::ifstream in("/proc/meminfo");
    std::stringstream text;
    // If the file cannot be opened, the text stays empty and the parsed figures come out as zero.
    text << in.rdbuf();
    return ParseMemInfo(text.str());
}

std::string SDLSystem::OSName() {
    utsname u;
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

}  // namespace sdl
}  // namespace platform
