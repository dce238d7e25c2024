// The stall from the bag's stall button to packing up, the stall board over stalling players and
// another player's stall, with every server message through the real dispatch and every request
// read back from the scripted game server.
#include "TradeWorld.h"

#include "gfx/CCSpriteFrameCache.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "ui/CommonRewardWin.h"

using namespace tradetest;
USING_NS_CC;
USING_NS_CC_EXT;

namespace {
class StallTest : public TradeWorld {};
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
    // The bag from the main menu, its stall button tapped as the player taps it.
    auto pressStall = [&] {
        if (!BagView::openedView) {
            hud()->getMainMenuPage()->openViewForType(kViewBag, 0);
            stepFrames(2);
        }
        ASSERT_NE(BagView::openedView, nullptr);
        ASSERT_NE(BagView::openedView->getStallButton(), nullptr);
        tapOn(BagView::openedView->getStallButton());
    };

    // The stall button: a name dialog; bad names are refused before anything is sent.
    struct Refused { const char* name; const char* alert; };
    for (const Refused& r : {Refused{"\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82\xE5\xB8\x82",
                                     "nameLengthInvalid"},
                             Refused{"    ", "createShopView"}}) {
        pressStall();
        ASSERT_NE(Stall_create::openedView(), nullptr) << (alerts().empty() ? "" : alerts()[0]);
        confirmName(r.name);
        EXPECT_EQ(alerts(), std::vector<std::string>{shippedText("stall_text", r.alert)}) << r.name;
        EXPECT_EQ(Stall_create::openedView(), nullptr);
        AlertView::Instance()->closeViewAndClearAllData();
    }
    EXPECT_TRUE(sent().empty());
    pressStall();
    confirmName("  Bazaar ");
    EXPECT_EQ(alerts(), std::vector<std::string>{formatWithParts(shippedText("stall_text", "createStallExplain").c_str(), {"Market", "5.0"})});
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
    // The touched stall cell is lit in the stall grid, not a bag cell at the same place.
    ASSERT_NE(own->getStallLight(), nullptr);
    EXPECT_EQ(own->getStallLight()->getParent(), own->getStallGrid()->getContainer());
    EXPECT_TRUE(own->getStallLight()->getPosition().equals(slot0->getPosition()));
    EXPECT_EQ(box->getHighlight(), nullptr) << "touching the stall lights nothing in the bag";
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
    // A player's board of the first look (0, as a record starts) shows its picture.
    EXPECT_EQ(board->getStallBoardType(), 0);
    EXPECT_TRUE(board->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("baitan_biaoti_0.png")));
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
    EXPECT_EQ(alerts(), std::vector<std::string>{formatWithParts(shippedText("stall_text", "buyInfo").c_str(), {"Tiger", "1,500"})});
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

TEST_F(StallTest, OwnStallMessagesAtTheEdges) {
    bagOf(10, {item(1, kStone, 3)});
    deliver(kStallStateNotify, Wire().str("Bazaar").i8(0));
    Stall_self* own = Stall_self::openedView();
    ASSERT_NE(own, nullptr);
    stepFrames(1);

    // A second open message only renames the window that is open.
    deliver(kStallStateNotify, Wire().str("Fair").i8(0));
    EXPECT_EQ(Stall_self::openedView(), own);
    EXPECT_EQ(std::string(own->getStallNameLabel()->getString()), "Fair");

    // Goods no longer in the bag keep their slot but show as an empty place.
    deliver(kStallUpdateRes, Wire().i8(1).i64(77).i32(3).i32(10).i32(1));
    EXPECT_NE(StallDataManager::shared()->getStallItemById(77), nullptr);
    auto* cell = dynamic_cast<BagItemCell*>(own->getStallGrid()->getCellAtIndex(3));
    EXPECT_TRUE(cell == nullptr || !cell->hasItem());

    // A pet the hero does not have, and an unknown kind: nothing changes.
    deliver(kStallUpdateRes, Wire().i8(0).i64(999).i32(0).i32(5).i32(1));
    deliver(kStallUpdateRes, Wire().i8(7).i64(1).i32(0).i32(5).i32(1));
    EXPECT_FALSE(PetDataManager::shared()->getPet(kPetId)->getOnStall());
    EXPECT_EQ(StallDataManager::shared()->getStallItemById(1), nullptr);

    // Another tab resets the price label.
    own->getPriceLabel()->setString("12");
    own->getTabs()->segmentClicked(own->getTabs()->segmentAt(1));
    EXPECT_EQ(std::string(own->getPriceLabel()->getString()), "0");
}

TEST_F(StallTest, AnotherPlayersStallAtTheEdges) {
    Wire answer;
    answer.i32(kOwnerId).str(std::string(80, 'W')).count(0);
    answer.count(1).i64(kPetId + 100).str("Tiger").i32(0).i32(1500).i32(9).i32(1).i32(20).i32(9000).i8(1);
    deliver(kCheckStallRes, answer);
    Stall_player* stall = Stall_player::openedView();
    ASSERT_NE(stall, nullptr);
    CCLabelTTF* title = stall->getTitleLabel();
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->getContentSize().width * title->getScaleX(), Stall_player::kTitleWidth, 0.5f)
        << "a long stall name is squeezed to fit";
    stepFrames(1);

    // The pet is sold while the question is up: the refill drops it and the answer sends nothing.
    stall->getTabs()->segmentClicked(stall->getTabs()->segmentAt(1));
    StallPetCell* row = petRow(stall->getPetTable(), 0);
    ASSERT_NE(row, nullptr);
    stall->petButtonClicked(row->getItem()->getButton());
    Wire after;
    after.i32(kOwnerId).str("Shop").count(0).count(0);
    deliver(kCheckStallRes, after);
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.0f) << "a short name keeps its size";
    answerAlert(0);

    // Contact with an owner who is not on the map does nothing.
    const unsigned windows = root()->getChildrenCount();
    press(stall, Stall_player::kContactTag);
    EXPECT_EQ(root()->getChildrenCount(), windows);
    EXPECT_TRUE(sent().empty());
}
