/*
 * Fills a template with random hex digits to make a version 4 UUID.
 */
#include "player/stats/UUID.h"

#include "engine/host/Random.h"

std::string NewUUID() {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : text) {
        if (c == 'x') c = Digits[Random::Range(0, 16)];
        // The variant digit must be 8, 9, a or b.
        if (c == 'y') c = Digits[Random::Range(8, 12)];
    }
    return text;
}
