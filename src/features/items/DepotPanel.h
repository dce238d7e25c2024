// The depot: the bag grid and the depot grid side by side, between which items move by a double
// touch or the tip's button, the hero's money and the coin storage with its dialog. Every move is
// a request; the grids redraw when the server's cell notices arrive.
#pragma once
#include <cstdint>

#include "core/CCNode.h"
#include "ext/CCStandardLoaders.h"
#include "features/items/BagBox.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CertainNumKeyboard.h"

namespace cocos2d {
class CCLabelBMFont;
}

class ItemInfoView;
class SensitiveLabel;
class UDButton;
struct _sKeyBoardData;

class DepotPanel : public ccbClass<DepotPanel, cocos2d::CCSprite>,
                   public UIHandleTouchDelegate,
                   public CertainNumKeyboardDelegate,
                   public BagBoxDelegate {
public:
    static constexpr const char* kClassName = "DepotPanel";
    static constexpr const char* kFolder = "ccb/person";
    static constexpr float kMoneyWidth = 141;
    static constexpr float kStoreWidth = 143;
    // Tip buttons: 3 puts into the depot, 4 takes out, 1 splits.
    static constexpr int kPutButton = 3;
    static constexpr int kGetButton = 4;
    static constexpr int kSplitButton = 1;

    static void registerLoader();
    // Registers the loader and reads the layout; null when the file cannot be read.
    static DepotPanel* createFromLayout();
    ~DepotPanel() override;

    void arrange();
    void bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) override;
    bool clickCell(BagBox* box, UDPageCell* cell);
    bool doubleCell(UDPageCell* cell);
    void item_info_view(ItemInfoView* tip, int button);
    void saveMoney();
    void itemsChanged(cocos2d::CCObject* object) {}
    void certainNumSelected(const int32_t& number, int64_t identity) override {}

    BagBox* getBagGrid() const { return m_bagGrid; }
    BagBox* getDepotGrid() const { return m_depotGrid; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void move(int8_t from, int index, int8_t to);
    void bindMoney(bool on);
    void closeClicked();

    BagBox* m_bagGrid = nullptr;
    BagBox* m_depotGrid = nullptr;
    // The grid whose tip is open, to tell the tip's buttons apart.
    BagBox* m_tipGrid = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_saveMoney = nullptr;
    UDButton* m_arrange = nullptr;
    SensitiveLabel* m_goldIngot = nullptr;
    SensitiveLabel* m_goldIngotBind = nullptr;
    SensitiveLabel* m_coin = nullptr;
    SensitiveLabel* m_bill = nullptr;
    SensitiveLabel* m_store = nullptr;
};

class DepotPanelLoader
    : public ccbClassLoader<DepotPanel, DepotPanelLoader, cocos2d::extension::CCSpriteLoader> {};

// The coin-storage dialog: an amount typed on the keypad, deposited or withdrawn.
class MoneyDialog : public ccbClass<MoneyDialog, cocos2d::CCNode>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "MoneyDialog";
    static constexpr const char* kFolder = "ccb/person";
    static constexpr int kDeposit = 0;
    static constexpr int kWithdraw = 1;

    static MoneyDialog* createFromLayout();

    void input();
    void keyBoardCallBack(_sKeyBoardData* data, int64_t value);
    void buttonClicked(cocos2d::CCObject* sender);

    int32_t getAmount() const { return m_amount; }
    cocos2d::CCLabelBMFont* getInputLabel() const { return m_inputNum; }
    cocos2d::CCLabelBMFont* getBagLabel() const { return m_moneyInBag; }
    cocos2d::CCLabelBMFont* getStorageLabel() const { return m_moneyInStorage; }
    UDButton* getActionButton(int tag) const;
    // 1,234,567; "- " before a negative amount.
    static std::string groupedAmount(long long value);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }

private:
    void closeClicked();

    int32_t m_amount = 0;
    cocos2d::CCSprite* m_window = nullptr;
    cocos2d::CCLabelBMFont* m_inputNum = nullptr;
    cocos2d::CCLabelBMFont* m_moneyInBag = nullptr;
    cocos2d::CCLabelBMFont* m_moneyInStorage = nullptr;
    UDButton* m_inputBg = nullptr;
    UDButton* m_buttons[2] = {nullptr, nullptr};
    UDButton* m_close = nullptr;
};

class MoneyDialogLoader
    : public ccbClassLoader<MoneyDialog, MoneyDialogLoader, cocos2d::extension::CCNodeLoader> {};
