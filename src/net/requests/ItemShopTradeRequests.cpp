// Requests of the bag and depot, drops, equipment, forging, shops, stalls, player shops, mail, trade and the
// currency exchanges.

#include "net/GameMessageFactory.h"
#include "net/requests/RequestWriter.h"

// ---- bag, depot, drops and equipment ----

Message* GameMessageFactory::construct_QUERY_ARTICLE_REQ(int32_t articleId) {
    // The pattern for the whole group: the type constant, a sequence from takeSequence(), then the
    // method's parameters in their declared order. A new request copied from a neighbour needs its
    // own type constant as well as its own arguments.
    return requests::buildRequest(OutgoingType::QUERY_ARTICLE_REQ, takeSequence(), articleId);
}

// `sorted` is a byte, not a bool, so it is passed on as the number the caller gives.
Message* GameMessageFactory::construct_QUERY_KNAPSACK_REQ(int8_t container, int8_t sorted) {
    return requests::buildRequest(OutgoingType::QUERY_KNAPSACK_REQ, takeSequence(), container, sorted);
}

// Source pair first, then target pair. Both containers are named, so a move inside one container
// passes the same value twice, as in (c, 3, c, 7) for cell 3 to cell 7.
Message* GameMessageFactory::construct_KNAPSACK_CELL_EXCHANGE_REQ(int8_t fromContainer, int32_t fromCell,
                                                                  int8_t toContainer, int32_t toCell) {
    return requests::buildRequest(OutgoingType::KNAPSACK_CELL_EXCHANGE_REQ, takeSequence(), fromContainer,
                                  fromCell, toContainer, toCell);
}

// Names the item by its cell, so the cell must still hold the intended item when the request is
// built; look it up again after any move.
Message* GameMessageFactory::construct_DISCARD_ITEM_REQ(int32_t cell) {
    return requests::buildRequest(OutgoingType::DISCARD_ITEM_REQ, takeSequence(), cell);
}

Message* GameMessageFactory::construct_USE_ITEM_REQ(int32_t cell) {
    return requests::buildRequest(OutgoingType::USE_ITEM_REQ, takeSequence(), cell);
}

// Cell and count are both int32_t, so swapping them compiles: (c, 5, 20) means 20 pieces from cell
// 5.
Message* GameMessageFactory::construct_SPLIT_ITEM_REQ(int8_t container, int32_t cell, int32_t count) {
    return requests::buildRequest(OutgoingType::SPLIT_ITEM_REQ, takeSequence(), container, cell, count);
}

// The item is a 32-bit number here, while the repair and forging requests take 64-bit ids; an
// int64_t id passed here would be cut to its low 32 bits.
Message* GameMessageFactory::construct_ITEM_EXTENDS_OPERATE_REQ(int32_t item, int8_t operation) {
    return requests::buildRequest(OutgoingType::ITEM_EXTENDS_OPERATE_REQ, takeSequence(), item, operation);
}

// The cell is 16-bit in this request, unlike the 32-bit cells of the move and use requests, so it
// holds at most 32767.
Message* GameMessageFactory::construct_EXTEND_KNAPSACK_REQ(int8_t container, int16_t lastCell) {
    return requests::buildRequest(OutgoingType::EXTEND_KNAPSACK_REQ, takeSequence(), container, lastCell);
}

Message* GameMessageFactory::construct_UPLOAD_EQUIPMENT_REQ(int32_t cell) {
    return requests::buildRequest(OutgoingType::UPLOAD_EQUIPMENT_REQ, takeSequence(), cell);
}

// One request serves the different money operations: `operation` selects which, and the amount
// means nothing without it.
Message* GameMessageFactory::construct_OP_GOLDCOIN_STORAGE_REQ(int8_t operation, int32_t amount) {
    return requests::buildRequest(OutgoingType::OP_GOLDCOIN_STORAGE_REQ, takeSequence(), operation, amount);
}

// The two trailing bytes have the same type, so the compiler does not notice if they are swapped.
// Keep the value before the give-up flag.
Message* GameMessageFactory::construct_DROP_ITEM_PICKUP_REQ(int64_t dropId, int8_t dropValue, int8_t giveUp) {
    return requests::buildRequest(OutgoingType::DROP_ITEM_PICKUP_REQ, takeSequence(), dropId, dropValue,
                                  giveUp);
}

Message* GameMessageFactory::construct_GET_EQUIPTABLE_REQ(int32_t playerId) {
    return requests::buildRequest(OutgoingType::GET_EQUIPTABLE_REQ, takeSequence(), playerId);
}

// The owner is given as a string here, unlike the stall requests, which name an owner by a 32-bit
// id.
Message* GameMessageFactory::construct_MULTI_ITEM_INFO_REQ(const std::string& owner, int64_t itemId) {
    return requests::buildRequest(OutgoingType::MULTI_ITEM_INFO_REQ, takeSequence(), owner, itemId);
}

// Takes the same article id as QUERY_ARTICLE_REQ; only the type constant tells the two requests
// apart.
Message* GameMessageFactory::construct_QUERY_ARTICLE_DESCRIPTION_REQ(int32_t articleId) {
    return requests::buildRequest(OutgoingType::QUERY_ARTICLE_DESCRIPTION_REQ, takeSequence(), articleId);
}

// Works by the equipment's 64-bit id and not by its cell, so moving the piece in the bag does not
// change what is named.
Message* GameMessageFactory::construct_REPAIR_EQUIPMENT_REQ(int64_t equipmentId) {
    return requests::buildRequest(OutgoingType::REPAIR_EQUIPMENT_REQ, takeSequence(), equipmentId);
}

Message* GameMessageFactory::construct_USE_FINDMONSTER_REQ(int64_t itemId) {
    return requests::buildRequest(OutgoingType::USE_FINDMONSTER_REQ, takeSequence(), itemId);
}

// ---- forging ----

Message* GameMessageFactory::construct_QUERY_ENHANCE_DATA_REQ() {
    // No parameters: the request is just its type and sequence.
    return requests::buildRequest(OutgoingType::QUERY_ENHANCE_DATA_REQ, takeSequence());
}

// The kind follows the id. Reversed arguments would still compile, and the id would be narrowed to
// one byte.
Message* GameMessageFactory::construct_QUERY_OUTFIT_CURRENT_REQ(int64_t equipmentId, int8_t forgingKind) {
    return requests::buildRequest(OutgoingType::QUERY_OUTFIT_CURRENT_REQ, takeSequence(), equipmentId,
                                  forgingKind);
}

// Equipment and material are both 64-bit ids, with the value and the kind between them; the
// material comes last.
Message* GameMessageFactory::construct_QUERY_OUTFIT_PREVIEW_REQ(int64_t equipmentId, int32_t value,
                                                                int8_t forgingKind, int64_t material) {
    return requests::buildRequest(OutgoingType::QUERY_OUTFIT_PREVIEW_REQ, takeSequence(), equipmentId, value,
                                  forgingKind, material);
}

// Two lists of the same type follow the id, so their order is all that tells them apart. An empty
// list is still passed on as an argument, not left out.
Message* GameMessageFactory::construct_OUTFIT_UPDATE_REQ(int64_t equipmentId,
                                                         const std::vector<int16_t>& first,
                                                         const std::vector<int16_t>& second) {
    return requests::buildRequest(OutgoingType::OUTFIT_UPDATE_REQ, takeSequence(), equipmentId, first,
                                  second);
}

// Has the same parameter as OUTFIT_SCORE_OPENHOLE_REQ below but its own type, so the choice of
// method is the only difference between the two at the call site.
Message* GameMessageFactory::construct_OUTFIT_SCORE_OPENHOLE_VIEW_REQ(int64_t equipmentId) {
    return requests::buildRequest(OutgoingType::OUTFIT_SCORE_OPENHOLE_VIEW_REQ, takeSequence(), equipmentId);
}

Message* GameMessageFactory::construct_OUTFIT_SCORE_OPENHOLE_REQ(int64_t equipmentId) {
    return requests::buildRequest(OutgoingType::OUTFIT_SCORE_OPENHOLE_REQ, takeSequence(), equipmentId);
}

// Takes any number of ids in one request. An empty vector still builds a message, so the caller
// decides whether there is anything to ask.
Message* GameMessageFactory::construct_EQUIP_RESOLVE_REQ(const std::vector<int64_t>& equipmentIds) {
    return requests::buildRequest(OutgoingType::EQUIP_RESOLVE_REQ, takeSequence(), equipmentIds);
}

// Shares its parameter list with EQUIP_RESOLVE_REQ, so the compiler cannot catch a call to the
// wrong one; the type constant alone separates them.
Message* GameMessageFactory::construct_EQUIP_RESOLVE_PROCESS_REQ(const std::vector<int64_t>& equipmentIds) {
    return requests::buildRequest(OutgoingType::EQUIP_RESOLVE_PROCESS_REQ, takeSequence(), equipmentIds);
}

// Carries a mode byte, which FUSION_OPERATE_REQ below does not have; the two are separate types,
// not one request with an optional field.
Message* GameMessageFactory::construct_NEW1_FUSION_OPERATE_REQ(int8_t mode) {
    return requests::buildRequest(OutgoingType::NEW1_FUSION_OPERATE_REQ, takeSequence(), mode);
}

Message* GameMessageFactory::construct_FUSION_OPERATE_REQ() {
    return requests::buildRequest(OutgoingType::FUSION_OPERATE_REQ, takeSequence());
}

// ---- shops ----

Message* GameMessageFactory::construct_SHOP_GET_CARGO_LIST_REQ(int32_t shopId) {
    return requests::buildRequest(OutgoingType::SHOP_GET_CARGO_LIST_REQ, takeSequence(), shopId);
}

// The shop id has 32 bits and the goods id 64. Swapping them compiles but would cut the goods id,
// so keep the shop first.
Message* GameMessageFactory::construct_SHOP_BUY_GOODS_REQ(int32_t shopId, int64_t goodsId, int32_t count) {
    return requests::buildRequest(OutgoingType::SHOP_BUY_GOODS_REQ, takeSequence(), shopId, goodsId, count);
}

Message* GameMessageFactory::construct_SHOP_ITEM_DETAIL_QUERY_REQ(int64_t goodsId) {
    return requests::buildRequest(OutgoingType::SHOP_ITEM_DETAIL_QUERY_REQ, takeSequence(), goodsId);
}

// The item is named by a 32-bit value without a container, and the count follows it; both have the
// same type, so a swap goes unnoticed.
Message* GameMessageFactory::construct_SHOP_SEND_MYGOODS_REQ(int32_t item, int32_t count) {
    return requests::buildRequest(OutgoingType::SHOP_SEND_MYGOODS_REQ, takeSequence(), item, count);
}

Message* GameMessageFactory::construct_SHOP_REFRESH_REQ(int32_t shopId) {
    return requests::buildRequest(OutgoingType::SHOP_REFRESH_REQ, takeSequence(), shopId);
}

Message* GameMessageFactory::construct_DIRECT_COMMODITY_REQ(int32_t commodityId) {
    return requests::buildRequest(OutgoingType::DIRECT_COMMODITY_REQ, takeSequence(), commodityId);
}

// This and the NEW1 form below take no arguments and differ only in their type.
Message* GameMessageFactory::construct_MORAL_SHOP_CARGO_LIST_REQ() {
    return requests::buildRequest(OutgoingType::MORAL_SHOP_CARGO_LIST_REQ, takeSequence());
}

Message* GameMessageFactory::construct_NEW1_MORAL_SHOP_CARGO_LIST_REQ() {
    return requests::buildRequest(OutgoingType::NEW1_MORAL_SHOP_CARGO_LIST_REQ, takeSequence());
}

Message* GameMessageFactory::construct_SUPER_EXCHANGE_INFO_REQ() {
    return requests::buildRequest(OutgoingType::SUPER_EXCHANGE_INFO_REQ, takeSequence());
}

// The exchange id is 16-bit: a larger number is narrowed on the way in, 65537 becoming 1.
Message* GameMessageFactory::construct_EXCHANGE_OPERATION_REQ(int16_t exchangeId) {
    return requests::buildRequest(OutgoingType::EXCHANGE_OPERATION_REQ, takeSequence(), exchangeId);
}

// ---- stalls ----

Message* GameMessageFactory::construct_PLAYER_STALL_STATE_NOTIFY_REQ(const std::string& stallName,
                                                                     int8_t state) {
    return requests::buildRequest(OutgoingType::PLAYER_STALL_STATE_NOTIFY_REQ, takeSequence(), stallName,
                                  state);
}

// Carries the name alone; use PLAYER_STALL_STATE_NOTIFY_REQ when the state has to go with it.
Message* GameMessageFactory::construct_UPDATE_STALL_NAME_REQ(const std::string& stallName) {
    return requests::buildRequest(OutgoingType::UPDATE_STALL_NAME_REQ, takeSequence(), stallName);
}

// The kind comes before the id because the id alone does not say which kind of thing it names.
// Count comes before price, and both are int32_t.
Message* GameMessageFactory::construct_PLAYER_MOVE_ITEM_ON_STALL_REQ(int8_t kind, int64_t itemId,
                                                                     int32_t count, int32_t price) {
    return requests::buildRequest(OutgoingType::PLAYER_MOVE_ITEM_ON_STALL_REQ, takeSequence(), kind, itemId,
                                  count, price);
}

// Putting on and taking off are not mirror images: this one adds the cell and has neither count
// nor price.
Message* GameMessageFactory::construct_PLAYER_MOVE_ITEM_OFF_STALL_REQ(int8_t kind, int64_t id, int32_t cell) {
    return requests::buildRequest(OutgoingType::PLAYER_MOVE_ITEM_OFF_STALL_REQ, takeSequence(), kind, id,
                                  cell);
}

Message* GameMessageFactory::construct_CHECK_PLAYER_STALL_ITEMS_REQ(int32_t ownerId) {
    return requests::buildRequest(OutgoingType::CHECK_PLAYER_STALL_ITEMS_REQ, takeSequence(), ownerId);
}

// Carries the price as well as the count, so the caller has to pass the price it holds for the
// entry. The order is count, then price, as when putting an item on the stall.
Message* GameMessageFactory::construct_BUY_ITEM_FROM_STALL_REQ(int8_t option, int32_t ownerId, int64_t id,
                                                               int32_t count, int32_t price) {
    return requests::buildRequest(OutgoingType::BUY_ITEM_FROM_STALL_REQ, takeSequence(), option, ownerId, id,
                                  count, price);
}

// ---- player shops ----

Message* GameMessageFactory::construct_PLAYER_SHOP_LIST_REQ(int16_t page) {
    return requests::buildRequest(OutgoingType::PLAYER_SHOP_LIST_REQ, takeSequence(), page);
}

Message* GameMessageFactory::construct_PLAYER_SHOP_GET_CARGO_LIST_REQ(int32_t shopId) {
    return requests::buildRequest(OutgoingType::PLAYER_SHOP_GET_CARGO_LIST_REQ, takeSequence(), shopId);
}

Message* GameMessageFactory::construct_CREATE_SHOP_REQ(const std::string& shopName, int8_t shopType) {
    return requests::buildRequest(OutgoingType::CREATE_SHOP_REQ, takeSequence(), shopName, shopType);
}

Message* GameMessageFactory::construct_MY_SHOP_VIEW_REQ(int32_t shopId) {
    return requests::buildRequest(OutgoingType::MY_SHOP_VIEW_REQ, takeSequence(), shopId);
}

// The two texts stand on either side of the shop type, and both are strings, so swapping them
// compiles and exchanges the two fields.
Message* GameMessageFactory::construct_MY_SHOP_EDIT_REQ(int32_t shopId, const std::string& text1,
                                                        int8_t shopType, const std::string& text2) {
    return requests::buildRequest(OutgoingType::MY_SHOP_EDIT_REQ, takeSequence(), shopId, text1, shopType,
                                  text2);
}

// Like OP_GOLDCOIN_STORAGE_REQ, with the shop id in front to say whose money is meant.
Message* GameMessageFactory::construct_MY_SHOP_MONEY_OPERATE_REQ(int32_t shopId, int8_t operation,
                                                                 int32_t amount) {
    return requests::buildRequest(OutgoingType::MY_SHOP_MONEY_OPERATE_REQ, takeSequence(), shopId, operation,
                                  amount);
}

// `open` is a byte taken as it comes, so the caller passes a number and not a bool expression's
// meaning.
Message* GameMessageFactory::construct_MY_SHOP_OPERATE_REQ(int32_t shopId, int8_t open) {
    return requests::buildRequest(OutgoingType::MY_SHOP_OPERATE_REQ, takeSequence(), shopId, open);
}

// The single 32-bit value follows the commodity's 64-bit id; the shop is named too, as in the
// other player shop edits.
Message* GameMessageFactory::construct_EDIT_PLAYER_SHOP_COMMODITY_REQ(int32_t shopId, int64_t commodityId,
                                                                      int32_t value) {
    return requests::buildRequest(OutgoingType::EDIT_PLAYER_SHOP_COMMODITY_REQ, takeSequence(), shopId,
                                  commodityId, value);
}

// The count is 16-bit here but 32-bit in SHOP_BUY_GOODS_REQ: a count of 70000 would arrive as
// 4464, so keep the amount within 32767 before calling.
Message* GameMessageFactory::construct_PLAYER_SHOP_BUY_GOODS_REQ(int32_t shopId, int64_t goodsId,
                                                                 int16_t count) {
    return requests::buildRequest(OutgoingType::PLAYER_SHOP_BUY_GOODS_REQ, takeSequence(), shopId, goodsId,
                                  count);
}

Message* GameMessageFactory::construct_MY_SHOP_LIST_REQ() {
    return requests::buildRequest(OutgoingType::MY_SHOP_LIST_REQ, takeSequence());
}

Message* GameMessageFactory::construct_QUERY_PLAYER_SHOP_COMMODITY_REQ(int32_t value) {
    return requests::buildRequest(OutgoingType::QUERY_PLAYER_SHOP_COMMODITY_REQ, takeSequence(), value);
}

// ---- mail ----

Message* GameMessageFactory::construct_GET_MAIL_LIST_REQ() {
    return requests::buildRequest(OutgoingType::GET_MAIL_LIST_REQ, takeSequence());
}

// Mail ids are strings, so pass them on as received and do not convert them to numbers.
Message* GameMessageFactory::construct_GET_MAIL_INFO_REQ(const std::string& mailId) {
    return requests::buildRequest(OutgoingType::GET_MAIL_INFO_REQ, takeSequence(), mailId);
}

// Takes the same id as GET_MAIL_INFO_REQ, but asks through a separate type, so reading a mail and
// asking for its annex are two messages.
Message* GameMessageFactory::construct_GET_MAIL_ANNEX_REQ(const std::string& mailId) {
    return requests::buildRequest(OutgoingType::GET_MAIL_ANNEX_REQ, takeSequence(), mailId);
}

Message* GameMessageFactory::construct_MAIL_DELETE_ALL_READ_REQ(const std::string& text) {
    return requests::buildRequest(OutgoingType::MAIL_DELETE_ALL_READ_REQ, takeSequence(), text);
}

// Three strings in a row: receiver, title, content. The compiler cannot tell them apart. A mail
// without attachments passes an empty vector, as the parameter has no default here.
Message* GameMessageFactory::construct_PLAYER_SEND_MAIL_REQ(const std::string& receiver,
                                                            const std::string& title,
                                                            const std::string& content,
                                                            const std::vector<MailAttachment>& attachments) {
    return requests::buildRequest(OutgoingType::PLAYER_SEND_MAIL_REQ, takeSequence(), receiver, title,
                                  content, attachments);
}

// ---- trade and exchanges ----

Message* GameMessageFactory::construct_SEND_TRANSACTION_REQ(int32_t playerId) {
    return requests::buildRequest(OutgoingType::SEND_TRANSACTION_REQ, takeSequence(), playerId);
}

// The one method in this group that hands a number to takeSequence: it answers a notice, so the
// caller passes that notice's seqNum. With the plain takeSequence() the caller's number would be
// lost.
Message* GameMessageFactory::construct_NOTIFY_TRANSACTION_RES(int32_t seqNum, int32_t requestValue,
                                                              int8_t answer) {
    return requests::buildRequest(OutgoingType::NOTIFY_TRANSACTION_RES, takeSequence(seqNum), requestValue,
                                  answer);
}

// Six fields, four of them integers of different widths in front of the 64-bit item id. The cell
// is 16-bit here though the bag requests use 32 bits, so it narrows on the way in.
Message* GameMessageFactory::construct_ADD_TRANSACTION_ITEM_REQ(int64_t tradeId, int8_t thingKind,
                                                                int8_t goodsOrMoney, int32_t amount,
                                                                int16_t cell, int64_t itemId) {
    return requests::buildRequest(OutgoingType::ADD_TRANSACTION_ITEM_REQ, takeSequence(), tradeId, thingKind,
                                  goodsOrMoney, amount, cell, itemId);
}

// Names the entry by its slot in the trade, not by the item id used to add it, so the caller has
// to know which slot an item took.
Message* GameMessageFactory::construct_DEL_TRANSACTION_ITEM_REQ(int64_t tradeId, int8_t slot) {
    return requests::buildRequest(OutgoingType::DEL_TRANSACTION_ITEM_REQ, takeSequence(), tradeId, slot);
}

// The state is a byte whose meaning is set by the caller; the trade id ties it to one trade.
Message* GameMessageFactory::construct_CHANGE_TRANSACTION_STATE_REQ(int64_t tradeId, int8_t state) {
    return requests::buildRequest(OutgoingType::CHANGE_TRANSACTION_STATE_REQ, takeSequence(), tradeId, state);
}

Message* GameMessageFactory::construct_GET_ALL_BOURSE_ORDER_REQ() {
    return requests::buildRequest(OutgoingType::GET_ALL_BOURSE_ORDER_REQ, takeSequence());
}

Message* GameMessageFactory::construct_GET_MY_ORDER_REQ() {
    return requests::buildRequest(OutgoingType::GET_MY_ORDER_REQ, takeSequence());
}

// Price comes before count here, the reverse of the stall requests. Both are int32_t, so a call
// copied from there compiles with the two swapped: 5 pieces at 100 is (kind, 100, 5, flag).
Message* GameMessageFactory::construct_ADD_ORDER_REQ(int8_t kind, int32_t price, int32_t count, int8_t flag) {
    return requests::buildRequest(OutgoingType::ADD_ORDER_REQ, takeSequence(), kind, price, count, flag);
}

// The order id comes first and the kind second, the opposite of BUY_SELL_ORDER_REQ.
Message* GameMessageFactory::construct_CANCEL_MY_ORDER_REQ(int64_t orderId, int8_t kind) {
    return requests::buildRequest(OutgoingType::CANCEL_MY_ORDER_REQ, takeSequence(), orderId, kind);
}

// Four integers of three widths, where a mixed-up order still compiles; the page is the only
// 16-bit one.
Message* GameMessageFactory::construct_GET_SELL_ORDER_REQ(int8_t currencyKind, int16_t page, int8_t mode,
                                                          int32_t value) {
    return requests::buildRequest(OutgoingType::GET_SELL_ORDER_REQ, takeSequence(), currencyKind, page, mode,
                                  value);
}

// v1 and v2 have the same type and are passed on in this order, so a swap at the call site shows
// up nowhere in the types.
Message* GameMessageFactory::construct_ADD_SELL_ORDER_REQ(int8_t kind, int32_t v1, int32_t v2) {
    return requests::buildRequest(OutgoingType::ADD_SELL_ORDER_REQ, takeSequence(), kind, v1, v2);
}

// Kind first, then the id. Arguments in the order of CANCEL_MY_ORDER_REQ would compile, and an
// order id of 300 would be narrowed to a kind of 44.
Message* GameMessageFactory::construct_BUY_SELL_ORDER_REQ(int8_t kind, int64_t orderId) {
    return requests::buildRequest(OutgoingType::BUY_SELL_ORDER_REQ, takeSequence(), kind, orderId);
}
