// The recharge centre window. While it is on screen, RechargeCenter::openedView points at it, so
// the goods list is kept when the app goes to the background.
#pragma once
#include "core/CCLayer.h"

class RechargeCenter : public cocos2d::CCLayer {
public:
    static RechargeCenter* openedView;

    static RechargeCenter* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

protected:
    RechargeCenter() = default;
    ~RechargeCenter() override;
};
