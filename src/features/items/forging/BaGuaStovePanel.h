// The stove: items move from the bag into its input cells (container 4), "once" or "all" fuses
// them on the server, and the results land in its output (container 6), from where they go back
// to the bag. Every move is a cell-exchange request; the panel redraws on "bagChange". The recipe
// button opens the melting recipes read from "meltingDesc.json".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <json/json.h>

#include "app/Singleton.h"
#include "ext/CCTableView.h"
#include "features/items/BagBox.h"
#include "features/quests/guide/GuideWindows.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageCell.h"
#include "ui/widgets/UDTabBar.h"

class ItemInfoView;
class UDButton;

// The base list decides who may call the panel: the guide base is the tutorial's view of it, the
// touch base supplies ccTouchBegan, and the two cell delegates report taps from the bag box and
// from single cells. The two tap callbacks differ in form: the box version passes the count by
// const reference and the cell version by value, and both must match their base exactly to stay
// overrides.
class BaGuaStovePanel : public ccbClass<BaGuaStovePanel, cocos2d::CCSprite>,
                        public once_singleton<BaGuaStovePanel>,
                        public guide::BaGuaStovePanel,
                        public UIHandleTouchDelegate,
                        public BagBoxDelegate,
                        public UDPageCellDelegate {
public:
    static constexpr const char* kClassName = "BaGuaStovePanel";
    static constexpr const char* kFolder = "ccb/person";
    static constexpr int kCellTagBase = 100;
    // An index from 0 to 9 added to these bases gives tags 100 to 109 for cells and 200 to 209 for
    // lights, so the ranges do not meet, and the effect's 1000 lies outside both. Raising
    // kInputCells above 100 would make them overlap.
    static constexpr int kLightTagBase = 200;
    static constexpr int kEffectTag = 1000;
    static constexpr int kInputCells = 10;
    static constexpr int kCompoundAllTag = 22;
    static constexpr float kWaitSeconds = 30;
    static constexpr int kOnce = 1;
    // This fits an unsigned byte but not a signed one, where 255 would read back as -1, so compare
    // it as an int.
    static constexpr int kAll = 255;

    // The handler of the fusion answer reaches the panel through this pointer and tests it only
    // for null, so it must not outlast the panel it points to.
    static BaGuaStovePanel* openedView;

    ~BaGuaStovePanel() override;

    BagBox* getBagBox() const { return m_bagBox; }
    BagBox* getOutputBox() const { return m_outputBox; }
    bool isWaiting() const { return m_isWaiting; }
    // Returns the live member, not a copy, so a caller that keeps the indexes past the next answer
    // needs its own copy.
    const std::vector<int8_t>& getNewItemIdxs() const { return m_newItemIdxs; }
    ItemInfoView* getCellTip() const { return m_cellTip; }

    // The tutorial's view.
    void getAllBaGuaStoveItems() override;
    cocos2d::CCNode* getCellAndShowInPage(int articleId, int minCount) override;
    cocos2d::CCNode* getOnceCompoundBtn() override;
    // Carries no override, unlike the getters around it, so the compiler does not check it against
    // the tutorial's interface.
    cocos2d::CCNode* getCompoundAllBtn();
    cocos2d::CCNode* getGetAllBtn() override;
    cocos2d::CCNode* getRecipeBtn() override;
    cocos2d::CCNode* getCloseBtn() override;

    void compound(cocos2d::CCObject* sender);
    void getAllItem(cocos2d::CCObject* sender);
    void openRecipeView(cocos2d::CCObject* sender);
    // The answer to a compound request: the input-cell indexes of the results.
    void showNewItems(const std::vector<int8_t>& indexes);
    // The fusion handler calls this right after showNewItems and passes true when at least one
    // result index came back.
    void playResultEffect(bool success);
    void initBaGuaData();
    void refreshBaGuaData();
    void resetDoMeltingBtn();
    // -1 removes every light.
    void removeOutLight(int index);
    void stopWaitingResp();
    // The unnamed float is the elapsed time that a cocos2d scheduler selector must accept.
    void waitingResp(float);
    void containerChanged(cocos2d::CCObject* payload);
    void sysWindowBtnClicked(cocos2d::CCObject* payload);
    void clickCell(BagBox* box, UDPageCell* cell);
    void doubleCell(BagBox* box, UDPageCell* cell);
    void item_info_view(ItemInfoView* tip, int action);

    void bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) override;
    void cellTouchedForTimes(UDPageCell* cell, int times) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

private:
    // Takes a target container but no target cell, so callers cannot choose where in it the item
    // lands.
    void move(int fromContainer, int fromIndex, int toContainer);
    void showInputTip(UDPageCell* cell);
    void dropCellTip();
    void close(cocos2d::CCObject* sender);

    BagBox* m_bagBox = nullptr;
    BagBox* m_outputBox = nullptr;
    UDButton* m_onceCompoundBtn = nullptr;
    UDButton* m_compoundAllBtn = nullptr;
    UDButton* m_getAllBtn = nullptr;
    UDButton* m_closeBtn = nullptr;
    UDButton* m_recipeBtn = nullptr;
    std::vector<int8_t> m_newItemIdxs;
    // A vector of raw node pointers retains nothing, so an entry is valid only while something
    // else, such as a parent node, holds the sign.
    std::vector<cocos2d::CCNode*> m_waitSigns;
    bool m_isWaiting = false;
    bool m_observing = false;
    ItemInfoView* m_cellTip = nullptr;  // retained while shown
};

// Built on CCSpriteLoader because the panel is a CCSprite; the two bases have to change together.
class BaGuaStovePanelLoader
    : public ccbClassLoader<BaGuaStovePanel, BaGuaStovePanelLoader, cocos2d::extension::CCSpriteLoader> {};

// The melting recipes: one list of rich-text lines per tab, from "meltingDesc.json".
class MeltingItemsView : public ccbClass<MeltingItemsView, cocos2d::CCSprite>,
                         public once_singleton<MeltingItemsView>,
                         public guide::MeltingItemsView,
                         public UDTabBarDelegate,
                         public cocos2d::extension::CCTableViewDataSource,
                         public cocos2d::extension::CCTableViewDelegate {
public:
    static constexpr const char* kClassName = "MeltingItemsView";
    static constexpr const char* kFolder = "ccb/person";
    static constexpr int kConfigEntry = 3;

    ~MeltingItemsView() override;

    void readJsonFile();
    void viewDidOpened();
    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;
    void close(cocos2d::CCObject* sender);
    const Json::Value& getLines() const { return m_lines; }
    cocos2d::extension::CCTableView* getTableView() const { return m_table; }

    // Receives no row index, so one size serves every row of the table.
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    // Rows do nothing when tapped, but the table's delegate interface requires a body.
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override {}

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void visit() override;

private:
    Json::Value m_root;
    // A Json::Value owns its contents, so assigning part of m_root here makes a copy that does not
    // follow later changes to m_root.
    Json::Value m_lines;
    cocos2d::extension::CCTableView* m_table = nullptr;
    UDButton* m_closeBtn = nullptr;
    int m_drawnFrames = 0;
};

class MeltingItemsViewLoader
    : public ccbClassLoader<MeltingItemsView, MeltingItemsViewLoader, cocos2d::extension::CCSpriteLoader> {};
