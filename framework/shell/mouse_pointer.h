#pragma once
// The game's own mouse pointer and the pointer state every screen reads: position, wheel,
// held buttons and the clicks of the current logic tick.
#include <functional>
#include <memory>
#include <string>

#include "framework/shell/pointer_particle_list.h"
#include "platform/image.h"

class TMousePointer {
public:
    // The particle list comes from the factory the particle system registered.
    TMousePointer();
    virtual ~TMousePointer() = default;

    int Active = 1;
    platform::ImagePtr Image;
    int ImageFrame = 0;
    std::string Ext = ".png";
    int Rotation = 0;
    platform::ImagePtr Image2;
    int Image2Frame = 0;
    int Image2xoff = 0, Image2yoff = 0;
    float Image2Scale = 1.0f;
    int x = 0, y = 0;
    int z = 0;
    int w = 0, h = 0;
    int b1 = 0, b2 = 0, b3 = 0;
    int mb = 0;
    int h1 = 0, h2 = 0, h3 = 0;
    int mh = 0;
    int offsetx = 0, offsety = 0;
    std::function<void()> ParticleFunc;
    std::shared_ptr<TPointerParticleList> ParticleList;  // none when no factory is registered
    float SparkleCounter = 0.0f;
    int SparkleLength = 15;
    std::function<void(int, int)> UserDraw;

    virtual int On();
    virtual int Off();
    virtual int Load(const std::string& name);
    virtual int CalcSize();
    virtual int Update();
    virtual int Manage();
    virtual int UpdateCoords();
    virtual int ClearButtons();
    virtual int ClearMouseHit();
    virtual int GetMb() const;
    virtual int GetMh(int clear);
    virtual int CalcButtonTotals();
    virtual int Draw();
};
