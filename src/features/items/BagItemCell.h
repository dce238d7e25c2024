// The cell of every item grid: quality frame, icon, count, lock flag, grey mask and the outdated
// mask of the item it shows, read from the bag store, with the cool-down sweep and the overlay of
// a bag cell that is being opened.
#pragma once
#include <cstdint>

#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
class CCTexture2D;
}

class ColdSweep;

// A cell is filled by store id, by article id, or by values the caller passes in. BagView keeps
// its worn cells alive and refills them through initWithItemId, so the init methods have to cope
// with a cell that already shows something.
class BagItemCell : public UDPageCell {
public:
    static constexpr const char* kLockFlag = "item_locked_flag.png";
    static constexpr const char* kGrayMask = "icon_bag_wufashiyong.png";
    static constexpr const char* kOutdated = "bag_outdate.png";
    static constexpr const char* kOpeningLabel = "kaiqizhong.png";
    static constexpr const char* kUnlockParticle = "data/particle/explode.plist";
    static constexpr int kOutdatedTag = 1000;
    // Frame values carry on from the colour types 0 to 5, so one int covers both: 5 is still an
    // item colour, 6 is the empty frame and 7 the locked one. A new colour type would collide with
    // 6.
    static constexpr int kEmptyFrameValue = 6;
    static constexpr int kLockedFrameValue = 7;
    // Reserved ids that stand in the store where an item id would be. BagView compares against
    // both before it treats a slot as filled, and passes kEmptyId to initWithItemId to blank a
    // cell.
    static constexpr int64_t kEmptyId = -1;
    static constexpr int64_t kLockedId = -2;
    static constexpr int kBagCellType = 0;
    static constexpr float kUnlockDelay = 0.2f;

    BagItemCell() = default;
    ~BagItemCell() override;
    bool init() override;

    static BagItemCell* create();
    // The flags are adjacent bools, so a swapped pair still compiles. createWithData has no
    // request flag, which puts alt and ignoreGray one place earlier after doubleTouch than here.
    static BagItemCell* create(int64_t itemId, bool enabled, bool doubleTouch, bool request, bool alt, bool ignoreGray);
    static BagItemCell* createArticle(int32_t articleId, bool request, int32_t iconId, bool alt);
    static BagItemCell* createWithData(int64_t itemId, int32_t iconId, int colorType, int count, bool binding,
                                       bool enabled, bool doubleTouch, bool alt, bool ignoreGray);
    void initWithItemId(int64_t itemId, bool enabled, bool doubleTouch, bool request, bool alt, bool ignoreGray);
    void initWithArticleId(int32_t articleId, bool request, int32_t iconId, bool alt);
    void initWithData(int64_t itemId, int32_t iconId, int colorType, int count, bool binding, bool enabled,
                      bool doubleTouch, bool alt, bool ignoreGray);

    const char* getImageName(int frameValue) const;
    // The quality frame of a colour type (0 to 5), or the empty and locked frames.
    void setFrame(int frameValue);
    // The store's icon lookup, with its fallback icon.
    static cocos2d::CCTexture2D* getImageByIconId(int32_t iconId);

    // Slots in this order after those of UDPageCell.
    void clear_cell() override;
    virtual void itemChanged(cocos2d::CCObject* object);
    virtual int32_t getArticleId() const { return m_articleId; }
    virtual void setArticleId(int32_t id) { m_articleId = id; }
    virtual bool getCanCold() const { return m_canCold; }
    virtual void setCanCold(bool on) { m_canCold = on; }
    virtual bool getIsColding() const { return m_isColding; }
    // Stores the flag and nothing more; it neither starts nor stops a sweep.
    virtual void setIsColding(bool on) { m_isColding = on; }
    virtual bool getIsBinding() const { return m_isBinding; }
    virtual void setIsBinding(bool on);
    // The ignore flag wins over the grey flag. It starts as true, so a cell with m_isGray set
    // still reports false here until setIgnoreGrayState(false) is called.
    virtual bool getIsGray() const { return m_isGray && !m_ignoreGrayState; }
    virtual void setIsGray(bool on);
    virtual bool getIgnoreGrayState() const { return m_ignoreGrayState; }
    virtual void setIgnoreGrayState(bool on) { m_ignoreGrayState = on; }

    void removeItem();
    void showItemState(int state);
    void hideBoxImage();
    void enabledAutoRefresh(bool on);
    bool getAutoRefresh() const { return m_autoRefresh; }

    // Cool-down sweep: from `fromPercent` to nothing over `seconds`.
    void coldFor(float seconds, float fromPercent);
    void stopCold();
    void coldEnd();
    // Null until a sweep has been created, so check before use.
    ColdSweep* getColdTimer() const { return m_coldTimer; }

    void unlockCell(bool animated);
    // endTime is server time in milliseconds.
    void openingCell(int64_t endTime, int totalSeconds);
    void removeOpeningState();
    bool isOpening() const { return m_opening; }
    int64_t getOpeningEndTime() const { return m_openingEndTime; }
    cocos2d::CCNode* getOpeningOverlay() const { return m_openingOverlay; }

    bool hasItem() const { return m_hasItem; }
    bool isLocked() const { return m_locked; }
    const char* getFrameName() const { return m_frameName; }
    cocos2d::CCSprite* getLockFlag() const { return m_lockFlag; }
    cocos2d::CCSprite* getGrayMask() const { return m_grayMask; }

    // These three take a CCObject* because observe() accepts only selectors of the SEL_CallFuncO
    // form.
    void beginCold(cocos2d::CCObject* object);
    void coldCancelCallBack(cocos2d::CCObject* object);
    void receivedArticleData(cocos2d::CCObject* object);

    void onEnter() override;
    void onExit() override;
    void visit() override;

private:
    // The flag is taken by reference, so one pair of helpers can serve several notifications, each
    // with its own m_observing field.
    void observe(const char* name, cocos2d::SEL_CallFuncO selector, bool& flag);
    void forget(const char* name, bool& flag);
    void showUnlockedFrame(float dt);

    int32_t m_articleId = 0;
    bool m_canCold = false;
    bool m_isColding = false;
    bool m_isBinding = false;
    bool m_isGray = false;
    bool m_ignoreGrayState = true;
    bool m_autoRefresh = true;
    bool m_hasItem = false;
    bool m_locked = false;
    bool m_altFrame = false;
    bool m_opening = false;
    int64_t m_openingEndTime = -1;
    bool m_waitingArticle = false;
    bool m_observingItems = false;
    bool m_observingCold = false;
    bool m_observingColdCancel = false;
    // A bare pointer, not a copy: the text must outlive the cell, as a string literal does.
    const char* m_frameName = nullptr;
    ColdSweep* m_coldTimer = nullptr;
    cocos2d::CCSprite* m_lockFlag = nullptr;
    cocos2d::CCSprite* m_grayMask = nullptr;
    cocos2d::CCNode* m_openingOverlay = nullptr;
};

// Lets a layout file place these cells, with the common properties read as those of a sprite.
// BagView relies on this: it looks its worn cells up by tag and does not create them.
class BagItemCellLoader : public ccbClassLoader<BagItemCell, BagItemCellLoader, cocos2d::extension::CCSpriteLoader> {};
