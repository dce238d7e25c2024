// Go instructions of the daily activities and liveness: a lead type with a short text that says
// where to go or what to open.
#pragma once
#include <cstdint>
#include <string>

class ActiveConfig {
public:
    static constexpr int8_t kLeadTransfer = 1;  // map,x,y: teleport
    static constexpr int8_t kLeadWalk = 2;      // map,x,y: walk there
    static constexpr int8_t kLeadWindow = 3;    // window type
    static constexpr int8_t kLeadUseItem = 4;   // article id
    static constexpr int8_t kLeadActivity = 5;  // tab[,key] of the activity window

    // Whether it did something. Numbers in the text must be whole decimal numbers; a text that
    // does not read that way does nothing.
    static bool ActiveLead(int8_t leadType, const std::string& instruction);
};
