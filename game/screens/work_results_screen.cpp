#include "game/screens/work_results_screen.h"

std::shared_ptr<TWorkResultsScreen> WorkResultsScreen;
