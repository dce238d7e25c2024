// The role screens' world: the UI fixture with the string table and the random-name list in a
// real configuration package, the shipped layouts, plain frames for the art, a role list owned by
// the test, and a login scene running when a case asks for one.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "UiFrames.h"
#include "UiWorld.h"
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

// Builds a world for role screens out of files and singletons: text helpers assemble property
// lists, SetUp writes a configuration package, layouts and placeholder frames, and TearDown takes
// the singletons down again. Cases then fill the role list, start the login scene or put a choice
// screen on stage, and step frames to let things happen. The fixture owns the roles, while the
// global list only points at them, so the list is emptied before the roles are freed.
inline std::string shipped(const std::string& relative) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + relative, std::ios::binary);
    std::stringstream text;
    // A file that cannot be opened inserts nothing, so the result is an empty string and not an
    // error.
    text << in.rdbuf();
    return text.str();
}

// The body goes in as it stands, without escaping, so keys and values must not contain characters
// special to XML such as & or <.
inline std::string plistDict(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

inline std::string keyString(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

// An empty vector still writes the key with an empty array, which a reader can tell from a key
// that is missing.
inline std::string keyArray(const std::string& key, const std::vector<std::string>& values) {
    std::string out = "<key>" + key + "</key><array>";
    for (const std::string& v : values) out += "<string>" + v + "</string>";
    return out + "</array>";
}

// A fixture that overrides SetUp or TearDown must call these: SetUp before its own steps, TearDown
// after them.
class RoleWorld : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        ResManager::registerCCBClass();
        // Written before any case runs, so screens find the string table and the name list; a case
        // may call it again with another list.
        writePackage(defaultNames());
        for (const char* layout : {"ccb/ccb/GameChangeRole.ccbi", "ccb/ccb/RolePanel.ccbi", "ccb/ccb/GameCreateRole.ccbi",
                                   "ccb/ccb/LoginScene.ccbi", "ccb/ccb/ServerList.ccbi",
                                   "landingrole/landingRole_0.ccbi", "landingrole/landingRole_1.ccbi",
                                   "landingrole/landingRole_2.ccbi", "landingrole/landingRole_3.ccbi"}) {
            writeFile(layout, shipped(layout));
        }
        // A still crane: the flying one is the login scene's own business.
        writeFile("ccb/ccb/crane.ccbi", "{\"format\": \"layout/1\", \"root\": {\"class\": \"CCNode\"}}");
        for (const char* frame : {RolePanel::kFrame, RolePanel::kChosenFrame, RolePanel::kBackdropFrame,
                                  RolePanel::kMarkFrame, GameChangeRole::kCreateFrame}) {
            uitest::addFrame(frame, 60, 60);
        }
        // Dice frames are numbered from 1 and the last number is included, unlike the careers
        // below, which start at 0.
        for (int i = 1; i <= GameCreateRole::kDiceFrames; ++i) {
            char name[32];
            // The constant is itself the format string and takes the number. Names are cut at 31
            // characters, the buffer less its terminator.
            std::snprintf(name, sizeof name, GameCreateRole::kDiceFrame, i);
            uitest::addFrame(name, 40, 40);
        }
        for (int career = 0; career < 4; ++career) {
            char name[32];
            std::snprintf(name, sizeof name, GameCreateRole::kCareerTipFrame, career);
            // Widths run from 100 to 103, so the tip of one career can be told from another by its
            // size alone.
            uitest::addFrame(name, 100 + career, 50);
        }
    }

    void TearDown() override {
        // A pinned source may hold a pointer to the fixture, so it goes first.
        GameCreateRole::setRandomSource(nullptr);
        // Screens are cleaned up while the managers destroyed further down still exist.
        if (cocos2d::CCScene* scene = director()->getRunningScene()) scene->removeAllChildrenWithCleanup(true);
        AccessPlatform::purge();
        director()->purgeDirector();
        WaitingLayer::purgeInstance();
        AlertView::DestoryInstance();
        // The global list holds bare pointers into m_roles, so it is cleared before the roles are
        // freed and before Global itself is destroyed.
        Global::Instance()->getRoleList().clear();
        m_roles.clear();
        RoleManager::DestoryInstance();
        CBAnimationManager::purgeAnimationManager();
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        Global::DestoryInstance();
        media_manager::DestoryInstance();
        player_setting_manager::DestoryInstance();
        DataCenter::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        cocos2d::extension::CCHttpClient::destroyInstance();
        // The base goes last, since SetUp built everything else on top of it.
        UiWorld::TearDown();
    }

    // Time in frames of the fixture's 45 per second, rounded up.
    void advance(float seconds) { stepFrames(static_cast<unsigned>(seconds * 45) + 1); }

    static std::string defaultNames() {
        return plistDict(keyArray("first_name", {"Li", "Wang"}) + keyArray("mid_name", {"Xiao", "Da"}) +
                         keyArray("dl_name", {"Long", "Hu", "Feng"}));
    }

    // Can be called at any time to swap the name list; the string table stays the same. Objects
    // that already took values from the old package are not refreshed here.
    void writePackage(const std::string& names) {
        fixtures::NpkWriter package(27);
        package.add("Strings.plist",
                    plistDict(keyArray("careerMgr", {"Sword", "Bow", "Staff", "Fist"}) + keyString("enterGame", "Entering") +
                              keyString("wait", "Waiting") + keyString("delRole", "Delete %s? (%d)") +
                              keyString("roleTooMany", "Too many roles") + keyString("roleNameUnvalid", "Bad name ") +
                              keyString("inputRoleName", "Type a name") + keyString("roleNameLong", "Too long") +
                              keyString("roleNameShort", "Too short") + keyString("roleCreating", "Creating") +
                              keyString("chinese_space", "\xE3\x80\x80") + keyString("reqServerFail", "No answer") +
                              keyString("serverNoRes", "Server unreachable") +
                              "<key>placeHolder</key><dict>" + keyString("inputRoleName", "Name here") + "</dict>"),
                    0x1010);
        // With no names the entry is left out entirely, so looking the list up fails instead of
        // giving an empty dictionary.
        if (!names.empty()) package.add("randRoleName.plist", names, 0x1010);
        std::vector<uint8_t> bytes = package.build();
        // Built from a range and not from a C string, so zero bytes in the package do not cut it
        // short.
        writeFile("data/config.cmd", std::string(bytes.begin(), bytes.end()));
        // Both caches must go after the file is written; otherwise the old package and the old
        // strings could still be served.
        ResManager::shared()->resetNpkData();
        Strings::purgeShared();
    }

    // n roles named "Role0".. with ids 100.., career i mod 4.
    void setRoles(int n) {
        // Pointers are dropped before their owners, so the list never refers to freed roles.
        // Pointers returned by earlier addRole calls are invalid from here on.
        Global::Instance()->getRoleList().clear();
        m_roles.clear();
        // With n = 5 the last role is "Role4" with id 104 and career 0, as 4 mod 4 starts the
        // careers again.
        for (int i = 0; i < n; ++i) addRole(100 + i, "Role" + std::to_string(i), static_cast<int8_t>(i % 4));
    }
    // Returns a borrowed pointer, good until the next setRoles or TearDown. Later additions do not
    // move the role, because the vector holds only owning pointers.
    PlayerBaseInfoPojo* addRole(int32_t id, const std::string& name, int8_t career) {
        auto role = std::make_unique<PlayerBaseInfoPojo>();
        role->setPlayerId(id);
        role->setName(name);
        role->setCareer(career);
        role->setSex(1);
        // The level follows the last digit of the id: id 103 gives 10 + 3 = 13.
        role->setLevel(static_cast<int16_t>(10 + id % 10));
        // Taken before the move below, which leaves role empty.
        PlayerBaseInfoPojo* raw = role.get();
        m_roles.push_back(std::move(role));
        Global::Instance()->getRoleList().push_back(raw);
        return raw;
    }

    // The login scene running at the sequence (3: the server list was shown).
    LoginScene* runLoginScene(int sequence = 3) {
        cocos2d::CCScene* scene = LoginScene::scene(sequence);
        EXPECT_NE(scene, nullptr);
        // EXPECT_NE records the failure but carries on, and ASSERT_NE cannot be used in a function
        // that returns a value. Callers therefore have to check for null.
        if (!scene) return nullptr;
        director()->replaceScene(scene);
        // The director switches scenes on a frame, not inside replaceScene, so openedView is read
        // only after stepping.
        stepFrames(2);
        EXPECT_NE(LoginScene::openedView, nullptr);
        return LoginScene::openedView;
    }

    // Every card's figure has its images.
    static void loadFigures(GameChangeRole* screen) {
        cocos2d::CCArray* cards = screen->getCards();
        for (unsigned i = 0; i < cards->count(); ++i) {
            // The cast is unchecked and relies on the array holding nothing but RolePanel objects.
            auto* card = static_cast<RolePanel*>(cards->objectAtIndex(i));
            if (card->getFigure()) card->getFigure()->setDoingAnimation(true);
        }
    }

    // A role choice screen made from its layout and put on the running scene.
    GameChangeRole* screenOnStage() {
        // The loader has to be registered before the layout is read, since the reader finds the
        // class through it.
        registerLayoutClass<GameChangeRoleLoader>(GameChangeRole::kClassName);
        GameChangeRole* screen = GameChangeRole::createFile(GameChangeRole::kClassName, GameChangeRole::kFolder);
        EXPECT_NE(screen, nullptr);
        // Needs a running scene; after a null screen the frame is still stepped and null is
        // returned.
        if (screen) director()->getRunningScene()->addChild(screen);
        stepFrames(1);
        return screen;
    }

    std::vector<std::string> alertTexts() {
        std::vector<std::string> texts;
        // With no alert view there is nothing to read and the result is empty, the same as for an
        // empty queue.
        if (AlertView* alerts = AlertView::existing()) {
            for (const AlertMsg& msg : alerts->queue()) texts.push_back(msg.text);
        }
        return texts;
    }

    // Owns the roles that the global list points at; change the two together.
    std::vector<std::unique_ptr<PlayerBaseInfoPojo>> m_roles;
};

}  // namespace rolestest
