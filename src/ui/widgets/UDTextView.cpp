/*
 * Shows text in a scroll view that is scrollable only when the text is taller than the view, and
 * lets a tap edit it through the shared InputBar. The inner views are built once, by whichever
 * comes first of the sized create, a layout property, the loaded callback, setString, showCursor
 * or onEnter. A blinking cursor is written into the label itself, so the text must be read through
 * getString, which takes it off. An edit returns through inputFinished, and the view withdraws as
 * the bar's delegate when it leaves the stage or is destroyed.
 */
#include "ui/widgets/UDTextView.h"

#include "app/GlobalUI.h"
#include "core/CCDictionary.h"
#include "core/CCLayer.h"
#include "ext/CCBValue.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "ext/CCScrollView.h"
#include "gfx/CCLabelTTF.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
void removePending(const char* key) {
    if (CCNodeLoader* loader = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(UDTextView::kLoaderName)) {
        if (CCDictionary* pending = loader->getCustomProperties()) pending->removeObjectForKey(key);
    }
}

bool endsWithCursor(const std::string& text) {
    const std::string cursor = UDTextView::kCursor;
    // The size test comes first, as a text shorter than the cursor would make the start position
    // wrap around.
    return text.size() >= cursor.size() && text.compare(text.size() - cursor.size(), cursor.size(), cursor) == 0;
}
}  // namespace

UDTextView::UDTextView() = default;

UDTextView::~UDTextView() {
    // A view freed while the bar still edits for it must not be called back.
    if (InputBar* bar = InputBar::existing()) {
        if (bar->getInputDelegate() == this) bar->setInputDelegate(nullptr);
    }
}

UDTextView* UDTextView::create() {
    auto* view = new UDTextView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

UDTextView* UDTextView::create(const CCSize& size) {
    UDTextView* view = create();
    if (!view) return nullptr;
    // The size must be set before building, because the scroll view and the label's width are
    // taken from it once.
    view->setContentSize(size);
    view->initViewIfNeed();
    return view;
}

void UDTextView::initViewIfNeed() {
    if (m_built) return;
    // Set before the work, not after it: setString at the end of this method calls initViewIfNeed
    // again and would otherwise recurse without end.
    m_built = true;
    setZoomWhenTouch(false);
    setHightlightWhenTouch(false);
    const CCSize size = getContentSize();
    m_scrollView = CCScrollView::create(size);
    m_scrollView->setTouchEnabled(false);
    m_scrollView->setDirection(kCCScrollViewDirectionVertical);
    addChild(m_scrollView);
    // The fixed width wraps the text, and the height of 0 lets the label grow with its lines;
    // setString relies on that height to decide about scrolling.
    m_label = CCLabelTTF::create("", kFontName, kFontSize, CCSize(size.width, 0), kCCTextAlignmentLeft);
    m_label->setVerticalAlignment(kCCVerticalTextAlignmentCenter);
    m_label->setAnchorPoint(CCPoint(0, 1));
    m_label->setPosition(CCPoint(0, size.height));
    // The label itself is the scrolled container, so the content offsets set in setString move the
    // text directly.
    m_scrollView->setContainer(m_label);
    setString("");
}

void UDTextView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) { initViewIfNeed(); }

bool UDTextView::onAssignCCBCustomProperty(CCObject* pTarget, const char* pMemberVariableName, CCBValue* pCCBValue) {
    if (UDButton::onAssignCCBCustomProperty(pTarget, pMemberVariableName, pCCBValue)) return true;
    if (!pMemberVariableName || !pCCBValue) return false;
    const std::string name = pMemberVariableName;
    // Unknown names are turned away before anything is built.
    if (name != "alignH" && name != "alignV" && name != "stroke" && name != "placeHolder" && name != "showCursor")
        return false;
    // A property can arrive before onNodeLoaded, and the label has to exist to receive it.
    initViewIfNeed();
    if (name == "alignH") {
        const std::string value = pCCBValue->getStringValue();
        if (value == "left") m_label->setHorizontalAlignment(kCCTextAlignmentLeft);
        else if (value == "center") m_label->setHorizontalAlignment(kCCTextAlignmentCenter);
        else if (value == "right") m_label->setHorizontalAlignment(kCCTextAlignmentRight);
    } else if (name == "alignV") {
        const std::string value = pCCBValue->getStringValue();
        if (value == "top") {
            m_label->setVerticalAlignment(kCCVerticalTextAlignmentTop);
        } else if (value == "center" || value == "bottom") {
            // Vertical alignment needs spare height to act in. With the height of 0 from
            // initViewIfNeed the label is only as tall as its text, so it is given the view's full
            // size here.
            m_label->setDimensions(getContentSize());
            m_label->setVerticalAlignment(value == "center" ? kCCVerticalTextAlignmentCenter
                                                            : kCCVerticalTextAlignmentBottom);
        }
    } else if (name == "stroke") {
        const int stroke = pCCBValue->getIntValue();
        // 0 means no stroke, 1 calls AddStroke with false as the second argument, and any other
        // number calls it with true.
        if (stroke != 0) AddStroke(m_label, stroke != 1);
    } else if (name == "placeHolder") {
        m_placeHolder = pCCBValue->getStringValue();
    } else {
        m_showCursorFlag = pCCBValue->getBoolValue();
    }
    removePending(pMemberVariableName);
    return true;
}

void UDTextView::setString(const std::string& text) {
    initViewIfNeed();
    // The new text replaces the label's whole content, cursor included, so the flag must drop too;
    // otherwise getString could cut the end off the new text.
    m_cursorShown = false;
    m_label->setString(text.c_str());
    const float viewHeight = getContentSize().height;
    const float labelHeight = m_label->getContentSize().height;
    if (labelHeight > viewHeight) {
        // Taller than the view: scrollable, resting on the end of the text.
        m_scrollView->setTouchEnabled(true);
        m_scrollView->setContentOffset(CCPoint(0, 0));
    } else {
        m_scrollView->setTouchEnabled(false);
        // Short text rests at the top: a view 100 high with a label of 40 gets an offset of 60.
        m_scrollView->setContentOffset(CCPoint(0, viewHeight - labelHeight));
    }
}

std::string UDTextView::getString() {
    if (!m_label) return "";
    std::string text = m_label->getString();
    // Both tests are needed. Text that happens to end like the cursor is returned whole while no
    // cursor is shown.
    if (m_cursorShown && endsWithCursor(text)) text.erase(text.size() - std::string(kCursor).size());
    return text;
}

void UDTextView::showCursor(bool show) {
    initViewIfNeed();
    if (show) {
        // Guards against scheduling twice. Nothing is drawn yet; the cursor first appears when
        // blink runs.
        if (!m_cursorScheduled) {
            schedule(schedule_selector(UDTextView::blink), kBlinkSeconds);
            m_cursorScheduled = true;
        }
        return;
    }
    if (m_cursorScheduled) {
        unschedule(schedule_selector(UDTextView::blink));
        m_cursorScheduled = false;
    }
    if (m_cursorShown) {
        // Read before the flag is cleared, since getString strips the cursor only while the flag
        // is set.
        const std::string text = getString();
        m_cursorShown = false;
        m_label->setString(text.c_str());
    }
}

void UDTextView::blink(float dt) {
    const std::string text = getString();
    const bool show = !m_cursorShown;
    // Written to the label directly, because setString would clear the cursor flag and reset the
    // scroll position at every blink.
    m_label->setString(show ? (text + kCursor).c_str() : text.c_str());
    m_cursorShown = show;
}

void UDTextView::setBackgroundColor(const ccColor4B& colour) {
    if (!m_background) {
        const CCSize size = getContentSize();
        // The layer takes the size the view has at the first call; later calls change only its
        // colour and opacity. The order of -1 keeps it behind the text.
        m_background = CCLayerColor::create(colour, size.width, size.height);
        addChild(m_background, -1);
        return;
    }
    m_background->setColor(ccc3(colour.r, colour.g, colour.b));
    m_background->setOpacity(colour.a);
}

bool UDTextView::willSwallowTouchForTarget(CCNode* node) { return node != m_scrollView; }

void UDTextView::onEnter() {
    initViewIfNeed();
    UDButton::onEnter();
    if (m_showCursorFlag) showCursor(true);
}

void UDTextView::onExit() {
    UDButton::onExit();
    // Only this view's own editing is ended; another view being edited keeps the bar.
    if (InputBar* bar = InputBar::existing()) {
        if (bar->getInputDelegate() == this) bar->setInputDelegate(nullptr);
    }
}

void UDTextView::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    // A touch that moved or ended outside the view does not open the input bar, so dragging the
    // text does not start an edit.
    if (m_moved || !containsTouch(pTouch)) return;
    InputBar* bar = InputBar::shared();
    if (!bar) return;
    bar->attachForTarget(this, getString(), m_placeHolder);
    bar->setMaxLength(m_maxLength);
}

void UDTextView::inputFinished(const std::string& text) {
    // Compared before setString overwrites the old text. The text is set even when unchanged, but
    // the delegate hears only of a real change, and by then getString returns the new text.
    const bool unchanged = m_label && text == getString();
    setString(text);
    if (unchanged || !m_textInputDelegate) return;
    m_textInputDelegate->textInputFinished(this);
}
