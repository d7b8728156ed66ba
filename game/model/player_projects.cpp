// The heroine's personal projects: the library a new game starts with, and how a project
// closes when it is finished.
#include <array>

#include "game/model/catalogues.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/project_texts.h"
#include "platform/trace.h"

namespace {

// The two flags are handed on to AddPersonalTask, which puts them over whatever the catalogue
// entry holds. The name is the catalogue key, so it has to match exactly; a row without a match is
// traced and skipped, and the rows after it are still added.
struct ProjectStart {
    const char* name;
    std::int32_t active;
    std::uint8_t selectable;
};

// The projects of a new game, in the order they are added. "Make an A-Grade Painting" is not
// among them: the saved game stores projects by position.
constexpr ProjectStart kProjectLibrary[] = {
    {"New Look: Basic Sun Dress", 1, 1},  {"New Look: Embroidered Sun Dress", 1, 1},
    {"New Look: Wearable Art", 1, 1},     {"New Look: Japanese Gown", 1, 1},
    {"Make My Own Comic Book", 1, 1},     {"Writing a Book", 1, 1},
    {"Paint My Masterpiece!", 0, 0},      {"Paint My Masterpiece?", 1, 1},
    {"Tobias's Request", 0, 0},           {"A Rose Named Daisy #2 of 6", 0, 0},
    {"A Rose Named Daisy #3 of 6", 0, 0}, {"A Rose Named Daisy #4 of 6", 0, 0},
    {"A Rose Named Daisy #5 of 6", 0, 0}, {"A Rose Named Daisy #6 of 6", 0, 0},
    {"Call Me Ninja #2 of 6", 0, 0},      {"Call Me Ninja #3 of 6", 0, 0},
    {"Call Me Ninja #4 of 6", 0, 0},      {"Call Me Ninja #5 of 6", 0, 0},
    {"Call Me Ninja #6 of 6", 0, 0},      {"Wickershams #2 of 6", 0, 0},
    {"Wickershams #3 of 6", 0, 0},        {"Wickershams #4 of 6", 0, 0},
    {"Wickershams #5 of 6", 0, 0},        {"Wickershams #6 of 6", 0, 0},
    {"Yours Sincerely #2 of 6", 0, 0},    {"Yours Sincerely #3 of 6", 0, 0},
    {"Yours Sincerely #4 of 6", 0, 0},    {"Yours Sincerely #5 of 6", 0, 0},
    {"Yours Sincerely #6 of 6", 0, 0},
};
// Added selectable, then locked until its key is found.
constexpr const char* kLockedTeaser = "Paint My Masterpiece?";

}  // namespace

std::shared_ptr<TTask> TPlayer::AddPersonalTask(const std::string& name, std::int32_t active, std::uint8_t selectable) {
    std::shared_ptr<TTask> source;
    // A catalogue that is not loaded is treated like an unknown name: source stays null and both
    // end in the trace below.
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
    // Filed under the name asked for, while the later steps look projects up by their own name, so
    // the catalogue key and the task's name have to agree. The caller gets the same object the map
    // holds, so changes made through the returned pointer reach the filed project.
    personaltasks[name] = copy;
    return copy;
}

int TPlayer::AddPersonalTaskLibrary() {
    for (const ProjectStart& project : kProjectLibrary) {
        auto added = AddPersonalTask(project.name, project.active, project.selectable);
        // The name is compared as a std::string, by its characters; two plain char pointers would
        // be compared by address.
        if (added && project.name == std::string(kLockedTeaser)) added->Deactivate(TTask::PERSONAL);
    }
    return 0;
}

std::span<const char* const> PersonalProjectLibrary() {
    // Built on the first call and kept for the rest of the run, so the span handed out stays
    // valid. Its size and order come from kProjectLibrary, so a row added there shows up here
    // without further work.
    static const auto names = [] {
        std::array<const char*, std::size(kProjectLibrary)> list{};
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = kProjectLibrary[i].name;
        return list;
    }();
    return names;
}

namespace {

constexpr const char* kComicBook = "Make My Own Comic Book";
constexpr const char* kMasterpiece = "Paint My Masterpiece!";
constexpr const char* kTobiasRequest = "Tobias's Request";
constexpr const char* kNewLookMark = "New Look:";
constexpr const char* kSeriesMark = "#";
// Matches the number after the sign, not the total: "Wickershams #6 of 6" contains it,
// "Wickershams #3 of 6" does not, though both contain kSeriesMark.
constexpr const char* kSeriesEndMark = "#6";

// Finds the part anywhere in the text, with case counting.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Empties the whole description first, so a text with fewer lines leaves nothing of the old one
// behind. N must not exceed the number of description lines. Unlike DeactivatePersonalTask it
// leaves selectable alone.
template <std::size_t N>
void ShowLines(TTask& project, const std::array<const char*, N>& lines) {
    project.description.fill("");
    for (std::size_t i = 0; i < N; ++i) project.description[i] = lines[i];
}

}  // namespace

int TPlayer::RemovePersonalTask(const std::shared_ptr<TTask>& project) {
    if (!project) return 0;
    // The map is only asked whether the name is known; the lock is set on the object passed in.
    if (personaltasks.count(project->name)) {
        project->Deactivate(TTask::PERSONAL);
    } else {
        platform::Trace("TPlayer.RemovePersonalTask(): " + project->name + " not found.");
    }
    return 0;
}

// Leaves active as it was, so a project with active 1 still meets the entry condition of
// UpdatePersonalTaskDescription and gets the same closing lines there. The lines come by reference
// and are read after the description is emptied, so they must not be entries of that description.
int TPlayer::DeactivatePersonalTask(const std::shared_ptr<TTask>& project, const std::string& line1,
                                    const std::string& line2) {
    if (!project) return 0;
    project->description.fill("");
    project->description[0] = line1;
    project->description[1] = line2;
    project->selectable = 0;
    return 0;
}

int TPlayer::UpdatePersonalTaskDescription(const std::shared_ptr<TTask>& project) {
    // A project that can still be selected, or whose active is not 1, keeps its text.
    if (!project || project->active != 1 || project->selectable) return 0;
    const std::string& name = project->name;
    if (name == kComicBook) {
        DeactivatePersonalTask(project, COMIC_BOOK_DONE_LINES[0], COMIC_BOOK_DONE_LINES[1]);
    } else if (Contains(name, kNewLookMark)) {
        DeactivatePersonalTask(project, NEW_LOOK_DONE_LINES[0], NEW_LOOK_DONE_LINES[1]);
    } else if (Contains(name, kSeriesEndMark)) {
        // Only the last part of a series gets the closing text; parts #2 to #5 match no branch and
        // keep theirs.
        ShowLines(*project, SERIES_END_LINES);
    } else if (name == kTobiasRequest) {
        ShowLines(*project, TOBIAS_THANKS_LINES);
    }
    return 0;
}

// Goes by resulttype and not by the points, so CalculateProgress has to run on the task first, as
// WorkOnTask does.
int TPlayer::UpdateTaskList(const std::shared_ptr<TTask>& worked) {
    if (!worked) return 0;
    const std::string& name = worked->name;
    if (worked->resulttype == TTask::RESULT_FINISHED) {
        HubReturnCode = HUB_RETURN_TASK_DONE;
        // Tested before the names, so a job being worked on closes as a job whatever it is called;
        // the project rules below apply only while this flag is zero.
        if (worked->isworkingon) {
            worked->Deactivate(TTask::CURRENT);
        } else if (name == kMasterpiece) {
            // Stays open: she may paint it again.
        } else if (name == kComicBook) {
            DeactivatePersonalTask(worked, COMIC_BOOK_DONE_LINES[0], COMIC_BOOK_DONE_LINES[1]);
        } else if (Contains(name, kNewLookMark)) {
            DeactivatePersonalTask(worked, NEW_LOOK_DONE_LINES[0], NEW_LOOK_DONE_LINES[1]);
        } else if (Contains(name, kSeriesMark)) {
            // Any numbered part closes here, #6 included. With active at 0,
            // UpdatePersonalTaskDescription passes it over from now on.
            worked->active = 0;
            worked->selectable = 0;
            personaltasks[name] = worked;
        }
        return 0;
    }
    // The very object goes back, so a job stays one object in both of her maps.
    if (tasks.count(name)) {
        tasks[name] = worked;
    } else if (personaltasks.count(name)) {
        // A task whose name is in neither map is not added, and a name in both is filed among the
        // jobs only.
        personaltasks[name] = worked;
    }
    return 0;
}
