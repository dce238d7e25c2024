// What the stall and player-shop tests share: the bag window world on a market map where the hero
// stands, a pet, the trade windows' layouts, frames and strings, the game's MessageHandler behind
// the real dispatch, and dialogs answered through their own buttons.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../items/BagWindowSupport.h"
#include "core/CCArray.h"
#include "features/items/BagView.h"
#include "features/pets/PetDataManager.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/stall/StallDataManager.h"
#include "features/trade/stall/Stall_create.h"
#include "features/trade/stall/Stall_petItem.h"
#include "features/trade/stall/Stall_player.h"
#include "features/trade/stall/Stall_self.h"
#include "features/trade/stall/Stall_title.h"
#include "gfx/CCLabelTTF.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "roles/HeadTitle.h"
#include "roles/Player.h"
#include "roles/RoleManager.h"
#include "ui/InputView.h"
#include "ui/TotalInputView.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDEditBox.h"
#include "world/GMapLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace tradetest {


constexpr uint32_t kStallStateNotify = 0x229u;
constexpr uint32_t kStallUpdateRes = 0x80000227u;
constexpr uint32_t kCheckStallRes = 0x80000232u;
constexpr uint32_t kAroundFieldChange = 0x28u;
constexpr uint32_t kMoveOnReq = 0x227u;
constexpr uint32_t kMoveOffReq = 0x228u;
constexpr uint32_t kStallStateReq = 0x229u;
constexpr uint32_t kRenameReq = 0x230u;
constexpr uint32_t kBuyReq = 0x231u;
constexpr uint32_t kCheckReq = 0x232u;
constexpr int kStone = 400;
constexpr int32_t kHeroId = 7001;
constexpr int32_t kOwnerId = 8002;
constexpr int kStallNameField = 28;
constexpr int kPetId = 41;

inline StallItem entry(int64_t id, int32_t slot = 0, int32_t price = 0) {
    StallItem item;
    item.id = id;
    item.value = slot;
    item.price = price;
    item.count = 1;
    return item;
}

// A market map: the whole map is a stall area.
class MarketMap : public GMapLayer {
public:
    static MarketMap* make() {
        auto* map = new MarketMap();
        map->init();
        map->autorelease();
        map->setShowName("Market");
        map->setStallTax("0.05");
        map->setMapWidth(1000);
        map->setMapHeight(1000);
        return map;
    }
    const std::vector<CCPoint>& getStallArea() const override { return m_area; }

private:
    std::vector<CCPoint> m_area = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
};

inline wire::Bytes body(const Wire& w) {
    const std::vector<char>& b = w.bytes();
    return wire::Bytes(b.begin(), b.end());
}

class TradeWorld : public bagwindow::BagWindowWorld {
protected:
    void SetUp() override {
        BagWindowWorld::SetUp();
        ASSERT_TRUE(writeStrings(
            "<key>shop_add</key><string>Add</string><key>shop_del</key><string>Off</string>"
            "<key>shop_buy</key><string>Buy</string><key>depotGet</key><string>Take</string>"
            "<key>modifyName_empty</key><string>Empty</string><key>modifyName_same</key><string>Same</string>"
            "<key>sellPrice</key><string>Unit price</string>"
            "<key>stallTab</key><array><string>Goods</string><string>Pets</string></array>"
            "<key>stall_text</key><dict>"
            "<key>unStallArea</key><string>Not a stall area</string>"
            "<key>stallCreate</key><string>Stall name</string>"
            "<key>stallNameExplain</key><string>Up to 6</string>"
            "<key>nameLengthInvalid</key><string>Too long</string>"
            "<key>createShopView</key><string>Name it</string>"
            "<key>createStallExplain</key><string>Stall at %s for %s%% tax?</string>"
            "<key>price</key><string>Price</string><key>total</key><string>Total</string>"
            "<key>buyInfo</key><string>Buy %s for %s?</string>"
            "</dict>"
            "<key>playerShopType</key><dict><key>type_0</key><string>Goods</string>"
            "<key>type_1</key><string>Arms</string><key>type_2</key><string>Pets</string></dict>"
            "<key>playerShopLabel</key><dict><key>nameIsNull</key><string>No name</string>"
            "<key>shopName</key><string>Shop name</string><key>detailIsNull</key><string>No text</string>"
            "<key>sellFail</key><string>Close first</string>"
            "<key>createShopIntroduction</key><string>How shops work</string></dict>"
            "<key>playerShopText</key><dict><key>inputPageNum</key><string>Page</string>"
            "<key>shopName</key><string>Rename</string><key>donation</key><string>Donate</string>"
            "<key>donationExplain</key><string>Coins</string><key>payExplain</key><string>Too few coins</string>"
            "<key>cleanShopView</key><string>Clean up?</string><key>closeShopViwe</key><string>Close it?</string>"
            "<key>state_0</key><string>Closed</string><key>state_1</key><string>Open</string>"
            "<key>label_0</key><string>Funds</string><key>label_1</key><string>Pay</string>"
            "<key>label_2</key><string>Clean</string><key>label_3</key><string>Frozen</string></dict>"
            "<key>playerShopMenu</key><array><string>Info</string><string>Goods</string></array>"));
        for (const char* frame : {"cm_tab_btn_normal.png", "cm_tab_btn_selected.png", "panel_box_02.png",
                                  "panel_box_02_xuanzhong.png", "icon_game_coin.png", "button_big_dianji.png",
                                  "baitan_biaoti_0.png", "baitan_biaoti_1.png", "scrollbar_down.png",
                                  "scrollbar_up.png", "panel_box_04.png", "hud_wheel.png",
                                  "sign_shangdian_ting.png", "sign_shangdian_kai.png", "sign_shangdian_dong.png",
                                  "sign_shangdian_po.png", "bookmark_normal.png", "bookmark_selected.png"}) {
            uitest::addFrame(frame, 40, 40);
        }
        for (const char* layout : {"ccb/stall/Stall_self.ccbi", "ccb/stall/Stall_player.ccbi",
                                   "ccb/stall/Stall_petItem.ccbi", "ccb/stall/Stall_title.ccbi",
                                   "ccb/person/BagView.ccbi", "ccb/ccb/InputView.ccbi", "ccb/ccb/TotalInputView.ccbi",
                                   "ccb/ccb/NumberInputView.ccbi", "ccb/consumerMall/GoodsBuyOptBox.ccbi",
                                   "ccb/playerShop/PlayerShop_player.ccbi", "ccb/playerShop/PlayerShop_shopItem.ccbi",
                                   "ccb/playerShop/PlayerShop_maintain.ccbi", "ccb/playerShop/PlayerShop_item.ccbi",
                                   "ccb/playerShop/PlayerShop_create.ccbi", "ccb/playerShop/PlayerShop_guide.ccbi",
                                   "ccb/playerShop/ChooseShopType.ccbi", "ccb/playerShop/PlayerShop_self.ccbi",
                                   "ccb/playerShop/PlayerShop_MoneyAction.ccbi", "ccb/playerShop/PlayerShop_detail.ccbi",
                                   "ccb/playerShop/PlayerShop_retype.ccbi"}) {
            useShippedLayout(layout);
        }
        bag()->addNormalArticle(normal(kStone));
        for (const char* icon : {"icon/item/000.pvr.ccz", "icon/item/001.pvr.ccz", "icon/item/712.pvr.ccz"}) addIcon(icon);
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setName("Hero");
        record->setGoldcoin(5000);
        record->setInited(true);
        Hero* hero = Hero::makeInstance(std::move(record));
        m_map = MarketMap::make();
        sceneHandler()->addChild(m_map, -1);
        m_map->addChild(hero);
        Global::Instance()->setMap(m_map);
        hero->setSynPosition(500, 500);
        Pet pet;
        pet.id = kPetId;
        pet.setName("Wolf");
        pet.setLevel(12);
        pet.setGrow(8500);
        PetDataManager::shared()->addPet(pet);
    }
    void TearDown() override {
        Global::Instance()->setMap(nullptr);
        root()->removeAllChildren();
        if (m_map) m_map->removeFromParentAndCleanup(true);
        StallDataManager::DestoryInstance();
        PetDataManager::DestoryInstance();
        RoleManager::DestoryInstance();
        BagWindowWorld::TearDown();
    }

    void deliver(uint32_t type, const Wire& w) { dispatch(m_handler, type, w.bytes()); }
    // A player's public stall name, as the server changes it for everyone around.
    void stallNameOf(int32_t playerId, const std::string& name) {
        Wire value;
        value.str(name);
        const std::vector<char>& v = value.bytes();
        deliver(kAroundFieldChange, Wire().count(1).i8(kRoleTypePlayer).i32(playerId).i8(kStallNameField).i8(0).block(
                                        std::string(v.begin(), v.end())));
    }
    template <class T>
    T* childOf(CCNode* parent) {
        CCObject* child = nullptr;
        CCARRAY_FOREACH(parent->getChildren(), child) {
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        }
        return nullptr;
    }
    // Presses a dialog's button by its tag, as its layout's button would.
    template <class Dialog>
    void press(Dialog* dialog, int tag) {
        UDButton* button = UDButton::create();
        button->setTag(tag);
        dialog->menuCallBack(button);
    }
    void confirmName(const std::string& text) {
        InputView* dialog = Stall_create::openedView() ? Stall_create::openedView()->getNameDialog() : nullptr;
        ASSERT_NE(dialog, nullptr);
        dialog->getEditBox()->setText(text);
        press(dialog, InputView::kConfirmTag);
    }
    std::vector<std::string> alerts() {
        std::vector<std::string> texts;
        for (const AlertMsg& m : AlertView::Instance()->queue()) texts.push_back(m.text);
        return texts;
    }
    void answerAlert(int button) {
        ASSERT_FALSE(AlertView::Instance()->queue().empty());
        AlertView::Instance()->alert_view_sprite_callback(button);
        stepFrames(1);
    }
    void typePrice(CCNode* window, int64_t price) {
        TotalInputView* dialog = childOf<TotalInputView>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->inputNumCallBack(nullptr, price);
        press(dialog, TotalInputView::kConfirmTag);
    }
    StallPetCell* petRow(CCTableView* table, unsigned index) {
        return table ? dynamic_cast<StallPetCell*>(table->cellAtIndex(index)) : nullptr;
    }

    MessageHandler m_handler;
    MarketMap* m_map = nullptr;
};

}  // namespace tradetest
