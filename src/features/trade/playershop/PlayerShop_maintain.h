// The hero's own shops and the creation of a new one. The server opens both windows; picking a
// shop asks for its management window, creating sends the name and type.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "features/trade/playershop/PlayerShopModel.h"
#include "net/messages/ShopMessages.h"
#include "ui/InputView.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}  // namespace cocos2d
class UDButton;
class UDFormatText;

// One row of the list, showing either a shop or an empty place. It keeps the shop id but no
// pointer to the entry, and initWithData may be called repeatedly as the row is reused.
class PlayerShop_item : public ccbClass<PlayerShop_item, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "PlayerShop_item";
    static constexpr const char* kFolder = "ccb/playerShop/";
    static PlayerShop_item* createWithData(const PlayerStoreCount* entry);
    void initWithData(const PlayerStoreCount* entry);
    // Gives -1 for an empty row, a value that PlayerShop_maintain::confirm rejects.
    int32_t getShopId() const { return m_shopId; }
    cocos2d::CCNode* getShopLayer() const { return m_layer0; }
    cocos2d::CCSprite* getBusinessFlag() const { return m_businessFlag; }
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    // Valid shop ids start at 1; -1 marks a row without a shop.
    int32_t m_shopId = -1;
    // Visible when the row has a shop; m_layer1 is visible when it has none, so the two are never
    // shown together after initWithData.
    cocos2d::CCNode* m_layer0 = nullptr;
    cocos2d::CCNode* m_layer1 = nullptr;
    cocos2d::CCLabelTTF* m_shopNameLab = nullptr;
    cocos2d::CCSprite* m_businessFlag = nullptr;
};

class PlayerShop_itemLoader
    : public ccbClassLoader<PlayerShop_item, PlayerShop_itemLoader, cocos2d::extension::CCNodeLoader> {};

// Table cell wrapping a PlayerShop_item. The table recycles these cells, so the same cell can show
// a shop now and an empty place later.
class PlayerShop_itemCell : public PlayerShopRowCell<PlayerShop_item> {
public:
    static PlayerShop_itemCell* createWithData(const PlayerStoreCount* entry) { return make<PlayerShop_itemCell>(entry); }
};

// List window that is both data source and delegate of its own table: the table asks it for row
// count, size and cells, and reports taps back to it. The entries belong to this window.
class PlayerShop_maintain : public ccbClass<PlayerShop_maintain, cocos2d::CCSprite>,
                            public once_singleton<PlayerShop_maintain>,
                            public cocos2d::extension::CCTableViewDataSource,
                            public cocos2d::extension::CCTableViewDelegate,
                            public UIHandleTouchDelegate {
public:
    using Shops = std::vector<std::unique_ptr<PlayerStoreCount>>;
    static constexpr const char* kClassName = "PlayerShop_maintain";
    static constexpr const char* kFolder = "ccb/playerShop/";
    // Lower bound on the number of rows; with fewer shops the remainder are drawn as empty places.
    static constexpr unsigned kMinRows = 5;

    // Moves the entries out of the given vector, which is why it is taken by non-const reference.
    static PlayerShop_maintain* createWithShopList(Shops& shops);
    // Reports the window only while it has a parent. One that has been created but not yet added,
    // or already detached, counts as closed.
    static PlayerShop_maintain* openedView() {
        PlayerShop_maintain* view = once_singleton<PlayerShop_maintain>::singleton;
        return view && view->getParent() ? view : nullptr;
    }
    static void registerLoader();
    // May be called again on an open window to replace its list; the table is kept and reloaded.
    void initWithShopList(Shops& shops);
    // Requests the shop's management window and closes this one; ids below 1 are ignored.
    void confirm(int32_t shopId);
    void closeClicked();
    // The reference shows the live list, so its entries are gone after the next initWithShopList.
    const Shops& getShops() const { return m_shops; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table,
                          cocos2d::extension::CCTableViewCell* cell) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    // Owns the entries. Table rows are built from raw pointers into this list, and the row count
    // follows its size.
    Shops m_shops;
    // Created on the first fill and added as a child, so the scene tree keeps it alive; this is a
    // plain pointer. It stays null if creation fails, and the code checks for that.
    cocos2d::extension::CCTableView* m_table = nullptr;
};

class PlayerShop_maintainLoader
    : public ccbClassLoader<PlayerShop_maintain, PlayerShop_maintainLoader, cocos2d::extension::CCSpriteLoader> {};

// Help window with a fixed text and a close button. It takes no data, so PlayerShop_create builds
// it straight from registerLoader and createFile.
class PlayerShop_guide : public ccbClass<PlayerShop_guide, cocos2d::CCSprite>,
                         public once_singleton<PlayerShop_guide>,
                         public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "PlayerShop_guide";
    static constexpr const char* kFolder = "ccb/playerShop/";
    static void registerLoader();
    // Null unless the guide is attached to a parent, which is how openShopGuide avoids stacking a
    // second one.
    static PlayerShop_guide* openedView() {
        PlayerShop_guide* view = once_singleton<PlayerShop_guide>::singleton;
        return view && view->getParent() ? view : nullptr;
    }
    void closeClicked();
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    // Claims touches anywhere on the screen, whereas the list and the creation form accept just
    // those inside themselves.
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }

private:
    UDFormatText* m_textField = nullptr;
};

class PlayerShop_guideLoader
    : public ccbClassLoader<PlayerShop_guide, PlayerShop_guideLoader, cocos2d::extension::CCSpriteLoader> {};

// Form that collects the name through an InputView and the type through a menu, then sends both in
// createShop. Picking a name or type changes local state and labels without contacting the server.
class PlayerShop_create : public ccbClass<PlayerShop_create, cocos2d::CCSprite>,
                          public once_singleton<PlayerShop_create>,
                          public InputViewDelegate,
                          public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "PlayerShop_create";
    static constexpr const char* kFolder = "ccb/playerShop/";
    // These four values must equal the button tags in the layout: the buttons share one handler,
    // menuCallBack, and the tag is how it tells them apart. A button with another tag does
    // nothing.
    static constexpr int kCloseTag = 0;
    static constexpr int kTypeTag = 1;
    static constexpr int kGuideTag = 2;
    static constexpr int kCreateTag = 3;

    static void registerLoader();
    static PlayerShop_create* createWithData(int16_t hot, int32_t money);
    // A form without a parent is treated as closed, even if the singleton still points to it.
    static PlayerShop_create* openedView() {
        PlayerShop_create* view = once_singleton<PlayerShop_create>::singleton;
        return view && view->getParent() ? view : nullptr;
    }
    // Fills the two display labels; neither value is stored, and createShop does not send them.
    void initWithData(int16_t hot, int32_t money);
    void openShopTypeMenu(int type);
    // Callback of the type menu; reads the type from the button's tag.
    void chooseShopType(cocos2d::CCNode* button);
    // Accepts 0 to 2 and ignores other numbers, so it guards the range of m_type.
    void resetShopType(int type);
    void openShopGuide();
    void openNameInput();
    // Sends the request after the name passes its checks, then closes the form; a rejected name
    // leaves it open.
    void createShop();
    void menuCallBack(cocos2d::CCObject* sender);
    // Receives the name dialog's result, and stores the text if it was confirmed, is not empty and
    // differs from the current name.
    void inputViewResultCallBack(cocos2d::CCObject* result) override;

    const std::string& getChosenName() const { return m_name; }
    int getChosenType() const { return m_type; }
    cocos2d::CCLabelTTF* getHotLab() const { return m_hotLab; }
    cocos2d::CCLabelTTF* getNeedMoneyLab() const { return m_needMoneyLab; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    // Empty until a name is confirmed, and createShop refuses to send it in that state.
    std::string m_name;
    // Stays within 0 to 2. The starting 0 is what gets sent if the player picks no type.
    int m_type = 0;
    // Serves as a touch area: a touch ending on it opens the name dialog.
    cocos2d::CCNode* m_editBox = nullptr;
    cocos2d::CCLabelTTF* m_inputLab = nullptr;
    cocos2d::CCLabelTTF* m_shopType = nullptr;
    cocos2d::CCLabelTTF* m_hotLab = nullptr;
    cocos2d::CCLabelTTF* m_needMoneyLab = nullptr;
    // Kept so that the type menu can be opened over this button.
    UDButton* m_chooseBtn = nullptr;
};

class PlayerShop_createLoader
    : public ccbClassLoader<PlayerShop_create, PlayerShop_createLoader, cocos2d::extension::CCSpriteLoader> {};
