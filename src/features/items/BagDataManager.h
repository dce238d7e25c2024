// The client's mirror of the hero's items: templates by article id, owned items by item id and
// the id list of every container. Screens read item data only through it; it posts named
// notifications whenever something changes and sends the use request.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "core/CCObject.h"
#include "core/ccTypes.h"
#include "net/messages/ItemMessages.h"
#include "ui/widgets/ProgressBar.h"

// A reference-counted 64-bit value: item notifications carry item ids in it.
class BoxedInt64 : public cocos2d::CCObject {
public:
    static BoxedInt64* create(int64_t value);
    int64_t getValue() const { return m_value; }

private:
    int64_t m_value = 0;
};

enum kItemsContainerType : int {
    kContainerBag = 0,
    kContainerDepot = 1,
    kContainerEquipment = 2,
};

class BagDataManager : public Utility::Singleton<BagDataManager>, public ProgressBarDelegate {
public:
    static constexpr const char* kNewArticle = "newArticle";
    static constexpr const char* kNewItem = "newItem";
    static constexpr const char* kUseItem = "use_item";
    static constexpr const char* kArticleCold = "articleCold";
    static constexpr const char* kArticleColdCancel = "articleColdCancel";
    static constexpr int kUseAction = 10;
    static constexpr int kImmediateArticleType = 24;
    static constexpr int kEquipmentArticleType = 1;

    BagDataManager();
    ~BagDataManager() override;

    // Templates.
    Article* getArticleById(const int& id, bool request);
    Article* getNormalArticle(int id, bool request);
    EquipArticle* getEquipArticle(int id, bool request);
    UseableArticle* getUseableArticle(int id, bool request);
    Article* getArticleOfItem(int64_t itemId, bool request);
    void addNormalArticle(const Article& article);
    void addEquipArticle(const EquipArticle& article);
    void addUseableArticle(const UseableArticle& article);
    void requestArticleData(int id);
    bool isArticlePending(int id) const;
    static cocos2d::ccColor3B getTypeColor(int quality);

    // Items and containers.
    void addItem(Item* item);
    Item* getItem(long long id);
    std::vector<long long>* getItemIdsInContainer(kItemsContainerType type);
    void setItemIdsInContainer(kItemsContainerType type, std::vector<long long>& ids);
    long long setItemIdAtIndexInContainer(kItemsContainerType type, int index, long long itemId);
    int16_t getItemIndexInContainer(kItemsContainerType type, long long itemId);
    int16_t getItemIndexInbag(long long itemId) { return getItemIndexInContainer(kContainerBag, itemId); }
    bool isItemInContainer(kItemsContainerType type, long long itemId);
    bool isItemInBag(long long itemId);
    Item* getEquippedItemOnPart(int part);
    // Sum of the counts of the bag's items of that template.
    int getItemCountByArticleId(int articleId);
    // Ids in the container, in cell order, whose equipment template is for that part.
    std::vector<long long> getEquipItemsCountInContainerByPart(kItemsContainerType type, int part);

    // Use and cool-down.
    void useItemByItemId(long long itemId);
    void progressEndCallback(cocos2d::CCObject* object) override;
    bool isUseableArticleColding(int articleId);
    void makeArticleCold(int articleId);
    void cleanArticleCold(int articleId);
    int64_t getColdOriginTimeForArticel(int articleId) const;

    // The material number of the bag item a bag cell shows, -1 for anything else.
    static int materialOfCell(class UDPageCell* cell);
    // Hands materialOfCell to the sound manager when it exists.
    static void installMaterialLookup();

private:
    void sendUse(int32_t bagIndex, long long itemId);

    std::map<int, std::unique_ptr<Article>> m_normal;
    std::map<int, std::unique_ptr<EquipArticle>> m_equip;
    std::map<int, std::unique_ptr<UseableArticle>> m_useable;
    std::map<long long, std::unique_ptr<Item>> m_items;
    std::map<int, std::vector<long long>> m_containers;
    std::map<int, int64_t> m_lastUse;
    std::vector<int> m_pendingArticles;
};
