/*
 * Owns the title catalogue and answers lookups by id, name, text field, position and category. The
 * constructor also puts the id and name lookups into roleLinks for other code to call. Pointers
 * handed out are borrowed: addTitle keeps them valid, while setTitleList destroys the titles
 * behind them.
 */
#include "features/social/RoleTitleManager.h"

#include <cstdlib>

#include "core/ccMacros.h"
#include "roles/RoleLinks.h"

RoleTitleManager::RoleTitleManager() {
    // The manager is looked up on each call instead of being captured, so the link gives null when
    // there is none.
    roleLinks.titleById = [](int id) -> const TitleData* {
        const RoleTitleManager* titles = existing();
        return titles ? titles->getTitleById(id) : nullptr;
    };
    roleLinks.titleByName = [](const std::string& name) -> const TitleData* {
        const RoleTitleManager* titles = existing();
        return titles ? titles->getTitleByName(name) : nullptr;
    };
}

// Takes the titles over and empties the caller's list. Null entries are dropped, which lets the
// other methods use each held title unchecked.
void RoleTitleManager::setTitleList(Titles& titles) {
    m_titles.clear();
    for (auto& title : titles) {
        if (title) m_titles.push_back(std::move(title));
    }
    titles.clear();
}

// A known title is updated in place, so pointers to it stay good; its name and category are left
// alone.
void RoleTitleManager::addTitle(const TitleData& title) {
    for (auto& held : m_titles) {
        if (held->titleId != title.titleId) continue;
        held->value2 = title.value2;
        held->description = title.description;
        held->obtainRule = title.obtainRule;
        held->flag = title.flag;
        return;
    }
    m_titles.push_back(std::make_unique<TitleData>(title));
}

TitleData* RoleTitleManager::getTitleById(int32_t id) const {
    if (id < 1) return nullptr;
    for (const auto& title : m_titles) {
        if (title->titleId == id) return title.get();
    }
    return nullptr;
}

TitleData* RoleTitleManager::getTitleByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const auto& title : m_titles) {
        if (title->name == name) return title.get();
    }
    return nullptr;
}

// Reads the id before the first comma: "12,abc" looks up 12, while "abc,1" or a text without a
// comma gives null. Nine digits at most keep the number within int32_t.
TitleData* RoleTitleManager::getTitleByStr(const std::string& text) const {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return nullptr;
    const std::string digits = text.substr(0, comma);
    // Digits only: a malformed field from another player names no title.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return nullptr;
    return getTitleById(static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10)));
}

int RoleTitleManager::GetTitleIndexByID(int32_t id) const {
    for (size_t i = 0; i < m_titles.size(); ++i) {
        if (m_titles[i]->titleId == id) return static_cast<int>(i);
    }
    return -1;
}

std::vector<TitleData*> RoleTitleManager::getTitleListByType(int category) const {
    CCLOG("type = %d", category);
    std::vector<TitleData*> found;
    if (category < 1 || category > 3) return found;
    // Titles store their category as text, so 2 is compared as "2".
    const std::string key = std::to_string(category);
    for (const auto& title : m_titles) {
        if (title->category == key) found.push_back(title.get());
    }
    return found;
}
