// The resolve page of the forging window's last tab: up to five carried pieces of equipment are put
// in, the server previews the materials they would yield after every change, and the resolve
// button breaks them down.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/AlertMsg.h"
#include "features/items/forging/Forging_equipList.h"
#include "net/messages/ForgingMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

class UDButton;

class Forging_break_Node : public ccbClass<Forging_break_Node, cocos2d::CCNode>,
                           public UDPageViewGridDelegate,
                           public Forging_equipListDelegate,
                           public AlertViewDelegate {
public:
    static constexpr const char* kClassName = "Forging_break_Node";
    static constexpr const char* kFolder = "ccb/forging/";
    static constexpr size_t kMaxPieces = 5;
    static constexpr int kPutInCells = 5;
    static constexpr int kPreviewCells = 10;
    static constexpr int kResolveFilter = 5;
    // Qualities above this ask before they are resolved.
    static constexpr int kPlainQuality = 4;

    // The page while it is on stage.
    static Forging_break_Node* openedView;

    // Reads the page's layout; null when it cannot.
    static Forging_break_Node* createPage();
    ~Forging_break_Node() override;

    void addItemToPutIn(EquipItem* equip);
    void addItemToPutInByBagIdx(int bagIndex);
    // Takes the records over (the list is left empty).
    void updatePreviewData(std::vector<std::unique_ptr<EquipResolveData>>& records);
    void putInBtnClicked(cocos2d::CCObject* sender);
    void breakBtnClicked(cocos2d::CCObject* sender);

    const std::vector<int64_t>& getPutInIds() const { return m_putInIds; }
    const std::vector<std::unique_ptr<EquipResolveData>>& getPreviewDatas() const { return m_previewDatas; }
    bool isWaiting() const { return m_isWaiting; }
    UDButton* getPutInBtn() const { return m_putInBtn; }
    UDButton* getBreakBtn() const { return m_breakBtn; }
    UDPageViewGrid* getPutInGrid() const { return m_putInGrid; }
    UDPageViewGrid* getPreviewGrid() const { return m_previewGrid; }

    // Grids.
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    cocos2d::CCSize cellSizeInPageView(UDPageViewGrid* grid) override { return cocos2d::CCSize(70, 70); }
    UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    // The equipment list.
    void touchCellCallBack(Forging_equipItemCell* cell) override;
    void equipListSort(Forging_equipList* list) override;
    void equipItemInfoViewCallBack(ItemInfoView* view) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

private:
    bool refusesPieces() const { return m_putInIds.size() >= kMaxPieces || m_isWaiting; }
    bool isPutIn(long long itemId) const;
    Forging_equipList* equipList() const;
    void askPreview();
    void resolve();
    void showTip(ItemInfoView* tip);
    void bagChanged(cocos2d::CCObject* payload);

    UDButton* m_putInBtn = nullptr;
    UDButton* m_breakBtn = nullptr;
    UDPageViewGrid* m_putInGrid = nullptr;
    UDPageViewGrid* m_previewGrid = nullptr;
    std::vector<int64_t> m_putInIds;
    std::vector<std::unique_ptr<EquipResolveData>> m_previewDatas;
    bool m_isWaiting = false;
    bool m_observing = false;
};

class Forging_break_NodeLoader
    : public ccbClassLoader<Forging_break_Node, Forging_break_NodeLoader, cocos2d::extension::CCNodeLoader> {};
