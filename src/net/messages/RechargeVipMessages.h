#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One VIP function.
struct VipBaseFunction {
    std::string name;
    std::string text1;
    int16_t value = 0;
    std::string text2;

    static std::unique_ptr<VipBaseFunction> read(ByteBuffer& in);
};

// How often the hero used one VIP function.
struct PlayerCurVipRecord {
    std::string funcName;
    int16_t timesUsed = 0;

    static std::unique_ptr<PlayerCurVipRecord> read(ByteBuffer& in);
};

// One recharge offer.
struct RechargeItem {
    std::string text1;
    std::string text2;
    std::string text3;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int8_t value3 = 0;
    int8_t value4 = 0;
    std::string text4;
    std::string text5;
    std::string text6;

    static std::unique_ptr<RechargeItem> read(ByteBuffer& in);
};

// One recharge order.
struct PlayerRechargeOrderInfo {
    std::string orderText;
    int8_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int64_t time = 0;

    static std::unique_ptr<PlayerRechargeOrderInfo> readLast(ByteBuffer& in);
    static std::unique_ptr<PlayerRechargeOrderInfo> readRecord(ByteBuffer& in);
};

// One server-driven main-screen button.
struct DynamicMenuFunction {
    int32_t functionId = 0;
    std::string name;
    int16_t value1 = 0;
    int16_t value2 = 0;

    static std::unique_ptr<DynamicMenuFunction> read(ByteBuffer& in);
};

// One VIP level's description. The record owns its functions.
class VIPInfo {
    RECORD_FIELD(int16_t, VipLevel)
    RECORD_FIELD(bool, IsMaxVipLevel)
    RECORD_FIELD(int32_t, NeededGlodingot) // ingots needed for the level
    RECORD_FIELD(std::string, Description)
public:
    VIPInfo() = default;
    VIPInfo(const VIPInfo&) = delete;
    VIPInfo& operator=(const VIPInfo&) = delete;
    virtual ~VIPInfo() = default;

    const std::vector<std::unique_ptr<VipBaseFunction>>& getVipFuncs() const { return m_VipFuncs; }
    // Keeps copies of the functions given.
    void setVipFuncs(const std::vector<std::unique_ptr<VipBaseFunction>>& funcs);
    // Takes the functions themselves and leaves the list empty.
    void takeVipFuncs(std::vector<std::unique_ptr<VipBaseFunction>>& funcs);

private:
    std::vector<std::unique_ptr<VipBaseFunction>> m_VipFuncs;
};
