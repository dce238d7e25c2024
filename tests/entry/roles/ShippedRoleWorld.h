// The role screens' world: the shipped program with a role list owned by the test, and a login
// scene running when a case asks for one. (RoleWorld.h is the former world on UiWorld, kept for the
// world entry handler tests until they move to the shipped program.)
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "ShippedWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "entry/login/LoginScene.h"
#include "entry/roles/GameChangeRole.h"
#include "entry/roles/GameCreateRole.h"
#include "ext/CCHttpClient.h"
#include "net/messages/WorldEntryMessages.h"
#include "platform/AccessPlatform.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResManager.h"
#include "resources/ResTextureCache.h"
#include "roles/Player.h"
#include "roles/RoleManager.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

namespace rolestest {

inline std::string plistDict(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

inline std::string keyArray(const std::string& key, const std::vector<std::string>& values) {
    std::string out = "<key>" + key + "</key><array>";
    for (const std::string& v : values) out += "<string>" + v + "</string>";
    return out + "</array>";
}

class ShippedRoleWorld : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        GameCreateRole::setRandomSource(nullptr);
        if (cocos2d::CCScene* scene = director()->getRunningScene()) scene->removeAllChildrenWithCleanup(true);
        AccessPlatform::purge();
        director()->purgeDirector();
        WaitingLayer::purgeInstance();
        AlertView::DestoryInstance();
        Global::Instance()->getRoleList().clear();
        m_roles.clear();
        RoleManager::DestoryInstance();
        CBAnimationManager::purgeAnimationManager();
        // The figures' sheets, loaded off stage.
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        Global::DestoryInstance();
        media_manager::DestoryInstance();
        player_setting_manager::DestoryInstance();
        DataCenter::DestoryInstance();
        cocos2d::extension::CCHttpClient::destroyInstance();
        ShippedWorld::TearDown();
    }

    // Time in frames of the fixture's 45 per second, rounded up.
    void advance(float seconds) { stepFrames(static_cast<unsigned>(seconds * 45) + 1); }

    // The shipped configuration package with a random-name list of the case's own ("" for none): the
    // name cases pick entries by pinned dice and need lists they can name, short and empty ones among them.
    void useOwnNames(const std::string& names) {
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "own-config";
        std::filesystem::remove_all(pack);
        std::filesystem::copy(std::string(CLIENT_SOURCE_DIR) + "/res/packages/config", pack);
        std::filesystem::remove(pack / "randRoleName.plist");
        if (!names.empty()) std::ofstream(pack / "randRoleName.plist") << names;
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
        ResManager::shared()->resetNpkData();
        Strings::purgeShared();
    }

    // n roles named "Role0".. with ids 100.., career i mod 4.
    void setRoles(int n) {
        Global::Instance()->getRoleList().clear();
        m_roles.clear();
        for (int i = 0; i < n; ++i) addRole(100 + i, "Role" + std::to_string(i), static_cast<int8_t>(i % 4));
    }
    PlayerBaseInfoPojo* addRole(int32_t id, const std::string& name, int8_t career) {
        auto role = std::make_unique<PlayerBaseInfoPojo>();
        role->setPlayerId(id);
        role->setName(name);
        role->setCareer(career);
        role->setSex(1);
        role->setLevel(static_cast<int16_t>(10 + id % 10));
        PlayerBaseInfoPojo* raw = role.get();
        m_roles.push_back(std::move(role));
        Global::Instance()->getRoleList().push_back(raw);
        return raw;
    }

    // The login scene running at the sequence (3: the server list was shown).
    LoginScene* runLoginScene(int sequence = 3) {
        cocos2d::CCScene* scene = LoginScene::scene(sequence);
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        director()->replaceScene(scene);
        stepFrames(2);
        EXPECT_NE(LoginScene::openedView, nullptr);
        return LoginScene::openedView;
    }

    // Every card's figure has its images.
    static void loadFigures(GameChangeRole* screen) {
        cocos2d::CCArray* cards = screen->getCards();
        for (unsigned i = 0; i < cards->count(); ++i) {
            auto* card = static_cast<RolePanel*>(cards->objectAtIndex(i));
            if (card->getFigure()) card->getFigure()->setDoingAnimation(true);
        }
    }

    // A role choice screen made from its layout and put on the running scene.
    GameChangeRole* screenOnStage() { return onStage(GameChangeRole::createCCBNode()); }

    template <class Screen>
    Screen* onStage(Screen* screen) {
        EXPECT_NE(screen, nullptr);
        if (screen) director()->getRunningScene()->addChild(screen);
        stepFrames(1);
        return screen;
    }

    std::vector<std::string> alertTexts() {
        std::vector<std::string> texts;
        if (AlertView* alerts = AlertView::existing()) {
            for (const AlertMsg& msg : alerts->queue()) texts.push_back(msg.text);
        }
        return texts;
    }

    std::vector<std::unique_ptr<PlayerBaseInfoPojo>> m_roles;
};

}  // namespace rolestest
