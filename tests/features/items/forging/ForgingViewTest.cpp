// The forging window as the player reaches it (the main menu, the window opener, the bag's resolve
// action), with the game's reactions behind the real dispatch and the scripted server receiving
// what the window asks.
#include "net/handlers/HandlerWorld.h"

#include "ForgingTestSupport.h"

#include <string>
#include <vector>

#include "app/Global.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagBox.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/forging/ForgingDataManager.h"
#include "features/items/forging/ForgingView.h"
#include "features/items/forging/Forging_break_Node.h"
#include "features/items/forging/Forging_equipList.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/MainMenuPage.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;

namespace handlertest {
namespace {

using forgingtest::get32;
using forgingtest::get64;
using forgingtest::get16;
using forgingtest::ofType;

// An answer carries its request's number with the top bit set: 0x210 is answered by 0x80000210,
// 0x21A by 0x8000021A. The cell notify, 0x34, has no such bit, and the tests deliver it without a
// request before it.
constexpr uint32_t kEnhanceDataReq = 0x210u;
constexpr uint32_t kCurrentReq = 0x21Au;
constexpr uint32_t kPreviewReq = 0x21Bu;
constexpr uint32_t kUpdateReq = 0x218u;
constexpr uint32_t kResolveReq = 0x906u;
constexpr uint32_t kResolveProcessReq = 0x907u;
constexpr uint32_t kEnhanceDataRes = 0x80000210u;
constexpr uint32_t kCurrentRes = 0x8000021Au;
constexpr uint32_t kPreviewRes = 0x8000021Bu;
constexpr uint32_t kUpdateRes = 0x80000218u;
constexpr uint32_t kResolveRes = 0x80000906u;
constexpr uint32_t kCellNotify = 0x34u;
constexpr uint32_t kEquipmentInfoRes = 0x8000009Bu;

// Two kinds of id meet in these cases. The article ids, 500 and 900, name a kind of thing, while
// the item ids, 10 and 20, name one piece held by the player. Enhance asks for its material by
// article id, whereas inlay and refine work with the item id of a chosen material, so mixing them
// up makes the checks below meaningless.
constexpr int kStone = 500;      // the first enhance step's material
constexpr int kWeaponArticle = 900;
constexpr int64_t kWeapon = 10;
constexpr int64_t kStoneItem = 20;

// Gives each case a hero, builders for pieces and materials, and taps that go through the touch
// path. A typical case fills the bag, opens the window, delivers the enhance tables with
// conditions() and only then chooses a row, since the material shown for a piece comes from those
// tables.
class ForgingViewTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so without this
        // check the hero would be made on top of a world that failed to start.
        if (HasFatalFailure()) return;
        Hero::makeInstance();
    }
    void TearDown() override {
        // The views are closed and the nodes removed while the managers and the hero still exist,
        // and one frame runs before those go. The quick-buy hooks are static, so they are cleared
        // here, or the next case would call this one's lambdas.
        UIHandle::Instance()->closeViews();
        root()->removeAllChildren();
        stepFrames(1);
        ForgingView::setQuickBuy(nullptr, nullptr);
        ForgingDataManager::DestoryInstance();
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }

    BagDataManager* bag() { return BagDataManager::Instance(); }

    // Registers the article first and then one item of it, which is handed to the bag manager and
    // not deleted here. The piece is then known by its id but lies in no container: wear() or
    // carry() must place it before a list can show it.
    EquipItem* equipment(int64_t id, int articleId, int8_t quality = 1, int8_t level = 0, int8_t binding = 0,
                         int part = Forging_equipList::kWeaponPart) {
        EquipArticle a;
        a.setId(articleId);
        a.setType(kArticleEquipable);
        a.setName("Blade" + std::to_string(articleId));
        a.setColorType(quality);
        a.setPart(static_cast<int8_t>(part));
        bag()->addEquipArticle(a);
        auto* e = new EquipItem();
        e->itemId = id;
        e->articleId = articleId;
        e->strengthenLevel = level;
        e->binding = binding;
        e->count = 1;
        bag()->addItem(e);
        return e;
    }
    // Works like equipment() for a plain item. The article's user interface text is left empty
    // except in the inlay case, which passes "3" for its gem. The count is narrowed to 16 bits, so
    // a larger number would not arrive as given.
    void material(int64_t id, int articleId, const char* ui = "", int count = 5, int8_t binding = 0) {
        Article a;
        a.setId(articleId);
        a.setName("Stone" + std::to_string(articleId));
        a.setUserInterface(ui);
        bag()->addNormalArticle(a);
        auto* it = new Item();
        it->itemId = id;
        it->articleId = articleId;
        it->count = static_cast<int16_t>(count);
        it->binding = binding;
        bag()->addItem(it);
    }
    // Both replace the whole list of a container. The position in the list is the cell index that
    // requests and cell notifies use, and -1 stands for an empty cell.
    void wear(std::vector<long long> ids) { bag()->setItemIdsInContainer(kContainerEquipment, ids); }
    void carry(std::vector<long long> ids) { bag()->setItemIdsInContainer(kContainerBag, ids); }

    // Delivers one enhance step, whose material is kStone, followed by two empty lists. A fresh
    // piece therefore finds a material on the enhance tab, while the refine tab has no ranges to
    // preselect from.
    void conditions() {
        Wire w;
        w.count(1).i8(1).i16(0).i16(0).i32(kStone);
        w.count(0).count(0);
        deliver(kEnhanceDataRes, w);
    }

    // The window as the main menu opens it.
    ForgingView* openFromMenu() {
        hud()->getMainMenuPage()->openViewForType(kViewForging, 0);
        stepFrames(60);  // past the opening animation
        // The static pointer is null when no window opened, so callers assert on the result before
        // using it.
        return ForgingView::openedView;
    }
    // Taps the middle of the node: half its content size, in its own coordinates, is converted to
    // world space, so the position and scale of its parents count. The assertion for null ends
    // only this helper. The calling test goes on after it, which is why a choice is followed by a
    // check of its effect.
    void tapOn(CCNode* node) {
        ASSERT_NE(node, nullptr);
        const CCSize size = node->getContentSize();
        touch().tap(node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        stepFrames(1);
    }
    void choose(ForgingView* view, int row) {
        Forging_equipItemCell* cell = view->getEquipListCCB()->getCellAtIdx(row);
        ASSERT_NE(cell, nullptr);
        tapOn(cell);
    }
    // A missing text reads as "?", so a comparison fails with a readable value where following the
    // null pointer would crash the run.
    static std::string detail(UDFormatText* text) { return text ? text->getText() : "?"; }
};

// Follows one enhancement through its exchange with the server: tables, choice of a row, current
// and preview texts, confirm, result, the piece's new record and finally its removal. Each call of
// sent() hands over only what was sent since the call before, so every check below covers one step
// of the exchange.
TEST_F(ForgingViewTest, EnhancingAWornPieceFromTheMainMenuRunsToTheResultAndFollowsTheBag) {
    equipment(kWeapon, kWeaponArticle);
    material(kStoneItem, kStone);
    wear({kWeapon});
    carry({kStoneItem});
    ForgingView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(typesOf(sent()), std::vector<uint32_t>{kEnhanceDataReq}) << "the tables were never received";
    EXPECT_EQ(view->getCurType(), kForgingEnhance);
    conditions();
    ASSERT_NE(view->getEquipListCCB()->getCellAtIdx(0), nullptr);
    EXPECT_NE(view->getEquipListCCB()->getCellAtIdx(0)->getItem()->getCellLayer()->getChildByTag(
                  Forging_equipList::kEnhanceMarkTag),
              nullptr)
        << "the worn weapon can be enhanced with the stone in the bag";

    choose(view, 0);
    ASSERT_EQ(view->getSelectedEquipIid(), kWeapon);
    EXPECT_EQ(view->getGoodsSource(), ForgingView::kSourceArticle);
    EXPECT_EQ(view->getGoodsId(), kStone);
    EXPECT_STREQ(view->getGoodsNumLab()->getString(), "(1/5)");
    std::vector<wire::Request> out = sent();
    // Choosing a row asks for two things in this order. The first body is the piece's id in bytes
    // 0 to 7 and the operation in byte 8. The second has the piece in bytes 0 to 7, the material
    // as 32 bits from byte 8, a single byte at 12 and the material again as 64 bits from byte 13.
    ASSERT_EQ(typesOf(out), (std::vector<uint32_t>{kCurrentReq, kPreviewReq}));
    EXPECT_EQ(get64(out[0].body, 0), kWeapon);
    EXPECT_EQ(out[0].body[8], 2) << "enhance's operation code";
    EXPECT_EQ(get64(out[1].body, 0), kWeapon);
    EXPECT_EQ(get32(out[1].body, 8), kStone);
    EXPECT_EQ(out[1].body[12], 1);
    EXPECT_EQ(get64(out[1].body, 13), kStone);

    deliver(kCurrentRes, Wire().i64(kWeapon).i8(2).str("Attack 10"));
    deliver(kPreviewRes, Wire().i64(kWeapon).i8(2).i64(kStone).str("Attack 12").str(""));
    EXPECT_EQ(detail(view->getEquipDetil()), "Attack 10");
    EXPECT_EQ(detail(view->getEquipDetil_2()), "Attack 12");

    tapOn(view->getConfirmBtn());
    tapOn(view->getConfirmBtn());
    out = ofType(sent(), kUpdateReq);
    // Both taps happen before any result is delivered, so exactly one update may leave. Two would
    // use up two stones for one wish of the player.
    ASSERT_EQ(out.size(), 1u) << "a second confirm before the result sends nothing";
    // The update names the material by its place in the bag, not by its id: carry() put the stone
    // into cell 0, so the 16-bit field at byte 12 is 0. The count of stones follows at byte 18.
    EXPECT_EQ(get64(out[0].body, 0), kWeapon);
    EXPECT_EQ(get32(out[0].body, 8), 1);
    EXPECT_EQ(get16(out[0].body, 12), 0) << "the stone's bag index";
    EXPECT_EQ(get32(out[0].body, 14), 1);
    EXPECT_EQ(get16(out[0].body, 18), 1) << "one stone";

    // The result names the operation, the piece and its new description. It must also open the
    // confirm again, which was shut from the first tap onwards.
    deliver(kUpdateRes, Wire().i8(2).i64(kWeapon).str("Blade +1").i8(1));
    EXPECT_EQ(bag()->getItem(kWeapon)->description, "Blade +1");
    EXPECT_NE(view->getLayer_2()->getChildByTag(ForgingView::kEffectTag), nullptr) << "the success effect";
    EXPECT_TRUE(view->getCanConfirm());

    // The server's new record of the piece: the window asks again; level 2 has no step.
    deliver(kEquipmentInfoRes, Wire().i8(2).count(1).i64(kWeapon).i32(kWeaponArticle).i8(0).i16(1).i8(0).i8(1)
                                   .i32(0).i8(0).i8(0).str("Blade +1"));
    EXPECT_EQ(view->getSelectedEquipIid(), kWeapon);
    EXPECT_EQ(ofType(sent(), kCurrentReq).size(), 1u);
    EXPECT_EQ(view->getGoodsId(), -1) << "no material for a level without a step";
    EXPECT_FALSE(view->getConfirmButton()->isEnabled());

    // The piece leaves the worn equipment: the window lets it go.
    deliver(kCellNotify, Wire().i8(kContainerEquipment).i32(0).i64(-1));
    EXPECT_EQ(view->getSelectedEquipIid(), -1);
    EXPECT_TRUE(view->getLayer_1()->isVisible());
}

// Three of the answers differ from the current choice in just one field: another piece, another
// operation or another material. Each must leave the preview text alone, because an answer can
// arrive after the player has moved on to something else.
TEST_F(ForgingViewTest, AnswersCountOnlyForTheChosenPieceTabAndMaterial) {
    equipment(kWeapon, kWeaponArticle);
    material(kStoneItem, kStone);
    wear({kWeapon});
    carry({kStoneItem});
    ForgingView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    conditions();
    choose(view, 0);
    sent();
    struct Case { int64_t equip; int op; int64_t goods; bool shown; };
    // The matching answer has to come last. Once "next" is on the label it stays there, and a
    // mismatching answer after it would look as if it had been shown.
    for (const Case& c : {Case{11, 2, kStone, false}, Case{kWeapon, 3, kStone, false}, Case{kWeapon, 2, 501, false},
                          Case{kWeapon, 2, kStone, true}}) {
        deliver(kPreviewRes, Wire().i64(c.equip).i8(c.op).i64(c.goods).str("next").str("Sure?"));
        EXPECT_EQ(detail(view->getEquipDetil_2()) == "next", c.shown) << c.equip << "/" << c.op << "/" << c.goods;
    }
    EXPECT_EQ(view->getConfirmMsg(), "Sure?");
    // The server's confirmation comes first; its confirm sends the update.
    tapOn(view->getConfirmBtn());
    EXPECT_TRUE(ofType(sent(), kUpdateReq).empty());
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue().front().text, "Sure?");
    // The alert's button callback is called directly with the id of its sure button, and a frame
    // runs before the request is looked for.
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    stepFrames(1);
    EXPECT_EQ(ofType(sent(), kUpdateReq).size(), 1u);
}

TEST_F(ForgingViewTest, InlayWarnsUnlessBothPieceAndGemAreBound) {
    struct Case { int8_t equipBound; int8_t gemBound; bool warned; };
    // Only the pair 1 and 1 goes through without a question. With a bound piece and an unbound
    // gem, for example, the confirm adds one alert and sends no update, and the sure button then
    // sends exactly one.
    for (const Case& c : {Case{1, 1, false}, Case{1, 0, true}, Case{0, 1, true}, Case{0, 0, true}}) {
        equipment(kWeapon, kWeaponArticle, 1, 0, c.equipBound);
        material(30, 700, "3", 5, c.gemBound);
        wear({kWeapon});
        carry({30});
        // The window opened in the first round is used again in the later ones, while the piece
        // and the gem are registered anew under the same ids with other binding values.
        ForgingView* view = ForgingView::openedView ? ForgingView::openedView : openFromMenu();
        ASSERT_NE(view, nullptr);
        // Inlay is still the current tab when a later round begins. Going through another tab
        // first makes each round enter inlay afresh.
        view->openSegByIndex(kForgingRebuild);
        ASSERT_TRUE(view->openSegByIndex(kForgingInlay));
        choose(view, 0);
        view->selectGoodsCallBack(30);
        ASSERT_EQ(view->getGoodsId(), 30);
        deliver(kPreviewRes, Wire().i64(kWeapon).i8(12).i64(30).str("gem").str(""));
        EXPECT_EQ(view->getconfirmLab()->getString(), std::string(Strings::shared()->strForKey(ForgingView::kText, "btnLab_12"))) << "the answer's operation names the button";
        sent();
        // The queue is compared with its length before the confirm, so alerts left over from an
        // earlier round do not count.
        const size_t alerts = AlertView::Instance()->queue().size();
        view->forgingConfirm();
        EXPECT_EQ(AlertView::Instance()->queue().size() - alerts, c.warned ? 1u : 0u) << int(c.equipBound) << int(c.gemBound);
        EXPECT_EQ(ofType(sent(), kUpdateReq).size(), c.warned ? 0u : 1u);
        if (c.warned) {
            AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
            stepFrames(1);
            EXPECT_EQ(ofType(sent(), kUpdateReq).size(), 1u) << "sent once warned";
        }
        // Ends the update this round left pending. A confirm before the result sends nothing, so
        // without this line the next round would find its confirm shut.
        view->forgingResult(false);
    }
}

TEST_F(ForgingViewTest, AMissingMaterialIsBoughtAndTheUpdateFollowsItsArrival) {
    equipment(kWeapon, kWeaponArticle);
    // Only the article is registered, with no item of it, so the window knows the stone while the
    // bag holds none. The label then reads "(1/0)", one needed and none owned, in red.
    Article stone;
    stone.setId(kStone);
    bag()->addNormalArticle(stone);
    wear({kWeapon});
    carry({-1});
    // The lambda captures nothing and writes to static variables, which lets it be passed as a
    // plain function.
    static int32_t asked = 0;
    static int32_t count = 0;
    ForgingView::setQuickBuy([](int32_t articleId, int32_t n) { asked = articleId, count = n; }, nullptr);
    ForgingView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    conditions();
    choose(view, 0);
    EXPECT_STREQ(view->getGoodsNumLab()->getString(), "(1/0)");
    EXPECT_EQ(view->getGoodsNumLab()->getColor().r, 255);
    EXPECT_EQ(view->getGoodsNumLab()->getColor().g, 0);
    sent();
    view->forgingConfirm();
    EXPECT_EQ(asked, kStone);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(ofType(sent(), kUpdateReq).empty());
    // The stone is in the bag before the purchase is reported, because the update that follows
    // names the material by its bag cell.
    material(kStoneItem, kStone, "", 1);
    carry({kStoneItem});
    view->buyResultCallBack(kStone, 1, 2);
    EXPECT_EQ(ofType(sent(), kUpdateReq).size(), 1u);
}

// After the choice, 30 is an item id. If it outlived the item, a confirm could take it for an
// article and ask to buy article 30. The selection must fall back to -1, and the confirm must
// neither buy nor send.
TEST_F(ForgingViewTest, AChosenRefineMaterialThatLeftTheBagIsNotBoughtByItsItemId) {
    equipment(kWeapon, kWeaponArticle);
    material(30, 700);
    wear({kWeapon});
    carry({30});
    static int asks = 0;
    ForgingView::setQuickBuy([](int32_t, int32_t) { ++asks; }, nullptr);
    ForgingView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    conditions();  // no refine ranges: nothing to preselect
    ASSERT_TRUE(view->openSegByIndex(kForgingRefine));
    choose(view, 0);
    view->selectGoodsCallBack(30);
    ASSERT_EQ(view->getGoodsSource(), ForgingView::kSourceItem);
    deliver(kCellNotify, Wire().i8(kContainerBag).i32(0).i64(-1));
    EXPECT_EQ(view->getGoodsId(), -1) << "a material gone from the bag with none to take its place is cleared";
    sent();
    view->forgingConfirm();
    EXPECT_EQ(asks, 0);
    EXPECT_TRUE(ofType(sent(), kUpdateReq).empty());
}

TEST_F(ForgingViewTest, TheBagsResolveActionHandsThePieceToTheResolvePage) {
    // Piece 100 + i lies in bag cell i, so the qualities are 100:3, 101:1, 102:4, 103:2, 104:0,
    // 105:5 and 106:1. Cell 3, given to the bag's action below, is therefore piece 103.
    const int8_t qualityOf[] = {3, 1, 4, 2, 0, 5, 1};
    for (int i = 0; i < 7; ++i) equipment(100 + i, 950 + i, qualityOf[i]);
    std::vector<long long> ids;
    for (int i = 0; i < 7; ++i) ids.push_back(100 + i);
    carry(ids);
    BagBox* box = BagBox::create(4, 20, kContainerBag, true);
    ASSERT_NE(box, nullptr);
    root()->addChild(box);
    box->doThingWithItem(3, 5);
    stepFrames(60);
    Forging_break_Node* page = Forging_break_Node::openedView;
    ASSERT_NE(page, nullptr);
    ASSERT_NE(ForgingView::openedView, nullptr);
    EXPECT_EQ(ForgingView::openedView->getCurType(), kForgingResolve);
    EXPECT_EQ(page->getPutInIds(), std::vector<int64_t>{103});
    std::vector<wire::Request> out = ofType(sent(), kResolveReq);
    ASSERT_EQ(out.size(), 1u);
    // The request is a 32-bit count followed by one 64-bit id for each piece, so the first id
    // starts at byte 4.
    EXPECT_EQ(get32(out[0].body, 0), 1);
    EXPECT_EQ(get64(out[0].body, 4), 103);
    Forging_equipList* list = ForgingView::openedView->getEquipListCCB();
    EXPECT_EQ(list->getBagType(), kContainerBag);
    ASSERT_EQ(list->getSelectIndexVec().size(), 1u);
    // The selection holds rows of the sorted list, not bag cells, so it can be passed straight to
    // getCellAtIdx.
    Forging_equipItemCell* marked = list->getCellAtIdx(list->getSelectIndexVec()[0]);
    ASSERT_NE(marked, nullptr);
    EXPECT_NE(marked->getItem()->getCellLayer()->getChildByTag(Forging_equipItem::kResolveMarkTag), nullptr)
        << "the piece put in is marked on its row";

    // The preview grid shows the server's materials.
    deliver(kResolveRes, Wire().count(2).i32(kStone).i32(3).i32(7).i8(2).i32(501).i32(1).i32(8).i8(1));
    ASSERT_EQ(page->getPreviewDatas().size(), 2u);
    EXPECT_EQ(page->getPreviewDatas()[0]->value2, 3);

    // Filling takes the lowest qualities first, up to five, and refuses a sixth however offered.
    tapOn(page->getPutInBtn());
    // Piece 103 is already in, which leaves four places. By quality they go to 104 (0), 101 and
    // 106 (both 1, in bag order) and 100 (3), so 102 (4) and 105 (5) stay out.
    ASSERT_EQ(page->getPutInIds().size(), 5u);
    EXPECT_EQ(page->getPutInIds(), (std::vector<int64_t>{103, 104, 101, 106, 100}))
        << "the bag's own pick first, then the lowest qualities";
    sent();
    page->addItemToPutInByBagIdx(6);
    page->addItemToPutInByBagIdx(0);
    EXPECT_EQ(page->getPutInIds().size(), 5u);
    EXPECT_TRUE(ofType(sent(), kResolveReq).empty());


    // A precious piece asks first; while the resolve is pending nothing changes.
    tapOn(page->getBreakBtn());
    // The five pieces have the qualities 2, 0, 1, 1 and 3, so none of them calls for the question
    // and the request leaves at the first tap.
    EXPECT_TRUE(AlertView::Instance()->queue().empty()) << "nothing above quality 4";
    out = ofType(sent(), kResolveProcessReq);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(get32(out[0].body, 0), 5);
    EXPECT_TRUE(page->isWaiting());
    // The same answer type filled the preview above. Arriving while the page waits, it ends the
    // wait and empties both the pieces put in and the marks in the list.
    deliver(kResolveRes, Wire().count(0));
    EXPECT_FALSE(page->isWaiting());
    EXPECT_TRUE(page->getPutInIds().empty());
    EXPECT_TRUE(list->getSelectIndexVec().empty());
}

TEST_F(ForgingViewTest, ResolveMarksFollowThePiecesWhenTheBagsEquipmentChanges) {
    equipment(300, 970, 3);
    equipment(301, 971, 2);
    // The free third cell is where the new piece arrives later. The list sorts by quality, so 301
    // with quality 2 stands before 300 with quality 3, the reverse of their bag cells.
    carry({300, 301, -1});
    UICenter::Instance()->openWindows(32, -1);
    stepFrames(60);
    Forging_break_Node* page = Forging_break_Node::openedView;
    ASSERT_NE(page, nullptr);
    Forging_equipList* list = ForgingView::openedView->getEquipListCCB();
    ASSERT_EQ(list->getEquipItemIdList(), (std::vector<long long>{301, 300}));
    page->addItemToPutInByBagIdx(0);  // piece 300, the second row
    ASSERT_EQ(list->getSelectIndexVec(), std::vector<int>{1});

    // A plainer piece arrives and sorts in first: the mark stays on piece 300.
    equipment(302, 972, 0);
    deliver(kCellNotify, Wire().i8(kContainerBag).i32(2).i64(302));
    ASSERT_EQ(list->getEquipItemIdList(), (std::vector<long long>{302, 301, 300}));
    EXPECT_EQ(list->getSelectIndexVec(), std::vector<int>{2});
    EXPECT_EQ(page->getPutInIds(), std::vector<int64_t>{300});
}

TEST_F(ForgingViewTest, RowsBlinkAgainOnceTheResolveTabIsLeft) {
    equipment(kWeapon, kWeaponArticle);
    carry({kWeapon});
    ForgingView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->openSegByIndex(kForgingResolve));
    ASSERT_NE(view->getEquipListCCB()->getCellAtIdx(0), nullptr);
    EXPECT_FALSE(view->getEquipListCCB()->getCellAtIdx(0)->getItem()->getIsShine());
    ASSERT_TRUE(view->openSegByIndex(kForgingRefine));
    // The piece is carried and not worn, so the list has to be turned to the bag before it has a
    // row. The cell is fetched again afterwards because the list has changed.
    view->getEquipListCCB()->setSelectByType(Forging_equipList::kMenuBag);  // the carried pieces
    Forging_equipItemCell* cell = view->getEquipListCCB()->getCellAtIdx(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getItem()->getIsShine()) << "a chosen row blinks on the other tabs";
}

TEST_F(ForgingViewTest, APreciousPieceAsksBeforeItIsResolved) {
    struct Case { int8_t quality; bool asks; };
    // Marks the limit from both sides: quality 5 asks before anything is sent, while quality 4
    // sends its request at once.
    for (const Case& c : {Case{5, true}, Case{4, false}, Case{0, false}}) {
        equipment(200, 990, c.quality);
        carry({200});
        UICenter::Instance()->openWindows(32, -1);
        stepFrames(60);
        Forging_break_Node* page = Forging_break_Node::openedView;
        ASSERT_NE(page, nullptr);
        page->addItemToPutInByBagIdx(0);
        sent();
        const size_t alerts = AlertView::Instance()->queue().size();
        page->breakBtnClicked(nullptr);
        EXPECT_EQ(AlertView::Instance()->queue().size() - alerts, c.asks ? 1u : 0u) << int(c.quality);
        EXPECT_EQ(ofType(sent(), kResolveProcessReq).size(), c.asks ? 0u : 1u);
        if (c.asks) {
            AlertView::Instance()->alert_view_sprite_callback(kAlertBtnCancel);
            stepFrames(1);
            EXPECT_TRUE(ofType(sent(), kResolveProcessReq).empty()) << "cancel resolves nothing";
        }
    }
}

}  // namespace
}  // namespace handlertest
