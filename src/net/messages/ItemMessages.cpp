/*
 * Decodes item templates, item instances and dropped items, and the bag, use and drop messages
 * that refer to them. Templates are returned by value and share two protected helpers for their
 * common fields, while instances and drops are created on the heap so that lists can own them.
 * Each doHandle method reads its fields in wire order and then calls the matching handle method.
 * Instances point to their template through articleId; nothing here looks that template up.
 */
#include "net/messages/ItemMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

#include <sstream>

// Both parameters are unnamed because the result does not depend on them; being virtual, it can be
// replaced in a subclass.
std::string Article::getUUBDesc(Item*, AbstractPlayer*) { return "[color=#cceeff]普通物品[/color]"; }

std::string Article::toBytes() const
{
    // Bytes go out as numbers so the text stays readable.
    std::ostringstream out;
    // The fields follow one another with no separator: type 3, icon 120, colour 2 and the name Ore
    // begin the text as 31202Ore.
    out << int(getType()) << int(getIcon()) << int(getColorType()) << getName() << int(getMaterial())
        << int(getArticleType()) << getSellPrice();
    return out.str();
}

void Article::readHead(ByteBuffer& in)
{
    setId(in.readInt32());
    // This is the flag byte, not the article type read by readTrade. A value of 3 has bits 1 and 2
    // set, so the article is both equipable and usable. The plain byte does not convert to the
    // enum, so the enum overload of setType is not chosen.
    setType(in.readInt8());
    setIcon(in.readInt32());
    setColorType(in.readInt8());
    setName(in.readString());
}

void Article::readTrade(ByteBuffer& in)
{
    setMaterial(in.readInt8());
    setArticleType(in.readInt8());
    setSellPrice(in.readInt32());
}

Article Article::read(ByteBuffer& in)
{
    Article article;
    article.readHead(in);
    // The number list sits between the head and the trade fields in this form only, which is why
    // those are two helpers instead of one.
    article.setInputNum(readList<int32_t>(in));
    article.readTrade(in);
    article.setUserInterface(in.readString());
    article.setExtraValue(in.readInt32());
    return article;
}

// Here the trade fields follow the head directly. The number list and the user-interface text
// inherited from Article are not sent and stay unset.
UseableArticle UseableArticle::read(ByteBuffer& in)
{
    UseableArticle article;
    article.readHead(in);
    article.readTrade(in);
    article.setUseLevel(in.readInt16());
    article.setUseText(in.readString());
    article.setCoolDown(in.readInt64());
    article.setExtraValue(in.readInt32());
    return article;
}

// Starts like the useable form up to the level, then has two single bytes in place of the text and
// cooldown. Static reads are not virtual, so the caller picks the form by naming the class.
EquipArticle EquipArticle::read(ByteBuffer& in)
{
    EquipArticle article;
    article.readHead(in);
    article.readTrade(in);
    article.setUseLevel(in.readInt16());
    article.setPart(in.readInt8());
    article.setExtraByte(in.readInt8());
    article.setExtraValue(in.readInt32());
    return article;
}

std::unique_ptr<Item> Item::read(ByteBuffer& in)
{
    auto item = std::make_unique<Item>();
    item->itemId = in.readInt64();
    item->articleId = in.readInt32();
    item->binding = in.readInt8();
    item->count = in.readInt16();
    item->useTime = in.readInt32();
    item->state = in.readInt8();
    item->description = in.readString();
    return item;
}

// The state follows the count directly, so useTime keeps its 0. Calling Item::read on this form
// would take the state, the strengthen level and half of extraValue as a use time.
std::unique_ptr<EquipItem> EquipItem::read(ByteBuffer& in)
{
    auto item = std::make_unique<EquipItem>();
    item->itemId = in.readInt64();
    item->articleId = in.readInt32();
    item->binding = in.readInt8();
    item->count = in.readInt16();
    item->state = in.readInt8();
    item->strengthenLevel = in.readInt8();
    item->extraValue = in.readInt32();
    item->starSlots = in.readInt8();
    item->emptyStars = in.readInt8();
    item->description = in.readString();
    return item;
}

std::unique_ptr<DropItem> DropItem::read(ByteBuffer& in)
{
    auto item = std::make_unique<DropItem>();
    item->setIndexOfContainer(in.readInt8());
    item->setShowName(in.readString());
    item->setArticleId(in.readInt32());
    item->setIcon(in.readInt32());
    item->setColorType(in.readInt8());
    item->setLittleColorType(in.readInt8());
    item->setPickupMode(in.readInt8());
    item->setClearTime(in.readInt64());
    item->setRollPointTime(in.readInt64());
    item->setDescription(in.readString());
    return item;
}

void EmptyMessageHandler::doHandle_QUERY_ARTICLE_RES(ByteBuffer& in)
{
    Article article = Article::read(in);
    handle_QUERY_ARTICLE_RES(article);
}

void EmptyMessageHandler::doHandle_QUERY_EQUIPMENT_RES(ByteBuffer& in)
{
    EquipArticle article = EquipArticle::read(in);
    handle_QUERY_EQUIPMENT_RES(article);
}

void EmptyMessageHandler::doHandle_QUERY_USEABLEITEM_RES(ByteBuffer& in)
{
    UseableArticle article = UseableArticle::read(in);
    handle_QUERY_USEABLEITEM_RES(article);
}

void EmptyMessageHandler::doHandle_QUERY_KNAPSACK_RES(ByteBuffer& in)
{
    int8_t container = in.readInt8();
    auto itemIds = readList<int64_t>(in);
    handle_QUERY_KNAPSACK_RES(container, itemIds);
}

void EmptyMessageHandler::doHandle_MULTI_ITEM_INFO_RES(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    // 22 is the size of an item with an empty description: 8+4+1+2+4+1+2. The equipment list uses
    // 25, as it drops the 4-byte use time and adds 7 bytes of its own.
    auto items = readList<std::unique_ptr<Item>>(in, Item::read, 22);
    handle_MULTI_ITEM_INFO_RES(kind, items);
}

void EmptyMessageHandler::doHandle_MULTI_EQUIPMENT_ITEM_INFO_RES(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    auto items = readList<std::unique_ptr<EquipItem>>(in, EquipItem::read, 25);
    handle_MULTI_EQUIPMENT_ITEM_INFO_RES(kind, items);
}

void EmptyMessageHandler::doHandle_DELETE_ITEM_NOTIFY_REQ(ByteBuffer& in)
{
    auto itemIds = readList<int64_t>(in);
    handle_DELETE_ITEM_NOTIFY_REQ(itemIds);
}

void EmptyMessageHandler::doHandle_GET_EQUIPTABLE_RES(ByteBuffer& in)
{
    int32_t playerId = in.readInt32();
    auto itemIds = readList<int64_t>(in);
    handle_GET_EQUIPTABLE_RES(playerId, itemIds);
}

void EmptyMessageHandler::doHandle_GET_NEW_NBTHING_REQ(ByteBuffer& in)
{
    int64_t itemId = in.readInt64();
    int32_t index = in.readInt32();
    int32_t iconId = in.readInt32();
    int8_t colorType = in.readInt8();
    std::string name = in.readString();
    std::string description = in.readString();
    int8_t kind = in.readInt8();
    handle_GET_NEW_NBTHING_REQ(itemId, index, iconId, colorType, name, description, kind);
}

void EmptyMessageHandler::doHandle_KNAPSACK_CELL_NOTIFY_REQ(ByteBuffer& in)
{
    int8_t container = in.readInt8();
    int32_t index = in.readInt32();
    int64_t itemId = in.readInt64();
    handle_KNAPSACK_CELL_NOTIFY_REQ(container, index, itemId);
}

void EmptyMessageHandler::doHandle_USE_ITEM_RES(ByteBuffer& in)
{
    int32_t articleId = in.readInt32();
    int8_t result = in.readInt8();
    handle_USE_ITEM_RES(articleId, result);
}

void EmptyMessageHandler::doHandle_UNLOCK_KNAPSACK_CELL_REQ(ByteBuffer& in)
{
    int8_t container = in.readInt8();
    // The widths differ within this message: a 16-bit first index, a 32-bit cell count, then
    // 16-bit prices.
    int16_t firstIndex = in.readInt16();
    int32_t cellCount = in.readInt32();
    int32_t seconds = in.readInt32();
    auto prices = readList<int16_t>(in);
    handle_UNLOCK_KNAPSACK_CELL_REQ(container, firstIndex, cellCount, seconds, prices);
}

void EmptyMessageHandler::doHandle_DROP_ITEM_CONTAINER_ADD_NOTIFY(ByteBuffer& in)
{
    int64_t containerId = in.readInt64();
    int64_t x = in.readInt64();
    int64_t y = in.readInt64();
    int8_t copyright = in.readInt8();
    // The container's own fields come first, once for all its items. An item takes at least 32
    // bytes, including 2 for each of its two strings.
    auto items = readList<std::unique_ptr<DropItem>>(in, DropItem::read, 32);
    handle_DROP_ITEM_CONTAINER_ADD_NOTIFY(containerId, x, y, copyright, items);
}

void EmptyMessageHandler::doHandle_DROP_ITEM_DEL_NOTIFY(ByteBuffer& in)
{
    int64_t containerId = in.readInt64();
    int8_t index = in.readInt8();
    handle_DROP_ITEM_DEL_NOTIFY(containerId, index);
}
