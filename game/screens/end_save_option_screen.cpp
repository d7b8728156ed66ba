#include "game/screens/end_save_option_screen.h"

std::shared_ptr<TEndSaveOptionScreen> EndSaveOptionScreen;
