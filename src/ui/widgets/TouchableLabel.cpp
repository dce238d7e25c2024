/*
 * Makes a text label act as a link: a touch that begins on it and ends with no move event in
 * between calls the registered handler with the label itself. Drawing adds a line in the label's
 * colour near its bottom edge.
 */
#include "ui/widgets/TouchableLabel.h"

#include "app/GlobalUI.h"
#include "gfx/CCDrawingPrimitives.h"

USING_NS_CC;

TouchableLabel* TouchableLabel::create() { return create("", "Arial", 20); }

TouchableLabel* TouchableLabel::create(const char* text, const char* font, float size) {
    TouchableLabel* label = new TouchableLabel();
    if (label->initWithString(text ? text : "", font ? font : "Arial", size)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool TouchableLabel::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!m_touchEnabled) return false;
    m_moved = false;
    return isContainTouch(this, touch);
}

// There is no distance allowance: a single move event is enough to cancel the tap.
void TouchableLabel::ccTouchMoved(CCTouch*, CCEvent*) { m_moved = true; }

void TouchableLabel::ccTouchEnded(CCTouch*, CCEvent*) {
    if (m_moved || !m_target || !m_handler) return;
    (m_target->*m_handler)(this);
}

void TouchableLabel::registerMenuHandler(CCObject* target, SEL_TouchableLabelHandler handler) {
    m_target = target;
    m_handler = handler;
}

void TouchableLabel::draw() {
    CCLabelTTF::draw();
    const ccColor3B& colour = getColor();
    ccDrawColor4B(colour.r, colour.g, colour.b, 255);
    ccDrawLine(CCPoint(0, 2), CCPoint(getContentSize().width, 2));
    // The draw colour is shared by later primitive drawing, so it goes back to opaque white.
    ccDrawColor4B(255, 255, 255, 255);
}
