// The red packets the server announced, oldest first, and the floating button that grabs them.
// A grab that pays plays a shower of falling ingots over the screen. Dropped when the world is left.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCObject.h"

namespace cocos2d {
class CCNode;
}  // namespace cocos2d

class RedPacketView;

struct RedPacketData {
    int32_t id = 0;
    int8_t kind = 0;
    int32_t amount = 0;
    std::string sender;
};

// An engine object too, so the ingots' actions can call back into it.
class RedPacketDataManager : public cocos2d::CCObject, public Utility::Singleton<RedPacketDataManager> {
    friend class Utility::Singleton<RedPacketDataManager>;

public:
    static constexpr size_t kMaxPackets = 20;
    static constexpr int kIngots = 40;
    static constexpr const char* kIngotFrame = "hongbao_yuanbao.png";
    static constexpr int kViewTag = 1;
    static constexpr int kViewKind = 2;
    static constexpr int kViewZOrder = 51;

    using RandomSource = std::function<uint32_t()>;

    void addRedPacketData(int32_t id, int8_t kind, int32_t amount, const std::string& sender);
    void removeRedpacketData(int32_t id, int8_t result);
    // The game scene's exit: the view is forgotten (the window root removes it), the packets go.
    void clearData();

    void createRedPacketView();
    void popYuanBaoAni();
    void yuanBaoFallCallBack(cocos2d::CCNode* node);

    std::vector<RedPacketData> getDataVec() const { return m_packets; }
    size_t count() const { return m_packets.size(); }
    const RedPacketData* oldest() const { return m_packets.empty() ? nullptr : &m_packets.front(); }
    RedPacketView* getRedPacketView() const { return m_view; }
    // Tests fix the ingots' places.
    void setRandomSource(RandomSource source) { m_random = std::move(source); }

private:
    RedPacketDataManager();
    ~RedPacketDataManager() override;
    bool holds(int32_t id) const;
    void refreshView();

    std::vector<RedPacketData> m_packets;
    RedPacketView* m_view = nullptr;  // retained while known
    RandomSource m_random;
};
