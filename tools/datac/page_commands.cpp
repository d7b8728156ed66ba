/*
 * Lists the commands of a page text in the order the scanner reports them. ScanPageText calls back
 * for each command, ParsePageCommand reads it, and the result is reduced to the smaller
 * CommandKind set with the names it uses.
 */
#include "tools/datac/page_commands.h"

#include "game/model/page_command.h"

namespace datac {

namespace {

// Kinds without a counterpart become Other, which carries no names.
CommandKind KindOf(PageCommandKind kind) {
    switch (kind) {
        case PageCommandKind::AddItem: return CommandKind::AddItem;
        case PageCommandKind::SubItem: return CommandKind::SubItem;
        case PageCommandKind::Sell: return CommandKind::Sell;
        case PageCommandKind::LoadMusic: return CommandKind::LoadMusic;
        case PageCommandKind::FadeMusicTo: return CommandKind::FadeMusicTo;
        case PageCommandKind::PlaySound: return CommandKind::PlaySound;
        case PageCommandKind::ChangeBackground: return CommandKind::ChangeBackground;
        case PageCommandKind::RandIf: return CommandKind::RandomLink;
        default: return CommandKind::Other;
    }
}

}  // namespace

// The game's own scanner and parser find the commands, so the compiler and the page player
// cannot read a text differently.
std::vector<PageCommand> ScanPageCommands(const std::string& text) {
    std::vector<PageCommand> commands;
    TPageTextActions actions;
    actions.runCommand = [&](const std::string& upper, const std::string& written) {
        const TPageCommand parsed = ParsePageCommand(upper, written);
        PageCommand command;
        command.token = written;
        // A command that does not parse is still listed, as Other with its token, so a caller can
        // report it. The kind is read only when parsed.valid holds.
        command.kind = parsed.valid ? KindOf(parsed.kind) : CommandKind::Other;
        // A random link can name several pages, while the other known kinds have one name.
        if (command.kind == CommandKind::RandomLink) {
            command.names = parsed.pages;
        } else if (command.kind != CommandKind::Other) {
            command.names.push_back(parsed.name);
        }
        commands.push_back(std::move(command));
    };
    ScanPageText(text, actions);
    return commands;
}

}  // namespace datac
