#include "game/screens/sleep_screen.h"

std::shared_ptr<TSleepScreen> SleepScreen;
