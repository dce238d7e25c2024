/*
 * Draws a number as a row of digit sprites inside one batch node. The constructor sees to it that
 * the sheet's frames are in the shared cache, and initNumber loads the texture and stores the
 * format options. setNumber then turns the number into text, looks up a frame for each character
 * and lays the sprites out from left to right. A change of number or colour rebuilds the whole
 * row.
 */
#include "ui/widgets/SpriteBatchNumber.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ccMacros.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;

namespace {
// Indexed by sbNumberColor, so the order must match the enum: kSbRed is 2 and gives 'r'.
constexpr const char* kColourLetters = "wyrgb";

void ensureSheetLoaded() {
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    // One frame stands for the whole sheet, so the file is read only while that frame is not in
    // the cache.
    if (frames->spriteFrameByName("w_0.png")) return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    if (files->isFileExist(files->fullPathForFilename(SpriteBatchNumber::kSheet))) frames->addSpriteFramesWithFile(SpriteBatchNumber::kSheet);
}
}  // namespace

SpriteBatchNumber::SpriteBatchNumber() { ensureSheetLoaded(); }

SpriteBatchNumber* SpriteBatchNumber::create(int32_t number, sbNumberColor colour) {
    return create(number, colour, false, 0, 0);
}

SpriteBatchNumber* SpriteBatchNumber::create(int32_t number, sbNumberColor colour, bool plus, uint8_t minDigits,
                                             int32_t spacing) {
    SpriteBatchNumber* node = new SpriteBatchNumber();
    if (node->initNumber(number, colour, plus, minDigits, spacing)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool SpriteBatchNumber::initNumber(int32_t number, sbNumberColor colour, bool plus, uint8_t minDigits, int32_t spacing) {
    if (!initWithFile(kTexture, kDefaultSpriteBatchCapacity)) return false;
    // The options have to be stored before setNumber, which reads them while it lays out the
    // digits.
    m_plus = plus;
    m_minDigits = minDigits;
    m_spacing = spacing;
    setNumber(number, colour);
    return true;
}

void SpriteBatchNumber::setNumber(int32_t number) { setNumber(number, m_colour); }

void SpriteBatchNumber::setNumber(int32_t number, sbNumberColor colour) {
    // The flag lets the first call through: a white -1 equals the fields' initial values and would
    // otherwise be taken as already drawn.
    if (m_shown && number == m_number && colour == m_colour) return;
    m_shown = true;
    removeAllChildrenWithCleanup(true);
    m_colour = colour;
    m_number = number;

    char text[32];
    // The plus is written only together with a minimum of digits: 7 with the plus and three digits
    // becomes "+007".
    if (m_minDigits > 0) {
        std::snprintf(text, sizeof text, "%s%0*d", m_plus ? "+" : "", static_cast<int>(m_minDigits), number);
    } else {
        std::snprintf(text, sizeof text, "%d", number);
    }
    int index = static_cast<int>(colour);
    // A colour outside the enum falls back to white, which keeps the index inside the string.
    char letter = kColourLetters[(index >= 0 && index <= 4) ? index : 0];
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    float width = 0, height = 0;
    for (const char* c = text; *c; ++c) {
        char name[16];
        std::snprintf(name, sizeof name, "%c_%c.png", letter, *c);
        CCSpriteFrame* frame = frames->spriteFrameByName(name);
        if (!frame) {
            CCLog("[WARN] can't find number %s", name);
            // A character without a frame is skipped and takes up no width.
            continue;
        }
        CCSprite* digit = CCSprite::createWithSpriteFrame(frame);
        digit->setAnchorPoint(CCPointZero);
        // The spacing comes before each digit, the first included: two digits 10 wide with spacing
        // 2 stand at 2 and 14, and the total width is 24.
        digit->setPosition(CCPoint(static_cast<float>(m_spacing) + width, 0));
        addChild(digit);
        width += static_cast<float>(m_spacing) + digit->getContentSize().width;
        height = std::max(height, digit->getContentSize().height);
    }
    setContentSize(CCSize(width, height));
}
