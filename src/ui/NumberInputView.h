// The numeric keypad window: ten digit keys, reset, confirm and close, a display that groups the
// number by thousands and colours it by size, and a lower and an upper bound. The result goes to a
// target's member function with the record its opener attached.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "app/Lifeline.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
class CCMenu;
}  // namespace cocos2d

// What an opener attaches to the keypad and gets back on confirm; the two numbers mean what the
// opener chooses (a kind of input and -1, an item id and a count, ...).
struct _sKeyBoardData {
    int64_t data1 = 0;
    int64_t data2 = 0;
};

typedef void (cocos2d::CCObject::*SEL_NumberInputCallback)(_sKeyBoardData* userData, int64_t value);
#define numberinput_selector(_SELECTOR) (SEL_NumberInputCallback)(&_SELECTOR)

class NumberInputView : public ccbClass<NumberInputView, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "NumberInputView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int64_t kDefaultUpperBound = 2147483647;

    // Key tags of the layout.
    static constexpr int kKeyReset = 11;
    static constexpr int kKeyConfirm = 12;
    static constexpr int kKeyClose = 13;
    static constexpr float kKeyFlashSeconds = 0.1f;

    NumberInputView();
    ~NumberInputView() override;

    // Registers the loader and reads the shipped layout; null when the file cannot be read.
    static NumberInputView* createFromLayout();

    void setInputLimit(int64_t max, int64_t min);
    // The value shown is the value confirmed: the default (clamped to the bounds) becomes the value.
    void setDefaultValue(int64_t value);
    void setTitle(const std::string& title);
    // The caller is held by a reference that can tell: once it has closed, confirm reaches nobody.
    template <class T>
    void setTarget(T* target, SEL_NumberInputCallback callback) {
        m_target = CallerRef<cocos2d::CCObject>(target);
        m_callback = callback;
    }
    // Takes the record over; the previous one is deleted.
    void setUserData(_sKeyBoardData* data);
    void activate();

    int64_t getValue() const { return m_value; }
    int64_t getLowerBound() const { return m_lowerBound; }
    int64_t getUpperBound() const { return m_upperBound; }
    int64_t getDefaultValue() const { return m_defaultValue; }
    cocos2d::CCLabelTTF* getDisplay() const { return m_text; }
    cocos2d::CCLabelTTF* getTitleLabel() const { return m_inputTitle; }
    cocos2d::CCMenu* getMenu() const { return m_menu; }

    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void proNumber(int digit);
    void proToString();
    void proColor();
    void menus(cocos2d::CCObject* sender);

    // "1,234,567" for 1234567, "- 12,345" for -12345.
    static std::string groupedText(int64_t value);

private:
    void flashKey(cocos2d::CCObject* sender);
    void endFlash(cocos2d::CCNode* image);
    int64_t clamped(int64_t value) const;

    cocos2d::CCLabelTTF* m_text = nullptr;
    cocos2d::CCLabelTTF* m_inputTitle = nullptr;
    int64_t m_value = 0;
    cocos2d::CCMenu* m_menu = nullptr;
    CallerRef<cocos2d::CCObject> m_target;
    SEL_NumberInputCallback m_callback = nullptr;
    std::unique_ptr<_sKeyBoardData> m_userData;
    int64_t m_upperBound = kDefaultUpperBound;
    int64_t m_lowerBound = 0;
    int64_t m_defaultValue = 0;
    // Blend of each key image while it flashes, put back when the flash ends.
    std::map<cocos2d::CCNode*, cocos2d::ccBlendFunc> m_flashRestore;
};

class NumberInputViewLoader
    : public ccbClassLoader<NumberInputView, NumberInputViewLoader, cocos2d::extension::CCSpriteLoader> {};
