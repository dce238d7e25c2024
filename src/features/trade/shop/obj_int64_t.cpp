/*
 * Builds an autoreleased payload; a holder must retain it to keep it.
 */
#include "features/trade/shop/obj_int64_t.h"

obj_int64_t* obj_int64_t::create(long long value) {
    auto* object = new obj_int64_t(value);
    object->autorelease();
    return object;
}
