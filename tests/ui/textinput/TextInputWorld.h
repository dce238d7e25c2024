// The UI world of the edit box and text view tests, with the shared input bar dropped after each
// case, and helpers to reach the desktop edit field behind an edit box. These are widget tests:
// they place their widgets at exact sizes and read text views with custom properties (max length,
// place holder, content size) that no shipped layout holds, so they stay on UiWorld.
#pragma once
#include <string>

#include "UiWorld.h"
#include "ext/CCEditBox.h"

namespace textinputtest {

cocos2d::extension::CCEditBoxImplDesktop* fieldOf(cocos2d::extension::CCEditBox* box);
// Height of one line of the text views' label font (22-point Arial under the fixed metric).
float lineHeight();
std::string lines(int n);

class TextInputWorld : public uitest::UiWorld {
protected:
    void TearDown() override;
};

}  // namespace textinputtest
