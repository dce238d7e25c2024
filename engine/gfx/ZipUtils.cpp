/*
 * Unpacks zlib, gzip and CCZ data held in memory, and packs CCZ. The unpacking paths all end in
 * inflate: inflateCCZ checks the header and passes on the payload with the length it announces,
 * while the gzip and plain memory paths leave the size open. The int-returning functions run the
 * vector versions and let toRaw copy the result into a new[] block.
 */
#include "gfx/ZipUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <zlib.h>

#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"

namespace cocos2d {

namespace {

constexpr size_t kCCZHeaderSize = 16;
constexpr unsigned kCCZCompressionZlib = 0;
constexpr unsigned kCCZMaxVersion = 2;

unsigned readBE16(const unsigned char* p) { return (unsigned(p[0]) << 8) | p[1]; }
// Big-endian. The cast to unsigned comes before the shift, so a first byte of 0x80 or more doesn't
// reach an int's sign bit. Bytes 00 00 01 00 give 256.
unsigned readBE32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
}

int toRaw(const std::vector<unsigned char>& bytes, bool ok, unsigned char** out) {
    if (out) *out = nullptr;
    // A successful but empty result passes this test and still gets a one-byte block, so it
    // returns 0 with *out non-null.
    if (!ok || !out || bytes.size() > static_cast<size_t>(INT32_MAX)) return -1;
    *out = new unsigned char[bytes.empty() ? 1 : bytes.size()];
    if (!bytes.empty()) std::memcpy(*out, bytes.data(), bytes.size());
    return static_cast<int>(bytes.size());
}

}  // namespace

// The length test also covers inflateCCZ, which reads header bytes up to offset 15 once this
// returns true.
bool ZipUtils::isCCZBuffer(const unsigned char* in, size_t length) {
    return in && length >= kCCZHeaderSize && std::memcmp(in, "CCZ!", 4) == 0;
}

bool ZipUtils::isGZipBuffer(const unsigned char* in, size_t length) {
    return in && length >= 2 && in[0] == 0x1f && in[1] == 0x8b;
}

bool ZipUtils::inflate(const unsigned char* in, size_t inLength, std::vector<unsigned char>* out, size_t expected) {
    out->clear();
    if (!in || inLength == 0 || expected > kMaxInflatedBytes) return false;
    z_stream stream{};
    // 15 + 32: zlib or gzip header, detected from the data.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(in);
    stream.avail_in = static_cast<uInt>(inLength);
    // Without a known size the first guess is four times the input, at least 4096 bytes: 1000
    // bytes in give 4096, then 8192 and so on up to the limit.
    std::vector<unsigned char> buffer(expected ? expected : std::max<size_t>(inLength * 4, 4096));
    int rc = Z_OK;
    size_t produced = 0;
    while (rc == Z_OK) {
        if (produced == buffer.size()) {
            // With a known size one spare byte is enough to see the stream end or overrun.
            if (buffer.size() >= kMaxInflatedBytes || (expected && buffer.size() > expected)) break;
            buffer.resize(expected ? expected + 1 : std::min(buffer.size() * 2, kMaxInflatedBytes));
        }
        stream.next_out = buffer.data() + produced;
        stream.avail_out = static_cast<uInt>(buffer.size() - produced);
        rc = ::inflate(&stream, Z_NO_FLUSH);
        produced = buffer.size() - stream.avail_out;
        // Z_BUF_ERROR means this call could make no progress. With input left over that isn't
        // final, so the next line puts rc back to Z_OK to keep the loop going.
        if (rc == Z_BUF_ERROR && stream.avail_in == 0) break;  // truncated input
        if (rc == Z_BUF_ERROR) rc = Z_OK;
    }
    inflateEnd(&stream);
    // Only a complete stream counts; on failure out stays empty from the clear() at the top. Bytes
    // after the stream's end are ignored.
    if (rc != Z_STREAM_END) return false;
    buffer.resize(produced);
    if (expected && produced != expected) return false;
    *out = std::move(buffer);
    return true;
}

bool ZipUtils::inflateCCZ(const unsigned char* in, size_t inLength, std::vector<unsigned char>* out) {
    out->clear();
    if (!isCCZBuffer(in, inLength)) {
        CCLog("Invalid CCZ file");
        return false;
    }
    unsigned compression = readBE16(in + 4);
    unsigned version = readBE16(in + 6);
    unsigned length = readBE32(in + 12);
    if (version > kCCZMaxVersion || compression != kCCZCompressionZlib) {
        CCLog("Unsupported CCZ header (version %u, compression %u)", version, compression);
        return false;
    }
    // Zero has to be refused here: inflate takes an expected size of 0 as unknown and would skip
    // its length check.
    if (length == 0 || length > kMaxInflatedBytes) {
        CCLog("CCZ length %u out of range", length);
        return false;
    }
    if (!inflate(in + kCCZHeaderSize, inLength - kCCZHeaderSize, out, length)) {
        CCLog("CCZ: Failed to uncompress data");
        return false;
    }
    return true;
}

// Deflates raw itself. Bytes 8 to 11 stay zero from the vector's construction, and inflateCCZ
// doesn't read them.
std::vector<unsigned char> ZipUtils::makeCCZ(const unsigned char* raw, size_t length) {
    uLongf bound = compressBound(static_cast<uLong>(length));
    std::vector<unsigned char> out(kCCZHeaderSize + bound);
    std::memcpy(out.data(), "CCZ!", 4);
    out[4] = 0; out[5] = 0;        // zlib
    out[6] = 0; out[7] = 2;        // version
    // The uncompressed length, high byte first as readBE32 expects: 70000 (0x11170) is stored as
    // 00 01 11 70.
    out[12] = static_cast<unsigned char>(length >> 24);
    out[13] = static_cast<unsigned char>(length >> 16);
    out[14] = static_cast<unsigned char>(length >> 8);
    out[15] = static_cast<unsigned char>(length);
    compress2(out.data() + kCCZHeaderSize, &bound, raw, static_cast<uLong>(length), Z_BEST_COMPRESSION);
    out.resize(kCCZHeaderSize + bound);
    return out;
}

int ZipUtils::ccInflateMemory(const unsigned char* in, unsigned int inLength, unsigned char** out) {
    std::vector<unsigned char> bytes;
    bool ok = inflate(in, inLength, &bytes);
    return toRaw(bytes, ok, out);
}

int ZipUtils::ccInflateCCZBuffer(const unsigned char* in, unsigned int inLength, unsigned char** out) {
    std::vector<unsigned char> bytes;
    bool ok = inflateCCZ(in, inLength, &bytes);
    return toRaw(bytes, ok, out);
}

int ZipUtils::ccInflateCCZFile(const char* path, unsigned char** out) {
    if (out) *out = nullptr;
    std::vector<unsigned char> file = CCFileUtils::sharedFileUtils()->readFile(path ? path : "");
    if (file.empty()) {
        CCLog("Error loading CCZ compressed file");
        return -1;
    }
    return ccInflateCCZBuffer(file.data(), static_cast<unsigned int>(file.size()), out);
}

int ZipUtils::ccInflateGZipFile(const char* path, unsigned char** out) {
    if (out) *out = nullptr;
    std::vector<unsigned char> file = CCFileUtils::sharedFileUtils()->readFile(path ? path : "");
    if (!isGZipBuffer(file.data(), file.size())) {
        CCLog("ZipUtils: error opening gzip file: %s", path ? path : "");
        return -1;
    }
    return ccInflateMemory(file.data(), static_cast<unsigned int>(file.size()), out);
}

}  // namespace cocos2d
