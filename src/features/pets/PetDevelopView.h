// The pet training centre: the hero's pets on the right, a tabbed work panel on the left (tab 0 the
// reset panel, tab 1 the skill panel) and a goods slot holding the item one training request
// consumes. The second page of the pet menu; one open instance at most.
#pragma once
#include <cstdint>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "features/items/forging/Forging_goodsList.h"
#include "features/pets/Pet.h"
#include "features/quests/guide/GuideWindows.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CertainNumKeyboard.h"
#include "ui/widgets/UDPageCell.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
// Named here without their headers because this file uses them just as pointers; the .cpp includes
// the full definitions.
class CCLabelBMFont;
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace cocos2d

class ItemIcon;
class UDButton;

// The left panel of one tab.
class petDevelopSegmentView : public cocos2d::CCNode {
public:
    // (Re)fills the panel for the pet; false when it cannot.
    virtual bool initWithPet(Pet* pet) = 0;
};

// One row of the training centre's pet list.
class PetDevelop_petItem : public ccbClass<PetDevelop_petItem, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "PetDevelop_petItem";
    static constexpr const char* kFolder = "ccb/pet/";
    // Background frames for the two highlight states. setSelected looks them up by name in the
    // frame cache, so their sprite sheet must be loaded; if a frame is not found the old
    // background stays.
    static constexpr const char* kSelectedFrame = "panel_box_04_small_down.png";
    static constexpr const char* kNormalFrame = "panel_box_04.png";

    static PetDevelop_petItem* createWithPet(Pet* pet);
    // May be called any number of times on one row, which is how recycled table cells change pets.
    // It returns false for a null pet and leaves the row untouched.
    bool initWithPet(Pet* pet);

    // These getters return what the layout supplied, so each pointer can be null if the layout has
    // no such node.
    virtual cocos2d::CCNode* getItemLayer() const { return m_itemLayer; }
    virtual cocos2d::extension::CCScale9Sprite* getItemBg() const { return m_itemBg; }
    virtual cocos2d::CCNode* getIconLayer() const { return m_iconLayer; }
    virtual cocos2d::CCLabelTTF* getNameLab() const { return m_nameLab; }
    virtual cocos2d::CCLabelBMFont* getGrowLab() const { return m_growLab; }
    // The table's touch handler takes the new selection from this value, so it must match the pet
    // that is drawn.
    virtual int32_t getPetId() const { return m_petId; }
    virtual bool getSelected() const { return m_selected; }
    virtual void setSelected(bool selected);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    int32_t m_petId = -1;
    // Starts as false, and setSelected(false) then returns early. A new row therefore keeps the
    // layout's own background, which should be the normal frame.
    bool m_selected = false;
    ItemIcon* m_icon = nullptr;  // a child of the icon layer
    cocos2d::CCNode* m_itemLayer = nullptr;
    cocos2d::extension::CCScale9Sprite* m_itemBg = nullptr;
    cocos2d::CCNode* m_iconLayer = nullptr;
    cocos2d::CCLabelTTF* m_nameLab = nullptr;
    cocos2d::CCLabelBMFont* m_growLab = nullptr;
};

// Binds the class to its layout name; createWithPet registers it before loading.
class PetDevelop_petItemLoader
    : public ccbClassLoader<PetDevelop_petItem, PetDevelop_petItemLoader, cocos2d::extension::CCNodeLoader> {};

// Adapts a pet row to the table view, which recycles cells. The row itself stays a plain layout
// node, so the level-up window can use it outside a table.
class PetDevelop_petItemCell : public cocos2d::extension::CCTableViewCell {
public:
    // Returns an autoreleased cell, or null if the pet is null or the row's layout cannot be
    // created.
    static PetDevelop_petItemCell* createWithPet(Pet* pet);
    bool initWithPet(Pet* pet);
    virtual PetDevelop_petItem* getItem() const { return m_item; }

private:
    PetDevelop_petItem* m_item = nullptr;  // a child
};

// The window is its own delegate for the table, the tab bar, the item cell, the goods list and the
// number input, so their callbacks all work on the same selection fields. guide::PetDevelopView is
// a separate interface with the same name in another namespace; the tutorial sees the window
// through it.
class PetDevelopView : public ccbClass<PetDevelopView, cocos2d::CCSprite>,
                       public once_singleton<PetDevelopView>,
                       public guide::PetDevelopView,
                       public UDStackSegmentDelegate,
                       public UDPageCellDelegate,
                       public cocos2d::extension::CCTableViewDelegate,
                       public cocos2d::extension::CCTableViewDataSource,
                       public Forging_goodsListDelegate,
                       public CertainNumKeyboardDelegate {
public:
    static constexpr const char* kClassName = "PetDevelopView";
    static constexpr const char* kFolder = "ccb/pet/";
    // The tab numbers do more than order the tabs: they are added to the help and filter numbers
    // and appended to text keys such as "developBtn_1". Changing them means changing those as
    // well.
    static constexpr int kTabReset = 0;
    static constexpr int kTabSkill = 1;
    // Differs from both tabs, so the first choice of a tab is never mistaken for a repeat and
    // always builds the panel.
    static constexpr int kNoTab = 255;
    // Button tags of the layout.
    static constexpr int kTagClose = 0;
    // These values are set on the buttons in the layout file and must agree with it, since
    // menuCallBack switches on them.
    static constexpr int kTagHelp = 1;
    static constexpr int kTagGoods = 3;
    static constexpr int kTagConfirm = 4;
    static constexpr int kTagLevelUp = 5;
    // Put on the help page as a child of this window, not on a button. It has to differ from the
    // tags of the other children for the lookup to find the right node.
    static constexpr int kHelpTag = 11;
    // A reset of a pet beyond these limits asks first.
    static constexpr int kPlainResetMaxLevel = 69;
    // The limit itself is still allowed: three skills pass without a question, four do not.
    static constexpr int kPlainResetMaxSkills = 3;

    ~PetDevelopView() override;
    static PetDevelopView* createWithData();
    // Can be called again on an existing window. It reads the pets anew, but keeps the selected
    // row if it is still in range and the tab that was open.
    bool initWithData();

    PetDevelop_petItemCell* getCellByPetId(int petId) override;
    // -1 when the hero has no pets.
    int32_t getSelectPetId() const { return m_selectPetId; }
    // An item id above 0 means the slot is filled; -1 means it is empty.
    int64_t getSelectedGoodsIid() const { return m_selectedGoodsIid; }
    int32_t getGoodsCount() const { return m_goodsCount; }
    int getCurrentTab() const { return m_currentTab; }
    petDevelopSegmentView* getCurrentPanel() const { return m_panel; }
    // The ids as they were at the last initWithData; row numbers in the table are positions in
    // this vector.
    const std::vector<int>& getPetIds() const { return m_petIds; }

    virtual cocos2d::CCNode* getLeftLayer() const { return m_leftLayer; }
    virtual cocos2d::CCNode* getRightLayer() const { return m_rightLayer; }
    virtual UDButton* getGoodsBtn() const { return m_goodsBtn; }
    virtual cocos2d::CCSprite* getGoodsIcon() const { return m_goodsIcon; }
    virtual cocos2d::CCNode* getGoodsIconLayer() const { return m_goodsIconLayer; }
    virtual cocos2d::CCLabelTTF* getGoodsNameLab() const { return m_goodsNameLab; }
    virtual cocos2d::CCLabelBMFont* getGoodsNumLab() const { return m_goodsNumLab; }
    virtual cocos2d::CCLabelBMFont* getGuideLab() const { return m_guideLab; }
    virtual cocos2d::CCLabelBMFont* getConfirmLab() const { return m_confirmLab; }
    virtual UDButton* getConfirmBtn() const { return m_confirmBtn; }
    virtual UDButton* getUpdataSkillBtn() const { return m_updataSkillBtn; }
    virtual UDStackSegment* getSegMenu() const { return m_segMenu; }

    // The tutorial's view of the window.
    cocos2d::CCNode* getWashBtn() override;
    // The same value as getSelectPetId, offered under the name that the tutorial's interface
    // requires.
    int getSelectedPetId() override { return m_selectPetId; }
    cocos2d::CCNode* getSkillPageControl(int order) override;
    // Null unless the goods list is open as a child of this window.
    cocos2d::CCNode* getGoodsCellByArticleId(int articleId) override;
    cocos2d::CCNode* getCloseBtn() override;

    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void cellTouchedForTimes(UDPageCell* cell, int times) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    // The table's delegate includes the scroll view's callbacks, which must be defined. Scrolling
    // and zooming change nothing here, so both are empty.
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}
    void goodsItemInfoViewCallBack(ItemInfoView* view) override;
    void selectGoodsCallBack(long long itemId) override;
    void certainNumSelected(const int32_t& number, int64_t identity) override;

    // Puts count of the item into the goods slot.
    void setGoods(Item* item, int count);

    // Pairs with onExit: observers exist only while the window is in the running scene.
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    // Null both when nothing is selected and when the manager no longer has the pet, so each user
    // has to check it.
    Pet* selectedPet() const;
    void initPetList();
    void selectDefaultRow();
    void setDefaultGoods();
    void clearGoods();
    void openGoodsList(int tab);
    void confirm();
    // Takes no arguments because the question box calls it through a plain callfunc selector. It
    // must therefore read everything from the fields and check them again.
    void sendNurture();
    void menuCallBack(cocos2d::CCObject* sender);
    void closeWindow(cocos2d::CCObject* sender);
    void petInfoChanged(cocos2d::CCObject* payload);
    void bagChanged(cocos2d::CCObject* payload);

    // The nodes from here to the close button are assigned by the layout loader and owned by the
    // node tree. Any of them may be null, which is why each use is guarded.
    cocos2d::CCNode* m_leftLayer = nullptr;
    cocos2d::CCNode* m_rightLayer = nullptr;
    UDButton* m_goodsBtn = nullptr;
    cocos2d::CCSprite* m_goodsIcon = nullptr;
    cocos2d::CCNode* m_goodsIconLayer = nullptr;
    cocos2d::CCLabelTTF* m_goodsNameLab = nullptr;
    cocos2d::CCLabelBMFont* m_goodsNumLab = nullptr;
    cocos2d::CCLabelBMFont* m_guideLab = nullptr;
    cocos2d::CCLabelBMFont* m_confirmLab = nullptr;
    UDButton* m_confirmBtn = nullptr;
    UDButton* m_updataSkillBtn = nullptr;
    UDButton* m_closeBtn = nullptr;
    // Built in code by onNodeLoaded, not taken from the layout.
    UDStackSegment* m_segMenu = nullptr;

    // Works together with m_goodsCount as one choice. The id decides: while it is -1 the count has
    // no meaning.
    int64_t m_selectedGoodsIid = -1;
    int32_t m_selectPetId = -1;
    int m_currentTab = kNoTab;
    // Replaced when the tab changes to the other kind and refilled when just the pet changes. The
    // node tree owns it, so the pointer must be updated whenever the panel is removed.
    petDevelopSegmentView* m_panel = nullptr;  // a child of the left layer
    std::vector<int> m_petIds;
    cocos2d::extension::CCTableView* m_table = nullptr;
    // An index into m_petIds, or -1 when that list is empty. It must always point to the same pet
    // as m_selectPetId.
    int32_t m_selectedRow = -1;
    int32_t m_goodsCount = 0;
    // True between onEnter and onExit, so registering and removing observers stay balanced.
    bool m_observing = false;
};

class PetDevelopViewLoader
    : public ccbClassLoader<PetDevelopView, PetDevelopViewLoader, cocos2d::extension::CCSpriteLoader> {};
