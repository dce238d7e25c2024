#pragma once

#include "Wire.h"

#include <cstdint>
#include <string>
#include <vector>

// One golden message: its body written by hand from the wire table, and the handler call
// the decode must produce (in Recorder2's text form).
struct DecoderCase2 {
    const char* name;
    uint32_t type;
    Wire body;
    std::string expect;
};

// Checks every case's decode, then every truncation of its body: a short body still reaches
// the handler exactly once and never reads past the block (AddressSanitizer watches it).
void expectDecodes2(const std::vector<DecoderCase2>& cases);
