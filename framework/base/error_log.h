#pragma once
// The one way the framework reports a failure it cannot go on from, and the loaders that
// turn a missing asset into such a report.
#include <ctime>
#include <exception>
#include <stdexcept>
#include <string>

#include "framework/base/globals.h"
#include "platform/image.h"
#include "platform/stream.h"

// The globals that steer the report (ErrorsInGame, ErrorLogEnabled, ErrorLogFolder,
// InitCheckpoint) are the framework's, in globals.h.

// What ErrorLog raises before the window exists: a runtime error whose message the player has
// been shown already, so whoever catches it must not show it a second time.
class ReportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows the message and writes "ErrorLog.txt" in ErrorLogFolder (nothing while that is still
// empty); ends the program at once when `end` is not 0 (not a clean exit: no good-exit
// marker). Before the window exists (ErrorsInGame 0) it shows the system notifier and throws
// ReportedError with the message instead.
int ErrorLog(const std::string& message, int end);
// What runs after an in-game report the game goes on from. The box stalled the main loop, so
// the shell hands in the restart of its tick timer here; nothing runs while none is set.
void SetAfterErrorBox(void (*restart)());

// The three lines of the log file ("Date: ", "Time: ", the message), each ending in CR LF.
// Month names are English whatever the locale.
std::string ErrorLogFileText(const std::string& message, const std::tm& local_time);
// Rewrites folder + "ErrorLog.txt" with the report, private to the user; false when it cannot
// be created.
bool WriteErrorLogFile(const std::string& folder, const std::string& message);

// The fatal report of a loader that could not load: ErrorLog with `end` set, and the end of the
// program even if that report returned.
[[noreturn]] void LoadFailed(const std::string& message);

// Loaders that never return a missing object: a failure is a fatal report naming the path.
// flags -1 means the platform's default (masked and filtered).
platform::ImagePtr LoadImageOrDie(const std::string& path, int flags = -1);
platform::ImagePtr LoadAnimImageOrDie(const std::string& path, int cell_w, int cell_h, int first, int count,
                                      int flags = -1);
platform::StreamPtr ReadFileOrDie(const std::string& path);
// Pictures are decoded when first shown: one that fails to decode then is reported as the
// failed load it is ("Error loading bitmap " or "Error loading anim bitmap " and the path).
void ReportImageDecodeFailures();
// Likewise sounds decoded when first played or streamed ("Error loading sample " and the path).
void ReportSoundDecodeFailures();

// The text shown for an error caught at the top: runtime errors (std::exception) get the
// checkpoint in brackets in front when it is not 0; anything else is shown as it is.
std::string ExceptionReportText(std::exception_ptr caught, int checkpoint);
// Closes the window, shows the system pointer and the report through the system notifier.
int ReportException(std::exception_ptr caught);

// Called with the path of every file or folder the framework writes. Does nothing.
int AfterFileWrite(const std::string& path);
