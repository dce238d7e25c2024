// The material list: a small modal window listing the bag items of one bag filter, from which the
// forging and pet training windows take the item an operation consumes. Each row is a layout node
// (`Forging_goodsItem`) inside a table cell (`Forging_goodsItemCell`).
#pragma once
#include <cstdint>
#include <vector>

#include "app/Singleton.h"
#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CertainNumKeyboard.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace cocos2d

class ItemIcon;
class ItemInfoView;
class UDButton;
struct Item;
class Forging_goodsItem;

class Forging_goodsItemDelegate {
public:
    virtual ~Forging_goodsItemDelegate() = default;
    virtual void goodsItemInfoViewCallBack(ItemInfoView* view) {}
    virtual void selectGoodsCallBack(long long itemId) {}
};

class Forging_goodsListDelegate : public Forging_goodsItemDelegate {
public:
    virtual void touchCellCallBack(Forging_goodsItem* item) {}
};

class Forging_goodsItem : public ccbClass<Forging_goodsItem, cocos2d::CCNode>, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr const char* kClassName = "Forging_goodsItem";
    static constexpr const char* kFolder = "ccb/forging/";

    static Forging_goodsItem* createWithItem(Item* item);
    // False without the item or its cached template.
    bool initWithItem(Item* item);

    int64_t getIdentity() const { return m_identity; }
    Forging_goodsItemDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(Forging_goodsItemDelegate* delegate) { m_delegate = delegate; }
    UDButton* getPutBtn() const { return m_putBtn; }
    cocos2d::extension::CCScale9Sprite* getIconBg() const { return m_iconBg; }
    cocos2d::CCLabelTTF* getNameLab() const { return m_nameLab; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void menuCallBack(cocos2d::CCObject* sender);

    Forging_goodsItemDelegate* m_delegate = nullptr;
    int64_t m_identity = -1;
    ItemIcon* m_icon = nullptr;  // a child of the icon layer
    cocos2d::extension::CCScale9Sprite* m_iconBg = nullptr;
    cocos2d::CCNode* m_iconLayer = nullptr;
    cocos2d::CCLabelTTF* m_nameLab = nullptr;
    UDButton* m_putBtn = nullptr;
};

class Forging_goodsItemLoader
    : public ccbClassLoader<Forging_goodsItem, Forging_goodsItemLoader, cocos2d::extension::CCNodeLoader> {};

class Forging_goodsItemCell : public cocos2d::extension::CCTableViewCell {
public:
    static Forging_goodsItemCell* createWithItem(Item* item);
    // Refills the row, or makes it on first use.
    bool initWithItem(Item* item);
    Forging_goodsItem* getItem() const { return m_item; }

private:
    Forging_goodsItem* m_item = nullptr;  // a child
};

class Forging_goodsList : public ccbClass<Forging_goodsList, cocos2d::CCNode>,
                          public once_singleton<Forging_goodsList>,
                          public cocos2d::CCTargetedTouchDelegate,
                          public cocos2d::extension::CCTableViewDataSource,
                          public cocos2d::extension::CCTableViewDelegate,
                          public Forging_goodsItemDelegate {
public:
    static constexpr const char* kClassName = "Forging_goodsList";
    static constexpr const char* kFolder = "ccb/forging/";
    static constexpr float kTableWidth = 300;
    static constexpr float kTableHeight = 400;
    static constexpr float kCellHeight = 100;

    ~Forging_goodsList() override;
    // Null for a filter above the bag's last one, or when the layout cannot be read.
    static Forging_goodsList* createWithData(const std::string& title, int filter);
    bool initWithData(const std::string& title, int filter);

    Forging_goodsListDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(Forging_goodsListDelegate* delegate) { m_delegate = delegate; }
    cocos2d::CCLabelBMFont* gettitleNameLab() const { return m_titleNameLab; }
    const std::vector<long long>& getItemIds() const { return m_itemIds; }
    cocos2d::extension::CCTableView* getTableView() const { return m_table; }
    // The first shown row with an item of that template, null when none is shown.
    Forging_goodsItemCell* getCellByArticleId(int articleId);
    // How many of a chosen item an operation takes: the template's only count (1 without one), or 0
    // while the number keyboard it opened over the host (centred, at that z) waits for the player,
    // whose pick comes through the delegate; 0 also without the item or its cached template.
    static int countOfChosenGoods(long long itemId, cocos2d::CCNode* host, CertainNumKeyboardDelegate* delegate, int z);

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void goodsItemInfoViewCallBack(ItemInfoView* view) override;
    void selectGoodsCallBack(long long itemId) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void initGoodsListByType(int filter);
    void menuCallBack(cocos2d::CCObject* sender);

    Forging_goodsListDelegate* m_delegate = nullptr;
    std::vector<long long> m_itemIds;
    cocos2d::extension::CCTableView* m_table = nullptr;
    cocos2d::CCLabelBMFont* m_titleNameLab = nullptr;
    UDButton* m_close = nullptr;
};

class Forging_goodsListLoader
    : public ccbClassLoader<Forging_goodsList, Forging_goodsListLoader, cocos2d::extension::CCNodeLoader> {};
