/*
 * Applies the properties of a layout to freshly made nodes, one onHandleProp override per kind of
 * node. Each override casts the node to its own type, compares the property name with the ones it
 * knows, parses the JSON value through the ccbprop helpers and calls the matching setter. A known
 * name returns true even if its value was rejected; an unknown one goes to the parent loader, so
 * the chain ends in CCNodeLoader. Rejected values and missing files are reported through the
 * reader, and the node keeps what it had. The helpers in the unnamed namespace share frame lookup,
 * colour, opacity and blending between the loaders.
 */
#include "ext/CCStandardLoaders.h"

#include "ext/CCBProperties.h"
#include "ext/CCBReader.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSpriteFrameCache.h"

NS_CC_EXT_BEGIN
namespace {

using namespace ccbprop;

// A sprite frame by name; a missing one goes to the reader log and gives null.
CCSpriteFrame* frameNamed(CCBReader* reader, const char* property, const Json::Value& value) {
    std::string name;
    if (!text(value, name)) {
        // A value that is not text is logged apart from a name that is not in the cache, so the
        // log tells a malformed layout from a frame that was not loaded.
        reader->logLine(std::string("bad value for property \"") + property + "\" of class " +
                        reader->getCurrentClassName() + " (expected a frame name)");
        return nullptr;
    }
    // Looks only in the shared cache, so the sheet that holds the frame has to be loaded before
    // the layout is read.
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
    if (!frame)
        reader->logLine("missing frame \"" + name + "\" for property \"" + property + "\" of class " +
                        reader->getCurrentClassName());
    return frame;
}

// Colour and opacity, common to every node that has them.
bool colorProp(CCRGBAProtocol* rgba, const std::string& n, const Json::Value& value, bool& bad) {
    // Set on every path, so the caller may read it whenever the result is true. The result says
    // whether the name was claimed, while bad says whether its value failed to parse.
    bad = false;
    // Without a colour interface nothing is claimed, and the caller's next test gets the name.
    if (!rgba) return false;
    if (n == "color") {
        ccColor3B c{};
        if (color3(value, c)) rgba->setColor(c);
        else bad = true;
        // Claimed even when bad: returning false would pass the name on to the base loader as if
        // it were unknown here.
        return true;
    }
    if (n == "opacity") {
        unsigned char o = 0;
        if (byte(value, o)) rgba->setOpacity(o);
        else bad = true;
        return true;
    }
    return false;
}

// Same contract as colorProp: the result means the name was claimed, bad means the value was not
// usable.
bool blendProp(CCBlendProtocol* blend, const std::string& n, const Json::Value& value, bool& bad) {
    bad = false;
    if (!blend || n != "blend") return false;
    int src = 0, dst = 0;
    // The array and size tests come first so that elements are read only from a two-element array.
    // The u suffix selects the index overload of Json::Value, as a plain 0 could also be a null
    // key pointer. Negative factors are refused before the cast, which would turn -1 into
    // 4294967295; beyond that, the numbers are passed on unchecked.
    if (value.isArray() && value.size() == 2 && integer(value[0u], src) && integer(value[1u], dst) && src >= 0 &&
        dst >= 0)
        blend->setBlendFunc(ccBlendFunc{static_cast<unsigned int>(src), static_cast<unsigned int>(dst)});
    else
        bad = true;
    return true;
}

}  // namespace

bool CCSpriteLoader::onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                                  CCBReader* reader) {
    auto* sprite = static_cast<CCSprite*>(pNode);
    const std::string n = name;
    bool bad = false;
    if (n == "frame") {
        // A null frame was already logged by frameNamed, so the sprite just keeps its current one.
        if (CCSpriteFrame* frame = frameNamed(reader, name, value)) sprite->setDisplayFrame(frame);
    } else if (n == "flip") {
        bool x = false, y = false;
        // Both flags must parse before either is set, so [true, 5] cannot flip the sprite on one
        // axis only.
        if (value.isArray() && value.size() == 2 && boolean(value[0u], x) && boolean(value[1u], y)) {
            sprite->setFlipX(x);
            sprite->setFlipY(y);
        } else {
            badValue(reader, name, "[flipX, flipY]");
        }
    } else if (colorProp(sprite, n, value, bad) || blendProp(sprite, n, value, bad)) {
        // The || above stops at colorProp once it claims the name. That matters because blendProp
        // would clear bad again. The expected shape is chosen by name, and what is neither color
        // nor opacity here can only be blend.
        if (bad) badValue(reader, name, n == "color" ? "[r, g, b]" : n == "opacity" ? "0..255" : "[src, dst]");
    } else {
        return CCNodeLoader::onHandleProp(pNode, pParent, name, value, reader);
    }
    return true;
}

bool CCLayerLoader::onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                                 CCBReader* reader) {
    auto* layer = static_cast<CCLayer*>(pNode);
    const std::string n = name;
    if (n == "touchEnabled") {
        bool b = false;
        if (boolean(value, b)) layer->setTouchEnabled(b);
        else badValue(reader, name, "true or false");
    } else if (n == "keypadEnabled") {
        bool b = false;
        if (boolean(value, b)) layer->setKeypadEnabled(b);
        else badValue(reader, name, "true or false");
    } else if (n == "touchPriority") {
        int p = 0;
        // Any integer is taken, negative ones included; no range is enforced here.
        if (integer(value, p)) layer->setTouchPriority(p);
        else badValue(reader, name, "an integer");
    } else {
        return CCNodeLoader::onHandleProp(pNode, pParent, name, value, reader);
    }
    return true;
}

bool CCLayerColorLoader::onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                                      CCBReader* reader) {
    auto* layer = static_cast<CCLayerColor*>(pNode);
    const std::string n = name;
    bool bad = false;
    if (colorProp(layer, n, value, bad) || blendProp(layer, n, value, bad)) {
        if (bad) badValue(reader, name, n == "color" ? "[r, g, b]" : n == "opacity" ? "0..255" : "[src, dst]");
        return true;
    }
    // Goes to CCLayerLoader rather than CCNodeLoader, so the touch and keypad properties still
    // apply to a colour layer.
    return CCLayerLoader::onHandleProp(pNode, pParent, name, value, reader);
}

bool CCLabelTTFLoader::onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                                    CCBReader* reader) {
    auto* label = static_cast<CCLabelTTF*>(pNode);
    const std::string n = name;
    bool bad = false;
    std::string s;
    float f = 0;
    int i = 0;
    CCSize size;
    if (n == "string") {
        // Empty text is accepted here, whereas an empty font name below is refused.
        if (text(value, s)) label->setString(s.c_str());
        else badValue(reader, name, "text");
    } else if (n == "fontName") {
        if (text(value, s) && !s.empty()) label->setFontName(s.c_str());
        else badValue(reader, name, "a font name");
    } else if (n == "fontSize") {
        // Both ends are excluded: 0 and 1000 are refused, 0.5 and 999 pass.
        if (number(value, f) && f > 0 && f < 1000) label->setFontSize(f);
        else badValue(reader, name, "a size from 0 to 1000");
    } else if (n == "dimensions") {
        // Qualified because the local variable size hides the helper of the same name; the same
        // goes for rect and size in the loaders below.
        if (ccbprop::size(value, size)) label->setDimensions(size);
        else badValue(reader, name, "[width, height]");
    } else if (n == "hAlign") {
        // The range is checked before the cast, so that a number outside 0 to 2 never becomes an
        // enum value.
        if (integer(value, i) && i >= 0 && i <= 2) label->setHorizontalAlignment(static_cast<CCTextAlignment>(i));
        else badValue(reader, name, "0, 1 or 2");
    } else if (n == "vAlign") {
        if (integer(value, i) && i >= 0 && i <= 2)
            label->setVerticalAlignment(static_cast<CCVerticalTextAlignment>(i));
        else
            badValue(reader, name, "0, 1 or 2");
    } else if (colorProp(label, n, value, bad)) {
        if (bad) badValue(reader, name, n == "color" ? "[r, g, b]" : "0..255");
    } else {
        return CCNodeLoader::onHandleProp(pNode, pParent, name, value, reader);
    }
    return true;
}

bool CCLabelBMFontLoader::onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                                       CCBReader* reader) {
    auto* label = static_cast<CCLabelBMFont*>(pNode);
    const std::string n = name;
    bool bad = false;
    std::string s;
    if (n == "fntFile") {
        if (!text(value, s) || s.empty()) {
            badValue(reader, name, "a font file");
        } else if (!CCFileUtils::sharedFileUtils()->isFileExist(CCFileUtils::sharedFileUtils()->fullPathForFilename(s.c_str()))) {
            // The file is looked up before setFntFile is called, so a missing font leaves the
            // label's current one in place. The property still counts as handled.
            reader->logLine("missing font file \"" + s + "\" of class " + reader->getCurrentClassName());
        } else {
            label->setFntFile(s.c_str());
        }
    } else if (n == "string") {
        if (text(value, s)) label->setString(s.c_str());
        else badValue(reader, name, "text");
    } else if (colorProp(label, n, value, bad)) {
        if (bad) badValue(reader, name, n == "color" ? "[r, g, b]" : "0..255");
    } else {
        return CCNodeLoader::onHandleProp(pNode, pParent, name, value, reader);
    }
    return true;
}

bool CCScale9SpriteLoader::onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                                        CCBReader* reader) {
    auto* sprite = static_cast<CCScale9Sprite*>(pNode);
    const std::string n = name;
    bool bad = false;
    CCSize size;
    CCRect rect;
    if (n == "frame") {
        if (CCSpriteFrame* frame = frameNamed(reader, name, value)) sprite->setSpriteFrame(frame);
    } else if (n == "preferredSize") {
        if (ccbprop::size(value, size)) sprite->setPreferredSize(size);
        else badValue(reader, name, "[width, height]");
    } else if (n == "insets") {
        // The rectangle is passed on as x, y, width, height without being compared with the
        // frame's size.
        if (ccbprop::rect(value, rect)) sprite->setCapInsets(rect);
        else badValue(reader, name, "[x, y, width, height]");
    } else if (colorProp(sprite, n, value, bad)) {
        if (bad) badValue(reader, name, n == "color" ? "[r, g, b]" : "0..255");
    } else {
        return CCNodeLoader::onHandleProp(pNode, pParent, name, value, reader);
    }
    return true;
}

bool CCMenuItemImageLoader::onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                                         CCBReader* reader) {
    auto* item = static_cast<CCMenuItemImage*>(pNode);
    const std::string n = name;
    if (n == "normalFrame") {
        // The three frames are set independently: if one is missing, that state is left alone and
        // the other two can still be set.
        if (CCSpriteFrame* frame = frameNamed(reader, name, value)) item->setNormalSpriteFrame(frame);
    } else if (n == "selectedFrame") {
        if (CCSpriteFrame* frame = frameNamed(reader, name, value)) item->setSelectedSpriteFrame(frame);
    } else if (n == "disabledFrame") {
        if (CCSpriteFrame* frame = frameNamed(reader, name, value)) item->setDisabledSpriteFrame(frame);
    } else if (n == "enabled") {
        bool b = true;
        if (boolean(value, b)) item->setEnabled(b);
        else badValue(reader, name, "true or false");
    } else {
        return CCNodeLoader::onHandleProp(pNode, pParent, name, value, reader);
    }
    return true;
}

bool CCControlButtonLoader::onHandleProp(CCNode* pNode, CCNode* pParent, const char* name, const Json::Value& value,
                                         CCBReader* reader) {
    auto* button = static_cast<CCControlButton*>(pNode);
    const std::string n = name;
    std::string s;
    float f = 0;
    bool b = false;
    CCSize size;
    ccColor3B c{};
    if (n == "title") {
        // Only the normal state's title is set; the layout has no property here for the titles of
        // the other states.
        if (text(value, s)) button->setTitleForState(s, CCControlStateNormal);
        else badValue(reader, name, "text");
    } else if (n == "fontName" || n == "fontSize") {
        // The title label need not be a CCLabelTTF. With another kind, or none, a well-formed font
        // value is accepted but changes nothing.
        auto* label = dynamic_cast<CCLabelTTF*>(button->getTitleLabel());
        // Each branch tests the name together with the value, so a failed parse of either property
        // falls through to the shared error branch.
        if (n == "fontName" && text(value, s) && !s.empty()) {
            if (label) label->setFontName(s.c_str());
        } else if (n == "fontSize" && number(value, f) && f > 0 && f < 1000) {
            if (label) label->setFontSize(f);
        } else {
            badValue(reader, name, n == "fontName" ? "a font name" : "a size from 0 to 1000");
        }
        // The font was changed on the label directly, not through the button, so the button has to
        // be told to lay itself out again.
        button->needsLayout();
    } else if (n == "titleColor") {
        if (color3(value, c)) button->setTitleColorForState(c, CCControlStateNormal);
        else badValue(reader, name, "[r, g, b]");
    } else if (n == "background" || n == "backgroundHighlighted" || n == "backgroundDisabled") {
        // The three names differ only in the state they stand for; the last case needs no test,
        // since the branch admits no fourth name.
        CCControlState state = n == "background" ? CCControlStateNormal
                               : n == "backgroundHighlighted" ? CCControlStateHighlighted
                                                              : CCControlStateDisabled;
        // A new nine-part sprite is made for each state, so the states do not share one node even
        // when they name the same frame.
        if (CCSpriteFrame* frame = frameNamed(reader, name, value))
            button->setBackgroundSpriteForState(CCScale9Sprite::createWithSpriteFrame(frame), state);
    } else if (n == "preferredSize") {
        if (ccbprop::size(value, size)) button->setPreferredSize(size);
        else badValue(reader, name, "[width, height]");
    } else if (n == "zoomOnTouchDown") {
        if (boolean(value, b)) button->setZoomOnTouchDown(b);
        else badValue(reader, name, "true or false");
    } else if (n == "enabled") {
        if (boolean(value, b)) button->setEnabled(b);
        else badValue(reader, name, "true or false");
    } else if (n == "touchPriority") {
        int p = 0;
        if (integer(value, p)) button->setTouchPriority(p);
        else badValue(reader, name, "an integer");
    } else {
        return CCNodeLoader::onHandleProp(pNode, pParent, name, value, reader);
    }
    return true;
}

NS_CC_EXT_END
