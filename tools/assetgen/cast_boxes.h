#pragma once
// The side file of the people pictures: where each drawn face, its eyes and its skin are, and
// which cell of each blink strip closes the eyes. The recipes record; `assetgen generate
// --boxes FILE` writes what its group recorded, for the checks over the built pictures.
#include <string>

#include "people.h"

namespace assetgen {

// A face drawn in `picture` by DrawPerson at (hx, hy, r) with `look`.
void RecordFace(const std::string& picture, const std::string& who, const Look& look, double hx, double hy, double r);
// The cell of a blink strip that shows the eyes closed.
void RecordClosedCell(const std::string& strip, int cell);
// Writes everything recorded so far (nothing recorded: no file) and forgets it.
void WriteBoxes(const std::string& file);

}  // namespace assetgen
