/*
 * Turns a pet record into a tip: markupFor() joins labels from the string table with the pet's
 * numbers into coloured markup lines, and set_context() gives that markup to the base tip view,
 * then pins a framed head icon to the scroll container. The text part needs only a pet; the icon
 * part is dropped as a whole when a piece of it is missing.
 */
#include "features/pets/pet_detail_view.h"

#include <new>
#include <vector>

#include "app/Global.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "core/ccMacros.h"
#include "ext/CCScrollView.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTexture2D.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Labels come from the string table: they are arguments, never formats.
std::string lineA(const std::string& label, int value) {
    return formatText("<|t|FFCC66|18|%s:%d><|b|5>", label.c_str(), value);
}
// Keeps one decimal, so 10.0 prints as "10.0" and 7.25 is cut to a single digit after the point.
std::string lineB(const std::string& label, double value) {
    return formatText("<|t|FFCC66|18|%s:%.1f><|b|5>", label.c_str(), value);
}
std::string lineC(const std::string& label, int low, int high) {
    return formatText("<|t|FFCC66|18|%s:%d-%d><|b|5>", label.c_str(), low, high);
}
}  // namespace

pet_detail_view* pet_detail_view::create() {
    auto* view = new (std::nothrow) pet_detail_view();
    // Both failures, no memory and a failed init, end at the same delete, which does nothing for
    // null.
    if (view && view->init(kPanelFrame, CCSize(kWidth, kHeight))) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

std::string pet_detail_view::markupFor(const Pet& pet) {
    std::vector<std::string> labels;
    if (CCArray* texts = Strings::shared()->strArrayForKey(kLabelsKey)) {
        for (unsigned i = 0; i < texts->count(); ++i) {
            auto* text = dynamic_cast<CCString*>(texts->objectAtIndex(i));
            // An entry that is not a string still takes its place as an empty label, so the labels
            // after it keep their indexes.
            labels.emplace_back(text ? text->getCString() : "");
            CCLOG("pet info : %s", labels.back().c_str());
        }
    }
    // A short table leaves its missing labels empty rather than reading past it.
    labels.resize(std::max<size_t>(labels.size(), 8));
    std::string out;
    out += lineA(labels[0], pet.getLevel());
    out += lineB(labels[1], kSecondLineValue);
    out += lineC(labels[3], pet.getHp(), pet.getTotalHp());
    out += lineC(labels[4], pet.getPhyAtkLow(), pet.getPhyAtkHigh());
    out += lineC(labels[5], pet.getMagicAtkLow(), pet.getMagicAtkHigh());
    out += lineA(labels[6], pet.getMagicDef());
    out += lineA(labels[7], pet.getPhyDef());
    return out;
}

void pet_detail_view::set_context(Pet* pet) {
    if (!pet) return;
    const std::string text = markupFor(*pet);
    CCLOG("tips des:%s", text.c_str());
    // The text goes in before the head, because the frame's position is computed once from the
    // container's size below and is not updated later.
    show_tips_view::set_context(text.c_str(), -1);
    CCTexture2D* head = Global::shared()->getHeadTexture(kHeadTargetType, pet->getMonsterType());
    CCScrollView* scroll = getScrollView();
    CCNode* content = scroll ? scroll->getContainer() : nullptr;
    if (!head || !content) return;
    CCSprite* frame = CCSprite::createWithSpriteFrameName(kHeadFrame);
    CCSprite* icon = CCSprite::createWithTexture(head);
    if (!frame || !icon) return;
    // Position and anchor both mean the top right corner: in a 280 by 400 container the frame's
    // corner sits at (280, 400) and the frame lies inside.
    frame->setAnchorPoint(CCPoint(1, 1));
    const CCSize size = content->getContentSize();
    frame->setPosition(CCPoint(size.width, size.height));
    content->addChild(frame);
    const CCSize box = frame->getContentSize();
    icon->setPosition(CCPoint(box.width / 2, box.height / 2));
    const float width = icon->getContentSize().width;
    // Only shrinks: a 120 wide icon in a 60 wide frame gets scale 0.5, a narrower one keeps its
    // size.
    if (width > box.width && width > 0) icon->setScale(box.width / width);
    frame->addChild(icon);
}
