// The tip panel shown when an item is touched: its markup description under its cell, and the
// action buttons of its kind when a delegate takes the actions.
#pragma once
#include <cstdint>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "gfx/CCScale9Sprite.h"

struct ClientTradeItem;
class UDButton;

namespace cocos2d {
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d

class ItemInfoViewDelegate {
public:
    virtual ~ItemInfoViewDelegate() = default;
    // Operation 0 use, 1 split, 2 throw, 3 and 4 extended operations, 5 resolve.
    virtual void doThingWithItem(const int& index, const int& operation) {}
};

class ItemInfoView : public cocos2d::extension::CCScale9Sprite,
                     public cocos2d::CCTargetedTouchDelegate,
                     public once_singleton<ItemInfoView> {
public:
    static constexpr const char* kPanelFrame = "tips_panel.png";
    static constexpr const char* kCloseFrame = "tips_button_close.png";
    static constexpr const char* kButtonFrame = "tips_button_normal.png";
    static constexpr const char* kButtonFont = "font/font_button.fnt";
    static constexpr const char* kButtonTexts = "item_info_view_button_text_";
    static constexpr const char* kTouchEnd = "touchEnd";
    static constexpr int kCloseTag = 1000;
    static constexpr int kTouchPriority = -150;
    static constexpr float kTextWidth = 282;
    static constexpr float kInset = 14;
    static constexpr float kHeight = 520;
    static constexpr float kTemplateWidth = 310;
    static constexpr float kItemWidth = 330;
    static constexpr float kButtonRowHeight = 565;
    enum Position { kLeft = 0, kRight = 1, kMiddle = 2 };

    // An owned item, opened from a node (or none).
    static ItemInfoView* create(cocos2d::CCNode* node, long long itemId, int index, bool compare);
    // A reward entry: its markup text under a reward cell.
    static ItemInfoView* create(const ClientTradeItem* entry);
    bool init(cocos2d::CCNode* node, long long itemId, int index, bool compare);
    bool init(const ClientTradeItem* entry);

    void setDelegate(ItemInfoViewDelegate* delegate);
    ItemInfoViewDelegate* getDelegate() const { return m_delegate; }
    long long getItemId() const { return m_itemId; }
    int getIndex() const { return m_index; }
    int getArticleId() const { return m_articleId; }
    cocos2d::CCNode* getContent() const { return m_content; }
    UDButton* getButton(int position) const;

    void firstButtonClicked();
    void secondButtonClicked();
    void midButtonClicked();
    void closeMe();

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

private:
    bool initPanel(float width);
    void addItemDescription();
    void recvData(cocos2d::CCObject* object);
    void showText(const std::string& markup, cocos2d::CCNode* cell);
    void set_op_type(int position, int type);
    void touchAllEnd(cocos2d::CCObject* object);
    void act(int operation, bool close);
    void stopObserving();

    ItemInfoViewDelegate* m_delegate = nullptr;
    long long m_itemId = -1;
    int m_index = -1;
    int m_articleId = -1;
    bool m_compare = false;
    bool m_observing = false;
    cocos2d::extension::CCScrollView* m_scrollView = nullptr;
    cocos2d::CCNode* m_content = nullptr;
    cocos2d::CCSprite* m_close = nullptr;
    UDButton* m_buttons[3] = {nullptr, nullptr, nullptr};
};
