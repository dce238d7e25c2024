// The windows server messages open, on the shipped program: the confirm dialogs, the NPC's talk,
// the failure and forced-logout alerts over the waiting layer.
#include "ShippedHandlerWorld.h"

#include <memory>
#include <vector>

#include "app/player_setting_manager.h"
#include "features/quests/TaskManager.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

namespace handlertest {
namespace {

constexpr uint32_t kConfirmWindowReq = 0x00001F04u;
constexpr uint32_t kNpcWindowRes = 0x80001E23u;
constexpr uint32_t kOptionSelectReq = 0x00001F06u;
constexpr uint32_t kQuestInfoReq = 0x00000103u;
constexpr uint32_t kOperationFailRes = 0x80000003u;
constexpr uint32_t kOffLineRes = 0x80000009u;
constexpr int32_t kHeroId = 100;

// The answers are numbered from 0 in the order of this list, so "yes" is 0 and "no" is 1. The kind
// comes last and selects how the dialog behaves.
Wire confirm(int32_t id, int16_t kind)
{
    return Wire().i32(id).str("Join the party?").strs({"yes", "no"}).i16(kind);
}

// Builds a talk with one entry for each quest id and the given number of options. Both counts are
// written even when zero, since the option count follows the quest entries directly.
Wire npcTalk(int32_t npcId, std::vector<int32_t> questIds, int options)
{
    Wire w;
    w.i32(npcId).str("Welcome, traveller").str("");
    w.count(static_cast<int64_t>(questIds.size()));
    for (int32_t id : questIds) {
        w.i32(id).str("q").i8(0);
    }
    w.count(options);
    for (int i = 0; i < options; ++i) {
        w.i32(i).i32(0).str("option").i32(0).i32(0).strs({"x"});
    }
    return w;
}

class DialogHandlersTest : public ShippedHandlerWorld {
protected:
    void SetUp() override
    {
        ShippedHandlerWorld::SetUp();
        auto record = std::make_unique<PlayerBattleAgent>();
        // The id has to be set before the record is moved into the hero, because the local pointer
        // is null afterwards.
        record->setId(kHeroId);
        Hero::makeInstance(std::move(record));
    }
    AlertView* alerts() { return AlertView::Instance(); }
};

TEST_F(DialogHandlersTest, ConfirmDialogsOpenByKindAndARefusingPlayerAnswersAtOnce)
{
    struct Case {
        const char* name;
        int16_t kind;
        bool deny;
        bool dialog;
        bool answered;
    };
    // Only kind 1 is affected by the refusal setting: it is answered without a dialog when
    // refused, and gives neither dialog nor answer when allowed with no map. Kind 0 with the
    // setting on still opens its dialog.
    const Case cases[] = {
        {"plain dialog", 0, false, true, false},
        {"counting down", 2, false, true, false},
        {"counting down, closing the rest", 3, false, true, false},
        {"refusable, refused by setting", 1, true, false, true},
        {"refusable, no map to show it on", 1, false, false, false},
        {"plain dialog despite the setting", 0, true, true, false},
    };
    // Runs from 60 to 65, a new id for each case, so a dialog or answer left from an earlier case
    // cannot match.
    int32_t id = 60;
    for (const Case& c : cases) {
        // Set on every pass, since a refusal from one case would otherwise carry over to the next.
        player_setting_manager::Instance()->set_deny(4, c.deny, false);
        // Empties the queue first, so the size checked below counts this case's dialog alone.
        alerts()->closeViewAndClearAllData();
        deliver(kConfirmWindowReq, confirm(id, c.kind));
        ASSERT_EQ(alerts()->queue().size(), c.dialog ? 1u : 0u) << c.name;
        if (c.dialog) {
            EXPECT_EQ(alerts()->queue().front().msgTag, id) << c.name;
            EXPECT_EQ(alerts()->queue().front().text, "Join the party?") << c.name;
        }
        // Taking the requests also clears them, so each case sees only its own.
        std::vector<wire::Request> got = sent();
        ASSERT_EQ(got.size(), c.answered ? 1u : 0u) << c.name;
        if (c.answered) {
            EXPECT_EQ(got[0].type, kOptionSelectReq);
            wire::Reader in(got[0].body);
            EXPECT_EQ(static_cast<int32_t>(in.u32()), id);
            EXPECT_EQ(in.u32(), 0u);
            // The second button, "no", counted from 0.
            EXPECT_EQ(in.u32(), 1u) << "the refusing button";
            EXPECT_TRUE(in.ok);
        }
        ++id;
    }
    alerts()->closeViewAndClearAllData();
}

TEST_F(DialogHandlersTest, TalkingAboutAnUnknownSingleQuestAsksForItFirst)
{
    // One quest and no options is the only shape here that leads to a fetch.
    deliver(kNpcWindowRes, npcTalk(3, {44}, 0));
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kQuestInfoReq);
    wire::Reader in(got[0].body);
    EXPECT_EQ(in.u8(), 0u);
    EXPECT_EQ(in.u32(), 44u);
    EXPECT_EQ(TaskManager::Instance()->getWaitingId(), 44);

    // Several quests, or options beside the quest, are a dialogue: nothing to fetch.
    deliver(kNpcWindowRes, npcTalk(3, {45, 46}, 0));
    deliver(kNpcWindowRes, npcTalk(3, {47}, 1));
    EXPECT_TRUE(sent().empty());
    // The waiting id 44 lives in the shared manager, so the instance is dropped to keep it from
    // later tests.
    TaskManager::DestoryInstance();
}

TEST_F(DialogHandlersTest, AFailureClosesTheWaitingLayerAndShowsItsMessage)
{
    WaitingLayer::instance()->show("", -1);
    // Confirms that the layer is attached beforehand; otherwise the null parent below would prove
    // nothing.
    ASSERT_NE(WaitingLayer::existing()->getParent(), nullptr);
    // The message carries two texts and the alert shows the second.
    deliver(kOperationFailRes, Wire().str("ignored").str("Not enough gold"));
    EXPECT_EQ(WaitingLayer::existing()->getParent(), nullptr);
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue().front().text, "Not enough gold");
}

TEST_F(DialogHandlersTest, AForcedLogoutShowsTheTextAndItsButtonSendsThePlayerOffline)
{
    // Listening starts before delivery, so the zero count below covers the message itself.
    notes().listen("offline");
    WaitingLayer::instance()->show("", -1);
    deliver(kOffLineRes, Wire().i8(2).str("Logged in elsewhere"));
    EXPECT_EQ(WaitingLayer::existing()->getParent(), nullptr);
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    // A reference into the queue, not a copy, so its fields are read before the button is pressed.
    const AlertMsg& shown = AlertView::Instance()->queue().front();
    EXPECT_EQ(shown.text, "Logged in elsewhere");
    EXPECT_FALSE(shown.hasCancel);
    // Still 0 here: the message alone does not log the player out, the button does.
    EXPECT_EQ(notes().count("offline"), 0);
    AlertView::Instance()->alert_view_sprite_callback(0);
    // The note is checked after two frames have run, not straight after the press.
    stepFrames(2);
    EXPECT_EQ(notes().count("offline"), 1);
    EXPECT_TRUE(sentTypes().empty());
}

} // namespace
} // namespace handlertest
