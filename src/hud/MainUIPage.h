// The main HUD page. So far only what the window root needs: the page that exists, which it hides
// under modal windows and shows again. Its layout and contents come with the HUD itself.
#pragma once
#include "app/Singleton.h"
#include "core/CCLayer.h"

class MainUIPage : public cocos2d::CCLayer, public once_singleton<MainUIPage> {
public:
    CREATE_FUNC(MainUIPage)
    // The page when one has been made; never builds one (an entry screen has no HUD).
    static MainUIPage* existing() { return once_singleton<MainUIPage>::singleton; }
};
