#include "game/screens/profile_save.h"

int SaveNamedProfile() { return 0; }
