// The super exchange panel: one row per entry with the items to give (and how many the hero holds),
// the items to get, the cost, the VIP requirement and an exchange button. The client checks
// nothing before it asks: holdings and the VIP level are only shown.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d

class SuperExchangeItem;
class UDButton;

// One entry. It keeps the entry's id and reads the entry from the store on every redraw, so an
// entry the server replaces never leaves it pointing at the old one.
class SuperExchangeCell : public ccbClass<SuperExchangeCell, cocos2d::CCNode>, public UDPageViewGridDelegate {
public:
    static constexpr const char* kClassName = "SuperExchangeCell";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kHoldingLimit = 1000;
    static constexpr int kCostTag = 21;

    ~SuperExchangeCell() override;
    static void registerLoader();
    static SuperExchangeCell* createFromLayout();

    // Shows the entry with this id as the store holds it now.
    void initWithItem(int16_t entryId);
    void doExchange();
    void bagChanged(cocos2d::CCObject* object);

    // "held/needed", with asterisks for a holding of a thousand or more.
    static std::string holdingText(int holding, int needed);

    int16_t getEntryId() const { return m_entryId; }
    UDPageViewGrid* getGiveGrid() const { return m_giveGrid; }
    UDPageViewGrid* getGetGrid() const { return m_getGrid; }
    cocos2d::CCLabelTTF* getCostLabel() const { return m_cost; }
    cocos2d::CCLabelTTF* getVipDesc() const { return m_vipDesc; }
    cocos2d::CCLabelBMFont* getLimitLabel() const { return m_limitLabel; }
    UDButton* getExchangeButton() const { return m_exchangeBtn; }

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

private:
    const SuperExchangeItem* entry() const;

    int16_t m_entryId = -1;
    bool m_observing = false;
    UDPageViewGrid* m_giveGrid = nullptr;
    UDPageViewGrid* m_getGrid = nullptr;
    cocos2d::CCLabelTTF* m_cost = nullptr;
    UDButton* m_exchangeBtn = nullptr;
    cocos2d::CCLabelTTF* m_vipDesc = nullptr;
    cocos2d::CCLabelBMFont* m_limitLabel = nullptr;
};

class SuperExchangeView : public ccbClass<SuperExchangeView, cocos2d::CCSprite> {
public:
    static constexpr const char* kClassName = "SuperExchangeView";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr float kRowHeight = 136;
    static constexpr float kScrollWidth = 808;
    static constexpr float kScrollHeight = 400;
    static constexpr size_t kRowsWithoutScroll = 3;

    static inline SuperExchangeView* openedView = nullptr;

    ~SuperExchangeView() override;
    static void registerLoader();
    static SuperExchangeView* createFromLayout();

    // Adds the entry's row, or redraws its row when it has one.
    void addCell(int16_t entryId);
    void showEndTime(const std::string& text);
    void bagChanged(cocos2d::CCObject* object);
    void propertyChanged(cocos2d::CCObject* object);
    void closeClicked();

    const std::vector<SuperExchangeCell*>& getRows() const { return m_rows; }
    cocos2d::extension::CCScrollView* getScroll() const { return m_scroll; }
    cocos2d::CCLabelTTF* getStopTimeLabel() const { return m_stopTime; }
    cocos2d::CCLabelBMFont* getIngotLabel() const { return m_ingot; }
    cocos2d::CCLabelBMFont* getCoinLabel() const { return m_coin; }
    cocos2d::CCLabelBMFont* getBagLeftLabel() const { return m_bagLeft; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

private:
    void showBagLeft();

    bool m_observing = false;
    // Rows are children of the scroll view's container, which keeps them alive.
    std::vector<SuperExchangeCell*> m_rows;
    cocos2d::extension::CCScrollView* m_scroll = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCLabelTTF* m_stopTime = nullptr;
    cocos2d::CCLabelBMFont* m_ingot = nullptr;
    cocos2d::CCLabelBMFont* m_coin = nullptr;
    cocos2d::CCLabelBMFont* m_bagLeft = nullptr;
};

class SuperExchangeCellLoader
    : public ccbClassLoader<SuperExchangeCell, SuperExchangeCellLoader, cocos2d::extension::CCNodeLoader> {};
class SuperExchangeViewLoader
    : public ccbClassLoader<SuperExchangeView, SuperExchangeViewLoader, cocos2d::extension::CCSpriteLoader> {};
