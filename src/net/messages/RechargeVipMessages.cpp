/*
 * Decodes the recharge, VIP and dynamic button messages from a ByteBuffer. Static read functions
 * each build one record, and the doHandle_ methods combine those records with plain fields and
 * pass the result to the matching handle_ method. The bytes carry no field names, so the order and
 * width of the reads are the message layout. Values go into locals before the call, because C++
 * leaves the order in which call arguments are evaluated open and reads placed there could swap
 * fields.
 */
#include "net/messages/RechargeVipMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

std::unique_ptr<VipBaseFunction> VipBaseFunction::read(ByteBuffer& in)
{
    auto r = std::make_unique<VipBaseFunction>();
    r->name = in.readString();
    r->text1 = in.readString();
    r->value = in.readInt16();
    r->text2 = in.readString();
    return r;
}

std::unique_ptr<PlayerCurVipRecord> PlayerCurVipRecord::read(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerCurVipRecord>();
    r->funcName = in.readString();
    r->timesUsed = in.readInt16();
    return r;
}

std::unique_ptr<RechargeItem> RechargeItem::read(ByteBuffer& in)
{
    auto r = std::make_unique<RechargeItem>();
    r->text1 = in.readString();
    r->text2 = in.readString();
    r->text3 = in.readString();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->value3 = in.readInt8();
    r->value4 = in.readInt8();
    r->text4 = in.readString();
    r->text5 = in.readString();
    r->text6 = in.readString();
    return r;
}

// This form has no value1, which stays 0; readRecord has value1 but leaves value3 and value4 at 0.
// The two readers can't be exchanged, since they consume different bytes.
std::unique_ptr<PlayerRechargeOrderInfo> PlayerRechargeOrderInfo::readLast(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerRechargeOrderInfo>();
    r->orderText = in.readString();
    r->value2 = in.readInt32();
    r->value3 = in.readInt32();
    r->value4 = in.readInt32();
    r->time = in.readInt64();
    return r;
}

std::unique_ptr<PlayerRechargeOrderInfo> PlayerRechargeOrderInfo::readRecord(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerRechargeOrderInfo>();
    r->value1 = in.readInt8();
    r->orderText = in.readString();
    r->value2 = in.readInt32();
    r->time = in.readInt64();
    return r;
}

std::unique_ptr<DynamicMenuFunction> DynamicMenuFunction::read(ByteBuffer& in)
{
    auto r = std::make_unique<DynamicMenuFunction>();
    r->functionId = in.readInt32();
    r->name = in.readString();
    r->value1 = in.readInt16();
    r->value2 = in.readInt16();
    return r;
}

// Builds the copies aside before replacing the member, so the object's own getVipFuncs() list can
// be passed in. Null entries are dropped: three entries with one null leave two.
void VIPInfo::setVipFuncs(const std::vector<std::unique_ptr<VipBaseFunction>>& funcs)
{
    std::vector<std::unique_ptr<VipBaseFunction>> copies;
    copies.reserve(funcs.size());
    for (const auto& f : funcs) {
        if (f) copies.push_back(std::make_unique<VipBaseFunction>(*f));
    }
    m_VipFuncs = std::move(copies);
}

void VIPInfo::takeVipFuncs(std::vector<std::unique_ptr<VipBaseFunction>>& funcs)
{
    m_VipFuncs = std::move(funcs);
    // A moved-from vector is promised to be valid but not to be empty, so the clear is what
    // guarantees the empty list.
    funcs.clear();
}

void EmptyMessageHandler::doHandle_GET_RECHAGE_GOODS_INFO_RES(ByteBuffer& in)
{
    // 22 is the size of an entry whose strings hold no text: six strings at 2 bytes, two int32 and
    // two int8, 12 + 8 + 2. Keep it in step with RechargeItem::read.
    auto items = readList<std::unique_ptr<RechargeItem>>(in, RechargeItem::read, 22);
    handle_GET_RECHAGE_GOODS_INFO_RES(items);
}

void EmptyMessageHandler::doHandle_GET_VIP_INFO_RES(ByteBuffer& in)
{
    // Level, ingots and description come first, then the level's functions: one VIPInfo.
    auto info = std::make_unique<VIPInfo>();
    // The message has no field for IsMaxVipLevel, so it is still false when the handler gets the
    // record.
    info->setVipLevel(in.readInt16());
    info->setNeededGlodingot(in.readInt32());
    info->setDescription(in.readString());
    auto functions = readList<std::unique_ptr<VipBaseFunction>>(in, VipBaseFunction::read, 8);
    info->takeVipFuncs(functions);
    auto records = readList<std::unique_ptr<PlayerCurVipRecord>>(in, PlayerCurVipRecord::read, 4);
    handle_GET_VIP_INFO_RES(info, records);
}

void EmptyMessageHandler::doHandle_UPDATE_VIP_LEVEL_INFO_REQ(ByteBuffer& in)
{
    int16_t curLevel = in.readInt16();
    int16_t nextLevel = in.readInt16();
    int32_t curIngots = in.readInt32();
    int32_t nextIngots = in.readInt32();
    handle_UPDATE_VIP_LEVEL_INFO_REQ(curLevel, nextLevel, curIngots, nextIngots);
}

void EmptyMessageHandler::doHandle_USE_VIP_FUNCTION_RES(ByteBuffer& in)
{
    std::string funcName = in.readString();
    int16_t timesUsed = in.readInt16();
    handle_USE_VIP_FUNCTION_RES(funcName, timesUsed);
}

void EmptyMessageHandler::doHandle_GET_LAST_RECHARGE_INFO_REQ(ByteBuffer& in)
{
    auto orders = readList<std::unique_ptr<PlayerRechargeOrderInfo>>(in, PlayerRechargeOrderInfo::readLast, 22);
    handle_GET_LAST_RECHARGE_INFO_REQ(orders);
}

void EmptyMessageHandler::doHandle_GET_RECHARGE_RECORD_RES(ByteBuffer& in)
{
    int32_t page = in.readInt32();
    int32_t pageCount = in.readInt32();
    // The record form is shorter than the 22 bytes of readLast: 1 + 2 + 4 + 8 = 15 with no order
    // text.
    auto orders = readList<std::unique_ptr<PlayerRechargeOrderInfo>>(in, PlayerRechargeOrderInfo::readRecord, 15);
    handle_GET_RECHARGE_RECORD_RES(page, pageCount, orders);
}

void EmptyMessageHandler::doHandle_NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ(ByteBuffer& in)
{
    int8_t show = in.readInt8();
    // The reader always creates a record, so the dereference below needs no null check. The record
    // dies when this method returns, so the handler has to copy what it keeps.
    auto function = DynamicMenuFunction::read(in);
    handle_NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ(show, *function);
}

void EmptyMessageHandler::doHandle_NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ(ByteBuffer& in)
{
    int32_t functionId = in.readInt32();
    handle_NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ(functionId);
}

void EmptyMessageHandler::doHandle_NOTIFY_ICON_SHOW_HIDDEN(ByteBuffer& in)
{
    int32_t iconId = in.readInt32();
    int8_t state = in.readInt8();
    handle_NOTIFY_ICON_SHOW_HIDDEN(iconId, state);
}
