/*
 * Keeps the three material tables the server sends and answers from them, together with the bag,
 * which article a piece of equipment needs. The setter replaces all three tables, asks for their
 * articles and then notifies; the queries just read. Before the first delivery they find nothing
 * and give null, false or kNoArticle. A step handed out by pointer stays owned by its table and
 * dies when the next delivery replaces it.
 */
#include "features/items/forging/ForgingDataManager.h"

#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"

USING_NS_CC;

// Record fields as the decoder names them: an enhance step is (level, two values the client
// never reads, material article id); a refine or rebuild range is (min, max, materials).
namespace {
int8_t stepLevel(const OutfitEnhanceData& r) { return r.value1; }
int32_t stepMaterial(const OutfitEnhanceData& r) { return r.value4; }
// Both bounds belong to the range: 10 to 20 holds 10 and 20 but not 21.
template <class Range>
bool rangeHolds(const Range& r, int32_t v) { return r.value1 <= v && v <= r.value2; }

void fetchArticle(int32_t articleId) {
    if (articleId != ForgingDataManager::kNoArticle) {
        BagDataManager::Instance()->getArticleById(articleId, true);
    }
}

template <class List>
void takeOver(std::optional<List>& stored, List& received) {
    if (!stored) stored.emplace();
    stored->clear();
    for (auto& record : received) {
        // Null records are dropped here, so the loops over the stored tables can dereference each
        // entry without a test.
        if (record) stored->push_back(std::move(record));
    }
    received.clear();
}
} // namespace

void ForgingDataManager::setEnhanceConditionList(EnhanceList& enhance, RebuildList& rebuild, RefiningList& refining)
{
    takeOver(m_enhanceDatas, enhance);
    takeOver(m_rebuildDatas, rebuild);
    takeOver(m_refiningDatas, refining);
    for (const auto& step : *m_enhanceDatas) fetchArticle(stepMaterial(*step));
    for (const auto& range : *m_rebuildDatas) {
        for (int32_t id : range->values) fetchArticle(id);
    }
    for (const auto& range : *m_refiningDatas) {
        for (int32_t id : range->values) fetchArticle(id);
    }
    // Observers run inside this call, so it comes after all three tables are in place.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kEnhanceConditions);
}

const OutfitEnhanceData* ForgingDataManager::getEnhanceCondition(int8_t level) const
{
    // Level 127 has no next step: adding 1 wraps to -128, which this test turns away.
    if (level <= 0 || !m_enhanceDatas) return nullptr;
    for (const auto& step : *m_enhanceDatas) {
        if (stepLevel(*step) == level) return step.get();
    }
    return nullptr;
}

bool ForgingDataManager::isEnhanceArticle(int32_t articleId) const
{
    if (!m_enhanceDatas) return false;
    for (const auto& step : *m_enhanceDatas) {
        if (stepMaterial(*step) == articleId) return true;
    }
    return false;
}

bool ForgingDataManager::isItemCanEnhance(long long itemId) const
{
    auto* equip = dynamic_cast<EquipItem*>(BagDataManager::Instance()->getItem(itemId));
    if (equip == nullptr) return false;
    const OutfitEnhanceData* step = getEnhanceCondition(nextEnhanceLevel(equip->strengthenLevel));
    return step != nullptr && BagDataManager::Instance()->getItemByArticleId(stepMaterial(*step)) != nullptr;
}

bool ForgingDataManager::hasEquipCanEnhance() const
{
    if (!m_enhanceDatas || m_enhanceDatas->empty()) return false;
    const std::vector<long long>* worn = BagDataManager::Instance()->getItemIdsInContainer(kContainerEquipment);
    if (worn == nullptr) return false;
    for (long long id : *worn) {
        if (id >= 0 && isItemCanEnhance(id)) return true;
    }
    return false;
}

std::optional<int32_t> ForgingDataManager::templateValue(const EquipItem* equip)
{
    // An absent value is kept apart from 0, which is an ordinary number to compare with the
    // ranges.
    if (equip == nullptr) return std::nullopt;
    const Article* article = BagDataManager::Instance()->getEquipArticle(equip->articleId, false);
    if (article == nullptr) return std::nullopt;
    return article->getExtraValue();
}

int32_t ForgingDataManager::materialOf(const std::vector<int32_t>& ids)
{
    if (ids.empty()) return kNoArticle;
    BagDataManager* bag = BagDataManager::Instance();
    // With ids 50 and 60 and just 60 in the bag, the result is 60; with neither held it is 50, so
    // the caller still learns which article is wanted.
    for (int32_t id : ids) {
        if (id != kNoArticle && bag->getItemByArticleId(id) != nullptr) return id;
    }
    return ids.front();
}

int32_t ForgingDataManager::getRefiningCondition(const EquipItem* equip) const
{
    if (!m_refiningDatas) return kNoArticle;
    const std::optional<int32_t> v = templateValue(equip);
    if (!v) return kNoArticle;
    for (const auto& range : *m_refiningDatas) {
        // Refine stops at the first match: with ranges 1 to 50 and 40 to 80, a value of 45 uses
        // the first, where rebuild would use the second.
        if (rangeHolds(*range, *v)) return materialOf(range->values);
    }
    return kNoArticle;
}

int32_t ForgingDataManager::getRebuildCondition(const EquipItem* equip) const
{
    if (!m_rebuildDatas) return kNoArticle;
    const std::optional<int32_t> v = templateValue(equip);
    if (!v) return kNoArticle;
    // Rebuild ranges may overlap; the last one that holds the value wins.
    const EquipmentRebuildData* last = nullptr;
    for (const auto& range : *m_rebuildDatas) {
        if (rangeHolds(*range, *v)) last = range.get();
    }
    if (last == nullptr) return kNoArticle;
    return materialOf(last->values);
}
