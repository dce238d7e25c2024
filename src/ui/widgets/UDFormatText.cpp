#include "ui/widgets/UDFormatText.h"

#include <algorithm>

#include "ui/TagParser.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kTextStartX = 3;
const ccColor3B kBlack = {0, 0, 0};
}  // namespace

UDFormatText* UDFormatText::createWithContentSize(const CCSize& size) {
    UDFormatText* text = create();
    if (!text) return nullptr;
    text->m_maxSize = size;
    text->setContentSize(size);
    return text;
}

UDFormatText* UDFormatText::createWithText(std::string text, const CCSize& size) {
    UDFormatText* box = createWithContentSize(size);
    if (box) box->setText(std::move(text), false, 18);
    return box;
}

bool UDFormatText::init() {
    if (!CCNode::init()) return false;
    m_ready = true;
    return true;
}

void UDFormatText::setContentSize(const CCSize& size) {
    CCNode::setContentSize(size);
    if (m_ready) layoutView();
}

void UDFormatText::onNodeLoaded(CCNode*, CCNodeLoader*) {
    m_maxSize = getContentSize();
    layoutView();
}

void UDFormatText::layoutView() {
    const CCSize& size = getContentSize();
    if (!m_scrollView) {
        m_scrollView = CCScrollView::create(size);
        if (!m_scrollView) return;
        m_scrollView->setDirection(kCCScrollViewDirectionVertical);
        m_scrollView->ignoreAnchorPointForPosition(false);
        m_scrollView->setAnchorPoint(CCPointZero);
        m_scrollView->setPosition(CCPoint(5, 10));
        m_scrollView->setTouchPriority(kTouchPriority);
        // Nothing to scroll until a text taller than the view comes.
        m_scrollView->setTouchEnabled(false);
        addChild(m_scrollView);
        return;
    }
    m_scrollView->setViewSize(size);
    m_scrollView->setContentSize(size);
    m_scrollView->setContentOffset(CCPointZero);
}

void UDFormatText::setText(std::string text, bool stroke, int size) {
    if (text == m_text) return;
    m_text = std::move(text);
    if (!m_scrollView) layoutView();
    if (!m_scrollView) return;
    TagParser parser;
    TagNode* node = parser.makeTag(static_cast<int>(getContentSize().width), m_text, false, size, kTextStartX, "Arial", "ffffff");
    if (!node) return;
    if (stroke) node->setTextStroke(kBlack, kBlack);
    if (m_dynamicHeight) initHeight(std::min(node->getContentSize().height, m_maxSize.height));
    showTopAligned(node);
}

void UDFormatText::setContainer(CCNode* node) {
    m_text.clear();
    if (!m_scrollView) layoutView();
    if (m_scrollView && node) showTopAligned(node);
}

void UDFormatText::showTopAligned(CCNode* node) {
    CCSize view = m_scrollView->getViewSize();
    float height = node->getContentSize().height;
    float content = std::max(view.height, height);
    // A holder of the content's full height keeps short text at the top of the view.
    CCNode* holder = CCNode::create();
    holder->setContentSize(CCSize(view.width, content));
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(CCPointZero);
    node->setPosition(CCPoint(0, content - height));
    holder->addChild(node);
    m_scrollView->setContainer(holder);
    m_scrollView->setContentSize(CCSize(view.width, content));
    m_scrollView->setContentOffset(CCPoint(0, view.height - content));
    m_scrollView->setTouchEnabled(height > view.height);
}

CCSize UDFormatText::getViewSize() const { return m_scrollView ? m_scrollView->getViewSize() : getContentSize(); }

void UDFormatText::setViewSize(const CCSize& size) { setContentSize(size); }

void UDFormatText::initHeight(float h) { setContentSize(CCSize(getContentSize().width, std::max(h, 0.0f))); }

void UDFormatText::setIsDynamicSize_y(bool dynamic) {
    m_dynamicHeight = dynamic;
    if (!dynamic) initHeight(m_maxSize.height);
}
