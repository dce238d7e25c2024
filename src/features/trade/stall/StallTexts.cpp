/*
 * Gives the stall windows their texts, the checks on a typed name and a tab bar with the switch
 * between two layers. Missing strings become empty ones, so callers need no null checks on texts.
 * No state is kept here.
 */
#include "features/trade/stall/StallTexts.h"

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "ui/widgets/UDStackSegment.h"

USING_NS_CC;

namespace stalltext {

std::string text(const char* key) {
    const char* found = Strings::shared()->strForKey(kTable, key);
    return found ? found : "";
}

std::string top(const char* key) {
    const char* found = Strings::shared()->strForKey(key);
    return found ? found : "";
}

std::vector<std::string> titles(const char* arrayKey) {
    std::vector<std::string> out;
    CCArray* array = Strings::shared()->strArrayForKey(arrayKey);
    if (!array) return out;
    for (unsigned i = 0; i < array->count(); ++i) {
        auto* title = dynamic_cast<CCString*>(array->objectAtIndex(i));
        // An entry that is no string still adds an empty title, so positions match those in the
        // array.
        out.emplace_back(title ? title->getCString() : "");
    }
    return out;
}

std::string trimmed(const std::string& name) {
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const size_t last = name.find_last_not_of(' ');
    // For " ab " first is 1 and last is 2, so two characters are kept.
    return name.substr(first, last - first + 1);
}

bool nameFits(const std::string& name) {
    // The limit goes in as 12 / 2 = 6, the number of multi-byte characters that fill a width of
    // 12.
    return Global::validateChineseName(name.c_str(), kNameMaxChars / 2, false);
}

UDStackSegment* addTabs(CCNode* window, UDStackSegmentDelegate* delegate, float fromTop) {
    static constexpr const char* kTabFont = "font/font_label.fnt";
    UDStackSegment* tabs = UDStackSegment::create(titles("stallTab"), false, 1, kTabFont, kTabFont, 1,
                                                  "cm_tab_btn_normal.png", "cm_tab_btn_selected.png");
    if (!tabs || !window) return tabs;
    tabs->setDelegate(delegate);
    // The y axis runs upward from the bottom, so in a window 400 high a distance of 82 from the
    // top gives y 318.
    tabs->setPosition(CCPoint(30, window->getContentSize().height - fromTop));
    window->addChild(tabs, 1);
    return tabs;
}

void showTabLayer(int tab, CCNode* goods, CCNode* pets) {
    // A tab other than 0 or 1 hides both layers.
    if (goods) goods->setVisible(tab == 0);
    if (pets) pets->setVisible(tab == 1);
}

}  // namespace stalltext
