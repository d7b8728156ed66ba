/*
 * Fills six global page directories from fixed name lists, so that scenes can look up their
 * opening pages by name. LoadDialogDirectories pairs each global with its list and has
 * MakeDialogDirectory build a new directory, which calls AddFile for each name. AddFile loads the
 * page through TDIF_File and files it in the directory's map. A page that fails to load is traced
 * and skipped, so a directory can hold fewer pages than its list, and Find returns null for the
 * missing ones.
 */
#include "game/model/dialog_directory.h"

#include <array>

#include "platform/trace.h"

std::shared_ptr<TDialogDirectory> OpeningDirectory, HelpDirectory, LibraryDirectory, MuseumDirectory, ParkDirectory,
    PhoneDirectory;

namespace {

constexpr std::array<std::string_view, 1> kOpeningPages = {"opening01"};
constexpr std::array<std::string_view, 1> kHelpPages = {"A_Help_Opening_01"};
// The array size must match the number of names: too many fail to compile, while too few leave
// empty names that would be tried as pages. The order here sets only the load order, since the map
// sorts by bytes: names starting with 1A come first, then A_closed, Event and Library.
constexpr std::array<std::string_view, 19> kLibraryPages = {
    "Library_opening001",
    "Library_opening_BFF",
    "Library_opening_last_read_social",
    "Library_opening_last_read_study",
    "Library_opening_last_read_trades",
    "Library_opening_last_read_training",
    "1A_closed_Library_opening110",
    "1A_closed_Library_opening111",
    "1A_closed_Library_opening112",
    "1A_closed_Library_opening113",
    "A_closed_Library_opening100",
    "A_closed_Library_opening101",
    "A_closed_Library_opening102",
    "A_closed_Library_opening103",
    "A_closed_Library_opening104",
    "A_closed_Library_opening105",
    "A_closed_Library_opening106",
    "Event_Library_opening080",
    "Event_Library_opening081",
};
constexpr std::array<std::string_view, 16> kMuseumPages = {
    "Museum_closed_opening01",    "Museum_closed_opening02",    "Museum_ending_opening001",
    "Museum_opening_common1",     "Museum_opening_common2",     "Museum_opening_common3",
    "A_Museum_opening_gallery01", "A_Museum_opening_gallery02", "A_Museum_opening_gallery03",
    "A_Museum_opening_gallery04", "A_Museum_opening_gallery05", "A_Museum_opening_gallery06",
    "A_Museum_opening_gallery07", "A_Museum_opening_gallery08", "Museum_opening001",
    "Museum_opening002",
};
constexpr std::array<std::string_view, 22> kParkPages = {
    "Market_Phase01",
    "Market_Phase02",
    "Market_Phase03",
    "Market_Phase04",
    "Market_Phase05",
    "A_Friendship_Event_Park",
    "Park_opening002",
    "Park_opening003",
    "Park_opening004",
    "Park_opening090",
    "Park_opening_bff",
    "Common_Park_Day",
    "Common_Park_Day_Friendship",
    "Common_Park_Day_Tobias_Ending",
    "Common_Park_Night",
    "Common_Park_Night_friendship",
    "Common_Park_Saturday",
    "A_Player_Story_opening01",
    "New_to_Park_Day",
    "New_to_Park_Night",
    "New_to_Park_Saturday",
    "A_Market_ChickenLoop_Saturday",
};
constexpr std::array<std::string_view, 24> kPhonePages = {
    "phone_openings_hartley01", "phone_openings_hartley02", "phone_openings_hartley03", "phone_openings_hartley04",
    "phone_openings_hartley05", "phone_openings_wanda01",   "phone_openings_wanda02",   "phone_openings_tobias01",
    "phone_openings_brigid01",  "phone_openings_isolde01",  "phone_openings_isolde02",  "phone_openings_mom01",
    "phone_openings_mom02",     "phone_renown01_easy",      "phone_renown01_medium",    "phone_renown01_hard",
    "phone_renown02_easy",      "phone_renown02_medium",    "phone_renown02_hard",      "phone_renown03_easy",
    "phone_renown03_medium",    "phone_renown03_hard",      "phone_renown04_friend",    "phone_prank01",
};

}  // namespace

// A span only points at its array and copies nothing. The arrays above have static storage, so
// these views stay valid for the whole run.
const std::span<const std::string_view> OPENING_PAGES = kOpeningPages;
const std::span<const std::string_view> HELP_PAGES = kHelpPages;
const std::span<const std::string_view> LIBRARY_PAGES = kLibraryPages;
const std::span<const std::string_view> MUSEUM_PAGES = kMuseumPages;
const std::span<const std::string_view> PARK_PAGES = kParkPages;
const std::span<const std::string_view> PHONE_PAGES = kPhonePages;

int TDialogDirectory::AddFile(const std::string& name) {
    platform::Trace(FilePath + name + ".dif");
    // LoadDifFile keeps only what follows the last slash and adds its own page folder, so FilePath
    // appears in the trace but does not choose the folder that is read.
    std::shared_ptr<TDIF_File> page = TDIF_File::LoadDifFile(FilePath + name + ".dif");
    if (!page) {
        platform::Trace(name + " failed to load.");
        // Failure and success both return 0, so a caller who needs to know must ask Find for the
        // page.
        return 0;
    }
    // Made on the first successful load, so a directory whose pages all failed still has a null
    // DialogMap. Code that walks the map directly must check for that.
    if (!DialogMap) DialogMap = std::make_shared<TDialogMap>();
    (*DialogMap)[name] = page;
    platform::Trace(name + " added to directory!");
    return 0;
}

std::shared_ptr<TDIF_File> TDialogDirectory::Find(const std::string& name) const {
    // A directory without a map and a name that is not filed give the same null answer.
    if (!DialogMap) return nullptr;
    auto found = DialogMap->find(name);
    return found == DialogMap->end() ? nullptr : found->second;
}

std::shared_ptr<TDialogDirectory> MakeDialogDirectory(std::span<const std::string_view> pages) {
    auto directory = std::make_shared<TDialogDirectory>();
    // The names carry no extension, because AddFile adds ".dif" itself.
    for (std::string_view page : pages) directory->AddFile(std::string(page));
    return directory;
}

int LoadDialogDirectories(const std::function<void()>& step) {
    // Holds the addresses of the globals, so the loop below assigns the directories themselves. A
    // new directory needs its global, its page list and a row here.
    const std::pair<std::shared_ptr<TDialogDirectory>*, std::span<const std::string_view>> directories[] = {
        {&OpeningDirectory, OPENING_PAGES}, {&HelpDirectory, HELP_PAGES}, {&LibraryDirectory, LIBRARY_PAGES},
        {&MuseumDirectory, MUSEUM_PAGES},   {&ParkDirectory, PARK_PAGES}, {&PhoneDirectory, PHONE_PAGES},
    };
    for (const auto& [directory, pages] : directories) {
        *directory = MakeDialogDirectory(pages);
        // Runs after the assignment, so the directory just built is already in place when step is
        // called. An empty step is skipped.
        if (step) step();
    }
    return 0;
}
