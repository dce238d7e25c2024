// The first-recharge guide popup the server raises for a notable item before the first payment.
// So far only its single instance and its closing, which the tutorial needs when a guide starts;
// the layout, the reward cells and the avatar come with the popup's message.
#pragma once
#include "app/Singleton.h"
#include "core/CCNode.h"

class FirstPayGuideView : public cocos2d::CCNode, public once_singleton<FirstPayGuideView> {
public:
    CREATE_FUNC(FirstPayGuideView)

    // Closes the guide: removes it from its parent.
    void onExitView();
};
