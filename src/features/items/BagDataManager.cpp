#include "features/items/BagDataManager.h"

#include <algorithm>

#include "app/Global.h"
#include "app/media_manager.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagItemCell.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/UIHandle.h"

USING_NS_CC;

namespace {
CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

template <class T>
T* findIn(std::map<int, std::unique_ptr<T>>& map, int id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}
}  // namespace

BoxedInt64* BoxedInt64::create(int64_t value) {
    auto* boxed = new BoxedInt64();
    boxed->m_value = value;
    boxed->autorelease();
    return boxed;
}

BagDataManager::BagDataManager() { installMaterialLookup(); }

void BagDataManager::installMaterialLookup() {
    // Bag cells sound their item's material; the lookup lives with the bag. The sound manager
    // is made at start-up; the store does not bring it to life on its own.
    if (media_manager* media = media_manager::existing()) media->setCellMaterialLookup(&BagDataManager::materialOfCell);
}

BagDataManager::~BagDataManager() {
    if (media_manager* media = media_manager::existing()) media->setCellMaterialLookup(nullptr);
}

int BagDataManager::materialOfCell(UDPageCell* cell) {
    auto* bagCell = dynamic_cast<BagItemCell*>(cell);
    if (!bagCell) return -1;
    BagDataManager* bag = existing();
    if (!bag) return -1;
    Item* item = bag->getItem(bagCell->getIdentifier());
    if (!item) return -1;
    Article* article = bag->getArticleById(item->articleId, false);
    return article ? article->getMaterial() : -1;
}

Article* BagDataManager::getArticleById(const int& id, bool request) {
    Article* article = findIn(m_normal, id);
    if (!article) article = findIn(m_equip, id);
    if (!article) article = findIn(m_useable, id);
    if (!article && request) requestArticleData(id);
    return article;
}

Article* BagDataManager::getNormalArticle(int id, bool request) {
    Article* article = findIn(m_normal, id);
    if (!article && request) requestArticleData(id);
    return article;
}

EquipArticle* BagDataManager::getEquipArticle(int id, bool request) {
    EquipArticle* article = findIn(m_equip, id);
    if (!article && request) requestArticleData(id);
    return article;
}

UseableArticle* BagDataManager::getUseableArticle(int id, bool request) {
    UseableArticle* article = findIn(m_useable, id);
    if (!article && request) requestArticleData(id);
    return article;
}

Article* BagDataManager::getArticleOfItem(int64_t itemId, bool request) {
    Item* item = getItem(itemId);
    return item ? getArticleById(item->articleId, request) : nullptr;
}

namespace {
template <class T>
void store(std::map<int, std::unique_ptr<T>>& map, const T& article, std::vector<int>& pending) {
    const int id = article.getId();
    map[id] = std::make_unique<T>(article);
    auto it = std::find(pending.begin(), pending.end(), id);
    if (it != pending.end()) pending.erase(it);
    center()->postNotification(BagDataManager::kNewArticle, CCInteger::create(id));
}
}  // namespace

void BagDataManager::addNormalArticle(const Article& article) { store(m_normal, article, m_pendingArticles); }
void BagDataManager::addEquipArticle(const EquipArticle& article) { store(m_equip, article, m_pendingArticles); }
void BagDataManager::addUseableArticle(const UseableArticle& article) { store(m_useable, article, m_pendingArticles); }

void BagDataManager::requestArticleData(int id) {
    if (id < 1) {
        CCLog("[WARNING] article id : %d invalid", id);
        return;
    }
    if (isArticlePending(id)) return;  // one request per id until it is answered
    m_pendingArticles.push_back(id);
    NetworkLogic::send_message(GameMessageFactory::construct_QUERY_ARTICLE_REQ(id));
}

bool BagDataManager::isArticlePending(int id) const {
    return std::find(m_pendingArticles.begin(), m_pendingArticles.end(), id) != m_pendingArticles.end();
}

ccColor3B BagDataManager::getTypeColor(int quality) {
    static const ccColor3B kColors[] = {{255, 255, 255}, {153, 255, 153}, {153, 255, 255},
                                        {255, 115, 115}, {204, 153, 255}, {204, 153, 255}};
    if (quality < 0 || quality > 5) {
        CCLog("color error");
        return kColors[0];
    }
    return kColors[quality];
}

void BagDataManager::addItem(Item* item) {
    if (!item) return;
    const long long id = item->itemId;
    const int articleId = item->articleId;
    m_items[id].reset(item);  // an older record under the same id goes
    center()->postNotification(kNewItem, BoxedInt64::create(id));
    if (!getArticleById(articleId, false)) requestArticleData(articleId);
}

Item* BagDataManager::getItem(long long id) {
    if (id == -1) return nullptr;
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

std::vector<long long>* BagDataManager::getItemIdsInContainer(kItemsContainerType type) {
    auto it = m_containers.find(type);
    return it == m_containers.end() ? nullptr : &it->second;
}

void BagDataManager::setItemIdsInContainer(kItemsContainerType type, std::vector<long long>& ids) {
    m_containers[type] = ids;
}

long long BagDataManager::setItemIdAtIndexInContainer(kItemsContainerType type, int index, long long itemId) {
    std::vector<long long>* ids = getItemIdsInContainer(type);
    if (!ids || index < 0 || static_cast<size_t>(index) >= ids->size()) return -1;
    long long previous = (*ids)[index];
    (*ids)[index] = itemId;
    return previous;
}

int16_t BagDataManager::getItemIndexInContainer(kItemsContainerType type, long long itemId) {
    std::vector<long long>* ids = getItemIdsInContainer(type);
    if (!ids || itemId == 0) return -1;
    auto it = std::find(ids->begin(), ids->end(), itemId);
    // Bag indexes travel as 16 bits; a container never holds more cells than that.
    if (it == ids->end() || it - ids->begin() > INT16_MAX) return -1;
    return static_cast<int16_t>(it - ids->begin());
}

bool BagDataManager::isItemInContainer(kItemsContainerType type, long long itemId) {
    return itemId > 0 && getItemIndexInContainer(type, itemId) >= 0;
}

bool BagDataManager::isItemInBag(long long itemId) {
    return itemId != -1 && getItemIndexInContainer(kContainerBag, itemId) >= 0;
}

Item* BagDataManager::getEquippedItemOnPart(int part) {
    std::vector<long long>* ids = getItemIdsInContainer(kContainerEquipment);
    if (!ids) return nullptr;
    for (long long id : *ids) {
        Item* item = getItem(id);
        if (!item) continue;
        EquipArticle* article = getEquipArticle(item->articleId, false);
        if (article && article->getPart() == part) return item;
    }
    return nullptr;
}

int BagDataManager::getItemCountByArticleId(int articleId) {
    std::vector<long long>* ids = getItemIdsInContainer(kContainerBag);
    if (!ids) return 0;
    int total = 0;
    for (long long id : *ids) {
        Item* item = getItem(id);
        if (item && item->articleId == articleId && item->count > 0) total += item->count;
    }
    return total;
}

std::vector<long long> BagDataManager::getEquipItemsCountInContainerByPart(kItemsContainerType type, int part) {
    std::vector<long long> found;
    std::vector<long long>* ids = getItemIdsInContainer(type);
    if (!ids) return found;
    for (long long id : *ids) {
        Item* item = getItem(id);
        if (!item) continue;
        EquipArticle* article = getEquipArticle(item->articleId, false);
        if (article && article->getPart() == part) found.push_back(id);
    }
    return found;
}

void BagDataManager::sendUse(int32_t bagIndex, long long itemId) {
    NetworkLogic::send_message(GameMessageFactory::construct_USE_ITEM_REQ(bagIndex));
    center()->postNotification(kUseItem, BoxedInt64::create(itemId));
}

void BagDataManager::useItemByItemId(long long itemId) {
    if (itemId == -1 || !isItemInBag(itemId)) return;
    Item* item = getItem(itemId);
    if (!item) return;
    const int articleId = item->articleId;
    if (isUseableArticleColding(articleId)) return;
    const int16_t index = getItemIndexInbag(itemId);
    if (item->useTime == 0) {
        CCLog("send use item message: %lld", itemId);
        sendUse(index, itemId);
        makeArticleCold(articleId);
        return;
    }
    if (Global::checkAction(kUseAction) != kActionAllowed) return;
    Article* article = getArticleById(articleId, false);
    ProgressBar* bar = ProgressBar::create(static_cast<float>(item->useTime),
                                           article ? article->getName().c_str() : "", kProgressItem);
    if (!bar) return;
    bar->setDelegate(this, CCInteger::create(index));
    bar->run();
}

void BagDataManager::progressEndCallback(CCObject* object) {
    auto* boxed = dynamic_cast<CCInteger*>(object);
    if (!boxed) return;
    const int index = boxed->getValue();
    std::vector<long long>* bag = getItemIdsInContainer(kContainerBag);
    const long long itemId = (bag && index >= 0 && static_cast<size_t>(index) < bag->size()) ? (*bag)[index] : -1;
    sendUse(index, itemId);
    if (Item* item = getItem(itemId)) makeArticleCold(item->articleId);
}

bool BagDataManager::isUseableArticleColding(int articleId) {
    UseableArticle* article = findIn(m_useable, articleId);
    if (!article) return false;
    return Global::getSystemTime() - getColdOriginTimeForArticel(articleId) < article->getCoolDown();
}

void BagDataManager::makeArticleCold(int articleId) {
    if (!findIn(m_useable, articleId)) return;
    center()->postNotification(kArticleCold, CCInteger::create(articleId));
    m_lastUse[articleId] = Global::getSystemTime();
}

void BagDataManager::cleanArticleCold(int articleId) {
    UseableArticle* article = findIn(m_useable, articleId);
    if (!article) return;
    m_lastUse[articleId] = Global::getSystemTime() - article->getCoolDown();
    center()->postNotification(kArticleColdCancel, CCInteger::create(articleId));
}

int64_t BagDataManager::getColdOriginTimeForArticel(int articleId) const {
    auto it = m_lastUse.find(articleId);
    return it == m_lastUse.end() ? 0 : it->second;
}
