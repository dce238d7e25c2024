// A world for the gang stores over the shipped program: the stores, the tip centre and the hero are
// dropped after each case, so every case starts with empty lists.
#pragma once
#include <string>

#include "ShippedWorld.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/OrganizationManager.h"
#include "roles/Hero.h"
#include "ui/TipsCenter.h"

namespace gangtest {

// Keeps the text objects of one notification ("" when the object is no text, "<none>" without one).
class TextCatcher : public cocos2d::CCObject {
public:
    explicit TextCatcher(const char* name) {
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(TextCatcher::heard), name, nullptr);
    }
    void stop() { cocos2d::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
    std::vector<std::string> texts;

private:
    void heard(cocos2d::CCObject* object) {
        auto* text = dynamic_cast<cocos2d::CCString*>(object);
        texts.push_back(!object ? "<none>" : text ? text->getCString() : "");
    }
};

class GangsWorld : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        OrganizationManager::DestoryInstance();
        GangDataManager::DestoryInstance();
        Hero::clearInstance();
        TipsCenter::DestoryInstance();
        ShippedWorld::TearDown();
    }

    Hero* makeHero(int32_t id) {
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setId(id);
        return hero;
    }
};

}  // namespace gangtest
