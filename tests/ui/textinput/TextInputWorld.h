// The UI world with the shared input bar dropped after each case, and helpers to reach the
// desktop edit field behind an edit box and to copy the shipped layouts into the case's root.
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
    // Copies res/ccb/ccb/<name>.ccbi of the source tree into the case's resource root.
    void shipLayout(const std::string& name);
    // A bitmap font of digits, ',', '-' and ' ', each 20 points wide, at font/digits.fnt.
    void writeDigitFont();
    static void addFrame(const char* name, float w, float h);
};

}  // namespace textinputtest
