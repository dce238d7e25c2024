/*
 * Reads and writes big-endian message fields in memory. Writers reserve room with
 * checkCapacityForWrite and then copy through putBytes, which advances the shared position and
 * size; readers compare against the size before touching the borrowed input. The first failure
 * sticks: later reads yield empty values and later writes do nothing until setInput clears it.
 * readCount and readBlock test a length from the wire against the bytes left before anything is
 * allocated for it.
 */
#include "net/ByteBuffer.h"

#include <cstdlib>
#include <cstring>

namespace {
// The write side grows in steps of this many bytes.
constexpr uint32_t kGrowStep = 256;
}

ByteBuffer::~ByteBuffer()
{
    // Only the write side is owned; the input belongs to the caller.
    std::free(m_output);
}

void ByteBuffer::setInput(const char* data, uint32_t len)
{
    m_input = data;
    m_size = len;
    m_capacity = len;
    m_pos = 0;
    m_error = kGood;
}

bool ByteBuffer::canRead(uint32_t n)
{
    // Subtracting after the position test keeps the unsigned arithmetic from wrapping, which m_pos
    // + n could do for a huge n.
    if (m_input != nullptr && m_pos <= m_size && m_size - m_pos >= n) {
        return true;
    }
    m_error = kReadPastEnd;
    return false;
}


std::string ByteBuffer::readString()
{
    if (!good()) {
        return std::string();
    }
    uint16_t n = readUInt16();
    // The bytes 00 03 61 62 63 give "abc" and move the position by 5; if the text is short, the
    // position stays just after the count.
    if (!good() || !canRead(n)) {
        return std::string();
    }
    std::string s(m_input + m_pos, n);
    m_pos += n;
    return s;
}

const char* ByteBuffer::read(char* dst, int len)
{
    if (!good()) {
        return "";
    }
    if (len < 0 || !canRead(static_cast<uint32_t>(len))) {
        m_error = kReadPastEnd;
        return "";
    }
    if (len > 0) {
        std::memcpy(dst, m_input + m_pos, static_cast<size_t>(len));
    }
    m_pos += static_cast<uint32_t>(len);
    return dst;
}

bool ByteBuffer::checkCapacityForWrite(unsigned n)
{
    if (!good()) {
        return false;
    }
    uint64_t need = uint64_t(m_size) + n;
    if (need <= m_capacity) {
        return true;
    }
    // A seek only moves the position back, so size + n also covers position + n.
    uint64_t cap = m_capacity;
    // From capacity 0, a need of 300 steps through 256 to 512; the 64-bit sum cannot wrap before
    // the limit test.
    while (cap < need) {
        cap += kGrowStep;
    }
    if (cap > UINT32_MAX) {
        m_error = kOutOfMemory;
        return false;
    }
    // The result is held apart because a failed realloc leaves the old block valid and m_output
    // must still point to it. Success may move the block, so pointers taken earlier from
    // getOutputData go stale.
    void* grown = std::realloc(m_output, static_cast<size_t>(cap));
    if (grown == nullptr) {
        m_error = kOutOfMemory;
        return false;
    }
    m_output = static_cast<char*>(grown);
    m_capacity = static_cast<uint32_t>(cap);
    return true;
}

void ByteBuffer::putBytes(const void* src, uint32_t n)
{
    if (n > 0) {
        std::memcpy(m_output + m_pos, src, n);
    }
    m_pos += n;
    // After a seek back, overwriting inside the data keeps the size: 4 bytes written at position 4
    // of 20 leave 20.
    if (m_pos > m_size) {
        m_size = m_pos;
    }
}

void ByteBuffer::writeInt8(signed char v)
{
    if (!checkCapacityForWrite(1)) {
        return;
    }
    putBytes(&v, 1);
}

void ByteBuffer::writeInt16(short v)
{
    writeUInt16(static_cast<unsigned short>(v));
}

void ByteBuffer::writeUInt16(unsigned short v)
{
    if (!checkCapacityForWrite(2)) {
        return;
    }
    unsigned char b[2] = {static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    putBytes(b, 2);
}

void ByteBuffer::writeInt32(unsigned int v)
{
    if (!checkCapacityForWrite(4)) {
        return;
    }
    unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                          static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    putBytes(b, 4);
}

void ByteBuffer::writeInt64(unsigned long long v)
{
    if (!checkCapacityForWrite(8)) {
        return;
    }
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) {
        b[i] = static_cast<unsigned char>(v >> (56 - 8 * i));
    }
    putBytes(b, 8);
}

void ByteBuffer::writeString(const std::string& s)
{
    // The count is 16 bits on the wire: longer texts are cut to their length modulo 65,536.
    auto n = static_cast<uint16_t>(s.size());
    // Count and text are reserved together, so a failed growth leaves no count without its text.
    if (!checkCapacityForWrite(2u + n)) {
        return;
    }
    writeUInt16(n);
    putBytes(s.data(), n);
}

void ByteBuffer::writeString(const char* s)
{
    if (s == nullptr) {
        s = "";
    }
    auto n = static_cast<uint16_t>(std::strlen(s));
    if (!checkCapacityForWrite(2u + n)) {
        return;
    }
    writeUInt16(n);
    putBytes(s, n);
}

void ByteBuffer::write(const char* src, int len)
{
    if (len < 0 || (len > 0 && src == nullptr)) {
        // A block with no bytes behind it cannot be framed; refuse it like a failed growth.
        if (good()) {
            m_error = kOutOfMemory;
        }
        return;
    }
    if (!checkCapacityForWrite(static_cast<unsigned>(len) + 4u)) {
        return;
    }
    writeInt32(static_cast<unsigned>(len));
    putBytes(src, static_cast<uint32_t>(len));
}

bool ByteBuffer::seek(ByteBufferPos whence, long offset)
{
    long long base = 0;
    switch (whence) {
    case ByteBufferPos_Begin: base = 0; break;
    case ByteBufferPos_Current: base = m_pos; break;
    case ByteBufferPos_End: base = m_size; break;
    default: return false;
    }
    long long target = base + static_cast<long long>(offset);
    // The end itself is a valid target, for appending; a refused seek changes neither position nor
    // error.
    if (target < 0 || target > static_cast<long long>(m_size)) {
        return false;
    }
    m_pos = static_cast<uint32_t>(target);
    return true;
}

int32_t readCount(ByteBuffer& in, uint32_t minElementBytes)
{
    int32_t n = in.readInt32();
    if (!in.good()) {
        return 0;
    }
    if (minElementBytes == 0) {
        minElementBytes = 1;
    }
    // The product is taken in 64 bits: 1,000 elements of 8 bytes need 8,000 left. Raising a zero
    // minimum to 1 above stops it from letting every non-negative count pass.
    if (n < 0 || static_cast<uint64_t>(n) * minElementBytes > in.remaining()) {
        in.setReadError();
        return 0;
    }
    return n;
}

std::string readBlock(ByteBuffer& in)
{
    int32_t n = in.readInt32();
    if (!in.good()) {
        return std::string();
    }
    if (n < 0 || static_cast<uint32_t>(n) > in.remaining()) {
        in.setReadError();
        return std::string();
    }
    std::string out(static_cast<size_t>(n), '\0');
    in.read(out.data(), n);
    return out;
}
