// The material conditions of enhance, refine and rebuild, sent once by the server as three
// tables. The forging window preselects its material from them and the main menu lights its
// forging mark when some worn equipment could be enhanced.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/ForgingMessages.h"

struct EquipItem;

class ForgingDataManager : public Utility::Singleton<ForgingDataManager> {
public:
    static constexpr const char* kEnhanceConditions = "enhance_conditions";
    static constexpr int32_t kNoArticle = -1;

    using EnhanceList = std::vector<std::unique_ptr<OutfitEnhanceData>>;
    using RebuildList = std::vector<std::unique_ptr<EquipmentRebuildData>>;
    using RefiningList = std::vector<std::unique_ptr<EquipmentRefiningData>>;

    ForgingDataManager() = default;

    // Takes over the records of the three lists (leaving them empty), replacing whatever was
    // stored, asks the article cache for every material and posts "enhance_conditions".
    void setEnhanceConditionList(EnhanceList& enhance, RebuildList& rebuild, RefiningList& refining);

    // Absent until the first condition answer; an empty list is a received one.
    bool hasEnhanceDatas() const { return m_enhanceDatas.has_value(); }
    const EnhanceList* getEnhanceDatas() const { return m_enhanceDatas ? &*m_enhanceDatas : nullptr; }
    const RebuildList* getRebuildDatas() const { return m_rebuildDatas ? &*m_rebuildDatas : nullptr; }
    const RefiningList* getRefiningDatas() const { return m_refiningDatas ? &*m_refiningDatas : nullptr; }

    // The first enhance step reaching that level; none for levels of 0 or below.
    const OutfitEnhanceData* getEnhanceCondition(int8_t level) const;
    bool isEnhanceArticle(int32_t articleId) const;
    // The item is equipment, a step exists for its next level and the bag holds that step's material.
    bool isItemCanEnhance(long long itemId) const;
    // Some worn equipment can be enhanced.
    bool hasEquipCanEnhance() const;

    // The material article for that equipment, or -1: the first of its range's materials held in
    // the bag, else the range's first. Refine takes the first matching range, rebuild the last.
    int32_t getRefiningCondition(const EquipItem* equip) const;
    int32_t getRebuildCondition(const EquipItem* equip) const;

    // The level the next enhance step reaches; wraps in 8 bits as the server's level does.
    static int8_t nextEnhanceLevel(int8_t strengthenLevel) { return static_cast<int8_t>(strengthenLevel + 1); }

private:
    static int32_t materialOf(const std::vector<int32_t>& ids);
    // The template's extraValue of the equipment, when its template is cached.
    static std::optional<int32_t> templateValue(const EquipItem* equip);

    std::optional<EnhanceList> m_enhanceDatas;
    std::optional<RebuildList> m_rebuildDatas;
    std::optional<RefiningList> m_refiningDatas;
};
