#pragma once

#include "Wire.h"

#include <cstdint>
#include <string>
#include <vector>

// One golden message: its body written by hand from the wire table, and the handler call
// the decode must produce (in the Recorder's text form).
struct DecoderCase {
    const char* name;
    uint32_t type;
    Wire body;
    std::string expect;
};

// Checks every case's decode, then every truncation of its body: a short body still reaches
// the handler exactly once (with zeros for what is missing) and never reads past the block.
void expectDecodes(const std::vector<DecoderCase>& cases);
