// The hero's own stall: goods from the bag and pets put on the stall at a price and taken off
// again, the stall's name, and packing up. Every change is a request; the window shows it only
// when the server confirms (the stall messages reload it).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "features/items/BagBox.h"
#include "gfx/CCSprite.h"
#include "ui/InputView.h"
#include "ui/TotalInputView.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d
class SensitiveLabel;
class StallPetCell;
class UDButton;

class Stall_self : public ccbClass<Stall_self, cocos2d::CCSprite>,
                   public once_singleton<Stall_self>,
                   public BagBoxDelegate,
                   public UDPageViewGridDelegate,
                   public UDStackSegmentDelegate,
                   public TotalInputViewDelegate,
                   public InputViewDelegate,
                   public cocos2d::extension::CCTableViewDataSource,
                   public cocos2d::extension::CCTableViewDelegate,
                   public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "Stall_self";
    static constexpr const char* kFolder = "ccb/stall";
    static constexpr int kCloseTag = 0;
    static constexpr int kPackUpTag = 1;
    static constexpr int kRenameTag = 2;
    static constexpr int8_t kKindPet = 0;
    static constexpr int8_t kKindGoods = 1;
    static constexpr int8_t kPackUpState = 1;
    static constexpr const char* kButtonFont = "font/font_label.fnt";

    static void registerLoader();
    // Registers the loader and reads the layout; null when it cannot be read.
    static Stall_self* createFromLayout();
    // The window on screen (a closed one waiting to be freed is not), or null.
    static Stall_self* openedView() {
        Stall_self* view = once_singleton<Stall_self>::singleton;
        return view && view->getParent() ? view : nullptr;
    }
    // The open window, or a new one at the centre of the window root.
    static Stall_self* openWithTitle(const std::string& name);
    ~Stall_self() override;

    void initWiteTitle(const std::string& name);
    void initStallBagList();
    void initPetList();
    void initStallPetList();
    void openTotalInputView(int8_t kind, int64_t id, int count);
    void menuCallBack(cocos2d::CCObject* sender);
    void petButtonClicked(cocos2d::CCObject* sender);

    int getTab() const { return m_tab; }
    BagBox* getBagBox() const { return m_bagBox; }
    UDPageViewGrid* getStallGrid() const { return m_stallGrid; }
    cocos2d::extension::CCTableView* getPetTable() const { return m_petTable; }
    cocos2d::extension::CCTableView* getStallPetTable() const { return m_stallPetTable; }
    UDStackSegment* getTabs() const { return m_tabs; }
    cocos2d::CCLabelTTF* getStallNameLabel() const { return m_stallName; }
    cocos2d::CCLabelTTF* getPriceLabel() const { return m_priceLabel; }
    cocos2d::CCNode* getBagLayer() const { return m_bagLayer; }
    cocos2d::CCNode* getPetListLayer() const { return m_petListLayer; }
    const std::string& getTitle() const { return m_title; }

    // Grids, tabs, dialogs and tables.
    void bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void totalInputViewResultCallBack(cocos2d::CCObject* result) override;
    void inputViewResultCallBack(cocos2d::CCObject* result) override;
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table,
                          cocos2d::extension::CCTableViewCell* cell) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void showTab(int tab);
    void buildLists();
    void setPrice(int64_t price);
    void select(StallPetCell*& held, StallPetCell* cell);
    void placeTip(cocos2d::CCNode* tip, const cocos2d::CCPoint& anchor);
    void dropStallTip();
    void bindMoney(bool on);
    static void send(class Message* message);

    int m_tab = 0;
    std::string m_title;
    std::vector<int> m_offIds;  // the hero's pets not on the stall
    std::vector<int> m_onIds;   // and those on it
    BagBox* m_bagBox = nullptr;
    UDPageViewGrid* m_stallGrid = nullptr;
    UDStackSegment* m_tabs = nullptr;
    cocos2d::extension::CCTableView* m_petTable = nullptr;
    cocos2d::extension::CCTableView* m_stallPetTable = nullptr;
    StallPetCell* m_selectedPet = nullptr;       // retained while selected
    StallPetCell* m_selectedStallPet = nullptr;  // retained while selected
    cocos2d::CCNode* m_stallTip = nullptr;       // retained while shown
    int m_lastStallIndex = -1;

    SensitiveLabel* m_goldIngot = nullptr;
    SensitiveLabel* m_goldIngotBind = nullptr;
    SensitiveLabel* m_coin = nullptr;
    SensitiveLabel* m_bill = nullptr;
    cocos2d::CCLabelTTF* m_stallName = nullptr;
    cocos2d::CCLabelTTF* m_priceLabel = nullptr;
    cocos2d::CCNode* m_bagLayer = nullptr;
    cocos2d::CCNode* m_petListLayer = nullptr;
};

class Stall_selfLoader : public ccbClassLoader<Stall_self, Stall_selfLoader, cocos2d::extension::CCSpriteLoader> {};
