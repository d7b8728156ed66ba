/*
 * Defines the shared pointer to the application results screen, empty until assigned.
 */
#include "game/screens/application_results_screen.h"

std::shared_ptr<TApplicationResultsScreen> ApplicationResultsScreen;
