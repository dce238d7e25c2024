/*
 * Stores article templates, owned items and the cell lists of containers, and answers questions
 * about them by id. An item names its template through articleId, so most queries go from a
 * container's ids to m_items and then to one of three template maps, passing over whatever has not
 * arrived yet. A missing template can be asked for over the network; its id stays pending until a
 * template with that id is stored, and storing it posts a notification. Using an item runs through
 * bag, cool-down and level checks, then sends at once or after a progress bar. In cell lists the
 * id -1 marks an empty cell.
 */
#include "features/items/BagDataManager.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "app/Global.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagItemCell.h"
#include "features/items/RandomPickupManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/ShortGuideManager.h"
#include "gfx/CCTextureCache.h"
#include "hud/DynamicMenu.h"
#include "hud/FeatureLinks.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/ArticleSprite.h"

USING_NS_CC;

namespace {
CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

// Looks up with find, so a miss leaves no null entry behind. The pointer still belongs to the map
// and ends when that entry is replaced.
template <class T>
T* findIn(std::map<int, std::unique_ptr<T>>& map, int id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}
}  // namespace

// The hooks capture nothing and ask existing() on each call, so they still work when the bag is
// gone.
BagDataManager::BagDataManager() {
    installMaterialLookup();
    installRoleLinks();
    // The main page checks the bag's room when it comes up.
    featureLinks.checkBagCapacity = [] {
        if (BagDataManager* bag = existing()) bag->checkCapacity();
    };
}

void BagDataManager::installRoleLinks() {
    // The hang-up's room check and the potion shortcuts; before a bag exists they see an empty one.
    roleLinks.bagFull = [] {
        BagDataManager* bag = existing();
        // No bag answers false here, while a bag without a list for kContainerBag counts as full
        // in isBagFull.
        return bag && bag->isBagFull();
    };
    roleLinks.articleCooling = [](int articleId) {
        BagDataManager* bag = existing();
        return bag && bag->isUseableArticleColding(articleId);
    };
    roleLinks.usableArticle = [](int articleId) -> UseableArticle* {
        BagDataManager* bag = existing();
        // Passing false keeps this question from sending a network query.
        return bag ? bag->getUseableArticle(articleId, false) : nullptr;
    };
    roleLinks.startArticleCooling = [](int articleId) {
        if (BagDataManager* bag = existing()) bag->setColdOriginTimeForArticle(articleId);
    };
}

void BagDataManager::installMaterialLookup() {
    // Bag cells sound their item's material; the lookup lives with the bag. The sound manager
    // is made at start-up; the store does not bring it to life on its own.
    if (media_manager* media = media_manager::existing()) media->setCellMaterialLookup(&BagDataManager::materialOfCell);
}

BagDataManager::~BagDataManager() {
    // Takes back the function pointer given out by installMaterialLookup; BagItemCell::init hands
    // it over again when the next cell is made.
    if (media_manager* media = media_manager::existing()) media->setCellMaterialLookup(nullptr);
}

int BagDataManager::materialOfCell(UDPageCell* cell) {
    auto* bagCell = dynamic_cast<BagItemCell*>(cell);
    if (!bagCell) return -1;
    BagDataManager* bag = existing();
    if (!bag) return -1;
    Item* item = bag->getItem(bagCell->getIdentifier());
    if (!item) return -1;
    // A template that is not stored gives -1 and no query goes out.
    Article* article = bag->getArticleById(item->articleId, false);
    return article ? article->getMaterial() : -1;
}

// Searches the normal, equipment and useable maps in that order, so an id present in two of them
// gives the earlier one. With request set, a miss in all three sends a query, yet this call still
// returns nullptr; the template is announced later through kNewArticle.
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

// Looks in the equipment map alone: an id stored as another kind counts as missing here.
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

int BagDataManager::getArticleTypeById(int id) {
    Article* article = getArticleById(id, false);
    return article ? article->getArticleType() : -1;
}

// Nullptr can mean an unknown item or a template not stored yet; only the second case can send a
// request.
Article* BagDataManager::getArticleOfItem(int64_t itemId, bool request) {
    Item* item = getItem(itemId);
    return item ? getArticleById(item->articleId, request) : nullptr;
}

namespace {
// Stores a copy of the template. A second one under the same id destroys the first, so template
// pointers from earlier lookups must not be kept across this call. Taking the id off the pending
// list lets requestArticleData ask for it again later.
template <class T>
void store(std::map<int, std::unique_ptr<T>>& map, const T& article, std::vector<int>& pending) {
    const int id = article.getId();
    map[id] = std::make_unique<T>(article);
    auto it = std::find(pending.begin(), pending.end(), id);
    if (it != pending.end()) pending.erase(it);
}
}  // namespace

void BagDataManager::addNormalArticle(const Article& article) {
    store(m_normal, article, m_pendingArticles);
    // Posted after storing, because observers such as BagItemCell::receivedArticleData look the
    // template up at once.
    postNewArticleNotifi(article.getId());
}

void BagDataManager::addEquipArticle(const EquipArticle& article) {
    store(m_equip, article, m_pendingArticles);
    postNewArticleNotifi(article.getId());
}

void BagDataManager::addUseableArticle(const UseableArticle& article) {
    store(m_useable, article, m_pendingArticles);
    postNewArticleNotifi(article.getId());
}

// The id travels as a CCInteger; BagItemCell::receivedArticleData casts to that type and ignores
// anything else.
void BagDataManager::postNewArticleNotifi(int id) { center()->postNotification(kNewArticle, CCInteger::create(id)); }

// Changes the stored template in place and posts no notification itself.
bool BagDataManager::setArticleDescription(int id, const std::string& text) {
    Article* article = getArticleById(id, false);
    if (!article) return false;
    article->setDescription(text);
    return true;
}

CCTexture2D* BagDataManager::getImageByIconId(int iconId, kIconPart part) {
    if (part != kIconPartWhole) return nullptr;
    static constexpr const char* kFallbackIcon = "icon/item/712.pvr.ccz";
    char name[64];
    // Integer division, so a run of neighbouring icon ids shares one image file.
    const int image = iconId / ArticleSprite::kIconsPerImage;
    std::snprintf(name, sizeof name, ArticleSprite::kTextureFormat, image);
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    // The cache returns an image it already holds, so asking again for the same name does not load
    // the file twice.
    if (CCTexture2D* texture = cache->addImage(name)) return texture;
    CCLog("can't find item icon: %d, %s, %d", iconId, name, image);
    // The fallback can fail to load as well, so callers must still check for null.
    return cache->addImage(kFallbackIcon);
}

// Works only with stored templates: an unknown id is logged and not requested.
CCTexture2D* BagDataManager::getImageByArticleId(int id, kIconPart part) {
    if (part != kIconPartWhole) return nullptr;
    Article* article = getArticleById(id, false);
    if (!article) {
        CCLog("article not found: %d", id);
        return nullptr;
    }
    return getImageByIconId(article->getIcon(), part);
}

CCTexture2D* BagDataManager::getImageByItemId(long long itemId, kIconPart part) {
    if (part != kIconPartWhole) return nullptr;
    Item* item = getItem(itemId);
    if (!item) {
        CCLog("item not found: %lld", itemId);
        return nullptr;
    }
    return getImageByArticleId(item->articleId, part);
}

void BagDataManager::requestArticleData(int id) {
    // Template ids start at 1, so 0 and the -1 of a cleared cell never reach the network.
    if (id < 1) {
        CCLog("[WARNING] article id : %d invalid", id);
        return;
    }
    if (isArticlePending(id)) return;  // one request per id until it is answered
    // The entry leaves through store or purgePersonalDatas; until then further requests for this
    // id are dropped.
    m_pendingArticles.push_back(id);
    NetworkLogic::send_message(GameMessageFactory::construct_QUERY_ARTICLE_REQ(id));
}

bool BagDataManager::isArticlePending(int id) const {
    return std::find(m_pendingArticles.begin(), m_pendingArticles.end(), id) != m_pendingArticles.end();
}

ccColor3B BagDataManager::getTypeColor(int quality) {
    static const ccColor3B kColors[] = {{255, 255, 255}, {153, 255, 153}, {153, 255, 255},
                                        {255, 115, 115}, {204, 153, 255}, {204, 153, 255}};
    // The table has six entries, 0 to 5, and the last two share a colour. Quality 6 or -1 is
    // logged and gets the white of entry 0.
    if (quality < 0 || quality > 5) {
        CCLog("color error");
        return kColors[0];
    }
    return kColors[quality];
}

void BagDataManager::sendGuideCheck(int articleId) {
    // Only the tutorial manager hears the check; the store does not bring it to life.
    NewGuideManager* guides = NewGuideManager::existing();
    if (!guides || guides->isAllGuideFinish()) return;
    // The list ends at nullptr. The kind of check comes first and the article id second.
    CCArray* check = CCArray::create(CCInteger::create(kGuideCheckItem), CCInteger::create(articleId), nullptr);
    Global::Instance()->sendGuideCheckNotify(check);
}

// Takes ownership of item, so the caller must not delete it. The record is stored before the
// notification so that observers can find it, and a missing template is requested last, which
// means a new item can be on screen before its template is known.
void BagDataManager::addItem(Item* item) {
    if (!item) return;
    // Both ids are copied up front, so the steps after the notification do not depend on the
    // record still being there.
    const long long id = item->itemId;
    const int articleId = item->articleId;
    auto& slot = m_items[id];
    // Resetting a unique_ptr to the pointer it already holds would delete the item and leave the
    // map with a dead pointer, hence the comparison.
    if (slot.get() != item) slot.reset(item);  // an older record under the same id goes
    center()->postNotification(kNewItem, BoxedInt64::create(id));
    sendGuideCheck(articleId);
    if (!getArticleById(articleId, false)) requestArticleData(articleId);
    ShortGuideManager::Instance()->checkShortGuideItem(articleId);
}

Item* BagDataManager::getItem(long long id) {
    // Lets callers pass cell ids straight in, empty cells included.
    if (id == -1) return nullptr;
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

// Null means the container was never set, which differs from a container with no cells. The
// pointer leads into m_containers and stays good until purgePersonalDatas clears the map.
std::vector<long long>* BagDataManager::getItemIdsInContainer(kItemsContainerType type) {
    auto it = m_containers.find(type);
    return it == m_containers.end() ? nullptr : &it->second;
}

int BagDataManager::getItemsCountInContainer(kItemsContainerType type) {
    std::vector<long long>* ids = getItemIdsInContainer(type);
    return ids ? static_cast<int>(ids->size()) : 0;
}

// Creates the container on first use and replaces its whole list; ids is only read. No
// notification is posted here.
void BagDataManager::setItemIdsInContainer(kItemsContainerType type, std::vector<long long>& ids) {
    std::vector<long long>& cells = m_containers[type];
    if (ids.size() > kMaxContainerCells) CCLog("container %d: %zu cells, kept %zu", int(type), ids.size(), kMaxContainerCells);
    // Ids past the limit are cut from the end: of 40000 ids the first 32767 stay.
    cells.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), kMaxContainerCells)));
}

// Returns the id that was in the cell. The result -1 can mean an empty cell or a refused index, so
// it does not prove that the write happened.
long long BagDataManager::setItemIdAtIndexInContainer(kItemsContainerType type, int index, long long itemId) {
    std::vector<long long>* ids = getItemIdsInContainer(type);
    if (!ids || index < 0 || static_cast<size_t>(index) >= ids->size()) return -1;
    long long previous = (*ids)[index];
    (*ids)[index] = itemId;
    return previous;
}

// Gives -1 for an empty cell as well as for a missing container or an index out of range.
long long BagDataManager::getItemIdAtIndexInContainer(kItemsContainerType type, int index) {
    std::vector<long long>* ids = getItemIdsInContainer(type);
    if (!ids || index < 0 || static_cast<size_t>(index) >= ids->size()) return -1;
    return (*ids)[index];
}

bool BagDataManager::extendContainer(kItemsContainerType type, int count) {
    std::vector<long long>* ids = getItemIdsInContainer(type);
    // A negative count must stop here, since the cast to size_t below would turn it into a huge
    // number.
    if (!ids || count <= 0) return false;
    // The subtraction cannot wrap as long as the list is within the limit, which
    // setItemIdsInContainer and this check keep. With 32760 cells, 7 more are accepted and 8 are
    // refused.
    if (static_cast<size_t>(count) > kMaxContainerCells - ids->size()) {
        CCLog("container %d cannot grow by %d cells", static_cast<int>(type), count);
        return false;
    }
    ids->insert(ids->end(), static_cast<size_t>(count), -1LL);
    return true;
}

// Returns the first match. Id 0 is refused, but -1 is searched like any other id and would give
// the first empty cell, so the yes-or-no wrappers rule it out themselves.
int16_t BagDataManager::getItemIndexInContainer(kItemsContainerType type, long long itemId) {
    std::vector<long long>* ids = getItemIdsInContainer(type);
    if (!ids || itemId == 0) return -1;
    auto it = std::find(ids->begin(), ids->end(), itemId);
    // With at most 32767 cells the highest index is 32766, which fits the 16-bit result.
    if (it == ids->end() || it - ids->begin() > INT16_MAX) return -1;
    return static_cast<int16_t>(it - ids->begin());
}

bool BagDataManager::isItemInContainer(kItemsContainerType type, long long itemId) {
    return itemId > 0 && getItemIndexInContainer(type, itemId) >= 0;
}

bool BagDataManager::isItemInBag(long long itemId) {
    // Without this test an id of -1 would match an empty cell and count as an item.
    return itemId != -1 && getItemIndexInContainer(kContainerBag, itemId) >= 0;
}

bool BagDataManager::isHaveItemIncontainer(kItemsContainerType type) {
    std::vector<long long>* ids = getItemIdsInContainer(type);
    return ids && std::any_of(ids->begin(), ids->end(), [](long long id) { return id != -1; });
}

// The bag is full when no cell holds -1. A list that is missing or has no cells therefore counts
// as full too.
bool BagDataManager::isBagFull() {
    std::vector<long long>* ids = getItemIdsInContainer(kContainerBag);
    return !ids || std::find(ids->begin(), ids->end(), -1LL) == ids->end();
}

int BagDataManager::get_bag_item_empty_count() {
    // Indexing creates an empty list when none was set; the answer is then 0, in line with
    // isBagFull.
    const std::vector<long long>& ids = m_containers[kContainerBag];
    return static_cast<int>(std::count(ids.begin(), ids.end(), -1LL));
}

// Sets the menu button from the present state on every call, but reacts to freed room only on the
// step from full to not full, which it sees by comparing with m_bagFull from the previous call.
void BagDataManager::checkCapacity() {
    const bool full = isBagFull();
    if (DynamicMenu* row = DynamicMenu::openedView) {
        if (full) {
            row->addButton(kDynamicMenuBagFull);
        } else {
            row->removeButton(kDynamicMenuBagFull);
        }
    }
    if (m_bagFull && !full) {
        // Without the roll manager no roll was ever held back.
        if (RandomPickupManager* rolls = RandomPickupManager::existing()) rolls->checkResevrdItems();
    }
    // Written last, so getLastBagFull still answers true while the held-back rolls are checked.
    m_bagFull = full;
}

// Returns the first match in cell order. A worn item whose equipment template is not stored is
// passed over, so nullptr does not prove that the part is bare.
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
        // Stacks of 5 and 3 give 8; a count of zero or less adds nothing and cannot lower the sum.
        if (item && item->articleId == articleId && item->count > 0) total += item->count;
    }
    return total;
}

// The lowest cell wins when several stacks share a template, so useItemByArticleId uses up that
// stack first.
Item* BagDataManager::getItemByArticleId(int articleId) {
    std::vector<long long>* ids = getItemIdsInContainer(kContainerBag);
    if (!ids) return nullptr;
    for (long long id : *ids) {
        Item* item = getItem(id);
        if (item && item->articleId == articleId) return item;
    }
    return nullptr;
}

// Returns the matching ids themselves; their number is the size of the vector.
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

// Compares the raw binding value and needs no template, so items whose template is still on its
// way are included.
std::vector<long long> BagDataManager::get_bag_item_ids(int binding) {
    std::vector<long long> found;
    std::vector<long long>* ids = getItemIdsInContainer(kContainerBag);
    if (!ids) return found;
    for (long long id : *ids) {
        Item* item = getItem(id);
        if (item && item->binding == binding) found.push_back(id);
    }
    return found;
}

// Common walk behind the filters below, for whichever container is given. Only a missing template
// is logged; empty cells and failed tests are skipped silently. The result is a copy of the ids,
// so a caller may change the container while going through it.
template <class Test>
std::vector<long long> BagDataManager::bagIdsWhere(kItemsContainerType type, Test test) {
    std::vector<long long> found;
    std::vector<long long>* ids = getItemIdsInContainer(type);
    if (!ids) return found;
    for (long long id : *ids) {
        Item* item = getItem(id);
        if (!item) continue;
        Article* article = getArticleById(item->articleId, false);
        if (!article) {
            CCLog("can't find article");
            continue;
        }
        if (test(*item, *article)) found.push_back(id);
    }
    return found;
}

std::vector<long long> BagDataManager::getItemsByArticleType(int articleType, bool notWorn) {
    return bagIdsWhere(kContainerBag, [&](const Item& item, const Article& article) {
        // With notWorn set, an id that also stands in the equipment container is left out.
        return article.getArticleType() == articleType && !(notWorn && isItemInContainer(kContainerEquipment, item.itemId));
    });
}

std::vector<long long> BagDataManager::getItemsByGroup(_ArticleUseGroup group) {
    auto typeIn = [](std::initializer_list<int> kinds) {
        // The capture copies only a view of the numbers. Their array lives until the end of the
        // full expression that calls typeIn, so the test must be used within that same return
        // statement and not kept.
        return [kinds](const Item&, const Article& article) {
            return std::find(kinds.begin(), kinds.end(), article.getArticleType()) != kinds.end();
        };
    };
    switch (group) {
        case kUseGroupMaterials:
            return bagIdsWhere(kContainerBag, typeIn({2, 3, 4, 8, 9, 10, 11, 12, 13}));
        case kUseGroupGems:
            return bagIdsWhere(kContainerBag, typeIn({14, 15, 17, 18, 19, 20, 21}));
        case kUseGroupUsable:
            return bagIdsWhere(kContainerBag, [&](const Item& item, const Article&) { return isItemUseable(item.itemId); });
        case kUseGroupUnbound:
            return bagIdsWhere(kContainerBag, [](const Item& item, const Article&) { return item.binding == 0; });
    }
    // Reached for a value outside the four groups.
    return {};
}

std::vector<long long> BagDataManager::getFilterItemsByType(kItemsContainerType type, bagFilterType filter) {
    // User-interface numbers of the filters 6 to 15, in filter order.
    static const char* const kInterfaceByFilter[] = {"1", "5", "4", "2", "3", "6", nullptr, "7", "8", "9"};
    const int f = static_cast<int>(filter);
    if (f < 0 || f > kBagFilterMax) return {};
    if (f <= 4) {
        // Filters 0 to 4 share one test, stricter than that of 5 and 12: the template must also be
        // present in the equipment map.
        return bagIdsWhere(type, [this](const Item& item, const Article& article) {
            return article.getType() == kArticleEquipable && getEquipArticle(item.articleId, false) != nullptr;
        });
    }
    if (f == 5 || f == 12) {
        return bagIdsWhere(type, [](const Item&, const Article& article) { return article.getType() == kArticleEquipable; });
    }
    // Filter 6 reads entry 0, "1", and filter 15 reads entry 9, "9". Filter 12 would read the null
    // entry, from which no string may be built, so it has to be handled before this line.
    const std::string wanted = kInterfaceByFilter[f - 6];
    return bagIdsWhere(type, [&](const Item&, const Article& article) { return article.getUserInterface() == wanted; });
}

std::string BagDataManager::useLevelText(int level) {
    // The table's text is data, never a printf format: only its first "%d" takes the level.
    static constexpr const char* kFallback = "Level %d is needed to use this item";
    const char* table = Strings::shared()->strForKey(kUseLevelLimitKey);
    std::string text = (table && *table) ? table : kFallback;
    const size_t at = text.find("%d");
    // Replaces the two characters of the marker: level 30 turns the fallback into "Level 30 is
    // needed to use this item". A text without the marker is shown as it stands.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(level));
    return text;
}

// The server is told the cell, while observers on the client get the item id, boxed as 64 bits.
void BagDataManager::sendUse(int32_t bagIndex, long long itemId) {
    NetworkLogic::send_message(GameMessageFactory::construct_USE_ITEM_REQ(bagIndex));
    center()->postNotification(kUseItem, BoxedInt64::create(itemId));
}

// Refuses silently when the item is not in the bag or its template is cooling, and with a tip when
// the hero's level is too low. A use time of 0 sends at once; otherwise a progress bar runs and
// progressEndCallback does the sending.
void BagDataManager::useItemByItemId(long long itemId) {
    if (itemId == -1 || !isItemInBag(itemId)) return;
    Item* item = getItem(itemId);
    if (!item) return;
    const int articleId = item->articleId;
    if (isUseableArticleColding(articleId)) return;
    // Only templates stored as useable have a level to check; other items go on without it.
    if (UseableArticle* useable = findIn(m_useable, articleId)) {
        Hero* hero = Hero::Instance();
        const PlayerBattleAgent* info = hero ? hero->getInfo() : nullptr;
        // Without hero data the level counts as 0, so an item with a use level of 1 or more is
        // refused.
        const int level = info ? info->getLevel() : 0;
        if (level < useable->getUseLevel()) {
            TipsCenter::Instance()->addMessage(useLevelText(useable->getUseLevel()), TipsCenter::kInstant);
            return;
        }
    }
    const int16_t index = getItemIndexInbag(itemId);
    if (item->useTime == 0) {
        CCLog("send use item message: %lld", itemId);
        sendUse(index, itemId);
        // The cool-down starts with the request, without waiting for an answer.
        makeArticleCold(articleId);
        return;
    }
    // Only timed use asks for permission to act; the instant path above has already returned.
    if (Global::checkAction(kUseAction) != kActionAllowed) return;
    Article* article = getArticleById(articleId, false);
    ProgressBar* bar = ProgressBar::create(static_cast<float>(item->useTime),
                                           article ? article->getName().c_str() : "", kProgressItem);
    if (!bar) return;
    // The bar carries the cell index, not the item id, and progressEndCallback unpacks it as a
    // CCInteger.
    bar->setDelegate(this, CCInteger::create(index));
    bar->run();
}

void BagDataManager::useItemByArticleId(int articleId) {
    if (Item* item = getItemByArticleId(articleId)) useItemByItemId(item->itemId);
}

// An empty cell or a bad index yields -1, which useItemByItemId ignores.
void BagDataManager::useItemAtIndex(int index) { useItemByItemId(getItemIdAtIndexInContainer(kContainerBag, index)); }

void BagDataManager::useNoticedItem(long long itemId, int index) {
    if (isItemInBag(itemId)) {
        useItemByItemId(itemId);
    } else {
        useItemAtIndex(index);
    }
}

void BagDataManager::progressEndCallback(CCObject* object) {
    auto* boxed = dynamic_cast<CCInteger*>(object);
    if (!boxed) return;
    const int index = boxed->getValue();
    // The cell is read again here, so the item lying in it when the bar ends is the one that
    // counts.
    const long long itemId = getItemIdAtIndexInContainer(kContainerBag, index);
    sendUse(index, itemId);
    if (Item* item = getItem(itemId)) makeArticleCold(item->articleId);
}

// The template must be in the useable map, so one that has not arrived counts as not usable.
bool BagDataManager::isArticleUseable(int articleId) {
    UseableArticle* article = findIn(m_useable, articleId);
    return article && article->getArticleType() != kNeverUsableArticleType;
}

bool BagDataManager::isItemUseable(long long itemId) {
    Item* item = getItem(itemId);
    return item && isArticleUseable(item->articleId);
}

// Cooling lasts while the time since the last use is below the cool-down, both in milliseconds.
// With a cool-down of 5000, an item used 3000 ago is cooling and one used 5000 ago is ready. An
// article never used has origin 0, so the whole clock value counts as elapsed.
bool BagDataManager::isUseableArticleColding(int articleId) {
    UseableArticle* article = findIn(m_useable, articleId);
    if (!article) return false;
    return Global::getSystemTime() - getColdOriginTimeForArticel(articleId) < article->getCoolDown();
}

// Posts before the new time is written, so an observer that asks for the remaining time inside its
// handler still sees the old one; BagItemCell::beginCold starts from the full cool-down instead.
void BagDataManager::makeArticleCold(int articleId) {
    if (!findIn(m_useable, articleId)) return;
    center()->postNotification(kArticleCold, CCInteger::create(articleId));
    setColdOriginTimeForArticle(articleId);
}

void BagDataManager::cleanArticleCold(int articleId) {
    UseableArticle* article = findIn(m_useable, articleId);
    if (!article) return;
    // Moves the last use back by exactly one cool-down. At clock 90000 with a cool-down of 30000
    // it becomes 60000; the elapsed 30000 is no longer below the cool-down, so the article is
    // ready.
    m_lastUse[articleId] = Global::getSystemTime() - article->getCoolDown();
    center()->postNotification(kArticleColdCancel, CCInteger::create(articleId));
}

int64_t BagDataManager::getColdOriginTimeForArticel(int articleId) const {
    auto it = m_lastUse.find(articleId);
    return it == m_lastUse.end() ? 0 : it->second;
}

void BagDataManager::setColdOriginTimeForArticle(int articleId) { m_lastUse[articleId] = Global::getSystemTime(); }

void BagDataManager::setCurOpeningGridData(int firstIndex, int remainingSeconds, int totalSeconds,
                                           const std::vector<int16_t>& prices) {
    // One value out of range resets the whole opening state, so index, times and prices are either
    // all set or all cleared.
    if (remainingSeconds < 1 || firstIndex < 0 || totalSeconds < 1) {
        m_openingIndex = -1;
        m_openingTotalSeconds = 0;
        m_openingEndTime = 0;
        m_openingPrices.clear();
    } else {
        m_openingIndex = firstIndex;
        m_openingTotalSeconds = totalSeconds;
        // Widened to 64 bits before multiplying, since a long wait in milliseconds would overflow
        // an int. 90 seconds left put the end 90000 after the server time.
        m_openingEndTime = Global::Instance()->getServerTime() + static_cast<int64_t>(remainingSeconds) * 1000;
        m_openingPrices = prices;
    }
    // Posted in both cases, so observers also hear that an opening has ended.
    center()->postNotification(kCurOpeningGrid);
}

// Total price of the first n grids. For prices 10, 20, 30 and n = 2 it is 30; n = 4 asks for more
// than is known and gives 0, not a partial sum.
int BagDataManager::getOpenGridPriceByNum(int n) const {
    if (n <= 0 || static_cast<size_t>(n) > m_openingPrices.size()) return 0;
    return std::accumulate(m_openingPrices.begin(), m_openingPrices.begin() + n, 0);
}

// List pointers from getItemIdsInContainer end here. Without a list isBagFull answers true, and
// with m_bagFull false the next checkCapacity cannot mistake a refilled bag for freed room.
void BagDataManager::purgePersonalDatas() {
    m_containers.clear();
    m_lastUse.clear();
    m_pendingArticles.clear();
    m_bagFull = false;
}
