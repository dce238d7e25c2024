// The hero's own attribute change as the server sends it: one field, its id, a second byte and its
// value as a block.
#pragma once
#include <cstdint>
#include <string>

#include "net/decoders/Wire.h"

namespace handlertest {

constexpr uint32_t kSelfChange = 0x21u;

inline Wire selfChange(int attribute, const std::string& value) {
    return Wire().count(1).i8(attribute).i8(0).block(value);
}
// A number field: four bytes, high byte first.
inline Wire selfChange(int attribute, int32_t value) { return Wire().count(1).i8(attribute).i8(0).i32(4).i32(value); }

}  // namespace handlertest
