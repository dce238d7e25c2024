// The welfare hub reached from the HUD's welfare button, its four pages, and the gift-code dialog
// of window type 18, against the scripted server through the real dispatch.
#include "net/handlers/HandlerWorld.h"

#include <ctime>

#include "app/Global.h"
#include "ext/CCEditBox.h"
#include "ext/CCScrollView.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/SignInData.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/bonus/BonusView.h"
#include "features/activities/bonus/VipZaDan.h"
#include "features/activities/recharge/FirstRecharge.h"
#include "features/activities/recharge/RechargeAwards.h"
#include "features/activities/RechargeCenter.h"
#include "features/activities/vip/VIPView.h"
#include "ui/widgets/VIPLabel.h"
#include "features/activities/welfare/DegreePackage.h"
#include "features/activities/welfare/GameActivity.h"
#include "features/activities/welfare/GetGiftBag.h"
#include "features/activities/welfare/SignInView.h"
#include "features/activities/welfare/WelfareCells.h"
#include "features/activities/welfare/WelfareDaily.h"
#include "features/items/BagDataManager.h"
#include "gfx/CCScale9Sprite.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "ui/TipsCenter.h"
#include "ui/MainWindow.h"
#include "ui/UICenter.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDTabBar.h"
#include "ui/widgets/UDTextView.h"
#include "ui/AlertView.h"

USING_NS_CC;

namespace handlertest {
namespace {

// An answer carries its request's number with the top bit set: 0x301 is answered by 0x80000301.
constexpr uint32_t kWelfareAwardReq = 0x301u;
constexpr uint32_t kWelfareAwardRes = 0x80000301u;
constexpr uint32_t kSubmitCodeReq = 0x304u;
constexpr uint32_t kCodeAwardReq = 0x922u;
constexpr uint32_t kCodeAwardRes = 0x80000922u;
constexpr uint32_t kActiveResDataReq = 0x911u;
constexpr uint32_t kGainAwardReq = 0x913u;
constexpr uint32_t kSignInDataReq = 0x916u;
constexpr uint32_t kSignInDataRes = 0x80000916u;
constexpr uint32_t kSignInReq = 0x917u;
constexpr uint32_t kSignInRes = 0x80000917u;
constexpr uint32_t kAmassExpReq = 0x924u;
constexpr uint32_t kAmassExpRes = 0x80000924u;
constexpr uint32_t kOperateAmassExpReq = 0x925u;
constexpr uint32_t kVipInfoRes = 0x80000810u;
// Although named as a request, this one is delivered to the client here, as the VIP standing; it
// has no top bit.
constexpr uint32_t kVipLevelReq = 0x00000811u;
constexpr uint32_t kUseVipFunctionReq = 0x812u;
constexpr uint32_t kRechargeTypeReq = 0x918u;
constexpr uint32_t kRechargeTypeRes = 0x80000918u;
constexpr uint32_t kActiveAwardDataReq = 0x912u;
constexpr uint32_t kGainAwardRes = 0x80000913u;
// Also sent by the server without the top bit: a notice of type, activity id and new state that
// answers no request.
constexpr uint32_t kActiveStateUpdate = 0x923u;
constexpr uint32_t kValidTypesReq = 0x926u;
constexpr uint32_t kValidTypesRes = 0x80000926u;
constexpr uint32_t kWorshipDataReq = 0x920u;
constexpr uint32_t kWorshipDataRes = 0x80000920u;
constexpr uint32_t kWorshipReq = 0x921u;
constexpr uint32_t kWorshipRes = 0x80000921u;
constexpr uint32_t kEggInfoReq = 0x908u;
constexpr uint32_t kEggInfoRes = 0x80000908u;
constexpr uint32_t kEggBreakReq = 0x909u;
constexpr uint32_t kEggBreakRes = 0x80000909u;

// A board of eight prizes; the listed locations are smashed already.
Wire eggBoard(int8_t count, std::initializer_list<int> smashed) {
    Wire w;
    // The header's second byte is the number of smashes already used, and the 20 is what the tip
    // label shows at first. The final count announces the eight prize records that follow.
    w.i8(0).i8(count).i32(20).i8(0).str("ends Sunday").count(8);
    for (int i = 1; i <= 8; ++i) {
        const bool broken = std::find(smashed.begin(), smashed.end(), i) != smashed.end();
        // One prize is its number, article 501 to 508, amount and three more fields. The last byte
        // is the egg it was smashed from, or 0 while hidden. With {2, 7}, prize 2 ends in 2, prize
        // 7 in 7 and the others in 0, so a smashed prize's number equals its egg's location.
        w.i8(i).i32(500 + i).i16(1).i32(-1).i8(0).i8(broken ? i : 0);
    }
    return w;
}

std::unique_ptr<Welfare> vipPackage(int level, int8_t state) {
    auto gift = std::make_unique<Welfare>();
    gift->type = "vip";
    // The name is the key that a claim sends and the answer repeats, so level 2 must give exactly
    // "vipWelfareLevel2".
    gift->name = "vipWelfareLevel" + std::to_string(level);
    // The three lists run in parallel by index: one of item 31, four of item 32.
    gift->itemIds = {31, 32};
    gift->itemCounts = {1, 4};
    gift->fallbackIconIds = {-1, -1};
    // These states differ from those of activities: a welfare at 0 can be claimed and at 2 has
    // been claimed, while an activity at 0 is not yet reached and at 1 can be claimed.
    gift->setState(state);
    return gift;
}

std::tm today() {
    // The server clock counts milliseconds and time_t counts seconds. The day is taken from this
    // clock, not the machine's, so that it agrees with the day the calendar shows.
    const std::time_t seconds = static_cast<std::time_t>(Global::Instance()->getServerTime() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

ActiveMgr::Records activities(std::initializer_list<std::pair<int32_t, int8_t>> idsAndStates, const std::string& name = "") {
    ActiveMgr::Records out;
    for (auto [id, state] : idsAndStates) {
        auto record = std::make_unique<ActiveResData>();
        record->setActiveId(id);
        record->setState(state);
        // Without a given name the id's last two digits choose the level: 203 gives 3 * 10, so
        // "Lv.30". The level packages test reads that 30 back from the card.
        record->setName(name.empty() ? "Lv." + std::to_string(id % 100 * 10) : name);
        auto award = std::make_unique<ClientTradeItem>("ARTICLEITEM");
        // A single award per record, with an article key drawn from the same digits: activity 203
        // gives two of article 703. Tests that need a record without rewards clear this list
        // afterwards.
        award->key = std::to_string(700 + id % 100);
        award->value = "2";
        record->getFirstAwards().push_back(std::move(award));
        out.push_back(std::move(record));
    }
    return out;
}

// Puts a level 35 hero and a fresh HUD under each test and drops the stores afterwards. A test
// fills the stores or delivers server messages, opens a window, then reads the window's widgets
// and the requests it sent.
class WelfareHubTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setLevel(35);
        Hero::makeInstance(std::move(record));
        // The hero must exist before this call; a HUD built earlier would have been made without
        // him.
        rebuildHud();  // the page reads the hero, as a new map scene builds it
    }
    void TearDown() override {
        // Windows go before the stores they read. Dropping the stores then keeps sign-in days,
        // activity states and VIP levels out of the next test, where held data would change which
        // requests a window sends.
        root()->removeAllChildrenWithCleanup(true);
        WaitingLayer::purgeInstance();
        WelfareManager::DestoryInstance();
        VIPManager::DestoryInstance();
        ActiveMgr::DestoryInstance();
        SignInData::DestoryInstance();
        TipsCenter::DestoryInstance();
        BagDataManager::DestoryInstance();
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }

    // Opens the hub straight on one segment, under the same tag the HUD button uses. The result is
    // null when the hub can't be created, so callers check it before use; the page itself is
    // reached through its class's openedView.
    GameActivity* openHub(int segment) {
        GameActivity* hub = GameActivity::create(segment);
        if (hub) root()->addChild(hub, 0, GameActivity::kTag);
        return hub;
    }
};

TEST_F(WelfareHubTest, TheHudButtonOpensTheHubAndItsSegmentsSwitchPages) {
    MainUIPage* page = hud();

    page->button_welfare();
    auto* hub = dynamic_cast<GameActivity*>(root()->getChildByTag(GameActivity::kTag));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getSegment()->getSegmentCount(), 4);
    EXPECT_NE(dynamic_cast<WelfareDaily*>(hub->getPage()), nullptr);
    // openedView is a static pointer to the page on show. It must be null again once the hub
    // switches away, which is checked after the next segment is chosen.
    EXPECT_EQ(WelfareDaily::openedView, hub->getPage());
    // Taken once into a list because two requests are looked for in it, in whatever order and
    // among whatever others the opening sends.
    const std::vector<uint32_t> opening = sentTypes();
    EXPECT_NE(std::find(opening.begin(), opening.end(), kAmassExpReq), opening.end());
    EXPECT_NE(std::find(opening.begin(), opening.end(), kActiveResDataReq), opening.end()) << "the login rewards";

    const unsigned shown = root()->getChildrenCount();
    page->button_welfare();
    EXPECT_EQ(root()->getChildrenCount(), shown) << "one hub at a time";

    hub->segmentChoosedAtIndexCallback(hub->getSegment(), GameActivity::kLevelPackages);
    EXPECT_NE(dynamic_cast<DegreePackage*>(hub->getPage()), nullptr);
    EXPECT_EQ(WelfareDaily::openedView, nullptr);
    hub->segmentChoosedAtIndexCallback(hub->getSegment(), GameActivity::kSignIn);
    EXPECT_NE(dynamic_cast<SignInView*>(hub->getPage()), nullptr);
    hub->segmentChoosedAtIndexCallback(hub->getSegment(), GameActivity::kGiftCodes);
    EXPECT_NE(dynamic_cast<GetGiftBag*>(hub->getPage()), nullptr);
    // An index past the four segments still takes the old page away and puts nothing in its place.
    hub->segmentChoosedAtIndexCallback(hub->getSegment(), 9);
    EXPECT_EQ(hub->getPage(), nullptr);

    hub->getFrame()->closeClicked();
    EXPECT_EQ(root()->getChildByTag(GameActivity::kTag), nullptr);
}

TEST_F(WelfareHubTest, CalendarLaysOutTheMonthMondayFirst) {
    struct Case { int day; int weekday; int leading; };
    // The 1st a Sunday, drawn on the 2nd (a Monday); the 1st a Monday, drawn on the 7th (a Sunday).
    for (const Case& c : {Case{2, 1, 6}, Case{7, 0, 7}, Case{1, 1, 0}, Case{15, 3, 2}}) {
        EXPECT_EQ(SignInView::leadingCells(c.day, c.weekday), c.leading) << c.day << " " << c.weekday;
    }
    struct Month { int month; int year; int days; };
    // 1900 divides by 100 but not by 400, so its February has 28 days, while 2000 divides by 400
    // and has 29. A month outside 1 to 12 gives 0 days.
    for (const Month& m : {Month{2, 2024, 29}, Month{2, 1900, 28}, Month{2, 2000, 29}, Month{4, 2026, 30},
                           Month{12, 2026, 31}, Month{13, 2026, 0}}) {
        EXPECT_EQ(SignInView::daysOfMonth(m.month, m.year), m.days) << m.month << "/" << m.year;
    }
}

TEST_F(WelfareHubTest, TheCalendarSignsTodayAndMakesUpAPastDay) {
    GameActivity* hub = openHub(GameActivity::kSignIn);
    ASSERT_NE(hub, nullptr);
    SignInView* view = SignInView::openedView;
    ASSERT_NE(view, nullptr);
    // The comparison is exact: opening on this segment must not load the data of the other pages.
    EXPECT_EQ(sentTypes(), (std::vector<uint32_t>{kSignInDataReq}));
    const std::tm now = today();
    const int day = now.tm_mday;
    ASSERT_EQ(view->getToday(), day);
    EXPECT_EQ(view->getLeadingCount(), SignInView::leadingCells(day, now.tm_wday));
    ASSERT_NE(view->dayButton(day), nullptr);
    // On the last day of a month there may be no button for tomorrow; a missing button counts as
    // disabled, so the test holds on any date.
    ASSERT_EQ(view->dayButton(day + 1) ? view->dayButton(day + 1)->isEnabled() : false, false) << "later days wait";
    EXPECT_EQ(view->getAwardSegment(), nullptr) << "no sign-in awards held";
    EXPECT_FALSE(view->getWelfareBtn()->isEnabled());

    // Today not signed; the 1st may be made up (when today is not the 1st).
    std::string states(static_cast<size_t>(day), '\0');
    // The block has one byte per day up to today, with the 1st at index 0, and a zero byte means
    // not signed. On the 1st of a month there is no past day, so the checks on making up depend on
    // day > 1.
    if (day > 1) states[0] = SignInData::kMakeUp;
    Wire answer;
    answer.block(states);
    deliver(kSignInDataRes, answer);
    EXPECT_EQ(view->dayButton(1)->getChildByTag(SignInView::kMakeUpTag) != nullptr, day > 1);
    EXPECT_TRUE(view->getSignInBtn()->isEnabled());
    EXPECT_EQ(view->dayButton(day)->getChildByTag(SignInView::kCheckTag), nullptr);
    // Asks the hub to work out the mark for this segment again from the states just delivered:
    // today is unsigned, so the mark must appear.
    hub->checkExclamationBySegmentIndex(GameActivity::kSignIn);
    EXPECT_NE(hub->getSegment()->segmentAt(GameActivity::kSignIn)->getChildByTag(UDStackSegment::kNoticeTag), nullptr);

    view->onSignIn();
    view->signInDay(view->dayButton(1));
    // Three calls, yet the list below holds two requests. The button passed here can also be null
    // at the end of a month, and that must send nothing either.
    view->signInDay(view->dayButton(day + 1));  // a later day sends nothing
    const std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kSignInReq, kSignInReq}));
    EXPECT_EQ(requests[0].body, wire::Bytes{0xFF}) << "255 stands for today";
    EXPECT_EQ(requests[1].body, wire::Bytes{0x01});

    Wire signedToday;
    // The answer names the day in the same way as the request: -1 as a signed byte is 0xFF, so it
    // means today. The next byte is 1 for success and 0 for refusal.
    signedToday.i8(-1).i8(1).str("signed");
    deliver(kSignInRes, signedToday);
    EXPECT_NE(view->dayButton(day)->getChildByTag(SignInView::kCheckTag), nullptr);
    EXPECT_FALSE(view->dayButton(day)->isEnabled());
    EXPECT_FALSE(view->getSignInBtn()->isEnabled());
    // The total counts signed days held by the client: 1 after today, then 2 once the 1st has been
    // made up below.
    EXPECT_EQ(welfare::labelText(view->getTotalLabel()), "1");
    // Signing today takes the mark away at once, with no further call from the test.
    EXPECT_EQ(hub->getSegment()->segmentAt(GameActivity::kSignIn)->getChildByTag(UDStackSegment::kNoticeTag), nullptr);

    if (day > 1) {
        Wire refused;
        refused.i8(1).i8(0).str("no");
        deliver(kSignInRes, refused);
        EXPECT_NE(view->dayButton(1)->getChildByTag(SignInView::kMakeUpTag), nullptr) << "a refusal changes nothing";
        Wire madeUp;
        madeUp.i8(1).i8(1).str("");
        deliver(kSignInRes, madeUp);
        EXPECT_EQ(view->dayButton(1)->getChildByTag(SignInView::kMakeUpTag), nullptr);
        // A made-up day ends with the same check mark as a day signed in time, and its make-up
        // sign is gone.
        EXPECT_NE(view->dayButton(1)->getChildByTag(SignInView::kCheckTag), nullptr);
        EXPECT_EQ(welfare::labelText(view->getTotalLabel()), "2");
    }
}

TEST_F(WelfareHubTest, TheHerosRecordAtLoginChecksTheSignInDaySoTheHubMarksIt) {
    constexpr uint32_t kBattleAgentReq = 0x00000F06u;
    // The hero's record is what starts the sign-in check: its arrival makes the client ask for the
    // states, with no sign-in page open.
    deliver(kBattleAgentReq, Wire().i32(42).str("Lia").i8(2).i8(1).i16(35));
    const std::vector<uint32_t> asked = sentTypes();
    EXPECT_NE(std::find(asked.begin(), asked.end(), kSignInDataReq), asked.end()) << "the login asks for the day's states";
    EXPECT_NE(WaitingLayer::existing(), nullptr);

    // Today not signed: the hub marks its sign-in segment before the calendar was ever opened.
    std::string states(static_cast<size_t>(today().tm_mday), '\0');
    // No calendar exists yet, so the states have to land in the store, where the hub finds them
    // when it opens on another segment.
    deliver(kSignInDataRes, Wire().block(states));
    GameActivity* hub = openHub(GameActivity::kDailyWelfare);
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(hub->getSegment()->segmentAt(GameActivity::kSignIn)->getChildByTag(UDStackSegment::kNoticeTag), nullptr);

    // Reading the sent requests also empties the list, so what follows shows the second login
    // alone.
    sent();
    deliver(kBattleAgentReq, Wire().i32(42).str("Lia").i8(2).i8(1).i16(35));
    const std::vector<uint32_t> again = sentTypes();
    EXPECT_EQ(std::find(again.begin(), again.end(), kSignInDataReq), again.end()) << "held states of today are kept";
}

TEST_F(WelfareHubTest, SignInAwardsShowAndClaimTheChosenOne) {
    ActiveMgr::Records awards = activities({{501, 1}, {502, 0}}, "7 days");
    // The awards are stored before the hub opens, so the page finds them while it is being built.
    // With none held, as in the calendar test, there is no award segment at all.
    ActiveMgr::Instance()->setActiveData(ActiveMgr::kSignInType, awards);
    openHub(GameActivity::kSignIn);
    SignInView* view = SignInView::openedView;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getAwardSegment(), nullptr);
    EXPECT_EQ(view->getAwardSegment()->getSegmentCount(), 2);
    EXPECT_EQ(view->getShownActiveId(), 501);
    EXPECT_TRUE(view->getWelfareBtn()->isEnabled());
    ASSERT_NE(view->getAwardGrid()->getCellAtIndex(0), nullptr);
    view->segmentChoosedAtIndexCallback(view->getAwardSegment(), 1);
    // An award can be looked at before it is reached; with state 0 only its button stays off.
    EXPECT_EQ(view->getShownActiveId(), 502);
    EXPECT_FALSE(view->getWelfareBtn()->isEnabled());
    view->segmentChoosedAtIndexCallback(view->getAwardSegment(), 0);
    // Drops the requests made by opening the page, so that the claim is the only one left to
    // compare.
    sent();
    view->onGetWelfare();
    const std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kGainAwardReq}));
    wire::Reader body(requests[0].body);
    // The claim carries the id of the award on show, not its segment index: 501, after switching
    // back from 502.
    EXPECT_EQ(body.u32(), 501u);
}

TEST_F(WelfareHubTest, GiftCodesGoAsTypedAndTheBagsShowTheirContents) {
    GameActivity* hub = openHub(GameActivity::kGiftCodes);
    ASSERT_NE(hub, nullptr);
    GetGiftBag* page = GetGiftBag::openedView;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sentTypes(), (std::vector<uint32_t>{kCodeAwardReq}));

    struct Case { int bags; float viewWidth; };
    // The visible width follows the number of bags at 150 each: 4 * 150 = 600 and 5 * 150 = 750.
    for (const Case& c : {Case{4, 600}, Case{5, 750}}) {
        Wire list;
        list.count(c.bags);
        for (int i = 0; i < c.bags; ++i) {
            list.i32(900 + i).str("bag " + std::to_string(i));
            if (i == 0) {
                // A bag's items come as parallel lists of article ids and counts, with a third
                // list left empty here. The first bag holds three items and the others twelve,
                // which gives the grid a short case and a full one.
                list.i32s({11, 12, 13}).i32s({1, 2, 3}).i32s({});
            } else {
                list.i32s({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).i32s({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}).i32s({});
            }
        }
        deliver(kCodeAwardRes, list);
        ASSERT_NE(page->getBagView(), nullptr);
        EXPECT_FLOAT_EQ(page->getBagView()->getViewSize().width, c.viewWidth) << c.bags;
        // After the second round the page holds 5 bags, not 4 + 5 = 9, and the choice is back on
        // the first.
        EXPECT_EQ(page->getRecords().size(), static_cast<size_t>(c.bags)) << "a new list replaces the shown one";
        EXPECT_EQ(page->getSelectedIndex(), 0);
        // Three sixteenths is the middle of three cells out of eight: 1.5 / 8. The twelve-item bag
        // chosen further down gives the plain middle, 0.5.
        EXPECT_FLOAT_EQ(page->getGrid()->getAnchorPoint().x, 3.0f / 16) << "three cells centred";
    }
    page->bagAt(1)->GiftBagClicked();
    EXPECT_EQ(page->getSelectedIndex(), 1);
    EXPECT_FLOAT_EQ(page->getGrid()->getAnchorPoint().x, 0.5f);

    sent();
    page->ExchangeGift();  // empty: nothing goes
    // The spaces at both ends are deliberate: the request has to carry them, so trimming the text
    // on the way would fail the test.
    page->getTextView()->setString("  ab-12 ");
    page->ExchangeGift();
    std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kSubmitCodeReq}));
    EXPECT_EQ(wire::Reader(requests[0].body).str(), "  ab-12 ") << "sent exactly as typed";
    EXPECT_EQ(page->getTextView()->getString(), "  ab-12 ") << "the text stays for another try";
    EXPECT_FALSE(giftcode::sendable(std::string(70000, 'x'))) << "a code the wire would cut is not sent";

    Wire answer;
    answer.i8(0).str("code unknown");
    deliver(0x80000304u, answer);
    TipInstance* tips = TipsCenter::Instance()->instant();
    ASSERT_NE(tips, nullptr);
    // The message may already be a bubble or still wait in the queue, so the two are added:
    // exactly one tip in either place.
    EXPECT_EQ(tips->bubbles().size() + tips->queued(), 1u);
}

TEST_F(WelfareHubTest, TheCodeDialogOfWindowType18SendsAndCloses) {
    // The second round opens the dialog again under the same tag, so it also depends on the first
    // one having gone.
    for (const char* code : {"GIFT-2027", ""}) {
        UICenter::Instance()->openWindows(ActiveCode::kWindowType, 0);
        auto* dialog = dynamic_cast<ActiveCode*>(root()->getChildByTag(ActiveCode::kWindowType));
        ASSERT_NE(dialog, nullptr) << code;
        ASSERT_NE(dialog->getEditBox(), nullptr);
        dialog->getEditBox()->setText(code);
        // Whatever opening the dialog sent is dropped here, so the empty code can be checked
        // against an empty list.
        sent();
        dialog->clickSureBtn();
        const std::vector<wire::Request> requests = sent();
        EXPECT_EQ(root()->getChildByTag(ActiveCode::kWindowType), nullptr) << "closes in every case";
        if (*code) {
            ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kSubmitCodeReq}));
            EXPECT_EQ(wire::Reader(requests[0].body).str(), code);
        } else {
            EXPECT_TRUE(requests.empty());
        }
    }
}

TEST_F(WelfareHubTest, LevelPackagesFollowTheHerosLevelAndClaimTheChosenOne) {
    // Packages stand ten levels apart and the index counts from 0: level 35 has reached three, so
    // 2. Level 9 has reached none and still gives 0, level 200 stops at the last of six, and an
    // empty list gives 0.
    EXPECT_EQ(DegreePackage::progressIndex(35, 6), 2);
    EXPECT_EQ(DegreePackage::progressIndex(9, 6), 0);
    EXPECT_EQ(DegreePackage::progressIndex(200, 6), 5);
    EXPECT_EQ(DegreePackage::progressIndex(50, 0), 0);

    // Ids 201 to 206 become levels 10 to 60. The first two are claimed, the third can be claimed
    // and the rest are not reached, which matches a hero of level 35.
    ActiveMgr::Records packages = activities({{201, 2}, {202, 2}, {203, 1}, {204, 0}, {205, 0}, {206, 0}});
    ActiveMgr::Instance()->setActiveData(ActiveMgr::kLevelPackageType, packages);
    // The list of unclaimed ids is kept apart from the states, so the test has to fill both.
    ActiveMgr::Instance()->addUngainedActiveId(ActiveMgr::kLevelPackageType, 203);
    GameActivity* hub = openHub(GameActivity::kLevelPackages);
    ASSERT_NE(hub, nullptr);
    DegreePackage* page = DegreePackage::openedView;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSelectedId(), 203) << "level 35 reaches the third package";
    EXPECT_TRUE(page->getSelectedCard()->isSelected());
    EXPECT_FLOAT_EQ(page->getFill()->getContentSize().width, 340);
    EXPECT_TRUE(page->getGainButton()->isEnabled());
    EXPECT_EQ(welfare::labelText(page->cardForId(203)->getLevelLabel()), "30");
    EXPECT_NE(hub->getSegment()->segmentAt(GameActivity::kLevelPackages)->getChildByTag(UDStackSegment::kNoticeTag),
              nullptr)
        << "a claimable package marks its segment";

    // A package beyond the hero's level can still be chosen to see its contents; the gain button
    // then goes off, and comes back with package 203.
    page->onPackageClicked(page->cardForId(205)->getGiftButton());
    EXPECT_EQ(page->getSelectedId(), 205);
    EXPECT_FALSE(page->cardForId(203)->isSelected());
    EXPECT_FALSE(page->getGainButton()->isEnabled());
    page->onPackageClicked(page->cardForId(203)->getGiftButton());
    sent();
    page->onGainClicked();
    const std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kGainAwardReq}));
    EXPECT_EQ(wire::Reader(requests[0].body).u32(), 203u);

    // The server's state notice claims it.
    ActiveMgr::Instance()->updateActiveState(ActiveMgr::kLevelPackageType, 203, ActiveMgr::kStateClaimed);
    EXPECT_FALSE(page->getGainButton()->isEnabled());
    EXPECT_NE(page->cardForId(203)->getChildByTag(PackageCard::kGotTag), nullptr);
    // The bar depends on more than the level: the hero is still at 35, yet claiming shortens it
    // from 340 to 272.
    EXPECT_FLOAT_EQ(page->getFill()->getContentSize().width, 272);
}

TEST_F(WelfareHubTest, DailyWelfareTakesOfflineExperienceAndTheVipGift) {
    struct Offset { std::vector<int8_t> states; int selected; float offset; };
    // Cards are 140 apart. In the first case cards 1 and 4 can be claimed and the later one is
    // chosen, with an offset of three cards, -420. With nothing to claim, the last claimed card
    // before an unreached one is taken: index 2, offset -280. When all are claimed, the index
    // passed in stays as it was.
    for (const Offset& c : {Offset{{2, 1, 2, 2, 1, 0}, 4, -420}, Offset{{2, 0, 0}, 0, 0}, Offset{{2, 2, 2, 0}, 2, -280},
                            Offset{{2, 2}, 7, 0}}) {
        // The call takes the index by reference. Starting from 7, which is no card in these lists,
        // shows whether it was written.
        int selected = 7;
        EXPECT_FLOAT_EQ(WelfareDaily::startOffset(static_cast<int>(c.states.size()), c.states.data(), selected), c.offset);
        EXPECT_EQ(selected, c.selected);
    }
    // -210 lies halfway between -140 and -280, and the flag decides which way it goes. -100 is 40
    // from -140 but 100 from 0, so it snaps to -140.
    EXPECT_EQ(WelfareDaily::snapOffset(-210, true), -140);
    EXPECT_EQ(WelfareDaily::snapOffset(-210, false), -280);
    EXPECT_EQ(WelfareDaily::snapOffset(-100, true), -140);

    auto gift = std::make_unique<Welfare>();
    gift->type = "vip";
    // The name must end in the level set on the VIP store below, 2, since the page offers the gift
    // of the current level.
    gift->name = "vipWelfareLevel2";
    gift->itemIds = {31, 32};
    gift->itemCounts = {1, 4};
    gift->setState(0);
    WelfareManager::Instance()->addWelfares(std::move(gift));
    VIPManager::Instance()->setCurVipLevel(2);
    // One card claimed, one to claim, one not reached. The page must open on the middle one, index
    // 1, and must not ask the server for cards it already holds.
    ActiveMgr::Records logins = activities({{301, 2}, {302, 1}, {303, 0}}, "1");
    ActiveMgr::Instance()->setActiveData(ActiveMgr::kLoginRewardType, logins);

    GameActivity* hub = openHub(GameActivity::kDailyWelfare);
    ASSERT_NE(hub, nullptr);
    WelfareDaily* page = WelfareDaily::openedView;
    ASSERT_NE(page, nullptr);
    const std::vector<uint32_t> opening = sentTypes();
    EXPECT_NE(std::find(opening.begin(), opening.end(), kAmassExpReq), opening.end());
    EXPECT_EQ(std::find(opening.begin(), opening.end(), kActiveResDataReq), opening.end()) << "the cards are held";
    EXPECT_EQ(page->getCurSelectCellIdx(), 1);
    ASSERT_NE(page->cardForId(302), nullptr);
    EXPECT_TRUE(page->cardForId(302)->getButton()->isEnabled());
    EXPECT_FALSE(page->cardForId(301)->getButton()->isEnabled());
    EXPECT_NE(hub->getSegment()->segmentAt(GameActivity::kDailyWelfare)->getChildByTag(UDStackSegment::kNoticeTag), nullptr);

    Wire exp;
    // The first three numbers are experience per hour for the three ways of claiming, and the last
    // is the hours on offer. Eight hours at the first rate give 8 * 100 = 800, the amount shown
    // before a way is picked.
    exp.i32(100).i32(200).i32(300).i32(7).i32(2).i32(8);
    deliver(kAmassExpRes, exp);
    EXPECT_EQ(page->getOfferedHours(), 8);
    EXPECT_EQ(page->getChosenHours(), 8);
    EXPECT_EQ(welfare::labelText(page->getExpLabel()), "800");
    UDSelectBox* gold = nullptr;
    for (unsigned i = 0; i < page->getChildrenCount(); ++i) {
        auto* box = dynamic_cast<UDSelectBox*>(page->getChildren()->objectAtIndex(i));
        // The type is checked along with the tag, because children of other kinds may carry the
        // same number.
        if (box && box->getTag() == 13) gold = box;
    }
    ASSERT_NE(gold, nullptr);
    page->selectBoxCallBack(gold);
    // Stands for the number pad reporting 5 hours. With the gold rate of 300 the label must show 5
    // * 300 = 1500.
    page->keyboardCallback(nullptr, 5);
    EXPECT_EQ(page->getWay(), WelfareDaily::kGold);
    EXPECT_EQ(welfare::labelText(page->getExpLabel()), "1500");
    EXPECT_EQ(welfare::labelText(page->getInputLabel()), "5");
    page->offlineBtnClicked();

    ASSERT_TRUE(page->getVipRewardBtn()->isEnabled());
    EXPECT_NE(page->getVipGrid()->getCellAtIndex(1), nullptr);
    page->vipBtnClicked();
    // Nothing was read since the page opened, so this list holds both clicks in their order: the
    // experience first, then the VIP gift.
    std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kOperateAmassExpReq, kWelfareAwardReq}));
    wire::Reader operate(requests[0].body);
    EXPECT_EQ(operate.u8(), 2u) << "gold";
    EXPECT_EQ(operate.u32(), 5u);
    EXPECT_EQ(wire::Reader(requests[1].body).str(), "vipWelfareLevel2");

    Wire claimed;
    // The answer repeats the gift's name and gives its new state, 2 for claimed. The button goes
    // off on this answer, not on the click.
    claimed.str("vipWelfareLevel2").i8(2);
    deliver(kWelfareAwardRes, claimed);
    EXPECT_FALSE(page->getVipRewardBtn()->isEnabled());

    // The login card's claim and the server's state notice.
    page->cardForId(302)->getAwardCallBack();
    requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kGainAwardReq}));
    EXPECT_EQ(wire::Reader(requests[0].body).u32(), 302u);
    ActiveMgr::Instance()->updateActiveState(ActiveMgr::kLoginRewardType, 302, ActiveMgr::kStateClaimed);
    EXPECT_FALSE(page->cardForId(302)->getButton()->isEnabled());
    // The gift and card 302 were the two things to claim and both are now taken; card 303 is not
    // reached and doesn't keep the mark alive.
    EXPECT_EQ(hub->getSegment()->segmentAt(GameActivity::kDailyWelfare)->getChildByTag(UDStackSegment::kNoticeTag), nullptr);
}

TEST_F(WelfareHubTest, TheVipWindowShowsLevelsAndPrivilegesAndUsesOne) {
    // The local variable hides the method of the same name, even within its own initializer, so
    // the call needs this->.
    MainUIPage* const hud = this->hud();
    // Level 1 starts as claimed and levels 2 and 3 can be claimed, so the pages show both states
    // of the button.
    for (int level = 1; level <= 3; ++level) WelfareManager::Instance()->addWelfares(vipPackage(level, level == 1 ? 2 : 0));
    Wire info;
    info.i16(2).i32(1000).str("level 2").count(3);
    // A privilege is its key, its title, the number of uses allowed and a description. An
    // allowance of -1 means no limit.
    info.str("vipTeleport").str("Teleport").i16(3).str("free teleports");
    info.str("vipRepair").str("Repair").i16(-1).str("repairs");
    info.str("vipBag").str("Bag").i16(2).str("bag rows");
    // The second list gives uses so far by key: one of three teleports, and two of two bag rows,
    // so the bag is used up. Repair is missing from it and has no limit anyway.
    info.count(2).str("vipTeleport").i16(1).str("vipBag").i16(2);
    deliver(kVipInfoRes, info);
    Wire standing;
    // The current level, the next one, the points held and the points needed, which make up the
    // "500/1000" on the window.
    standing.i16(2).i16(3).i32(500).i32(1000);
    deliver(kVipLevelReq, standing);

    hud->button_vip();
    auto* bar = dynamic_cast<UDTabBar*>(root()->getChildByTag(VIPView::kTag));
    ASSERT_NE(bar, nullptr);
    VIPView* view = VIPView::openedView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPageCount(), 3);
    // Pages count from 0 and levels from 1, so level 2 is page 1.
    EXPECT_EQ(view->getCurPage(), 1) << "the hero's level's page";
    EXPECT_EQ(welfare::labelText(view->getProgressLabel()), "500/1000");
    EXPECT_NE(view->getTip(), nullptr);
    ASSERT_NE(view->detailForLevel(2), nullptr);
    EXPECT_FALSE(view->detailForLevel(1)->getWelfareBtn()->isEnabled()) << "level 1's package is claimed";
    EXPECT_TRUE(view->detailForLevel(2)->getWelfareBtn()->isEnabled());
    EXPECT_NE(view->detailForLevel(2)->getGrid()->getCellAtIndex(1), nullptr);

    sent();
    view->detailForLevel(2)->getWelfareBtnClicked();
    std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kWelfareAwardReq}));
    EXPECT_EQ(wire::Reader(requests[0].body).str(), "vipWelfareLevel2");
    Wire claimed;
    claimed.str("vipWelfareLevel2").i8(2);
    deliver(kWelfareAwardRes, claimed);
    EXPECT_FALSE(view->detailForLevel(2)->getWelfareBtn()->isEnabled());

    bar->setTabAtIndexSelected(1);
    EXPECT_EQ(VIPView::openedView, view) << "the tab switches the window's own content";
    VIPFeatureNode* privileges = view->getFeatureNode();
    ASSERT_NE(privileges, nullptr);
    ASSERT_NE(privileges->functionButton(2), nullptr);
    EXPECT_TRUE(privileges->functionButton(0)->isEnabled());
    EXPECT_TRUE(privileges->functionButton(1)->isEnabled());
    EXPECT_FALSE(privileges->functionButton(2)->isEnabled()) << "used up";
    sent();
    // One request is expected from these two clicks. The limited privilege only raises the alert
    // and remembers its key, which useVipFunction sends later.
    privileges->functionClicked(privileges->functionButton(1));  // unlimited: used at once
    privileges->functionClicked(privileges->functionButton(0));  // limited: asks first
    requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kUseVipFunctionReq}));
    EXPECT_EQ(wire::Reader(requests[0].body).str(), "vipRepair");
    EXPECT_TRUE(AlertView::Instance()->isRunning());
    EXPECT_EQ(privileges->getPendingKey(), "vipTeleport");
    privileges->useVipFunction();  // the alert's confirmation
    requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kUseVipFunctionReq}));
    EXPECT_EQ(wire::Reader(requests[0].body).str(), "vipTeleport");
    // A click without a button must also forget the remembered key, so that a later confirmation
    // can't use the earlier privilege.
    privileges->functionClicked(nullptr);
    EXPECT_TRUE(privileges->getPendingKey().empty());

    Wire onlyNeeded;
    // Only the points needed differ from the first standing, 1200 against 1000, and that alone
    // doesn't redraw the label. The next message changes the points held as well, and then both
    // numbers appear.
    onlyNeeded.i16(2).i16(3).i32(500).i32(1200);
    deliver(kVipLevelReq, onlyNeeded);
    EXPECT_EQ(welfare::labelText(view->getProgressLabel()), "500/1000") << "nothing the window follows changed";
    Wire more;
    more.i16(2).i16(3).i32(700).i32(1200);
    deliver(kVipLevelReq, more);
    EXPECT_EQ(welfare::labelText(view->getProgressLabel()), "700/1200");

    // The badge follows the VIP store's level by itself as it is drawn.
    ASSERT_NE(view->getBadge(), nullptr);
    // The badge reads the level while it is drawn, so a frame has to run before its level can be
    // checked.
    stepFrames(1);
    EXPECT_EQ(view->getBadge()->getShownLevel(), 2);
    Wire raised;
    raised.i16(3).i16(4).i32(700).i32(2000);
    deliver(kVipLevelReq, raised);
    stepFrames(1);
    EXPECT_EQ(view->getBadge()->getShownLevel(), 3);

    bar->setTabAtIndexSelected(0);
    EXPECT_NE(view->detailForLevel(3), nullptr);
    view->closeClicked();
    EXPECT_EQ(root()->getChildByTag(VIPView::kTag), nullptr);
    // The alert was never answered through its own buttons and the fixture doesn't drop it, so it
    // is destroyed here to keep it out of later tests.
    AlertView::DestoryInstance();
}

TEST_F(WelfareHubTest, FirstRechargeLeadsToTheCentreUntilTheServerSaysThenClaims) {
    MainUIPage* const hud = this->hud();

    hud->button_first_recharge();
    FirstRecharge* window = FirstRecharge::openedView;
    ASSERT_NE(window, nullptr);
    std::vector<wire::Request> requests = sent();
    // The description is asked for along with the records, because the window takes its end date
    // from that answer.
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kActiveResDataReq, kRechargeTypeReq})) << "the type is always asked";
    EXPECT_EQ(wire::Reader(requests[1].body).u32(), 20009u);
    Wire description;
    description.i32(20009).str("until Sunday").i32(6);
    deliver(kRechargeTypeRes, description);
    EXPECT_EQ(welfare::labelText(window->getEndTime()), "until Sunday");

    ActiveMgr::Records first = activities({{901, 0}});
    // A record that arrives without rewards makes the window ask for them; with rewards present
    // this second request isn't needed.
    first.front()->getFirstAwards().clear();
    ActiveMgr::Instance()->setActiveData(FirstRecharge::kType, first);
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kActiveAwardDataReq})) << "the rewards are asked for";
    EXPECT_TRUE(window->isGoToRecharge());
    window->functionBtnClicked();
    // The recharge centre is found by its window type, 34, which serves as its tag on the root.
    EXPECT_NE(dynamic_cast<RechargeCenter*>(root()->getChildByTag(34)), nullptr) << "nothing recharged: the centre";
    // Clears the centre and anything left of the first window, so that the next opening starts
    // from the held records.
    root()->removeAllChildrenWithCleanup(true);

    hud->button_first_recharge();
    window = FirstRecharge::openedView;
    ASSERT_NE(window, nullptr);
    first = activities({{901, 0}});
    ActiveMgr::Instance()->setActiveData(FirstRecharge::kType, first);  // the server's answer to the forced ask
    ASSERT_NE(window->getGrid(), nullptr) << "held rewards show at once";
    EXPECT_NE(window->getGrid()->getCellAtIdx(0), nullptr);
    // The body is type, activity id and new state. Going from 0 to 1 turns the same button from a
    // way to the centre into a claim.
    deliver(kActiveStateUpdate, Wire().i32(20009).i32(901).i8(1));
    EXPECT_FALSE(window->isGoToRecharge());
    EXPECT_TRUE(window->getFunctionBtn()->isEnabled());
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    // The button's caption is a picture, so the test compares the displayed sprite frame instead
    // of a text.
    EXPECT_TRUE(window->getBtnTitle()->isFrameDisplayed(frames->spriteFrameByName(FirstRecharge::kClaimTitle)));
    sent();
    window->functionBtnClicked();
    requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kGainAwardReq}));
    EXPECT_EQ(wire::Reader(requests[0].body).u32(), 901u);
    deliver(kActiveStateUpdate, Wire().i32(20009).i32(901).i8(2));
    EXPECT_FALSE(window->getFunctionBtn()->isEnabled());
    EXPECT_TRUE(window->getBtnTitle()->isFrameDisplayed(frames->spriteFrameByName(FirstRecharge::kClaimedTitle)));
    deliver(kActiveStateUpdate, Wire().i32(20009).i32(901).i8(0));
    EXPECT_FALSE(window->isGoToRecharge()) << "once past 0 it never leads to the centre again";
    EXPECT_FALSE(window->getFunctionBtn()->isEnabled());

    root()->removeAllChildrenWithCleanup(true);
}

TEST_F(WelfareHubTest, TheBonusHubShowsValidActivitiesAndOpensRechargeAwardsAndWorship) {
    MainUIPage* const hud = this->hud();
    ActiveMgr::Records tiers = activities({{401, 1}, {402, 0}, {403, 2}}, "Recharge 100");
    // Tier 402 is left without rewards. It must still get its row, and opening the window must not
    // send a request for it.
    tiers[1]->getFirstAwards().clear();
    ActiveMgr::Instance()->setActiveData(AccumRecharge::kLook.type, tiers);
    sent();

    hud->button_redwelfare();
    BonusView* hub = BonusView::singleton;
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kValidTypesReq}));
    Wire valid;
    valid.i32s({20011, 99999, 40001});
    deliver(kValidTypesRes, valid);
    // Two known types and one unknown were delivered; the unknown one must not stop the icon after
    // it in the list from being made.
    ASSERT_NE(hub->getCellOfTag(20011), nullptr);
    ASSERT_NE(hub->getCellOfTag(40001), nullptr);
    EXPECT_EQ(hub->getCellOfTag(99999), nullptr) << "no icon for an unknown type";
    EXPECT_EQ(hub->getCellOfTag(40001)->getChildByTag(BonusView::kNoticeTag), nullptr);
    // The id is listed as unclaimed before the notices come. The notice is then delivered twice to
    // show that a second one doesn't add a second mark.
    ActiveMgr::Instance()->addUngainedActiveId(AccumRecharge::kLook.type, 401);
    for (int i = 0; i < 2; ++i) deliver(kActiveStateUpdate, Wire().i32(40001).i32(401).i8(1));
    unsigned marks = 0;
    for (unsigned i = 0; i < hub->getCellOfTag(40001)->getChildrenCount(); ++i) {
        auto* child = dynamic_cast<CCNode*>(hub->getCellOfTag(40001)->getChildren()->objectAtIndex(i));
        // The comparison adds 1 for each mark and 0 for other children. The cast gives null for an
        // object that is no node, hence the check before the tag is read.
        marks += child && child->getTag() == BonusView::kNoticeTag;
    }
    EXPECT_EQ(marks, 1u) << "one mark, however often the notice comes";

    // Accumulated recharge.
    hub->openActivity(40001);
    AccumRecharge* awards = AccumRecharge::openedView;
    ASSERT_NE(awards, nullptr);
    EXPECT_NE(hub->getParent(), nullptr) << "the hub stays under its activities";
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kRechargeTypeReq})) << "the tiers are held: only the total is asked";
    Wire total;
    total.i32(40001).str("ends 3 Jan").i32(250);
    deliver(kRechargeTypeRes, total);
    EXPECT_EQ(welfare::labelText(awards->getEndTime()), "ends 3 Jan");
    EXPECT_EQ(welfare::labelText(awards->getRechargeNum()), "250 " + shippedText("recharge_unit_yuan"));
    ASSERT_NE(awards->rowAt(2), nullptr);
    RechargeAwardCell* claimable = awards->rowAt(0);
    EXPECT_TRUE(claimable->getButton()->isEnabled());
    EXPECT_FALSE(awards->rowAt(2)->getButton()->isEnabled());
    // The tier has a single award, yet the fifth frame at index 4 must exist as well.
    ASSERT_NE(claimable->getGrid()->getCellAtIndex(4), nullptr) << "five frames, filled or empty";
    claimable->onBtnClicked();
    std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kGainAwardReq}));
    EXPECT_EQ(wire::Reader(requests[0].body).u32(), 401u);
    // The answer is the id, 1 for success and a text. Success alone moves the tier to claimed in
    // the store and switches its button off, without a separate state notice.
    deliver(kGainAwardRes, Wire().i32(401).i8(1).str(""));
    EXPECT_FALSE(claimable->getButton()->isEnabled());
    EXPECT_EQ(ActiveMgr::Instance()->getActiveState(401), ActiveMgr::kStateClaimed);
    awards->removeFromParentAndCleanup(true);

    // Worship.
    hub->openActivity(20011);
    Worship* worship = Worship::openedView;
    ASSERT_NE(worship, nullptr);
    // A second opening must neither replace the window nor ask again, so the list below holds a
    // single data request.
    hub->openActivity(20011);
    EXPECT_EQ(Worship::openedView, worship) << "one worship window";
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kWorshipDataReq}));
    Wire data;
    data.i32(1).str("Worship for 500 coins");
    deliver(kWorshipDataRes, data);
    EXPECT_NE(worship->getDescription(), nullptr);
    EXPECT_TRUE(worship->getWorshipBtn()->isEnabled());
    worship->doWorship();
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kWorshipReq}));
    Wire critical;
    // The first number must stay above 0 for worship to go on. The byte after the text is the
    // factor of the reward: 2 shows the critical sign at double scale, while the 1 used further
    // down is an ordinary result.
    critical.i32(1).str("Critical: 1000 coins").i8(2).i32(0).i32(0);
    deliver(kWorshipRes, critical);
    ASSERT_NE(worship->getCriticalSign(), nullptr);
    EXPECT_TRUE(worship->getCriticalSign()->isVisible());
    EXPECT_FLOAT_EQ(worship->getCriticalSign()->getScale(), 2.0f);
    worship->doWorship();
    EXPECT_TRUE(sent().empty()) << "no worship while the sign shows";
    // The sign hides by itself after its animation, and only then does worship work again; forty
    // frames are enough for that.
    stepFrames(40);
    EXPECT_FALSE(worship->getCriticalSign()->isVisible());
    Wire spent;
    spent.i32(0).str("Come back tomorrow").i8(1).i32(0).i32(0);
    deliver(kWorshipRes, spent);
    EXPECT_FALSE(worship->getWorshipBtn()->isEnabled()) << "a value of 0 ends worship";

    hub->openActivity(40001);
    ASSERT_NE(AccumRecharge::openedView, nullptr);
    // Row 1 is tier 402, still at state 0, so its button leads to the centre instead of sending a
    // claim. The hub closes on the way.
    AccumRecharge::openedView->rowAt(1)->onBtnClicked();
    EXPECT_NE(dynamic_cast<RechargeCenter*>(root()->getChildByTag(34)), nullptr) << "not reached: the centre";
    EXPECT_FLOAT_EQ(hud->getPositionY(), 0) << "the HUD comes back once the hub is gone";
    root()->removeAllChildrenWithCleanup(true);
}

TEST_F(WelfareHubTest, GoldenEggsDealHiddenPrizesAndOneTapAsksTheServer) {
    // With 0 from each draw the shuffle is fixed, and the test can tell which hidden prize lies
    // under which egg. The hook is static, so it is taken out again at the end.
    VipZaDan::random = [](unsigned) { return 0u; };
    UICenter::Instance()->openWindows(28, 0);
    VipZaDan* board = VipZaDan::openedView;
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kEggInfoReq}));

    // Two smashes are used, on eggs 2 and 7. The board must restore those as open with their own
    // prizes and deal the remaining six under closed eggs.
    deliver(kEggInfoRes, eggBoard(2, {2, 7}));
    for (int location = 1; location <= 8; ++location) {
        const bool smashed = location == 2 || location == 7;
        SCOPED_TRACE(location);
        ASSERT_NE(board->eggAt(location), nullptr);
        EXPECT_EQ(board->eggAt(location)->getIsBreaked(), smashed);
        EXPECT_EQ(board->eggAt(location)->isOpen(), smashed) << "the others close around hidden prizes";
        ASSERT_NE(board->prizeOn(location), nullptr);
        if (smashed) {
            EXPECT_EQ(board->prizeOn(location)->value1, location);
        }
    }
    EXPECT_EQ(board->prizeOn(1)->value1, 1) << "dealt in the shuffle's order";
    EXPECT_EQ(board->prizeOn(3)->value1, 3);
    EXPECT_FALSE(board->getZaDanBtn()->isEnabled()) << "some egg is smashed";
    EXPECT_EQ(welfare::labelText(board->getTipValue()), "20");

    sent();  // the prizes' article data
    board->eggAt(1)->breakEgg();
    // The second tap comes before any answer, while the first is still pending, and must not send
    // again.
    board->eggAt(1)->breakEgg();
    std::vector<wire::Request> requests = sent();
    ASSERT_EQ(typesOf(requests), (std::vector<uint32_t>{kEggBreakReq})) << "one tap, one request";
    EXPECT_EQ(requests[0].body, wire::Bytes{0x01});
    // The answer holds the prize won, the egg, two more numbers and the new value for the tip. Egg
    // 1 showed prize 1 as a preview and must now hold prize 5.
    deliver(kEggBreakRes, Wire().i8(5).i8(1).i8(0).i32(19).i8(3));
    EXPECT_TRUE(board->eggAt(1)->getIsBreaked());
    EXPECT_EQ(board->prizeOn(1)->value1, 5) << "the server's prize, not the preview";
    EXPECT_EQ(welfare::labelText(board->getTipValue()), "3");

    sent();
    board->eggAt(4)->breakEgg();
    // A prize of -1 reports a failed smash of egg 4. The egg stays whole, and the pending request
    // must be cleared or the next tap would be ignored.
    deliver(kEggBreakRes, Wire().i8(-1).i8(4).i8(0).i32(19).i8(3));
    EXPECT_FALSE(board->eggAt(4)->getIsBreaked());
    sent();
    board->eggAt(4)->breakEgg();
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kEggBreakReq})) << "a failed smash may be tried again";

    // A fresh board shows every prize; the smash button closes, gathers and deals them.
    deliver(kEggInfoRes, eggBoard(0, {}));
    root()->removeAllChildrenWithCleanup(true);
    UICenter::Instance()->openWindows(28, 0);
    // Opening the window again makes a new board, so the old pointer must be replaced before the
    // next answer is delivered.
    board = VipZaDan::openedView;
    ASSERT_NE(board, nullptr);
    deliver(kEggInfoRes, eggBoard(0, {}));
    EXPECT_TRUE(board->eggAt(5)->getSeparateEgg()->isVisible()) << "the prize shows as a preview";
    EXPECT_FALSE(board->eggAt(5)->getWholeEgg()->isVisible());
    EXPECT_TRUE(board->getZaDanBtn()->isEnabled());
    board->btnZaDanClicked();
    EXPECT_FALSE(board->getZaDanBtn()->isEnabled());
    // The button is off while the eggs close, gather and spread out again. 150 frames carry that
    // to its end, where the last egg must be back at its own place, x = 704.
    stepFrames(150);
    EXPECT_TRUE(board->eggAt(5)->getWholeEgg()->isVisible()) << "closed over its prize";
    EXPECT_TRUE(board->getZaDanBtn()->isEnabled()) << "dealt back with no egg smashed";
    EXPECT_TRUE(board->eggAt(8)->isVisible());
    EXPECT_FLOAT_EQ(board->eggAt(8)->getPositionX(), 704);

    // Eight smashes used out of eight eggs: the button stays on, but pressing it raises the alert
    // and starts no dealing.
    deliver(kEggInfoRes, eggBoard(8, {}));
    board->btnZaDanClicked();
    EXPECT_TRUE(AlertView::Instance()->isRunning()) << "used out";
    EXPECT_TRUE(board->getZaDanBtn()->isEnabled());
    AlertView::DestoryInstance();
    // Putting the hook back to null keeps the fixed draw out of other tests that open the board.
    VipZaDan::random = nullptr;
}

TEST_F(WelfareHubTest, TableTextsFillTheirConversionsWithoutBeingFormats) {
    EXPECT_EQ(welfare::fillFormat("%d of %s", {"3", "ten"}), "3 of ten");
    // Length, width and precision are skipped, so %5.2f takes the text "x" as it is. %% becomes
    // one percent sign, and %n is no conversion here and stays in the text.
    EXPECT_EQ(welfare::fillFormat("%ld%% %5.2f %n", {"7", "x"}), "7% x %n");
    // Conversions without an argument become empty, which leaves "a" and the two spaces between
    // them. A null format gives an empty string.
    EXPECT_EQ(welfare::fillFormat("%s %s %s", {"a"}), "a  ");
    EXPECT_EQ(welfare::fillFormat(nullptr, {"a"}), "");
}

}  // namespace
}  // namespace handlertest
