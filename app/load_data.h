#pragma once
#include <string>

// Everything the game's screens later take by name, loaded once at start-up behind the loading
// bar, which steps 51 times: the item and task tables, the sounds and spoken lines, the
// pictures of the image bank, the memory-match cards and figures, the last player's profile,
// the title screen, the first job offers and the dialogue directories. On return the loading
// screen is current, finished, with the title screen as its destination.
int LoadData();
// The two effects of the sound bank.
int LoadSounds();
// The 32 spoken lines of the speech bank.
int LoadResultSounds();
// The bank pictures (bar steps 9 to 37), the cards (38 to 40), the last profile and the
// pointer picture.
int LoadImages();
// The card faces and the six figure sprites of the memory match.
int LoadCardGameGraphics();
// The pointer picture of a saved game's choice (0 to 8); any other number gives the first.
std::string PointerPictureName(int index);
