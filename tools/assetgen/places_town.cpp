// Quillmere seen whole: the town by day and by night behind the itinerary, and the seafront of
// Tidewater Road on the title and loading screens.
#include "paint.h"
#include "places.h"
#include "places_parts.h"

namespace assetgen {

void PaintTown(Canvas& c, bool night) { (void)c; (void)night; }
void PaintSeafront(Canvas& c, bool titleScreen) { (void)c; (void)titleScreen; }

}  // namespace assetgen
