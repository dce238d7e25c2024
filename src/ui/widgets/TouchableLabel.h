// An underlined label that reports a tap: player names (type 0) and items (type 1) in chat and
// mail. Touches come from the window root's routing, not from its own registration.
#pragma once
#include <cstdint>
#include <string>

#include "core/CCTouchDelegateProtocol.h"
#include "gfx/CCLabelTTF.h"

class TouchableLabel;
typedef void (cocos2d::CCObject::*SEL_TouchableLabelHandler)(TouchableLabel*);
#define touchablelabel_selector(_SELECTOR) (SEL_TouchableLabelHandler)(&_SELECTOR)

class TouchableLabel : public cocos2d::CCLabelTTF, public cocos2d::CCTargetedTouchDelegate {
public:
    static TouchableLabel* create();
    static TouchableLabel* create(const char* text, const char* font, float size);

    virtual int8_t getType() const { return m_type; }
    virtual void setType(int8_t type) { m_type = type; }
    virtual int64_t getArgument() const { return m_argument; }
    virtual void setArgument(int64_t argument) { m_argument = argument; }
    virtual const std::string& getStrArgument() const { return m_strArgument; }
    virtual void setStrArgument(const std::string& argument) { m_strArgument = argument; }
    virtual int32_t getSenderHeadId() const { return m_senderHeadId; }
    virtual void setSenderHeadId(int32_t id) { m_senderHeadId = id; }
    virtual bool getTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    // The handler's target is not retained: the window that shows the label owns both.
    void registerMenuHandler(cocos2d::CCObject* target, SEL_TouchableLabelHandler handler);

    void draw() override;

private:
    int8_t m_type = 0;
    int64_t m_argument = 0;
    std::string m_strArgument;
    int32_t m_senderHeadId = 0;
    bool m_touchEnabled = true;
    cocos2d::CCObject* m_target = nullptr;
    SEL_TouchableLabelHandler m_handler = nullptr;
    bool m_moved = false;
};
