#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One goods entry of a shop; each message sends its own subset of the fields, the rest stay zero.
struct GameCommodity {
    int64_t commodityId = 0;
    int32_t articleId = 0;
    std::string name;
    std::string simpleRes;
    int32_t count = 0;
    int32_t realPrice = 0;
    int8_t currencyType = 0;
    int8_t activity = 0;
    int32_t limitCount = 0;
    int32_t num = 0;
    int8_t colorType = 0;
    int8_t markFlag = 0;

    static std::unique_ptr<GameCommodity> readShop(ByteBuffer& in);
    static std::unique_ptr<GameCommodity> readFortune(ByteBuffer& in);
    static std::unique_ptr<GameCommodity> readDirect(ByteBuffer& in);
    static std::unique_ptr<GameCommodity> readPlayerShop(ByteBuffer& in);
};

// One entry of a stall: goods, or a pet whose id is the low 32 bits of the id. A count of 0 or less means removed.
struct StallItem {
    int64_t id = 0;
    int32_t value = 0;
    int32_t price = 0;
    int32_t count = 0;
    std::string name;
    int32_t typeValue = 0;
    int8_t flag = 0;
    std::string text;
    int32_t level = 0;
    int32_t growValue = 0;
    int8_t value2 = 0;

    static std::unique_ptr<StallItem> readGoods(ByteBuffer& in);
    static std::unique_ptr<StallItem> readPet(ByteBuffer& in);
    static std::unique_ptr<StallItem> readUpdate(ByteBuffer& in);
};

// One player shop.
struct PlayerStoreCount {
    std::string ownerText;
    int32_t shopId = 0;
    std::string shopName;
    std::string secondText;
    int64_t longValue = 0;
    std::string thirdText;
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string fourthText;
    int8_t valueA = 0;
    int8_t valueB = 0;
    int16_t valueC = 0;
    int16_t valueD = 0;
    int8_t valueE = 0;
    int32_t valueF = 0;

    static std::unique_ptr<PlayerStoreCount> readListEntry(ByteBuffer& in);
    static std::unique_ptr<PlayerStoreCount> readMine(ByteBuffer& in);
    static std::unique_ptr<PlayerStoreCount> readView(ByteBuffer& in);
};

// An item put up in the hero's player shop.
struct RealItemCommodity {
    int64_t itemId = 0;
    int32_t price = 0;

    static std::unique_ptr<RealItemCommodity> read(ByteBuffer& in);
};
