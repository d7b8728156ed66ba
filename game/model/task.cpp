/*
 * Switches a task's flags on and off by mode and copies tasks, with the day count saved on
 * starting work so that stopping can restore it.
 */
#include "game/model/task.h"

int TTask::Activate(std::uint16_t mode) {
    switch (mode) {
        case CURRENT:
            isworkingon = 1;
            copydaystocomplete = daystocomplete;
            break;
        case PENDING: ispending = 1; break;
        case PERSONAL:
            active = 1;
            selectable = 1;
            break;
        default: break;
    }
    return 0;
}

int TTask::Deactivate(std::uint16_t mode) {
    switch (mode) {
        case CURRENT:
            isworkingon = 0;
            pointstaken = 0.0f;
            // Relies on an earlier Activate(CURRENT), as the remembered count is 0 by default.
            // Turns are rebuilt at two a day, so 5 days give 10 turns.
            daystocomplete = copydaystocomplete;
            turnstocomplete = static_cast<std::uint16_t>(2 * daystocomplete);
            break;
        case PENDING:
            ispending = 0;
            responsewait = 0;
            responsearrivetime = 0;
            moderatorintervened = 0;
            break;
        // The project stays active, so code that reads active still sees it as begun.
        case PERSONAL: selectable = 0; break;
        default: break;
    }
    return 0;
}

std::shared_ptr<TTask> CopyTask(const std::shared_ptr<TTask>& task) {
    if (!task) return nullptr;
    auto copy = std::make_shared<TTask>(*task);
    // A default-built task supplies the starting values, so a default changed in the class carries
    // over to copies.
    const TTask fresh;
    copy->icon_addy = fresh.icon_addy;
    copy->rating = fresh.rating;
    copy->jobclass = fresh.jobclass;
    copy->responseiconname = fresh.responseiconname;
    copy->moderatorintervened = fresh.moderatorintervened;
    copy->playershortcoming = fresh.playershortcoming;
    return copy;
}
