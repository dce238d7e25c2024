/*
 * Decodes the messages of player transactions, the bourse, sell orders and the super exchange.
 * Each doHandle_ method takes its values from the ByteBuffer in wire order and passes them to the
 * handle_ method of the same name, and list entries are built by the records' static readers.
 * Bourse orders come in a brief and a full layout, and the message decides which reader applies.
 * Nothing is kept between messages; the only state carried from read to read is the buffer's
 * position.
 */
#include "net/messages/TradeMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

// The brief layout has neither order id nor valueC, so both stay 0 and the record can't be used to
// name an order.
std::unique_ptr<BourseBuyOrder> BourseBuyOrder::readBrief(ByteBuffer& in)
{
    auto r = std::make_unique<BourseBuyOrder>();
    r->valueA = in.readInt32();
    r->valueB = in.readInt32();
    return r;
}

// The order id comes first on the wire, though the struct declares it after valueA and valueB.
// Follow this sequence, not the declaration, when changing the layout.
std::unique_ptr<BourseBuyOrder> BourseBuyOrder::readFull(ByteBuffer& in)
{
    auto r = std::make_unique<BourseBuyOrder>();
    r->orderId = in.readInt64();
    r->valueA = in.readInt32();
    r->valueB = in.readInt32();
    r->valueC = in.readInt64();
    return r;
}

std::unique_ptr<BourseSellOrder> BourseSellOrder::readBrief(ByteBuffer& in)
{
    auto r = std::make_unique<BourseSellOrder>();
    r->valueA = in.readInt32();
    r->valueB = in.readInt32();
    return r;
}

// Same layout as the full buy order, so the two readers have to change together if the shared
// format does.
std::unique_ptr<BourseSellOrder> BourseSellOrder::readFull(ByteBuffer& in)
{
    auto r = std::make_unique<BourseSellOrder>();
    r->orderId = in.readInt64();
    r->valueA = in.readInt32();
    r->valueB = in.readInt32();
    r->valueC = in.readInt64();
    return r;
}

std::unique_ptr<SellOrder> SellOrder::read(ByteBuffer& in)
{
    auto r = std::make_unique<SellOrder>();
    r->orderId = in.readInt64();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    return r;
}

std::unique_ptr<ArticleElement> ArticleElement::read(ByteBuffer& in)
{
    auto r = std::make_unique<ArticleElement>();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->value3 = in.readInt16();
    return r;
}

void EmptyMessageHandler::doHandle_SEND_TRANSACTION_RES(ByteBuffer& in)
{
    int64_t partnerId = in.readInt64();
    std::string text = in.readString();
    int32_t value = in.readInt32();
    handle_SEND_TRANSACTION_RES(partnerId, text, value);
}

// The sequence number is not part of the message body: the caller supplies it, and it goes to the
// handler ahead of the values read here.
void EmptyMessageHandler::doHandle_NOTIFY_TRANSACTION_REQ(ByteBuffer& in, int32_t seqNum)
{
    int32_t inviterId = in.readInt32();
    std::string text = in.readString();
    handle_NOTIFY_TRANSACTION_REQ(seqNum, inviterId, text);
}

// The values go into locals first because C++ does not fix the order in which function arguments
// are evaluated. With the reads written inside the call, the fields could be taken from the buffer
// in the wrong order.
void EmptyMessageHandler::doHandle_ADD_TRANSACTION_ITEM_RES(ByteBuffer& in)
{
    int32_t value1 = in.readInt32();
    std::string text = in.readString();
    int64_t value2 = in.readInt64();
    int8_t byte1 = in.readInt8();
    int8_t byte2 = in.readInt8();
    int32_t value3 = in.readInt32();
    int16_t short1 = in.readInt16();
    int64_t value4 = in.readInt64();
    int32_t value5 = in.readInt32();
    int32_t value6 = in.readInt32();
    handle_ADD_TRANSACTION_ITEM_RES(value1, text, value2, byte1, byte2, value3, short1, value4, value5, value6);
}

void EmptyMessageHandler::doHandle_DEL_TRANSACTION_ITEM_RES(ByteBuffer& in)
{
    int32_t value1 = in.readInt32();
    int64_t itemId = in.readInt64();
    int8_t byte1 = in.readInt8();
    handle_DEL_TRANSACTION_ITEM_RES(value1, itemId, byte1);
}

void EmptyMessageHandler::doHandle_CHANGE_TRANSACTION_STATE_RES(ByteBuffer& in)
{
    int32_t value1 = in.readInt32();
    int64_t value2 = in.readInt64();
    int8_t state = in.readInt8();
    handle_CHANGE_TRANSACTION_STATE_RES(value1, value2, state);
}

// The result byte sits between the int64 and the text here, while the order results further down
// start with it.
void EmptyMessageHandler::doHandle_TRANSACTION_RESULT_NOTIFY(ByteBuffer& in)
{
    int64_t value = in.readInt64();
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_TRANSACTION_RESULT_NOTIFY(value, result, text);
}

void EmptyMessageHandler::doHandle_GET_ALL_BOURSE_ORDER_RES(ByteBuffer& in)
{
    // Buys come before sells. Both entries are two int32 values, 8 bytes in all, so swapping the
    // two lines would still decode without a mismatch but hand over each side as the other.
    auto buys = readList<std::unique_ptr<BourseBuyOrder>>(in, BourseBuyOrder::readBrief, 8);
    auto sells = readList<std::unique_ptr<BourseSellOrder>>(in, BourseSellOrder::readBrief, 8);
    handle_GET_ALL_BOURSE_ORDER_RES(buys, sells);
}

void EmptyMessageHandler::doHandle_GET_MY_ORDER_RES(ByteBuffer& in)
{
    // A full order takes 8 + 4 + 4 + 8 = 24 bytes, against 8 for the brief form. The size and the
    // reader have to be changed as a pair.
    auto buys = readList<std::unique_ptr<BourseBuyOrder>>(in, BourseBuyOrder::readFull, 24);
    auto sells = readList<std::unique_ptr<BourseSellOrder>>(in, BourseSellOrder::readFull, 24);
    handle_GET_MY_ORDER_RES(buys, sells);
}

void EmptyMessageHandler::doHandle_CANCEL_MY_ORDER_RES(ByteBuffer& in)
{
    // Two int8 values stand side by side, so exchanging them would leave the order id intact and
    // only mix up result and value.
    int8_t result = in.readInt8();
    int8_t value = in.readInt8();
    int64_t orderId = in.readInt64();
    handle_CANCEL_MY_ORDER_RES(result, value, orderId);
}

void EmptyMessageHandler::doHandle_ADD_ORDER_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_ADD_ORDER_RES(result, text);
}

void EmptyMessageHandler::doHandle_GET_SELL_ORDER_RES(ByteBuffer& in)
{
    int8_t value1 = in.readInt8();
    int16_t page = in.readInt16();
    int16_t pageCount = in.readInt16();
    int32_t value2 = in.readInt32();
    // The paging values precede the list and are passed on unchecked against it. The 16 is the
    // size of one SellOrder, 8 + 4 + 4.
    auto orders = readList<std::unique_ptr<SellOrder>>(in, SellOrder::read, 16);
    handle_GET_SELL_ORDER_RES(value1, page, pageCount, value2, orders);
}

void EmptyMessageHandler::doHandle_ADD_SELL_ORDER_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_ADD_SELL_ORDER_RES(result, text);
}

void EmptyMessageHandler::doHandle_BUY_SELL_ORDER_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_BUY_SELL_ORDER_RES(result, text);
}

void EmptyMessageHandler::doHandle_SUPER_EXCHANGE_INFO_RES(ByteBuffer& in)
{
    std::string endTime = in.readString();
    handle_SUPER_EXCHANGE_INFO_RES(endTime);
}

void EmptyMessageHandler::doHandle_SUPER_EXCHANGE_INFO_NOTIFY_REQ(ByteBuffer& in)
{
    // Two lists of the same record type follow each other and differ only by position. Each
    // ArticleElement takes 4 + 4 + 2 = 10 bytes. Both lists have to be consumed before the single
    // values, whose place depends on the lists' lengths.
    auto first = readList<std::unique_ptr<ArticleElement>>(in, ArticleElement::read, 10);
    auto second = readList<std::unique_ptr<ArticleElement>>(in, ArticleElement::read, 10);
    int16_t short1 = in.readInt16();
    int8_t byte1 = in.readInt8();
    int32_t value = in.readInt32();
    int8_t byte2 = in.readInt8();
    int8_t byte3 = in.readInt8();
    int8_t byte4 = in.readInt8();
    handle_SUPER_EXCHANGE_INFO_NOTIFY_REQ(first, second, short1, byte1, value, byte2, byte3, byte4);
}
