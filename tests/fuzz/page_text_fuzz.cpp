// The page text scanner and the command parser on any text: every token found is parsed as the
// page player would, with a heroine's name that itself holds ampersands.
#include <cstdint>
#include <string>

#include "game/model/page_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TPageTextActions actions;
    actions.inlineValue = [](PageInlineToken, const std::string&) { return std::string("&MONEY 9&"); };
    actions.runCommand = [](const std::string& upper, const std::string& written) { ParsePageCommand(upper, written); };
    ScanPageText(text, actions);
    ParsePageNumber(text);
    ParsePageFloat(text);
    return 0;
}
