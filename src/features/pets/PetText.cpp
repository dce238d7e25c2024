/*
 * Builds the pet texts from patterns and ready-made strings in one pass, without printf reading a
 * pattern.
 */
#include "features/pets/PetText.h"

#include "app/TextFormat.h"

namespace pettext {

std::string fill(const char* pattern, const std::vector<std::string>& args) {
    std::string out;
    if (!pattern) return out;
    size_t next = 0;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && (p[1] == 's' || p[1] == 'd')) {
            if (next < args.size()) out += args[next];
            // Counted even when args has run out: "%s/%d" with the one argument "3" gives "3/".
            ++next;
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            out += '%';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string thousandths(int value) { return formatText("%.1f", static_cast<double>(value) / 1000.0); }

}  // namespace pettext
