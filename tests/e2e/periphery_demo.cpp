// A small screen that shows the framework's periphery for the end-to-end test: a button with
// a tool tip, a click that starts a particle generator at the pointer (the particles live in
// the pointer's own list), and a key that plays a two-slide show with a cross-fade and
// letter-box bars. It draws its own pictures into a scratch folder at start and writes one
// line to standard output for every change the test waits for.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/base/bitmap_font.h"
#include "framework/base/color.h"
#include "framework/base/font.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/input.h"
#include "framework/shell/mouse_pointer.h"
#include "framework/shell/screen.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/particle.h"
#include "framework/toolkit/particle_generator.h"
#include "framework/toolkit/particle_list.h"
#include "framework/toolkit/slide_show.h"
#include "framework/toolkit/tool_tip.h"
#include "platform/embedded_store.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "tests/e2e/demo_support.h"

namespace {

using demo::Picture;
using demo::Say;
using demo::Silence;

constexpr int kSlideKey = ' ';  // S is a framework key (sound)
constexpr int kQuitKey = 'Q';
constexpr int kSparks = 24;
constexpr float kSparkIntervalMs = 20;

// A soft round spark: opaque in the middle, fading to clear at its rim.
void Spark(const std::filesystem::path& path, int size) {
    platform::Pixmap pixmap(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the pixel's centre to the picture's centre, as a fraction of the
            // radius. For size 12 the radius is 6: pixel (6, 6) gives about 0.118 and an alpha of
            // 224, while corner (0, 0) gives about 1.30 and is clear.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            // The test for d >= 1 is needed because past the rim (1 - d) is negative, and
            // converting a negative float to an unsigned type is undefined.
            const auto a = static_cast<std::uint32_t>(d >= 1 ? 0 : (1 - d) * 255);
            // Alpha goes in the top byte over a fixed colour, so only the opacity varies across
            // the spark.
            pixmap.WritePixel(x, y, (a << 24) | 0x00FFD070u);
        }
    platform::SavePixmapPNG(pixmap, path.string());
}

// The file names here must agree with the ones the screen and main load by name, such as tip.png,
// spark.png and the two slides. The sounds are silent files, so the menu and the tip have
// something to load.
void MakeAssets(const std::filesystem::path& root) {
    const auto menus = root / "menus";
    const auto graphics = root / "graphics";
    const auto sound = root / "sound";
    Picture(menus / "Hint.png", 160, 40, 0xFF00838Fu);
    Picture(menus / "HintMO.png", 160, 40, 0xFF40C3CFu);
    Picture(graphics / "tip.png", 220, 44, 0xFFF5E6B8u);
    Picture(graphics / "pointer.png", 12, 18, 0xFF202020u);
    Picture(graphics / "slide1.png", 800, 600, 0xFFC0502Eu);
    Picture(graphics / "slide2.png", 800, 600, 0xFF2E6BC0u);
    Spark(graphics / "spark.png", 12);
    Silence(sound / "buttonMO.wav");
    Silence(sound / "buttonclick.wav");
    Silence(sound / "tip.wav");
}

class TPeripheryDemoScreen : public TScreen {
public:
    int Load() override {
        Menu = TMenu::Create("buttonMO", "buttonclick", 320, 200, 20);
        // Kept as a member because Logic tests the pointer against this button's rectangle to
        // drive the tip.
        Hint = Menu->AddQuick("Hint", "");
        Say("button " + Hint->name + " " + std::to_string(static_cast<int>(Hint->x)) + " " +
            std::to_string(static_cast<int>(Hint->y)) + " " + std::to_string(Hint->w) + " " + std::to_string(Hint->h));

        Tip.image = TGameImage::Create(Game->ImagePath + "tip.png", -1, 0);
        Tip.font = TFont::Create(nullptr, TColor::Create(40, 30, 20, 1), nullptr, 0,
                                 TBitmapFont::Create("incbin::Data/fonts/Dialog14", -1), nullptr, "tip");
        Tip.ToolTipSound = TGameSound::Create(Game->SoundPath + "tip.wav", 0);
        Tip.SetText("Rest here and a hint comes up.");

        SparkImage = TGameImage::Create(Game->ImagePath + "spark.png", -1, 1);
        // The pointer manages its own particle list once it has a hook; the hook drives the
        // generators, whose maker adds sparks to that list.
        Game->Mouse->ParticleFunc = [this] { Generators.Manage(); };
        return 0;
    }

    int Start() override {
        TScreen::Start();
        Game->IgnoreEscapeKey = 1;
        return 0;
    }

    // While a slide show exists it takes the whole step: the menu, tip, spark reports and both
    // keys wait, so Q does nothing until the show has ended.
    int Logic() override {
        if (Show) return ShowLogic();
        TScreen::Logic();
        const TMousePointer& mouse = *Game->Mouse;
        // The right and bottom edges are outside: for a button at x 320 that is 160 wide, 479
        // counts as over it and 480 does not.
        const bool over =
            mouse.x >= Hint->x && mouse.x < Hint->x + Hint->w && mouse.y >= Hint->y && mouse.y < Hint->y + Hint->h;
        // Called on every step with either answer, so the tip learns of the pointer leaving as
        // well as arriving. ReportTip follows so that it sees the state after this call.
        Tip.Collide(over ? 1 : 0);
        ReportTip();
        // A click on the button itself starts no sparks.
        if (!over && Game->Mouse->GetMh(1) != 0) StartSparks(mouse.x, mouse.y);
        ReportSparks();
        if (InputKeyHit(kSlideKey)) StartShow();
        if (InputKeyHit(kQuitKey)) Game->InstantExit = 1;
        return 0;
    }

    int Draw() override {
        auto& gfx = platform::GetGraphics();
        // The show replaces the normal picture entirely: TScreen::Draw is skipped, so neither the
        // menu nor the tip appears under the slides.
        if (Show) {
            gfx.SetClsColor(90, 90, 90);
            gfx.Cls();
            Show->Draw();
            return 0;
        }
        gfx.SetClsColor(40, 44, 52);
        TScreen::Draw();  // clears the screen, then the menu
        // Set here so that the tip does not depend on the blend mode left by the menu's drawing.
        gfx.SetBlend(platform::ALPHABLEND);
        Tip.Draw();
        return 0;
    }

private:
    // Compares the tip with the flags from the previous step and writes a line only on a change,
    // which is why the flags are updated last. A FadeLevel going from 0.9 to 1.0 writes "tip
    // opaque" once; it must drop below 1 before the line can come again.
    void ReportTip() {
        if (Tip.Visible && !TipUp) Say("tip up");
        if (Tip.FadeLevel >= 1.0f && !TipOpaque) Say("tip opaque");
        if (!Tip.Visible && TipUp) Say("tip gone");
        TipUp = Tip.Visible != 0;
        TipOpaque = Tip.FadeLevel >= 1.0f;
    }

    // A click during a running burst adds a second generator, and the sparks of both are counted
    // together in MostSparks.
    void StartSparks(int x, int y) {
        Say("generator start " + std::to_string(x) + " " + std::to_string(y));
        Generators.Add(
            static_cast<float>(x), static_cast<float>(y), kSparks, kSparkIntervalMs, [this](TParticleGenerator* g) {
                // The pointer's list is held through another type, so it is cast on every use; if
                // the cast gives null, this spark is skipped.
                auto* list = dynamic_cast<TParticleList*>(Game->Mouse->ParticleList.get());
                if (!list) return;
                // Picks a direction anywhere on the full circle (two pi) and a speed, which cosine
                // and sine split into the two components below.
                const double angle = platform::Rnd(0.0, 6.2831853);
                const float speed = static_cast<float>(platform::Rnd(0.3, 1.2));
                list->AddNew(static_cast<int>(g->x), static_cast<int>(g->y), SparkImage,
                             speed * static_cast<float>(std::cos(angle)),
                             speed * static_cast<float>(std::sin(angle)) - 0.8f, 0.01f, 900, 1, 1, 4, 1.5f, 0, 0, 0);
            });
        Sparking = true;
    }

    // Follows a burst from click to last spark, keeping the highest number of live sparks seen in
    // any step for the closing line.
    void ReportSparks() {
        if (!Sparking) return;
        auto* list = dynamic_cast<TParticleList*>(Game->Mouse->ParticleList.get());
        const int live = list ? list->Count() : 0;
        if (live > MostSparks) MostSparks = live;
        if (Generators.Count() == 0 && !GeneratorDone) {
            GeneratorDone = true;
            Say("generator done");
        }
        // An empty list alone is not the end, since there may be no sparks yet just after the
        // click; the generators must have finished too. The reset readies the counters for the
        // next burst.
        if (GeneratorDone && live == 0) {
            Say("particles gone " + std::to_string(MostSparks));
            Sparking = false;
            GeneratorDone = false;
            MostSparks = 0;
        }
    }

    // Setting Show is what switches Logic and Draw over to the slides. The first slide has no
    // third effect (null); the change to the second is made by that slide's own cross-fade.
    void StartShow() {
        using Effect = TTransitionEffect;
        Show = TSlideShow::Create();
        Show->LetterBoxHeight = 450;
        auto hold = Effect::Create(Effect::kPlain, 600);
        hold->ScrollSpeedX = 0.2f;
        Show->AddSlide(Game->ImagePath + "slide1.png", -1, 1, Effect::Create(Effect::kFromBlack, 300), hold, nullptr);
        Show->AddSlide(Game->ImagePath + "slide2.png", -1, 1, Effect::Create(Effect::kCrossFade, 1200),
                       Effect::Create(Effect::kPlain, 300), Effect::Create(Effect::kToBlack, 300));
        // Comes after both slides are added and before the test is told that the show has started.
        Show->PreCache();
        Say("slides start");
    }

    int ShowLogic() {
        const int result = Show->Manage();
        // CurrentSlide counts from zero, so index 1 is written as "slide 2".
        if (result == TSlideShow::kNextSlide) Say("slide " + std::to_string(Show->CurrentSlide + 1));
        if (result == TSlideShow::kEnded) {
            Say("slides end");
            // Kill needs the show, so it comes before the pointer is cleared; the null pointer
            // then gives Logic and Draw back to the normal screen.
            Show->Kill();
            Show = nullptr;
        }
        return 0;
    }

    std::shared_ptr<TButton> Hint;
    TToolTip Tip;
    bool TipUp = false, TipOpaque = false;
    std::shared_ptr<TGameImage> SparkImage;
    // Advanced by the pointer's ParticleFunc hook, not by Logic. The hook and the spark maker
    // capture a bare this, so the screen must outlive any call to them.
    TParticleGeneratorList Generators;
    bool Sparking = false, GeneratorDone = false;
    int MostSparks = 0;
    std::shared_ptr<TSlideShow> Show;
};

}  // namespace

int main() {
    demo::RealPlatform real;
    platform::RegisterEmbeddedData();  // the tip's font
    const auto root = demo::ScratchRoot("periphery_demo");
    // The pictures and sounds must be on disk before the pointer and the screen load them.
    MakeAssets(root);
    demo::CreateGame(root, "Quillmere periphery demo");
    Game->Mouse->Load("pointer");

    auto screen = std::make_shared<TPeripheryDemoScreen>();
    screen->PreStart();
    // Run gets only the folder, so the screen has to be started first; the local pointer above
    // keeps it alive meanwhile.
    demo::Run(root);
}
