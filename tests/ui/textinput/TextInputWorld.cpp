/*
 * Finds the desktop field behind an edit box, measures a text line, builds numbered sample lines
 * and drops the shared objects after a case.
 */
#include "TextInputWorld.h"

#include "app/Strings.h"
#include "gfx/CCLabelTTF.h"
#include "resources/ResManager.h"
#include "ui/widgets/InputBar.h"
#include "ui/widgets/UDTextView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace textinputtest {

CCEditBoxImplDesktop* fieldOf(CCEditBox* box) {
    // A null box gives null, so callers can ask before the bar exists.
    return box ? dynamic_cast<CCEditBoxImplDesktop*>(box->getEditBoxImpl()) : nullptr;
}

float lineHeight() {
    CCLabelTTF* label = CCLabelTTF::create("x", UDTextView::kFontName, UDTextView::kFontSize);
    return label->getContentSize().height;
}

std::string lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += (i > 1 ? "\n" : "") + std::string("line ") + std::to_string(i);
    return text;
}

void TextInputWorld::TearDown() {
    // Shared objects are dropped before the base takes its world down, so none carries over into
    // the next case.
    InputBar::purgeShared();
    Strings::purgeShared();
    ResManager::purgeShared();
    uitest::UiWorld::TearDown();
}

}  // namespace textinputtest
