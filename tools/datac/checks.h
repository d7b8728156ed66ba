#pragma once
// The content rules a build must not pass without: each check reports every breach it finds,
// with the file and line of the record or field at fault.
#include "tools/datac/content.h"
#include "tools/datac/diagnostics.h"
#include "tools/datac/manifest.h"

namespace datac {

// Table totals and item types as the game's contract fixes them.
void CheckTotals(const Content& content, Diagnostics& diagnostics);
// Names given twice in one table, among the pages, or left empty.
void CheckRecordNames(const Content& content, Diagnostics& diagnostics);
// Job names unique over the three tiers and different from every project name.
void CheckJobNames(const Content& content, Diagnostics& diagnostics);
// Jobs need work points and days.
void CheckJobWork(const Content& content, Diagnostics& diagnostics);
// The item and project names the rules look up, with the maxcount their rules need.
void CheckRequiredNames(const Content& content, Diagnostics& diagnostics);
// Task reward rows: the project they start and the items they give.
void CheckRewardRows(const Content& content, Diagnostics& diagnostics);
// Every page link leads to a page.
void CheckPageLinks(const Content& content, Diagnostics& diagnostics);
// Items, pictures, song keys and spoken lines that pages name exist.
void CheckPageNames(const Content& content, const AssetNames& assets, Diagnostics& diagnostics);

// All of the above.
void CheckContent(const Content& content, const AssetNames& assets, Diagnostics& diagnostics);

}  // namespace datac
