// The prompt for a notable new item, near the lower right of the screen. So far only its single
// instance and its closing, which the tutorial needs before it dims the screen; the layout, the
// item cell and the use-on-touch come with the prompt's message.
#pragma once
#include "app/Singleton.h"
#include "core/CCNode.h"

class NewGoodThingPrompt : public cocos2d::CCNode, public once_singleton<NewGoodThingPrompt> {
public:
    CREATE_FUNC(NewGoodThingPrompt)

    // Removes the prompt from the screen.
    void onExitView();
};
