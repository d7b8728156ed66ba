#pragma once
// Things that stand in more than one place: trees, clouds, lamps, benches, the clock tower.
// Light comes from the upper left, as in every picture of the game, so lit sides face left.
#include <string>

#include "canvas.h"
#include "manifest.h"

namespace assetgen {

// A room in one-point perspective, seen from its near end: world points are a lateral offset
// from the vanishing point (screen pixels at the near plane), a height above the floor (0 at the
// floor, 1 at the top of the walls) and a depth z (1 at the screen, growing away from us).
struct Room {
    double vx = 470, vy = 300;
    double floorDrop = 300;  // the floor lies this far below the eye at z = 1
    double wallRise = 300;   // the wall tops stand this far above it
    double X(double lateral, double z) const { return vx + lateral / z; }
    double Y(double height, double z) const { return vy + (floorDrop - height * (floorDrop + wallRise)) / z; }
};

// A soft cumulus cloud centred at (x, y), about `w` wide.
void Cloud(Canvas& c, double x, double y, double w, Rng& rng);
// A round tree crown of radius r centred at (x, y), lit from the upper right; `haze` mixes it
// toward the sky for distance (already folded into `base` by most callers, so often 0).
void Crown(Canvas& c, double x, double y, double r, const Colour& base, Rng& rng, double haze);
// A weeping willow whose trunk stands at (x, ground), `h` tall, hanging over to the right.
void Willow(Canvas& c, double x, double ground, double h, Rng& rng);
// Quillmere's leaning clock tower standing on (x, base); `lean` in degrees.
void ClockTower(Canvas& c, double x, double base, double scale, const Colour& stone, const Colour& haze, double lean);
// A cast-iron lamp post with its lantern centred at (x, lanternY), standing on `ground`.
void LampPost(Canvas& c, double x, double lanternY, double ground, double scale);
// An iron park bench with wooden slats, seat at `seatY`, from x to x + w.
void IronBench(Canvas& c, double x, double seatY, double w);
// A wooden signpost on `ground` at x with two painted boards.
void Signpost(Canvas& c, double x, double ground, const std::string& top, const std::string& bottom);
// A wall lantern (brass and glass) centred at (x, y).
void WallLantern(Canvas& c, double x, double y, double scale);
// A pendant lamp hanging from `top` with its shade centred at (x, y).
void PendantLamp(Canvas& c, double x, double top, double y, double scale, const Colour& shade);
// A book: a spine w x h at (x, y) in the colour, with a band and a title line.
void BookSpine(Canvas& c, double x, double y, double w, double h, const Colour& col, Rng& rng);

}  // namespace assetgen
