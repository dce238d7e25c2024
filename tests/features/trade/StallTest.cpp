// The stall from the bag's stall button to packing up, the stall board over stalling players and
// another player's stall, with every server message through the real dispatch and every request
// read back from the scripted game server.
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

namespace {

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

StallItem entry(int64_t id, int32_t slot = 0, int32_t price = 0) {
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

wire::Bytes body(const Wire& w) {
    const std::vector<char>& b = w.bytes();
    return wire::Bytes(b.begin(), b.end());
}

class StallTest : public bagwindow::BagWindowWorld {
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
            "</dict>"));
        for (const char* frame : {"cm_tab_btn_normal.png", "cm_tab_btn_selected.png", "panel_box_02.png",
                                  "panel_box_02_xuanzhong.png", "icon_game_coin.png", "button_big_dianji.png",
                                  "baitan_biaoti_0.png", "baitan_biaoti_1.png", "scrollbar_down.png",
                                  "scrollbar_up.png", "panel_box_04.png", "hud_wheel.png"}) {
            uitest::addFrame(frame, 40, 40);
        }
        for (const char* layout : {"ccb/stall/Stall_self.ccbi", "ccb/stall/Stall_player.ccbi",
                                   "ccb/stall/Stall_petItem.ccbi", "ccb/stall/Stall_title.ccbi",
                                   "ccb/person/BagView.ccbi", "ccb/ccb/InputView.ccbi", "ccb/ccb/TotalInputView.ccbi",
                                   "ccb/ccb/NumberInputView.ccbi", "ccb/consumerMall/GoodsBuyOptBox.ccbi"}) {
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

}  // namespace

TEST_F(StallTest, StallSlotsHoldOnlyWhatTheServerConfirmed) {
    StallDataManager* stall = StallDataManager::shared();
    EXPECT_EQ(stall->getStallItemById(0), nullptr) << "empty slots have id 0, and 0 finds none";
    stall->delItem(entry(5));
    EXPECT_EQ(stall->getItemList().size(), 20u);
    struct Case { int64_t id; int32_t slot; int32_t price; bool kept; };
    for (const Case& c : {Case{11, 0, 10, true}, Case{12, 19, 20, true}, Case{13, 20, 30, false},
                          Case{14, -1, 40, false}, Case{15, 0, 50, true}}) {
        stall->addItem(entry(c.id, c.slot, c.price));
        EXPECT_EQ(stall->getStallItemById(c.id) != nullptr, c.kept) << c.id;
    }
    EXPECT_EQ(stall->getStallItemById(11), nullptr) << "the second update of slot 0 replaced the first";
    EXPECT_EQ(stall->getItemList()[0].price, 50);
    stall->delItem(entry(99));
    EXPECT_NE(stall->getStallItemById(12), nullptr);
    stall->cleanUpStallData();
    EXPECT_EQ(stall->getStallItemById(12), nullptr);
}

TEST_F(StallTest, AStallSetUpFromTheBagWithGoodsAndAPet) {
    bagOf(10, {item(1, kStone, 3), item(2, kStone, 1, 1)});
    ResManager::registerCCBClass();
    BagView* bagWindow = BagView::createFromLayout();
    ASSERT_NE(bagWindow, nullptr);
    root()->addChildWithShader(bagWindow);
    stepFrames(2);

    // The stall button: a name dialog; bad names are refused before anything is sent.
    struct Refused { const char* name; const char* alert; };
    for (const Refused& r : {Refused{"\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82",
                                     "Too long"},
                             Refused{"    ", "Name it"}}) {
        bagWindow = BagView::openedView;
        ASSERT_NE(bagWindow, nullptr);
        bagWindow->placeStall();
        ASSERT_NE(Stall_create::openedView(), nullptr) << (alerts().empty() ? "" : alerts()[0]);
        confirmName(r.name);
        EXPECT_EQ(alerts(), std::vector<std::string>{r.alert}) << r.name;
        EXPECT_EQ(Stall_create::openedView(), nullptr);
        AlertView::Instance()->closeViewAndClearAllData();
        if (!BagView::openedView) {
            BagView* again = BagView::createFromLayout();
            root()->addChildWithShader(again);
            stepFrames(2);
        }
    }
    EXPECT_TRUE(sent().empty());
    BagView::openedView->placeStall();
    confirmName("  Bazaar ");
    EXPECT_EQ(alerts(), std::vector<std::string>{"Stall at Market for 5.0% tax?"});
    answerAlert(0);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kStallStateReq);
    EXPECT_EQ(out[0].body, body(Wire().str("Bazaar").i8(0)));
    EXPECT_EQ(Hero::Instance()->getStallBoard(), nullptr) << "nothing opens before the server says so";

    // The server opens the stall: the own-stall window, and the board over the hero.
    deliver(kStallStateNotify, Wire().str("Bazaar").i8(0));
    stallNameOf(kHeroId, "Bazaar");
    Stall_self* own = Stall_self::openedView();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(std::string(own->getStallNameLabel()->getString()), "Bazaar");
    auto* board = dynamic_cast<Stall_title*>(Hero::Instance()->getStallBoard());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getParent(), Hero::Instance());
    EXPECT_TRUE(board->isVisible());
    EXPECT_FALSE(Hero::Instance()->getTitleLabel()->isVisible());
    stepFrames(1);

    // Goods: a double touch on a bag item asks its unit price; the stall shows it only once confirmed.
    BagBox* box = own->getBagBox();
    ASSERT_NE(box, nullptr);
    own->bagCellTouchedForTimes(box, box->getCellAtIndex(1), 2);
    EXPECT_EQ(childOf<TotalInputView>(own), nullptr) << "a bound item is not for sale";
    own->bagCellTouchedForTimes(box, box->getCellAtIndex(0), 2);
    typePrice(own, 250);
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kMoveOnReq);
    EXPECT_EQ(out[0].body, body(Wire().i8(1).i64(1).i32(250).i32(3)));
    auto* slot0 = dynamic_cast<BagItemCell*>(own->getStallGrid()->getCellAtIndex(0));
    EXPECT_TRUE(slot0 == nullptr || !slot0->hasItem());
    deliver(kStallUpdateRes, Wire().i8(1).i64(1).i32(0).i32(250).i32(3));
    slot0 = dynamic_cast<BagItemCell*>(own->getStallGrid()->getCellAtIndex(0));
    ASSERT_NE(slot0, nullptr);
    EXPECT_TRUE(slot0->hasItem());
    own->pageCellTouchedForTimes(own->getStallGrid(), slot0, 1);
    EXPECT_EQ(std::string(own->getPriceLabel()->getString()), "250");
    own->pageCellTouchedForTimes(own->getStallGrid(), slot0, 2);
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kMoveOffReq);
    EXPECT_EQ(out[0].body, body(Wire().i8(1).i64(1).i32(3)));

    // Pets: the add button asks a price for the pet; the server's word moves it to the stall list.
    own->getTabs()->segmentClicked(own->getTabs()->segmentAt(1));
    EXPECT_EQ(own->getTab(), 1);
    EXPECT_TRUE(own->getPetListLayer()->isVisible());
    EXPECT_EQ(own->numberOfCellsInTableView(own->getStallPetTable()), 3u) << "three empty rows";
    StallPetCell* row = petRow(own->getPetTable(), 0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getPetId(), kPetId);
    own->petButtonClicked(row->getItem()->getButton());
    typePrice(own, 900);
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, body(Wire().i8(0).i64(kPetId).i32(900).i32(1)));
    deliver(kStallUpdateRes, Wire().i8(0).i64(kPetId).i32(0).i32(900).i32(1));
    EXPECT_TRUE(PetDataManager::shared()->getPet(kPetId)->getOnStall());
    EXPECT_EQ(own->numberOfCellsInTableView(own->getPetTable()), 5u) << "no pet left off the stall";
    row = petRow(own->getStallPetTable(), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getItem()->getItemType(), kStallPetRemove);
    own->tableCellTouched(own->getStallPetTable(), row);
    EXPECT_EQ(std::string(own->getPriceLabel()->getString()), "900");
    own->petButtonClicked(row->getItem()->getButton());
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kMoveOffReq);
    EXPECT_EQ(out[0].body, body(Wire().i8(0).i64(kPetId).i32(1)));
    // An empty row's button does nothing.
    StallPetCell* empty = petRow(own->getPetTable(), 0);
    ASSERT_NE(empty, nullptr);
    own->petButtonClicked(empty->getItem()->getButton());

    // Renaming to the same name (blanks around it) is only a tip; a new name is asked for.
    press(own, Stall_self::kRenameTag);
    InputView* rename = childOf<InputView>(own);
    ASSERT_NE(rename, nullptr);
    rename->getEditBox()->setText(" Bazaar ");
    press(rename, InputView::kConfirmTag);
    EXPECT_EQ(TipsCenter::Instance()->instant()->bubbles().size() + TipsCenter::Instance()->instant()->queued(), 1u);
    EXPECT_TRUE(sent().empty());
    press(own, Stall_self::kRenameTag);
    rename = childOf<InputView>(own);
    ASSERT_NE(rename, nullptr);
    rename->getEditBox()->setText("Fair");
    press(rename, InputView::kConfirmTag);
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kRenameReq);

    // Packing up: asked for, then the server closes the stall, the window and the marks.
    press(own, Stall_self::kPackUpTag);
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, body(Wire().str("").i8(1)));
    deliver(kStallStateNotify, Wire().str("").i8(1));
    stallNameOf(kHeroId, "");
    EXPECT_EQ(Stall_self::openedView(), nullptr);
    EXPECT_FALSE(PetDataManager::shared()->getPet(kPetId)->getOnStall());
    EXPECT_EQ(StallDataManager::shared()->getStallItemById(1), nullptr);
    EXPECT_EQ(Hero::Instance()->getStallBoard(), nullptr);
    EXPECT_TRUE(Hero::Instance()->getTitleLabel()->isVisible());
}

TEST_F(StallTest, AnotherPlayersStallFromItsBoard) {
    ResManager::registerCCBClass();
    auto record = std::make_unique<PlayerBattleAgent>();
    record->setId(kOwnerId);
    record->setName("Seller");
    record->setInited(true);
    Player* owner = Player::create(std::move(record));
    owner->setPosition(CCPoint(300, 300));
    m_map->addChild(owner);
    stallNameOf(kOwnerId, "Fine wares");
    auto* board = dynamic_cast<Stall_title*>(owner->getStallBoard());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(std::string(board->getTitleLab()->getString()), "Fine wares");
    EXPECT_TRUE(board->isVisible());
    stepFrames(1);

    // Touching the board asks for the stall; the answer opens the window.
    tapOn(board);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kCheckReq);
    EXPECT_EQ(out[0].body, body(Wire().i32(kOwnerId)));
    Wire answer;
    answer.i32(kOwnerId).str("Fine wares").count(1);
    answer.i64(501).str("Stone").i32(0).i32(75).i32(3).i8(1).i32(4).str("A stone");
    answer.count(1).i64(kPetId + 100).str("Tiger").i32(0).i32(1500).i32(9).i32(1).i32(20).i32(9000).i8(1);
    deliver(kCheckStallRes, answer);
    Stall_player* stall = Stall_player::openedView();
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->getOwnerId(), kOwnerId);
    ASSERT_EQ(stall->getGoods().size(), 1u);
    stepFrames(1);

    // A goods cell opens the goods tip as a stall purchase.
    UDPageCell* cell = stall->getGoodsGrid()->getCellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    stall->pageCellTouchedForTimes(stall->getGoodsGrid(), cell, 1);
    EXPECT_EQ(std::string(stall->getPriceLabel()->getString()), "75");
    GoodsInfoView* tip = childOf<GoodsInfoView>(stall);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getUseType(), Stall_player::kStallTipKind);
    EXPECT_EQ(tip->getShopId(), kOwnerId);
    tip->removeFromParent();

    // A pet is bought after the confirmation, at the price the stall showed.
    stall->getTabs()->segmentClicked(stall->getTabs()->segmentAt(1));
    StallPetCell* row = petRow(stall->getPetTable(), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getItem()->getItemType(), kStallPetBuy);
    stall->petButtonClicked(row->getItem()->getButton());
    EXPECT_EQ(alerts(), std::vector<std::string>{"Buy Tiger for 1,500?"});
    answerAlert(0);
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kBuyReq);
    EXPECT_EQ(out[0].body, body(Wire().i8(0).i32(kOwnerId).i64(kPetId + 100).i32(1).i32(1500)));

    // The server's next answer refills the same window: the pet is gone.
    Wire after;
    after.i32(kOwnerId).str("Fine wares").count(0).count(0);
    deliver(kCheckStallRes, after);
    EXPECT_EQ(Stall_player::openedView(), stall);
    EXPECT_TRUE(stall->getPets().empty());
    EXPECT_EQ(stall->numberOfCellsInTableView(stall->getPetTable()), 3u);

    // The owner packs up: the board goes, the plate is back, the window closes.
    stallNameOf(kOwnerId, "");
    EXPECT_EQ(owner->getStallBoard(), nullptr);
    EXPECT_TRUE(owner->getTitleLabel()->isVisible());
    EXPECT_EQ(Stall_player::openedView(), nullptr);
}

TEST_F(StallTest, TheHerosBoardOpensTheOwnStallOnce) {
    ResManager::registerCCBClass();
    stallNameOf(kHeroId, "Mine");
    auto* board = dynamic_cast<Stall_title*>(Hero::Instance()->getStallBoard());
    ASSERT_NE(board, nullptr);
    stepFrames(1);
    tapOn(board);
    ASSERT_NE(Stall_self::openedView(), nullptr);
    EXPECT_EQ(Stall_self::openedView()->getTitle(), "Mine");
    Stall_self* first = Stall_self::openedView();
    tapOn(board);
    EXPECT_EQ(Stall_self::openedView(), first);
    EXPECT_TRUE(sent().empty()) << "the hero's own board asks the server nothing";
}
