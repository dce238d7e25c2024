// The comma-separated texts of the server's NPC records, read the same way wherever NPCs arrive
// (world entry, or later on the map).
#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ccMacros.h"
#include "roles/NPC.h"

namespace npctext {

inline std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The transport list's pairs of a function id and its target.
inline void readTransports(NPC* npc, const std::string& list) {
    if (list.empty()) return;
    std::vector<std::string> parts = splitAtCommas(list);
    for (size_t k = 0; k < parts.size(); k += 2) {
        npc->getTransFuncIds().push_back(std::atoi(parts[k].c_str()));
        if (k + 1 < parts.size()) {
            npc->getTransport().push_back(parts[k + 1]);
        } else {
            CCLOG("npc transport string data error");
        }
    }
}

}  // namespace npctext
