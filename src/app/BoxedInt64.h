// A reference-counted 64-bit value: item notifications carry item ids in it.
#pragma once
#include <cstdint>

#include "core/CCObject.h"

class BoxedInt64 : public cocos2d::CCObject {
public:
    static BoxedInt64* create(int64_t value) {
        auto* boxed = new BoxedInt64();
        boxed->m_value = value;
        boxed->autorelease();
        return boxed;
    }
    int64_t getValue() const { return m_value; }

private:
    int64_t m_value = 0;
};
