#pragma once
// The commands written inside page texts, found the way the page player finds them: a token
// runs from one "&" to the next (or to the end of the text), is recognised in upper case, and
// reads its argument from a fixed position.
#include <string>
#include <vector>

namespace datac {

enum class CommandKind {
    AddItem,
    SubItem,
    Sell,
    LoadMusic,
    FadeMusicTo,
    PlaySound,
    ChangeBackground,
    RandomLink,
    Other
};

struct PageCommand {
    CommandKind kind = CommandKind::Other;
    std::string token;               // as written, both ampersands included when present
    std::vector<std::string> names;  // the item, key, sound, picture or page names it uses
};

std::vector<PageCommand> ScanPageCommands(const std::string& text);

}  // namespace datac
