#pragma once
// The places: the three venues, the heroine's rooms, the town, the seafront and the mini-game
// boards. Each painter fills a whole canvas (800 x 600 unless it says otherwise).
#include <string>

#include "canvas.h"
#include "manifest.h"

namespace assetgen {

// Where the story's pages are written over a venue: lines from x 230 to 760 starting at y 55,
// choices down to y 545. The overlays darken this column; the venues keep their brightest
// things (the sun, the lamps) outside it.
namespace textcolumn {
constexpr double Left = 230, Right = 760, Top = 55, Bottom = 545;
}

// The two lamps every venue (and the heroine's studio) hangs at the same place, so that the
// one night overlay can light them: the left one by the entrance, the right one at the edge.
namespace lamps {
constexpr double LeftX = 112, LeftY = 168;
constexpr double RightX = 772, RightY = 112;
}  // namespace lamps

// ---- venues (places_park.cpp, places_library.cpp, places_museum.cpp; overlays in
// places_venues.cpp) ----
void PaintPark(Canvas& c);
void PaintLibrary(Canvas& c);
void PaintMuseum(Canvas& c);
// A place painted once and kept while the program runs ("park", "library", "museum" or
// "studio"), for the pictures that show it again smaller (the itinerary, the gallery).
const Canvas& PaintedPlace(const std::string& place);
// The overlay drawn over every venue (and the studio) under the page: a dimmed reading panel
// by day; by night darkness, the panel, and the two lamps lit.
void PaintStoryOverlay(Canvas& c, bool night);

// ---- home (places_home.cpp) ----
// The heroine's attic studio, where she takes her calls.
void PaintStudio(Canvas& c);
// The room around the hub's mirror, by day or by night; without the mirror it is her bedroom.
void PaintHubRoom(Canvas& c, bool night, bool withMirror = true);
// The hub draws the piggy bank with its top-left corner here, and writes the money in grey on
// the bank's plate. The hub tints the bank to 150 grey at night, and darkens the room but not the
// bank at the win, so the plate is half bank, half room: a white plate in the bank laid at
// kHubPlateOpacity over a white plate painted on the room (which the shade overlay leaves alone).
// Either tint then leaves the plate light enough for the grey.
struct RoundedBox {
    double x, y, w, h, r;
};
constexpr double kHubBankX = 577, kHubBankY = 28;
constexpr RoundedBox kHubMoneyPlate{586, 92, 102, 26, 7};
constexpr double kHubPlateOpacity = 0.6;
// The room's plate reaches a little past the bank's window, so no seam shows round it.
void HubMoneyPlateOnRoom(Canvas& c);
// Her bedroom with the bed made up, by "day", "evening" or "night" (the sleep results).
void PaintBedroom(Canvas& c, const std::string& when);
// The standing mirror's carved frame, see-through where the glass is.
void PaintMirrorFrame(Canvas& c, bool night);
// The veil laid over the hub behind its boxes: the room dims and the mirror's glass clouds over,
// so her reaction beside the box is the only heroine in view.
void PaintDialogVeil(Canvas& c);
// The shade overlays multiplied over the hub (1 or 2).
void PaintMirrorShade(Canvas& c, int which);
// The curtain drawn over the right edge of the hub, tied back from the window.
void PaintCurtain(Canvas& c);

// ---- town and sea (places_town.cpp) ----
void PaintTown(Canvas& c, bool night);
void PaintTownOverlay(Canvas& c, bool night);
// The evening seafront; the title screen's and the loading screen's place their name and the
// heroine differently, and without the heroine it is only the place.
void PaintSeafront(Canvas& c, bool titleScreen, bool withHeroine = true);

// ---- the gallery (places_gallery.cpp) ----
// An ending's picture ("Ending_Tobias01", ...) framed on the gallery's wall; any other name
// hangs an empty frame for an ending not yet seen.
void PaintEnding(Canvas& c, const std::string& name);

// ---- work and play (places_work.cpp) ----
void PaintMemoryBoard(Canvas& c);
// The strip (40 x 600) drawn over the left edge of the heroine beside the memory cards.
void PaintMemoryPost(Canvas& c);
void PaintCraftBoard(Canvas& c);
// The word game's desk; `choosing` adds the card that asks for a topic.
void PaintWritingDesk(Canvas& c, bool choosing);
// Her work under way after a turn of it: "comics", "dresses", "painting", "writing" or a job.
void PaintWorkScene(Canvas& c, const std::string& kind);
// A job application just sent, its answer still to come by post.
void PaintApplicationSent(Canvas& c);

}  // namespace assetgen
