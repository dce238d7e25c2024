// Level packages: the packages of type 20002 along a track filled up to the hero's level, the
// most recently reached one selected, its contents below and a claim button.
#pragma once
#include <cstdint>

#include "core/CCNode.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
namespace extension {
class CCScale9Sprite;
class CCScrollView;
}  // namespace extension
}  // namespace cocos2d
class ActiveResData;
class UDButton;

class PackageCard : public cocos2d::CCNode {
public:
    static constexpr float kWidth = 136;
    static constexpr float kHeight = 305;
    // Tags among a card's own children, used to find the dot and the claimed mark again. They have
    // to stay different from each other.
    static constexpr int kDotTag = 1;
    static constexpr int kGotTag = 2;

    static PackageCard* create(const ActiveResData* activity, cocos2d::CCObject* target, cocos2d::SEL_MenuHandler handler);
    // Changes the dot and may add the claimed mark, but never removes that mark.
    void changeState(int8_t state);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    UDButton* getGiftButton() const { return m_button; }
    // Null when the number label could not be made.
    cocos2d::CCNode* getLevelLabel() const { return m_level; }

private:
    bool initWithActivity(const ActiveResData* activity, cocos2d::CCObject* target, cocos2d::SEL_MenuHandler handler);
    // Does nothing when the mark is already there, so both creation and a state change may call
    // it.
    void addGot(const cocos2d::CCPoint& at);

    UDButton* m_button = nullptr;
    cocos2d::CCNode* m_level = nullptr;
    bool m_selected = false;
};

class DegreePackage : public cocos2d::CCNode, public UDPageViewGridDelegate {
public:
    static constexpr float kWidth = 880;
    static constexpr float kHeight = 603;

    // The page now on stage, or null. Set in onEnter and cleared in onExit, with no reference
    // held.
    static inline DegreePackage* openedView = nullptr;

    static DegreePackage* create();
    // The card the hero's level has reached: level / 10 − 1, within the packages.
    static int progressIndex(int heroLevel, int count);

    // Rebuilds the whole row, so card and fill pointers taken earlier are no longer valid.
    // Selection returns to the card for the hero's level.
    void deployPackages();
    void onPackageClicked(cocos2d::CCObject* sender);
    void onGainClicked();

    int32_t getSelectedId() const;
    PackageCard* getSelectedCard() const { return m_selectedCard; }
    PackageCard* cardForId(int32_t id) const;
    UDButton* getGainButton() const { return m_gain; }
    cocos2d::extension::CCScale9Sprite* getFill() const { return m_fill; }
    cocos2d::extension::CCScrollView* getCardView() const { return m_cardView; }
    UDPageViewGrid* getGrid() const { return m_grid; }

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    void onEnter() override;
    void onExit() override;

private:
    bool init() override;
    // Selects the record without touching the card pictures, which deployPackages and
    // onPackageClicked handle.
    void selectActivity(const ActiveResData* activity);
    void onRecvActTypeData(cocos2d::CCObject* object);
    void onRecvActData(cocos2d::CCObject* object);
    void onActStateChg(cocos2d::CCObject* object);
    int heroLevel() const;

    cocos2d::extension::CCScrollView* m_cardView = nullptr;
    // Child of the track inside the scroll container. Null until cards are deployed.
    cocos2d::extension::CCScale9Sprite* m_fill = nullptr;
    UDButton* m_gain = nullptr;
    UDPageViewGrid* m_grid = nullptr;
    // Belongs to the scroll container and is reset whenever the row is rebuilt.
    PackageCard* m_selectedCard = nullptr;
    int32_t m_selectedId = -1;  // records stay in the award store; looked up by id
    // Index of the card for the hero's level, fixed when the row is built. Touching another card
    // does not change it.
    int m_progress = 0;
};
