/*
 * Decodes the messages of shops, stalls and player shops. One record type serves several layouts:
 * GameCommodity, StallItem and PlayerStoreCount each have a reader per layout, and fields a layout
 * lacks keep their defaults. The doHandle_ methods read the leading fields, pick the reader that
 * fits the message, and pass locals to the matching handle_ method. The number given to readList
 * beside a reader is the size of one entry with no text in its strings, so reader and number
 * change together.
 */
#include "net/messages/ShopMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

// Fills everything except markFlag. With no text in the two strings an entry takes 8 + 4 + 2 + 2 +
// 4 + 4 + 1 + 1 + 4 + 4 + 1 = 35 bytes.
std::unique_ptr<GameCommodity> GameCommodity::readShop(ByteBuffer& in)
{
    auto r = std::make_unique<GameCommodity>();
    r->commodityId = in.readInt64();
    r->articleId = in.readInt32();
    r->name = in.readString();
    r->simpleRes = in.readString();
    r->count = in.readInt32();
    r->realPrice = in.readInt32();
    r->currencyType = in.readInt8();
    r->activity = in.readInt8();
    r->limitCount = in.readInt32();
    r->num = in.readInt32();
    r->colorType = in.readInt8();
    return r;
}

// The fortune shop's form is the shop form with a mark flag after it.
std::unique_ptr<GameCommodity> GameCommodity::readFortune(ByteBuffer& in)
{
    // Because the shop reader is reused, a field added there lengthens this form as well, and both
    // sizes, 35 and 36, have to follow.
    auto r = readShop(in);
    r->markFlag = in.readInt8();
    return r;
}

// Lacks activity, limitCount and num, which the shop form has between currencyType and colorType.
// That is 9 bytes less, 35 - 9 = 26, and a zero in those fields here means not sent.
std::unique_ptr<GameCommodity> GameCommodity::readDirect(ByteBuffer& in)
{
    auto r = std::make_unique<GameCommodity>();
    r->commodityId = in.readInt64();
    r->articleId = in.readInt32();
    r->name = in.readString();
    r->simpleRes = in.readString();
    r->count = in.readInt32();
    r->realPrice = in.readInt32();
    r->currencyType = in.readInt8();
    r->colorType = in.readInt8();
    return r;
}

// Differs from the shop form by the missing activity byte alone, hence 34 instead of 35. Using
// readShop here would take the first byte of limitCount as activity and shift the rest.
std::unique_ptr<GameCommodity> GameCommodity::readPlayerShop(ByteBuffer& in)
{
    auto r = std::make_unique<GameCommodity>();
    r->commodityId = in.readInt64();
    r->articleId = in.readInt32();
    r->name = in.readString();
    r->simpleRes = in.readString();
    r->count = in.readInt32();
    r->realPrice = in.readInt32();
    r->currencyType = in.readInt8();
    r->limitCount = in.readInt32();
    r->num = in.readInt32();
    r->colorType = in.readInt8();
    return r;
}

// The smallest entry is 8 + 2 + 4 + 4 + 4 + 1 + 4 + 2 = 29 bytes. The pet fields level, growValue
// and value2 stay 0.
std::unique_ptr<StallItem> StallItem::readGoods(ByteBuffer& in)
{
    auto r = std::make_unique<StallItem>();
    r->id = in.readInt64();
    r->name = in.readString();
    r->value = in.readInt32();
    r->price = in.readInt32();
    r->typeValue = in.readInt32();
    r->flag = in.readInt8();
    r->count = in.readInt32();
    r->text = in.readString();
    return r;
}

// Shares its start with the goods form up to typeValue, then goes straight to count, with no flag
// before it and no text after. The size is 8 for the id, 2 for the name, six int32 and one int8: 8
// + 2 + 24 + 1 = 35. The id is kept whole here, not cut to its low 32 bits.
std::unique_ptr<StallItem> StallItem::readPet(ByteBuffer& in)
{
    auto r = std::make_unique<StallItem>();
    r->id = in.readInt64();
    r->name = in.readString();
    r->value = in.readInt32();
    r->price = in.readInt32();
    r->typeValue = in.readInt32();
    r->count = in.readInt32();
    r->level = in.readInt32();
    r->growValue = in.readInt32();
    r->value2 = in.readInt8();
    return r;
}

// Carries no name, type or pet fields, so their defaults say nothing about the entry and the
// record can't replace a full one. A count of 0 or less is passed on unchanged; the removal it
// stands for is not done here.
std::unique_ptr<StallItem> StallItem::readUpdate(ByteBuffer& in)
{
    auto r = std::make_unique<StallItem>();
    r->id = in.readInt64();
    r->value = in.readInt32();
    r->price = in.readInt32();
    r->count = in.readInt32();
    return r;
}

// Five strings, three int32, one int8 and one int64 give the smallest entry: 10 + 12 + 1 + 8 = 31
// bytes.
std::unique_ptr<PlayerStoreCount> PlayerStoreCount::readListEntry(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerStoreCount>();
    r->ownerText = in.readString();
    r->shopId = in.readInt32();
    r->shopName = in.readString();
    r->secondText = in.readString();
    r->valueB = in.readInt8();
    r->longValue = in.readInt64();
    r->thirdText = in.readString();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->fourthText = in.readString();
    return r;
}

// The short form for the hero's own shops, 4 + 2 + 1 + 1 = 8 bytes without a name. Here valueA
// comes before valueE.
std::unique_ptr<PlayerStoreCount> PlayerStoreCount::readMine(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerStoreCount>();
    r->shopId = in.readInt32();
    r->shopName = in.readString();
    r->valueA = in.readInt8();
    r->valueE = in.readInt8();
    return r;
}

// The order differs from the other two forms: valueE is read before fourthText and valueA after
// it, the reverse of readMine. Both are int8, so swapping them would still consume the right bytes
// but mix up their values. secondText, thirdText and value2 are not sent and keep their defaults.
std::unique_ptr<PlayerStoreCount> PlayerStoreCount::readView(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerStoreCount>();
    r->ownerText = in.readString();
    r->shopId = in.readInt32();
    r->shopName = in.readString();
    r->valueB = in.readInt8();
    r->longValue = in.readInt64();
    r->value1 = in.readInt32();
    r->valueC = in.readInt16();
    r->valueD = in.readInt16();
    r->valueE = in.readInt8();
    r->fourthText = in.readString();
    r->valueA = in.readInt8();
    r->valueF = in.readInt32();
    return r;
}

std::unique_ptr<RealItemCommodity> RealItemCommodity::read(ByteBuffer& in)
{
    auto r = std::make_unique<RealItemCommodity>();
    r->itemId = in.readInt64();
    r->price = in.readInt32();
    return r;
}

void EmptyMessageHandler::doHandle_SHOP_GET_CARGO_LIST_RES(ByteBuffer& in)
{
    int32_t shopId = in.readInt32();
    int8_t flag = in.readInt8();
    auto goods = readList<std::unique_ptr<GameCommodity>>(in, GameCommodity::readShop, 35);
    handle_SHOP_GET_CARGO_LIST_RES(shopId, flag, goods);
}

void EmptyMessageHandler::doHandle_MORAL_SHOP_CARGO_LIST_RES(ByteBuffer& in)
{
    int32_t shopId = in.readInt32();
    int8_t flag = in.readInt8();
    int32_t fortune = in.readInt32();
    int32_t extraValue = in.readInt32();
    int32_t refreshCost = in.readInt32();
    // The entries have the plain shop form; what sets this message apart is the three int32 in
    // front of the list.
    auto goods = readList<std::unique_ptr<GameCommodity>>(in, GameCommodity::readShop, 35);
    handle_MORAL_SHOP_CARGO_LIST_RES(shopId, flag, fortune, extraValue, refreshCost, goods);
}

void EmptyMessageHandler::doHandle_NEW1_MORAL_SHOP_CARGO_LIST_RES(ByteBuffer& in)
{
    int32_t shopId = in.readInt32();
    int8_t flag = in.readInt8();
    int32_t fortune = in.readInt32();
    int32_t extraValue = in.readInt32();
    int32_t refreshCost = in.readInt32();
    // The leading fields are the same as in the older named message above, but the entries carry
    // the mark flag, so the reader and the size of 36 belong together.
    auto goods = readList<std::unique_ptr<GameCommodity>>(in, GameCommodity::readFortune, 36);
    handle_NEW1_MORAL_SHOP_CARGO_LIST_RES(shopId, flag, fortune, extraValue, refreshCost, goods);
}

void EmptyMessageHandler::doHandle_MORAL_STANDING_NOTIFY_REQ(ByteBuffer& in)
{
    int32_t fortune = in.readInt32();
    handle_MORAL_STANDING_NOTIFY_REQ(fortune);
}

void EmptyMessageHandler::doHandle_SHOP_BUY_GOODS_RES(ByteBuffer& in)
{
    int32_t shopId = in.readInt32();
    std::string text = in.readString();
    int32_t value1 = in.readInt32();
    // The result sits between the two numbers, not at the end, so value2 is read whatever the
    // result is.
    int8_t result = in.readInt8();
    int32_t value2 = in.readInt32();
    handle_SHOP_BUY_GOODS_RES(shopId, text, value1, result, value2);
}

void EmptyMessageHandler::doHandle_SHOP_ITEM_DETAIL_QUERY_RES(ByteBuffer& in)
{
    int64_t commodityId = in.readInt64();
    std::string text = in.readString();
    handle_SHOP_ITEM_DETAIL_QUERY_RES(commodityId, text);
}

void EmptyMessageHandler::doHandle_SHOP_DELETE_GOODS_REQ(ByteBuffer& in)
{
    int32_t shopId = in.readInt32();
    // Plain numbers need neither a reader nor an entry size, unlike the record lists.
    auto commodityIds = readList<int64_t>(in);
    handle_SHOP_DELETE_GOODS_REQ(shopId, commodityIds);
}

void EmptyMessageHandler::doHandle_SHOP_WINDOW_INFO_NPC_REQ(ByteBuffer& in)
{
    int32_t shopId = in.readInt32();
    std::string shopName = in.readString();
    int8_t secret = in.readInt8();
    int8_t payOrder = in.readInt8();
    int32_t articleId = in.readInt32();
    std::string currencyArticleName = in.readString();
    int32_t iconId = in.readInt32();
    handle_SHOP_WINDOW_INFO_NPC_REQ(shopId, shopName, secret, payOrder, articleId, currencyArticleName, iconId);
}

void EmptyMessageHandler::doHandle_GOLD_INGOT_SHOP_OPEN_RES(ByteBuffer& in)
{
    std::string text = in.readString();
    handle_GOLD_INGOT_SHOP_OPEN_RES(text);
}

void EmptyMessageHandler::doHandle_DIRECT_COMMODITY_RES(ByteBuffer& in)
{
    int32_t id = in.readInt32();
    auto goods = readList<std::unique_ptr<GameCommodity>>(in, GameCommodity::readDirect, 26);
    handle_DIRECT_COMMODITY_RES(id, goods);
}

void EmptyMessageHandler::doHandle_PLAYER_ITEM_UPDATE_ON_STALL_RES(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    // The reader always returns a record, so it can be dereferenced; it lives until this method
    // ends.
    auto item = StallItem::readUpdate(in);
    handle_PLAYER_ITEM_UPDATE_ON_STALL_RES(kind, *item);
}

void EmptyMessageHandler::doHandle_PLAYER_STALL_STATE_NOTIFY_REQ(ByteBuffer& in)
{
    std::string title = in.readString();
    int8_t state = in.readInt8();
    handle_PLAYER_STALL_STATE_NOTIFY_REQ(title, state);
}

void EmptyMessageHandler::doHandle_CHECK_PLAYER_STALL_ITEMS_RES(ByteBuffer& in)
{
    int32_t ownerId = in.readInt32();
    std::string title = in.readString();
    // Goods and pets fill the same record type through different readers. The record has no field
    // that names its form, so the two lists are kept apart, and goods must be read first.
    auto goods = readList<std::unique_ptr<StallItem>>(in, StallItem::readGoods, 29);
    auto pets = readList<std::unique_ptr<StallItem>>(in, StallItem::readPet, 35);
    handle_CHECK_PLAYER_STALL_ITEMS_RES(ownerId, title, goods, pets);
}

void EmptyMessageHandler::doHandle_PLAYER_SHOP_GET_CARGO_LIST_RES(ByteBuffer& in)
{
    int32_t shopId = in.readInt32();
    std::string shopName = in.readString();
    // The owner id is 64 bits wide here, while the stall message above reads 32. Taking 4 bytes
    // instead of 8 would make the owner name start in the middle of the id.
    int64_t ownerId = in.readInt64();
    std::string ownerName = in.readString();
    auto goods = readList<std::unique_ptr<GameCommodity>>(in, GameCommodity::readPlayerShop, 34);
    handle_PLAYER_SHOP_GET_CARGO_LIST_RES(shopId, shopName, ownerId, ownerName, goods);
}

void EmptyMessageHandler::doHandle_PLAYER_SHOP_LIST_RES(ByteBuffer& in)
{
    int16_t page = in.readInt16();
    int16_t pageCount = in.readInt16();
    // The page numbers are int16 here, where the recharge records use int32.
    auto shops = readList<std::unique_ptr<PlayerStoreCount>>(in, PlayerStoreCount::readListEntry, 31);
    handle_PLAYER_SHOP_LIST_RES(page, pageCount, shops);
}

void EmptyMessageHandler::doHandle_MY_SHOP_LIST_RES(ByteBuffer& in)
{
    // The list is the whole message: no page fields come before it.
    auto shops = readList<std::unique_ptr<PlayerStoreCount>>(in, PlayerStoreCount::readMine, 8);
    handle_MY_SHOP_LIST_RES(shops);
}

void EmptyMessageHandler::doHandle_CREATE_SHOP_RES(ByteBuffer& in)
{
    int16_t value1 = in.readInt16();
    int32_t value2 = in.readInt32();
    handle_CREATE_SHOP_RES(value1, value2);
}

void EmptyMessageHandler::doHandle_MY_SHOP_VIEW_RES(ByteBuffer& in)
{
    int16_t value1 = in.readInt16();
    int16_t value2 = in.readInt16();
    int32_t value3 = in.readInt32();
    int32_t value4 = in.readInt32();
    // One shop follows the four numbers without a count. It is freed on return, so a handler that
    // needs it later has to copy it.
    auto shop = PlayerStoreCount::readView(in);
    handle_MY_SHOP_VIEW_RES(value1, value2, value3, value4, *shop);
}

void EmptyMessageHandler::doHandle_QUERY_PLAYER_SHOP_COMMODITY_RES(ByteBuffer& in)
{
    int32_t value = in.readInt32();
    int8_t container = in.readInt8();
    // An entry is 12 bytes, the int64 item id and the int32 price.
    auto commodities = readList<std::unique_ptr<RealItemCommodity>>(in, RealItemCommodity::read, 12);
    handle_QUERY_PLAYER_SHOP_COMMODITY_RES(value, container, commodities);
}

void EmptyMessageHandler::doHandle_EDIT_PLAYER_SHOP_COMMODITY_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    // The item id and price are read without looking at the result, so a reply that reports a
    // failure has to contain them too.
    int64_t itemId = in.readInt64();
    int32_t price = in.readInt32();
    handle_EDIT_PLAYER_SHOP_COMMODITY_RES(result, text, itemId, price);
}

void EmptyMessageHandler::doHandle_MY_SHOP_EDIT_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_MY_SHOP_EDIT_RES(result, text);
}

void EmptyMessageHandler::doHandle_MY_SHOP_MONEY_OPERATE_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_MY_SHOP_MONEY_OPERATE_RES(result, text);
}

void EmptyMessageHandler::doHandle_MY_SHOP_OPERATE_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_MY_SHOP_OPERATE_RES(result, text);
}

void EmptyMessageHandler::doHandle_PLAYER_SHOP_COMMODITY_UPDATE_RES(ByteBuffer& in)
{
    int64_t commodityId = in.readInt64();
    // The count is int16 here though GameCommodity holds an int32, so this message can't carry a
    // count above 32767.
    int16_t count = in.readInt16();
    handle_PLAYER_SHOP_COMMODITY_UPDATE_RES(commodityId, count);
}
