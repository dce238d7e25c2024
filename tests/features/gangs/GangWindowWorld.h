// A dispatch world for the gang windows over the shipped program: the windows, the alerts, the gang
// and activity stores and the hero go after each case.
#pragma once

#include "ShippedHandlerWorld.h"
#include "features/activities/ActiveMgr.h"
#include "features/gangs/GangDataManager.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"

namespace handlertest {

class GangWindowWorld : public ShippedHandlerWorld {
protected:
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
