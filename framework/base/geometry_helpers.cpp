/*
 * Plain arithmetic on screen positions, with a point test for convex four-cornered shapes.
 */
#include "framework/base/geometry_helpers.h"

#include <cmath>

#include "framework/base/globals.h"

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

int PointInQuad(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const long long xs[4] = {x1, x2, x3, x4};
    const long long ys[4] = {y1, y2, y3, y4};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        // Positive while the corners run clockwise with y pointing down: (5, 5) in (0,0), (10,0),
        // (10,10), (0,10) gives 50 for each side. A point on an edge gives 0 and counts as
        // outside.
        const long long side = (py - ys[i]) * (xs[j] - xs[i]) - (px - xs[i]) * (ys[j] - ys[i]);
        if (side <= 0) return 0;
    }
    return 1;
}

int ScreenBottomDifference(int a, int b) { return b - (a + ScreenHeight); }
