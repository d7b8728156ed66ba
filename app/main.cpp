/*
 * Makes the huge-page restart call with argv first, then runs StartUp.
 */
#include "app/startup.h"
#include "platform/system.h"

int main(int, char** argv) {
    platform::RestartWithHugePageAllocations(argv);
    StartUp();
}
