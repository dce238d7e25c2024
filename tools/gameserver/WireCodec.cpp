/*
 * Builds the frames the server sends and parses those the client sends, with every integer
 * big-endian. Downlink data is layered: the put functions fill a payload, message adds its 12-byte
 * head, and xorFrame or zlibFrame wraps the block in a 5-byte frame head. Uplink frames take
 * another shape, which parseRequest undoes; Reader then walks the body.
 */
#include "WireCodec.h"

#include <stdexcept>

#include <zlib.h>

namespace wire {

void put8(Bytes& b, uint8_t v) { b.push_back(v); }
void put16(Bytes& b, uint16_t v)
{
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}
void put32(Bytes& b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8) {
        b.push_back(uint8_t(v >> s));
    }
}
void put64(Bytes& b, uint64_t v)
{
    for (int s = 56; s >= 0; s -= 8) {
        b.push_back(uint8_t(v >> s));
    }
}
// The length field has 16 bits and counts bytes, not characters, so s must stay within 65535
// bytes.
void putString(Bytes& b, const std::string& s)
{
    put16(b, uint16_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}
void putBytes(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

// Needs four readable bytes at p; callers check the length first.
uint32_t get32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint64_t get64(const uint8_t* p)
{
    return (uint64_t(get32(p)) << 32) | get32(p + 4);
}

Bytes messageWithLength(uint32_t length, uint32_t type, int32_t seq, const Bytes& payload)
{
    Bytes b;
    put32(b, length);
    put32(b, type);
    put32(b, uint32_t(seq));
    putBytes(b, payload);
    return b;
}

// The 12 covers the length field itself, the type and the sequence number, so an empty payload
// gives a length of 12.
Bytes message(uint32_t type, int32_t seq, const Bytes& payload)
{
    return messageWithLength(uint32_t(12 + payload.size()), type, seq, payload);
}

Bytes head(uint8_t flag, uint32_t bodyLength)
{
    Bytes b;
    put8(b, flag);
    put32(b, bodyLength);
    return b;
}

// Only the block is scrambled; the flag and length stay plain. A 20-byte message becomes a 25-byte
// frame.
Bytes xorFrame(uint8_t flag, const Bytes& block)
{
    Bytes b = head(flag, uint32_t(block.size()));
    for (uint8_t c : block) {
        b.push_back(uint8_t(c ^ flag));
    }
    return b;
}

namespace {
Bytes deflate(const Bytes& block)
{
    // compressBound gives the worst-case size; compress then sets outLen to the real one, and the
    // buffer is cut to it.
    uLongf outLen = compressBound(block.size());
    Bytes out(outLen);
    if (compress(out.data(), &outLen, block.data(), block.size()) != Z_OK) {
        throw std::runtime_error("compress failed");
    }
    out.resize(outLen);
    return out;
}
} // namespace

Bytes zlibFrameDeclaring(uint32_t rawLength, const Bytes& block)
{
    Bytes z = deflate(block);
    // The body length counts the 4-byte raw length as well as the stream.
    Bytes b = head(0, uint32_t(4 + z.size()));
    put32(b, rawLength);
    putBytes(b, z);
    return b;
}

Bytes zlibFrame(const Bytes& block)
{
    return zlibFrameDeclaring(uint32_t(block.size()), block);
}

Bytes badZlibFrame(const Bytes& block)
{
    Bytes z = deflate(block);
    // Break the stream header check so inflation fails at once.
    z[1] = uint8_t(z[1] ^ 0xFF);
    Bytes b = head(0, uint32_t(4 + z.size()));
    put32(b, uint32_t(block.size()));
    putBytes(b, z);
    return b;
}

Bytes timeSyncFrame(int32_t seq, int64_t serverTimeMs)
{
    Bytes payload;
    put64(payload, uint64_t(serverTimeMs));
    return xorFrame(0x21, message(0, seq, payload));
}

// The key byte is sent plain and everything after it is XORed with it, the length included. That
// length counts itself but not the key: a request with no body has length 12 and takes 13 bytes.
// out is written only when a whole frame is there.
long parseRequest(const uint8_t* data, size_t len, Request& out)
{
    if (len < 5) {
        return 0;
    }
    uint8_t key = data[0];
    uint8_t lenBytes[4];
    for (int i = 0; i < 4; ++i) {
        lenBytes[i] = uint8_t(data[1 + i] ^ key);
    }
    uint32_t l = get32(lenBytes);
    // Below 12 the head would not fit. The upper limit rejects a garbled length at once instead of
    // waiting for bytes that may never come.
    if (l < 12 || l > (1u << 24)) {
        return -1;
    }
    if (len < size_t(l) + 1) {
        return 0;
    }
    Bytes plain(data + 1, data + 1 + l);
    for (uint8_t& c : plain) {
        c = uint8_t(c ^ key);
    }
    out.key = key;
    out.length = l;
    out.type = get32(plain.data() + 4);
    out.seq = int32_t(get32(plain.data() + 8));
    out.body.assign(plain.begin() + 12, plain.end());
    out.raw.assign(data, data + 1 + l);
    return long(l) + 1;
}

// A read past the end returns 0, clears ok and leaves pos alone. Nothing sets ok again, so a
// caller can read every field and test it once at the end.
uint8_t Reader::u8()
{
    if (pos + 1 > b.size()) {
        ok = false;
        return 0;
    }
    return b[pos++];
}
uint16_t Reader::u16()
{
    if (pos + 2 > b.size()) {
        ok = false;
        return 0;
    }
    pos += 2;
    return static_cast<uint16_t>((b[pos - 2] << 8) | b[pos - 1]);
}
uint32_t Reader::u32()
{
    if (pos + 4 > b.size()) {
        ok = false;
        return 0;
    }
    pos += 4;
    return get32(b.data() + pos - 4);
}
uint64_t Reader::u64()
{
    if (pos + 8 > b.size()) {
        ok = false;
        return 0;
    }
    pos += 8;
    return get64(b.data() + pos - 8);
}
std::string Reader::str()
{
    if (pos + 2 > b.size()) {
        ok = false;
        return {};
    }
    size_t n = (size_t(b[pos]) << 8) | b[pos + 1];
    pos += 2;
    // The length is already consumed here, so a text cut short leaves pos just after its length
    // field.
    if (pos + n > b.size()) {
        ok = false;
        return {};
    }
    pos += n;
    return std::string(b.begin() + long(pos - n), b.begin() + long(pos));
}

} // namespace wire
