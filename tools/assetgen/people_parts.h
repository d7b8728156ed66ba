#pragma once
// The parts the person painter is made of, shared by people_*.cpp: shading tones, a person's
// frame in pixels, and the painters of head, face, hair, body and props.
#include <cairo.h>

#include <vector>

#include "manifest.h"
#include "people.h"

namespace assetgen::figure {

// A unit vector toward the light, which stands at the upper left of every picture.
constexpr double kLightX = -0.6, kLightY = -0.8;

Colour Mix(const Colour& a, const Colour& b, double t);

// A colour's shading: its lit side, its half-tone, its shadow and its outline.
struct Tone {
    Colour base, light, mid, dark, line;
};
Tone ToneOf(const Colour& base);
// Skin shades toward a warm rose rather than toward plum.
Tone SkinToneOf(const Colour& skin);

// Paints the current path as a form lit from the upper left: a shadow band `depth` px deep on
// its far side, a thin lit rim, and an outline `line` px wide (none when 0). Clears the path.
void PaintForm(Canvas& c, const Tone& t, double depth, double line);
void PaintPath(Canvas& c, cairo_path_t* path, const Tone& t, double depth, double line);

struct P {
    double x = 0, y = 0;
};
// A limb or any tube along the points, `widths` across at each point, shaded along its far side.
void PaintLimb(Canvas& c, const std::vector<P>& pts, const std::vector<double>& widths, const Tone& t, double line);
// A soft darkening inside the current clip: an ellipse fading out, for contact shadows.
void SoftShadow(Canvas& c, double x, double y, double rx, double ry, const Colour& colour, double alpha);

// A person's frame in pixels.
struct Geometry {
    double hx = 0, hy = 0, r = 0;
    double bottom = 0;
    double shoulderY = 0, chestY = 0, waistY = 0, hipY = 0;
    double sw = 0, ww = 0, hw = 0;  // half-widths of shoulders, waist and hips
    double line = 2;                // the outline's width
    P armL, armR;                   // the shoulder joints (L is the picture's left)
    P eyeL, eyeR;
    double s = 0;  // an eye's size
    P mouth;
    double mouthW = 0;
    bool body = false;  // false: the head alone
};
Geometry GeometryOf(const Look& l, double hx, double hy, double r, double bottom);

// The head's outline as the current path.
void HeadPath(Canvas& c, const Look& l, const Geometry& g);
// The head's skin with its shading, the ears and the marks every mood shares (freckles, lines).
void HeadSkin(Canvas& c, const Look& l, const Geometry& g);
void NeckSkin(Canvas& c, const Look& l, const Geometry& g);
// Eyes, mouth and the marks of the mood (blush, tears); the brows come after the hair, so that
// a fringe never hides what they say.
void Features(Canvas& c, const Look& l, const Expression& e, const Geometry& g);
void Brows(Canvas& c, const Look& l, const Expression& e, const Geometry& g);
// One eye in a state, for the portraits and the blink cells.
void Eye(Canvas& c, const Look& l, const Geometry& g, P at, Eyes state, bool left, int brows);
// The shape a blink cell paints over one eye, as the current path.
void PatchPath(Canvas& c, const Geometry& g, P eye);
void Spectacles(Canvas& c, const Look& l, const Geometry& g);

void HairBack(Canvas& c, const Look& l, const Geometry& g);
void HairFront(Canvas& c, const Look& l, const Geometry& g, const Expression& e);
void FacialHair(Canvas& c, const Look& l, const Geometry& g, const Expression& e);
void HatOn(Canvas& c, const Look& l, const Geometry& g);

// Legs, garment layers and neckwear.
void Body(Canvas& c, const Look& l, const Geometry& g);
// How far the arms reach to either side in the expression's pose.
void ArmReach(const Look& l, const Expression& e, const Geometry& g, double& left, double& right);
// The arms in a pose, the hands, and what they hold.
void Arms(Canvas& c, const Look& l, const Expression& e, const Geometry& g, bool front);
// A hand at `at` pointing along `angle` (radians, 0 to the right), shape 0 open, 1 fist, 2 holding,
// 3 pointing, 4 thumb up.
void Hand(Canvas& c, const Tone& skin, P at, double angle, double size, int shape, bool mirror);

void Armchair(Canvas& c, const Geometry& g, bool front);
void Dog(Canvas& c, const Geometry& g);
void Satchel(Canvas& c, const Geometry& g);
void HeldThing(Canvas& c, const Look& l, const Geometry& g, Prop prop, P at, double angle);

}  // namespace assetgen::figure
