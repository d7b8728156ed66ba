// The integer reader of the options file's values (decimal, "$" hex, "%" binary, wrapping).
#include <cstdint>
#include <string>

#include "framework/base/text_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ParseInt(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
