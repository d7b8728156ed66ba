// The section readers of the data files: "[NAME]" headers, each followed by its lines, read
// from the input as text, both from a stream and from the input split into lines.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/base/data_file.h"
#include "framework/base/globals.h"
#include "platform/fake/fake_system.h"
#include "platform/stream.h"
#include "platform/system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::fake::FakeSystem system;  // fresh, so recorded notices do not pile up
    platform::SetSystem(&system);
    ErrorsInGame = 0;
    ErrorLogEnabled = 0;

    platform::MemoryStream stream(data, size);
    std::string header = stream.ReadLine();
    while (!stream.Eof()) {
        try {
            // A wrong header is a fatal report (a throw without a window).
            CheckSectionHeader("SECTION", header);
        } catch (const std::runtime_error&) {}
        ReadStreamSection(stream, header);
        std::string second;
        ReadLinePair(stream, second);
    }

    const TextArray lines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    int position = 0;
    while (position < static_cast<int>(lines.size())) {
        NextArrayLine(lines, position);
        ReadSectionLines(lines, position);
    }
    platform::SetSystem(nullptr);
    return 0;
}
