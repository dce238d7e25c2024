// The entry screens' world: the shipped program with the loopback account centre, the SDK kit in
// its logged-in state and a scripted game server.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "GameServer.h"
#include "ShippedWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "entry/login/AccessPlatformLogin.h"
#include "entry/login/LoginScene.h"
#include "entry/login/ServerList.h"
#include "ext/CCHttpClient.h"
#include "gfx/CCUserDefault.h"
#include "httpserver/HttpServer.h"
#include "net/NetworkLogic.h"
#include "platform/AccessPlatform.h"
#include "platform/AccountOperate.h"
#include "platform/sdkkit/IWendrelPlatform.h"
#include "platform/sdkkit/WendrelNotify.h"
#include "shell/DesktopShell.h"
#include "support/OpenedLinks.h"
#include "platform/sdkkit/WendrelPlatform.h"
#include "platform/sdkkit/wdl_EventSystem.h"
#include "platform/sdkkit/wdl_NetSystem.h"
#include "platform/sdkkit/wdl_PlatformControl.h"
#include "platform/sdkkit/wdl_UserInfo.h"
#include "resources/MapResManager.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

namespace logintest {

// A server-list document: zones of (name, [servers]), each server a JSON object text.
inline std::string serverJson(const std::string& id, const std::string& url, const std::string& state = "1",
                              const std::string& isNew = "0", const std::string& tips = "") {
    std::string s = "{\"name\":\"S" + id + "\",\"serverId\":\"" + id + "\",\"url\":\"" + url +
                    "\",\"roleNum\":\"0\",\"state\":\"" + state + "\",\"isNew\":\"" + isNew + "\"";
    if (!tips.empty()) s += ",\"serverStopTips\":\"" + tips + "\"";
    return s + "}";
}

inline std::string listJson(const std::vector<std::pair<std::string, std::vector<std::string>>>& zones) {
    std::string doc = "{\"code\":\"1\",\"servers\":[";
    for (size_t i = 0; i < zones.size(); ++i) {
        if (i) doc += ",";
        doc += "{\"name\":\"" + zones[i].first + "\",\"list\":[";
        for (size_t j = 0; j < zones[i].second.size(); ++j) doc += (j ? "," : "") + zones[i].second[j];
        doc += "]}";
    }
    return doc + "]}";
}

class LoginWorld : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        shell::DesktopShellSettings device;
        device.deviceParam = std::string("{\"deviceId\":\"dev-42\"}");
        shell::DesktopShell::shared().setSettings(device);
        resetState();
        config(true);
        sp_platform::setJavaCallBack(&LoginWorld::onJava, this);
        sp_platform::WendrelPlatform::setSdkInit(true);
        sp_platform::wdl_UserInfo::GetSingleton()->modify([](sp_platform::wdl_UserInfo::Fields& f) {
            f.user.userId = "u42";
            f.token.loginToken = "tok+en";
        });
        http.route("/user/sdkLogin", [this](const testpeer::HttpRequest& r) {
            record(r);
            return testpeer::HttpResponse::text(200, sdkLoginAnswer, "application/json");
        });
        http.route("/app/getServerList", [this](const testpeer::HttpRequest& r) {
            record(r);
            return testpeer::HttpResponse::text(200, serverListAnswer, "application/json");
        });
        ASSERT_NE(game.start(), 0);
    }

    void TearDown() override {
        shell::DesktopShell::shared().setSettings(shell::DesktopShellSettings());
        ServerList::joinConnectThread();
        NetworkLogic::shutdown();
        game.stop();
        cocos2d::extension::CCHttpClient::destroyInstance();
        director()->purgeDirector();
        resetState();
        sp_platform::setJavaCallBack(nullptr, nullptr);
        ShippedWorld::TearDown();
    }

    void resetState() {
        AccessPlatformLogin::purge();
        AccessPlatformLogin::password.clear();
        AccessPlatform::purge();
        Hero::clearInstance();
        WaitingLayer::purgeInstance();
        AlertView::DestoryInstance();
        media_manager::DestoryInstance();
        Utility::Singleton<player_setting_manager>::DestoryInstance();
        Global::DestoryInstance();
        DataCenter::DestoryInstance();
        MapResManager::DestoryInstance();
        cocos2d::CCUserDefault::purgeSharedUserDefault();
        sp_platform::wdl_PlatformControl::destroySingleton();
        http_net::wdl_NetSystem::destroySingleton();
        http_net::wdl_EventSystem::destroySingleton();
        sp_platform::Platform_Android::destroySingleton();
        sp_platform::wdl_UserInfo::DestroySingleton();
        sp_platform::WendrelPlatform::setSdkInit(false);
    }

    void config(bool checked, const std::string& appId = "9", int need2ndRes = 0) {
        std::string text = "{\"server\":\"" + http.baseUrl() + "/\",\"gameId\":\"7\",\"appId\":\"" + appId +
                           "\",\"serverlistMinVer_a\":\"1\",\"serverlistMaxVer_a\":\"3\",\"need_2nd_res\":" +
                           std::to_string(need2ndRes) + "}";
        ASSERT_TRUE(Global::Instance()->applyConfig(text.data(), text.size()));
    }

    // Runs frames, letting every HTTP answer in flight arrive first.
    void pump(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (auto* client = cocos2d::extension::CCHttpClient::getInstance(); client->pendingCount()) {
                client->waitForAllResponses(60000);
            }
            stepFrames(1);
        }
    }

    // A login scene on the stage for the sequence, with its first screen slid in.
    LoginScene* runLoginScene(int sequence = -1) {
        cocos2d::CCScene* scene = LoginScene::scene(sequence);
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        director()->replaceScene(scene);
        stepFrames(2);
        return LoginScene::singleton;
    }

    // The server list slid into a running login scene from the given document.
    ServerList* showServerList(const std::string& doc) {
        serverListAnswer = doc;
        Json::Value root;
        Json::Reader().parse(doc, root);
        Global::Instance()->getServerList() = root;
        LoginScene* scene = LoginScene::singleton;
        if (!scene) scene = runLoginScene();
        ServerList* list = ServerList::createCCBNode();
        EXPECT_NE(list, nullptr);
        if (scene && list) scene->toLeft(list);
        stepFrames(30);
        return list;
    }

    std::vector<std::string> alertTexts() {
        std::vector<std::string> out;
        if (AlertView* alerts = AlertView::existing()) {
            for (const AlertMsg& msg : alerts->queue()) out.push_back(msg.text);
        }
        return out;
    }

    std::vector<testpeer::HttpRequest> requests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

    static void push(int type, int code, const std::string& message = "") {
        AccessPlatform::noticeCallBack(sp_platform::_wendrel_CallBackNotifyData{code, type, message},
                                       AccessPlatform::existing());
    }

    // Links and web views land here: no browser starts.
    testpeer::OpenedLinks openedLinks;
    testpeer::HttpServer http;
    GameServer game;
    std::string sdkLoginAnswer = "{\"errorCode\":1,\"promptMsg\":\"sess-pass\"}";
    std::string serverListAnswer;
    std::vector<std::string> java;

private:
    static void onJava(const std::string& text, void* user) {
        static_cast<LoginWorld*>(user)->java.push_back(text);
    }
    void record(const testpeer::HttpRequest& r) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(r);
    }
    std::mutex m_mutex;
    std::vector<testpeer::HttpRequest> m_requests;
};

}  // namespace logintest
