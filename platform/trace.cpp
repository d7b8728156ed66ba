#include "platform/trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

TraceSink& Sink() {
    static TraceSink sink;
    return sink;
}

}  // namespace

bool TraceEnabled() {
    // Read once: the environment does not change under a running game.
    static const bool enabled = [] {
        const char* v = std::getenv("QUILLMERE_TRACE");
        return v && std::strcmp(v, "1") == 0;
    }();
    return enabled;
}

void Trace(const std::string& line) {
    if (Sink()) Sink()(line);
    if (!TraceEnabled()) return;
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void SetTraceSink(TraceSink sink) { Sink() = std::move(sink); }

}  // namespace platform
