#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game server's side of the wire, written apart from the client's codec
// so tests check the client against the format, not against itself.
namespace wire {

using Bytes = std::vector<uint8_t>;

void put8(Bytes& b, uint8_t v);
void put16(Bytes& b, uint16_t v);
void put32(Bytes& b, uint32_t v);
void put64(Bytes& b, uint64_t v);
void putString(Bytes& b, const std::string& s);
void putBytes(Bytes& b, const Bytes& more);
uint32_t get32(const uint8_t* p);
uint64_t get64(const uint8_t* p);

// One downlink message: length (counting itself), type, sequence number, payload.
Bytes message(uint32_t type, int32_t seq, const Bytes& payload = {});
// The same with its length field forced (for malformed blocks).
Bytes messageWithLength(uint32_t length, uint32_t type, int32_t seq, const Bytes& payload = {});

// Scrambled frame: flag (not 0), body length, block XORed with the flag.
Bytes xorFrame(uint8_t flag, const Bytes& block);
// Compressed frame: flag 0, body length, raw length, zlib stream of the block.
Bytes zlibFrame(const Bytes& block);
// Compressed frame with a raw length that need not match the block.
Bytes zlibFrameDeclaring(uint32_t rawLength, const Bytes& block);
// Compressed frame whose zlib stream is damaged.
Bytes badZlibFrame(const Bytes& block);
// The server's time sync (type 0, int64 server time in ms) in a scrambled frame.
Bytes timeSyncFrame(int32_t seq, int64_t serverTimeMs);
// A frame head announcing bodyLength bytes, with no body.
Bytes head(uint8_t flag, uint32_t bodyLength);

// An uplink frame as the server reads it.
struct Request {
    uint8_t key = 0;
    uint32_t length = 0; // the field: frame bytes minus one
    uint32_t type = 0;
    int32_t seq = 0;
    Bytes body;
    Bytes raw; // the frame as received
};

// Parses one frame at the start of `data`; returns bytes used, 0 when more
// bytes are needed, -1 when the frame is malformed.
long parseRequest(const uint8_t* data, size_t len, Request& out);

// Body reader for assertions.
struct Reader {
    const Bytes& b;
    size_t pos = 0;
    bool ok = true;
    explicit Reader(const Bytes& bytes) : b(bytes) {}
    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    uint64_t u64();
    std::string str();
};

} // namespace wire
