/*
 * Reads the gate's ccb layout, scales the mark to the minimap and hangs a stroked name label on it
 * whose scale undoes the mark's own.
 */
#include "world/MiniTransferEffect.h"

#include "app/GlobalUI.h"
#include "gfx/CCLabelTTF.h"
#include "ui/ccb/CcbObject.h"

USING_NS_CC;

MiniTransferEffect* MiniTransferEffect::create() {
    auto* mark = new MiniTransferEffect();
    if (!mark->init()) {
        delete mark;
        return nullptr;
    }
    mark->autorelease();
    return mark;
}

MiniTransferEffect* MiniTransferEffect::createWithName(const std::string& name, float scale) {
    // Registered before the layout is read, because the reader makes the mark through this loader.
    registerLayoutClass<MiniTransferEffectLoader>(kClassName);
    auto* mark = dynamic_cast<MiniTransferEffect*>(ccb::readLayout(kLayout, kLayoutFolder));
    if (!mark) return nullptr;
    mark->m_name = name;
    mark->m_scale = scale < 0 ? 1 : scale;
    // A zero scale would make the name infinitely large.
    if (mark->m_scale == 0) mark->m_scale = 1;
    mark->setScale(mark->m_scale);
    CCLabelTTF* label = CCLabelTTF::create(name.c_str(), "Arial", kNameFontSize);
    label->setColor(ccc3(255, 255, 0));
    AddStroke(label);
    label->setAnchorPoint(CCPoint(0.5f, 0));
    const CCSize size = mark->getContentSize();
    label->setPosition(CCPoint(size.width / 2, size.height / 2 + kNameRise));
    // A child inherits its parent's scale: on a mark scaled by 0.25 the label gets 4 and shows at
    // its own size.
    label->setScale(1 / mark->m_scale);
    mark->addChild(label, kNameZOrder);
    mark->m_nameLabel = label;
    return mark;
}
