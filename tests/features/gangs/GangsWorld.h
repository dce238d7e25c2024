// A UI world for the gang stores: the stores, the tip centre, the string table and the hero are
// dropped after each case, so every case starts with empty lists.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "NpkWriter.h"
#include "UiWorld.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/OrganizationManager.h"
#include "resources/ResManager.h"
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

class GangsWorld : public uitest::UiWorld {
protected:
    void TearDown() override {
        OrganizationManager::DestoryInstance();
        GangDataManager::DestoryInstance();
        Hero::clearInstance();
        TipsCenter::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }

    Hero* makeHero(int32_t id) {
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setId(id);
        return hero;
    }

    // A configuration package whose string table holds `entries` (plist dictionary body).
    void writeStrings(const std::string& entries) {
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        std::filesystem::create_directories(pack);
        std::ofstream(pack / "Strings.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" << entries
            << "</dict></plist>\n";
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
    }
};

}  // namespace gangtest
