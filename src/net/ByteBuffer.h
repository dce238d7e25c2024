#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Where a seek is counted from.
enum ByteBufferPos {
    ByteBufferPos_Begin = 0,
    ByteBufferPos_Current = 1,
    ByteBufferPos_End = 2,
};

// The big-endian codec of the game-server protocol. One position and one size
// serve both sides; a buffer is used either to read a received message or to
// build an outgoing one. Errors never throw: the state is sticky and tested
// with good().
class ByteBuffer {
public:
    enum ErrorState {
        kGood = 0,
        kReadPastEnd = 1,
        kOutOfMemory = 2,
    };

    // The owner (a Message) sets the fields; a fresh buffer is an empty write side.
    ByteBuffer() = default;
    virtual ~ByteBuffer();

    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // Makes this a read side over `len` bytes the caller keeps alive.
    void setInput(const char* data, uint32_t len);

    int8_t readInt8();
    uint16_t readUInt16();
    int16_t readInt16();
    int32_t readInt32();
    int64_t readInt64();
    std::string readString();
    // Copies `len` raw bytes into dst and returns dst; on a short buffer or a
    // negative length nothing is copied and an empty string is returned.
    const char* read(char* dst, int len);

    void writeInt8(signed char v);
    void writeInt16(short v);
    void writeUInt16(unsigned short v);
    void writeInt32(unsigned int v);
    void writeInt64(unsigned long long v);
    void writeString(const std::string& s);
    void writeString(const char* s);
    // A byte block: int32 length, then the bytes.
    void write(const char* src, int len);

    bool checkCapacityForWrite(unsigned n);

    bool good() const { return m_error == kGood; }
    int32_t errorState() const { return m_error; }
    // Marks the buffer as read past its end; count checks outside the class use it.
    void setReadError() { if (m_error == kGood) m_error = kReadPastEnd; }

    const char* getInputData() const { return m_input; }
    char* getOutputData() const { return m_output; }
    uint32_t getSize() const { return m_size; }
    uint32_t getPosition() const { return m_pos; }
    uint32_t getCapacity() const { return m_capacity; }
    // Bytes left to read from the position.
    uint32_t remaining() const { return m_pos < m_size ? m_size - m_pos : 0; }

    bool seek(ByteBufferPos whence, long offset);

private:
    bool canRead(uint32_t n);
    // The bytes of one value when they are all there and no error came before; the reads are
    // inline, so a decoder pays one comparison per field.
    const unsigned char* take(uint32_t n)
    {
        if (m_error == kGood && m_input != nullptr && m_pos <= m_size && m_size - m_pos >= n) [[likely]] {
            const auto* p = reinterpret_cast<const unsigned char*>(m_input + m_pos);
            m_pos += n;
            return p;
        }
        if (m_error == kGood) {
            m_error = kReadPastEnd;
        }
        return nullptr;
    }
    void putBytes(const void* src, uint32_t n);

    const char* m_input = nullptr;
    char* m_output = nullptr;
    uint32_t m_pos = 0;
    uint32_t m_capacity = 0;
    uint32_t m_size = 0;
    int32_t m_error = kGood;
};

inline int8_t ByteBuffer::readInt8()
{
    const unsigned char* p = take(1);
    return p ? static_cast<int8_t>(p[0]) : 0;
}

inline uint16_t ByteBuffer::readUInt16()
{
    const unsigned char* p = take(2);
    return p ? static_cast<uint16_t>((p[0] << 8) | p[1]) : 0;
}

inline int16_t ByteBuffer::readInt16() { return static_cast<int16_t>(readUInt16()); }

inline int32_t ByteBuffer::readInt32()
{
    const unsigned char* p = take(4);
    if (!p) {
        return 0;
    }
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]));
}

inline int64_t ByteBuffer::readInt64()
{
    const unsigned char* p = take(8);
    if (!p) {
        return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) {
        v = (v << 8) | p[i];
    }
    return static_cast<int64_t>(v);
}

// ---- Typed readers for decoders: every wire count is bounded here, once. ----

// Reads an int32 count. A negative count, or one that cannot fit in the bytes
// left at `minElementBytes` each, sets the read error and yields 0, so a hostile
// count never allocates or loops past the message.
int32_t readCount(ByteBuffer& in, uint32_t minElementBytes = 1);

// An int32-length byte block, bounded by the bytes left.
std::string readBlock(ByteBuffer& in);

inline bool readBool(ByteBuffer& in) { return in.readInt8() != 0; }

// readValue<T> reads one element: the wire integers, std::string, or a record
// type with a static `T read(ByteBuffer&)`.
template <class T>
T readValue(ByteBuffer& in)
{
    if constexpr (std::is_same_v<T, int8_t>) {
        return in.readInt8();
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return static_cast<uint8_t>(in.readInt8());
    } else if constexpr (std::is_same_v<T, bool>) {
        return in.readInt8() != 0;
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return in.readInt16();
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return in.readUInt16();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return in.readInt32();
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return static_cast<uint32_t>(in.readInt32());
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return in.readInt64();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return in.readString();
    } else {
        return T::read(in);
    }
}

// Smallest wire size of one element, used to bound a count before reading.
template <class T>
constexpr uint32_t wireMinSize()
{
    if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, std::string>) {
        return 2;
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t>) {
        return 4;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return 8;
    } else {
        return 1;
    }
}

// An int32 count followed by that many elements.
template <class T>
std::vector<T> readList(ByteBuffer& in)
{
    std::vector<T> out;
    int32_t n = readCount(in, wireMinSize<T>());
    out.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n && in.good(); ++i) {
        out.push_back(readValue<T>(in));
    }
    return out;
}

// Same, with the element read by `readOne(in)`.
template <class T, class Fn>
std::vector<T> readList(ByteBuffer& in, Fn readOne, uint32_t minElementBytes = 1)
{
    std::vector<T> out;
    int32_t n = readCount(in, minElementBytes);
    out.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n && in.good(); ++i) {
        out.push_back(readOne(in));
    }
    return out;
}
