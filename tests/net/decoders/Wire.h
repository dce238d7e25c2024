#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class EmptyMessageHandler;

// A test-side encoder of the downlink message layout, written apart from ByteBuffer so the
// golden bodies do not come from the code under test.
class Wire {
public:
    Wire& i8(int v) { bytes_.push_back(static_cast<char>(v & 0xFF)); return *this; }
    Wire& i16(int v) { return be(static_cast<uint64_t>(v), 2); }
    Wire& i32(int64_t v) { return be(static_cast<uint64_t>(v), 4); }
    Wire& i64(int64_t v) { return be(static_cast<uint64_t>(v), 8); }
    Wire& str(const std::string& s) { i16(static_cast<int>(s.size())); return raw(s); }
    Wire& block(const std::string& s) { i32(static_cast<int64_t>(s.size())); return raw(s); }
    Wire& raw(const std::string& s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); return *this; }
    Wire& count(int64_t n) { return i32(n); }
    Wire& i16s(std::initializer_list<int> vs) { i32(static_cast<int64_t>(vs.size())); for (int v : vs) i16(v); return *this; }
    Wire& i32s(std::initializer_list<int64_t> vs) { i32(static_cast<int64_t>(vs.size())); for (auto v : vs) i32(v); return *this; }
    Wire& i64s(std::initializer_list<int64_t> vs) { i32(static_cast<int64_t>(vs.size())); for (auto v : vs) i64(v); return *this; }
    Wire& strs(std::initializer_list<std::string> vs) { i32(static_cast<int64_t>(vs.size())); for (auto& v : vs) str(v); return *this; }

    const std::vector<char>& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    Wire& be(uint64_t v, int width)
    {
        for (int i = width - 1; i >= 0; --i) {
            bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
        return *this;
    }

    std::vector<char> bytes_;
};

// Wraps a payload as one received message (length, type, sequence number, payload) in a
// block of exactly its size, so AddressSanitizer sees any read past it, and runs it through
// the real dispatch.
void dispatch(EmptyMessageHandler& handler, uint32_t type, const std::vector<char>& payload, int32_t seq = 7);
