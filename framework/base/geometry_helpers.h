#pragma once
// Helpers for positions and shapes on the logical screen.
double Distance(double x1, double y1, double x2, double y2);
int PointInQuad(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
int ScreenBottomDifference(int a, int b);
