/*
 * Drives the chat input bar as a player would, by typing, picking faces and items, and holding the
 * speak button, then checks the bytes that reach a test server. The fixture supplies a hero, whose
 * gang, team and career decide which channels are open and what a line carries. The round-trip
 * test follows a voice clip from a WAV file through Speex, the server and the receive queue to an
 * output WAV. The two DesktopVoice tests at the end need no fixture: they check which WAV files
 * are accepted and which samples reach SDL's audio output.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <chrono>
#include <thread>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "VoiceRelay.h"
#include "WireCodec.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "core/CCArray.h"
#include "features/items/BagDataManager.h"
#include "features/social/ChatInputBox.h"
#include "features/social/ChatItemLayer.h"
#include "features/social/ChatManager.h"
#include "features/social/SpeexCodec.h"
#include "features/social/TalkingRecordeManager.h"
#include "app/media_manager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "net/decoders/Wire.h"
#include "net/MessageUpdate.h"
#include "net/NetworkLogic.h"
#include "net/RecvQueue.h"
#include "net/handlers/MessageHandler.h"
#include "shell/DesktopShell.h"
#include "shell/DesktopVoice.h"
#include "startup/VoiceDevice.h"
#include "support/ConnectedServer.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/InputBar.h"
#include "ui/widgets/SoundLabel.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "support/Eventually.h"

USING_NS_CC;

namespace {

constexpr int32_t kHeroId = 100;
constexpr uint32_t kChatSendReq = 0x00002019u;
constexpr uint32_t kAddChatItemReq = 0x00000927u;
// The channel's name in the shipped table.
std::string channelName(int channel) { return Strings::shared()->strForKey("chatChannel", channel); }

// Works on whole pieces, so a piece of several bytes is repeated without being split.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

struct SentLine {
    uint8_t channel = 0;
    std::string content;
    int32_t target = 0;
    uint8_t head = 0;
};

// Reads the fields in wire order and then checks that the body is used up, so a field too many
// fails as surely as one too few. The target is sent as an unsigned number, and the cast turns
// 0xFFFFFFFF back into -1, the value of a line without a target.
SentLine readLine(const wire::Request& r) {
    wire::Reader in(r.body);
    SentLine line;
    line.channel = in.u8();
    line.content = in.str();
    line.target = static_cast<int32_t>(in.u32());
    line.head = in.u8();
    EXPECT_TRUE(in.ok);
    EXPECT_EQ(in.pos, r.body.size());
    return line;
}

class ChatInputWorld : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setName("Hero");
        // This career comes back as the head field of the lines the hero sends, which later checks
        // expect to be 2.
        record->setCareer(2);
        record->setVipLevel(0);
        Hero::makeInstance(std::move(record));
        // The hooks are set once the hero exists and before a test opens a bar.
        TalkingRecordeManager::installVoiceHooks();
    }
    // The nodes are removed before the managers they work with are destroyed, and the base class
    // ends last.
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        InputBar::purgeShared();
        // A test may have installed functions that refer to its own local variables, which are
        // gone by now. The empty device replaces them.
        TalkingRecordeManager::setVoiceDevice({});
        SpeexCodec::DestoryInstance();
        media_manager::DestoryInstance();
        ChatManager::DestoryInstance();
        TalkingRecordeManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        AlertView::DestoryInstance();
        TipsCenter::DestoryInstance();
        DataCenter::DestoryInstance();
        player_setting_manager::DestoryInstance();
        Hero::clearInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // Uses EXPECT because a gtest ASSERT cannot leave a function that returns a value. The caller
    // has to check for null. The bar belongs to the root, which keeps it alive.
    ChatInputBox* openBar() {
        ChatInputBox* bar = ChatInputBox::createCCBNode();
        EXPECT_NE(bar, nullptr);
        if (!bar) return nullptr;
        root()->addChild(bar, 1);
        stepFrames(1);
        return bar;
    }
    // Sends one byte per call, as single key presses. Text of several bytes per character would be
    // split, so the tests type plain ASCII here and pass accented text through inputFinished.
    void type(ChatInputBox* bar, const std::string& text) {
        for (char c : text) bar->onTextFieldInsertText(&c, 1);
    }
    // A label of another type yields an empty string, which fails a comparison with a channel name
    // instead of crashing.
    std::string channelShown(ChatInputBox* bar) {
        auto* label = dynamic_cast<CCLabelBMFont*>(bar->getChannelLabel());
        return label ? label->getString() : "";
    }
    // Gives tests write access to the live hero record, so they can change gang and team after
    // SetUp.
    PlayerBattleAgent* hero() { return const_cast<PlayerBattleAgent*>(Hero::Instance()->getInfo()); }
    ChatManager* chat() { return ChatManager::shared(); }
};

TEST_F(ChatInputWorld, EnteringTakesTheSendChannelAndStoresTheMissingSetting) {
    struct Case {
        const char* name;
        int sendChannel;
        int chatState;
        bool gang;
        bool team;
        int expectChannel;
        std::string expectLabel;
    };
    // Channels 3 and 4 fall back to 0 when the hero has no gang or no team. In the private case
    // the stored channel stays 2 and only the label shows channel 7.
    const Case cases[] = {
        {"world", 0, kChatPublic, false, false, 0, channelName(0)},
        {"trade", 2, kChatPublic, false, false, 2, channelName(2)},
        {"gang without a gang", 3, kChatPublic, false, false, 0, channelName(0)},
        {"gang with a gang", 3, kChatPublic, true, false, 3, channelName(3)},
        {"team without a team", 4, kChatPublic, false, false, 0, channelName(0)},
        {"team with a team", 4, kChatPublic, false, true, 4, channelName(4)},
        {"private chat", 2, kChatPrivate7, false, false, 2, channelName(7)},
    };
    for (const Case& c : cases) {
        chat()->setSendChannelType(c.sendChannel);
        chat()->setChatState(c.chatState);
        hero()->setGangName(c.gang ? "Wolves" : "");
        hero()->setTeamMark(c.team ? 1 : 0);
        // The bar takes its channel when it opens, so the states are set first and each case opens
        // a new bar.
        ChatInputBox* bar = openBar();
        ASSERT_NE(bar, nullptr) << c.name;
        EXPECT_EQ(ChatInputBox::openedView, bar) << c.name;
        EXPECT_EQ(bar->getChannel(), c.expectChannel) << c.name;
        EXPECT_EQ(channelShown(bar), c.expectLabel) << c.name;
        EXPECT_EQ(bar->getChoosedChannelId(), 0) << c.name;
        bar->removeFromParentAndCleanup(true);
        EXPECT_EQ(ChatInputBox::openedView, nullptr) << c.name;
    }
    // The default given here is -1, so reading 0 proves that the key was written and not merely
    // absent.
    EXPECT_EQ(DataCenter::shared()->getValueForKey(ChatInputBox::kSendChannelKey, -1), 0) << "stored as 0 when missing";
}

TEST_F(ChatInputWorld, TextIsCappedAtFiftyCharactersAndSystemInputIsClippedOnCharacterBoundaries) {
    ChatInputBox* bar = openBar();
    ASSERT_NE(bar, nullptr);
    type(bar, std::string(10, 'a'));
    ASSERT_EQ(bar->getPieces()->count(), 1u) << "typing grows one text piece";
    EXPECT_EQ(bar->getCharCount(), 10);
    EXPECT_GT(bar->getNextX(), 0);

    // The system input bar's text replaces the last text piece; 52 two-byte characters keep 50.
    const std::string accented = "\xC3\xBC";
    // 52 characters are 104 bytes, and the 50 that stay are 100 bytes. A limit counted in bytes
    // would have kept 25.
    bar->inputFinished(repeat(accented, 52));
    ASSERT_EQ(bar->getPieces()->count(), 1u);
    // The checks further down read this same label again, so later edits must change the piece in
    // place and not replace it.
    auto* label = dynamic_cast<CCLabelTTF*>(bar->getPieces()->objectAtIndex(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->getString()), repeat(accented, 50));
    EXPECT_EQ(bar->getCharCount(), ChatInputBox::kMaxChars);

    // Full: the next typed character is refused.
    type(bar, "b");
    EXPECT_EQ(std::string(label->getString()), repeat(accented, 50));
    EXPECT_EQ(bar->getCharCount(), ChatInputBox::kMaxChars);

    // A shorter edit gives the characters back.
    bar->inputFinished("hey");
    EXPECT_EQ(bar->getCharCount(), 3);
    // Three characters are in the bar, so 47 of the 48 typed ones fit and the last is refused.
    type(bar, std::string(48, 'c'));
    EXPECT_EQ(bar->getCharCount(), 50);
    EXPECT_EQ(std::string(label->getString()), "hey" + std::string(47, 'c'));

    // A line feed never enters the text.
    type(bar, "\n");
    EXPECT_EQ(bar->getCharCount(), 50);
    EXPECT_EQ(bar->getPieces()->count(), 1u);
}

TEST_F(ChatInputWorld, FacesAndItemLinksAreCappedAndTheLineGoesOutEscapedInInputOrder) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());
    BagDataManager* bag = BagDataManager::shared();
    Article sword;
    sword.setId(5);
    // The name contains the characters that delimit markup in a chat line. Each of <, | and > must
    // go out as a dot, which turns it into "Sword..x.".
    sword.setName("Sword<|x>");
    sword.setColorType(3);
    bag->addNormalArticle(sword);
    std::vector<long long> ids;
    // Four links for a limit of three, each with an id too large for 32 bits, so a shortened id
    // would show in the requests.
    for (long long id : {9000000001LL, 9000000002LL, 9000000003LL, 9000000004LL}) {
        auto* item = new Item();
        item->itemId = id;
        item->articleId = 5;
        item->count = 1;
        bag->addItem(item);
        ids.push_back(id);
    }
    bag->setItemIdsInContainer(kContainerBag, ids);

    chat()->setSendChannelType(1);
    ChatInputBox* bar = openBar();
    ASSERT_NE(bar, nullptr);
    for (int face : {1, 2, 3, 4, 5, 6}) bar->choosedFace(face);
    EXPECT_EQ(bar->getFaceCount(), ChatInputBox::kMaxFaces) << "the sixth face is refused";
    bar->choosedFace(99);
    EXPECT_EQ(bar->getPieces()->count(), 5u) << "a face without a picture adds nothing";
    for (long long id : ids) bar->choosedArticleItem(id);
    bar->choosedArticleItem(777);
    EXPECT_EQ(bar->getItemCount(), ChatInputBox::kMaxItemLinks) << "the fourth link and an unknown item are refused";
    // Typed text that looks like a markup tag must arrive as plain text, with its delimiters
    // turned into dots like those of the item name.
    type(bar, "<|t|ff0000|99|big>");
    // Five faces, three item links and one text piece, since the typed characters all join the
    // same piece.
    ASSERT_EQ(bar->getPieces()->count(), 9u);

    bar->sendMessage();
    const ccColor3B quality = BagDataManager::getTypeColor(3);
    // Six hex digits and the terminating zero take seven of the eight bytes.
    char colour[8];
    std::snprintf(colour, sizeof colour, "%02x%02x%02x", quality.r, quality.g, quality.b);
    std::string expect = "<|i|0.5|f1><|i|0.5|f2><|i|0.5|f3><|i|0.5|f4><|i|0.5|f5>";
    // A link carries the colour of the article's quality, then the item id, then the name in
    // brackets.
    for (int i = 0; i < 3; ++i) expect += "<|a|" + std::string(colour) + "|20|" + std::to_string(ids[size_t(i)]) + "|[Sword..x.]>";
    expect += "<|t|ffffff|20|..t.ff0000.99.big.>";

    // One request for the line and one for each of the three links.
    ASSERT_TRUE(server.waitForRequests(4));
    std::vector<wire::Request> got = server.requests();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].type, kChatSendReq);
    SentLine line = readLine(got[0]);
    EXPECT_EQ(line.channel, 1u);
    EXPECT_EQ(line.content, expect);
    EXPECT_EQ(line.target, -1);
    EXPECT_EQ(line.head, 2u);
    // The item requests follow the line in the order the links were added, so request 1 belongs to
    // ids[0].
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(got[i].type, kAddChatItemReq);
        wire::Reader in(got[i].body);
        EXPECT_EQ(static_cast<long long>(in.u64()), ids[i - 1]);
        EXPECT_TRUE(in.ok);
    }
    // Shown at once and the bar starts over.
    EXPECT_EQ(chat()->getSavedMessages()->count(), 1u);
    EXPECT_EQ(bar->getPieces()->count(), 0u);
    EXPECT_EQ(bar->getCharCount() + bar->getFaceCount() + bar->getItemCount(), 0);
    EXPECT_EQ(bar->getNextX(), 0);
    // Sending cleared the bar, so this second call has nothing to send. The total is read after
    // the link has stopped and must still be four.
    bar->sendMessage();
    link.stop();
    EXPECT_EQ(server.requests().size(), 4u) << "an empty bar sends nothing";
}

TEST_F(ChatInputWorld, PrivateStatesSendToTheCurrentTargetAndLockTheChannelButton) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());
    struct Case {
        const char* name;
        int state;
        uint8_t channel;
    };
    const Case cases[] = {{"private on 7", kChatPrivate7, 7}, {"private on 9", kChatPrivate9, 9}};
    // The server keeps its requests across both cases, so the number to wait for grows with each
    // line sent.
    size_t sent = 0;
    for (const Case& c : cases) {
        chat()->setChatState(c.state);
        chat()->setCurTargetId(42);
        ChatInputBox* bar = openBar();
        ASSERT_NE(bar, nullptr);
        type(bar, "hi");
        bar->sendMessage();
        ++sent;
        ASSERT_TRUE(server.waitForRequests(sent)) << c.name;
        SentLine line = readLine(server.requests().back());
        EXPECT_EQ(line.channel, c.channel) << c.name;
        EXPECT_EQ(line.target, 42) << c.name;
        bar->removeFromParentAndCleanup(true);
    }
    link.stop();

    chat()->setChatState(kChatPrivate7);
    ChatInputBox* bar = openBar();
    ASSERT_NE(bar, nullptr);
    // menuClicked tells the buttons apart by the sender's tag, so a bare node with the right tag
    // is enough.
    CCNode* channelButton = CCNode::create();
    channelButton->setTag(ChatInputBox::kButtonChannel);
    bar->menuClicked(channelButton);
    EXPECT_EQ(bar->getChannelMenu(), nullptr) << "no channel menu in a private window";
    bar->chatInPrivateMode(false);
    EXPECT_EQ(channelShown(bar), channelName(0));
    bar->chatInPrivateMode(true);
    EXPECT_EQ(channelShown(bar), channelName(7));
}

TEST_F(ChatInputWorld, GangAndTeamChannelsNeedAGangAndATeam) {
    ChatInputBox* bar = openBar();
    ASSERT_NE(bar, nullptr);
    // The hero has neither a gang nor a team at this point. Both choices are turned down, each
    // with its own alert, and the alerts queue up in that order.
    bar->choosedChannel(3);
    bar->choosedChannel(4);
    EXPECT_EQ(bar->getChannel(), 0) << "refused with an alert";
    std::vector<std::string> alerts;
    for (const AlertMsg& msg : AlertView::Instance()->queue()) alerts.push_back(msg.text);
    EXPECT_EQ(alerts, (std::vector<std::string>{shippedText("dontHaveGang"), shippedText("dontHaveTeam")}));
    // If the shipped texts were missing, both sides of the comparison above could be empty and
    // still match. This check rules that out for the first one.
    EXPECT_FALSE(alerts.empty() || alerts.front().empty()) << "the shipped texts say why";
    // A refused choice must not reach ChatManager either, or the next bar would open on it.
    EXPECT_EQ(chat()->getSendChannelType(), 0);
    // Any mark other than 0 has counted as a team in these tests. The choice then reaches the bar,
    // ChatManager, the label and the stored setting together.
    hero()->setTeamMark(2);
    bar->choosedChannel(4);
    EXPECT_EQ(bar->getChannel(), 4);
    EXPECT_EQ(chat()->getSendChannelType(), 4);
    EXPECT_EQ(channelShown(bar), channelName(4));
    EXPECT_EQ(DataCenter::shared()->getValueForKey(ChatInputBox::kSendChannelKey, -1), 4);
}

TEST_F(ChatInputWorld, ThePickerTogglesByKindAndListsTheBag) {
    BagDataManager* bag = BagDataManager::shared();
    // -1 marks an empty place in the bag, so the picker should list 31 and 32 side by side.
    std::vector<long long> ids = {-1, 31, -1, 32};
    bag->setItemIdsInContainer(kContainerBag, ids);
    ChatInputBox* bar = openBar();
    ASSERT_NE(bar, nullptr);
    CCNode* button = CCNode::create();
    button->setTag(ChatInputBox::kButtonFaces);
    bar->menuClicked(button);
    ChatItemLayer* picker = bar->getPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getItemsType(), kChatItemFace);
    EXPECT_EQ(picker->numberOfCellsInPageView(picker->getGrid()), ChatItemLayer::kPageCells);
    EXPECT_GE(picker->getContentSize().height, ChatItemLayer::kMinHeight - ChatItemLayer::kTopMargin);

    // The same node is used again with another tag, which changes the kind of picker asked for. A
    // click with the tag of the kind already shown closes the picker.
    button->setTag(ChatInputBox::kButtonItems);
    bar->menuClicked(button);
    ASSERT_EQ(bar->getPicker(), picker) << "the other kind reloads the same picker";
    EXPECT_EQ(picker->getItemsType(), kChatItemBag);
    EXPECT_EQ(picker->getItemIds(), (std::vector<int64_t>{31, 32})) << "empty places are skipped";
    // A page keeps its full number of cells although the bag holds only two items.
    EXPECT_EQ(picker->numberOfCellsInPageView(picker->getGrid()), ChatItemLayer::kPageCells);

    bar->menuClicked(button);
    EXPECT_EQ(bar->getPicker(), nullptr) << "the same kind closes it";

    // Voice mode: no picker, the speak button instead of the text controls.
    bar->changeChatMode();
    EXPECT_EQ(bar->getChatType(), kChatTypeVoice);
    EXPECT_FALSE(bar->getWriteView()->isVisible());
    EXPECT_TRUE(bar->getSpeekBtn()->isVisible());
    // The picker belongs to writing, so in voice mode the same click opens nothing.
    bar->menuClicked(button);
    EXPECT_EQ(bar->getPicker(), nullptr);
    bar->changeChatMode();
    EXPECT_TRUE(bar->getWriteView()->isVisible());
}

TEST_F(ChatInputWorld, HoldingTheSpeakButtonRecordsAndSendsClipsOfTwoSecondsOrMore) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());
    constexpr uint32_t kVoiceSendReq = 0x0000201Bu;
    std::string microphone;
    int recordings = 0;
    // The first function counts the starts. The second returns whatever microphone holds when it
    // is called, so each case picks its clip by filling that string beforehand. Both refer to
    // locals of this test.
    TalkingRecordeManager::setVoiceDevice({[&] { ++recordings; }, [&] { return microphone; }, {}, {}});
    chat()->setSendChannelType(2);
    ChatInputBox* bar = openBar();
    ASSERT_NE(bar, nullptr);
    bar->changeChatMode();
    const CCSize speek = bar->getSpeekBtn()->getContentSize();
    const CCPoint onButton = bar->getSpeekBtn()->convertToWorldSpace(CCPoint(speek.width / 2, speek.height / 2));
    // Straight above or below the button at height 600, off the button, so letting go there
    // cancels the clip.
    const CCPoint away(onButton.x, 600);

    struct Case {
        const char* name;
        int frames;  // 20 Speex bytes each
        bool releaseOnButton;
        int holdFrames;
        bool sent;
        int duration;
    };
    // 99 frames are 1980 bytes and count as too short, while 104 frames are 2080 bytes and go out
    // as 2 seconds. Ten frames of holding are 0.22 seconds, past the delay of 0.2, and three are
    // about 0.07. In the last case no start is counted, yet letting go on the button still fetches
    // the device's clip and sends it.
    const Case cases[] = {
        {"1.9 s of speech", 99, true, 10, false, 0},
        {"2 s of speech", 104, true, 10, true, 2},
        {"released elsewhere", 200, false, 10, false, 0},
        {"released before the recording started", 200, true, 3, true, 4},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        microphone.assign(static_cast<size_t>(c.frames) * SpeexCodec::kFrameBytes, '\0');
        // The counter runs on across the cases, so only its growth says whether this case started
        // a recording.
        const int before = recordings;
        touch().down(0, onButton);
        EXPECT_TRUE(bar->isSpeeking()) << c.name;
        stepFrames(c.holdFrames);
        EXPECT_EQ(recordings - before, c.holdFrames >= 10 ? 1 : 0) << c.name << ": the recording starts after 0.2 s";
        EXPECT_EQ(bar->getRecordOverlay() != nullptr, c.holdFrames >= 10) << c.name;
        touch().up(0, c.releaseOnButton ? onButton : away);
        EXPECT_FALSE(bar->isSpeeking()) << c.name;
        EXPECT_EQ(bar->getRecordOverlay(), nullptr) << c.name;
        // A case that must send nothing is not waited for. A clip sent by mistake would still show
        // up in the total compared at the end.
        if (c.sent) ++sent;
        if (c.sent) {
            ASSERT_TRUE(server.waitForRequests(sent)) << c.name;
            const std::vector<wire::Request> got = server.requests();
            const wire::Request& r = got.back();
            EXPECT_EQ(r.type, kVoiceSendReq);
            wire::Reader in(r.body);
            EXPECT_EQ(in.u8(), 2u) << c.name << ": the bar's channel";
            EXPECT_EQ(in.str(), "pcm");
            EXPECT_EQ(bar->getUserRecorde().getPlayTime(), c.duration) << c.name;
        }
    }

    // Twenty seconds end the recording by themselves and send it.
    microphone.assign(1100u * SpeexCodec::kFrameBytes, '\0');
    touch().down(0, onButton);
    // With a delay of 0.2 and a limit of 20 seconds this is about 911 frames, just past the point
    // where the recording ends.
    stepFrames(static_cast<int>((ChatInputBox::kRecordDelay + ChatInputBox::kRecordLimit) * 45) + 2);
    EXPECT_FALSE(bar->isSpeeking());
    ++sent;
    ASSERT_TRUE(server.waitForRequests(sent));
    // The microphone returns 22000 bytes here, more than the limit allows, and the clip is still
    // reported as 20 seconds.
    EXPECT_EQ(bar->getUserRecorde().getPlayTime(), 20);
    touch().up(0, onButton);
    link.stop();
    EXPECT_EQ(server.requests().size(), sent) << "the late release sends nothing more";
}

// A 440 Hz tone of that many samples as a voice WAV file.
std::string toneWav(size_t samples) {
    WavHead head;
    // A sample takes two bytes, so the header must announce twice the number of samples.
    head.setSize(static_cast<uint32_t>(samples * 2));
    std::string wav(reinterpret_cast<const char*>(head.bytes()), WavHead::kSize);
    for (size_t i = 0; i < samples; ++i) {
        // At 8000 samples a second, a 440 Hz cycle spans about 18 samples. The peak of 8000 stays
        // well inside the 16-bit range of 32767.
        const auto v = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265358979 * 440 * static_cast<double>(i) / 8000));
        // WAV stores the low byte of a sample first.
        wav.push_back(static_cast<char>(v & 0xFF));
        wav.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    return wav;
}

// Returns the mean square of the samples, so clips of slightly different length can be compared. A
// sine with a peak of 8000 gives about 32 million. Less than one sample gives 0, and an odd last
// byte is ignored.
double energy(const std::string& pcm) {
    double sum = 0;
    for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
        // The bytes go through unsigned char first, otherwise a low byte of 0x80 or more would
        // extend its sign over the high byte.
        const auto v = static_cast<int16_t>(static_cast<unsigned char>(pcm[i]) | static_cast<unsigned char>(pcm[i + 1]) << 8);
        sum += static_cast<double>(v) * v;
    }
    return pcm.size() >= 2 ? sum / static_cast<double>(pcm.size() / 2) : 0;
}

// The first voice mark among a chat line's nodes.
SoundLabel* voiceMark(CCNode* node) {
    // Searches depth first and checks the node itself before its children, so the mark may be
    // nested at any depth. A node without children can have a null array.
    if (!node) return nullptr;
    if (auto* mark = dynamic_cast<SoundLabel*>(node)) return mark;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (SoundLabel* mark = voiceMark(static_cast<CCNode*>(children->objectAtIndex(i)))) return mark;
    }
    return nullptr;
}

// The PCM of a WAV file the speaker wrote, checked against the tone recorded: as long, and with
// much of its energy (Speex keeps a tone; silence or noise bursts would not).
void expectTonePlayed(const std::string& path, const std::string& tone, const char* what) {
    // The limit is one megabyte, and three seconds of sound need only about 48000 bytes.
    std::string played;
    ASSERT_TRUE(shell::readWholeFile(path, 1u << 20, played)) << what;
    std::string error;
    const std::string pcm = shell::pcmOfWav(played, error);
    ASSERT_FALSE(pcm.empty()) << what << ": " << error;
    const std::string original = shell::pcmOfWav(tone, error);
    // The tolerance is 800 bytes, or 50 milliseconds of sound, which leaves room for the codec's
    // whole frames.
    EXPECT_NEAR(static_cast<double>(pcm.size()), static_cast<double>(original.size()), 8000.0 * 2 * 0.05)
        << what << ": three seconds come back";
    const double kept = energy(pcm) / energy(original);
    EXPECT_GT(kept, 0.3) << what;
    EXPECT_LT(kept, 3.0) << what;
}

TEST_F(ChatInputWorld, AVoiceClipMakesARoundTripFromAWavFileThroughSpeexAndTheServerToAWavFile) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // The relay speaks as the hero at first, sends lines back without their sound bytes, and
    // numbers the clips from 500.
    VoiceRelay relay(link.server, {kHeroId, "Hero", 0}, false, 500);
    relay.attach();
    MessageHandler handler;
    // The network layer keeps a pointer to this local handler, so it has to be cleared before the
    // test returns.
    NetworkLogic::setHandler(&handler);
    MessageUpdate* pump = MessageUpdate::create();
    ASSERT_NE(pump, nullptr);
    // create() returns an autoreleased object and no node owns this one, so it would disappear
    // while frames are stepped. The release near the end balances this retain.
    pump->retain();
    const std::string in = resourceRoot() + "voice_in.wav";
    const std::string out = resourceRoot() + "voice_out.wav";
    const std::string tone = toneWav(3 * 8000);
    writeFile("voice_in.wav", tone);
    shell::DesktopShell& desktop = shell::DesktopShell::shared();
    // The desktop shell is shared by the whole process, so its settings are saved here and put
    // back at the end.
    const shell::DesktopShellSettings before = desktop.settings();
    shell::DesktopShellSettings settings = before;
    settings.voiceRecordWav = in;
    settings.voicePlayWav = out;
    settings.soundDevice = false;
    desktop.setSettings(settings);
    desktop.clearCalls();
    connectVoiceDevice();

    // Held for three seconds on the speak button: recorded from the file, encoded and sent.
    chat()->setSendChannelType(2);
    ChatInputBox* bar = openBar();
    ASSERT_NE(bar, nullptr);
    bar->changeChatMode();
    const CCSize speek = bar->getSpeekBtn()->getContentSize();
    const CCPoint onButton = bar->getSpeekBtn()->convertToWorldSpace(CCPoint(speek.width / 2, speek.height / 2));
    touch().down(0, onButton);
    // 20 frames are 0.44 seconds, enough to pass the start delay. The clip's length comes from the
    // file and not from the time held, which is why three seconds are expected below.
    stepFrames(20);
    touch().up(0, onButton);
    EXPECT_EQ(desktop.callsOf("startTalkRecord").size(), 1u);
    EXPECT_EQ(desktop.callsOf("endTalkRecord").size(), 1u);
    // A copy, because the bar records a second clip later in this test.
    const SoundRecordeData clip = bar->getUserRecorde();
    ASSERT_FALSE(clip.empty()) << "the file's samples were encoded";
    EXPECT_EQ(clip.getPlayTime(), 3);

    // The server reads the request by its layout and keeps the clip under a sound id of its own.
    ASSERT_TRUE(link.server.waitForRequests(1));
    EXPECT_EQ(link.server.requests().back().type, VoiceRelay::kVoiceSendReq);
    ASSERT_TRUE(relay.waitForClips(1)) << "malformed requests: " << relay.malformed();
    std::map<int32_t, VoiceRelay::Clip> kept = relay.clips();
    ASSERT_EQ(kept.count(500), 1u);
    const VoiceRelay::Clip& sent = kept[500];
    EXPECT_EQ(std::string(sent.bytes.begin(), sent.bytes.end()), clip.getData()) << "every Speex byte, counted right";
    EXPECT_EQ(sent.format, "pcm");
    EXPECT_EQ(sent.channel, 2u);
    EXPECT_EQ(sent.duration, 3u);
    EXPECT_EQ(sent.target, -1);
    EXPECT_EQ(sent.head, 2u) << "the hero's career";

    // Its line comes back to the channel without the bytes: the hero's own line, with a voice mark.
    ASSERT_TRUE(NetworkLogic::recvQueue()->waitForPending(1, 60000));
    stepFrames(1);
    ASSERT_GT(chat()->getSavedMessages()->count(), 0u);
    auto* line = static_cast<CCNode*>(chat()->getSavedMessages()->lastObject());
    SoundLabel* mark = voiceMark(line);
    ASSERT_NE(mark, nullptr) << "the voice line shows its mark";
    EXPECT_TRUE(desktop.callsOf("playSound").empty()) << "nothing played before the mark is touched";

    // Touching the mark asks the server for the bytes; the answer plays into the output file.
    line->setPosition(CCPoint(100, 400));
    root()->addChild(line, 5);
    stepFrames(1);
    const CCSize markSize = mark->getContentSize();
    touch().tap(mark->convertToWorldSpace(CCPoint(markSize.width / 2, markSize.height / 2)));
    ASSERT_TRUE(link.server.waitForRequests(2));
    const wire::Request ask = link.server.requests().back();
    EXPECT_EQ(ask.type, VoiceRelay::kVoiceDataReq);
    wire::Reader askBody(ask.body);
    EXPECT_EQ(askBody.u32(), 500u);
    ASSERT_TRUE(NetworkLogic::recvQueue()->waitForPending(1, 60000));
    stepFrames(1);
    ASSERT_EQ(desktop.callsOf("playSound").size(), 1u);
    expectTonePlayed(out, tone, "asked for");
    EXPECT_EQ(TalkingRecordeManager::share()->getCurSound().getSoundId(), 500);
    line->removeFromParentAndCleanup(true);

    // Another player's clip comes with its bytes and plays at once, without asking.
    std::filesystem::remove(out);
    // The sender must differ from the hero, because the hero's own line above came back without
    // being played.
    relay.setSpeaker({kHeroId + 1, "Other", 3});
    relay.setBroadcastBytes(true);
    touch().down(0, onButton);
    stepFrames(20);
    touch().up(0, onButton);
    ASSERT_TRUE(link.server.waitForRequests(3));
    ASSERT_TRUE(NetworkLogic::recvQueue()->waitForPending(1, 60000));
    stepFrames(1);
    ASSERT_EQ(desktop.callsOf("playSound").size(), 2u);
    expectTonePlayed(out, tone, "broadcast with its bytes");
    EXPECT_EQ(TalkingRecordeManager::share()->getCurSound().getSoundId(), 501);
    EXPECT_NE(TalkingRecordeManager::share()->findSoundById(501), nullptr) << "kept for a later touch";
    // The third request was the upload of this clip, so no request for its bytes followed.
    EXPECT_EQ(link.server.requests().size(), 3u) << "no bytes asked for";
    EXPECT_EQ(relay.malformed(), 0) << "every request held exactly its fields";
    EXPECT_EQ(link.server.malformedFrames(), 0) << "and every frame its length";

    TalkingRecordeManager::share()->stopPlay();
    EXPECT_FALSE(desktop.callsOf("stopPlay").empty()) << "stopping reaches the speaker";
    // The pump and the handler go before the link stops and before the local handler leaves scope.
    pump->release();
    NetworkLogic::setHandler(nullptr);
    link.stop();
    desktop.setSettings(before);
    desktop.clearCalls();
}

TEST(DesktopVoice, ARecordingFileMustBeAVoiceWav) {
    std::string error;
    // 800 samples of two bytes each, with the header removed.
    EXPECT_EQ(shell::pcmOfWav(toneWav(800), error).size(), 1600u);
    struct Case {
        const char* name;
        std::string wav;
    };
    std::string stereo = toneWav(800);
    // Byte 22 of a WAV header holds the number of channels.
    stereo[22] = 2;
    std::string truncated = toneWav(800);
    // The header still announces 1600 bytes of sound, far more than the 200 bytes left in all.
    truncated.resize(200);
    std::string fast = toneWav(800);
    // Bytes 24 and 25 hold the low half of the sample rate, low byte first: 0xAC44 is 44100. The
    // high half is already zero.
    fast[24] = 0x44;
    fast[25] = static_cast<char>(0xAC);
    const Case cases[] = {
        {"empty", ""}, {"not RIFF", std::string(64, 'x')}, {"stereo", stereo}, {"truncated data", truncated},
        {"44.1 kHz", fast}, {"header only", toneWav(0)},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so an old message cannot pass for a new one.
        error.clear();
        EXPECT_TRUE(shell::pcmOfWav(c.wav, error).empty()) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

// The desktop's sound device through SDL's file-writing audio driver: what SDL hands the device
// lands in a raw file, so the test sees the samples that would reach the speaker.
TEST(DesktopVoice, ThePlayedClipsSamplesReachTheSoundDevice) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time from writing to one file.
    const fs::path device = fs::temp_directory_path() / ("voice-device-" + std::to_string(getpid()) + ".raw");
    fs::remove(device);
    // SDL reads these variables when its audio starts, so they are set before the shell exists.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
    shell::DesktopShellSettings settings;
    settings.soundDevice = true;
    shell::DesktopShell speaker(settings);

    const std::string wav = toneWav(2000);
    std::string error;
    const std::string pcm = shell::pcmOfWav(wav, error);
    ASSERT_EQ(pcm.size(), 4000u) << error;
    speaker.playSound(wav);
    // SDL's audio thread writes its first buffer (the whole clip and then silence) at once.
    std::error_code ec;
    // While the file does not exist, file_size returns the largest possible number, which would
    // pass the size test. The check of ec, made after the call, turns that case down.
    testwait::eventually([&] { return fs::file_size(device, ec) >= pcm.size() && !ec; });
    speaker.stopPlay();
    std::string reached;
    ASSERT_TRUE(shell::readWholeFile(device.string(), 64u << 20, reached)) << "no audio reached " << device;
    ASSERT_GE(reached.size(), pcm.size());
    EXPECT_TRUE(reached.compare(0, pcm.size(), pcm) == 0) << "the clip's samples, unconverted, in order";
    // From the end of the clip onward no byte other than zero may follow.
    EXPECT_EQ(reached.find_first_not_of('\0', pcm.size()), std::string::npos) << "then silence";

    // Stopped, the device takes nothing more; a block that is no WAV never opens it.
    const uintmax_t stoppedAt = fs::file_size(device, ec);
    speaker.playSound(std::string(64, 'x'));
    EXPECT_EQ(fs::file_size(device, ec), stoppedAt);
    fs::remove(device);
    // The environment belongs to the whole process, so later tests must not inherit the file
    // driver.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
