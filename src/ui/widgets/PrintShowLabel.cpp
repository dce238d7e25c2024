/*
 * Reveals a label from the top line down by drawing it through moving clip rectangles. start()
 * sets the first line and the cursor, and from then on each draw() advances one step through
 * showMove(). When the last line is passed, the label goes back to drawing unclipped, as it does
 * before start().
 */
#include "ui/widgets/PrintShowLabel.h"

#include "app/GlobalUI.h"
#include "core/CCDirector.h"

USING_NS_CC;

namespace {
constexpr float kLineShare = 0.22f;
constexpr float kFirstLineBottom = 0.8f;
constexpr float kStepPoints = 8;
// Tall enough for every line already printed above the current one.
constexpr float kPrintedArea = 1024;
}  // namespace

PrintShowLabel* PrintShowLabel::create() { return create("", "Arial", 20); }

PrintShowLabel* PrintShowLabel::create(const char* text, const char* font, float size) {
    PrintShowLabel* label = new PrintShowLabel();
    if (label->initWithString(text ? text : "", font ? font : "Arial", size)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

void PrintShowLabel::start() {
    const CCSize& size = getContentSize();
    // Dividing by the content scale keeps the step at 8 pixels: at a factor of 2 the cursor moves
    // 4 points a frame.
    m_step = kStepPoints / CCDirector::sharedDirector()->getContentScaleFactor();
    m_lineBottom = kFirstLineBottom * size.height;
    m_cursorX = 0;
    m_running = true;
    m_lineSize = CCSize(size.width, kLineShare * size.height);
}

void PrintShowLabel::showMove() {
    const CCSize& size = getContentSize();
    if (m_cursorX < size.width) {
        m_cursorX += m_step;
        return;
    }
    // With a height of 100 the line bottoms run 80, 58, 36, 14 and then -8, so the print ends
    // after four lines.
    m_cursorX = 0;
    m_lineBottom -= kLineShare * size.height;
    if (m_lineBottom < 0) m_running = false;
}

void PrintShowLabel::draw() {
    if (!m_running) {
        CCLabelTTF::draw();
        return;
    }
    showMove();
    // showMove() may just have ended the print, and then this same frame must already show the
    // whole text.
    if (!m_running) {
        CCLabelTTF::draw();
        return;
    }
    CCPoint origin = convertToWorldSpace(CCPointZero);
    float line = kLineShare * getContentSize().height;
    // The text is drawn twice through rectangles that do not overlap: first all above the current
    // line, then the current line up to the cursor.
    beforeDraw(CCRect(origin.x, origin.y + m_lineBottom + line, kPrintedArea, kPrintedArea));
    CCLabelTTF::draw();
    afterDraw();
    beforeDraw(CCRect(origin.x, origin.y + m_lineBottom, m_cursorX, line));
    CCLabelTTF::draw();
    afterDraw();
}
