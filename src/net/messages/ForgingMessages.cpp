/*
 * Decodes the messages about enhancing, rebuilding, refining and resolving equipment, along with a
 * few on items and the bag. Each doHandle_ function reads its fields in message order into locals
 * and passes them to the matching handle_ function. The reads consume the buffer, so their order
 * and widths must stay as they are. BagEventObject::create() stands apart: it decodes nothing and
 * builds a reference-counted event from its arguments.
 */
#include "net/messages/ForgingMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

std::unique_ptr<OutfitEnhanceData> OutfitEnhanceData::read(ByteBuffer& in)
{
    auto r = std::make_unique<OutfitEnhanceData>();
    r->value1 = in.readInt8();
    r->value2 = in.readInt16();
    r->value3 = in.readInt16();
    r->value4 = in.readInt32();
    return r;
}

// Has the same layout as EquipmentRefiningData; the separate types keep a handler from mixing up
// the two lists.
std::unique_ptr<EquipmentRebuildData> EquipmentRebuildData::read(ByteBuffer& in)
{
    auto r = std::make_unique<EquipmentRebuildData>();
    r->value1 = in.readInt16();
    r->value2 = in.readInt16();
    r->values = readList<int32_t>(in);
    return r;
}

std::unique_ptr<EquipmentRefiningData> EquipmentRefiningData::read(ByteBuffer& in)
{
    auto r = std::make_unique<EquipmentRefiningData>();
    r->value1 = in.readInt16();
    r->value2 = in.readInt16();
    r->values = readList<int32_t>(in);
    return r;
}

std::unique_ptr<EquipResolveData> EquipResolveData::read(ByteBuffer& in)
{
    auto r = std::make_unique<EquipResolveData>();
    // Three integers and one byte, 13 in all, the figure passed to readList() for this record.
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->value3 = in.readInt32();
    r->value4 = in.readInt8();
    return r;
}

BagEventObject* BagEventObject::create(int8_t containerType, int32_t index, int64_t itemId, int64_t origItemId)
{
    auto* event = new BagEventObject();
    event->setContainerType(containerType);
    event->setIndex(index);
    event->setItemId(itemId);
    event->setOrigItemId(origItemId);
    // Gives the reference held since new to the autorelease pool. A caller must not delete the
    // event, and has to retain it to keep it beyond the pool's next clearing.
    event->autorelease();
    return event;
}

void EmptyMessageHandler::doHandle_QUERY_ENHANCE_DATA_RES(ByteBuffer& in)
{
    // 9 is the fixed size of an enhance record, 1 + 2 + 2 + 4. The 8 in the next two lists is a
    // minimum: two 2-byte values and 4 bytes for an empty list.
    auto enhance = readList<std::unique_ptr<OutfitEnhanceData>>(in, OutfitEnhanceData::read, 9);
    auto rebuild = readList<std::unique_ptr<EquipmentRebuildData>>(in, EquipmentRebuildData::read, 8);
    auto refining = readList<std::unique_ptr<EquipmentRefiningData>>(in, EquipmentRefiningData::read, 8);
    handle_QUERY_ENHANCE_DATA_RES(enhance, rebuild, refining);
}

void EmptyMessageHandler::doHandle_QUERY_OUTFIT_CURRENT_RES(ByteBuffer& in)
{
    int64_t equipmentId = in.readInt64();
    int8_t operation = in.readInt8();
    std::string description = in.readString();
    handle_QUERY_OUTFIT_CURRENT_RES(equipmentId, operation, description);
}

void EmptyMessageHandler::doHandle_QUERY_OUTFIT_PREVIEW_RES(ByteBuffer& in)
{
    int64_t equipmentId = in.readInt64();
    int8_t operation = in.readInt8();
    // The preview id comes before both texts, and the first text describes the current piece, not
    // the preview.
    int64_t previewId = in.readInt64();
    std::string description = in.readString();
    std::string previewDescription = in.readString();
    handle_QUERY_OUTFIT_PREVIEW_RES(equipmentId, operation, previewId, description, previewDescription);
}

void EmptyMessageHandler::doHandle_OUTFIT_UPDATE_RES(ByteBuffer& in)
{
    // Here the operation comes before the item id, the reverse of the two query replies above, and
    // the result byte follows the text.
    int8_t operation = in.readInt8();
    int64_t itemId = in.readInt64();
    std::string description = in.readString();
    int8_t result = in.readInt8();
    handle_OUTFIT_UPDATE_RES(operation, itemId, description, result);
}

void EmptyMessageHandler::doHandle_OUTFIT_SCORE_OPENHOLE_VIEW_RES(ByteBuffer& in)
{
    int64_t equipmentId = in.readInt64();
    // The letters in the names don't give the order: both integers come first, then the three
    // bytes, 19 bytes with the id.
    int32_t valueD = in.readInt32();
    int32_t valueE = in.readInt32();
    int8_t valueA = in.readInt8();
    int8_t valueX = in.readInt8();
    int8_t valueC = in.readInt8();
    handle_OUTFIT_SCORE_OPENHOLE_VIEW_RES(equipmentId, valueD, valueE, valueA, valueX, valueC);
}

// Despite the _REQ in its name this is decoded as an incoming message, like
// NOTIFY_EXTEND_PACKAGE_REQ below.
void EmptyMessageHandler::doHandle_SEND_EQUIPMENT_ISREPAIR_REQ(ByteBuffer& in)
{
    int8_t flag = in.readInt8();
    handle_SEND_EQUIPMENT_ISREPAIR_REQ(flag);
}

void EmptyMessageHandler::doHandle_QUERY_ARTICLE_DESCRIPTION_RES(ByteBuffer& in)
{
    int32_t articleId = in.readInt32();
    std::string description = in.readString();
    handle_QUERY_ARTICLE_DESCRIPTION_RES(articleId, description);
}

void EmptyMessageHandler::doHandle_FUSION_OPERATE_RES(ByteBuffer& in)
{
    // Read with readBlock(), not readString(): the new items are raw bytes that the handler has to
    // take apart.
    std::string newItems = readBlock(in);
    std::string text = in.readString();
    handle_FUSION_OPERATE_RES(newItems, text);
}

void EmptyMessageHandler::doHandle_NOTIFY_EXTEND_PACKAGE_REQ(ByteBuffer& in)
{
    int8_t container = in.readInt8();
    // The cell values are two bytes wide, unlike the container's one, so the message has 5 bytes
    // of fields.
    int16_t firstCell = in.readInt16();
    int16_t cellCount = in.readInt16();
    handle_NOTIFY_EXTEND_PACKAGE_REQ(container, firstCell, cellCount);
}

void EmptyMessageHandler::doHandle_EQUIP_RESOLVE_RES(ByteBuffer& in)
{
    auto entries = readList<std::unique_ptr<EquipResolveData>>(in, EquipResolveData::read, 13);
    handle_EQUIP_RESOLVE_RES(entries);
}
