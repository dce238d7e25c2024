// Reading one field change's value bytes in the width its id names. Shared by the player and
// monster records; the value comes from the server, so every read is bounded by the buffer.
#pragma once
#include <string>
#include <vector>

#include "net/ByteBuffer.h"

class RoleFieldValue {
public:
    explicit RoleFieldValue(const std::vector<char>& raw) : m_raw(raw) {
        m_in.setInput(raw.data(), static_cast<uint32_t>(raw.size()));
    }

    int8_t I8() { return m_in.readInt8(); }
    int16_t I16() { return m_in.readInt16(); }
    int32_t I32() { return m_in.readInt32(); }
    int64_t I64() { return m_in.readInt64(); }
    bool BOOL() { return m_in.readInt8() != 0; }
    std::string STR() { return m_in.readString(); }
    std::string RAW() { return std::string(m_raw.begin(), m_raw.end()); }

    // False when the value was shorter than what was read.
    bool complete() const { return m_in.good(); }

private:
    const std::vector<char>& m_raw;
    ByteBuffer m_in;
};
