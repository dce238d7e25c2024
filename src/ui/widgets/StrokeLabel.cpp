/*
 * Creates outlined labels and styles those that come from a layout file. During loading the "type"
 * property is only parsed into flags; the style is applied in onEnter, when handleStyle reads the
 * flags or, if there was no property, the tag. Labels created in code with a text get their
 * outline at once and carry a tag that keeps handleStyle away.
 */
#include "ui/widgets/StrokeLabel.h"

#include <string>

#include "app/GlobalUI.h"
#include "core/CCDictionary.h"
#include "ext/CCBValue.h"
#include "ext/CCNodeLoaderLibrary.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kStyleProperty = "type";
constexpr const char* kLoaderName = "StrokeLabel";

bool isDigits(const std::string& s) {
    // Nine digits at most, so that std::stoi cannot overflow: 999999999 still fits in an int.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}
}  // namespace

StrokeLabel* StrokeLabel::create() {
    StrokeLabel* label = new StrokeLabel();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

StrokeLabel* StrokeLabel::create(const char* text, const char* font, int32_t size, const ccColor3B& colour,
                                 const ccColor3B&) {
    StrokeLabel* label = new StrokeLabel();
    // A null text becomes an empty string and a null font becomes "Arial".
    if (!label->initWithString(text ? text : "", font ? font : "Arial", static_cast<float>(size))) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    // The tag lies above 99, so handleStyle leaves the label alone on entry. With the default tag
    // of -1 it would be treated as 10 and lose its own font.
    label->setTag(kCreatedTag);
    label->setColor(colour);
    label->addStroke();
    return label;
}

void StrokeLabel::addStroke() { AddStroke(this); }

void StrokeLabel::setStringByInt64(int64_t number) {
    if (number == m_lastNumber) return;
    m_lastNumber = number;
    setString(std::to_string(static_cast<long long>(number)).c_str());
}

void StrokeLabel::onEnter() {
    CCLabelTTF::onEnter();
    handleStyle();
}

bool StrokeLabel::onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) { return false; }

bool StrokeLabel::onAssignCCBCustomProperty(CCObject*, const char* name, CCBValue* value) {
    if (!name || !value || std::string(name) != kStyleProperty) return false;
    std::vector<std::string> items = clipStr(value->getStringValue(), ",");
    if (items.empty()) return false;
    // From here on the tag no longer counts, even if none of the items is known.
    m_useProperty = true;
    for (const std::string& item : items) {
        if (item == "stroke") {
            m_useStroke = true;
        } else if (item == "shadow") {
            // Items can be combined, as in "stroke,2", which sets the stroke flag and a size of 2;
            // an unknown item is skipped.
            m_useShadow = true;
        } else if (isDigits(item)) {
            m_strokeSize = std::stoi(item);
        }
    }
    // The loader is shared by the labels it builds, so the entry is removed once read and does not
    // stay behind for a later one.
    if (CCNodeLoader* loader = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(kLoaderName)) {
        if (CCDictionary* pending = loader->getCustomProperties()) pending->removeObjectForKey(kStyleProperty);
    }
    return true;
}

void StrokeLabel::handleStyle() {
    if (m_useProperty) {
        // The outline takes precedence: with both flags set no shadow is added.
        if (m_useStroke) {
            addStroke();
        } else if (m_useShadow) {
            enableShadow(CCSize(-2, 2), 255, 0);
        }
        return;
    }
    int tag = getTag();
    if (tag > 99) return;
    // A label without a tag has -1 and is treated as 10, which gives "Arial" with an outline.
    if (tag < 0) tag = 10;
    // The tens digit picks the style: 25 gives 2. Tags 0 to 9 and 40 to 99 change nothing.
    switch (tag / 10) {
        case 1:
            setFontName("Arial");
            addStroke();
            break;
        case 2:
            setFontName("Arial");
            break;
        case 3:
            addStroke();
            break;
        default:
            break;
    }
}
