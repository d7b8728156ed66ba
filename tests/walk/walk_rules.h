#pragma once
// The rules every game of the story keeps, read from the heroine as she is now, and the
// questions the walk asks of the game's own lists.
#include <string>
#include <vector>

class TPlayer;

// What the heroine's counts break, one line each: a place with other than one travel item, the
// comic's name or Tobias's friendship above 1, her story above 2, more than one comic series,
// a statistic outside its limits. Empty when all is well.
std::vector<std::string> BrokenStoryRules(const TPlayer& player);

// The projects the hub lists to work on this turn that she can start or go on with.
std::vector<std::string> WorkableProjects();

// Whether the page file is a directory page: one a venue visit, a call, the opening or the
// tutorial may open with.
bool IsDirectoryPage(const std::string& file);
// The directory pages of the venues and the phone, as page files.
std::vector<std::string> VenueAndPhoneEntries();
