// Requests of quests, pets, instances, welfare, activities and awards, recharge and VIP.

#include "net/GameMessageFactory.h"
#include "net/messages/RechargeVipMessages.h"
#include "net/requests/RequestWriter.h"

// ---- quests ----

Message* GameMessageFactory::construct_GET_ACCEPTABLE_QUEST_LIST_REQ() {
    return requests::buildRequest(OutgoingType::GET_ACCEPTABLE_QUEST_LIST_REQ, takeSequence());
}

Message* GameMessageFactory::construct_GET_ACCEPTED_QUEST_LIST_REQ() {
    return requests::buildRequest(OutgoingType::GET_ACCEPTED_QUEST_LIST_REQ, takeSequence());
}

// listKind comes before the quest id, whereas the other quest builders that take a questId put it
// first. Both are integers, so reversed arguments compile, and a quest id of 300 squeezed into
// listKind would become 44.
Message* GameMessageFactory::construct_GET_QUEST_INFO_REQ(int8_t listKind, int32_t questId) {
    return requests::buildRequest(OutgoingType::GET_QUEST_INFO_REQ, takeSequence(), listKind, questId);
}

// Accepting, delivering and giving up a quest each pass one questId, so the OutgoingType value is
// all that tells them apart. Whether the quest is in a fitting state is not tested in these
// builders.
Message* GameMessageFactory::construct_ACCEPT_QUEST_REQ(int32_t questId) {
    return requests::buildRequest(OutgoingType::ACCEPT_QUEST_REQ, takeSequence(), questId);
}

Message* GameMessageFactory::construct_DELIVER_QUEST_REQ(int32_t questId) {
    return requests::buildRequest(OutgoingType::DELIVER_QUEST_REQ, takeSequence(), questId);
}

// questId is followed by two further int32_t values. All three share a type, so their order is the
// only thing that keeps the quest apart from v1 and v2.
Message* GameMessageFactory::construct_SUBMIT_ITEM_REQ(int32_t questId, int32_t v1, int32_t v2) {
    return requests::buildRequest(OutgoingType::SUBMIT_ITEM_REQ, takeSequence(), questId, v1, v2);
}

Message* GameMessageFactory::construct_GIVEUP_QUEST_REQ(int32_t questId) {
    return requests::buildRequest(OutgoingType::GIVEUP_QUEST_REQ, takeSequence(), questId);
}

Message* GameMessageFactory::construct_GET_NPC_QUEST_LIST_REQ(int32_t value) {
    return requests::buildRequest(OutgoingType::GET_NPC_QUEST_LIST_REQ, takeSequence(), value);
}

// ---- pets ----

Message* GameMessageFactory::construct_PET_QUERY_ALL_REQ() {
    return requests::buildRequest(OutgoingType::PET_QUERY_ALL_REQ, takeSequence());
}

// The pet id is the second argument here, while the other pet builders that take a petId put it
// first. Both are int32_t, so a call written in the usual order compiles and asks with the two
// exchanged.
Message* GameMessageFactory::construct_PET_QUERY_DATA_REQ(int32_t value, int32_t petId) {
    return requests::buildRequest(OutgoingType::PET_QUERY_DATA_REQ, takeSequence(), value, petId);
}

Message* GameMessageFactory::construct_PET_OPERATION_REQ(int32_t petId, int8_t operation) {
    return requests::buildRequest(OutgoingType::PET_OPERATION_REQ, takeSequence(), petId, operation);
}

// The five int16_t values always go together, in the order p1 to p5. To leave one without points a
// caller passes 0 in its position: for 3 on p2 alone the arguments are 0, 3, 0, 0, 0. No sum is
// checked against what the pet has left.
Message* GameMessageFactory::construct_PET_ASSIGN_ATTRIBUTE_REQ(int32_t petId, int16_t p1, int16_t p2,
                                                                int16_t p3, int16_t p4, int16_t p5) {
    return requests::buildRequest(OutgoingType::PET_ASSIGN_ATTRIBUTE_REQ, takeSequence(), petId, p1, p2, p3,
                                  p4, p5);
}

Message* GameMessageFactory::construct_PET_RENAME_REQ(int32_t petId, const std::string& name) {
    return requests::buildRequest(OutgoingType::PET_RENAME_REQ, takeSequence(), petId, name);
}

// No pet id is passed: the message carries only the settings. All four go out on each call, so a
// caller that changes one has to supply the current values of the others too.
Message* GameMessageFactory::construct_PET_AUTOFEED_SETTING_REQ(int8_t option1, int8_t option2, int32_t value,
                                                                int8_t autoFeed) {
    return requests::buildRequest(OutgoingType::PET_AUTOFEED_SETTING_REQ, takeSequence(), option1, option2,
                                  value, autoFeed);
}

Message* GameMessageFactory::construct_PET_SET_ACTION_MODE_REQ(int32_t petId, int8_t mode) {
    return requests::buildRequest(OutgoingType::PET_SET_ACTION_MODE_REQ, takeSequence(), petId, mode);
}

Message* GameMessageFactory::construct_PET_SKILL_LEVELUP_DATA_REQ() {
    return requests::buildRequest(OutgoingType::PET_SKILL_LEVELUP_DATA_REQ, takeSequence());
}

// Three int32_t values in a row: pet, nurture kind, value. PET_SKILL_NURTURE_REQ below has the
// same length but puts a skill id second and ends in an int8_t, so the two argument lists are not
// interchangeable in meaning.
Message* GameMessageFactory::construct_PET_NURTURE_REQ(int32_t petId, int32_t nurtureKind, int32_t value) {
    return requests::buildRequest(OutgoingType::PET_NURTURE_REQ, takeSequence(), petId, nurtureKind, value);
}

Message* GameMessageFactory::construct_PET_SKILL_NURTURE_REQ(int32_t petId, int32_t skillId,
                                                             int8_t operation) {
    return requests::buildRequest(OutgoingType::PET_SKILL_NURTURE_REQ, takeSequence(), petId, skillId,
                                  operation);
}

Message* GameMessageFactory::construct_PET_TRAIN_RULES_REQ() {
    return requests::buildRequest(OutgoingType::PET_TRAIN_RULES_REQ, takeSequence());
}

Message* GameMessageFactory::construct_PET_CAPTURE_REQ(int32_t value) {
    return requests::buildRequest(OutgoingType::PET_CAPTURE_REQ, takeSequence(), value);
}

// ---- instances ----

Message* GameMessageFactory::construct_INSTANCE_SIGN_UP_REQ(const std::string& instanceId, int8_t signUp) {
    // Instances are identified by strings, unlike quests and pets with their int32_t ids. signUp
    // is passed as a plain int8_t, so one message type covers whatever choices its values stand
    // for.
    return requests::buildRequest(OutgoingType::INSTANCE_SIGN_UP_REQ, takeSequence(), instanceId, signUp);
}

Message* GameMessageFactory::construct_INSTANCE_TEAM_LIST_REQ() {
    return requests::buildRequest(OutgoingType::INSTANCE_TEAM_LIST_REQ, takeSequence());
}

Message* GameMessageFactory::construct_RESET_INSTANCE_REQ(const std::string& instanceId) {
    return requests::buildRequest(OutgoingType::RESET_INSTANCE_REQ, takeSequence(), instanceId);
}

// Same argument as RESET_INSTANCE_REQ, but a different type, so mixing up the two would send a
// reset in place of a query. The spelling ISNTANCE is part of both the method name and the
// enumerator; renaming it means changing declaration, callers and enum together.
Message* GameMessageFactory::construct_RESET_ISNTANCE_INFO_REQ(const std::string& instanceId) {
    return requests::buildRequest(OutgoingType::RESET_ISNTANCE_INFO_REQ, takeSequence(), instanceId);
}

// ---- welfare, activities and awards ----

Message* GameMessageFactory::construct_GET_WELFARE_LIST_REQ() {
    return requests::buildRequest(OutgoingType::GET_WELFARE_LIST_REQ, takeSequence());
}

Message* GameMessageFactory::construct_GET_WELFARE_AWARD_REQ(const std::string& welfareId) {
    return requests::buildRequest(OutgoingType::GET_WELFARE_AWARD_REQ, takeSequence(), welfareId);
}

// The code is forwarded exactly as given. Spaces or letter case are not adjusted, so any tidying
// of typed text has to happen before this call.
Message* GameMessageFactory::construct_SUBMIT_ACTIVE_CODE_REQ(const std::string& code) {
    return requests::buildRequest(OutgoingType::SUBMIT_ACTIVE_CODE_REQ, takeSequence(), code);
}

Message* GameMessageFactory::construct_GET_ACTIVE_CODE_AWARD_REQ() {
    return requests::buildRequest(OutgoingType::GET_ACTIVE_CODE_AWARD_REQ, takeSequence());
}

// Several activities are asked about in one message with one sequence number. The vector is passed
// by reference without a test for emptiness, so an empty list still builds a message.
Message* GameMessageFactory::construct_GET_ACTIVITIES_INFO_REQ(const std::vector<ActivityQuery>& activities) {
    return requests::buildRequest(OutgoingType::GET_ACTIVITIES_INFO_REQ, takeSequence(), activities);
}

Message* GameMessageFactory::construct_GET_WORLD_BOSS_INFO_REQ() {
    return requests::buildRequest(OutgoingType::GET_WORLD_BOSS_INFO_REQ, takeSequence());
}

Message* GameMessageFactory::construct_GET_ACTIVITY_SHOP_REQ() {
    return requests::buildRequest(OutgoingType::GET_ACTIVITY_SHOP_REQ, takeSequence());
}

// goods and count are both int32_t; exchanging them would compile and turn 2 pieces of item 500
// into 500 pieces of item 2. A zero or negative count is not stopped here.
Message* GameMessageFactory::construct_SHOP_BUY_ACTIVITY_REQ(int32_t goods, int32_t count, int8_t option) {
    return requests::buildRequest(OutgoingType::SHOP_BUY_ACTIVITY_REQ, takeSequence(), goods, count, option);
}

Message* GameMessageFactory::construct_GET_ACTIVE_RES_TYPE_DATA_REQ(const std::string& text) {
    return requests::buildRequest(OutgoingType::GET_ACTIVE_RES_TYPE_DATA_REQ, takeSequence(), text);
}

Message* GameMessageFactory::construct_GET_ACTIVE_RES_DATA_REQ(int32_t activityType) {
    return requests::buildRequest(OutgoingType::GET_ACTIVE_RES_DATA_REQ, takeSequence(), activityType);
}

Message* GameMessageFactory::construct_GET_ACTIVE_AWARD_DATA_REQ(int32_t activityId) {
    return requests::buildRequest(OutgoingType::GET_ACTIVE_AWARD_DATA_REQ, takeSequence(), activityId);
}

// The two ids differ in type: the activity is an int32_t, the award within it a string. That makes
// a swapped call fail to compile.
Message* GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(int32_t activityId, const std::string& awardId) {
    return requests::buildRequest(OutgoingType::GAIN_ACTIVE_AWARD_REQ, takeSequence(), activityId, awardId);
}

Message* GameMessageFactory::construct_GET_ACTIVE_RECHARGE_TYPE_REQ(int32_t activityType) {
    return requests::buildRequest(OutgoingType::GET_ACTIVE_RECHARGE_TYPE_REQ, takeSequence(), activityType);
}

Message* GameMessageFactory::construct_GET_VALID_ACTIVE_TYPE_REQ() {
    return requests::buildRequest(OutgoingType::GET_VALID_ACTIVE_TYPE_REQ, takeSequence());
}

Message* GameMessageFactory::construct_GET_ACTIVE_NOTICE_REQ() {
    return requests::buildRequest(OutgoingType::GET_ACTIVE_NOTICE_REQ, takeSequence());
}

Message* GameMessageFactory::construct_GET_SIGN_IN_DATA_REQ() {
    return requests::buildRequest(OutgoingType::GET_SIGN_IN_DATA_REQ, takeSequence());
}

// day is an int8_t, wide enough for the days of a month, and is passed without range check or
// offset. The caller must already use the counting the server expects.
Message* GameMessageFactory::construct_SIGN_IN_REQ(int8_t day) {
    return requests::buildRequest(OutgoingType::SIGN_IN_REQ, takeSequence(), day);
}

Message* GameMessageFactory::construct_GET_WORSHIP_DATA_REQ() {
    return requests::buildRequest(OutgoingType::GET_WORSHIP_DATA_REQ, takeSequence());
}

Message* GameMessageFactory::construct_WORSHIP_REQ() {
    return requests::buildRequest(OutgoingType::WORSHIP_REQ, takeSequence());
}

Message* GameMessageFactory::construct_GET_AMASS_EXP_REQ() {
    return requests::buildRequest(OutgoingType::GET_AMASS_EXP_REQ, takeSequence());
}

// Shares its int8_t and int32_t argument list with TIMES_EXP_CONFIRM_GAIN_REQ. A call to the wrong
// one of the pair would compile, since nothing but the type value differs.
Message* GameMessageFactory::construct_OPERATE_GET_AMASS_EXP_REQ(int8_t option, int32_t value) {
    return requests::buildRequest(OutgoingType::OPERATE_GET_AMASS_EXP_REQ, takeSequence(), option, value);
}

Message* GameMessageFactory::construct_TIMES_EXP_CONFIRM_GAIN_REQ(int8_t option, int32_t value) {
    return requests::buildRequest(OutgoingType::TIMES_EXP_CONFIRM_GAIN_REQ, takeSequence(), option, value);
}

Message* GameMessageFactory::construct_BREAK_EGG_INFO_REQ() {
    return requests::buildRequest(OutgoingType::BREAK_EGG_INFO_REQ, takeSequence());
}

// egg is passed through as a number with no check that such an egg exists, so the caller has to
// keep its index in range.
Message* GameMessageFactory::construct_BREAK_EGG_OPERATION_REQ(int8_t egg) {
    return requests::buildRequest(OutgoingType::BREAK_EGG_OPERATION_REQ, takeSequence(), egg);
}

Message* GameMessageFactory::construct_REDPACKETS_RECEIVE_REQ(int32_t packetId) {
    return requests::buildRequest(OutgoingType::REDPACKETS_RECEIVE_REQ, takeSequence(), packetId);
}

// ---- recharge and VIP ----

Message* GameMessageFactory::construct_GET_RECHAGE_GOODS_INFO_REQ(const std::string& text) {
    return requests::buildRequest(OutgoingType::GET_RECHAGE_GOODS_INFO_REQ, takeSequence(), text);
}

// One page is requested per call. The number is not shifted between counting from 0 and counting
// from 1, so callers must pass it in the form the server uses.
Message* GameMessageFactory::construct_GET_RECHARGE_RECORD_REQ(int32_t page) {
    return requests::buildRequest(OutgoingType::GET_RECHARGE_RECORD_REQ, takeSequence(), page);
}

Message* GameMessageFactory::construct_GET_VIP_INFO_REQ() {
    return requests::buildRequest(OutgoingType::GET_VIP_INFO_REQ, takeSequence());
}

Message* GameMessageFactory::construct_USE_VIP_FUNCTION_REQ(const std::string& functionId) {
    return requests::buildRequest(OutgoingType::USE_VIP_FUNCTION_REQ, takeSequence(), functionId);
}

// Named as a response, yet it has no seqNum parameter: its number comes from the same
// takeSequence() call as the requests, unlike TIME_SYNC_RES and RELIVE_OPERATE_RES. The orders go
// out as one list, and an empty one is passed along too.
Message* GameMessageFactory::construct_GET_LAST_RECHARGE_INFO_RES(
    const std::vector<PlayerRechargeOrderInfo>& orders) {
    return requests::buildRequest(OutgoingType::GET_LAST_RECHARGE_INFO_RES, takeSequence(), orders);
}
