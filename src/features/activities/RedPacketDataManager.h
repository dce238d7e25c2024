// The red packets waiting to be opened, by packet id, in arrival order. Dropped when the world is
// left.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/Singleton.h"

class RedPacketDataManager : public Utility::Singleton<RedPacketDataManager> {
    friend class Utility::Singleton<RedPacketDataManager>;

public:
    // A packet already waiting is kept once.
    void addPacket(int64_t packetId) {
        if (!hasPacket(packetId)) m_packets.push_back(packetId);
    }
    void removePacket(int64_t packetId) { m_packets.erase(std::remove(m_packets.begin(), m_packets.end(), packetId), m_packets.end()); }
    bool hasPacket(int64_t packetId) const { return std::find(m_packets.begin(), m_packets.end(), packetId) != m_packets.end(); }
    const std::vector<int64_t>& getPackets() const { return m_packets; }
    void clearData() { m_packets.clear(); }

private:
    RedPacketDataManager() = default;
    std::vector<int64_t> m_packets;
};
