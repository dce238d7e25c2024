#include "features/activities/RechargeCenter.h"

#include <new>

RechargeCenter* RechargeCenter::openedView = nullptr;

RechargeCenter* RechargeCenter::create() {
    RechargeCenter* view = new (std::nothrow) RechargeCenter();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool RechargeCenter::init() { return cocos2d::CCLayer::init(); }

RechargeCenter::~RechargeCenter() {
    if (openedView == this) openedView = nullptr;
}

void RechargeCenter::onEnter() {
    cocos2d::CCLayer::onEnter();
    openedView = this;
}

void RechargeCenter::onExit() {
    if (openedView == this) openedView = nullptr;
    cocos2d::CCLayer::onExit();
}
