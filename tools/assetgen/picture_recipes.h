#pragma once
// The picture recipes, one file per family (pictures_buttons, _icons, _scenes, _people,
// _pieces), and the few drawing helpers the families share. Each recipe draws one manifest
// entry on a canvas of the entry's size; pictures.cpp names every recipe in one table.
#include <string>

#include "canvas.h"
#include "manifest.h"
#include "people.h"

namespace assetgen {

// ---- shared helpers ----
// A small symbol ("box", "clock", "phone", ...) centred on (cx, cy), s across.
void DrawIcon(Canvas& c, const std::string& icon, double cx, double cy, double s, const Colour& ink, bool lit);
// A panel in one of the styles "dark", "night", "wood", "light" or "paper", with its title
// (the middle of its capitals `titleY` below the top) and "text@x@y@align|..." labels.
void DrawPanel(Canvas& c, const std::string& title, const std::string& style, double x, double y, double w, double h,
               const std::string& labels = "", double titleY = 27);
// The backdrop the name asks for (a room, the park, the title page, an ending...).
void DrawScene(Canvas& c, const std::string& name);
// The number at the end of a name, 0 when none.
int TrailingNumber(const std::string& s);

// ---- buttons, tabs, panels, bars and small captions (pictures_buttons.cpp) ----
void Button(Canvas& c, const Entry& e);
void TextButton(Canvas& c, const Entry& e);
void Tab(Canvas& c, const Entry& e);
void IconButton(Canvas& c, const Entry& e);
void LetterButton(Canvas& c, const Entry& e);
void Panel(Canvas& c, const Entry& e);
void Receipt(Canvas& c, const Entry& e);
void CanvasPanel(Canvas& c, const Entry& e);
void Badge(Canvas& c, const Entry& e);
void StatCaption(Canvas& c, const Entry& e);
void Bar(Canvas& c, const Entry& e);
void ProgressFrame(Canvas& c, const Entry& e);
void PopupText(Canvas& c, const Entry& e);
void Sign(Canvas& c, const Entry& e);
void Label(Canvas& c, const Entry& e);
void Whiteout(Canvas& c, const Entry& e);
void Deco(Canvas& c, const Entry& e);

// ---- icons and pointers (pictures_icons.cpp) ----
void IconPicture(Canvas& c, const Entry& e);
void Pointer(Canvas& c, const Entry& e);

// ---- scenes, overlays and backdrops (pictures_scenes.cpp) ----
void SceneJpg(Canvas& c, const Entry& e);
void SleepScene(Canvas& c, const Entry& e);
void Blank(Canvas& c, const Entry& e);
void Rain(Canvas& c, const Entry& e);
void Overlay(Canvas& c, const Entry& e);
void Location(Canvas& c, const Entry& e);
void NewGame(Canvas& c, const Entry& e);
void Backboard(Canvas& c, const Entry& e);
void PhoneProp(Canvas& c, const Entry& e);

// ---- people (pictures_people.cpp) ----
void Portrait(Canvas& c, const Entry& e);
void BlinkStrip(Canvas& c, const Entry& e);
void Heroine(Canvas& c, const Entry& e);
void Costume(Canvas& c, const Entry& e);
void Emote(Canvas& c, const Entry& e);
void EmoteStrip(Canvas& c, const Entry& e);
void Sticker(Canvas& c, const Entry& e);

// ---- pictures with words (pictures_words.cpp) ----
void HelpCard(Canvas& c, const Entry& e);
void PaintCredits(Canvas& c);

// ---- game pieces (pictures_pieces.cpp) ----
void Card(Canvas& c, const Entry& e);
void BoardTile(Canvas& c, const Entry& e);
void TileHighlight(Canvas& c, const Entry& e);
void Strip(Canvas& c, const Entry& e);

}  // namespace assetgen
