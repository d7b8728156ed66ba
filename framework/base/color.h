#pragma once
// The drawing colour and the black drop shadow that widgets hold. Neither draws: both set the
// drawing layer's current colour and alpha, and their owners draw.
#include <memory>

class TColor {
public:
    virtual ~TColor() = default;

    static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha);

    // Colour and alpha of the drawing layer.
    virtual int Apply();
    // Colour only: the alpha set before stays (sprites keep their own alpha this way).
    virtual int ApplyNoAlpha();
    virtual int Copy(const TColor& other);
    virtual int Get(int& r, int& g, int& b) const;
    virtual int GetFull(int& r, int& g, int& b, float& alpha) const;
    // The framework's neutral state: white at alpha 1 (not the state before Apply).
    virtual int Restore();
    // Stored as given; the drawing layer decides what out-of-range values mean.
    virtual int Set(int r, int g, int b, float alpha);

    int R = 0;
    int G = 0;
    int B = 0;
    float Alpha = 1.0f;
};

class TShadow {
public:
    virtual ~TShadow() = default;

    static std::shared_ptr<TShadow> Create(float x, float y, float alpha);

    virtual int Init(float x, float y, float alpha);
    // Makes this shadow the one every shadowed text is drawn with.
    virtual int ApplyToText();
    virtual int Copy(const TShadow& other);
    // Black at the shadow's alpha; the owner then draws its copy offset by (X, Y).
    virtual int Apply();
    virtual int Restore();

    float X = 1.0f;
    float Y = 1.0f;
    float Alpha = 0.5f;
};

using TColorPtr = std::shared_ptr<TColor>;
using TShadowPtr = std::shared_ptr<TShadow>;
