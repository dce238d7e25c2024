/*
 * Keeps goods lists by shop id, detail texts by item id and one set of settings for the shop in
 * use, and works out names, icons, holdings and amounts for the currency kinds. Data is stored
 * first and posted last, because observers read the store while the post is still running. The
 * article kind takes its name, icon and count from the settings, so storeNpcShopInfo has to run
 * before it is asked for.
 */
#include "features/trade/shop/shop_manager.h"

#include <algorithm>
#include <limits>

#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/trade/shop/obj_int64_t.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "roles/Hero.h"

USING_NS_CC;

namespace {

void post(const char* name, long long value) {
    CCNotificationCenter::sharedNotificationCenter()->postNotification(name, obj_int64_t::create(value));
}

// The index of a kind's name in "titleHotIngot", or -1 when the name is not taken from there.
int currencyNameIndex(uint8_t kind) {
    // The kind is not the index: coin is kind 0 but sits at 1, and ingot is kind 2 but sits at 0.
    switch (kind) {
        case shop_manager::kCurrencyCoin: return 1;
        case shop_manager::kCurrencyCoinBill: return 2;
        case shop_manager::kCurrencyIngot: return 0;
        case shop_manager::kCurrencyBoundIngot: return 4;
        default: return -1;
    }
}

const char* currencyFrameName(uint8_t kind) {
    switch (kind) {
        case shop_manager::kCurrencyCoin: return "icon_game_coin.png";
        case shop_manager::kCurrencyCoinBill: return "icon_game_coin_bind.png";
        case shop_manager::kCurrencyIngot: return "icon_rmb.png";
        case shop_manager::kCurrencyBoundIngot: return "icon_rmb_bind.png";
        default: return nullptr;
    }
}

}  // namespace

shop_manager::GoodsList* shop_manager::get_shop_data(int shopId) {
    // std::map does not move its entries when others are added, so the returned address lasts
    // until this shop's entry is erased.
    auto found = m_goodsByShop.find(shopId);
    return found == m_goodsByShop.end() ? nullptr : &found->second;
}

void shop_manager::push_shop_data(int shopId, uint8_t refreshRate, GoodsList* goods) {
    if (goods) {
        for (const auto& record : *goods) {
            if (!record) continue;
            CCLog("%lld", static_cast<long long>(record->commodityId));
            CCLog("name %s", record->name.c_str());
            CCLog("simpleres %s", record->simpleRes.c_str());
            CCLog("%d", record->count);
            CCLog("real price %d", record->realPrice);
            CCLog("%d", record->currencyType);
            CCLog("activity %d", record->activity);
            CCLog("num %d", record->num);
            CCLog("color type %d", record->colorType);
        }
    }
    // The entry is refilled in place, so a window holding the list never points at a freed one.
    GoodsList& held = m_goodsByShop[shopId];
    // Frees the old records, so pointers to single goods end here although the list pointer stays
    // good. goods must not be this same list, or it would be emptied before its records are moved.
    held.clear();
    m_refreshRate = refreshRate;
    // With null goods the entry remains, so get_shop_data then returns an empty list and not null.
    if (goods) {
        held.reserve(goods->size());
        for (auto& record : *goods) {
            // Null records are left out here, which lets delectGoods read the held records without
            // a check.
            if (record) held.push_back(std::move(record));
        }
        goods->clear();
    }
    // Posted once the list and the rate are in place: MysteryShop::shopChanged reads the rate
    // during the post.
    post(kShopNotification, shopId);
}

void shop_manager::delectGoods(int shopId, const std::vector<int64_t>& goodsIds) {
    if (GoodsList* held = get_shop_data(shopId)) {
        for (int64_t id : goodsIds) {
            auto found = std::find_if(held->begin(), held->end(),
                                      [id](const std::unique_ptr<GameCommodity>& g) { return g->commodityId == id; });
            // Erasing frees the record and moves the later ones down, so an index taken earlier
            // may now name another goods. An id that is not found is passed over.
            if (found != held->end()) held->erase(found);
        }
    }
    post(kGoodsChangeNotification, shopId);
}

void shop_manager::clear_shop(int shopId) { m_goodsByShop.erase(shopId); }

void shop_manager::push_wait_data(int64_t itemId, int32_t iconId, const std::string& text) {
    m_waitData[itemId] = WaitData{iconId, text};
    post(kWaitDataNotification, itemId);
}

const shop_manager::WaitData* shop_manager::get_wait_data(int64_t itemId) const {
    auto found = m_waitData.find(itemId);
    // No method erases an entry, so the pointer lasts as long as the store, but a later push for
    // the same item overwrites what it points to.
    return found == m_waitData.end() ? nullptr : &found->second;
}

std::string shop_manager::getCurrencyName(uint8_t kind) const {
    if (kind == kCurrencyArticle || kind == kCurrencyMerit) return m_currencyArticleName;
    int index = currencyNameIndex(kind);
    if (index < 0) return std::string();
    return Strings::shared()->strForKey(kCurrencyNamesKey, index);
}

void shop_manager::setCurrencyIcon(CCSprite* sprite, uint8_t kind) {
    if (!sprite) return;
    // The merit kind takes the sprite off its parent; keep it alive until the fitting below.
    sprite->retain();
    if (const char* frameName = currencyFrameName(kind)) {
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName)) {
            sprite->setDisplayFrame(frame);
        } else {
            CCLog("currency icon missing: %s", frameName);
        }
    } else if (kind == kCurrencyArticle) {
        if (CCTexture2D* texture = BagDataManager::shared()->getImageByIconId(m_iconId, kIconPartWhole)) {
            sprite->setTexture(texture);
            const CCSize size = texture->getContentSize();
            // setTexture alone keeps the old rectangle; this one covers the whole new texture and
            // also sets the content size that the fitting below reads.
            sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
        }
    } else if (kind == kCurrencyMerit) {
        CCNode* parent = sprite->getParent();
        CCLabelBMFont* label = parent ? CCLabelBMFont::create(Strings::shared()->strForKey(kMeritIconKey), kMeritIconFont)
                                      : nullptr;
        // Without a parent or a font the sprite stays, so the money still has a mark beside it.
        if (label) {
            label->setAnchorPoint(CCPoint(0.5f, 0.5f));
            label->setPosition(CCPoint(102, 15));
            label->setScale(0.8f);
            parent->addChild(label);
            sprite->removeFromParent();
        }
    }
    // Content size leaves out the scale, so a repeated call does not shrink the icon further. A 50
    // by 50 icon gets 25 / 50 = 0.5; one no wider than 25 goes back to 1, in case an earlier icon
    // left another scale.
    const CCSize content = sprite->getContentSize();
    if (content.width > kIconSide) {
        // Fitted by height, as the icons are square; a flat one is fitted by its width instead.
        sprite->setScale(kIconSide / (content.height > 0 ? content.height : content.width));
    } else {
        sprite->setScale(1.0f);
    }
    sprite->release();
}

void shop_manager::storeNpcShopInfo(int32_t shopId, const std::string& shopName, int8_t secret, int8_t payOrder,
                                    int32_t articleId, const std::string& currencyArticleName, int32_t iconId) {
    CCLog("shopId:%d", shopId);
    CCLog("shopName:%s", shopName.c_str());
    CCLog("payOrder:%d", payOrder);
    CCLog("articleId:%d", articleId);
    CCLog("iconId:%d", iconId);
    set_article_id(articleId);
    // The signed byte is read as unsigned: -1 becomes 255, a kind none of the switches knows, so
    // it has no name, icon or holding.
    set_pay_order(static_cast<uint8_t>(payOrder));
    set_icon_id(iconId);
    setSecret(secret);
    setCurrencyArticleName(currencyArticleName);
}

std::optional<int64_t> shop_manager::getCurrencyHolding(uint8_t kind) const {
    Hero* hero = Hero::Instance();
    if (!hero || !hero->getInfo()) return std::nullopt;
    const AbstractPlayer& info = *hero->getInfo();
    switch (kind) {
        case kCurrencyCoin: return info.getGoldcoin();
        case kCurrencyCoinBill: return info.getGoldcoinBill();
        case kCurrencyIngot: return info.getGoldingot();
        case kCurrencyBoundIngot: return info.getGoldingotBind();
        case kCurrencyMerit: return info.getGongXunValue();
        case kCurrencyArticle:
            // A negative id means no article is set, which is kept apart from holding 0 of one.
            if (m_articleId < 0) return std::nullopt;
            return BagDataManager::shared()->getItemCountByArticleId(m_articleId);
        default: return std::nullopt;
    }
}

int shop_manager::getCurrencyPropertyId(uint8_t kind) {
    switch (kind) {
        case kCurrencyCoin: return 35;
        case kCurrencyCoinBill: return 36;
        case kCurrencyIngot: return 38;
        case kCurrencyBoundIngot: return 39;
        case kCurrencyMerit: return 47;
        // The article kind ends here too, because its holding is a count of bag items and not a
        // property of the hero.
        default: return -1;
    }
}

std::string shop_manager::amountText(long long value) {
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 2);
    // The first group takes the 1 to 3 digits left over, so no comma leads: 1234567 has lead 1 and
    // commas before indexes 1 and 4, while 123456 has lead 3 and one comma before index 3.
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i >= lead && (i - lead) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "- " + grouped : grouped;
}

long long shop_manager::totalAmount(long long count, long long price) {
    long long total = 0;
    // The builtin returns true when the product does not fit, and the signs then choose the end:
    // 4,000,000,000,000,000,000 x 3 gives the maximum, x -3 the minimum. A zero factor cannot
    // overflow, so comparing signs is enough.
    if (__builtin_mul_overflow(count, price, &total)) {
        return (count < 0) == (price < 0) ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    }
    return total;
}
