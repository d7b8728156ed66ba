#pragma once
// The game as the program's start-up and data loading see it: the screens (made by
// CreateScreens), the splash shown before loading, and the model's objects they make and load.
// The start-up includes this one header of the game.
#include "game/minigames/memory_match/card.h"
#include "game/model/catalogues.h"
#include "game/model/data_table.h"
#include "game/model/dialog_directory.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/play_time.h"
#include "game/model/player.h"
#include "game/model/profile_hooks.h"
#include "game/model/sale_item.h"
#include "game/model/skill_lists.h"
#include "game/screens/screens.h"
#include "game/screens/splash_screen.h"
