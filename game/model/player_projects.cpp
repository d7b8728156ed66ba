// The heroine's personal projects: the library a new game starts with.
#include <array>

#include "game/model/catalogues.h"
#include "game/model/player.h"
#include "platform/trace.h"

namespace {

struct ProjectStart {
    const char* name;
    std::int32_t active;
    std::uint8_t selectable;
};

// The projects of a new game, in the order they are added. "Make an A-Grade Painting" is not
// among them: the saved game stores projects by position.
constexpr ProjectStart kProjectLibrary[] = {
    {"New Look: Basic Sun Dress", 1, 1},
    {"New Look: Embroidered Sun Dress", 1, 1},
    {"New Look: Wearable Art", 1, 1},
    {"New Look: Japanese Gown", 1, 1},
    {"Make My Own Comic Book", 1, 1},
    {"Writing a Book", 1, 1},
    {"Paint My Masterpiece!", 0, 0},
    {"Paint My Masterpiece?", 1, 1},
    {"Tobias's Request", 0, 0},
    {"A Rose Named Daisy #2 of 6", 0, 0},
    {"A Rose Named Daisy #3 of 6", 0, 0},
    {"A Rose Named Daisy #4 of 6", 0, 0},
    {"A Rose Named Daisy #5 of 6", 0, 0},
    {"A Rose Named Daisy #6 of 6", 0, 0},
    {"Call Me Ninja #2 of 6", 0, 0},
    {"Call Me Ninja #3 of 6", 0, 0},
    {"Call Me Ninja #4 of 6", 0, 0},
    {"Call Me Ninja #5 of 6", 0, 0},
    {"Call Me Ninja #6 of 6", 0, 0},
    {"Wickershams #2 of 6", 0, 0},
    {"Wickershams #3 of 6", 0, 0},
    {"Wickershams #4 of 6", 0, 0},
    {"Wickershams #5 of 6", 0, 0},
    {"Wickershams #6 of 6", 0, 0},
    {"Yours Sincerely #2 of 6", 0, 0},
    {"Yours Sincerely #3 of 6", 0, 0},
    {"Yours Sincerely #4 of 6", 0, 0},
    {"Yours Sincerely #5 of 6", 0, 0},
    {"Yours Sincerely #6 of 6", 0, 0},
};
// Added selectable, then locked until its key is found.
constexpr const char* kLockedTeaser = "Paint My Masterpiece?";

}  // namespace

std::shared_ptr<TTask> TPlayer::AddPersonalTask(const std::string& name, std::int32_t active,
                                                std::uint8_t selectable) {
    std::shared_ptr<TTask> source;
    if (personaltaskmap) {
        auto found = personaltaskmap->find(name);
        if (found != personaltaskmap->end()) source = found->second;
    }
    if (!source) {
        platform::Trace("TPlayer.AddPersonalTask(): " + name + " not found.");
        return nullptr;
    }
    auto copy = CopyTask(source);
    copy->active = active;
    copy->selectable = selectable;
    copy->jobclass = TTask::PERSONAL;
    personaltasks[name] = copy;
    return copy;
}

int TPlayer::AddPersonalTaskLibrary() {
    for (const ProjectStart& project : kProjectLibrary) {
        auto task = AddPersonalTask(project.name, project.active, project.selectable);
        if (task && project.name == std::string(kLockedTeaser)) task->Deactivate(TTask::PERSONAL);
    }
    return 0;
}

std::span<const char* const> PersonalProjectLibrary() {
    static const auto names = [] {
        std::array<const char*, std::size(kProjectLibrary)> list{};
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = kProjectLibrary[i].name;
        return list;
    }();
    return names;
}
