// An edit box whose platform field follows the node on screen and which is switched off while an
// alert or the waiting layer is up (counted, so overlapping ones switch it on only when all went).
#pragma once
#include "ext/CCEditBox.h"
#include "ui/widgets/GEditBoxImpl.h"

class GEditBox : public cocos2d::extension::CCEditBox {
public:
    static constexpr int kTallFieldPlatform = 4;  // the platform whose field needs the height border
    static constexpr int kTextureSide = 8;
    static constexpr const char* kShieldOn = "unShieldTouch";    // an alert or the waiting layer came
    static constexpr const char* kShieldOff = "shieldTouch";     // it went

    GEditBox();
    ~GEditBox() override;

    static GEditBox* create(const cocos2d::CCSize& size, int heightBorder);
    static GEditBox* create(const cocos2d::CCSize& size, cocos2d::extension::CCScale9Sprite* background);

    virtual int getHeightBorder() const { return m_heightBorder; }
    virtual void setHeightBorder(int border) { m_heightBorder = border; }
    virtual int getLimitNumber() const { return m_limitNumber; }
    virtual void setLimitNumber(int limit) { m_limitNumber = limit; }
    void insertText(const char* text, int len) override;

    void setPosition(const cocos2d::CCPoint& pos) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void setEnabled(bool enabled) override;
    void setTextLabelVisible(bool visible) override {}
    void keyboardWillShow(cocos2d::CCIMEKeyboardNotificationInfo& info) override;

    void setBorderStyle(GEditBoxBorderStyle style);
    int getShieldCount() const { return m_shieldCount; }
    const cocos2d::CCPoint& getFieldWorldPosition() const { return m_lastWorldPosition; }
    float getAdjustHeight() const { return m_fAdjustHeight; }

private:
    bool initWith(const cocos2d::CCSize& size, cocos2d::extension::CCScale9Sprite* background);
    GEditBoxImpl* gameImpl();
    cocos2d::CCPoint worldOf(const cocos2d::CCPoint& local);
    void onShieldOn(cocos2d::CCObject* object);
    void onShieldOff(cocos2d::CCObject* object);

    int m_heightBorder = 0;
    int m_limitNumber = -1;
    int m_shieldCount = 0;
    cocos2d::CCPoint m_lastWorldPosition;
    bool m_observing = false;
};
