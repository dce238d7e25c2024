// The server's tutorial trigger table, kept in the order received, with each guide's talk lines.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/MailWelfareMessages.h"

// Step number -> the lines the guide character says at that step.
using GuideTalkMap = std::map<int, std::vector<std::string>>;

// A JSON object of decimal step names to arrays of strings; anything else gives nothing.
GuideTalkMap parseGuideTalk(const std::string& text);

class GuideDataManager : public Utility::Singleton<GuideDataManager> {
    friend class Utility::Singleton<GuideDataManager>;

public:
    std::vector<std::unique_ptr<TriggerEventInfo>>& getTriggerEvents() { return m_events; }
    // Drops the entries held so far and takes the new ones, leaving the caller's list empty.
    void setTriggerEvents(std::vector<std::unique_ptr<TriggerEventInfo>>& events);
    // The entry at index id is tried first (the server sends them by guide id), then the list.
    TriggerEventInfo* getTriggerEventInfoById(int id) const;
    GuideTalkMap getTalkMapById(int id) const;
    void setDefaultState(int64_t finished);

private:
    GuideDataManager();
    std::vector<std::unique_ptr<TriggerEventInfo>> m_events;
};
