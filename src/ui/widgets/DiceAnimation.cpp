/*
 * Builds a sprite animation from numbered dice frames in the frame cache and ends it with the
 * picture the button shows at the time of the call.
 */
#include "ui/widgets/DiceAnimation.h"

#include <string>

#include "app/TextFormat.h"
#include "core/ccMacros.h"
#include "gfx/CCAnimation.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;

CCAnimation* DiceAnimation::build(CCSprite* button) {
    if (!button) return nullptr;
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCAnimation* dice = CCAnimation::create();
    // Counts from 1, as the names run from shaizi001.png to shaizi014.png.
    for (int i = 1; i <= kFrames; ++i) {
        const std::string name = formatText(kFrame, i);
        CCSpriteFrame* frame = frames->spriteFrameByName(name.c_str());
        if (!frame) {
            CCLog("dice animation image error:%s", name.c_str());
            // The partly filled animation is autoreleased, so nothing has to be freed here.
            return nullptr;
        }
        dice->addSpriteFrame(frame);
    }
    if (CCSpriteFrame* rest = button->displayFrame()) dice->addSpriteFrame(rest);
    // With the closing picture, 15 frames at 1/30 second last half a second.
    dice->setDelayPerUnit(kFrameTime);
    return dice;
}
