#include "game/screens/inventory_screen.h"

std::shared_ptr<TInventoryScreen> InventoryScreen;
