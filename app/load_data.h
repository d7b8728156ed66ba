#pragma once
// Loads every data file, sound and picture at start-up behind the loading bar, loads the title
// screen and leaves the loading screen current with the title screen as its destination.
int LoadData();
