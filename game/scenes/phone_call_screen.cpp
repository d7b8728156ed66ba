#include "game/scenes/phone_call_screen.h"

std::shared_ptr<TPhoneCallScreen> PhoneCallScreen;
