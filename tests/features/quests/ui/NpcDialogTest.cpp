/*
 * Puts quests into the task store, opens the NPC dialog or the quest dialog over them, and reads
 * the outcome from the window root's children and from the requests a connected server receives.
 * The store comes first because a dialog row or a quest dialog needs a stored quest behind it,
 * while the window's own lists only name ids and states. Touches mostly go straight to the
 * callbacks of the list and the buttons; the closing tests also use real taps and moves of the
 * hero. Frames are stepped between an action and a lookup where the result is read from the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "WireCodec.h"
#include "support/ConnectedServer.h"
#include "ext/CCScrollView.h"
#include "features/items/BagDataManager.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/TaskAcceptView.h"
#include "features/quests/ui/npcDialog.h"
#include "gfx/CCTextureCache.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "net/GameMessageFactory.h"
#include "roles/Hero.h"
#include "roles/NPC.h"
#include "roles/RoleManager.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

// With the default kind of -1 the quest has no goal at all; a kind of 0 or more adds exactly one
// goal whose condition key is that kind. The hand-in tests use this to turn an ordinary quest into
// one that wants an item.
Task makeTask(int id, int state, int type, int kind = -1) {
    Task task;
    task.setTaskId(id);
    task.setTaskState(static_cast<int8_t>(state));
    task.setTaskType(static_cast<int8_t>(type));
    task.setTaskName("quest" + std::to_string(id));
    task.setAcceptPreStr("accept text");
    task.setCompleteStr("complete text");
    task.setUnCompleteStr("not yet");
    if (kind >= 0) {
        QuestCurProcess goal;
        goal.conditionKey = kind;
        task.setCurProcess({goal});
    }
    return task;
}

// The state given here belongs to the entry alone and is independent of the stored quest's state,
// so a test that needs both to agree must pass the same number to makeTask.
std::unique_ptr<NpcQuestInfo> entry(int id, int state) {
    auto info = std::make_unique<NpcQuestInfo>();
    info->questId = id;
    info->questName = "quest" + std::to_string(id);
    info->questState = static_cast<int8_t>(state);
    return info;
}

std::unique_ptr<Option> option(int id, const std::string& text) {
    auto o = std::make_unique<Option>();
    o->value1 = id;
    o->text = text;
    return o;
}

// Highest byte first, the order in which the expected request bodies are compared. Each cast keeps
// the low eight bits of the shifted value: 501 is 0x1F5 and gives 00 00 01 F5.
wire::Bytes int32Body(int32_t v) {
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}

// The NPC's dialog and the quest dialog over the shipped program: their shipped layouts, frames and texts.
class NpcDialogTest : public uitest::ShippedWorld {
protected:
    // A fatal failure here makes gtest skip the test body but still run TearDown, so link.stop()
    // is also reached when the start did not succeed.
    void SetUp() override {
        ShippedWorld::SetUp();
        ASSERT_TRUE(link.start());
    }
    void TearDown() override {
        link.stop();
        ShippedWorld::TearDown();
    }
    static TaskManager* tasks() { return TaskManager::Instance(); }

    // The dialog joins the root under kTag before its content is filled in, and the tests later
    // find it, or its absence, by that tag. A layout that yields no dialog gives null, which
    // callers assert on before use. The window's first text, "Elder", is the NPC name that a quest
    // dialog opened from here shows.
    npcDialog* openDialog(std::vector<std::unique_ptr<NpcQuestInfo>> quests,
                          std::vector<std::unique_ptr<Option>> options, const std::string& chat = "hello") {
        npcDialog* dialog = npcDialog::createFromLayout();
        if (!dialog) return nullptr;
        root()->addChild(dialog, npcDialog::kTag, npcDialog::kKind, 0);
        ServerWindowTemplate window;
        window.firstText = "Elder";
        window.secondText = chat;
        dialog->initContext(7, window, quests, options);
        return dialog;
    }

    // A wait that ends without enough requests is only a non-fatal failure, and the list is still
    // returned. Callers therefore assert its size before they index into it.
    std::vector<wire::Request> sent(size_t count) {
        EXPECT_TRUE(link.server.waitForRequests(count));
        return link.server.requests();
    }

    ConnectedServer link;
};

// The types 0, 1 and 2 are set on the stored quests only, while the entries get an id, a name and
// a state. State 2 comes first (quest 3), then state 0 sorted by type (4, 5, 2 with types 0, 1,
// 2), then state 1 (quest 1).
TEST_F(NpcDialogTest, QuestEntriesAreOrderedHandInOfferedRunningThenByType) {
    tasks()->addTask(makeTask(1, 1, 0));
    tasks()->addTask(makeTask(2, 0, 2));
    tasks()->addTask(makeTask(3, 2, 1));
    tasks()->addTask(makeTask(4, 0, 0));
    tasks()->addTask(makeTask(5, 0, 1));
    std::vector<std::unique_ptr<NpcQuestInfo>> entries;
    for (auto [id, state] : {std::pair{1, 1}, {2, 0}, {3, 2}, {4, 0}, {5, 0}}) entries.push_back(entry(id, state));
    npcDialog::reorderTasks(entries);
    std::vector<int> order;
    for (const auto& e : entries) order.push_back(e->questId);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 2, 1}));
}

TEST_F(NpcDialogTest, OnlyStoredQuestsGetRowsAndOptionRowsSendTheirOwnId) {
    tasks()->addTask(makeTask(11, 0, 0));
    std::vector<std::unique_ptr<NpcQuestInfo>> quests;
    quests.push_back(entry(11, 0));
    quests.push_back(entry(12, 0));  // not stored: no row
    std::vector<std::unique_ptr<Option>> options;
    options.push_back(option(501, "Trade"));
    options.push_back(option(502, "Travel"));
    npcDialog* dialog = openDialog(std::move(quests), std::move(options));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getList(), nullptr);
    // One row for quest 11 and two for the options; quest 12 adds nothing. Index 1 is thus the
    // first option, although the quest list handed in had two entries.
    EXPECT_EQ(dialog->getList()->getRowCount(), 3);
    EXPECT_EQ(dialog->getQuestRowCount(), 1);

    // The first option row sits where the missing quest's row would have been; it is still an option.
    dialog->listCellTouched(dialog->getList()->getRowAtIndex(1));
    std::vector<wire::Request> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, static_cast<uint32_t>(OutgoingType::OPTION_OPERATE_REQ));
    // The body is the touched option's own id, 501, and not a row index. Unlike a quest row, an
    // option row leaves the dialog open.
    EXPECT_EQ(out[0].body, int32Body(501));
    EXPECT_EQ(root()->getChildByTag(npcDialog::kTag), dialog);
}

TEST_F(NpcDialogTest, ChoosingAQuestRowOpensTheQuestDialogAndClosesTheNpcDialog) {
    tasks()->addTask(makeTask(21, 0, 1));
    std::vector<std::unique_ptr<NpcQuestInfo>> quests;
    quests.push_back(entry(21, 0));
    quests.push_back(entry(22, 0));
    npcDialog* dialog = openDialog(std::move(quests), {});
    ASSERT_NE(dialog, nullptr);
    dialog->listCellTouched(dialog->getList()->getRowAtIndex(0));
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(npcDialog::kTag), nullptr);
    auto* view = dynamic_cast<TaskAcceptView*>(root()->getChildByTag(TaskAcceptView::kTag));
    // Opening went through the row, so the quest id and the NPC name checked below were both
    // passed on by the NPC dialog.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTaskId(), 21);
    EXPECT_EQ(view->getDialog()->getNpcName(), "Elder");

    // Accepting sends the quest's id and closes the dialog.
    view->call_back_buttom(nullptr);
    std::vector<wire::Request> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, static_cast<uint32_t>(OutgoingType::ACCEPT_QUEST_REQ));
    EXPECT_EQ(out[0].body, int32Body(21));
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(TaskAcceptView::kTag), nullptr);
}

// The test touches no row here: storing quest 31 a second time, now with state 0 instead of 1, is
// the only trigger. Entry 32 has no stored quest and plays no part in the answer.
TEST_F(NpcDialogTest, AQuestRecordArrivingForAnOpenRowAnswersIt) {
    tasks()->addTask(makeTask(31, 1, 0));
    std::vector<std::unique_ptr<NpcQuestInfo>> quests;
    quests.push_back(entry(31, 1));
    quests.push_back(entry(32, 0));
    npcDialog* dialog = openDialog(std::move(quests), {});
    ASSERT_NE(dialog, nullptr);
    // The record comes again as offered; the dialog reacts as if its row were touched.
    tasks()->addTask(makeTask(31, 0, 0));
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(npcDialog::kTag), nullptr);
    EXPECT_NE(root()->getChildByTag(TaskAcceptView::kTag), nullptr);
}

// States 0, 1, 2 and 4 give a dialog, 3 and 5 give null. In the last case nothing is stored, so
// its state of 0 is unused and the missing quest alone makes the creation fail.
TEST_F(NpcDialogTest, TheQuestDialogNeedsAStoredQuestWithAButtonState) {
    struct Case {
        const char* name;
        int state;
        bool stored;
        bool opens;
    };
    for (const Case& c : {Case{"offered", 0, true, true}, Case{"running", 1, true, true}, Case{"done", 2, true, true},
                          Case{"failed", 4, true, true}, Case{"delivered", 3, true, false},
                          Case{"removed", 5, true, false}, Case{"unknown", 0, false, false}}) {
        // Drops the quests of the case before. Each case uses id 41, so without this the "unknown"
        // case would find the quest left by "removed".
        TaskManager::DestoryInstance();
        if (c.stored) tasks()->addTask(makeTask(41, c.state, 2));
        // The same last argument is passed for every case, so the differing results come from the
        // state of the stored quest.
        TaskAcceptView* view = TaskAcceptView::create(41, "Elder", TaskAcceptView::kOwnState);
        EXPECT_EQ(view != nullptr, c.opens) << c.name;
    }
}

TEST_F(NpcDialogTest, APetAwardLeadsTheAwardGrid) {
    // The head of the test's own pet type, put where its file would be read: one type with a
    // picture and one without show the cell kept and left out.
    std::vector<unsigned char> pixels(20 * 20 * 4, 255);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 20, 20));
    // The key is the full path the file name resolves to. A later request for the same head
    // picture finds the texture in the cache, and no picture file is needed.
    CCTextureCache::sharedTextureCache()->addUIImage(
        &image, CCFileUtils::sharedFileUtils()->fullPathForFilename("icon/head/head_pet_3.pvr.ccz").c_str());

    Task petOnly = makeTask(61, 0, 0);
    petOnly.setAwardPetType(3);
    tasks()->addTask(petOnly);
    TaskAcceptView* view = TaskAcceptView::create(61, "Elder", TaskAcceptView::kOwnState);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getAwardGrid(), nullptr) << "a pet alone is an award";
    EXPECT_EQ(view->numberOfCellsInPageView(view->getAwardGrid()), 1);
    UDPageCell* head = view->gridCellAtIndex(view->getAwardGrid(), 0);
    ASSERT_NE(head, nullptr);
    // A cell exists but is not an item cell, which is how the test tells the pet's head from an
    // ordinary award.
    EXPECT_EQ(dynamic_cast<ClientTradeItemCell*>(head), nullptr);

    // The type, name and value lists hold one entry each and describe one award. Together with the
    // pet that makes two cells, the pet at index 0 and the coins at index 1.
    Task both = makeTask(62, 0, 0);
    both.setAwardPetType(3);
    both.setAwardTypes({"money"});
    both.setAwardNames({"Coins"});
    both.setAwardVals({"100"});
    tasks()->addTask(both);
    view = TaskAcceptView::create(62, "Elder", TaskAcceptView::kOwnState);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->numberOfCellsInPageView(view->getAwardGrid()), 2);
    EXPECT_EQ(dynamic_cast<ClientTradeItemCell*>(view->gridCellAtIndex(view->getAwardGrid(), 0)), nullptr);
    EXPECT_NE(dynamic_cast<ClientTradeItemCell*>(view->gridCellAtIndex(view->getAwardGrid(), 1)), nullptr)
        << "the other awards follow the pet";

    // The shipped default head always reads: an unreadable one of the case's own, first on the
    // search paths, leaves a pet type without any head picture.
    writeFile("icon/head/head_pet_default.pvr.ccz", "not a picture");
    // Pet type 9 has no texture put into the cache, and the default head is now unreadable, so
    // both ways to a picture fail and the grid gives null for the cell.
    Task noPicture = makeTask(63, 0, 0);
    noPicture.setAwardPetType(9);
    tasks()->addTask(noPicture);
    view = TaskAcceptView::create(63, "Elder", TaskAcceptView::kOwnState);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gridCellAtIndex(view->getAwardGrid(), 0), nullptr) << "no picture, no cell";
}

TEST_F(NpcDialogTest, AHandInQuestWaitsForAnItemBeforeItsButtonWorks) {
    // State 1 and the hand-in goal together give the dialog an item slot, a marker and a main
    // button that starts disabled.
    tasks()->addTask(makeTask(51, 1, 0, TaskAcceptView::kHandInKind));
    TaskAcceptView* view = TaskAcceptView::create(51, "Elder", TaskAcceptView::kOwnState);
    ASSERT_NE(view, nullptr);
    root()->addChild(view, TaskAcceptView::kTag, TaskAcceptView::kKind, 0);
    ASSERT_NE(view->getItemSlot(), nullptr);
    EXPECT_FALSE(view->getMainButton()->isEnabled());
    EXPECT_NE(view->getMarker(), nullptr);

    // The item refers to its article by id, so the article with id 900 is put into the bag data
    // before the item that names it.
    Article article;
    article.setId(900);
    BagDataManager::Instance()->addNormalArticle(article);
    auto* item = new Item();
    item->itemId = 77;
    item->articleId = 900;
    item->count = 1;
    BagDataManager::Instance()->addItem(item);
    // Item 77 sits at index 2, behind two cells of -1. That index is what getArticleIndex reports
    // and what goes into the request.
    std::vector<long long> cells{-1, -1, 77};
    BagDataManager::Instance()->setItemIdsInContainer(kContainerBag, cells);

    // Adding the item does three things at once: it enables the button, records the bag index and
    // removes the marker.
    view->addDeliverItem(BagDataManager::Instance()->getItem(77));
    EXPECT_TRUE(view->getMainButton()->isEnabled());
    EXPECT_EQ(view->getArticleIndex(), 2);
    EXPECT_EQ(view->getMarker(), nullptr);
    view->call_back_buttom(nullptr);
    std::vector<wire::Request> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, static_cast<uint32_t>(OutgoingType::SUBMIT_ITEM_REQ));
    // Three numbers of four bytes each, twelve in all: the quest id 51, the bag index 2, then 1.
    // Their order is part of what is compared.
    wire::Bytes body = int32Body(51);
    for (int32_t v : {2, 1}) {
        wire::Bytes part = int32Body(v);
        body.insert(body.end(), part.begin(), part.end());
    }
    EXPECT_EQ(out[0].body, body);
}

// No NPC dialog is open here, so the name shown can only come from the quest's deliver NPC.
// Running the quest opens the same dialog, item slot included, that choosing a row would.
TEST_F(NpcDialogTest, ReachingAHandInObjectiveOpensTheQuestDialogForTheDeliverNpc) {
    Hero::makeInstance();
    Task task = makeTask(61, 1, 0, TaskAcceptView::kHandInKind);
    task.setDeliverNPC("Smith");
    tasks()->addTask(task);
    tasks()->doTask(tasks()->getTaskWithId(61));
    auto* view = dynamic_cast<TaskAcceptView*>(root()->getChildByTag(TaskAcceptView::kTag));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTaskId(), 61);
    EXPECT_EQ(view->getDialog()->getNpcName(), "Smith");
    EXPECT_NE(view->getItemSlot(), nullptr);
}

TEST_F(NpcDialogTest, WalkingOutOfSightOfTheNpcClosesItsDialogs) {
    // Not on the window root, whose dialogs close what else it holds.
    Hero* hero = Hero::makeInstance();
    hud()->addChild(hero);
    auto record = std::make_unique<ClientNPC>();
    record->id = 30;
    record->name = "Elder";
    NPC* elder = NPC::create(std::move(record));
    elder->setPosition(CCPoint(400, 300));
    hud()->addChild(elder);
    stepFrames(1);  // on the stage, so the registry knows the NPC
    npcDialog* dialog = openDialog({}, {});
    ASSERT_NE(dialog, nullptr);
    CCNode* questDialog = CCNode::create();
    // Only the tag matters: a plain node carrying the quest dialog's tag is enough to show that
    // walking away removes what is found under it.
    root()->addChild(questDialog, 0, TaskAcceptView::kTag);

    // The range includes its end. The NPC stands at x 400, so a hero at 400 plus the range is
    // still in sight, and one unit further is out. No frame is stepped in between, so the move
    // itself closes the dialogs.
    hero->setPosition(CCPoint(400 + npcDialog::kSightRange, 300));
    EXPECT_EQ(dialog->getParent(), root()) << "still in sight";
    hero->setPosition(CCPoint(401 + npcDialog::kSightRange, 300));
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(root()->getChildByTag(TaskAcceptView::kTag), nullptr) << "the quest dialog goes too";
    hero->removeFromParentAndCleanup(true);
    elder->removeFromParentAndCleanup(true);
}

TEST_F(NpcDialogTest, ATallChatTextScrollsFromItsTop) {
    std::string chat;
    for (int i = 0; i < 40; ++i) chat += "line of npc talk ";
    npcDialog* dialog = openDialog({}, {}, chat);
    ASSERT_NE(dialog, nullptr);
    auto* scroll = dynamic_cast<extension::CCScrollView*>(dialog->getChatContent());
    ASSERT_NE(scroll, nullptr);
    const float viewHeight = dialog->getChatArea()->getContentSize().height;
    EXPECT_GT(scroll->getContentSize().height, viewHeight);
    // Offsets count from the bottom left, so a text taller than its view needs a negative one for
    // its top edge to meet the view's top. A view of 100 and a text of 300 would give -200, and
    // the text then spans -200 to 100.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, viewHeight - scroll->getContentSize().height);
    // Neither quests nor options were passed, so no list is built.
    EXPECT_EQ(dialog->getList(), nullptr);

    // A short text is centred instead.
    dialog->showChatText("hi");
    EXPECT_EQ(dynamic_cast<extension::CCScrollView*>(dialog->getChatContent()), nullptr);
}

TEST_F(NpcDialogTest, ATouchEndingOutsideTheDialogClosesIt) {
    npcDialog* dialog = openDialog({}, {});
    ASSERT_NE(dialog, nullptr);
    // The anchor must count for the position, so that the point (480, 0) is the middle of the
    // dialog's bottom edge. The tap at y 100 then lands inside and the one at y 500 above the
    // dialog.
    dialog->ignoreAnchorPointForPosition(false);
    dialog->setAnchorPoint(CCPoint(0.5f, 0));
    dialog->setPosition(CCPoint(480, 0));
    stepFrames(1);
    touch().tap(CCPoint(480, 100));
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(npcDialog::kTag), dialog);
    touch().tap(CCPoint(480, 500));
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(npcDialog::kTag), nullptr);
}

}  // namespace
