/*
 * Defines the shared pointer to the park screen, empty until assigned.
 */
#include "game/scenes/park_screen.h"

std::shared_ptr<TParkScreen> ParkScreen;
