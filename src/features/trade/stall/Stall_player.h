// Another player's stall: its goods, bought through the goods tip's buy box, and its pets, bought
// after a confirmation. Opened and refilled by the server's answer to a touch on the stall board.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/AlertMsg.h"
#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "net/messages/ShopMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d
class SensitiveLabel;
class StallPetCell;

// The window is its own data source and delegate: the goods grid, the tabs, the pet table and the
// alert box call back into this object. It must therefore outlive them as their callback target,
// and each callback gets the calling widget as its first argument where there is one.
class Stall_player : public ccbClass<Stall_player, cocos2d::CCSprite>,
                     public once_singleton<Stall_player>,
                     public UDPageViewGridDelegate,
                     public UDStackSegmentDelegate,
                     public AlertViewDelegate,
                     public cocos2d::extension::CCTableViewDataSource,
                     public cocos2d::extension::CCTableViewDelegate,
                     public UIHandleTouchDelegate {
public:
    using Entries = std::vector<std::unique_ptr<StallItem>>;
    static constexpr const char* kClassName = "Stall_player";
    static constexpr const char* kFolder = "ccb/stall";
    static constexpr int kCloseTag = 0;
    static constexpr int kContactTag = 1;
    static constexpr int kBuyPetAlertTag = 2;
    // The same two kind values that Stall_self puts into its stall requests, pet 0 and goods 1, so
    // the two classes have to be changed together.
    static constexpr int8_t kKindPet = 0;
    static constexpr int8_t kKindGoods = 1;
    static constexpr int8_t kStallTipKind = 3;
    static constexpr float kTitleWidth = 192;
    static constexpr float kCoinWidth = 141;

    static void registerLoader();
    // Takes the entries over (the caller's lists are left empty); null when the layout cannot be read.
    static Stall_player* createWithData(int ownerId, const std::string& name, Entries& goods, Entries& pets);
    // The singleton pointer can still name a window that was taken off the screen but is not freed
    // yet. Having no parent marks that state, and such a window is reported as null so that
    // callers do not refill it.
    static Stall_player* openedView() {
        Stall_player* view = once_singleton<Stall_player>::singleton;
        return view && view->getParent() ? view : nullptr;
    }
    // Entries holds unique_ptr elements, which cannot be copied, so the lists come in by non-const
    // reference and their contents are moved out. Pass lists that are not needed afterwards.
    void initWiteData(int ownerId, const std::string& name, Entries& goods, Entries& pets);

    StallItem* getStallItemByIid(long long id);
    StallItem* getStallPetByIid(long long id);
    int getOwnerId() const { return m_ownerId; }
    int getTab() const { return m_tab; }
    // These return the live lists, not copies, so a reference or an element pointer must not be
    // kept across a refill.
    const Entries& getGoods() const { return m_goods; }
    const Entries& getPets() const { return m_pets; }
    UDPageViewGrid* getGoodsGrid() const { return m_grid; }
    cocos2d::extension::CCTableView* getPetTable() const { return m_petTable; }
    UDStackSegment* getTabs() const { return m_tabs; }
    cocos2d::CCLabelTTF* getTitleLabel() const { return m_title; }
    cocos2d::CCLabelTTF* getPriceLabel() const { return m_price; }

    void menuCallBack(cocos2d::CCObject* sender);
    void petButtonClicked(cocos2d::CCObject* sender);
    // The owner stopped stalling: an open window for that owner goes.
    static void ownerStoppedStalling(int ownerId);

    // The grid pulls its goods through these callbacks by index, so m_goods has to be filled
    // before the grid is reloaded.
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table,
                          cocos2d::extension::CCTableViewCell* cell) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    // The layout reader calls this after the named members have been assigned, which makes it the
    // first point where code can count on the layout's nodes.
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    ~Stall_player() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void showTab(int tab);
    void initGoodsGrid();
    void initPetTable();
    void setPrice(int64_t price);
    void close();

    // Stays -1 until a stall's data is set. Stall_title::update reports an owner without a stall
    // name through ownerStoppedStalling, also when that owner has no window open.
    int m_ownerId = -1;
    int m_tab = 0;
    // The window owns its entries. A raw StallItem pointer into one of these lists dies when the
    // list is replaced or the window is destroyed.
    Entries m_goods;
    Entries m_pets;
    UDPageViewGrid* m_grid = nullptr;
    cocos2d::extension::CCTableView* m_petTable = nullptr;
    StallPetCell* m_selectedPet = nullptr;  // retained while selected
    UDStackSegment* m_tabs = nullptr;

    // Nodes of the layout, null until the reader hands them over by name. They belong to the node
    // tree and carry no retain of their own here.
    SensitiveLabel* m_coin = nullptr;
    cocos2d::CCLabelTTF* m_title = nullptr;
    cocos2d::CCLabelTTF* m_price = nullptr;
    cocos2d::CCNode* m_bagLayer = nullptr;
    cocos2d::CCNode* m_petListLayer = nullptr;
};

// Built on the sprite loader because the view is a CCSprite, so the sprite properties in the
// layout are read the usual way.
class Stall_playerLoader
    : public ccbClassLoader<Stall_player, Stall_playerLoader, cocos2d::extension::CCSpriteLoader> {};
