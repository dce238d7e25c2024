/*
 * Builds a row of buttons from a list of titles and keeps one of them selected. The factory checks
 * the titles and frames, stores fonts, frames and style, and then lets init lay out the buttons,
 * each tagged with its index. Later lookups go through that tag, and a button's title or notice
 * mark is found by a second tag inside the button. A click changes the look through
 * chooseSegmentAtIndex and then tells the delegate, while a direct call to chooseSegmentAtIndex
 * changes the look silently.
 */
#include "ui/widgets/UDStackSegment.h"

#include <algorithm>

#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {
// Segments are counted in 8 bits.
const size_t kMaxSegments = 255;
const float kTitleDrop = 2;
const float kUnselectedTitleX = 71;
const float kStyle0Lead = 5;
const float kGap = 3;
const float kTitleNudge = 5;
const float kNoticeInset = 10;

}  // namespace

UDStackSegment* UDStackSegment::create(const std::vector<std::string>& titles, bool flipY, float scaleX,
                                       const std::string& selectedFont, const std::string& unselectedFont, int style,
                                       const std::string& unselectedFrame, const std::string& selectedFrame) {
    // Said in the log: a window without its segments is missing pages, and the reason is otherwise lost.
    if (titles.empty() || titles.size() > kMaxSegments) {
        CCLog("UDStackSegment: refused: %zu titles", titles.size());
        return nullptr;
    }
    // A single segment is always the selected one at creation, so the unselected frame is required
    // only from two titles on.
    if (!getSpriteFrame(selectedFrame.c_str()) || (titles.size() > 1 && !getSpriteFrame(unselectedFrame.c_str()))) {
        CCLog("UDStackSegment: refused: no frame %s or %s", selectedFrame.c_str(), unselectedFrame.c_str());
        return nullptr;
    }
    UDStackSegment* segment = new UDStackSegment();
    segment->m_selectedFont = selectedFont;
    segment->m_unselectedFont = unselectedFont;
    // Any style other than 1 is treated as 0, so later code need test only these two values.
    segment->m_style = style == 1 ? 1 : 0;
    segment->m_unselectedFrame = unselectedFrame;
    segment->m_selectedFrame = selectedFrame;
    // The fonts, frames and style must be stored before this call, because init reads them. A
    // failed segment is not yet autoreleased and is therefore deleted directly.
    if (!segment->init(titles, flipY, scaleX)) {
        delete segment;
        return nullptr;
    }
    segment->autorelease();
    return segment;
}

bool UDStackSegment::init(const std::vector<std::string>& titles, bool flipY, float scaleX) {
    if (!CCNode::init()) return false;
    // The cast loses nothing, because create has already refused more than 255 titles.
    m_count = static_cast<uint8_t>(titles.size());
    float x = 0;
    float lastHeight = 0;
    for (int i = 0; i < m_count; ++i) {
        const bool selected = i == 0;
        UDButton* button = UDButton::createWithSpriteFrameName((selected ? m_selectedFrame : m_unselectedFrame).c_str());
        if (!button) return false;
        button->setZoomWhenTouch(false);
        button->registerMenuHandler(this, menu_selector(UDStackSegment::segmentClicked));
        button->setFlipY(flipY);
        button->setScaleX(scaleX);
        const CCSize size = button->getContentSize();

        CCNode* title = nullptr;
        // The selected font alone decides the kind of every title: if it is empty, all of them are
        // TTF labels, even when an unselected font was given.
        if (!m_selectedFont.empty()) {
            const std::string& font = selected ? m_selectedFont : m_unselectedFont;
            CCLabelBMFont* label = CCLabelBMFont::create(titles[i].c_str(), font.c_str());
            if (label) label->setColor(m_titleColor);
            title = label;
        } else {
            CCLabelTTF* label = CCLabelTTF::create(titles[i].c_str(), kTitleFont, kTitleSize);
            if (label) label->setColor(m_titleColor);
            title = label;
        }
        if (title) {
            float titleX = (selected || m_style == 1) ? size.width / 2 : kUnselectedTitleX;
            title->setPosition(CCPoint(titleX, size.height / 2 - kTitleDrop));
            // The title is a child of the stretched button, so it gets the inverse scale to keep
            // its own proportions: a button at 0.5 carries a title at 2. A scale of 0 is left out
            // to avoid dividing by it.
            if (scaleX != 0 && scaleX != 1) title->setScaleX(1 / scaleX);
            button->addChild(title, 0, kTitleTag);
        }

        button->setAnchorPoint(CCPointZero);
        // Style 0 puts 5 before every segment, the first included. With buttons 100 wide at scale
        // 1 they start at 5 and 113 (5 + 100 + 3 + 5); in style 1 they start at 0 and 103.
        if (m_style == 0) x = std::max(x + kStyle0Lead, 0.0f);
        button->setPosition(CCPoint(x, 0));
        // Earlier segments are drawn over later ones at first: three segments get the orders 2, 1,
        // 0. The tag must stay equal to the index, since segmentAt and segmentClicked rely on it.
        addChild(button, m_count - i - 1, i);
        x += size.width * scaleX + kGap;
        lastHeight = size.height;
    }
    // The gap added after the last segment is taken off again. The height is that of the last
    // button.
    setContentSize(CCSize(x - kGap, lastHeight));
    return true;
}

UDButton* UDStackSegment::segmentAt(int index) {
    return dynamic_cast<UDButton*>(getChildByTag(index));
}

CCNode* UDStackSegment::titleOf(int index) {
    UDButton* button = segmentAt(index);
    return button ? button->getChildByTag(kTitleTag) : nullptr;
}

void UDStackSegment::showTitleFont(int index, const std::string& font) {
    if (CCLabelBMFont* label = dynamic_cast<CCLabelBMFont*>(titleOf(index))) {
        // An empty font name keeps the bitmap font the title already has.
        if (!font.empty()) label->setFntFile(font.c_str());
        label->setColor(m_titleColor);
    } else if (CCLabelTTF* ttf = dynamic_cast<CCLabelTTF*>(titleOf(index))) {
        ttf->setColor(m_titleColor);
    }
}

void UDStackSegment::chooseSegmentAtIndex(int index) {
    if (index == m_selectedIndex || index < 0 || index >= m_count) return;
    for (int i = 0; i < m_count; ++i) {
        UDButton* button = segmentAt(i);
        if (!button) continue;
        const bool flipped = i <= index;
        button->setFlipX(flipped);
        // The order rises up to the chosen segment and falls after it. With four segments and
        // index 1 the orders are 0, 1, 6, 5; those after the chosen one are always above the
        // count, so no two segments share an order.
        reorderChild(button, flipped ? i : 2 * m_count - i);
    }
    if (UDButton* previous = segmentAt(m_selectedIndex)) {
        if (CCSpriteFrame* frame = getSpriteFrame(m_unselectedFrame.c_str())) previous->setDisplayFrame(frame);
        showTitleFont(m_selectedIndex, m_unselectedFont);
        if (CCLabelBMFont* title = dynamic_cast<CCLabelBMFont*>(titleOf(m_selectedIndex))) {
            const float half = previous->getContentSize().width / 2;
            float titleX = half;
            // The flips above must be done first, as they decide the side. When the choice moves
            // right, the previous segment is flipped and its title sits 5 left of the middle; when
            // it moves left, 5 right of it. A width of 120 gives 55 or 65.
            if (m_style == 0) titleX = previous->isFlipX() ? half - kTitleNudge : half + kTitleNudge;
            title->setPositionX(titleX);
        }
    }
    if (UDButton* chosen = segmentAt(index)) {
        if (CCSpriteFrame* frame = getSpriteFrame(m_selectedFrame.c_str())) chosen->setDisplayFrame(frame);
        showTitleFont(index, m_selectedFont);
        if (CCLabelBMFont* title = dynamic_cast<CCLabelBMFont*>(titleOf(index)))
            title->setPositionX(chosen->getContentSize().width / 2);
    }
    // Stored last, because the steps above still need the old index to find the previous segment.
    m_selectedIndex = static_cast<uint8_t>(index);
}

void UDStackSegment::segmentClicked(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // The same tests as in chooseSegmentAtIndex, repeated because that method does not report
    // whether it changed anything. Without them a tap on the selected segment would reach the
    // delegate.
    if (tag == m_selectedIndex || tag < 0 || tag >= m_count) return;
    chooseSegmentAtIndex(tag);
    if (m_delegate) m_delegate->segmentChoosedAtIndexCallback(this, tag);
}

void UDStackSegment::setTitleScale(float scale) {
    // This sets both axes and so replaces the inverse horizontal scale that init gave the titles
    // of stretched buttons.
    for (int i = 0; i < m_count; ++i)
        if (CCNode* title = titleOf(i)) title->setScale(scale);
}

void UDStackSegment::setTitleColor(const ccColor3B& colour) {
    // Kept as well as applied, because showTitleFont colours a title again whenever its segment is
    // selected or left.
    m_titleColor = colour;
    for (int i = 0; i < m_count; ++i)
        if (CCLabelBMFont* title = dynamic_cast<CCLabelBMFont*>(titleOf(i))) title->setColor(colour);
}

void UDStackSegment::addExclamationMarkAtIndex(int index) {
    UDButton* button = segmentAt(index);
    // A second call for the same segment adds nothing, so there is at most one mark per button to
    // remove.
    if (!button || button->getChildByTag(kNoticeTag) || !getSpriteFrame(kNoticeFrame)) return;
    CCSprite* mark = CCSprite::createWithSpriteFrameName(kNoticeFrame);
    if (!mark) return;
    const CCSize size = button->getContentSize();
    mark->setPosition(CCPoint(size.width - kNoticeInset, size.height));
    button->addChild(mark, 0, kNoticeTag);
}

void UDStackSegment::removeExclamationMarkAtIndex(int index) {
    if (UDButton* button = segmentAt(index)) button->removeChildByTag(kNoticeTag, true);
}
