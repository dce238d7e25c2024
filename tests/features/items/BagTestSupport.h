// What the bag store's tests share: a world with the store, its templates and items made the way
// the decoders make them, and a recorder of the payloads of the store's notifications.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <type_traits>

#include "ShippedWorld.h"
#include "UiWorld.h"
#include "WireCodec.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "resources/ResManager.h"
#include "core/CCArray.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/RandomPickupManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/ShortGuideManager.h"
#include "roles/Hero.h"
#include "ui/TipsCenter.h"

namespace bagtest {

// One heard notification: for boxed ids and integers their value, for a guide check its
// second element, for a bag event its four fields.
struct Heard {
    std::string name;
    int64_t value = 0;
    int8_t container = 0;
    int32_t index = 0;
    int64_t itemId = 0;
    int64_t origItemId = 0;
};

// Listens under each name through a route object of its own, since one selector does not say
// which name it heard.
class PayloadRecorder {
public:
    ~PayloadRecorder() { stop(); }
    void listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto* route = new Route(this, name);
            cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
                route, callfuncO_selector(Route::heard), name, nullptr);
            m_routes.push_back(route);
        }
    }
    void stop() {
        for (Route* route : m_routes) {
            cocos2d::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(route);
            route->release();
        }
        m_routes.clear();
    }
    std::vector<Heard> of(const std::string& name) const {
        std::vector<Heard> out;
        for (const Heard& h : m_heard) {
            if (h.name == name) out.push_back(h);
        }
        return out;
    }

private:
    struct Route : cocos2d::CCObject {
        Route(PayloadRecorder* owner, std::string name) : owner(owner), name(std::move(name)) {}
        void heard(cocos2d::CCObject* object) {
            Heard h;
            h.name = name;
            if (auto* boxed = dynamic_cast<BoxedInt64*>(object)) h.value = boxed->getValue();
            if (auto* number = dynamic_cast<cocos2d::CCInteger*>(object)) h.value = number->getValue();
            if (auto* array = dynamic_cast<cocos2d::CCArray*>(object); array && array->count() == 2) {
                auto* kind = dynamic_cast<cocos2d::CCInteger*>(array->objectAtIndex(0));
                auto* value = dynamic_cast<cocos2d::CCInteger*>(array->objectAtIndex(1));
                if (kind && value) {
                    h.index = kind->getValue();
                    h.value = value->getValue();
                }
            }
            if (auto* event = dynamic_cast<BagEventObject*>(object)) {
                h.container = event->getContainerType();
                h.index = event->getIndex();
                h.itemId = event->getItemId();
                h.origItemId = event->getOrigItemId();
            }
            owner->m_heard.push_back(h);
        }
        PayloadRecorder* owner;
        std::string name;
    };
    std::vector<Route*> m_routes;
    std::vector<Heard> m_heard;
};

// On the bare UI world or on the shipped program (which drops the string table and the resource
// manager itself).
template <class World>
class BagWorldOn : public World {
protected:
    static constexpr bool kShipped = std::is_base_of_v<uitest::ShippedWorld, World>;
    void TearDown() override {
        m_heard.stop();
        BagDataManager::DestoryInstance();
        RandomPickupManager::DestoryInstance();
        ShortGuideManager::DestoryInstance();
        TipsCenter::DestoryInstance();
        NewGuideManager::DestoryInstance();
        Hero::clearInstance();
        Global::DestoryInstance();
        if constexpr (!kShipped) {
            Strings::purgeShared();
            ResManager::purgeShared();
        }
        World::TearDown();
    }

    BagDataManager* bag() { return BagDataManager::Instance(); }

    Article normal(int id, int8_t articleType = 0, const std::string& ui = "", int8_t type = 0) {
        Article a;
        a.setId(id);
        a.setArticleType(articleType);
        a.setUserInterface(ui);
        a.setType(type);
        return a;
    }
    EquipArticle equip(int id, int8_t part) {
        EquipArticle a;
        a.setId(id);
        a.setType(kArticleEquipable);
        a.setArticleType(1);
        a.setPart(part);
        return a;
    }
    UseableArticle useable(int id, int64_t coolDown, int16_t useLevel = 0, int8_t articleType = 5) {
        UseableArticle a;
        a.setId(id);
        a.setType(kArticleUsable);
        a.setArticleType(articleType);
        a.setCoolDown(coolDown);
        a.setUseLevel(useLevel);
        a.setName("Potion");
        return a;
    }
    // An owned item, handed to the store as the item answers do.
    long long item(long long itemId, int articleId, int16_t count = 1, int8_t binding = 0, int32_t useTime = 0) {
        auto* it = new Item();
        it->itemId = itemId;
        it->articleId = articleId;
        it->count = count;
        it->binding = binding;
        it->useTime = useTime;
        bag()->addItem(it);
        return itemId;
    }
    void setBag(std::vector<long long> ids) { bag()->setItemIdsInContainer(kContainerBag, ids); }

    PayloadRecorder& heard() { return m_heard; }

private:
    PayloadRecorder m_heard;
};

class BagWorld : public BagWorldOn<uitest::UiWorld> {};
class ShippedBagWorld : public BagWorldOn<uitest::ShippedWorld> {};

inline wire::Bytes int32Body(int32_t v) {
    wire::Bytes out;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(uint32_t(v) >> shift));
    return out;
}

}  // namespace bagtest
