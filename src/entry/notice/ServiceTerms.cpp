/*
 * Shows the service terms in a framed window with scrolling text. The work comes in two steps:
 * init puts up the frame, box and title, and a one-time timer then lays out the text. That step
 * stacks a title bar and numbered paragraphs from the string table into one tall node, which
 * becomes the content of the scrolling box. Closing removes the window and brings the registration
 * screen back if it exists.
 */
#include "entry/notice/ServiceTerms.h"

#include <string>
#include <vector>

#include "app/Strings.h"
#include "entry/login/GameLogin.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/MainWindow.h"
#include "ui/TagParser.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCSize kBoxSize(820, 500);
const CCPoint kBoxPosition(440, 275);
const CCSize kTextBoxSize(800, 500);
const CCSize kBarSize(528, 48);
constexpr float kTextBottom = 25;
constexpr float kIndicatorRight = 35;
constexpr float kIndicatorDrop = 27;
// Where rich text starts on its line, as the rich-text box lays it out.
constexpr int kTextStartX = 3;

// A missing key gives an empty string, so callers can use the result without a null check.
std::string termsText(const char* key) {
    const char* text = Strings::shared()->strForKey(ServiceTerms::kStrings, key);
    return text ? text : "";
}

// A nine-slice of the frame, or a bare one of the same size when the art is missing.
CCScale9Sprite* sliced(const char* frame, const CCSize& size) {
    CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = CCScale9Sprite::create();
    sprite->setPreferredSize(size);
    sprite->setContentSize(size);
    return sprite;
}
}  // namespace

ServiceTerms* ServiceTerms::create() {
    auto* terms = new ServiceTerms();
    if (terms->init()) {
        terms->autorelease();
        return terms;
    }
    delete terms;
    return nullptr;
}

ServiceTerms* ServiceTerms::createWithStr(const std::string& text) {
    ServiceTerms* terms = create();
    return terms && terms->initWithStr(text) ? terms : nullptr;
}

bool ServiceTerms::init() {
    if (!CCNode::init()) return false;
    m_frame = MainWindow::createFile("MainWindow", "ccb/ccb/");
    if (!m_frame) {
        CCLog("[ERROR] ServiceTerms: no window frame");
        return false;
    }
    m_frame->setCloseCallfuncN(this, callfuncN_selector(ServiceTerms::closeClick));
    // The window takes the frame's size, which the centring below and the indicator's place in
    // setText depend on.
    setContentSize(m_frame->getContentSize());
    CCScale9Sprite* box = sliced(kBoxFrame, kBoxSize);
    box->setAnchorPoint(ccp(0.5f, 0.5f));
    box->setPosition(kBoxPosition);
    m_frame->addChild(box);
    m_frame->setTitle(termsText("ServiceTermsTitle").c_str());
    // Runs once after the delay, so the window can appear before the paragraphs are parsed.
    scheduleOnce(schedule_selector(ServiceTerms::setText), kTextDelay);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(ccp(0.5f, 0.5f));
    const CCSize size = getContentSize();
    m_frame->setPosition(ccp(size.width / 2, size.height / 2));
    addChild(m_frame);
    return true;
}

bool ServiceTerms::initWithStr(const std::string& text) {
    if (!m_text) return false;
    m_text->setText(text, false, kTextSize);
    return true;
}

void ServiceTerms::setText(float dt) {
    const CCSize frame = m_frame->getContentSize();
    m_text = UDFormatText::createWithContentSize(kTextBoxSize);
    // Without the text box the window stays up with just its frame and box.
    if (!m_text) return;
    m_text->setAnchorPoint(ccp(0.5f, 0));
    m_text->setPosition(ccp(frame.width * 0.5f, kTextBottom));
    m_frame->addChild(m_text, 0, kTextTag);

    CCScale9Sprite* bar = sliced(kBarFrame, kBarSize);
    // If the font can't be loaded, the bar is shown without its title.
    if (CCLabelBMFont* title = CCLabelBMFont::create(termsText("ServiceTermsBar").c_str(), kBarFont)) {
        title->setPosition(ccp(kBarSize.width / 2, kBarSize.height / 2));
        bar->addChild(title);
    }

    // Paragraphs are made for the width of the visible area, so the text needs to scroll up and
    // down only.
    const float width = m_text->getViewSize().width;
    std::vector<CCNode*> paragraphs;
    // The total height must be known before anything is placed, as positions count up from the
    // bottom. Hence one loop to make and measure the paragraphs, and a second to place them.
    float height = bar->getContentSize().height + kBarGap;
    TagParser parser;
    for (int i = 1; i <= kParagraphs; ++i) {
        const std::string key = "ServiceTermsStr_" + std::to_string(i);
        CCNode* paragraph = parser.makeTag(static_cast<int>(width), termsText(key.c_str()), false, kParagraphSize,
                                           kTextStartX, "Arial", "ffffff");
        // An empty node has no height, so a paragraph that can't be made takes no room and the
        // second loop needs no null check.
        if (!paragraph) paragraph = CCNode::create();
        height += paragraph->getContentSize().height;
        paragraphs.push_back(paragraph);
    }

    m_content = CCNode::create();
    m_content->setContentSize(CCSize(width, height));
    bar->setAnchorPoint(ccp(0.5f, 1));
    // The bar hangs from its top edge, kBarTop below the top of the content. That leaves kBarGap
    // minus kBarTop between the bar and the first paragraph.
    bar->setPosition(ccp(width * 0.5f, height - kBarTop));
    m_content->addChild(bar);
    // This equals the summed paragraph heights. With two paragraphs of 100 and 60, y starts at
    // 160, the second one hangs from 60, and y ends at 0, the bottom of the content.
    float y = height - kBarGap - bar->getContentSize().height;
    for (CCNode* paragraph : paragraphs) {
        paragraph->ignoreAnchorPointForPosition(false);
        // Anchored at the top left, so y is the paragraph's upper edge and its height can simply
        // be taken off for the next one.
        paragraph->setAnchorPoint(ccp(0, 1));
        paragraph->setPosition(ccp(0, y));
        m_content->addChild(paragraph);
        y -= paragraph->getContentSize().height;
    }
    // Handed over once its size and children are final, and before the indicator is made for the
    // scroll view.
    m_text->setContainer(m_content);

    if (ScrollIndicator* indicator = ScrollIndicator::create(m_text->getScrollView())) {
        const CCSize size = getContentSize();
        indicator->setPosition(ccp(size.width - kIndicatorRight, size.height * 0.5f - kIndicatorDrop));
        // Added to the window and not to the content, so it stays in place while the text scrolls.
        addChild(indicator);
    }
}

void ServiceTerms::closeClick(CCNode* sender) {
    // Keeps the window alive until the pool drains, since the removal may drop the last reference
    // while its own close handler is still running.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
    // The registration screen hid itself (and its edit boxes) while the terms were up.
    if (GameCreateAccount* registration = once_singleton<GameCreateAccount>::singleton) registration->setVisible(true);
}
