// One square cell of the item grids: a button with an icon, a count badge, a caption button that
// slides up over it, and single/double tap counting for its delegate.
#pragma once
#include <cstdint>
#include <string>

#include "ui/widgets/UDButton.h"

namespace cocos2d {
class CCLabelBMFont;
class CCSprite;
}  // namespace cocos2d

class UDPageCell;

// Meaning given by the grids' users; -1 is none.
typedef int UDPageCellType;

class UDPageCellDelegate {
public:
    virtual ~UDPageCellDelegate() = default;
    virtual void cellTouchedForTimes(UDPageCell* cell, int times) {}
};

class UDPageCell : public UDButton {
public:
    static constexpr const char* kEmptyFrame = "bag_empty.png";
    static constexpr const char* kCountBackground = "article_count_bg.png";
    static constexpr const char* kNumberFont = "font/font_number.fnt";
    static constexpr const char* kMaskFrame = "item_mask_normal.png";
    static constexpr const char* kTouchEndNotification = "touchEnd";
    static constexpr float kCountScale = 0.8f;
    static constexpr float kMaskSlide = 0.15f;
    // The overshoot of a cell's spring-back does not follow zoomDelta.
    static constexpr float kCellZoomDelta = 0.25f;

    UDPageCell();
    ~UDPageCell() override;

    static UDPageCell* create();
    static UDPageCell* createWithSpriteFrameName(const char* name);
    static UDPageCell* createWithFile(const char* file);

    virtual void setImage(cocos2d::CCSprite* image);
    cocos2d::CCSprite* getImage() const { return m_image; }
    virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index) { m_index = index; }
    virtual UDPageCellType getCellType() const { return m_cellType; }
    virtual void setCellType(UDPageCellType type) { m_cellType = type; }
    virtual int64_t getIdentifier() const { return m_identifier; }
    virtual void setIdentifier(int64_t id) { m_identifier = id; }
    virtual UDPageCellDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(UDPageCellDelegate* delegate) { m_delegate = delegate; }
    // Removes every child and forgets what the cell showed; index and type stay.
    virtual void clear_cell();
    virtual bool getAutoHideButton() const { return m_autoHideButton; }
    virtual void setAutoHideButton(bool on) { m_autoHideButton = on; }
    virtual bool getClipToBound() const { return m_clipToBound; }
    virtual void setClipToBound(bool on) { m_clipToBound = on; }

    // Below 2 the badge goes; otherwise the number on its badge at the lower left.
    void setCount(int n);
    // A caption text at a corner (true) or centred at the bottom; empty text leaves any caption.
    void setCount(const std::string& text, bool corner);
    void showButton(const std::string& text, const char* fontFile);
    void hideButton();
    void enableDoubleTouchMode(bool on) { m_doubleTouchMode = on; }
    bool isDoubleTouchMode() const { return m_doubleTouchMode; }
    int getTouchTimes() const { return m_touchTimes; }
    cocos2d::CCLabelBMFont* getCountLabel() const { return m_countLabel; }
    cocos2d::CCSprite* getCountBackground() const { return m_countBackground; }
    cocos2d::CCLabelBMFont* getTextLabel() const { return m_textLabel; }
    cocos2d::CCSprite* getButtonMask() const { return m_buttonMask; }

    void onEnter() override;
    void onExit() override;
    void visit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

protected:
    void onTouchEnd(cocos2d::CCObject* object);
    void removeCountBadge();

    int m_index = -1;
    UDPageCellType m_cellType = -1;
    int64_t m_identifier = -1;
    UDPageCellDelegate* m_delegate = nullptr;
    bool m_autoHideButton = true;
    bool m_clipToBound = true;
    cocos2d::CCSprite* m_image = nullptr;
    cocos2d::CCSprite* m_countBackground = nullptr;
    cocos2d::CCLabelBMFont* m_countLabel = nullptr;
    cocos2d::CCLabelBMFont* m_textLabel = nullptr;
    bool m_doubleTouchMode = false;
    int m_touchTimes = 0;
    cocos2d::CCSprite* m_buttonMask = nullptr;
    bool m_beganTaken = false;
    bool m_observing = false;
};
