#pragma once
// The bank pictures and sounds the hub and its dialogs look up by name, filed into the banks
// where the banks do not hold them yet (the start-up's full loading files them all).
int LoadHubBankEntries();
