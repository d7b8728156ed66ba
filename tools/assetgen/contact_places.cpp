/*
 * Builds two contact sheets, one of places and one of pictures with words, for looking over the
 * game's art at a glance. The two public functions list cells, each a caption with a stack of
 * image layers, and WriteSheet does the rest. It composes every cell at full size on its own
 * canvas, shrinks the result into a four-column grid and writes one PNG. A picture that is not on
 * disk does not stop the run: its cell gets a notice in place of the image.
 */
#include "contact_places.h"

#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"
#include "image_file.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// One layer of a composite: a picture, where its top-left corner goes, and how it is laid on.
struct Layer {
    std::string file;  // under the data folder
    double x = 0, y = 0;
    // Last in the struct, so a layer that needs another operator has to spell out x and y as well,
    // even when both are 0.
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
};

struct Cell {
    std::string caption;
    std::vector<Layer> layers;
    // The canvas the layers are placed on, in pixels; whatever reaches beyond it is cut off.
    int width = 800, height = 600;
};

// False means there is no such file, and out is then left alone. True tells only that the file was
// found, not how reading it went.
bool Load(const std::string& dataDir, const std::string& file, Image& out) {
    const fs::path path = fs::path(dataDir) / file;
    if (!fs::is_regular_file(path)) return false;
    // The length test comes first because size() - 4 would wrap round on a shorter name. The
    // ending is matched in lower case only; any other name is read as PNG.
    out = file.size() > 4 && file.compare(file.size() - 4, 4, ".jpg") == 0 ? ReadJpeg(path.string())
                                                                           : ReadPng(path.string());
    return true;
}

// Draws the cell's composite at full size, or nothing when a layer is missing.
bool Composite(const std::string& dataDir, const Cell& cell, Canvas& target) {
    // Layers go on from the bottom up. Those before a missing one are already on target when this
    // returns false, so the caller has to discard the canvas.
    for (const Layer& layer : cell.layers) {
        Image img;
        if (!Load(dataDir, layer.file, img)) return false;
        cairo_set_operator(target.cr(), layer.op);
        target.Paste(img, layer.x, layer.y);
        cairo_set_operator(target.cr(), CAIRO_OPERATOR_OVER);
    }
    return true;
}

void WriteSheet(const std::string& dataDir, const std::vector<Cell>& cells, const std::string& title,
                const std::string& file) {
    const int columns = 4, thumbW = 320, thumbH = 240, cellW = thumbW + 12, cellH = thumbH + 30;
    // Rounds up so that a part-filled row still gets its space: 27 cells give (27 + 3) / 4 = 7
    // rows.
    const int rows = int((cells.size() + columns - 1) / columns);
    Canvas sheet(columns * cellW + 8, rows * cellH + 44);
    cairo_rectangle(sheet.cr(), 0, 0, sheet.Width(), sheet.Height());
    sheet.Fill(Rgb(64, 60, 66));
    sheet.Text(title, sheet.Width() / 2.0, 20, 18, Rgb(246, 240, 226), 1, Face::Menu);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const double x = 8 + double(i % columns) * cellW, y = 40 + double(i / columns) * cellH;
        Canvas full(cell.width, cell.height);
        cairo_rectangle(full.cr(), 0, 0, cell.width, cell.height);
        full.Fill(Rgb(0, 0, 0));
        const bool drawn = Composite(dataDir, cell, full);
        // The smaller ratio keeps the whole picture inside the thumbnail. 800 by 600 gives 0.4 and
        // fills it; 400 by 400 gives 0.6, so 240 by 240 with 40 pixels free on either side.
        const double s = std::min(double(thumbW) / cell.width, double(thumbH) / cell.height);
        cairo_save(sheet.cr());
        // The shift must come before the scale, since it is reckoned in sheet pixels. The notice
        // below is drawn in the cell's own units, so its size of 40 shrinks to 16 at a scale of
        // 0.4.
        cairo_translate(sheet.cr(), x + (thumbW - cell.width * s) / 2, y + (thumbH - cell.height * s) / 2);
        cairo_scale(sheet.cr(), s, s);
        if (drawn) {
            cairo_set_source_surface(sheet.cr(), cairo_get_target(full.cr()), 0, 0);
            cairo_paint(sheet.cr());
        } else {
            sheet.Text("(not in this build)", cell.width / 2.0, cell.height / 2.0, 40, Rgb(200, 190, 190));
        }
        cairo_restore(sheet.cr());
        sheet.Text(cell.caption, x + thumbW / 2.0, y + thumbH + 13,
                   sheet.FitSize(cell.caption, thumbW, 13, Face::Dialog), Rgb(246, 240, 226), 1, Face::Dialog);
    }
    WritePng(file, sheet.ToImage());
}

// Neither folder may begin with a slash: joining an absolute path to the data folder in Load would
// drop the data folder.
const std::string G = "graphics/";
const std::string M = "menus/";

Cell Venue(const std::string& caption, const std::string& background, const std::string& overlay) {
    return {caption, {{G + background}, {G + overlay}}};
}

Cell Hub(bool night) {
    const std::string t = night ? "night" : "day";
    // The two multiplied shadows darken the mirror and the avatar beneath them. The bank, frame
    // and foreground come later and keep their own colours.
    return {"the hub by " + t,
            {{G + "mirror_" + t + ".jpg"},
             {G + "avatar01_TypeA_MoodA.png", 206, 74},
             {G + "shadow_blend01.png", 0, 0, CAIRO_OPERATOR_MULTIPLY},
             {G + "shadow_blend02.png", 0, 0, CAIRO_OPERATOR_MULTIPLY},
             {G + "main_bank.png", 577, 28},
             {G + "frame_" + t + ".png"},
             {G + "main_foreground.png", 672, 0}}};
}

Cell Town(bool night) {
    const std::string t = night ? "night" : "day";
    return {
        "the itinerary by " + t,
        {{G + "eventsBG_" + t + ".jpg"}, {G + "eventsBG_" + t + "_overlay.png"}, {G + "location_park01.png", -10, 0}}};
}

}  // namespace

void WritePlacesSheet(const std::string& dataDir, const std::string& file) {
    std::vector<Cell> cells;
    // Day and night of a place sit side by side. These eight cells fill two rows of four, and the
    // hub and town cells fill the third.
    for (const char* venue : {"PARK", "LIBRARY", "MUSEUM", "PHONE_SCREEN"}) {
        const std::string name = venue;
        for (const char* when : {"day", "night"}) {
            cells.push_back(Venue(name + " by " + when, "BACKGROUNDS_" + name + ".jpg",
                                  std::string("background_overlay_") + when + ".png"));
        }
    }
    cells.push_back(Hub(false));
    cells.push_back(Hub(true));
    cells.push_back(Town(false));
    cells.push_back(Town(true));
    cells.push_back({"title", {{G + "title.jpg"}}});
    cells.push_back({"loading screen", {{G + "loadingscreen.jpg"}}});
    cells.push_back({"memory cards", {{G + "memorymatch_background.jpg"}, {G + "mm_mask01.png", 503, 0}}});
    cells.push_back({"craft puzzle", {{G + "crafting_background.jpg"}}});
    cells.push_back({"word game", {{G + "background_writing_game.jpg"}}});
    cells.push_back({"word game topics", {{G + "Writing_Choice.jpg"}}});
    for (const char* work : {"comics", "dresses", "painting", "task", "writing", "listings"})
        cells.push_back({std::string("results_") + work, {{G + "results_" + work + ".jpg"}}});
    for (const char* place : {"park", "library", "museum"})
        cells.push_back({std::string("location_") + place + "01", {{G + "location_" + place + "01.png"}}});
    WriteSheet(dataDir, cells, "Places, as the game shows them", file);
}

void WriteWordsSheet(const std::string& dataDir, const std::string& file) {
    std::vector<Cell> cells;
    for (const char* letter :
         {"task_yes", "task_no", "task_mod", "task_fail", "upgrade_premium", "upgrade_premium_notify", "upgrade_pro",
          "upgrade_pro_notify", "upgrade_complete", "upgrade_error"}) {
        // These letters are upright, so they get a canvas of their own shape; at 560 high they are
        // scaled by about 0.43 and centred.
        cells.push_back({letter, {{G + letter + ".png"}}, 375, 560});
    }
    for (const char* panel :
         {"finish01", "finish02", "matching_outro_A", "matching_outro_B", "matching_outro_C", "tutorial_tasks",
          "tutorial_rest", "tutorial_stats", "tutorial_crafts", "tutorial_exit"}) {
        cells.push_back({panel, {{G + panel + ".png"}}});
    }
    cells.push_back({"writing_outro", {{G + "writing_outro.png"}}, 400, 400});
    for (const char* ending : {"Ending_Hartley01", "Ending_Tobias01", "Ending_Isolde01", "Ending_Dressmaker01",
                               "Ending_Generic02", "Ending_Generic03", "Ending_Generic04", "Ending_Generic05",
                               "Ending_Generic06", "Ending_Generic07", "Ending_Generic08", "Ending_Generic09",
                               "Ending_Generic10", "Ending_Generic11", "Ending_Generic12", "Ending_Locked"}) {
        cells.push_back({ending, {{G + ending + ".jpg"}}});
    }
    // The exit button is a separate picture from the menus folder, laid over the credits at its
    // own position.
    cells.push_back({"credits", {{G + "credits.jpg"}, {M + "button_exit.png", 690, 520}}});
    WriteSheet(dataDir, cells, "Pictures with words", file);
}

}  // namespace assetgen
