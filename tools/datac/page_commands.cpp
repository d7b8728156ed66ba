#include "tools/datac/page_commands.h"

#include "framework/base/text_helpers.h"
#include "framework/shell/game_image.h"

namespace datac {

namespace {

// The argument from a 1-based position to the closing "&" (or the end).
std::string ArgumentFrom(const std::string& token, std::size_t position) {
    if (token.size() < position) return "";
    std::string argument = token.substr(position - 1);
    if (!argument.empty() && argument.back() == '&') argument.pop_back();
    return argument;
}

bool Starts(const std::string& upper, const char* word) { return upper.rfind(word, 0) == 0; }

}  // namespace

std::vector<PageCommand> ScanPageCommands(const std::string& text) {
    std::vector<PageCommand> commands;
    std::size_t at = text.find('&');
    while (at != std::string::npos) {
        const std::size_t close = text.find('&', at + 1);
        PageCommand command;
        command.token = text.substr(at, close == std::string::npos ? std::string::npos : close - at + 1);
        const std::string upper = UpperCase(command.token);
        if (Starts(upper, "&ADDITEM ") || Starts(upper, "&SUBITEM ")) {
            command.kind = Starts(upper, "&ADDITEM ") ? CommandKind::AddItem : CommandKind::SubItem;
            const std::string argument = ArgumentFrom(command.token, 10);
            command.names.push_back(argument.substr(0, argument.find(',')));
        } else if (Starts(upper, "&SELL ")) {
            command.kind = CommandKind::Sell;
            const std::string argument = ArgumentFrom(command.token, 7);
            command.names.push_back(argument.substr(0, argument.find(',')));
        } else if (Starts(upper, "&LOADMUSIC ")) {
            command.kind = CommandKind::LoadMusic;
            command.names.push_back(ArgumentFrom(upper, 12));
        } else if (Starts(upper, "&FADEMUSICT")) {
            command.kind = CommandKind::FadeMusicTo;
            command.names.push_back(ArgumentFrom(upper, 14));
        } else if (Starts(upper, "&PLAYSOUND ")) {
            command.kind = CommandKind::PlaySound;
            command.names.push_back(ArgumentFrom(upper, 12));
        } else if (Starts(upper, "&CHANGEBG")) {
            command.kind = CommandKind::ChangeBackground;
            command.names.push_back(ArgumentFrom(upper, 11));
        } else if (Starts(upper, "&RANDIF")) {
            command.kind = CommandKind::RandomLink;
            std::string rest = ArgumentFrom(upper, 11);
            while (!rest.empty()) {
                const std::size_t space = rest.find(' ');
                if (space != 0) command.names.push_back(rest.substr(0, space));
                if (space == std::string::npos) break;
                rest = rest.substr(space + 1);
            }
        }
        commands.push_back(std::move(command));
        if (close == std::string::npos) break;
        at = text.find('&', close + 1);
    }
    return commands;
}

}  // namespace datac
