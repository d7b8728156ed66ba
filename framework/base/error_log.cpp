#include "framework/base/error_log.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "framework/base/message_box.h"
#include "framework/base/polled_input.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

// Set by the shell: restarts its tick timer after a box stalled the main loop.
void (*after_error_box)() = nullptr;

// The notifier's caption: the window's, once start-up has set it.
std::string NotifierTitle() { return AppTitle.empty() ? std::string("Quillmere") : AppTitle; }

// Written by hand rather than with strftime so that the month stays English in any locale.
constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string TwoDigits(int v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", v);
    return buffer;
}

// Not the clean exit: no good-exit marker, so the next start restores the default options.
// The status and the text on the error stream are those of an error nobody caught.
[[noreturn]] void EndAtOnce(const std::string& message) {
    std::cout.flush();
    std::cerr << message << std::endl;
    std::_Exit(255);
}

}  // namespace

std::string ErrorLogFileText(const std::string& message, const std::tm& t) {
    const int month = (t.tm_mon >= 0 && t.tm_mon < 12) ? t.tm_mon : 0;
    char year[16];
    std::snprintf(year, sizeof year, "%04d", t.tm_year + 1900);
    std::string text;
    text += "Date: " + TwoDigits(t.tm_mday) + " " + kMonthNames[month] + " " + year + "\r\n";
    text += "Time: " + TwoDigits(t.tm_hour) + ":" + TwoDigits(t.tm_min) + ":" + TwoDigits(t.tm_sec) + "\r\n";
    text += message + "\r\n";
    return text;
}

bool WriteErrorLogFile(const std::string& folder, const std::string& message) {
    const std::string path = folder + "ErrorLog.txt";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The report names the player's folders: private like every other file of the game, also
    // when an older log was not (a new file, not the old one rewritten, has the new mode).
    platform::DeleteDiskFile(path);
    if (!platform::WriteFileAtomically(path, ErrorLogFileText(message, local))) return false;
    AfterFileWrite(path);
    return true;
}

void SetAfterErrorBox(void (*restart)()) { after_error_box = restart; }

int ErrorLog(const std::string& message, int end) {
    bool entered_polled = false;
    bool close_requested = false;
    if (ErrorsInGame == 1) {
        if (platform::GetGraphics().IsOpen()) {
            entered_polled = !platform::GetInput().PolledInputEnabled();
            EnterPolledInput();
            close_requested = ShowMessageBox(message, 600, 100) == kMessageBoxCloseRequested;
        } else {
            // A report made while no window is open (the driver check runs before one exists)
            // has nothing to draw on, so it goes to the system notifier.
            platform::GetSystem().Notify(NotifierTitle(), message, false);
        }
    } else {
        platform::GetSystem().Notify(NotifierTitle(), message, false);
        throw ReportedError(message);
    }
    // No folder yet (never so in the game, whose reports before it is set do not come here):
    // the working folder is nobody's place for a log.
    if (ErrorLogEnabled == 1 && !ErrorLogFolder.empty()) WriteErrorLogFile(ErrorLogFolder, message);
    if (end != 0) EndAtOnce(message);
    // The game goes on: input must not stay polled, or the main loop's key tables would stay
    // dead. A caller that was already polling keeps its mode.
    if (entered_polled) LeavePolledInput();
    if (close_requested) PassOnCloseRequest();
    // The box stalled the main loop; that time must not come back as a burst of ticks.
    if (after_error_box) after_error_box();
    return 0;
}

void LoadFailed(const std::string& message) {
    ErrorLog(message, 1);
    // Should the report ever return, the loader still never hands back a missing object.
    EndAtOnce(message);
}

platform::ImagePtr LoadImageOrDie(const std::string& path, int flags) {
    auto image = flags == -1 ? platform::LoadImage(path) : platform::LoadImage(path, flags);
    if (!image) LoadFailed("Error loading bitmap " + path);
    return image;
}

platform::ImagePtr LoadAnimImageOrDie(const std::string& path, int cell_w, int cell_h, int first, int count,
                                      int flags) {
    auto image = flags == -1 ? platform::LoadAnimImage(path, cell_w, cell_h, first, count)
                             : platform::LoadAnimImage(path, cell_w, cell_h, first, count, flags);
    if (!image) LoadFailed("Error loading anim bitmap " + path);
    return image;
}

platform::StreamPtr ReadFileOrDie(const std::string& path) {
    auto stream = platform::OpenReadStream(path);
    if (!stream) LoadFailed("Error loading file " + path);
    return stream;
}

void ReportImageDecodeFailures() {
    platform::SetImageDecodeFailureHandler([](const std::string& path, bool strip) {
        const std::string message = (strip ? "Error loading anim bitmap " : "Error loading bitmap ") + path;
        ErrorLog(message, 1);
        EndAtOnce(message);
    });
}

void ReportSoundDecodeFailures() {
    platform::SetSoundDecodeFailureHandler([](const std::string& path) {
        const std::string message = "Error loading sample " + path;
        ErrorLog(message, 1);
        EndAtOnce(message);
    });
}

std::string ExceptionReportText(std::exception_ptr caught, int checkpoint) {
    try {
        if (caught) std::rethrow_exception(caught);
        return "";
    } catch (const std::exception& e) {
        if (checkpoint != 0) return "(" + std::to_string(checkpoint) + ") " + e.what();
        return e.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text ? text : "";
    } catch (...) {
        return "Unknown error";
    }
}

int ReportException(std::exception_ptr caught) {
    auto& graphics = platform::GetGraphics();
    if (graphics.IsOpen()) graphics.Close();
    platform::GetInput().ShowSystemPointer(true);
    platform::GetSystem().Notify(NotifierTitle(), ExceptionReportText(caught, InitCheckpoint), false);
    return 0;
}

int AfterFileWrite(const std::string& path) {
    (void)path;
    return 0;
}
