// The pointer's particles.
// Placeholder: the full version comes with the particle system (the game never uses them).
#include "framework/shell/mouse_pointer.h"

void TMousePointer::ClearParticles() {}
void TMousePointer::ManageParticles() {}
void TMousePointer::DrawParticles() {}
