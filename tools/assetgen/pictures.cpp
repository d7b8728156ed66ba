/*
 * Turns one manifest entry into an image by looking up the entry's recipe name in a fixed table
 * and calling the drawing function stored beside it. An unknown name, or a strip whose size
 * doesn't match its cells, throws before a canvas exists. The recipe then draws on a fresh canvas
 * of the entry's size, which is converted to the returned image.
 */
#include "pictures.h"

#include <stdexcept>
#include <string_view>

#include "picture_recipes.h"

namespace assetgen {

namespace {

struct Recipe {
    std::string_view name;
    void (*draw)(Canvas& c, const Entry& e);
    // A strip of cells side by side: the entry's size must be its cells' size.
    bool strip;
};

// Every recipe the manifest may name.
constexpr Recipe kRecipes[] = {
    {"button", Button, false},
    {"text_button", TextButton, false},
    {"tab", Tab, false},
    {"icon_button", IconButton, false},
    {"letter_button", LetterButton, true},
    {"panel", Panel, false},
    {"receipt", Receipt, false},
    {"canvas_panel", CanvasPanel, false},
    {"badge", Badge, false},
    {"stat_caption", StatCaption, false},
    {"bar", Bar, false},
    {"progress_frame", ProgressFrame, false},
    {"popup_text", PopupText, false},
    {"sign", Sign, false},
    {"label", Label, false},
    {"whiteout", Whiteout, false},
    {"deco", Deco, false},
    {"icon", IconPicture, false},
    {"pointer", Pointer, false},
    {"scene_jpg", SceneJpg, false},
    {"sleep_scene", SleepScene, false},
    {"blank", Blank, false},
    {"rain", Rain, false},
    {"overlay", Overlay, false},
    {"location", Location, false},
    {"new_game", NewGame, false},
    {"backboard", Backboard, false},
    {"phone_prop", PhoneProp, false},
    {"portrait", Portrait, false},
    {"blink", BlinkStrip, true},
    {"heroine", Heroine, false},
    {"costume", Costume, false},
    {"emote", Emote, false},
    {"emote_blink", EmoteStrip, true},
    {"sticker", Sticker, false},
    {"help_card", HelpCard, false},
    {"card", Card, true},
    {"board_tile", BoardTile, false},
    {"tile_highlight", TileHighlight, false},
    {"strip", Strip, true},
};

// Exact, case-sensitive match; the first row wins if a name is repeated. The pointer refers into
// the static table, so it stays valid and must not be freed.
const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& recipe : kRecipes) {
        if (recipe.name == name) return &recipe;
    }
    return nullptr;
}

}  // namespace

Image DrawPicture(const Entry& e) {
    const Recipe* recipe = FindRecipe(e.recipe);
    if (!recipe) throw std::runtime_error(e.path + ": no recipe " + e.recipe);
    // Five cells of 40 by 50 need an entry of exactly 200 by 50. The test for zero cells is needed
    // because an entry of width 0 would otherwise pass the multiplication.
    if (recipe->strip && (e.cells <= 0 || e.cellW * e.cells != e.width || e.cellH != e.height))
        throw std::runtime_error(e.path + ": strip size and cells disagree");
    Canvas c(e.width, e.height);
    // Must be a named variable declared before the draw call: an unnamed temporary would be
    // destroyed before the recipe ran.
    WordsRecording words(c, e.path);
    recipe->draw(c, e);
    return c.ToImage();
}

}  // namespace assetgen
