// The equipment list of the forging screens: the hero's worn or carried equipment, one row per
// item, from which the owner window picks one piece (forging window, hole window) or several
// (resolve page). Each row is a layout node (`Forging_equipItem`) inside a table cell.
#pragma once
#include <cstdint>
#include <vector>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "features/items/BagDataManager.h"
#include "features/quests/guide/GuideWindows.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace cocos2d

class ItemIcon;
class ItemInfoView;
class UDButton;
struct EquipItem;
class Forging_equipItemCell;
class Forging_equipList;

// Receives the tip a row creates when its icon is touched. The empty default bodies let an owner
// override just the calls it needs.
class Forging_equipItemDelegate {
public:
    virtual ~Forging_equipItemDelegate() = default;
    virtual void equipItemInfoViewCallBack(ItemInfoView* view) {}
};

// Extends the row's delegate, so the list can pass a row's tip on to its owner through the same
// call.
class Forging_equipListDelegate : public Forging_equipItemDelegate {
public:
    virtual void touchCellCallBack(Forging_equipItemCell* cell) {}
    // Receives the pressed button's tag, before the list switches to that menu.
    virtual void menuChangeCallBack(char menu) {}
    // May reorder the list's ids (setEquipItemIdList) whenever it is refilled.
    virtual void equipListSort(Forging_equipList* list) {}
};

// One piece of equipment drawn from a layout. It has two independent looks, setSelected for a
// single choice that may blink and setSelectedInBreak for one of several, and the list calls the
// one that fits its filter.
class Forging_equipItem : public ccbClass<Forging_equipItem, cocos2d::CCNode>, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "Forging_equipItem";
    static constexpr const char* kFolder = "ccb/forging/";
    static constexpr const char* kSelectedFrame = "panel_box_04_small_down.png";
    static constexpr const char* kNormalFrame = "panel_box_04_small.png";
    static constexpr const char* kResolveMark = "sign_yifangru.png";
    // Finds the mark among the children of the cell layer. It has to differ from the list's
    // kEnhanceMarkTag, as both marks hang on that same layer.
    static constexpr int kResolveMarkTag = 1019;

    static Forging_equipItem* createWithItem(EquipItem* equip);
    // False without the item's cached template.
    bool initWithItem(EquipItem* equip);

    // The bag's item id, or -1 until the row has been filled.
    int64_t getIdentity() const { return m_identity; }
    Forging_equipItemDelegate* getDelegate() const { return m_delegate; }
    // Kept as a plain pointer. The list sets itself here each time it supplies the row to the
    // table.
    void setDelegate(Forging_equipItemDelegate* delegate) { m_delegate = delegate; }
    bool getSelected() const { return m_selected; }
    void setSelected(bool on);
    void setSelectedInBreak(bool on);
    bool getIsShine() const { return m_isShine; }
    // Just stores the flag. It takes effect at the next change to selected or on entering the
    // stage, so it has to be set before setSelected; a running blink goes on until the row is
    // deselected.
    void setIsShine(bool on) { m_isShine = on; }
    cocos2d::CCNode* getCellLayer() const { return m_cellLayer; }
    cocos2d::CCLabelTTF* getNameLab() const { return m_nameLab; }
    cocos2d::CCLabelBMFont* getScoreLab() const { return m_scoreLab; }
    cocos2d::extension::CCScale9Sprite* getIconBg() const { return m_iconBg; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;

private:
    void showBackground(bool selected);

    Forging_equipItemDelegate* m_delegate = nullptr;
    int64_t m_identity = -1;
    bool m_selected = false;
    bool m_isShine = true;
    // -1 while no blink has been started; otherwise the value makeSpriteShine returned.
    int m_shineTag = -1;
    ItemIcon* m_icon = nullptr;  // a child of the icon layer
    cocos2d::CCNode* m_cellLayer = nullptr;
    cocos2d::CCSprite* m_itemBg = nullptr;
    cocos2d::extension::CCScale9Sprite* m_iconBg = nullptr;
    cocos2d::CCNode* m_iconLayer = nullptr;
    cocos2d::CCLabelTTF* m_nameLab = nullptr;
    cocos2d::CCNode* m_starLayer = nullptr;
    cocos2d::CCLabelBMFont* m_scoreLab = nullptr;
};

class Forging_equipItemLoader
    : public ccbClassLoader<Forging_equipItem, Forging_equipItemLoader, cocos2d::extension::CCNodeLoader> {};

// The table's reusable shell around one row. Scrolling hands the same cell back for another piece,
// and the row inside is then refilled instead of loaded from its layout again.
class Forging_equipItemCell : public cocos2d::extension::CCTableViewCell {
public:
    static Forging_equipItemCell* createWithItem(EquipItem* equip);
    // Refills the row, or makes it on first use.
    bool initWithItem(EquipItem* equip);
    Forging_equipItem* getItem() const { return m_item; }

private:
    Forging_equipItem* m_item = nullptr;  // a child
};

// Holds the ids to show, and the table draws row n from id n. Selections are row positions in that
// id list, not item ids, so they stand for the same pieces only while the order stays the same.
class Forging_equipList : public ccbClass<Forging_equipList, cocos2d::CCNode>,
                          public guide::Forging_equipList,
                          public cocos2d::extension::CCTableViewDataSource,
                          public cocos2d::extension::CCTableViewDelegate,
                          public Forging_equipItemDelegate {
public:
    static constexpr const char* kClassName = "Forging_equipList";
    static constexpr const char* kFolder = "ccb/forging/";
    static constexpr float kTableWidth = 280;
    // With rows 100 high, 400 / 100 = 4 full rows are in view at once.
    static constexpr float kTableHeight = 400;
    static constexpr float kCellHeight = 100;
    // The menu numbers double as the tags of the two layout buttons, because menuCallBack passes
    // the tag straight to setSelectByType.
    static constexpr int kMenuWorn = 0;
    static constexpr int kMenuBag = 1;
    // Lies outside the accepted range 0 to 1, so it can never equal a requested menu and the first
    // choice always goes through.
    static constexpr int kNoMenu = 255;
    // Besides filtering the ids this value changes how the list behaves: the menu buttons are
    // hidden, the container is always the bag once a menu is set, and several rows can be marked.
    static constexpr int kResolveFilter = 5;
    static constexpr int kEnhanceFilter = 0;
    static constexpr int kEnhanceMarkTag = 12345;
    static constexpr const char* kEnhanceMark = "sign_jinengshengji02.png";
    static constexpr int kWeaponPart = 5;

    ~Forging_equipList() override;
    static Forging_equipList* createWithType(int type);
    bool initWithType(int type);

    Forging_equipListDelegate* getDelegate() const { return m_delegate; }
    // Can be set only after createWithType has returned, so the first fill has already run without
    // equipListSort; an owner that sorts needs a reloadData afterwards.
    void setDelegate(Forging_equipListDelegate* delegate) { m_delegate = delegate; }
    kItemsContainerType getBagType() const { return m_bagType; }
    // Stores the container without refilling. It decides what the next reloadData fetches and
    // which bag events are followed, and setSelectByType overwrites it.
    void setBagType(kItemsContainerType type) { m_bagType = type; }
    const std::vector<long long>& getEquipItemIdList() const { return m_equipItemIdList; }
    // Replaces the ids without redrawing. Inside equipListSort during a refill the table reload
    // follows by itself; a call from elsewhere needs reloadListView.
    void setEquipItemIdList(const std::vector<long long>& ids) { m_equipItemIdList = ids; }
    int getCurSelectMenu() const { return m_curSelectMenu; }
    int getFilterType() const { return m_filterType; }
    int getSelectIdx() const { return m_selectIdx; }
    const std::vector<int>& getSelectIndexVec() const { return m_selectIndexVec; }
    cocos2d::extension::CCTableView* getTableView() const { return m_tableView; }

    void setSelectByType(int menu);
    void reloadData();
    void initEquipListByType(kItemsContainerType container, int filter);
    // Fetches and sorts the ids but leaves the table as drawn; initEquipListByType does this and
    // reloads too.
    void resetEquipList(kItemsContainerType container, int filter);
    // Redraws the same ids at the same scroll position. The flag clears the resolve marks and
    // leaves the single selection of setSelected alone.
    void reloadListView(bool clearSelection);

    void setSelected(Forging_equipItemCell* cell);
    void unSelect();
    void setSelectedInBreak(long long itemId);
    void setSelectedInBreak(Forging_equipItemCell* cell);
    void unSelectedInBreak(long long itemId);

    Forging_equipItemCell* getCellAtIdx(int index) override;
    cocos2d::CCNode* getBagPageBtn() override;
    cocos2d::CCPoint getContentOffset() const;
    void setContentOffset(const cocos2d::CCPoint& offset);
    // Stops following the bag; the owner window refreshes the list itself.
    void removeEquipChangeNotify();
    bool resortByWeapon() override;

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void equipItemInfoViewCallBack(ItemInfoView* view) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

private:
    void menuCallBack(cocos2d::CCObject* sender);
    void bagChanged(cocos2d::CCObject* payload);
    void showMenuButtons();
    void reloadKeepingOffset();
    int rowOf(long long itemId) const;

    // Not owned, and may be null; each call through it is guarded.
    Forging_equipListDelegate* m_delegate = nullptr;
    kItemsContainerType m_bagType = kContainerEquipment;
    std::vector<long long> m_equipItemIdList;
    int m_curSelectMenu = kNoMenu;
    int m_filterType = 0;
    // Row of the single selection, -1 for none.
    int m_selectIdx = -1;
    // Rows marked for resolving, in the order they were chosen. Both setSelectedInBreak overloads
    // look for the row first, so none is entered twice.
    std::vector<int> m_selectIndexVec;
    // Null until the first fill creates it; from then on a child of the list.
    cocos2d::extension::CCTableView* m_tableView = nullptr;
    // Whether the list should follow the bag at all, while m_observing tells whether it is
    // registered right now. The first lasts across leaving and entering the stage, the second does
    // not.
    bool m_followsBag = true;
    bool m_observing = false;
    UDButton* m_usingBtn = nullptr;
    UDButton* m_unUsedBtn = nullptr;
};

class Forging_equipListLoader
    : public ccbClassLoader<Forging_equipList, Forging_equipListLoader, cocos2d::extension::CCNodeLoader> {};
