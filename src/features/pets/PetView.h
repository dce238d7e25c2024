// The hero's pet window: the pet list on the left and, for the selected pet, the attribute or the
// potential panel on the right (or a note when there is no pet), with the rename, free, summon,
// possession, feed and action-mode buttons. One open instance at most; the message reactions
// reach it through `once_singleton<PetView>::singleton`.
#pragma once
#include <cstdint>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "net/records/Pet.h"
#include "features/pets/PetItem.h"
#include "features/quests/guide/GuideWindows.h"
#include "gfx/CCSprite.h"
#include "app/AlertMsg.h"
#include "ui/InputView.h"
#include "ui/ccb/CcbObject.h"

#include "ui/widgets/UDButton.h"

// None is the state before the first panel and after one that could not be made. No-pet need not
// be asked for: setCurViewByType replaces any type with it when no pet is selected.
enum PetViewType {
    kPetViewNone = -1,
    kPetViewAttribute = 0,
    kPetViewPotential = 1,
    kPetViewNoPet = 2,
};

// The window keeps a counted reference only to the selected cell. Panel, table, layers and buttons
// are plain pointers to nodes held by the node tree, so a pointer must be cleared when its node is
// removed, as setCurViewByType does with the panel.
class PetView : public ccbClass<PetView, cocos2d::CCSprite>,
                public once_singleton<PetView>,
                public guide::PetView,
                public cocos2d::extension::CCTableViewDataSource,
                public cocos2d::extension::CCTableViewDelegate,
                public InputViewDelegate,
                public AlertViewDelegate {
public:
    static constexpr const char* kClassName = "PetView";
    static constexpr const char* kFolder = "ccb/pet";
    // The message of the asserts on the two layers.
    static constexpr const char* kMissingMember = "jni/../../Classes_build/PetView";
    static constexpr float kTableWidth = 308;
    static constexpr float kTableHeight = 500;
    static constexpr float kTableX = 30;
    static constexpr float kTableY = 30;
    static constexpr float kCellHeight = 100;
    // Six rows of 100 are taller than the table's 500, so even an empty list fills the frame.
    static constexpr unsigned kMinCells = 6;
    static constexpr int kActionMenuTag = 12306;
    static constexpr int kNameWidthMin = 2;  // in pairs of width units: 4
    static constexpr int kNameWidthMax = 6;  // 12
    // These must equal the tags set on the buttons in the layout, because menuCallBack knows a
    // button only by its tag.
    enum ButtonTag { kRenameTag = 1, kFreeTag = 2, kFightTag = 3, kPossessionTag = 4, kFeedTag = 5, kFightTypeTag = 6,
                     kPanelTag = 7 };
    // The values are sent to the server as they stand, so renumbering them changes the message.
    enum Operation : int8_t { kRecall = 0, kSummon = 1, kFree = 2, kPossess = 3, kEndPossession = 4 };

    ~PetView() override;

    // Null when the layout cannot be loaded.
    static PetView* createWithType(PetViewType type);
    // May be called again on an open window: it rereads the list, keeps a selection that still
    // exists and switches the panel if the type differs.
    bool initWithType(PetViewType type);
    void reloadView();
    void initPetList();
    void setCurViewByType(PetViewType type);
    void resetButtonState();
    // Takes the id of the pet that changed, which need not be the selected one.
    void reloadData(int id);
    void reloadDataNotify(cocos2d::CCObject* payload);
    void resetPetCellById(int id);
    // Changes just the name label of the row, where resetPetCellById refills the whole cell.
    void resetNameById(int id);
    PetCell* getPetCellById(int id);
    // Drops the marked cell but leaves the selected id as it is.
    void unSelect();
    // Null is ignored. Selecting the same cell with the same pet again does nothing.
    void setSelectPet(PetCell* cell);
    void menuCallBack(cocos2d::CCObject* sender);
    void actionModeChosen(int index);
    // The menu is given this as its second call back; closing it without a choice needs no work.
    void actionMenuClosed() {}

    // Is -1 while there is no pet to select.
    int32_t getSelectPetId() const { return m_selectPetId; }
    PetViewType getViewType() const { return m_viewType; }
    cocos2d::CCNode* getCurrentPanel() const { return m_panel; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    // The ids as of the last initPetList, in row order.
    const std::vector<int>& getPetIds() const { return m_petIds; }
    PetCell* getSelectedCell() const { return m_selectedCell; }
    UDButton* getFightBtn() override { return m_fight; }
    UDButton* getPossessionBtn() const { return m_possession; }
    UDButton* getFightTypeBtn() const { return m_fightType; }
    UDButton* getCloseBtn() override { return m_close; }
    // The tutorial's view of the window: the list's selected row, and the possession button.
    PetCell* getPetListEntry() override { return m_selectedCell ? m_selectedCell : getPetCellById(m_selectPetId); }
    PetCell* getCellByPetId(int petId) override { return getPetCellById(petId); }
    UDButton* getAttachBtn() override { return m_possession; }
    UDButton* getRenameBtn() const { return m_rename; }
    UDButton* getFreeBtn() const { return m_free; }
    UDButton* getFeedBtn() const { return m_feed; }
    // Switches the selected pet between its attributes and its potential points.
    UDButton* getPanelBtn() const { return m_panelBtn; }
    cocos2d::CCNode* getAttributeLayer() const { return m_attributeLayer; }
    cocos2d::CCNode* getPotentialLayer() const { return m_potentialLayer; }

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void inputViewResultCallBack(cocos2d::CCObject* result) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    // Null when nothing is selected or the selected pet no longer exists.
    Pet* selectedPet() const;
    void openRename();
    void confirmFree();
    void openFeed();
    void openActionMenu();
    // Always acts on the selected pet; freeing sends its own request with m_freePetId instead.
    void sendOperation(int8_t operation);
    void resetPanelButton();
    void closeWindow(cocos2d::CCObject* sender);

    int32_t m_selectPetId = -1;
    // Starts as none so that the first setCurViewByType differs from it and builds a panel, or the
    // note.
    PetViewType m_viewType = kPetViewNone;
    cocos2d::CCNode* m_panel = nullptr;  // a child of a layer or of the window
    // Made by the first initPetList and null until then, or if its creation failed.
    cocos2d::extension::CCTableView* m_table = nullptr;
    // A copy, so a pet may vanish from the manager while its id is still here; tableCellAtIndex
    // then gets null for that row.
    std::vector<int> m_petIds;
    PetCell* m_selectedCell = nullptr;  // retained while selected
    int32_t m_freePetId = -1;            // the pet the free dialog asks about

    // Set by name while the layout loads. Their use is still guarded by null checks, since asserts
    // can be compiled out.
    cocos2d::CCNode* m_attributeLayer = nullptr;
    cocos2d::CCNode* m_potentialLayer = nullptr;
    // Each of these stays null when the layout has no such button.
    UDButton* m_close = nullptr;
    UDButton* m_rename = nullptr;
    UDButton* m_free = nullptr;
    UDButton* m_feed = nullptr;
    UDButton* m_fight = nullptr;
    UDButton* m_possession = nullptr;
    UDButton* m_fightType = nullptr;
    UDButton* m_panelBtn = nullptr;
};

// createWithType registers this under the class name before it loads the layout, so that the
// layout's root can be made as a PetView.
class PetViewLoader : public ccbClassLoader<PetView, PetViewLoader, cocos2d::extension::CCSpriteLoader> {};
