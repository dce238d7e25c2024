/*
 * Plain records for market orders, money-exchange offers and super-exchange items, each filled
 * from a ByteBuffer by its static readers, which return a new object owned by the caller.
 */
#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One buy order of the currency market.
struct BourseBuyOrder {
    int32_t valueA = 0;
    int32_t valueB = 0;
    // Stays 0 after readBrief; only readFull sets it and valueC.
    int64_t orderId = 0;
    int64_t valueC = 0;

    static std::unique_ptr<BourseBuyOrder> readBrief(ByteBuffer& in);
    static std::unique_ptr<BourseBuyOrder> readFull(ByteBuffer& in);
};

// One sell order of the currency market.
struct BourseSellOrder {
    int32_t valueA = 0;
    int32_t valueB = 0;
    // As with buy orders, 0 here means the record came from readBrief or was never filled.
    int64_t orderId = 0;
    int64_t valueC = 0;

    static std::unique_ptr<BourseSellOrder> readBrief(ByteBuffer& in);
    static std::unique_ptr<BourseSellOrder> readFull(ByteBuffer& in);
};

// One money-exchange offer.
struct SellOrder {
    int64_t orderId = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;

    static std::unique_ptr<SellOrder> read(ByteBuffer& in);
};

// One super-exchange item.
struct ArticleElement {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int16_t value3 = 0;

    static std::unique_ptr<ArticleElement> read(ByteBuffer& in);
};
