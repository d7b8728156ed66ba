#pragma once
// The debug channel: silent unless QUILLMERE_TRACE=1 is set in the environment.
#include <string>

namespace platform {

bool TraceEnabled();
void Trace(const std::string& line);

}  // namespace platform
