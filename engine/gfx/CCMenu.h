// Menus: a touch layer (priority -128, swallowing) that finds the item under the touch,
// selects it while the finger stays on it and activates it when the touch ends there.
#pragma once
#include <cstdarg>

#include "core/CCLayer.h"
#include "core/CCProtocols.h"

namespace cocos2d {

class CCSpriteFrame;
class CCMenuItem;

// Lower numbers are served first by the dispatcher, so a menu gets a touch ahead of delegates at
// priority 0.
enum { kCCMenuHandlerPriority = -128 };
// Waiting accepts a new touch; tracking lasts from an accepted touch until it ends, is cancelled,
// or its selected item or the menu goes away.
typedef enum { kCCMenuStateWaiting, kCCMenuStateTrackingTouch } tCCMenuState;

class CCMenu : public CCLayer, public CCRGBAProtocol {
public:
    CCMenu();
    ~CCMenu() override;

    static CCMenu* create();
    // A null-terminated list of items.
    static CCMenu* create(CCMenuItem* item, ...);
    // A null array is allowed and makes an empty menu.
    static CCMenu* createWithArray(CCArray* items);
    static CCMenu* createWithItem(CCMenuItem* item);
    // Consumes args up to the null; the caller still has to call va_end.
    static CCMenu* createWithItems(CCMenuItem* firstItem, va_list args);

    bool init() override;
    bool initWithArray(CCArray* items);

    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void onExit() override;

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void setHandlerPriority(int newPriority);

    bool isEnabled() const { return m_bEnabled; }
    // Read only when a touch begins, so turning the menu off does not stop a touch already being
    // tracked.
    void setEnabled(bool value) { m_bEnabled = value; }
    // Still names the last item after a touch has ended, and is null once the finger has slid off
    // the items.
    CCMenuItem* getSelectedItem() { return m_pSelectedItem; }
    tCCMenuState getState() const { return m_eState; }

    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override { return m_tColor; }
    unsigned char getOpacity() override { return m_cOpacity; }
    void setOpacity(unsigned char opacity) override;

protected:
    CCMenuItem* itemForTouch(CCTouch* touch);

    bool m_bEnabled;
    tCCMenuState m_eState;
    // Not retained; removeChild() clears it when that item leaves the menu.
    CCMenuItem* m_pSelectedItem;
    ccColor3B m_tColor;
    unsigned char m_cOpacity;
};

}  // namespace cocos2d
