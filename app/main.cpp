#include "framework/shell/startup.h"

int main() { StartUp(); }
