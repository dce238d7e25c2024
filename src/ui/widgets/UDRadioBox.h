// A group of check items of which at most one is chosen, and its items. The group is a menu: it
// takes a touch on one of its boxes and activates that box when the touch ends, wherever it ends.
#pragma once
#include <string>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "ui/ccb/CcbObject.h"

class StrokeLabel;
class UDCheckBox;

typedef void (cocos2d::CCObject::*SEL_RadioBoxCallback)(UDCheckBox* chosen);
#define radiobox_selector(_SELECTOR) (SEL_RadioBoxCallback)(&_SELECTOR)

class UDCheckBox : public cocos2d::CCMenuItemSprite {
public:
    static constexpr const char* kTitleFont = "Arial";
    static constexpr int kTitleSize = 20;

    // id is also the box's tag in its group.
    static UDCheckBox* create(int id, const std::string& name, const std::string& title);
    bool init() override;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void updateImagesVisibility() override;

    int getID() const { return m_id; }
    const std::string& getName() const { return m_name; }
    StrokeLabel* getTitleLabel() const { return m_titleLabel; }
    void setTitleName(const std::string& title);
    void setTitleNamePosition(const cocos2d::CCPoint& point);

private:
    int m_id = -1;
    std::string m_name;
    StrokeLabel* m_titleLabel = nullptr;
};

class UDRadioBox : public CcbObject<UDRadioBox, cocos2d::CCMenu> {
public:
    static constexpr const char* kLoaderName = "UDRadioBox";
    static constexpr const char* kUnchosenFrame = "button_01_unchoosed.png";
    static constexpr const char* kChosenFrame = "button_01_choosed.png";

    UDRadioBox();
    UDRadioBox(const std::string& unchosen, const std::string& chosen, const std::string& disabled,
               cocos2d::CCObject* target, SEL_RadioBoxCallback callback);
    using CcbObject<UDRadioBox, cocos2d::CCMenu>::create;
    static UDRadioBox* create(const std::string& unchosen, const std::string& chosen, const std::string& disabled,
                              cocos2d::CCObject* target, SEL_RadioBoxCallback callback);

    bool init() override;

    using cocos2d::CCMenu::addChild;
    // Refused (false) for a negative id or an id already in the group.
    bool addChild(UDCheckBox* box);

    void setCheckBoxStyle(const std::string& unchosen, const std::string& chosen, const std::string& disabled);
    void setCallBack(cocos2d::CCObject* target, SEL_RadioBoxCallback callback);
    void setCheckBoxSize(const cocos2d::CCSize& size) { m_checkBoxSize = size; }
    cocos2d::CCSize getCheckBoxSize();
    void setCheckBoxAnchorPoint(const cocos2d::CCPoint& point);
    const cocos2d::CCPoint& getCheckBoxAnchorPoint() const { return m_checkBoxAnchor; }
    void setOneSelect(bool oneSelect) { m_oneSelect = oneSelect; }
    void setDefaultSelect(int index);
    void resetCurSelect();

    virtual int getCurrSelectedIndex() const { return m_currSelectedIndex; }
    virtual void setCurrSelectedIndex(int index) { m_currSelectedIndex = index; }
    virtual UDCheckBox* getCurrentItem() const { return m_currentItem; }
    virtual void setCurrentItem(UDCheckBox* item) { m_currentItem = item; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override {}
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override {}

    // The boxes' click handler.
    void checkBoxClicked(cocos2d::CCObject* sender);

private:
    // The selection steps; false when nothing changed or the selection was cleared.
    bool choose(UDCheckBox* box);
    cocos2d::CCSprite* spriteOf(const std::string& frame);

    cocos2d::CCMenuItem* m_touchedItem = nullptr;
    std::string m_unchosenFrame = kUnchosenFrame;
    std::string m_chosenFrame = kChosenFrame;
    std::string m_disabledFrame;
    cocos2d::CCObject* m_target = nullptr;
    SEL_RadioBoxCallback m_callback = nullptr;
    cocos2d::CCSize m_checkBoxSize;
    cocos2d::CCPoint m_checkBoxAnchor{0.5f, 0.5f};
    int m_defaultSelect = -1;
    bool m_oneSelect = false;
    int m_currSelectedIndex = -1;
    UDCheckBox* m_currentItem = nullptr;
};

class UDRadioBoxLoader : public ccbClassLoader<UDRadioBox, UDRadioBoxLoader, cocos2d::extension::CCMenuLoader> {};
