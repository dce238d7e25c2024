// A dispatch world for the gang windows over the shipped program: the windows, the alerts, the gang
// and activity stores and the hero go after each case.
#pragma once
#include <string>

#include "ShippedHandlerWorld.h"
#include "app/Strings.h"
#include "features/activities/ActiveMgr.h"
#include "features/gangs/GangDataManager.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"

namespace handlertest {

class GangWindowWorld : public ShippedHandlerWorld {
protected:
    // The shipped texts the windows show.
    static std::string gangText(const char* key) { return Strings::shared()->strForKey("gangText", key); }
    static std::string shippedText(const char* key) { return Strings::shared()->strForKey(key); }

    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        AlertView::Instance()->closeViewAndClearAllData();
        GangDataManager::DestoryInstance();
        ActiveMgr::DestoryInstance();
        NetworkLogic::setHandler(nullptr);
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }
};

}  // namespace handlertest
