// Writes fuzz seeds of the downlink stream with the scripted server's codec: every incoming message,
// well formed with all counts zero, each in its own scrambled frame, then the same in one
// compressed frame. Usage: downlink_seeds <output folder>
#include <cstdio>
#include <fstream>
#include <string>

#include "WireCodec.h"

namespace {

const uint32_t kTypes[] = {
#define X(NAME, TYPE, PROTOCOL, CALL) TYPE,
#include "net/IncomingMessages.def"
#undef X
};

void write(const std::string& path, const wire::Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    wire::Bytes frames, block;
    int seq = 1;
    for (uint32_t type : kTypes) {
        wire::Bytes message = wire::message(type, seq++, wire::Bytes(24, 0));
        wire::putBytes(frames, wire::xorFrame(uint8_t(1 + seq % 250), message));
        wire::putBytes(block, message);
    }
    write(dir + "/every_type_zero_fields", frames);
    write(dir + "/every_type_one_zlib_frame", wire::zlibFrame(block));
    return 0;
}
