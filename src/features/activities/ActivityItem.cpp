/*
 * Decides whether an activity is open by setting its configured texts and lists against the server
 * clock and the hero. Times are compared as minutes of the day: the begin and end texts and the
 * current time are both brought to that unit before isTimeSuit compares them. isEnable then joins
 * day, time, level and remaining uses into one answer, while career stays a separate question for
 * the caller. Nothing is cached, so an answer holds only for the moment it is asked.
 */
#include "features/activities/ActivityItem.h"

#include <algorithm>

#include "app/Global.h"
#include "cocos2d.h"
#include "features/activities/ActivityDataManager.h"
#include "roles/Hero.h"

namespace {

// A decimal part of a time text; non-digits end it and a long run of digits stays bounded.
int readPart(const std::string& part) {
    size_t i = 0;
    bool negative = false;
    // One sign is consumed at most, so "-5" gives -5 while "--5" stops at the second sign and
    // gives 0.
    if (i < part.size() && (part[i] == '-' || part[i] == '+')) negative = part[i++] == '-';
    int value = 0;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
        // Clamping inside the loop keeps the next step at 100000 * 10 + 9 or less, which fits an
        // int however many digits follow.
        value = std::min(value * 10 + (part[i] - '0'), 100000);
    }
    return negative ? -value : value;
}

// Entries are printed as numbers, so an int8_t does not come out as a character: {1, 3} gives
// "1,3", and an empty list gives an empty text.
template <class T>
std::string joined(const std::vector<T>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ",";
        out += std::to_string(static_cast<int>(values[i]));
    }
    return out;
}

}  // namespace

int ActivityItem::timeStrToInt(const std::string& text) {
    size_t colon = text.find(':');
    // "8:30" gives 8 * 60 + 30 = 510, while "8:30:00" is turned down for its second colon. The
    // parts are not range-checked, so "25:70" gives 1570.
    if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) return 0;
    return readPart(text.substr(0, colon)) * 60 + readPart(text.substr(colon + 1));
}

std::tm ActivityItem::getTimeInfo() {
    // The server clock counts milliseconds and time_t takes seconds.
    std::time_t seconds = static_cast<std::time_t>(Global::Instance()->getServerTime() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

int ActivityItem::curTimeInMin() {
    std::tm now = getTimeInfo();
    return now.tm_hour * 60 + now.tm_min;
}

bool ActivityItem::isTimeSuit() const {
    if (getIsWholeDay()) return true;
    int now = curTimeInMin();
    // Whole minutes are compared, so an end of "10:30" (630) still holds at 10:30:59.
    return beginTimeInMin() <= now && now <= endTimeInMin();
}

bool ActivityItem::isSuitForDay(int day) const {
    const std::vector<int8_t>& week = getWeek();
    // Seven entries pass by their number alone; which days they name is not looked at.
    if (week.empty() || week.size() == 7) return true;
    return std::find(week.begin(), week.end(), static_cast<int8_t>(day)) != week.end();
}

bool ActivityItem::isCareerSuit() const {
    const std::vector<int8_t>& careers = getCareer();
    // An empty list passes before the hero is looked up, so a missing hero fails only activities
    // that name careers.
    if (careers.empty()) return true;
    Hero* hero = Hero::Instance();
    if (!hero) return false;
    return std::find(careers.begin(), careers.end(), hero->getInfo()->getCareer()) != careers.end();
}

bool ActivityItem::isEnable() const {
    if (!isSuitForDay(ActivityDataManager::getToday()) || !isTimeSuit()) return false;
    Hero* hero = Hero::Instance();
    // Without a hero the level counts as 0, which still meets the default start level of -1.
    int level = hero ? hero->getInfo()->getLevel() : 0;
    if (level < getStartLevel()) return false;
    // A negative total means no limit. A total of 0, the default, allows no use, since 0 < 0 is
    // false.
    return getAllCount() < 0 || getCurUseCount() < getAllCount();
}

void ActivityItem::description() const {
    std::string text = "\n[ActivityItem] name " + getName();
    text += ",\nkey " + std::to_string(getKey());
    text += ",\npage " + std::to_string(getPage());
    text += ",\nactivityType " + std::to_string(getActivityType());
    text += ",\ntypeValue " + getTypeValue();
    text += ",\nisWholeDay " + std::to_string(getIsWholeDay());
    text += ",\nbeginTime " + getBeginTime();
    text += ",\nendTime " + getEndTime();
    text += ",\nstartLevel " + std::to_string(getStartLevel());
    text += ",\nmap " + getMap();
    text += ",\nnpc " + getNPC();
    text += ",\ndescription " + getDescription();
    text += ",\nweek " + joined(getWeek());
    text += ",\ngoal " + joined(getGoal());
    text += ",\ncareer " + joined(getCareer());
    text += ",\nitems " + joined(getItems());
    text += ",\nallCount " + std::to_string(getAllCount());
    text += ",\ncurUseCount " + std::to_string(getCurUseCount());
    text += ",\nicon " + std::to_string(getIcon());
    text += ",\nx " + std::to_string(getX());
    text += ",\ny " + std::to_string(getY());
    text += ",\ncanSign " + std::to_string(getCanSign());
    text += ",\nsign " + std::to_string(getSign());
    text += ",\ncurFinishCount " + std::to_string(getCurFinishCount());
    text += ",\nallFinishCount " + std::to_string(getAllFinishCount());
    text += ",\nconsumePower " + std::to_string(getConsumePower());
    text += ",\nfunctionId " + std::to_string(getFunctionId());
    text += ",\npassItems " + joined(getPassItems());
    text += ",\nseq " + std::to_string(getSeq());
    // The text goes in as an argument and not as the format, so a percent sign in a name or
    // description is printed as it is.
    cocos2d::CCLog("%s", text.c_str());
}
