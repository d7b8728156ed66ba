/*
 * Accepts one-character strings only: empty text or "-5" gives 0.
 */
#include "game/model/rand_if_data.h"

int IsNumberChar(const std::string& c) {
    if (c.size() != 1) return 0;
    const char ch = c[0];
    return ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.') ? 1 : 0;
}
