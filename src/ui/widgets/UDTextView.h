// Touch-to-edit text: a label (scrolling when taller than the view) that hands its text to the
// shared input bar when touched and takes the typed text back on Return.
#pragma once
#include <string>

#include "ui/widgets/InputBar.h"
#include "ui/widgets/UDButton.h"

namespace cocos2d {
class CCLabelTTF;
class CCLayerColor;
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d

// Declared ahead of the class because the delegate's callback names the view before its
// definition.
class UDTextView;

class UDTextViewDelegate {
public:
    virtual ~UDTextViewDelegate() = default;
    // Pure virtual, so a receiver has to implement it; the view passed in lets one delegate serve
    // several text fields.
    virtual void textInputFinished(UDTextView* view) = 0;
};

// With three bases, a pointer to the input bar or loader listener part can differ in address from
// the button, so convert with a C++ cast and not through void*.
class UDTextView : public UDButton, public InputBarDelegate, public cocos2d::extension::CCNodeLoaderListener {
public:
    static constexpr const char* kLoaderName = "UDTextView";
    static constexpr const char* kFontName = "Arial";
    static constexpr float kFontSize = 22.0f;
    static constexpr int kDefaultMaxLength = 1000;
    static constexpr float kBlinkSeconds = 0.5f;
    // The cursor is an ordinary character in the text on show, so read typed text with getString
    // rather than from the label.
    static constexpr const char* kCursor = "|";

    UDTextView();
    ~UDTextView() override;

    // For the layout loader: built when its first own property arrives or when loading ends.
    static UDTextView* create();
    static UDTextView* create(const cocos2d::CCSize& size);

    void inputFinished(const std::string& text) override;
    // Returns a reference to the member, so a later setPlaceHolder changes what a caller holds;
    // copy it to keep the old text.
    virtual const std::string& getPlaceHolder() const { return m_placeHolder; }
    // Stores the text and nothing else: a label already on screen is not redrawn from here.
    virtual void setPlaceHolder(const std::string& text) { m_placeHolder = text; }
    virtual cocos2d::CCLabelTTF* getLabel() { return m_label; }
    // Swaps the pointer without retaining the new label or detaching the old one; node ownership
    // stays with the caller.
    virtual void setLabel(cocos2d::CCLabelTTF* label) { m_label = label; }
    virtual int getMaxLength() const { return m_maxLength; }
    // Records the limit without shortening text that is already held.
    virtual void setMaxLength(int length) { m_maxLength = length; }
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    virtual UDTextViewDelegate* getTextInputDelegate() { return m_textInputDelegate; }
    // Kept as a raw pointer, and the delegate type has no reference count, so a receiver that dies
    // before the view must first set this to null.
    virtual void setTextInputDelegate(UDTextViewDelegate* delegate) { m_textInputDelegate = delegate; }

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBCustomProperty(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::extension::CCBValue* pCCBValue) override;
    bool willSwallowTouchForTarget(cocos2d::CCNode* node) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void setString(const std::string& text);
    // The text without the blinking cursor.
    std::string getString();
    void showCursor(bool show);
    bool isCursorShown() const { return m_cursorShown; }
    bool getShowCursorFlag() const { return m_showCursorFlag; }
    void setBackgroundColor(const cocos2d::ccColor4B& colour);
    cocos2d::CCLayerColor* getBackgroundLayer() { return m_background; }
    cocos2d::extension::CCScrollView* getScrollView() { return m_scrollView; }

    void initViewIfNeed();

private:
    // Takes the float that a cocos2d scheduler passes to its selectors; the signature must stay as
    // it is.
    void blink(float dt);

    std::string m_placeHolder;
    cocos2d::CCLabelTTF* m_label = nullptr;
    int m_maxLength = kDefaultMaxLength;
    cocos2d::CCLayerColor* m_background = nullptr;
    bool m_cursorShown = false;
    bool m_showCursorFlag = false;
    bool m_cursorScheduled = false;
    cocos2d::extension::CCScrollView* m_scrollView = nullptr;
    UDTextViewDelegate* m_textInputDelegate = nullptr;
    bool m_built = false;
};

class UDTextViewLoader : public ccbClassLoader<UDTextView, UDTextViewLoader, UDButtonLoader> {};
