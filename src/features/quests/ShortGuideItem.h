// One short guide hint: active in a band of hero levels, completed for good (and remembered per
// player) when the player does the one thing its rule names.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ShortGuideItem {
public:
    static constexpr const char* kSettingWord = "shortguide";
    static constexpr const char* kItemRule = "ITEM";
    static constexpr const char* kNpcRule = "NPC";
    static constexpr const char* kMapRule = "MAP";
    static constexpr const char* kTaskRule = "TASK";
    // A career value that stands for every career.
    static constexpr int kAnyCareer = -1;

    ShortGuideItem(std::string name, int32_t showLevel, int32_t reachLevel, std::string hideCond);

    // Reads the completed flag of the current player and splits the rule.
    void init();
    void setCompleted();
    void checkLevel(int level);
    // For an active hint of the rule's kind: true when the event completed it. A hint of another
    // kind answers true and is left alone; an inactive one answers false.
    bool checkItem(int articleId);
    bool checkNPC(const std::string& first, const std::string& second);
    bool checkMap(const std::string& mapName);
    bool checkTask(const std::string& text);

    // The career list of the hero's career when the career flag is set and it has one, else the
    // default list.
    std::vector<int32_t> getItems() const;
    // Career -1 sets the default list.
    void setItems(const std::vector<int32_t>& items, int career);
    void setUseCareerItems(bool use) { m_useCareerItems = use; }
    void description() const;

    const std::string& getName() const { return m_name; }
    int32_t getShowLevel() const { return m_showLevel; }
    int32_t getReachLevel() const { return m_reachLevel; }
    const std::string& getHideCond() const { return m_hideCond; }
    const std::vector<std::string>& getCondition() const { return m_condition; }
    bool isActive() const { return m_active; }
    bool isCompleted() const { return m_completed; }
    std::string settingKey() const;

private:
    bool ruleIs(const char* kind) const;
    // The article of the first (career, article) pair for the hero's career; 0 when none.
    int itemRuleArticle() const;

    std::string m_name;
    int32_t m_showLevel;
    int32_t m_reachLevel;
    std::string m_hideCond;
    std::vector<std::string> m_condition;
    std::vector<int32_t> m_items;
    std::map<int, std::vector<int32_t>> m_careerItems;
    bool m_useCareerItems = false;
    bool m_active = false;
    bool m_completed = false;
};
