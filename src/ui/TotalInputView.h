// The modal dialog for a quantity at a unit price: shows the count and the total cost with the
// currency's icon, takes the count from the numeric keypad and answers a result record.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
class CCLabelBMFont;
}  // namespace cocos2d
class UDButton;
struct _sKeyBoardData;

enum TotalInputViewCurrencyType {
    kTotalInputCurrencyNone = -1,
    kTotalInputCurrencyCoin = 0,
    kTotalInputCurrencyBindCoin = 1,
    kTotalInputCurrencyRmb = 2,
    kTotalInputCurrencyBindRmb = 3,
};

// Lives only for the delegate's call.
class TotalInputViewResult : public cocos2d::CCObject {
public:
    char type = 0;
    int64_t id = -1;
    bool confirmed = false;
    int64_t count = 0;
    int64_t unitPrice = 0;
};

// A delegate carries a Lifeline: the dialog answers it only while it is alive and on the screen.
class TotalInputViewDelegate : public virtual Lifeline {
public:
    virtual ~TotalInputViewDelegate() = default;
    // `result` is a TotalInputViewResult.
    virtual void totalInputViewResultCallBack(cocos2d::CCObject* result) = 0;
};

class TotalInputView : public ccbClass<TotalInputView, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "TotalInputView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr float kTotalMaxWidth = 252.0f;
    static constexpr int64_t kMaxCount = 999999999;
    static constexpr int kCancelTag = 0;
    static constexpr int kConfirmTag = 1;
    static constexpr int kInputFieldTag = 2;

    // Answers with one reference for the caller (release it), or null. `unused` is not read.
    static TotalInputView* createWithData(int64_t unitPrice, std::string firstTitle, std::string secTitle,
                                          int32_t unused, TotalInputViewCurrencyType currency);
    bool initWithData(int64_t unitPrice, std::string firstTitle, std::string secTitle, int32_t unused,
                      TotalInputViewCurrencyType currency);

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }
    virtual char getType() { return m_type; }
    virtual void setType(char type) { m_type = type; }
    virtual int64_t getId() { return m_id; }
    virtual void setId(int64_t id) { m_id = id; }
    virtual TotalInputViewDelegate* getDelegate() { return m_delegate.get(); }
    virtual void setDelegate(TotalInputViewDelegate* delegate) { m_delegate = delegate; }

    int64_t getCount() const { return m_count; }
    int64_t getUnitPrice() const { return m_unitPrice; }
    TotalInputViewCurrencyType getCurrencyType() const { return m_currency; }
    cocos2d::CCLabelBMFont* getTotalLabel() { return m_total; }
    cocos2d::CCLabelBMFont* getPriceLabel() { return m_price; }
    cocos2d::CCSprite* getIcon() { return m_icon; }

    void openKeyBoard();
    void inputNumCallBack(_sKeyBoardData* userData, int64_t n);
    void menuCallBack(cocos2d::CCObject* sender);
    // Count times unit price, held at the 64-bit limits instead of wrapping.
    static int64_t totalOf(int64_t count, int64_t unitPrice);
    // The icon frame of a currency, or null for an unknown one.
    static const char* iconFrameOf(int currency);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    void fitTotal();

    cocos2d::CCLabelTTF* m_firstTitle = nullptr;
    cocos2d::CCLabelTTF* m_secTitle = nullptr;
    cocos2d::CCLabelBMFont* m_total = nullptr;
    cocos2d::CCLabelBMFont* m_price = nullptr;
    cocos2d::CCSprite* m_icon = nullptr;
    char m_type = 0;
    int64_t m_id = -1;
    CallerRef<TotalInputViewDelegate> m_delegate;
    int64_t m_unitPrice = 0;
    int64_t m_count = 0;
    TotalInputViewCurrencyType m_currency = kTotalInputCurrencyNone;
};

class TotalInputViewLoader
    : public ccbClassLoader<TotalInputView, TotalInputViewLoader, cocos2d::extension::CCSpriteLoader> {};
