#include "framework/base/message_box.h"

#include "framework/base/draw_helpers.h"
#include "framework/base/globals.h"
#include "framework/base/text_helpers.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace {

constexpr int kKeyCodes = 256;    // the platform's key codes run from 0 to 255
constexpr int kMouseButtons = 3;  // left, right, middle

// The box runs in polled mode (its caller switches it on), so it asks the platform directly.
void FlushPolledInput(platform::Input& input) {
    input.FlushKeys();
    input.FlushMouse();
}

// The window's close button or a terminate signal (SDL turns SIGTERM into a quit event): the
// box answers it as it answers a key, or a modal box would leave the program deaf to it.
bool CloseRequested(platform::Input& input) {
    platform::Event event;
    bool requested = false;
    while (input.PopEvent(event)) requested = requested || event.kind == platform::EventKind::AppTerminate;
    return requested;
}

bool PolledKeyOrMouseHit(platform::Input& input) {
    for (int code = 0; code < kKeyCodes; ++code) {
        if (input.KeyHit(code)) return true;
    }
    for (int button = 1; button <= kMouseButtons; ++button) {
        if (input.MouseHit(button) != 0) return true;
    }
    return false;
}

// Word wrap in the image font: runs of spaces count as one, a word too wide for a line keeps
// a line of its own, and input lines are never joined.
std::vector<std::string> WrapLines(const std::vector<std::string>& input, int width) {
    std::vector<std::string> out;
    for (const auto& line : input) {
        if (line.empty()) {
            out.push_back("");
            continue;
        }
        std::vector<std::string> words;
        std::size_t pos = 0;
        const auto first_space = line.find(' ');
        std::string current = line.substr(0, first_space);
        pos = first_space;
        while (pos != std::string::npos) {
            while (pos < line.size() && line[pos] == ' ') ++pos;
            if (pos >= line.size()) break;
            const auto next = line.find(' ', pos);
            words.push_back(line.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
            pos = next;
        }
        for (const auto& word : words) {
            const std::string candidate = current + " " + word;
            if (platform::Graphics::TextWidth(candidate) <= width) {
                current = candidate;
            } else {
                out.push_back(current);
                current = word;
            }
        }
        out.push_back(current);
    }
    return out;
}

}  // namespace

std::vector<std::string> MessageBoxLines(const std::string& text, int width) {
    return WrapLines(SplitLines(text), width);
}

int ShowMessageBox(const std::string& text, int width, int height) {
    auto& g = platform::GetGraphics();
    auto& input = platform::GetInput();
    const int left = (ScreenWidth - width) / 2;
    const int top = (ScreenHeight - height) / 2;
    const int border = 10;

    ResetDrawState();
    const std::vector<std::string> lines = MessageBoxLines(text, width - 2 * border);
    FlushPolledInput(input);

    // The box is drawn over the frame that was on screen; keep a copy of it, because after a
    // flip the back buffer's contents are undefined.
    platform::ImagePtr backdrop;
    const platform::Pixmap last_frame = g.GrabBackBuffer(0, 0, ScreenWidth, ScreenHeight);
    if (!last_frame.Empty()) {
        backdrop = platform::Image::FromPixmap(last_frame, last_frame.width, last_frame.height, 0, 1, 0);
        if (backdrop) backdrop->SetHandle(0, 0);
    }
    const int font_height = platform::Graphics::TextHeight("ABCXYZ");

    int answer = 0;
    for (;;) {
        input.PollSystem();
        if (CloseRequested(input)) {
            answer = kMessageBoxCloseRequested;
            break;
        }
        if (PolledKeyOrMouseHit(input)) break;
        if (backdrop) {
            g.SetBlend(platform::SOLIDBLEND);
            g.SetColor(255, 255, 255);
            g.SetAlpha(1.0f);
            g.DrawImage(*backdrop, 0, 0, 0);
        }
        g.SetColor(0, 0, 0);
        g.DrawRect(static_cast<float>(left + 4), static_cast<float>(top + 4), static_cast<float>(width),
                   static_cast<float>(height));
        g.SetColor(150, 150, 150);
        g.DrawRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                   static_cast<float>(height));
        g.SetColor(220, 220, 200);
        DrawRectOutline(left, top, width, height);
        TextShadowX = 1.0f;
        TextShadowY = 1.0f;
        g.SetColor(0, 220, 220);
        DrawTextLinesShadow(static_cast<float>(ScreenWidth / 2), static_cast<float>(top + border), lines, 1, 0);
        g.SetColor(0, 220, 0);
        DrawTextShadow(static_cast<float>(ScreenWidth / 2), static_cast<float>(top + height - font_height - border),
                       "<press any key>", 1);
        FlipScreen();
        // Without vertical sync the loop would spin a core while it waits.
        platform::GetClock().Delay(5);
    }

    g.SetColor(255, 255, 255);
    FlushPolledInput(input);
    return answer;
}

namespace {
void (*close_request_handler)() = nullptr;
}  // namespace

void SetCloseRequestHandler(void (*handler)()) { close_request_handler = handler; }

void PassOnCloseRequest() {
    platform::GetInput().Post({platform::EventKind::AppTerminate, 0, 0, 0});
    // The event alone may not live to be read: loading, for one, drops what input piles up.
    if (close_request_handler) close_request_handler();
}
