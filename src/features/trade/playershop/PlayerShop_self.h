// The owner's management window for one shop (information page and shelf page behind a tab bar),
// with its funds window and the introduction and type dialogs. Every change is a request; the
// window shows it when the server sends the shop again (or, for business, says it succeeded).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/AlertMsg.h"
#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "features/items/BagBox.h"
#include "features/trade/playershop/PlayerShopModel.h"
#include "gfx/CCSprite.h"
#include "ui/InputView.h"
#include "ui/TotalInputView.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDTabBar.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d
class SensitiveLabel;
class UDButton;
class UDFormatText;
class UDTextView;
struct _sKeyBoardData;

// Passed to reloadData to say which kind of change to redraw. The values start at 2, so a zero or
// one matches neither case.
enum PlayerShop_updateType {
    kPlayerShopUpdatePrice = 2,
    kPlayerShopUpdateBusiness = 3,
};

// One object is the delegate for the tab bar, the item grids and both input dialogs. Callbacks
// from different sources arrive at the same methods and have to be told apart by their arguments,
// such as the BagBox passed to bagCellTouchedForTimes.
class PlayerShop_self : public ccbClass<PlayerShop_self, cocos2d::CCSprite>,
                        public once_singleton<PlayerShop_self>,
                        public UDTabBarDelegate,
                        public BagBoxDelegate,
                        public InputViewDelegate,
                        public TotalInputViewDelegate,
                        public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "PlayerShop_self";
    static constexpr const char* kFolder = "ccb/playerShop/";
    // Button tags run from 0 to 6 without a gap, matching the seven slots of m_buttons. A new tag
    // needs another slot there.
    enum Tag { kClose = 0, kRename = 1, kRetype = 2, kDonation = 3, kModifyInfo = 4, kMoneyAction = 5, kBusiness = 6 };
    // These ids are numbered separately from Tag: kDonationId is 1 while the tag kDonation is 3,
    // and 1 as a tag is kRename. The two sets must not be mixed.
    static constexpr int kRenameId = 0;
    static constexpr int kDonationId = 1;
    static constexpr const char* kButtonFont = "font/font_label.fnt";

    static void registerLoader();
    // Null for a missing record or layout.
    static PlayerShop_self* createWithData(std::unique_ptr<HeroStoreInfo> record);
    // Having a parent is the test for being open. A view that was built but not yet added, or was
    // removed while something still retains it, gives null, so callers must check the result.
    static PlayerShop_self* openedView() {
        PlayerShop_self* view = once_singleton<PlayerShop_self>::singleton;
        return view && view->getParent() ? view : nullptr;
    }
    // The management window inside its tab bar, added to the window root.
    static PlayerShop_self* openWithRecord(std::unique_ptr<HeroStoreInfo> record);

    // Takes the record by value, so the caller has to move its pointer in and holds nothing
    // afterwards.
    bool initWithData(std::unique_ptr<HeroStoreInfo> record);
    void reloadData(PlayerShop_updateType kind);
    void setItemPrice(int64_t itemId);
    void initViewByPageIndex(int page);
    void initShopInfoView();
    void initShopGoodsView();
    void resetButtonState();
    void shopItemOperate(int64_t itemId);
    void BagItemOperate(int64_t itemId, int count);
    void closeShopAlertCallBack();
    void cleanShopAlertCallBack();
    void menuCallBack(cocos2d::CCObject* sender);

    // The pointer is borrowed: the window keeps ownership, and it dangles once the record is
    // replaced or the window is destroyed. Don't store it.
    const HeroStoreInfo* getRecord() const { return m_record.get(); }
    bool isInBusiness() const { return m_inBusiness; }
    int getPage() const { return m_page; }
    int64_t getSelectedShelfItem() const { return m_selectedShelfItem; }
    BagBox* getBagGrid() const { return m_bagGrid; }
    BagBox* getShelfGrid() const { return m_shelfGrid; }
    // Labels are addressed by a string instead of by a field each, so a misspelt name is not
    // caught at compile time.
    cocos2d::CCLabelTTF* label(const char* member) const;
    UDButton* button(int tag) const;
    cocos2d::CCSprite* getBusinessFlag() const { return m_businessFlag; }

    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;
    void bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) override;
    void inputViewResultCallBack(cocos2d::CCObject* result) override;
    void totalInputViewResultCallBack(cocos2d::CCObject* result) override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    // Destroying the members frees m_record by itself, but the raw cell pointers marked as
    // retained get no automatic release; each retain needs an explicit one.
    ~PlayerShop_self() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    void setLabel(const char* member, const std::string& text);
    void showPriceOf(int64_t itemId);
    // Takes the held pointer by reference so that one helper can replace either m_lastBagCell or
    // m_lastShelfCell. Both are counted references, so assigning to them directly would upset
    // their retain count.
    void remember(UDPageCell*& held, UDPageCell* cell);
    void closeWindow();
    void bindMoney(bool on);
    // Static because sending needs no window state. Writing "class Message" in the parameter also
    // declares the type, so this header needs no include for it.
    static void send(class Message* message);

    std::unique_ptr<HeroStoreInfo> m_record;
    bool m_inBusiness = false;
    // Starts at 255, outside the range of the two pages, so neither counts as current before a
    // page is set.
    int m_page = 255;
    // Starts at -1, meaning that no shelf item is selected.
    int64_t m_selectedShelfItem = -1;
    BagBox* m_bagGrid = nullptr;
    BagBox* m_shelfGrid = nullptr;
    // The extra reference keeps the cell object alive even after its grid has dropped it, so the
    // pointer can still be used to undo a selection.
    UDPageCell* m_lastBagCell = nullptr;    // retained
    UDPageCell* m_lastShelfCell = nullptr;  // retained

    // Pairs of a name and its label. The pointers are raw, so the list itself keeps no label
    // alive.
    std::vector<std::pair<std::string, cocos2d::CCLabelTTF*>> m_labels;
    // Indexed by Tag. A slot is null until a button is bound to it, so a layout without that
    // button leaves it null.
    UDButton* m_buttons[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    SensitiveLabel* m_money[4] = {nullptr, nullptr, nullptr, nullptr};
    cocos2d::CCNode* m_infoLayer = nullptr;
    cocos2d::CCNode* m_goodsLayer = nullptr;
    UDFormatText* m_shopInfo = nullptr;
    cocos2d::CCSprite* m_businessFlag = nullptr;
};

// Pairs the class with the sprite loader because its base is CCSprite; the loader has to match the
// base for the sprite properties in the layout to be applied.
class PlayerShop_selfLoader
    : public ccbClassLoader<PlayerShop_self, PlayerShop_selfLoader, cocos2d::extension::CCSpriteLoader> {};

// Moving gold coins between the hero and the shop.
class PlayerShop_MoneyAction : public ccbClass<PlayerShop_MoneyAction, cocos2d::CCSprite>,
                               public once_singleton<PlayerShop_MoneyAction>,
                               public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "PlayerShop_MoneyAction";
    static constexpr const char* kFolder = "ccb/playerShop/";
    static constexpr int kPutInTag = 1;
    static constexpr int kTakeOutTag = 2;

    static void registerLoader();
    // Null for a shop id below 1.
    static PlayerShop_MoneyAction* createWithShopId(int32_t shopId, int32_t shopMoney);
    // Reports failure through its result, unlike the init methods of the introduction and type
    // dialogs, which return nothing and so cannot refuse their input.
    bool initWithShopId(int32_t shopId, int32_t shopMoney);
    // The pad reports a 64-bit value, while m_amount and the shop's money are 32-bit.
    void numberInputCallback(_sKeyBoardData* data, int64_t value);
    void menuCallBack(cocos2d::CCObject* sender);
    void openNumberPad();
    int32_t getAmount() const { return m_amount; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    // Returning true claims the touch. Without that, cocos2d would not deliver the matching
    // ccTouchEnded, which this window overrides.
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    // Ids below 1 are refused at creation, so -1 can never be mistaken for a real shop.
    int32_t m_shopId = -1;
    int32_t m_shopMoney = 0;
    int32_t m_amount = 0;
    cocos2d::CCNode* m_editBox = nullptr;
    cocos2d::CCLabelTTF* m_inputLab = nullptr;
    cocos2d::CCLabelTTF* m_shopMoneyLab = nullptr;
    cocos2d::CCLabelTTF* m_bagMoneyLab = nullptr;
};

class PlayerShop_MoneyActionLoader : public ccbClassLoader<PlayerShop_MoneyAction, PlayerShop_MoneyActionLoader,
                                                           cocos2d::extension::CCSpriteLoader> {};

// The shop's introduction text.
class PlayerShop_detail : public ccbClass<PlayerShop_detail, cocos2d::CCSprite>,
                          public once_singleton<PlayerShop_detail>,
                          public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "PlayerShop_detail";
    static constexpr const char* kFolder = "ccb/playerShop/";
    static void registerLoader();
    static PlayerShop_detail* createWithDetail(int32_t shopId, const std::string& detail);
    void initWithDetail(int32_t shopId, const std::string& detail);
    void confirmClicked();
    void cancelClicked();
    UDTextView* getEditBox() const { return m_editBox; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;
    // Claims every touch offered to the dialog, wherever it lands, so the rest of that touch is
    // delivered here too.
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }

private:
    int32_t m_shopId = 0;
    // Held by value, so it stays usable even if the record the text came from is replaced while
    // the dialog is open.
    std::string m_oldText;
    UDTextView* m_editBox = nullptr;
};

class PlayerShop_detailLoader
    : public ccbClassLoader<PlayerShop_detail, PlayerShop_detailLoader, cocos2d::extension::CCSpriteLoader> {};

// The shop's type, through the type chooser.
class PlayerShop_retype : public ccbClass<PlayerShop_retype, cocos2d::CCSprite>,
                          public once_singleton<PlayerShop_retype>,
                          public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "PlayerShop_retype";
    static constexpr const char* kFolder = "ccb/playerShop/";
    static void registerLoader();
    static PlayerShop_retype* createWithType(int32_t shopId, uint8_t type);
    void initWithType(int32_t shopId, uint8_t type);
    void openShopTypeMenu(int type);
    void chooseShopType(cocos2d::CCNode* button);
    void resetShopType(int type);
    void chooseClicked();
    void confirmClicked();
    void cancelClicked();
    uint8_t getChosenType() const { return m_chosen; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }

private:
    int32_t m_shopId = 0;
    // 255 is the largest value a uint8_t can hold and marks a type that is not set yet. The given
    // type and the choice are separate fields, so choosing does not overwrite the type the dialog
    // was opened with.
    uint8_t m_type = 255;
    uint8_t m_chosen = 255;
    cocos2d::CCLabelTTF* m_shopType = nullptr;
    UDButton* m_chooseBtn = nullptr;
};

class PlayerShop_retypeLoader
    : public ccbClassLoader<PlayerShop_retype, PlayerShop_retypeLoader, cocos2d::extension::CCSpriteLoader> {};
