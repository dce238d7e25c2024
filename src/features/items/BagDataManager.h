// The client's mirror of the hero's items: templates by article id, owned items by item id and
// the id list of every container. Screens read item data only through it; it posts named
// notifications whenever something changes and sends the use request.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/BoxedInt64.h"
#include "app/Singleton.h"
#include "core/CCObject.h"
#include "core/ccTypes.h"
#include "hud/FeatureLinks.h"
#include "net/messages/ForgingMessages.h"
#include "net/messages/ItemMessages.h"
#include "roles/RoleLinks.h"
#include "roles/ProgressBar.h"

namespace cocos2d {
class CCTexture2D;
}  // namespace cocos2d

enum kItemsContainerType : int {
    kContainerBag = 0,
    kContainerDepot = 1,
    kContainerEquipment = 2,
    kContainerBuyBox = 3,
    kContainerStoveInput = 4,
    kContainerStoveOutput = 6,
    kContainerPlayerShopFirst = 50,
    kContainerPlayerShopLast = 54,
};

// Which picture of an article's icon; only the whole icon is served.
enum kIconPart : int {
    kIconPartWhole = 0,
};

// The bag window's filters: 0 to 4 worn-equipment kinds, 5 and 12 equipable goods, the rest
// by the template's user-interface number.
enum bagFilterType : int {
    kBagFilterMax = 15,
};

enum _ArticleUseGroup : int {
    kUseGroupMaterials = 0,
    kUseGroupGems = 1,
    kUseGroupUsable = 2,
    kUseGroupUnbound = 3,
};

class BagDataManager : public Utility::Singleton<BagDataManager>, public ProgressBarDelegate {
public:
    static constexpr const char* kNewArticle = "newArticle";
    static constexpr const char* kNewItem = "newItem";
    static constexpr const char* kItemChange = hud::kItemChangeNotice;
    static constexpr const char* kBagChange = "bagChange";
    static constexpr const char* kUseItem = "use_item";
    static constexpr const char* kArticleCold = "articleCold";
    static constexpr const char* kArticleColdCancel = kArticleColdCancelNotification;
    static constexpr const char* kArticleDes = "articleDes";
    static constexpr const char* kCurOpeningGrid = "cur_opening_grid";
    static constexpr const char* kUseLevelLimitKey = "itemUseLevelLimit";
    static constexpr int kUseAction = 10;
    static constexpr int kImmediateArticleType = 24;
    static constexpr int kNeverUsableArticleType = 23;
    static constexpr int kEquipmentArticleType = 1;
    static constexpr int kGuideCheckItem = 1;
    // Cell indexes travel as 16 bits, so no container grows past that.
    static constexpr size_t kMaxContainerCells = 32767;

    BagDataManager();
    ~BagDataManager() override;

    // Templates.
    Article* getArticleById(const int& id, bool request);
    Article* getNormalArticle(int id, bool request);
    EquipArticle* getEquipArticle(int id, bool request);
    UseableArticle* getUseableArticle(int id, bool request);
    int getArticleTypeById(int id);
    Article* getArticleOfItem(int64_t itemId, bool request);
    void addNormalArticle(const Article& article);
    void addEquipArticle(const EquipArticle& article);
    void addUseableArticle(const UseableArticle& article);
    void postNewArticleNotifi(int id);
    void requestArticleData(int id);
    bool isArticlePending(int id) const;
    // A template's long description arrived; false when the template is not stored.
    bool setArticleDescription(int id, const std::string& text);
    cocos2d::CCTexture2D* getImageByIconId(int iconId, kIconPart part);
    cocos2d::CCTexture2D* getImageByArticleId(int id, kIconPart part);
    cocos2d::CCTexture2D* getImageByItemId(long long itemId, kIconPart part);
    static cocos2d::ccColor3B getTypeColor(int quality);

    // Items and containers.
    void addItem(Item* item);
    Item* getItem(long long id);
    std::vector<long long>* getItemIdsInContainer(kItemsContainerType type);
    int getItemsCountInContainer(kItemsContainerType type);
    void setItemIdsInContainer(kItemsContainerType type, std::vector<long long>& ids);
    long long setItemIdAtIndexInContainer(kItemsContainerType type, int index, long long itemId);
    long long getItemIdAtIndexInContainer(kItemsContainerType type, int index);
    // Appends empty cells to a container that exists; false when it does not or would grow
    // past the cell limit.
    bool extendContainer(kItemsContainerType type, int count);
    int16_t getItemIndexInContainer(kItemsContainerType type, long long itemId);
    int16_t getItemIndexInbag(long long itemId) { return getItemIndexInContainer(kContainerBag, itemId); }
    bool isItemInContainer(kItemsContainerType type, long long itemId);
    bool isItemInBag(long long itemId);
    bool isHaveItemIncontainer(kItemsContainerType type);
    bool isBagFull();
    int get_bag_item_empty_count();
    void checkCapacity();
    bool getLastBagFull() const { return m_bagFull; }
    Item* getEquippedItemOnPart(int part);
    // Sum of the counts of the bag's items of that template.
    int getItemCountByArticleId(int articleId);
    Item* getItemByArticleId(int articleId);
    // Ids in the container, in cell order, whose equipment template is for that part.
    std::vector<long long> getEquipItemsCountInContainerByPart(kItemsContainerType type, int part);
    std::vector<long long> get_bag_item_ids(int binding);
    std::vector<long long> getItemsByArticleType(int articleType, bool notWorn);
    std::vector<long long> getItemsByGroup(_ArticleUseGroup group);
    std::vector<long long> getFilterItemsByType(kItemsContainerType type, bagFilterType filter);

    // Use and cool-down.
    void useItemByItemId(long long itemId);
    void useItemByArticleId(int articleId);
    void useItemAtIndex(int index);
    // A notice's item: used where it lies now, since sorting makes the notice's cell number stale;
    // an item no longer in the bag list falls back to that cell number.
    void useNoticedItem(long long itemId, int index);
    void progressEndCallback(cocos2d::CCObject* object) override;
    bool isArticleUseable(int articleId);
    bool isItemUseable(long long itemId);
    bool isUseableArticleColding(int articleId);
    // The tip shown when the hero's level is below the template's use level.
    static std::string useLevelText(int level);
    void makeArticleCold(int articleId);
    void cleanArticleCold(int articleId);
    int64_t getColdOriginTimeForArticel(int articleId) const;
    void setColdOriginTimeForArticle(int articleId);

    // Grid opening and repair.
    void setCurOpeningGridData(int firstIndex, int remainingSeconds, int totalSeconds, const std::vector<int16_t>& prices);
    int getOpenGridPriceByNum(int n) const;
    int getOpeningGridIndex() const { return m_openingIndex; }
    int getOpeningGridTotalSeconds() const { return m_openingTotalSeconds; }
    int64_t getOpeningGridEndTime() const { return m_openingEndTime; }
    const std::vector<int16_t>& getOpeningGridPrices() const { return m_openingPrices; }
    virtual bool getNeedRepair() const { return m_needRepair; }
    virtual void setNeedRepair(bool needRepair) { m_needRepair = needRepair; }

    // Leaving the game scene: containers, cool-downs, pending requests and the full flag go;
    // items, templates, the repair flag and the opening state stay.
    void purgePersonalDatas();

    // The material number of the bag item a bag cell shows, -1 for anything else.
    static int materialOfCell(class UDPageCell* cell);
    // Hands materialOfCell to the sound manager when it exists.
    static void installMaterialLookup();
    // Answers the roles' questions about the bag (src/roles/RoleLinks.h).
    static void installRoleLinks();

private:
    void sendUse(int32_t bagIndex, long long itemId);
    void sendGuideCheck(int articleId);
    // Bag ids, in cell order, whose stored template passes the test; others are logged and skipped.
    template <class Test>
    std::vector<long long> bagIdsWhere(kItemsContainerType type, Test test);

    std::map<int, std::unique_ptr<Article>> m_normal;
    std::map<int, std::unique_ptr<EquipArticle>> m_equip;
    std::map<int, std::unique_ptr<UseableArticle>> m_useable;
    std::map<long long, std::unique_ptr<Item>> m_items;
    std::map<int, std::vector<long long>> m_containers;
    std::map<int, int64_t> m_lastUse;
    std::vector<int> m_pendingArticles;
    bool m_bagFull = false;
    bool m_needRepair = false;
    int m_openingIndex = -1;
    int m_openingTotalSeconds = 0;
    int64_t m_openingEndTime = 0;
    std::vector<int16_t> m_openingPrices;
};
