// One configured activity of the calendar: what "activity.json" says of it, completed with the
// player's own state from the server, and the time, day, career and enable tests the list uses.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// A virtual getter and setter per field, getter first, in the order the windows' slots expect.
#define ACTIVITY_FIELD(TYPE, NAME, DEFAULT)                          \
public:                                                              \
    virtual const TYPE& get##NAME() const { return m_##NAME; }       \
    virtual void set##NAME(const TYPE& value) { m_##NAME = value; }  \
                                                                     \
private:                                                             \
    TYPE m_##NAME = DEFAULT;

class ActivityItem {
    ACTIVITY_FIELD(std::string, Name, {})
    ACTIVITY_FIELD(int32_t, Key, 0)
    ACTIVITY_FIELD(int8_t, Page, 0)
    ACTIVITY_FIELD(int8_t, ActivityType, 0)
    ACTIVITY_FIELD(std::string, TypeValue, {})
    ACTIVITY_FIELD(bool, IsWholeDay, false)
    ACTIVITY_FIELD(std::string, BeginTime, {})
    ACTIVITY_FIELD(std::string, EndTime, {})
    ACTIVITY_FIELD(int16_t, StartLevel, -1)
    ACTIVITY_FIELD(std::string, Map, {})
    ACTIVITY_FIELD(std::string, NPC, {})
    ACTIVITY_FIELD(std::string, Description, {})
    ACTIVITY_FIELD(std::vector<int8_t>, Week, {})
    ACTIVITY_FIELD(std::vector<int8_t>, Goal, {})
    ACTIVITY_FIELD(std::vector<int8_t>, Career, {})
    ACTIVITY_FIELD(std::vector<int32_t>, Items, {})
    ACTIVITY_FIELD(int32_t, AllCount, 0)
    ACTIVITY_FIELD(int32_t, CurUseCount, 0)
    ACTIVITY_FIELD(int32_t, Icon, -1)
    ACTIVITY_FIELD(int32_t, X, -1)
    ACTIVITY_FIELD(int32_t, Y, -1)
    ACTIVITY_FIELD(int32_t, CanSign, 0)
    ACTIVITY_FIELD(int8_t, Sign, 0)
    ACTIVITY_FIELD(int32_t, CurFinishCount, 0)
    ACTIVITY_FIELD(int32_t, AllFinishCount, 0)
    ACTIVITY_FIELD(int16_t, ConsumePower, 0)
    ACTIVITY_FIELD(int32_t, FunctionId, 0)
    ACTIVITY_FIELD(std::vector<int32_t>, PassItems, {})
    ACTIVITY_FIELD(int32_t, Seq, 0)

public:
    virtual ~ActivityItem() = default;

    // Minutes of the day of an "hours:minutes" text; anything without exactly one colon is 0.
    static int timeStrToInt(const std::string& text);
    // The local calendar time of the server clock.
    static std::tm getTimeInfo();
    static int curTimeInMin();

    int beginTimeInMin() const { return timeStrToInt(getBeginTime()); }
    int endTimeInMin() const { return timeStrToInt(getEndTime()); }
    // Whole-day, or now within begin..end, both ends included.
    bool isTimeSuit() const;
    // No week or all seven days run every day.
    bool isSuitForDay(int day) const;
    // No careers, or the hero's career among them.
    bool isCareerSuit() const;
    bool isEnable() const;
    // Writes every field to the log.
    void description() const;
};

#undef ACTIVITY_FIELD
