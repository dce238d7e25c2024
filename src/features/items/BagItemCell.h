// The cell of every item grid: quality frame, icon, count, lock flag, grey mask and the outdated
// mask of the item it shows, read from the bag store.
#pragma once
#include <cstdint>

#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
class CCTexture2D;
}

class BagItemCell : public UDPageCell {
public:
    static constexpr const char* kIconFormat = "icon/item/%03d.pvr.ccz";
    static constexpr const char* kFallbackIcon = "icon/item/712.pvr.ccz";
    static constexpr const char* kLockFlag = "item_locked_flag.png";
    static constexpr const char* kGrayMask = "icon_bag_wufashiyong.png";
    static constexpr const char* kOutdated = "bag_outdate.png";
    static constexpr int kOutdatedTag = 1000;
    static constexpr int kEmptyFrameValue = 6;
    static constexpr int kLockedFrameValue = 7;
    static constexpr int64_t kEmptyId = -1;
    static constexpr int64_t kLockedId = -2;
    static constexpr int kBagCellType = 0;

    BagItemCell() = default;
    ~BagItemCell() override;
    bool init() override;

    static BagItemCell* create();
    static BagItemCell* create(int64_t itemId, bool enabled, bool doubleTouch, bool request, bool alt, bool ignoreGray);
    static BagItemCell* createArticle(int32_t articleId, bool request, int32_t iconId, bool alt);
    void initWithItemId(int64_t itemId, bool enabled, bool doubleTouch, bool request, bool alt, bool ignoreGray);
    void initWithArticleId(int32_t articleId, bool request, int32_t iconId, bool alt);

    const char* getImageName(int frameValue) const;
    static cocos2d::CCTexture2D* getImageByIconId(int32_t iconId);

    void clear_cell() override;
    void removeItem();
    void showItemState(int state);
    void setIsBinding(bool on);
    bool getIsBinding() const { return m_isBinding; }
    void setIsGray(bool on);
    bool getIsGray() const { return m_isGray && !m_ignoreGrayState; }
    int32_t getArticleId() const { return m_articleId; }
    bool hasItem() const { return m_hasItem; }
    bool isLocked() const { return m_locked; }
    const char* getFrameName() const { return m_frameName; }

    void onExit() override;

private:
    void setFrame(int frameValue);
    void receivedArticleData(cocos2d::CCObject* object);

    int32_t m_articleId = 0;
    bool m_isBinding = false;
    bool m_isGray = false;
    bool m_ignoreGrayState = true;
    bool m_hasItem = false;
    bool m_locked = false;
    bool m_altFrame = false;
    bool m_waitingArticle = false;
    const char* m_frameName = nullptr;
    cocos2d::CCSprite* m_lockFlag = nullptr;
    cocos2d::CCSprite* m_grayMask = nullptr;
};

class BagItemCellLoader : public ccbClassLoader<BagItemCell, BagItemCellLoader, cocos2d::extension::CCSpriteLoader> {};
