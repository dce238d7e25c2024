// The award panel at the end of a dungeon: two big numbers, the coins, the award items and a
// countdown after which every window closes unless the player confirms first.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "net/messages/RankInstanceMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
class CCLabelTTF;
}

class UDButton;
class UDFormatText;

// A sprite built from a layout that is also the data source of its own award grid: the grid asks
// it for the number, size and content of the cells. It is driven from outside by showForServer,
// and from inside by its countdown action and the confirm button.
class InstanceComplete : public ccbClass<InstanceComplete, cocos2d::CCSprite>, public UDPageViewGridDelegate {
public:
    static constexpr const char* kClassName = "InstanceComplete";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int kCountdownStart = 8;
    // This must be at least one more than the start number: a start of 8 needs eight ticks to
    // reach 0 and a ninth to close.
    static constexpr int kCountdownTicks = 10;
    static constexpr float kCountdownStep = 1;

    // The panel now on stage, or null. It is not retained; onEnter sets it, and onExit and the
    // destructor clear it if it still points to the panel concerned.
    static inline InstanceComplete* openedView = nullptr;

    // The reaction to the dungeon's award message: the panel at the screen centre, owning the awards.
    static InstanceComplete* showForServer(int32_t a, int32_t b, int32_t coins, int32_t boundCoins,
                                           std::vector<std::unique_ptr<AwardItem>>& awards, const std::string& text);
    ~InstanceComplete() override;

    // Can be called again on an open panel. It moves the awards out of the caller's list, so the
    // caller must not read them afterwards.
    void refreshByData(int32_t a, int32_t b, int32_t coins, int32_t boundCoins,
                       std::vector<std::unique_ptr<AwardItem>>& awards, const std::string& text);
    void countDownNumber();
    void confirmClicked(cocos2d::CCObject* sender);

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override { return static_cast<int>(m_awards.size()); }
    // One fixed size for all cells, in points.
    cocos2d::CCSize cellSizeInPageView(UDPageViewGrid* grid) override { return cocos2d::CCSize(70, 70); }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    virtual cocos2d::CCLabelTTF* getCoinValue() const { return m_coinValue; }
    // The setter only swaps the pointer: it neither retains the label nor adds it to the panel.
    virtual void setCoinValue(cocos2d::CCLabelTTF* label) { m_coinValue = label; }
    virtual cocos2d::CCLabelTTF* getBindCoinValue() const { return m_bindCoinValue; }
    virtual void setBindCoinValue(cocos2d::CCLabelTTF* label) { m_bindCoinValue = label; }

    cocos2d::CCLabelTTF* getCountdownLabel() const { return m_countdown; }
    UDPageViewGrid* getGrid() const { return m_grid; }
    size_t getAwardCount() const { return m_awards.size(); }

private:
    // A cell's index is its position in this list, so list and grid have to be replaced together.
    std::vector<std::unique_ptr<AwardItem>> m_awards;
    // Held by the panel as a child, not by this pointer; null when there are no awards.
    UDPageViewGrid* m_grid = nullptr;
    cocos2d::CCNode* m_numberA = nullptr;
    cocos2d::CCNode* m_numberB = nullptr;
    // Its text carries the current count, so writing anything but a number to it would upset the
    // countdown.
    cocos2d::CCLabelTTF* m_countdown = nullptr;
    UDFormatText* m_playNumLab = nullptr;
    cocos2d::CCLabelTTF* m_coinValue = nullptr;
    cocos2d::CCLabelTTF* m_bindCoinValue = nullptr;
    cocos2d::CCLabelTTF* m_countDownTitle = nullptr;
    UDButton* m_confirm = nullptr;
};

class InstanceCompleteLoader
    : public ccbClassLoader<InstanceComplete, InstanceCompleteLoader, cocos2d::extension::CCSpriteLoader> {};
