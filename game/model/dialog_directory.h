#pragma once
// Page directories: the pages a scene may open a visit with, by name, walked in byte order.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/model/dif_file.h"

using TDialogMap = std::map<std::string, std::shared_ptr<TDIF_File>>;

class TDialogDirectory {
public:
    virtual ~TDialogDirectory() = default;

    // None until the first page is added.
    std::shared_ptr<TDialogMap> DialogMap;
    std::string FilePath = "incbin::Data/dif files/";

    // Loads FilePath + name + ".dif" and files it under name (replacing a page of that name);
    // a page that cannot be loaded is traced and files nothing.
    int AddFile(const std::string& name);
    // The page filed under name, or none.
    std::shared_ptr<TDIF_File> Find(const std::string& name) const;
};

extern std::shared_ptr<TDialogDirectory> OpeningDirectory, HelpDirectory, LibraryDirectory, MuseumDirectory,
    ParkDirectory, PhoneDirectory;

// The pages each directory is filled with at start-up, in load order.
extern const std::span<const std::string_view> OPENING_PAGES;
extern const std::span<const std::string_view> HELP_PAGES;
extern const std::span<const std::string_view> LIBRARY_PAGES;
extern const std::span<const std::string_view> MUSEUM_PAGES;
extern const std::span<const std::string_view> PARK_PAGES;
extern const std::span<const std::string_view> PHONE_PAGES;

// A new directory holding the given pages (those that exist).
std::shared_ptr<TDialogDirectory> MakeDialogDirectory(std::span<const std::string_view> pages);

// The start-up's filling of the six directories, in their order, calling `step` after each
// (the loading bar).
int LoadDialogDirectories(const std::function<void()>& step = {});
