/*
 * Holds the guide table and answers lookups by id, turning a guide's talk text from JSON into
 * lines per step when asked. The talk is parsed anew at each call and nothing of it is stored.
 */
#include "features/quests/GuideDataManager.h"

#include <json/json.h>

#include <cctype>
#include <utility>

#include "app/JsonText.h"
#include "features/quests/NewGuideManager.h"

namespace {

// atoi's reading of a member name; 0 when it does not start with digits or runs too long.
int stepOfName(const std::string& name) {
    constexpr size_t kMaxDigits = 9;
    int value = 0;
    size_t digits = 0;
    for (char c : name) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // Nine digits are at most 999999999, which fits an int; a tenth could overflow. "12abc"
        // gives 12, "abc" gives 0.
        if (++digits > kMaxDigits) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

GuideTalkMap parseGuideTalk(const std::string& text) {
    GuideTalkMap talk;
    if (text.empty()) return talk;
    Json::Value root;
    if (!parseJsonText(text, root) || !root.isObject()) return talk;
    for (const std::string& name : root.getMemberNames()) {
        int step = stepOfName(name);
        // Names such as "1" and "01" mean the same step; the first one met wins.
        if (step == 0 || talk.count(step)) continue;
        const Json::Value& lines = root[name];
        // The step gets its entry before its value is checked, so a step whose value is no array
        // exists with an empty list.
        std::vector<std::string>& out = talk[step];
        if (!lines.isArray()) continue;
        for (const Json::Value& line : lines) {
            if (line.isString()) out.push_back(line.asString());
        }
    }
    return talk;
}

GuideDataManager::GuideDataManager() { NewGuideManager::Instance(); }

void GuideDataManager::setTriggerEvents(std::vector<std::unique_ptr<TriggerEventInfo>>& events) {
    m_events = std::move(events);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    events.clear();
}

TriggerEventInfo* GuideDataManager::getTriggerEventInfoById(int id) const {
    if (id >= 0 && static_cast<size_t>(id) < m_events.size()) {
        TriggerEventInfo* guess = m_events[static_cast<size_t>(id)].get();
        // The index is only a guess and counts when the id agrees; otherwise the scan below
        // decides, and the first match wins.
        if (guess && guess->getId() == id) return guess;
    }
    for (const auto& event : m_events) {
        if (event && event->getId() == id) return event.get();
    }
    return nullptr;
}

GuideTalkMap GuideDataManager::getTalkMapById(int id) const {
    TriggerEventInfo* event = getTriggerEventInfoById(id);
    return event ? parseGuideTalk(event->getTriggerTalk()) : GuideTalkMap();
}

void GuideDataManager::setDefaultState(int64_t finished) { NewGuideManager::Instance()->setDefaultState(finished); }
