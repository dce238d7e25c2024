// Plugs the login screens into what leads to them from below: the SDK bridge's notifications,
// the account operations, the waiting layer's way back and the start scene's hand-over.
#pragma once

namespace cocos2d {
class CCNode;
}

namespace LoginRoad {
// Idempotent; makes the SDK bridge when it does not exist yet.
void install();
// Slides a fresh login view into the login scene, making the scene first when none exists.
void showLoginView();
// Whether the node is the own-account login screen (the back key asks to quit there).
bool isOwnAccountLogin(cocos2d::CCNode* node);
}  // namespace LoginRoad
