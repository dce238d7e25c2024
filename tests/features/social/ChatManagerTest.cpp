/*
 * Messages built by two small helpers are fed to ChatManager, and the tests read the result back
 * from where it should have gone: saved lines, per-partner history, private windows, head bubbles,
 * the voice queue or a connected server. Three tests skip that path and call the static
 * conversions for markup, received content and voice broadcasts directly. The fixture puts a hero
 * in the shipped world and reads the texts that the expectations are built from. ChatManager, the
 * hero, the voice recorder and the settings are shared instances, so the fixture's teardown and
 * some tests reset them to keep cases apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameStores.h"
#include "ShippedWorld.h"
#include "WireCodec.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "core/CCArray.h"
#include "features/social/ChatBubble.h"
#include "features/social/ChatFloatBox.h"
#include "features/social/ChatManager.h"
#include "features/social/ChatPrivate.h"
#include "features/social/ChatView.h"
#include "features/social/TalkingRecordeManager.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "support/ConnectedServer.h"
#include "ui/TagParser.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/TouchableLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

// Must differ from the partner ids used below (7, 8, 9, 12, 13), because private lines are filed
// and drawn differently when the sender is the hero.
constexpr int32_t kHeroId = 100;
constexpr uint32_t kChatSendReq = 0x00002019u;

// Builds a plain text line (chat mode 0). The default target of -1 suits public channels; private
// lines must pass a target, since a line written by the hero is filed under that id.
ChatMsg textLine(int8_t channel, int32_t sender, const std::string& name, const std::string& content,
                 int32_t target = -1) {
    ChatMsg m;
    m.setChannel(channel);
    m.setSenderId(sender);
    m.setSenderName(name);
    m.setContent(content);
    m.setTargetId(target);
    m.setSendHeadId(1);
    m.setChatMode(0);
    return m;
}

// Builds a voice line (chat mode 1). The content stays empty because the spoken text travels in
// the voice content. Sound id 33 and duration 4 are fixed here and come back in the expected
// markup as <|s|33|4>; the sender name is Bo even when the sender is the hero.
ChatMsg voiceLine(int8_t channel, int32_t sender, const std::string& data, const std::string& voiceText) {
    ChatMsg m = textLine(channel, sender, "Bo", "");
    m.setChatMode(1);
    m.setSoundId(33);
    m.setVoiceDuration(4);
    m.setVoiceData(data);
    m.setVoiceContent(voiceText);
    return m;
}

// Looks at direct children only and keeps their order, which lets a caller take index 0 as the
// name link and index 1 as the item link. A node with a null child array gives an empty result.
std::vector<TouchableLabel*> linksOf(CCNode* node) {
    std::vector<TouchableLabel*> out;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* label = dynamic_cast<TouchableLabel*>(children->objectAtIndex(i))) out.push_back(label);
    }
    return out;
}

class ChatWorld : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setName("Hero");
        record->setCareer(2);
        // The record is moved into the hero, so its fields have to be filled in before this call.
        // Career 2 is read back later from the refusal request.
        Hero::makeInstance(std::move(record));
        refuseText = shippedText(ChatManager::kRefuseTextKey);
        defSoundText = shippedText("defSoundText");
        // Expected strings are built from these two texts. If one were empty, the refusal or
        // default voice checks would compare against nothing and could pass without proving
        // anything.
        ASSERT_FALSE(refuseText.empty());
        ASSERT_FALSE(defSoundText.empty());
    }
    void TearDown() override {
        // The finder and the sink installed by the bubble test capture its locals by reference,
        // and those are gone once the test body returns. Both are cleared before the scene is
        // taken down.
        ChatManager::setRoleFinder({});
        ChatManager::setHeadBubbleSink({});
        root()->removeAllChildrenWithCleanup(true);
        // Gives back the extra reference roleOnStage took, after the scene has dropped its own.
        for (CCNode* node : m_onStage) node->release();
        TalkingRecordeManager::DestoryInstance();
        gamestores::dropAll();  // the settings first leave nothing behind
        ShippedWorld::TearDown();
    }
    // Changes the setting with the last argument false; the two tests at the end pass true and
    // then expect a settings file on disk.
    void refuse(bool on) { player_setting_manager::shared()->set_deny(kSettingDenyChat, on, false); }
    ChatManager* chat() { return ChatManager::shared(); }
    // Gives null when there is no window for the id, which the tests use to prove that none was
    // opened.
    ChatPrivate* windowOf(int32_t id) { return dynamic_cast<ChatPrivate*>(chat()->getPrivates()->objectForKey(id)); }
    // A role on stage that keeps the bubbles it is handed.
    PlayerBase* roleOnStage() {
        PlayerBase* role = new PlayerBase();
        role->autorelease();
        root()->addChild(role, 0);
        // This second reference keeps the returned pointer valid even if the role leaves the scene
        // during a test. The entry in m_onStage makes sure it is released in teardown.
        role->retain();
        m_onStage.push_back(role);
        return role;
    }

    std::vector<CCNode*> m_onStage;
    std::string refuseText;
    std::string defSoundText;
};

// The parts come in a fixed order: channel icon, vip mark, name link, a space, then the content.
// With vip 3 and head 2, Ann's line gets <|v|3> and a link ending in |2. A vip of 0 leaves out the
// mark, an empty name leaves out the link, and a head of 5 leaves out only the link's last field.
TEST_F(ChatWorld, MarkupOfAPublicLine) {
    struct Case {
        const char* name;
        ChatMsg msg;
        int16_t vip;
        int8_t head;
        bool floatBox;
        std::string expect;
    };
    const std::string text = "<|t|ffff00|20|hi>";
    ChatMsg ownName = textLine(0, 7, "Ann", text);
    ChatMsg silent = textLine(1, 7, "", text);
    // The name carries tag characters, which must come out as their fullwidth forms so the tag
    // parser sees plain text. The expected literal is split before each 9 because a C++ hex escape
    // takes every hex digit that follows, so \x9C9 would be read as one escape.
    ChatMsg sneaky = textLine(0, 7, "A<|s|9|9>|x", text);
    // The same voice line looks different by place. The panel gets the clip mark <|s|33|4>, while
    // the floating box gets an image in its stead. Without spoken text the panel shows the mark
    // alone, but the box falls back to the default voice text.
    ChatMsg voice = voiceLine(2, 7, "", "hello");
    ChatMsg mute = voiceLine(2, 7, "", "");
    ChatMsg odd = textLine(3, 7, "", text);
    // Mode 2 is neither text nor voice, so the content is dropped and only the channel icon and
    // the space remain.
    odd.setChatMode(2);
    const Case cases[] = {
        {"vip, name and head", ownName, 3, 2, false, "<|i|1|channel0><|v|3><|n|ccccff|20|7|[Ann]|2> " + text},
        {"no name, no vip", silent, 0, 2, false, "<|i|1|channel1> " + text},
        {"head above 3 stays out of the link", ownName, 0, 5, false, "<|i|1|channel0><|n|ccccff|20|7|[Ann]> " + text},
        {"markup in the name is shown, not read", sneaky, 0, 1, false,
         "<|i|1|channel0><|n|ccccff|20|7|[A\xEF\xBC\x9C\xEF\xBD\x9Cs\xEF\xBD\x9C" "9\xEF\xBD\x9C" "9\xEF\xBC\x9E\xEF\xBD\x9Cx]|1> " + text},
        {"voice in the panel", voice, 0, 1, false, "<|i|1|channel2><|n|ccccff|20|7|[Bo]|1> <|s|33|4><|e|10><|t|ffffff|22|hello>"},
        {"voice without text in the panel", mute, 0, 1, false, "<|i|1|channel2><|n|ccccff|20|7|[Bo]|1> <|s|33|4>"},
        {"voice without text in the box", mute, 0, 1, true,
         "<|i|1|channel2><|n|ccccff|20|7|[Bo]|1> <|i|0.9|soundFlag.png><|e|10><|t|ffffff|22|" + std::string(defSoundText) + ">"},
        {"unknown chat mode", odd, 0, 1, false, "<|i|1|channel3> "},
    };
    for (const Case& c : cases) {
        // The table is const, so vip and head are set on a copy. This replaces the head id 1 that
        // textLine gave each message.
        ChatMsg m = c.msg;
        m.setVipLevel(c.vip);
        m.setSendHeadId(c.head);
        EXPECT_EQ(ChatManager::makeString(m, c.floatBox), c.expect) << c.name;
    }
}

// Text runs, faces and item links survive; name links, voice marks and other images are removed.
// Sizes are limited rather than refused: text size 500 becomes 30 and face scale 9 becomes 1.
// Loose text is wrapped in a white run of size 20, so in the mixed case a and b each get their own
// run around the kept face, and the forged link between them vanishes.
TEST_F(ChatWorld, ReceivedContentKeepsOnlyWhatAnInputBarComposes) {
    struct Case {
        const char* name;
        std::string content;
        std::string expect;
    };
    const Case cases[] = {
        {"text run", "<|t|ff0000|20|hello>", "<|t|ff0000|20|hello>"},
        {"plain text", "hi", "<|t|ffffff|20|hi>"},
        {"face", "<|i|0.5|f12>", "<|i|0.5|f12>"},
        {"giant face", "<|i|9|f3.png>", "<|i|1|f3.png>"},
        {"image outside the faces", "<|i|1|../../data/config.cmd>", ""},
        {"item link", "<|a|ff00ff|20|123456789012|[Sword]>", "<|a|ff00ff|20|123456789012|[Sword]>"},
        {"forged name link", "<|n|ccccff|20|999|[GM]|1>", ""},
        {"forged voice mark", "<|s|5|3>", ""},
        {"oversized text", "<|t|ffffff|500|BIG>", "<|t|ffffff|30|BIG>"},
        {"mixed", "a<|i|0.5|f1><|n|x|1|2|[y]>b", "<|t|ffffff|20|a><|i|0.5|f1><|t|ffffff|20|b>"},
        {"unclosed tag", "<|t|ff0000|20|open", "<|t|ff0000|20|open>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatManager::sanitizeContent(c.content), c.expect) << c.name;
}

TEST_F(ChatWorld, PublicLinesKeepTheNewestFiftyTaggedByChannel) {
    ChatView* panel = ChatView::create();
    root()->addChild(panel, 3);
    stepFrames(1);
    ASSERT_EQ(ChatView::openedView, panel);
    for (int i = 0; i < 51; ++i) {
        // The loop number serves as the item number, so a saved line can be traced back to its
        // message. The channel cycles through 0 to 6.
        ChatMsg m = textLine(static_cast<int8_t>(i % 7), 7, "Ann", "<|a|ff00ff|20|" + std::to_string(i) + "|[Sword]>");
        chat()->showMessage(m);
    }
    CCArray* saved = chat()->getSavedMessages();
    ASSERT_EQ(saved->count(), ChatManager::kMaxSavedLines);
    for (unsigned i = 0; i < saved->count(); ++i) {
        // Of messages 0 to 50, number 0 has been pushed out, so index i holds message i + 1 and
        // its tag is that number modulo 7.
        CCNode* line = static_cast<CCNode*>(saved->objectAtIndex(i));
        EXPECT_EQ(line->getTag(), static_cast<int>((i + 1) % 7)) << "the first line went";
    }
    // The item link carries the sender so the tip can ask for another player's item.
    std::vector<TouchableLabel*> links = linksOf(static_cast<CCNode*>(saved->lastObject()));
    ASSERT_EQ(links.size(), 2u) << "name link and item link";
    EXPECT_EQ(links[0]->getStrArgument(), "Ann");
    // The last line is message 50, so its item number is 50 as well.
    EXPECT_EQ(links[1]->getArgument(), 50);
    EXPECT_EQ(links[1]->getStrArgument(), "Ann");
    EXPECT_EQ(panel->getFilteredMessages()->count(), ChatManager::kMaxSavedLines);
    panel->setFilter(3);
    // Among messages 1 to 50, channel 3 was used by 3, 10, 17, 24, 31, 38 and 45, which makes
    // seven.
    EXPECT_EQ(panel->getFilteredMessages()->count(), 7u);
}

// Four short lines are sent so that one has to give way. The tall line then has to remove the
// three that are left, not just the oldest. Taking the box off the scene must also reset
// openedView, or it would still point at a box that has left.
TEST_F(ChatWorld, TheFloatingBoxShowsTheLastThreeLines) {
    ChatFloatBox* box = ChatFloatBox::create();
    root()->addChild(box, 0);
    stepFrames(1);
    ASSERT_EQ(ChatFloatBox::openedView, box);
    for (int i = 0; i < 4; ++i) {
        ChatMsg m = textLine(5, 7, "", "<|t|ffffff|20|line" + std::to_string(i) + ">");
        chat()->showMessage(m);
    }
    ASSERT_EQ(box->getLines().size(), ChatFloatBox::kMaxLines);
    for (TagNode* line : box->getLines()) EXPECT_LE(line->getContentSize().width, box->getCellWidth());
    // A line taller than the box clears it and stands alone.
    ChatMsg tall = textLine(1, 7, "", "<|t|ffffff|20|" + std::string(400, 'x') + ">");
    chat()->showMessage(tall);
    ASSERT_EQ(box->getLines().size(), 1u);
    box->removeFromParentAndCleanup(true);
    EXPECT_EQ(ChatFloatBox::openedView, nullptr);
}

TEST_F(ChatWorld, HeadBubblesGoToTheSpeakerOnTheMap) {
    PlayerBase* other = roleOnStage();
    std::vector<std::pair<RoleBase*, ChatBubble*>> shown;
    // Knows only id 7. The hero's bubble must therefore be found without this lookup, and id 8
    // stands for a player who is not on the map.
    ChatManager::setRoleFinder([&](int32_t id) -> RoleBase* { return id == 7 ? other : nullptr; });
    ChatManager::setHeadBubbleSink([&](RoleBase* role, ChatBubble* bubble) {
        shown.emplace_back(role, bubble);
        // Adding the bubble to the role makes the role hold a reference; the list itself stores
        // bare pointers and keeps nothing alive.
        role->addChild(bubble);
    });
    struct Case {
        const char* name;
        ChatMsg msg;
        RoleBase* expect;
    };
    // A null expectation means no bubble at all. The voice case has to stay last, because the
    // checks after the loop read the bubble it leaves in the list.
    const Case cases[] = {
        {"the hero", textLine(0, kHeroId, "Hero", "<|t|ffffff|20|hi>"), Hero::Instance()},
        {"a player on the map", textLine(4, 7, "Ann", "<|t|ffffff|20|hi>"), other},
        {"a player elsewhere", textLine(0, 8, "Cy", "<|t|ffffff|20|hi>"), nullptr},
        {"system channel 5", textLine(5, 7, "Ann", "<|t|ffffff|20|hi>"), nullptr},
        {"system channel 6", textLine(6, 7, "Ann", "<|t|ffffff|20|hi>"), nullptr},
        {"empty text", textLine(0, 7, "Ann", ""), nullptr},
        {"content of nothing but forged tags", textLine(0, 7, "Ann", "<|s|1|2>"), nullptr},
        {"voice without text", voiceLine(1, 7, "", ""), other},
    };
    for (const Case& c : cases) {
        shown.clear();
        ChatMsg m = c.msg;
        chat()->showMessage(m);
        if (!c.expect) {
            EXPECT_TRUE(shown.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].first, c.expect) << c.name;
        EXPECT_EQ(shown[0].second->getStyle(), kBubbleUp);
        EXPECT_FLOAT_EQ(shown[0].second->getLifeTime(), ChatManager::kHeadBubbleSeconds);
    }
    // The voice bubble shows the default voice text.
    ASSERT_EQ(shown.size(), 1u);
    ChatBubble* bubble = shown[0].second;
    bool defaultText = false;
    CCArray* children = bubble->getContentNode()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i))) defaultText |= label->getString() == std::string(defSoundText);
    }
    EXPECT_TRUE(defaultText);
    // Holds the bubble past its removal from the role, so that its parent can still be asked for
    // afterwards.
    bubble->retain();
    // At 45 frames a second, five seconds are 225 frames. The bubble must still be there after 220
    // and be gone after 230, which leaves a margin of five frames on both sides.
    stepFrames(45 * 5 - 5);
    EXPECT_EQ(bubble->getParent(), other);
    stepFrames(10);
    EXPECT_EQ(bubble->getParent(), nullptr) << "gone after five seconds";
    bubble->release();
}

// Eleven lines p0 to p10 arrive from partner 7. The stored history drops p0 to stay at ten, while
// the open window keeps all eleven bubbles, so the two limits are separate.
TEST_F(ChatWorld, PrivateLinesOpenAMinimisedBlinkingWindowAndKeepTenPerPartner) {
    for (int i = 0; i < 11; ++i) {
        ChatMsg m = textLine(8, 7, "Ann", "<|t|ffffff|20|p" + std::to_string(i) + ">", kHeroId);
        chat()->showMessage(m);
    }
    const std::deque<ChatMsg>* lines = chat()->loadSavedPrivateMsg(7);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), ChatManager::kMaxPrivateLines);
    EXPECT_EQ(lines->front().getContent(), "<|t|ffffff|20|p1>");
    EXPECT_EQ(lines->back().getContent(), "<|t|ffffff|20|p10>");
    // A partner without lines gives null rather than an empty list, so callers have to check
    // before using the result.
    EXPECT_EQ(chat()->loadSavedPrivateMsg(8), nullptr);

    ChatPrivate* window = windowOf(7);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), root());
    EXPECT_EQ(window->getTag(), 1);
    EXPECT_EQ(window->getTargetName(), "Ann");
    EXPECT_EQ(window->getChannelType(), 8);
    EXPECT_EQ(window->getViewState(), kChatPrivMin);
    EXPECT_TRUE(window->isShining());
    ASSERT_EQ(window->getMessages().size(), 11u) << "the first replayed on opening, ten added";
    EXPECT_EQ(window->getMessages().front()->getStyle(), kBubbleLeft);
    auto* name = dynamic_cast<CCRGBAProtocol*>(window->getNameLabel());
    ASSERT_NE(name, nullptr);
    // 15 frames are about 0.33 s, just past the first change at 0.3 s. The 14 frames after that
    // reach about 0.64 s, past the second change at 0.6 s, when the name is opaque again.
    stepFrames(15);
    EXPECT_EQ(name->getOpacity(), 150) << "blinks every 0.3 s";
    stepFrames(14);
    EXPECT_EQ(name->getOpacity(), 255);
    // Maximising counts as having seen the message: the blinking stops, and the name has to stay
    // opaque through the next 15 frames.
    window->setViewState(kChatPrivMax);
    EXPECT_FALSE(window->isShining());
    stepFrames(15);
    EXPECT_EQ(name->getOpacity(), 255);
    window->setViewState(kChatPrivMin);

    // The hero's answer is stored under the partner and shown on the right.
    ChatMsg mine = textLine(8, kHeroId, "Hero", "<|t|ffffff|20|yes>", 7);
    chat()->showMessage(mine);
    EXPECT_EQ(chat()->loadSavedPrivateMsg(7)->back().getContent(), "<|t|ffffff|20|yes>");
    EXPECT_EQ(window->getMessages().back()->getStyle(), kBubbleRight);

    // Written by the hero to someone without a window: the window is the partner's.
    ChatMsg first = textLine(9, kHeroId, "Hero", "<|t|ffffff|20|hello>", 12);
    chat()->showMessage(first);
    ASSERT_NE(windowOf(12), nullptr);
    EXPECT_EQ(windowOf(12)->getTargetId(), 12);
    // For a line the hero wrote, the window is keyed by the target; keyed by the sender, it would
    // have turned up here.
    EXPECT_EQ(windowOf(kHeroId), nullptr);
}

// Only incoming lines on channel 7 are refused. Partner 7 writes twice but is answered once,
// because the second line falls inside the refusal gap. Player 8's line already contains the
// refusal text and gets no answer, which keeps two refusing clients from replying to each other
// without end.
TEST_F(ChatWorld, RefusingPrivateChatAnswersOncePerPartnerAndShowsNothing) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());
    refuse(true);

    ChatMsg incoming = textLine(7, 7, "Ann", "<|t|ffffff|20|psst>", kHeroId);
    chat()->showMessage(incoming);
    ChatMsg again = textLine(7, 7, "Ann", "<|t|ffffff|20|hello?>", kHeroId);
    chat()->showMessage(again);
    // Another refusing player's answer is not answered back.
    ChatMsg theirRefusal = textLine(7, 8, "<|t|ccccff|20|Cy>", std::string("<|t|ccccff|20|Cy>") + refuseText, kHeroId);
    chat()->showMessage(theirRefusal);
    EXPECT_EQ(chat()->loadSavedPrivateMsg(7), nullptr);
    EXPECT_EQ(chat()->loadSavedPrivateMsg(8), nullptr);
    EXPECT_EQ(windowOf(7), nullptr);
    EXPECT_EQ(chat()->getSavedMessages()->count(), 0u);

    // Channels 8 and 9 and the hero's own channel-7 lines go through.
    ChatMsg system = textLine(8, 7, "Ann", "<|t|ffffff|20|gm>", kHeroId);
    ChatMsg nine = textLine(9, 9, "Dee", "<|t|ffffff|20|nine>", kHeroId);
    ChatMsg own = textLine(7, kHeroId, "Hero", "<|t|ffffff|20|mine>", 13);
    // Partner 7 ends up with exactly one stored line, the one from channel 8, which also shows
    // that the two refused lines were not stored late.
    for (ChatMsg* m : {&system, &nine, &own}) chat()->showMessage(*m);
    EXPECT_EQ(chat()->loadSavedPrivateMsg(7)->size(), 1u);
    EXPECT_EQ(chat()->loadSavedPrivateMsg(9)->size(), 1u);
    EXPECT_EQ(chat()->loadSavedPrivateMsg(13)->size(), 1u);

    // A minute later the partner hears the refusal again.
    CCDirector::sharedDirector()->advance(ChatManager::kRefusalGapMillis / 1000.0 + 1);
    // The clock has just moved one second past the refusal gap, so this repeated line brings the
    // second and last request the server should see.
    chat()->showMessage(again);

    ASSERT_TRUE(server.waitForRequests(2));
    std::vector<wire::Request> got = server.requests();
    // Waiting returns once two requests are there; the exact count then catches an extra one, such
    // as an answer to player 8.
    ASSERT_EQ(got.size(), 2u);
    const std::string heroName = "<|t|ccccff|20|Hero>";
    for (const wire::Request& r : got) {
        EXPECT_EQ(r.type, kChatSendReq);
        // The body is read in wire order: channel, text, target id, career. The position check at
        // the end makes sure that no bytes are left over.
        wire::Reader in(r.body);
        EXPECT_EQ(in.u8(), 7u) << "channel";
        EXPECT_EQ(in.str(), heroName + refuseText);
        EXPECT_EQ(static_cast<int32_t>(in.u32()), 7) << "back to the sender";
        EXPECT_EQ(in.u8(), 2u) << "the hero's career";
        EXPECT_TRUE(in.ok);
        EXPECT_EQ(in.pos, r.body.size());
    }
    link.stop();
}

// Channel 8 is used because its lines are stored even while private chat is refused. The refusing
// case can then check both that the clip is not queued and that the line itself still arrives.
TEST_F(ChatWorld, VoiceIsHandedOnForAutomaticPlaybackOnlyWhenItCanBeHeard) {
    struct Case {
        const char* name;
        bool refusing;
        int32_t sender;
        std::string data;
        bool played;
    };
    const Case cases[] = {
        {"another player's clip", false, 7, "speex", true},
        {"while refusing private chat", true, 7, "speex", false},
        {"the hero's own clip", false, kHeroId, "speex", false},
        {"sent without data", false, 7, "", false},
        {"larger than any clip", false, 7, std::string(SoundRecordeData::kMaxBytes + 1, 'x'), false},
    };
    for (const Case& c : cases) {
        refuse(c.refusing);
        // Starts each case with an empty queue, so a clip from the case before is not counted
        // again.
        TalkingRecordeManager::DestoryInstance();
        ChatMsg m = voiceLine(8, c.sender, c.data, "hi");
        // The hero's own clip is sent to 7 and the others to the hero, so in each case the line is
        // stored under partner 7, where the last check looks.
        m.setTargetId(c.sender == kHeroId ? 7 : kHeroId);
        chat()->showMessage(m);
        const auto& waiting = TalkingRecordeManager::share()->waitingSounds();
        ASSERT_EQ(waiting.size(), c.played ? 1u : 0u) << c.name;
        if (c.played) {
            EXPECT_EQ(waiting.front()->getSoundId(), 33);
            EXPECT_EQ(waiting.front()->getData(), c.data);
        }
        // showMessage also empties the voice data in the caller's message, and the stored line has
        // none either. Code that needs the bytes must take them before the call or from the queue.
        EXPECT_TRUE(m.getVoiceData().empty()) << c.name;
        EXPECT_TRUE(chat()->loadSavedPrivateMsg(7)->back().getVoiceData().empty()) << c.name;
    }
}

TEST_F(ChatWorld, ChannelsOutsideTheTableAreDropped) {
    // The values are one past the last channel, a negative one and the largest int8_t. The braces
    // give the list a single element type, which the range loop needs. The lines carry voice data,
    // so an unwanted clip would show up in the queue too.
    for (int8_t channel : {int8_t{10}, int8_t{-1}, int8_t{127}}) {
        ChatMsg m = voiceLine(channel, 7, "speex", "hi");
        chat()->showMessage(m);
    }
    EXPECT_EQ(chat()->getSavedMessages()->count(), 0u);
    EXPECT_EQ(chat()->loadSavedPrivateMsg(7), nullptr);
    EXPECT_EQ(chat()->getPrivates()->count(), 0u);
    EXPECT_TRUE(TalkingRecordeManager::share()->waitingSounds().empty());
}

TEST_F(ChatWorld, FocusGoesToTheFrontmostMaximisedWindow) {
    ChatMsg seven = textLine(7, 7, "Ann", "<|t|ffffff|20|a>", kHeroId);
    ChatMsg nine = textLine(9, 9, "Dee", "<|t|ffffff|20|b>", kHeroId);
    ChatMsg eight = textLine(8, 8, "Cy", "<|t|ffffff|20|c>", kHeroId);
    // The sending order sets the stacking: 7 opens first, then 9, then 8, which leaves 8 in front.
    // The windows open minimised, so two are maximised by hand afterwards.
    for (ChatMsg* m : {&seven, &nine, &eight}) chat()->showMessage(*m);
    windowOf(7)->setViewState(kChatPrivMax);
    windowOf(9)->setViewState(kChatPrivMax);
    // Target and state are reset so that the values checked next can only come from the focus
    // call.
    chat()->setCurTargetId(-1);
    chat()->setChatState(kChatPublic);

    chat()->focusOnFrontChatPrivateView();
    EXPECT_EQ(chat()->getCurTargetId(), 9) << "the minimised window 8 is frontmost but not a candidate";
    EXPECT_EQ(chat()->getChatState(), kChatPrivate9);

    windowOf(9)->setViewState(kChatPrivMin);
    chat()->focusOnFrontChatPrivateView();
    EXPECT_EQ(chat()->getCurTargetId(), 7);
    EXPECT_EQ(chat()->getChatState(), kChatPrivate7);

    // A window of channel 8 takes the focus but leaves the chat state alone.
    windowOf(8)->setViewState(kChatPrivMax);
    chat()->focusOnFrontChatPrivateView();
    EXPECT_EQ(chat()->getCurTargetId(), 8);
    // The state is still the one from window 7, so the target and the chat state can name
    // different windows; code reading one must not assume the other matches.
    EXPECT_EQ(chat()->getChatState(), kChatPrivate7);
}

TEST_F(ChatWorld, LeavingTheSceneEmptiesTheLinesButKeepsWindowsAndSendState) {
    ChatMsg pub = textLine(1, 7, "Ann", "<|t|ffffff|20|a>");
    ChatMsg priv = textLine(7, 7, "Ann", "<|t|ffffff|20|b>", kHeroId);
    chat()->showMessage(pub);
    chat()->showMessage(priv);
    chat()->setSendChannelType(2);
    chat()->setChatState(kChatPrivate9);
    // Clears the public lines and the private history together, while the window for partner 7,
    // the send channel and the chat state have to survive.
    chat()->clearMessages();
    EXPECT_EQ(chat()->getSavedMessages()->count(), 0u);
    EXPECT_EQ(chat()->loadSavedPrivateMsg(7), nullptr);
    EXPECT_NE(windowOf(7), nullptr);
    EXPECT_EQ(chat()->getSendChannelType(), 2);
    EXPECT_EQ(chat()->getChatState(), kChatPrivate9);
}

// The source fields have neutral names, so this test pins their meaning: text2 becomes the data
// format, text3 the spoken text and byte1 the duration of 6. The result has empty content and chat
// mode 1, the same form voiceLine builds.
TEST_F(ChatWorld, AVoiceBroadcastBecomesAVoiceLine) {
    VoiceMessage v;
    v.soundId = 44;
    v.channel = 2;
    v.senderId = 7;
    v.senderName = "Ann";
    v.text2 = "spx";
    v.voiceData = "bytes";
    v.text3 = "hey";
    v.byte1 = 6;
    v.value1 = -1;
    v.byte2 = 3;
    v.vipLevel = 2;
    ChatMsg m = ChatManager::fromVoice(v);
    EXPECT_EQ(m.getChannel(), 2);
    EXPECT_EQ(m.getSenderId(), 7);
    EXPECT_EQ(m.getSenderName(), "Ann");
    EXPECT_EQ(m.getContent(), "");
    EXPECT_EQ(m.getTargetId(), -1);
    EXPECT_EQ(m.getSendHeadId(), 0) << "the broadcast's head is not taken";
    EXPECT_EQ(m.getVipLevel(), 2);
    EXPECT_EQ(m.getChatMode(), 1);
    EXPECT_EQ(m.getVoiceDataFormat(), "spx");
    EXPECT_EQ(m.getVoiceData(), "bytes");
    EXPECT_EQ(m.getVoiceDuration(), 6);
    EXPECT_EQ(m.getVoiceContent(), "hey");
    EXPECT_EQ(m.getSoundId(), 44);
}

// A refusal one case saves is that case's own: the next case starts with no settings, and what it
// saves lands in its own writable folder (the settings store once kept the first case's file).
TEST_F(ChatWorld, ASavedRefusalStaysWithTheCaseThatSavedIt) {
    EXPECT_FALSE(player_setting_manager::shared()->is_deny(kSettingDenyChat));
    // The last argument asks for the setting to be saved, unlike the refuse helper; this is what
    // could leak into the next case.
    player_setting_manager::shared()->set_deny(kSettingDenyChat, true, true);
    DataCenter::shared()->setStringForKey("first", "chatCaseMark");
    EXPECT_TRUE(std::filesystem::is_regular_file(resourceRoot() + "writable/UserDefault.xml"));
}

// Declared right after the case that saves, since gtest runs the tests of a suite in that order by
// default. Run alone it has no earlier save to find, so it checks the separation only together
// with its neighbour.
TEST_F(ChatWorld, TheNextCaseFindsNoRefusalSaved) {
    EXPECT_FALSE(player_setting_manager::shared()->is_deny(kSettingDenyChat)) << "a setting of the case before";
    EXPECT_EQ(DataCenter::shared()->getStringForKey("chatCaseMark"), "") << "a setting of the case before";
    player_setting_manager::shared()->set_deny(kSettingDenyChat, true, true);
    EXPECT_TRUE(std::filesystem::is_regular_file(resourceRoot() + "writable/UserDefault.xml"));
}

}  // namespace
