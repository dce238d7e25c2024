// One waypoint of the current map's path graph, with the scratch of a running search.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "core/CCGeometry.h"

class Navigator {
public:
    static constexpr int32_t kStartIndex = -1;

    Navigator() = default;
    Navigator(int32_t index, const cocos2d::CCPoint& point) : m_index(index), m_point(point) {}
    virtual ~Navigator() = default;

    virtual int32_t getIndex() const { return m_index; }
    virtual void setIndex(int32_t index) { m_index = index, WriteCount::bump(); }
    virtual const std::vector<int16_t>& getNeighborId() const { return m_neighborId; }
    virtual void setNeighborId(const std::vector<int16_t>& ids) { m_neighborId = ids, WriteCount::bump(); }
    virtual const std::vector<int16_t>& getNeighborLen() const { return m_neighborLen; }
    virtual void setNeighborLen(const std::vector<int16_t>& lengths) { m_neighborLen = lengths, WriteCount::bump(); }

    const cocos2d::CCPoint& getPoint() const { return m_point; }
    void setPoint(const cocos2d::CCPoint& point) { m_point = point, WriteCount::bump(); }
    bool getUsable() const { return m_usable != 0; }
    void setUsable(bool usable) { m_usable = usable ? 1 : 0; }

    void setNeighborPoint(int16_t index, int16_t length) {
        m_neighborId.push_back(index);
        m_neighborLen.push_back(length);
        WriteCount::bump();
    }

    // Counts every change to any waypoint's index, place or links, and every waypoint made,
    // copied or assigned: a table built from a list of waypoints (NavigatorGraph) is stale once
    // this has moved, since the map hands its list out for writing.
    static uint64_t writes() { return WriteCount::s_count.load(std::memory_order_relaxed); }

    // Search scratch; all zero while no search runs. Costs are 32-bit: a long walk on a large map
    // passes what 16 bits hold.
    uint8_t opened = 0;
    uint8_t closed = 0;
    int32_t g = 0;
    int32_t h = 0;
    int32_t f = 0;
    void clearAttrs() { opened = closed = 0, g = h = f = 0; }

private:
    struct WriteCount {
        static inline std::atomic<uint64_t> s_count{0};
        static void bump() { s_count.fetch_add(1, std::memory_order_relaxed); }
        WriteCount() { bump(); }
        WriteCount(const WriteCount&) { bump(); }
        WriteCount& operator=(const WriteCount&) {
            bump();
            return *this;
        }
    };

    WriteCount m_writes;  // counts this waypoint being made, copied or assigned
    int32_t m_index = 0;
    cocos2d::CCPoint m_point;
    std::vector<int16_t> m_neighborId;
    std::vector<int16_t> m_neighborLen;
    uint8_t m_usable = 1;
};
