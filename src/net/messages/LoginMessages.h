#pragma once

#include <string>

class ByteBuffer;

// One entry of the career list both login answers carry; the client reads and drops it.
struct Career {
    std::string firstText;
    std::string secondText;

    static Career read(ByteBuffer& in);
};
