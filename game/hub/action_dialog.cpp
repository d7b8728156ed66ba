#include "game/hub/action_dialog.h"

#include "framework/shell/game.h"

namespace {
// The code that closes the box.
constexpr int kClose = 9;
constexpr int kBoxWidth = 400;
constexpr int kBoxHeight = 300;
}  // namespace

std::shared_ptr<TActionDialog> TActionDialog::CreateTaskListActionDialog(std::uint8_t commission) {
    (void)commission;
    auto dialog = std::make_shared<TActionDialog>();
    dialog->Init("Jobs", nullptr, kBoxWidth, kBoxHeight, 0, 0);
    dialog->Start();
    return dialog;
}

int TActionDialog::Manage() {
    TDialog::Manage();
    if (Active == 0) return 0;
    return Game->Mouse->h1 >= 1 ? kClose : 0;
}

int TActionDialog::DrawActionDialog() { return TDialog::Draw(); }

int TActionDialog::LoadTaskList() { return 0; }
