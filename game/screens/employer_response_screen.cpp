/*
 * Defines the shared pointer to the employer response screen, empty until assigned.
 */
#include "game/screens/employer_response_screen.h"

std::shared_ptr<TEmployerResponseScreen> EmployerResponseScreen;
