/*
 * Keeps one hint that shows within a range of hero levels and can be completed by an event named
 * in its colon-separated rule. init must run first, as it loads the saved completed flag and
 * splits the rule into m_condition, which the checks read. checkLevel turns the hint on and off,
 * and the item, NPC, map and task checks act only while it is on. Completion goes through
 * setCompleted, which saves the flag so that init finds the hint done next time.
 */
#include "features/quests/ShortGuideItem.h"

#include <utility>

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/NumberText.h"
#include "core/ccMacros.h"
#include "features/items/BagDataManager.h"
#include "roles/Hero.h"

USING_NS_CC;

namespace {

// The hero's career, or none when there is no hero yet (then only "any career" entries match).
bool heroCareer(int& career) {
    Hero* hero = Hero::Instance();
    if (!hero) return false;
    career = hero->getInfo()->getCareer();
    return true;
}

bool forHero(const std::string& careerText) {
    const int career = leadingIntOf(careerText);
    if (career == ShortGuideItem::kAnyCareer) return true;
    int hero = 0;
    return heroCareer(hero) && hero == career;
}

std::vector<std::string> splitRule(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t colon = text.find(':', start);
        // At the last part colon is npos, and substr cuts the overlong length to the end of the
        // text. Empty text still gives one empty part.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return parts;
}

}  // namespace

ShortGuideItem::ShortGuideItem(std::string name, int32_t showLevel, int32_t reachLevel, std::string hideCond)
    : m_name(std::move(name)), m_showLevel(showLevel), m_reachLevel(reachLevel), m_hideCond(std::move(hideCond)) {}

std::string ShortGuideItem::settingKey() const {
    return Global::Instance()->getUniqueKey() + kSettingWord + m_name;
}

void ShortGuideItem::init() {
    m_completed = DataCenter::Instance()->getBoolForKey(settingKey()) == 1;
    m_active = !m_completed;
    m_condition = splitRule(m_hideCond);
}

void ShortGuideItem::setCompleted() {
    m_completed = true;
    m_active = false;
    DataCenter::Instance()->setBoolForKey(true, settingKey());
    CCLog("short guide complete : name %s", m_name.c_str());
}

bool ShortGuideItem::ruleIs(const char* kind) const { return !m_condition.empty() && m_condition[0] == kind; }

// After the kind come pairs of career and article, and the first pair that fits the hero wins. In
// kind:3:500 part 1 is the career and part 2 the article; a career with no article after it is
// ignored. 0 means no pair fits.
int ShortGuideItem::itemRuleArticle() const {
    for (size_t i = 1; i + 1 < m_condition.size(); i += 2) {
        if (forHero(m_condition[i])) return leadingIntOf(m_condition[i + 1]);
    }
    return 0;
}

// With levels 10 to 15, level 9 hides the hint, 10 through 15 show it and 16 completes it.
void ShortGuideItem::checkLevel(int level) {
    if (m_completed) return;
    if (level < m_showLevel) {
        m_active = false;
        return;
    }
    if (level <= m_reachLevel) {
        m_active = true;
        return;
    }
    // Past its levels a hint is done, except an item hint whose item the player still lacks.
    const int article = ruleIs(kItemRule) ? itemRuleArticle() : 0;
    if (article != 0 && !BagDataManager::Instance()->getItemByArticleId(article)) {
        m_active = true;
        return;
    }
    setCompleted();
}

// True does not have to mean completed: an active hint with another kind of rule answers true and
// stays as it is.
bool ShortGuideItem::checkItem(int articleId) {
    if (!m_active) return false;
    if (!ruleIs(kItemRule)) return true;
    const int article = itemRuleArticle();
    if (article == 0 || article != articleId) return false;
    setCompleted();
    return true;
}

bool ShortGuideItem::checkNPC(const std::string& first, const std::string& second) {
    if (!m_active) return false;
    if (!ruleIs(kNpcRule)) return true;
    for (size_t i = 1; i + 2 < m_condition.size(); i += 3) {
        if (!forHero(m_condition[i])) continue;
        // The first triple for the hero's career decides; on a mismatch later triples are not
        // tried.
        if (m_condition[i + 1] != first || m_condition[i + 2] != second) return false;
        setCompleted();
        return true;
    }
    return false;
}

bool ShortGuideItem::checkMap(const std::string& mapName) {
    if (!m_active) return false;
    if (!ruleIs(kMapRule)) return true;
    if (m_condition.size() < 2 || m_condition[1] != mapName) return false;
    setCompleted();
    return true;
}

bool ShortGuideItem::checkTask(const std::string& text) {
    if (!m_active) return false;
    if (!ruleIs(kTaskRule)) return true;
    if (m_condition.size() < 2 || m_condition[1] != text) return false;
    setCompleted();
    return true;
}

std::vector<int32_t> ShortGuideItem::getItems() const {
    int career = 0;
    // A career without its own list falls back to the common one, as does a missing hero.
    if (m_useCareerItems && heroCareer(career)) {
        auto found = m_careerItems.find(career);
        if (found != m_careerItems.end()) return found->second;
    }
    return m_items;
}

void ShortGuideItem::setItems(const std::vector<int32_t>& items, int career) {
    if (career == kAnyCareer) {
        m_items = items;
    } else {
        m_careerItems[career] = items;
    }
}

void ShortGuideItem::description() const {
    CCLog("[ShortGuideItem] name %s, showLevel %d, reachLevel %d, hideCond %s", m_name.c_str(), m_showLevel,
          m_reachLevel, m_hideCond.c_str());
}
