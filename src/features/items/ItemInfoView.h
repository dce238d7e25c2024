// The tip panel shown when an item is touched: its markup description under its cell, side by side
// with the worn item of the same part when asked to compare, and the action buttons of its kind
// when a delegate (or a target) takes the actions.
#pragma once
#include <cstdint>
#include <string>

#include "app/Lifeline.h"
#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "gfx/CCScale9Sprite.h"

struct ClientTradeItem;
class UDButton;
class ItemInfoView;

namespace cocos2d {
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d

// A delegate carries a Lifeline: the tip answers it only while it is alive and on the screen.
class ItemInfoViewDelegate : public virtual Lifeline {
public:
    virtual ~ItemInfoViewDelegate() = default;
    // Operation 0 use, 1 split, 2 throw, 3 and 4 extended operations, 5 resolve.
    virtual void doThingWithItem(const int& index, const int& operation) {}
};

// The target's member called with (tip, button number) when no delegate takes the actions.
typedef void (cocos2d::CCObject::*SEL_ItemInfoAction)(ItemInfoView*, int);
#define iteminfo_selector(_SELECTOR) static_cast<SEL_ItemInfoAction>(&_SELECTOR)

class ItemInfoView : public cocos2d::extension::CCScale9Sprite,
                     public cocos2d::CCTargetedTouchDelegate,
                     public once_singleton<ItemInfoView> {
public:
    static constexpr const char* kPanelFrame = "tips_panel.png";
    static constexpr const char* kCloseFrame = "tips_button_close.png";
    static constexpr const char* kButtonFrame = "tips_button_normal.png";
    static constexpr const char* kDividerFrame = "line_main_v.png";
    static constexpr const char* kButtonFont = "font/font_button.fnt";
    static constexpr const char* kButtonTexts = "item_info_view_button_text_";
    static constexpr const char* kWornPrefixKey = "useEqui";
    static constexpr const char* kNewPrefixKey = "useEquiNo";
    static constexpr const char* kTouchEnd = "touchEnd";
    static constexpr int kCloseTag = 1000;
    static constexpr int kDividerTag = 1001;
    static constexpr int kTouchPriority = -150;
    static constexpr float kTextWidth = 282;
    static constexpr float kInset = 14;
    static constexpr float kHeight = 520;
    static constexpr float kTemplateWidth = 310;
    static constexpr float kItemWidth = 330;
    static constexpr float kCompareWidth = 620;
    static constexpr float kCompareCellDrop = 45;
    static constexpr float kButtonRowHeight = 565;
    static constexpr float kScreenMargin = 20;
    static constexpr int kTopQuality = 5;
    enum Position { kLeft = 0, kRight = 1, kMiddle = 2 };
    enum Mode { kModeItem = 0, kModeTemplate = 1 };

    // An owned item, opened from a node (or none).
    static ItemInfoView* create(cocos2d::CCNode* node, long long itemId, int index, bool compare);
    // A template.
    static ItemInfoView* create(int articleId);
    // A template with its own markup instead of the template's description.
    static ItemInfoView* create(int iconId, const std::string& text);
    // A reward entry: its markup text under a reward cell.
    static ItemInfoView* create(const ClientTradeItem* entry);
    bool init(cocos2d::CCNode* node, long long itemId, int index, bool compare);
    virtual bool init(int articleId);
    bool init(int iconId, const std::string& text);
    bool init(const ClientTradeItem* entry);

    void setDelegate(ItemInfoViewDelegate* delegate);
    ItemInfoViewDelegate* getDelegate() const { return m_delegate.get(); }
    template <class T>
    void set_target(T* target, SEL_ItemInfoAction selector) {
        m_target = CallerRef<cocos2d::CCObject>(target);
        m_selector = selector;
    }
    // Adds one button; kind -1 calls the position's own action, 0..2 that of another position.
    void set_op_type(int position, int type, int kind = -1);

    virtual long long getItemId() { return m_itemId; }
    virtual void setItemId(long long itemId) { m_itemId = itemId; }
    virtual int getIndex() { return m_index; }
    virtual void setIndex(int index) { m_index = index; }
    // Kept non-virtual: the goods tip keeps a narrower use type of its own under the same name.
    int getUseType() const { return m_useType; }
    void setUseType(int useType) { m_useType = useType; }
    virtual bool getIsEquip() { return m_isEquip; }
    virtual void setIsEquip(bool isEquip) { m_isEquip = isEquip; }

    int getArticleId() const { return m_articleId; }
    int getMode() const { return m_mode; }
    bool isComparing() const { return m_comparing; }
    cocos2d::CCPoint getAnchorWorldPoint() const { return m_anchorWorld; }
    cocos2d::CCSize getAnchorSize() const { return m_anchorSize; }
    cocos2d::CCNode* getContent() const { return m_content; }
    cocos2d::extension::CCScrollView* getScrollView() const { return m_scrollView; }
    UDButton* getButton(int position) const;
    // The button type shown at a position, -1 when it has none.
    int getButtonType(int position) const;

    void firstButtonClicked();
    void secondButtonClicked();
    void midButtonClicked();
    void closeMe();
    void touchAllEnd(cocos2d::CCObject* object);

    // Beside the node the tip was opened from, on the side with more room, 20 inside the screen.
    void autoAdjustPosition();
    void setWorldSpacePosition(const cocos2d::CCPoint& point);
    void adjustCloseButtonPos();

    void addItemDescription(long long itemId);
    void addArticleDescription(int articleId);
    void recvItemData(cocos2d::CCObject* object);
    void recvArticleData(cocos2d::CCObject* object);

    // Another player's item (a chat link) is fetched from its owner when the bag lacks it.
    static void checkItemData(long long itemId, const std::string& ownerName);

    ~ItemInfoView() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

private:
    bool initPanel(float width);
    void setPanelSize(const cocos2d::CCSize& size);
    void observe(const char* name, cocos2d::SEL_CallFuncO selector);
    // Lays markup out 282 wide; an empty text gives an empty node.
    cocos2d::CCNode* layout(const std::string& markup, bool emptyIsTall);
    void putCell(cocos2d::CCNode* text, cocos2d::CCNode* cell, int quality, float drop);
    void showContent(cocos2d::CCNode* content);
    void refill();
    void clearButtons();
    bool hasButtons() const;
    void act(int button, int operation, bool close);

    CallerRef<ItemInfoViewDelegate> m_delegate;
    CallerRef<cocos2d::CCObject> m_target;
    SEL_ItemInfoAction m_selector = nullptr;
    long long m_itemId = -1;
    int m_index = -1;
    int m_useType = -1;
    int m_articleId = -1;
    int m_mode = kModeItem;
    bool m_compare = false;
    bool m_isEquip = false;
    bool m_comparing = false;
    bool m_hasWorldPosition = false;
    // The markup of a tip made from an icon and a text, kept to lay it out again.
    bool m_ownText = false;
    int m_iconId = -1;
    std::string m_text;
    cocos2d::CCPoint m_anchorWorld;
    cocos2d::CCSize m_anchorSize;
    cocos2d::CCPoint m_worldPosition;
    cocos2d::extension::CCScrollView* m_scrollView = nullptr;
    cocos2d::CCNode* m_content = nullptr;
    cocos2d::CCSprite* m_close = nullptr;
    UDButton* m_buttons[3] = {nullptr, nullptr, nullptr};
    int m_buttonTypes[3] = {-1, -1, -1};
};
