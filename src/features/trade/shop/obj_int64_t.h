// The payload of the shop notifications ("shop", "shop_goods_change", "tips_wait_view"): one
// 64-bit integer, a shop id or an item id, in an engine object so it can ride a post.
#pragma once
#include <cstdint>

#include "core/CCObject.h"

class obj_int64_t : public cocos2d::CCObject {
public:
    // Already handed to the autorelease pool.
    static obj_int64_t* create(long long value);

    long long getValue() const { return m_value; }
    void setValue(long long value) { m_value = value; }

private:
    explicit obj_int64_t(long long value) : m_value(value) {}

    long long m_value;
};
