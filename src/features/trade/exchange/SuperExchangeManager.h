// The super exchange of the bonus hub: entries that trade a set of items (and perhaps money) for
// another set, each perhaps for VIPs only, all running until one end time. The server pushes the
// entries one by one; the store keeps them by id and the open view shows them.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/messages/TradeMessages.h"

class SuperExchangeItem {
public:
    SuperExchangeItem(std::vector<ArticleElement> give, std::vector<ArticleElement> get, int16_t id, int8_t vipLevel,
                      int32_t cost, int8_t payWay, int8_t totalCount, int8_t usedCount);
    virtual ~SuperExchangeItem() = default;

    virtual std::vector<ArticleElement> getSrcArticleElements() const { return m_give; }
    virtual std::vector<ArticleElement> getResultArticleElements() const { return m_get; }
    virtual int16_t getId() const { return m_id; }
    virtual int8_t getVipLevel() const { return m_vipLevel; }
    virtual int32_t getCost() const { return m_cost; }
    virtual int8_t getPayWay() const { return m_payWay; }
    virtual int8_t getTotalCount() const { return m_totalCount; }
    virtual int8_t getUsedCount() const { return m_usedCount; }

    // Without copying: the rows read these on every redraw.
    const std::vector<ArticleElement>& give() const { return m_give; }
    const std::vector<ArticleElement>& get() const { return m_get; }

private:
    std::vector<ArticleElement> m_give;
    std::vector<ArticleElement> m_get;
    int16_t m_id;
    int8_t m_vipLevel;
    int32_t m_cost;
    int8_t m_payWay;
    int8_t m_totalCount;
    int8_t m_usedCount;
};

class SuperExchangeManager : public Utility::Singleton<SuperExchangeManager> {
public:
    using Elements = std::vector<std::unique_ptr<ArticleElement>>;

    SuperExchangeManager() = default;
    ~SuperExchangeManager() override = default;
    SuperExchangeManager(const SuperExchangeManager&) = delete;
    SuperExchangeManager& operator=(const SuperExchangeManager&) = delete;

    virtual const std::string& getEndTime() const { return m_endTime; }
    virtual void setEndTime(const std::string& text) { m_endTime = text; }

    // Keeps the end time and shows it in the open view.
    void updateEndTime(const std::string& text);
    // Keeps the entry (one with the same id is replaced) and shows it in the open view. The
    // lists are taken over and left empty.
    void addNewItem(Elements& give, Elements& get, int16_t id, int8_t vipLevel, int32_t cost, int8_t payWay,
                    int8_t totalCount, int8_t usedCount);
    const SuperExchangeItem* getItemById(int16_t id) const;
    // In id order.
    const std::map<int16_t, std::unique_ptr<SuperExchangeItem>>& items() const { return m_items; }

private:
    std::map<int16_t, std::unique_ptr<SuperExchangeItem>> m_items;
    std::string m_endTime;
};
