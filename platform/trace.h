#pragma once
// The debug channel: silent unless QUILLMERE_TRACE=1 is set in the environment.
#include <functional>
#include <string>

namespace platform {

bool TraceEnabled();
// Writes one line to stderr when the channel is on, and always to the capture sink if one is set.
void Trace(const std::string& line);

// Tests that check what was traced install a sink; an empty function removes it.
using TraceSink = std::function<void(const std::string&)>;
void SetTraceSink(TraceSink sink);

}  // namespace platform
