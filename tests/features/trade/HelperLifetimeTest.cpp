// Helpers that outlive the window that opened them: a keypad, an input dialog, an alert or timed
// question, a tip, a menu or a delayed call is left up while its window closes by each road (its
// close button, a server message, leaving the world); then the helper's buttons are pressed. Under
// the sanitizers nothing may touch the freed window, and nothing may be sent for it.
#include "HandlerWorld.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "UiFrames.h"
#include "app/Scheduler.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "features/items/BagDataManager.h"
#include "features/items/ItemInfoView.h"
#include "features/items/SliptItemDialog.h"
#include "features/pets/PetDataManager.h"
#include "features/trade/mall/FastStore.h"
#include "features/trade/transaction/player_transaction.h"
#include "gfx/CCMenu.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/InputView.h"
#include "ui/NumberInputView.h"
#include "ui/TextInputView.h"
#include "ui/TotalInputView.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/CertainNumKeyboard.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/popup_menu.h"

USING_NS_CC;

namespace handlertest {
namespace {

// Counted after each press through sentOf(); any other request type would go unnoticed by the
// helper tests.
constexpr uint32_t kGiveUpQuestReq = 0x00000108u;  // what the test window sends from every answer
constexpr uint32_t kConfirmWindowReq = 0x00001F04u;
// Travels as the last field of the confirmation's body, an i16. It is this value that makes the
// message close the open windows, so with another one the server road would leave the test window
// standing.
constexpr int16_t kConfirmCloseAll = 3;
constexpr uint32_t kSendTransactionRes = 0x80000401u;
constexpr uint32_t kAddItemReq = 0x00000403u;
constexpr uint32_t kStateRes = 0x80000405u;
constexpr uint32_t kResultNotify = 0x00000406u;
constexpr int32_t kHeroId = 7;
constexpr int32_t kPartnerId = 88;
constexpr int64_t kTradeId = 5001;
constexpr int kWindowTag = 4711;

// A window that hands itself to every kind of helper, and sends a request from every answer, as
// the game's windows do. Its live count tells whether a road freed it.
class CallerWindow : public ccbClass<CallerWindow, CCNode>,
                     public InputViewDelegate,
                     public TotalInputViewDelegate,
                     public CertainNumKeyboardDelegate,
                     public ItemInfoViewDelegate,
                     public AlertViewDelegate,
                     public FastStoreDelegate {
public:
    // Changes only in the constructor and the destructor, so zero means the object is really gone
    // and not merely off the screen. A helper that retained its window would keep this at 1.
    static inline int live = 0;
    // Static because it has to be read after the window itself is gone. The first test leaves it
    // alone between its cases, so one stray answer there also fails the cases that follow.
    static inline int answers = 0;
    CallerWindow() { ++live; }
    ~CallerWindow() override { --live; }
    bool init() override { return CCNode::init(); }

    // Every callback ends here, which leaves two independent traces of an answer: the count shows
    // that the window was reached, the request shows that something went out in its name.
    void answered() {
        ++answers;
        NetworkLogic::send_message(GameMessageFactory::construct_GIVEUP_QUEST_REQ(1));
    }
    // Drops the parent's reference. Once a frame has passed since create() the parent is the only
    // owner, so this call destroys the window; nothing may touch it afterwards.
    void closeClicked() { removeFromParentAndCleanup(true); }

    // The methods down to later() are reached through a target and a selector, the overrides after
    // them through delegate interfaces. Helpers store the two kinds of link separately, so both
    // need an entry point here.
    void keypad(_sKeyBoardData*, int64_t) { answered(); }
    void text(const std::string&, int32_t) { answered(); }
    void picked(int) { answered(); }
    void menuClosed() { answered(); }
    void tipAction(ItemInfoView*, int) { answered(); }
    void split(SliptItemDialog*, int) { answered(); }
    void later() { answered(); }
    void inputViewResultCallBack(CCObject*) override { answered(); }
    void totalInputViewResultCallBack(CCObject*) override { answered(); }
    void certainNumSelected(const int32_t&, int64_t) override { answered(); }
    void doThingWithItem(const int&, const int&) override { answered(); }
    void alertViewCallback(AlertMsg&, kAlertBtnType) override { answered(); }
    void buyResultCallBack(int, int, QuickBuyResultType) override { answered(); }
};

// The child of a node (depth first) with that tag and class.
template <class T>
T* findTagged(CCNode* node, int tag) {
    if (!node) return nullptr;
    // Tag and class must both fit. A node with the right tag but another class is passed over, and
    // the search goes on among its children.
    if (auto* typed = dynamic_cast<T*>(node); typed && node->getTag() == tag) return typed;
    // Null for a node that never had a child, hence the check in the loop condition before count()
    // is called.
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (T* found = findTagged<T>(static_cast<CCNode*>(children->objectAtIndex(i)), tag)) return found;
    }
    return nullptr;
}

// Presses the key tagged 5 and then confirm. The menu is fetched again for each key, and a missing
// menu or key is skipped, so a keypad already taken apart by a closed window can still be handed
// in.
void pressKeypad(NumberInputView* keypad) {
    for (int tag : {5, NumberInputView::kKeyConfirm}) {
        if (CCMenu* menu = keypad->getMenu()) {
            if (CCNode* key = findTagged<CCNode>(menu, tag)) keypad->menus(key);
        }
    }
}

enum class Road { kCloseButton, kServerMessage, kLeavingTheWorld };
const char* roadName(Road road) {
    switch (road) {
    case Road::kCloseButton: return "close button";
    // The last road falls under default, so that every path through the function returns a string.
    case Road::kServerMessage: return "server message";
    default: return "leaving the world";
    }
}

class HelperLifetimeTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        NetworkLogic::setHandler(&handler);
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setName("Hero");
        record->setGoldcoin(500);
        Hero::makeInstance(std::move(record));
        // The stack that the other tests lean on: the tips and the split dialog name it by its id
        // 1002, the quick buy names its article 900, and the count of 7 gives the trade window
        // something to ask a number for.
        Item stack;
        stack.itemId = 1002;
        stack.articleId = 900;
        stack.count = 7;
        BagDataManager::Instance()->addItem(new Item(stack));
        // Storing the item and placing it are two steps: addItem() makes 1002 known, and this list
        // puts it in the bag, where it becomes the first cell of the trade window's grid.
        std::vector<long long> bag = {1002};
        BagDataManager::Instance()->setItemIdsInContainer(kContainerBag, bag);
        CallerWindow::answers = 0;
        // Throws away whatever the set-up sent, so that later counts start from the test's own
        // actions.
        sent();
    }
    void TearDown() override {
        // Alerts live in a singleton and may still carry the delegate or target of a test window,
        // so they go before the rest of the world is taken down.
        AlertView::Instance()->closeViewAndClearAllData();
        FastStore::DestoryInstance();
        Scheduler::DestoryInstance();
        PetDataManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }

    // The window's road off the screen; the director's frame then frees what nobody holds.
    void close(Road road, const std::function<void()>& closeButton) {
        // Only two roads act here. For the server message the caller has already delivered it, and
        // just the frames below remain to be run.
        switch (road) {
        case Road::kCloseButton:
            closeButton();
            break;
        case Road::kServerMessage:
            break;  // each caller names its message
        case Road::kLeavingTheWorld:
            // The map scene goes, and with its exit the window root empties.
            director()->replaceScene(CCScene::create());
            break;
        }
        // replaceScene() swaps scenes only when the next frame begins, and autoreleased objects go
        // when a frame's pool is emptied. Without these frames the window could still be alive
        // when the caller counts.
        stepFrames(2);
    }

    // Back into a world after leaving one: a map scene holding the window root again.
    void enterWorld() {
        CCScene* scene = CCScene::create();
        uitest::TestGameScene* game = uitest::TestGameScene::create();
        scene->addChild(game);
        // addChild() does not accept a node that still has a parent, so the root comes off its old
        // one first. Passing false keeps its actions and schedules, since it is moved and not
        // discarded.
        root()->removeFromParentAndCleanup(false);
        game->addChild(root());
        director()->replaceScene(scene);
        stepFrames(2);
    }

    // Requests of that type sent since the last look.
    size_t sentOf(uint32_t type) {
        size_t n = 0;
        for (uint32_t t : sentTypes()) n += t == type ? 1 : 0;
        return n;
    }
};

// One kind of helper: how the window opens it (the helper is returned retained, as a stale touch
// would still find it) and how a player presses it afterwards.
struct HelperCase {
    const char* name;
    // Null when a singleton such as AlertView, Scheduler or FastStore keeps the helper. The
    // matching press then ignores its argument and goes through that singleton.
    std::function<CCObject*(CallerWindow*)> open;
    std::function<void(CCObject*)> press;
};

template <class T>
T* held(T* helper) {
    // Adds the reference that the tests give back with CC_SAFE_RELEASE. It keeps the helper's
    // memory valid even if closing the window takes the helper off the screen.
    if (helper) helper->retain();
    return helper;
}

// No lambda captures anything; the window comes in as an argument. One table therefore serves
// every road, and no entry holds on to a window from an earlier round.
std::vector<HelperCase> helperCases() {
    return {
        {"number keypad",
         [](CallerWindow* w) -> CCObject* {
             NumberInputView* keypad = UICenter::Instance()->openDepotKeyBoard(0, 99);
             // UICenter puts this keypad on the screen itself, so unlike the dialogs below it
             // needs no addChild().
             if (keypad) keypad->setTarget(w, numberinput_selector(CallerWindow::keypad));
             return held(keypad);
         },
         [](CCObject* h) { pressKeypad(static_cast<NumberInputView*>(h)); }},
        {"input dialog",
         [](CallerWindow* w) -> CCObject* {
             InputView* dialog = InputView::createWithData("Name", cocos2d::extension::kEditBoxInputModeAny, 8, "", "");
             if (!dialog) return nullptr;
             dialog->setDelegate(w);
             // Hung under UIHandle and not under the window. As a child of the window it would go
             // down with it, and there would be no helper left over to press.
             UIHandle::Instance()->addChild(dialog, 30001, UIHandle::kChildSecondary, 10);
             return dialog;  // the creator's reference is the test's
         },
         [](CCObject* h) {
             auto* dialog = static_cast<InputView*>(h);
             dialog->menuCallBack(findTagged<UDButton>(dialog, InputView::kConfirmTag));
         }},
        {"total input dialog",
         [](CallerWindow* w) -> CCObject* {
             TotalInputView* dialog = TotalInputView::createWithData(10, "Count", "", 5, kTotalInputCurrencyCoin);
             if (!dialog) return nullptr;
             dialog->setDelegate(w);
             UIHandle::Instance()->addChild(dialog, 30002, UIHandle::kChildSecondary, 10);
             // Returned without held(): as with the input dialog, the reference from
             // createWithData() already belongs to the caller, and one more would leak.
             return dialog;
         },
         [](CCObject* h) {
             auto* dialog = static_cast<TotalInputView*>(h);
             dialog->menuCallBack(findTagged<CCNode>(dialog, TotalInputView::kConfirmTag));
         }},
        {"text input dialog",
         [](CallerWindow* w) -> CCObject* {
             TextInputView* dialog = TextInputView::createFromLayout();
             if (!dialog) return nullptr;
             dialog->setTextInputCallFunc(w, textinput_selector(CallerWindow::text));
             UIHandle::Instance()->addChild(dialog, 30003, UIHandle::kChildSecondary, 10);
             // createFromLayout() leaves its object to the autorelease pool, so here a reference
             // of the test's own is needed.
             return held(dialog);
         },
         [](CCObject* h) { static_cast<TextInputView*>(h)->sureBtnClicked(); }},
        {"count keypad",
         [](CallerWindow* w) -> CCObject* {
             CertainNumKeyboard* keypad = CertainNumKeyboard::create({1, 5}, 3);
             if (!keypad) return nullptr;
             keypad->setDelegate(w);
             UIHandle::Instance()->addChild(keypad, 30004, UIHandle::kChildSecondary, 10);
             return held(keypad);
         },
         [](CCObject* h) { static_cast<CertainNumKeyboard*>(h)->clickOK(nullptr); }},
        {"pop-up menu",
         [](CallerWindow* w) -> CCObject* {
             popup_menu* menu = popup_menu::create();
             std::vector<std::string> titles = {"One", "Two"};
             // Set ahead of init_with_string_vec(), which takes the titles, so that they are made
             // without a bitmap font.
             menu->set_use_bmfont(false);
             if (!menu->init_with_string_vec(titles)) return nullptr;
             // Registers two callbacks, one for a choice and one for closing. The press below
             // closes the menu without choosing, so the answer to expect is menuClosed().
             menu->set_target(w, popup_choice_selector(CallerWindow::picked), callfunc_selector(CallerWindow::menuClosed));
             UIHandle::Instance()->addChild(menu, 30005, UIHandle::kChildSecondary, 10);
             return held(menu);
         },
         [](CCObject* h) { static_cast<popup_menu*>(h)->closeView(); }},
        {"item tip answering a delegate",
         [](CallerWindow* w) -> CCObject* {
             ItemInfoView* tip = ItemInfoView::create(nullptr, 1002, 0, false);
             if (!tip) return nullptr;
             tip->setDelegate(w);
             UIHandle::Instance()->addChild(tip, 30006, UIHandle::kChildSecondary, 10);
             return held(tip);
         },
         [](CCObject* h) { static_cast<ItemInfoView*>(h)->firstButtonClicked(); }},
        {"item tip answering a target",
         [](CallerWindow* w) -> CCObject* {
             ItemInfoView* tip = ItemInfoView::create(nullptr, 1002, 0, false);
             if (!tip) return nullptr;
             // Same tip and same button as in the case before, but linked through a target.
             // Clearing the delegate when a window goes proves nothing about this second link.
             tip->set_target(w, iteminfo_selector(CallerWindow::tipAction));
             UIHandle::Instance()->addChild(tip, 30007, UIHandle::kChildSecondary, 10);
             return held(tip);
         },
         [](CCObject* h) { static_cast<ItemInfoView*>(h)->firstButtonClicked(); }},
        {"split dialog",
         [](CallerWindow* w) -> CCObject* {
             SliptItemDialog* dialog = SliptItemDialog::create();
             if (!dialog || !dialog->initWithItemId(1002)) return nullptr;
             dialog->set_target(w, sliptitem_selector(CallerWindow::split));
             UIHandle::Instance()->addChildAtCenter(dialog, 0, 0, 0);
             return held(dialog);
         },
         [](CCObject* h) { static_cast<SliptItemDialog*>(h)->button_call_back(0); }},
        {"alert answering a delegate",
         [](CallerWindow* w) -> CCObject* {
             // The cast picks the overload that takes a delegate. The delegate part of the window
             // also has an address of its own, different from that of its CCNode part.
             AlertView::Instance()->show("Sure?", static_cast<AlertViewDelegate*>(w), true);
             return nullptr;
         },
         [](CCObject*) { AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure); }},
        {"alert answering a target",
         [](CallerWindow* w) -> CCObject* {
             AlertView::Instance()->show("Sure?", w, callfunc_selector(CallerWindow::later), true);
             return nullptr;
         },
         [](CCObject*) { AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure); }},
        {"timed question",
         [](CallerWindow* w) -> CCObject* {
             AlertMsg msg;
             msg.text = "Join?";
             msg.delegate = w;
             msg.callbackKind = AlertMsg::kCallbackDelegate;
             // No button answers this one. It has a limit of 2 seconds, and the press step lets
             // 240 frames go by, enough for the question to run out by itself.
             AlertView::Instance()->show(msg, 2);
             return nullptr;
         },
         [](CCObject*) { CCDirector::sharedDirector()->stepFrames(4 * 60); }},  // it runs out
        {"delayed call",
         [](CallerWindow* w) -> CCObject* {
             // Half a second is far longer than the two frames spent in close(), so the call is
             // still pending when the window goes. The 60 frames of the press step then carry time
             // past the moment it was due.
             Scheduler::Instance()->performOnceFor(w, callfunc_selector(CallerWindow::later), 0.5f);
             return nullptr;
         },
         [](CCObject*) { CCDirector::sharedDirector()->stepFrames(60); }},
        {"quick buy",
         [](CallerWindow* w) -> CCObject* {
             // The buy has to wait for the shop's goods, which leaves a gap between request and
             // reply in which the window can close. The press step plays the reply.
             FastStore::shared()->quickBuy(900, 1, w);
             return nullptr;
         },
         [](CCObject*) {
             std::vector<std::unique_ptr<GameCommodity>> none;
             FastStore::shared()->initWithData(3, none);  // nothing sells it: the store reports
         }},
    };
}

// Runs 14 helpers down 3 roads, 42 rounds in all. Each round opens, closes, presses and then
// clears the stage, so that nothing left over from one can answer in the next.
TEST_F(HelperLifetimeTest, AHelperLeftUpWhenItsWindowClosesReachesNobody) {
    for (const HelperCase& helper : helperCases()) {
        for (Road road : {Road::kCloseButton, Road::kServerMessage, Road::kLeavingTheWorld}) {
            SCOPED_TRACE(std::string(helper.name) + " after the " + roadName(road));
            CallerWindow* window = CallerWindow::create();
            ASSERT_NE(window, nullptr);
            root()->addChild(window, kWindowTag);
            // This frame also lets go of the reference create() left with the pool. From here on
            // the root is the window's only owner, and taking it off the root is enough to free
            // it.
            stepFrames(1);
            CCObject* opened = helper.open(window);
            // Opening a helper may send requests of its own, as the quick buy does; they are
            // dropped before the count that matters.
            sent();
            if (road == Road::kServerMessage) {
                // The server's confirmation that closes every window first.
                std::vector<std::string> options = {"OK"};
                Wire body;
                // The fields are read in this order: a number, the question, the count of options
                // followed by that many texts, and last the kind that closes everything. With
                // count(1) exactly one option text follows.
                body.i32(1).str("Go?").count(1).str("OK").i16(kConfirmCloseAll);
                deliver(kConfirmWindowReq, body);
            }
            // On the server road the window is already freed at this point. The lambda merely
            // copies the pointer, and close() calls it on the close button road alone.
            close(road, [window] { window->closeClicked(); });
            // Checked before the press, because a window that was still alive could take an answer
            // without any harm and the press would prove little.
            EXPECT_EQ(CallerWindow::live, 0) << "the window is gone";
            helper.press(opened);
            EXPECT_EQ(CallerWindow::answers, 0);
            EXPECT_EQ(sentOf(kGiveUpQuestReq), 0u);
            // Given back only after the press, which needs the helper's memory; null for the
            // helpers that a singleton keeps.
            CC_SAFE_RELEASE(opened);
            AlertView::Instance()->closeViewAndClearAllData();
            root()->removeAllChildren();
            // The empty scene has no window root in it. Without the way back, the next round's
            // window would hang in a tree that is not running.
            if (road == Road::kLeavingTheWorld) enterWorld();
            stepFrames(2);
        }
    }
}

// The same helper while its window stays: the answer arrives, so the table above tests the roads
// and not a helper that never answers.
TEST_F(HelperLifetimeTest, AHelperWhoseWindowStaysAnswersIt) {
    for (const HelperCase& helper : helperCases()) {
        SCOPED_TRACE(helper.name);
        CallerWindow* window = CallerWindow::create();
        root()->addChild(window, kWindowTag);
        stepFrames(1);
        // Reset for each helper, since the answers of the one before would otherwise satisfy the
        // check below.
        CallerWindow::answers = 0;
        CCObject* opened = helper.open(window);
        helper.press(opened);
        // At least one and not exactly one, because a helper is free to report more than once for
        // a single use.
        EXPECT_GE(CallerWindow::answers, 1);
        CC_SAFE_RELEASE(opened);
        AlertView::Instance()->closeViewAndClearAllData();
        root()->removeAllChildren();
        stepFrames(2);
    }
}

// The trade window's own keypads (coins and a stack count) across its roads: the partner's cancel
// and the trade's result are the server's, the close button and leaving the world the hero's.
TEST_F(HelperLifetimeTest, TheTradeKeypadConfirmedAfterTheTradeWindowWentSendsNothing) {
    struct Case {
        const char* name;
        std::function<void(player_transaction*)> end;
    };
    // The server's bodies repeat the trade id, and the cancel also the partner's id, from the
    // message that opened the window, so they speak of this very trade. Only the close button uses
    // the window passed in.
    const Case roads[] = {
        {"close button", [](player_transaction* w) { w->closeClicked(); }},
        {"partner cancels", [this](player_transaction*) { deliver(kStateRes, Wire().i32(kPartnerId).i64(kTradeId).i8(3)); }},
        {"trade result", [this](player_transaction*) { deliver(kResultNotify, Wire().i64(kTradeId).i8(1).str("Failed")); }},
        {"leaving the world", [this](player_transaction*) { director()->replaceScene(CCScene::create()); }},
    };
    for (const Case& road : roads) {
        for (bool coins : {true, false}) {
            SCOPED_TRACE(std::string(road.name) + (coins ? ", coin keypad" : ", stack keypad"));
            // The trade begins the way it does in play: the server's answer makes the handler open
            // the window, and openedView then points to it. Four roads with two keypads each make
            // eight such trades.
            deliver(kSendTransactionRes, Wire().i64(kTradeId).str("").i32(kPartnerId));
            stepFrames(1);
            player_transaction* w = player_transaction::openedView;
            ASSERT_NE(w, nullptr);
            if (coins) {
                w->coinAreaTouched();
            } else {
                // Cell 0 holds the stack of 7 from the set-up, and touching it twice brings up the
                // keypad for the count.
                w->pageCellTouchedForTimes(w->getBagGrid(), w->getBagGrid()->getCellAtIndex(0), 2);
            }
            // Both keypads come up under the same tag in the window root, so one lookup serves
            // either.
            auto* keypad = dynamic_cast<NumberInputView*>(root()->getChildByTag(UICenter::kDepotKeyboardTag));
            ASSERT_NE(keypad, nullptr);
            // Without this reference, the keypad could be freed together with the trade window and
            // there would be nothing left to press.
            keypad->retain();
            road.end(w);
            stepFrames(2);
            EXPECT_EQ(player_transaction::openedView, nullptr);
            // Closing may itself send something, such as the hero's own cancel; only what the
            // keypad sends afterwards is of interest.
            sent();
            pressKeypad(keypad);
            EXPECT_EQ(sentOf(kAddItemReq), 0u) << "nothing offered for a closed trade";
            keypad->release();
            AlertView::Instance()->closeViewAndClearAllData();
            root()->removeAllChildren();
            // Wrapped in std::string so that the texts are compared; two const char pointers would
            // be compared by address.
            if (std::string(road.name) == "leaving the world") enterWorld();
            stepFrames(2);
            sent();
        }
    }
}

}  // namespace
}  // namespace handlertest
