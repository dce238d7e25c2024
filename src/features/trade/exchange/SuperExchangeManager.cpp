/*
 * Keeps the pushed entries by id along with the end time, and passes each change on to the view if
 * one is open.
 */
#include "features/trade/exchange/SuperExchangeManager.h"

#include "features/trade/exchange/SuperExchangeView.h"

namespace {

// Copies the elements out by value, skipping null ones, and empties the caller's list.
std::vector<ArticleElement> takeElements(SuperExchangeManager::Elements& list) {
    std::vector<ArticleElement> kept;
    kept.reserve(list.size());
    for (const auto& element : list) {
        if (element) kept.push_back(*element);
    }
    list.clear();
    return kept;
}

}  // namespace

SuperExchangeItem::SuperExchangeItem(std::vector<ArticleElement> give, std::vector<ArticleElement> get, int16_t id,
                                     int8_t vipLevel, int32_t cost, int8_t payWay, int8_t totalCount, int8_t usedCount)
    : m_give(std::move(give)),
      m_get(std::move(get)),
      m_id(id),
      m_vipLevel(vipLevel),
      m_cost(cost),
      m_payWay(payWay),
      m_totalCount(totalCount),
      m_usedCount(usedCount) {}

void SuperExchangeManager::updateEndTime(const std::string& text) {
    setEndTime(text);
    if (SuperExchangeView* view = SuperExchangeView::openedView) view->showEndTime(text);
}

void SuperExchangeManager::addNewItem(Elements& give, Elements& get, int16_t id, int8_t vipLevel, int32_t cost,
                                      int8_t payWay, int8_t totalCount, int8_t usedCount) {
    // An entry with a known id is destroyed here, so pointers from getItemById and references to
    // its lists do not outlast a new push of that id.
    m_items[id] = std::make_unique<SuperExchangeItem>(takeElements(give), takeElements(get), id, vipLevel, cost, payWay,
                                                      totalCount, usedCount);
    // The view gets only the id, so the entry is stored before the call.
    if (SuperExchangeView* view = SuperExchangeView::openedView) view->addCell(id);
}

// Null for an id that was not pushed; the lookup adds nothing to the map, as operator[] would.
const SuperExchangeItem* SuperExchangeManager::getItemById(int16_t id) const {
    auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second.get();
}
