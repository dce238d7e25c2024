/*
 * Turns chat messages into markup lines and spreads them over the chat panel, the float box, head
 * bubbles and private windows. showMessage is the way in: it takes the voice clip out of the
 * message, checks the channel, then answers with a refusal or goes on to showPrivate or
 * showPublic. Message text passes through sanitizeContent before it is laid out. Public lines are
 * kept as finished nodes, private ones as messages per partner, from which a window's lines can be
 * rebuilt.
 */
#include "features/social/ChatManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "app/Global.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "core/CCArray.h"
#include "core/ccMacros.h"
#include "features/social/ChatBubble.h"
#include "features/social/ChatFloatBox.h"
#include "features/social/ChatPrivate.h"
#include "features/social/ChatView.h"
#include "features/social/SoundRecordeData.h"
#include "features/social/TalkingRecordeManager.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/TagParser.h"
#include "ui/UIHandle.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/TouchableLabel.h"

USING_NS_CC;

namespace {
constexpr const char* kFont = "Arial";
constexpr const char* kWhiteText = "ffffff";
const ccColor3B kNameColour = {0xcc, 0xcc, 0xff};
constexpr int kNameSize = 20;
constexpr int kVoiceTextSize = 22;
constexpr int kPublicLineSpacing = 5;
constexpr int kPrivateWindowTag = 1;
constexpr int kPrivateWindowKind = 1;
constexpr int kPrivateWindowZOrder = -1;
// The input bar composes at size 20; a bigger run from outside is somebody shouting.
constexpr int kMaxContentTextSize = 30;
constexpr float kMaxFaceScale = 1.0f;
// Partners remembered for the refusal gap; past this the expired ones are forgotten.
constexpr size_t kMaxRefusalPartners = 256;

// A local static is built on first use, so the hook can be set or read whatever the order of
// static initialisation. It starts empty and has to be tested before it is called.
ChatManager::RoleFinder& roleFinder() {
    static ChatManager::RoleFinder finder;
    return finder;
}

ChatManager::HeadBubbleSink& headBubbleSink() {
    static ChatManager::HeadBubbleSink sink;
    return sink;
}

const PlayerBattleAgent* heroInfo() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo() : nullptr;
}

// A missing field reads as empty, so a tag with too few fields falls back to zero or blank values
// instead of reading past the end.
std::string fieldAt(const std::vector<std::string>& fields, size_t i) { return i < fields.size() ? fields[i] : std::string(); }

int boundedSize(const std::string& field) {
    // Text that is no number reads as 0 and strtoll saturates on overflow, so the clamp covers
    // every input: "45" gives 30, "-3" gives 0, "abc" gives 0.
    long long size = std::strtoll(field.c_str(), nullptr, 10);
    return static_cast<int>(std::min<long long>(std::max<long long>(size, 0), kMaxContentTextSize));
}

// The face pictures of the input bar: "f" + number, with or without ".png".
bool isFaceFrame(const std::string& name) {
    std::string stem = name;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
    // What is left must be "f" and one to three digits: "f12.png" and "f12" pass, while "f.png",
    // "f1234" and "channel1" fail. This keeps message text from showing other pictures of the
    // game.
    if (stem.size() < 2 || stem.size() > 4 || stem[0] != 'f') return false;
    return std::all_of(stem.begin() + 1, stem.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Gives the sender's name to links that carry no string argument yet; one that is already set
// stays. Only direct children of the line are looked at.
void fillLinkSenders(TagNode* node, const std::string& senderName) {
    CCArray* children = node ? node->getChildren() : nullptr;
    if (!children) return;
    for (unsigned i = 0; i < children->count(); ++i) {
        TouchableLabel* label = dynamic_cast<TouchableLabel*>(children->objectAtIndex(i));
        if (label && label->getStrArgument().empty()) label->setStrArgument(senderName);
    }
}
}  // namespace

void ChatManager::setRoleFinder(RoleFinder finder) { roleFinder() = std::move(finder); }

void ChatManager::setHeadBubbleSink(HeadBubbleSink sink) { headBubbleSink() = std::move(sink); }

ChatManager::ChatManager() {
    m_privates = CCDictionary::create();
    // create() returns an autoreleased object, so without the retain it would be gone once the
    // pool is drained.
    m_privates->retain();
    m_savedMessages = CCArray::create();
    m_savedMessages->retain();
}

ChatManager::~ChatManager() {
    CC_SAFE_RELEASE(m_privates);
    CC_SAFE_RELEASE(m_savedMessages);
}

void ChatManager::setPrivates(CCDictionary* privates) {
    // Retained before the old one is released, so setting the dictionary already held cannot free
    // it.
    CC_SAFE_RETAIN(privates);
    CC_SAFE_RELEASE(m_privates);
    m_privates = privates;
}

// False while there is no hero, in which case every message is handled as somebody else's.
bool ChatManager::isHero(int32_t playerId) {
    const PlayerBattleAgent* hero = heroInfo();
    return hero && hero->getId() == playerId;
}

ccColor3B ChatManager::getColor(int8_t channel) {
    switch (channel) {
        case 0: return ccc3(0xff, 0xff, 0x00);
        case 1: return ccc3(0xff, 0xff, 0xff);
        case 2: return ccc3(0xff, 0x33, 0x00);
        case 3: return ccc3(0x00, 0xcc, 0x66);
        case 4: return ccc3(0x00, 0xcc, 0xff);
        case 5: return ccc3(0xcc, 0x99, 0x00);
        case 6: return ccc3(0xff, 0x00, 0x00);
        case 7: return ccc3(0xff, 0x33, 0xcc);
        default: return ccWHITE;
    }
}

ChatMsg ChatManager::fromVoice(const VoiceMessage& voice) {
    ChatMsg msg;
    msg.setChannel(voice.channel);
    msg.setVoiceDataFormat(voice.text2);
    msg.setVoiceData(voice.voiceData);
    msg.setVoiceDuration(voice.byte1);
    msg.setTargetId(voice.value1);
    msg.setSendHeadId(0);
    msg.setSoundId(voice.soundId);
    msg.setSenderId(voice.senderId);
    msg.setSenderName(voice.senderName);
    msg.setVoiceContent(voice.text3);
    msg.setVipLevel(voice.vipLevel);
    // Mode 1 marks a voice message for the rest of the class; mode 0 is text.
    msg.setChatMode(1);
    return msg;
}

// Rebuilds the content from its parsed elements instead of editing the string. Only text, face
// pictures and item links are written out again, with their numbers bounded; elements of other
// kinds are dropped. Sizes are capped at kMaxContentTextSize, and a picture that is not a face,
// such as "channel3", disappears.
std::string ChatManager::sanitizeContent(const std::string& content) {
    std::string out;
    for (const TagParser::Element& e : TagParser::parse(content, kWhiteText, 0)) {
        const std::vector<std::string>& f = e.fields;
        if (e.kind == "t") {
            TagParser::addText(out, getColorFromStr(fieldAt(f, 0).c_str()), boundedSize(fieldAt(f, 1)), fieldAt(f, 2));
        } else if (e.kind == "i" && isFaceFrame(fieldAt(f, 1))) {
            float scale = static_cast<float>(std::atof(fieldAt(f, 0).c_str()));
            // Written as a negation so that NaN is caught too: 0, -1, "nan" and 2.5 all become 1,
            // while 0.5 stays.
            if (!(scale > 0) || scale > kMaxFaceScale) scale = kMaxFaceScale;
            TagParser::addImage(out, scale, fieldAt(f, 1));
        } else if (e.kind == "a") {
            TagParser::addArticle(out, getColorFromStr(fieldAt(f, 0).c_str()), boundedSize(fieldAt(f, 1)),
                                  std::strtoll(fieldAt(f, 2).c_str(), nullptr, 10), fieldAt(f, 3));
        }
    }
    return out;
}

// Puts the line together in display order: channel picture, vip tag if not 0, name in brackets if
// there is one, a space, then the content. With channel 3, vip 2 and the name Ann, that is the
// picture "channel3", "<|v|2>", "[Ann]" and the text. A mode other than 0 or 1 leaves just this
// head.
std::string ChatManager::makeString(const ChatMsg& msg, bool forFloatBox) {
    std::string str;
    TagParser::addImage(str, 1, "channel" + std::to_string(msg.getChannel()));
    if (msg.getVipLevel() != 0) str += "<|v|" + std::to_string(msg.getVipLevel()) + ">";
    if (!msg.getSenderName().empty()) {
        TagParser::addNameText(str, kNameColour, kNameSize, msg.getSenderId(), "[" + msg.getSenderName() + "]",
                               msg.getSendHeadId());
    }
    str += " ";
    if (msg.getChatMode() == 0) {
        str += sanitizeContent(msg.getContent());
    } else if (msg.getChatMode() == 1) {
        if (forFloatBox) {
            // The float box gets the words of the clip without its sound id or duration, which the
            // panel line below does carry.
            TagParser::addSoundContext(str, ccWHITE, kVoiceTextSize, msg.getVoiceContent());
        } else {
            TagParser::addSound(str, msg.getSoundId(), msg.getVoiceDuration(), msg.getVoiceContent());
        }
    }
    return str;
}

// Changes the caller's message: its voice data is empty afterwards, whichever way the message
// goes.
void ChatManager::showMessage(ChatMsg& msg) {
    const bool fromHero = isHero(msg.getSenderId());
    const bool refusing = player_setting_manager::shared()->is_deny(kSettingDenyChat);

    std::unique_ptr<SoundRecordeData> clip;
    const std::string& voice = msg.getVoiceData();
    // The clip has to be made here, before the bytes are cleared below. The hero's own recordings
    // and those arriving while chat is refused get none. An oversized clip is not played, but its
    // message is still shown.
    if (msg.getChatMode() == 1 && !voice.empty() && !refusing && !fromHero) {
        if (voice.size() <= SoundRecordeData::kMaxBytes) {
            clip = std::make_unique<SoundRecordeData>(voice.data(), voice.size(), msg.getSoundId());
        } else {
            CCLog("voice clip %d too large: %zu bytes", msg.getSoundId(), voice.size());
        }
    }
    // showPrivate stores a copy of the message, so audio left in it would stay in memory for every
    // kept line.
    msg.setVoiceData(std::string());

    const int channel = msg.getChannel();
    // Returning here also frees a clip that was made, as the unique_ptr still owns it.
    if (channel < 0 || channel > kMaxChannel) {
        CCLog("chat message channel wrong");
        return;
    }
    // Refusal applies to channel 7 alone; higher channels still reach showPrivate. A refused
    // message is neither stored nor shown, and the hero's own lines pass even while refusing.
    if (channel == 7 && refusing && !fromHero) {
        answerRefusal(msg);
        return;
    }
    if (channel >= 7) {
        showPrivate(msg);
    } else {
        showPublic(msg);
    }
    // Queued after the line has been handed on for display; ownership of the clip moves to the
    // recording manager.
    if (clip) TalkingRecordeManager::share()->addWaitForPlaySound(std::move(clip));
}

void ChatManager::showPublic(const ChatMsg& msg) {
    TagParser parser;
    TagNode* line = parser.makeTag(kPanelWidth, makeString(msg, false), false, 0, 0, kFont, kWhiteText);
    line->setIntervalY(kPublicLineSpacing);
    line->setTag(msg.getChannel());
    line->setTextStroke(ccBLACK, ccBLACK);
    fillLinkSenders(line, msg.getSenderName());

    // The oldest line goes before the new one is added, so the new line is last and its index is
    // count - 1. At the limit every older line moves down by one: the one at 5 is then at 4.
    if (m_savedMessages->count() >= kMaxSavedLines) m_savedMessages->removeObjectAtIndex(0);
    m_savedMessages->addObject(line);
    if (ChatView::openedView) ChatView::openedView->insertMessage(static_cast<int>(m_savedMessages->count()) - 1);

    if (msg.getChannel() != 5 && msg.getChannel() != 6) showHeadBubble(msg);

    // The box needs a node of its own because its width, text size and voice markup differ from
    // those of the saved line.
    if (ChatFloatBox* box = ChatFloatBox::openedView) {
        TagNode* boxLine = parser.makeTag(static_cast<int>(box->getCellWidth()), makeString(msg, true), false,
                                          kFloatBoxTextSize, 0, kFont, kWhiteText);
        box->addMessage(boxLine);
    }
}

// The hero is taken directly and other speakers through the role finder. With no finder set, or
// nobody found for the id, the message simply has no bubble.
void ChatManager::showHeadBubble(const ChatMsg& msg) {
    RoleBase* role = nullptr;
    if (isHero(msg.getSenderId())) {
        role = Hero::Instance();
    } else if (const RoleFinder& finder = roleFinder()) {
        role = finder(msg.getSenderId());
    }
    if (!role) return;
    std::string text;
    if (msg.getChatMode() == 0) {
        text = sanitizeContent(msg.getContent());
    } else if (msg.getChatMode() == 1) {
        TagParser::addSoundContext(text, ccWHITE, kVoiceTextSize, msg.getVoiceContent());
    }
    // Sanitising can leave nothing, for example when the content held only elements that are
    // dropped.
    if (text.empty()) return;
    showMsgOnRoleHead(role, text, kHeadBubbleSeconds);
}

// The bubble is attached only through the sink. With a null role or no sink set it is just created
// and returned, and placing it is up to the caller.
ChatBubble* ChatManager::showMsgOnRoleHead(RoleBase* role, const std::string& markup, float seconds) {
    TagNode* node = TagNode::create(kBubbleWidth, markup, true, 0, 0, kFont, kWhiteText);
    ChatBubble* bubble = ChatBubble::create(node, kBubbleUp, seconds);
    if (!bubble) return nullptr;
    bubble->setAnchorPoint(CCPointZero);
    if (role) {
        if (const HeadBubbleSink& sink = headBubbleSink()) sink(role, bubble);
    }
    return bubble;
}

void ChatManager::answerRefusal(const ChatMsg& msg) {
    // A refusal is never answered, and each partner hears at most one a minute.
    const std::string refuseText = Strings::shared()->strForKey(kRefuseTextKey);
    const std::string& content = msg.getContent();
    // The answer built below is the name markup followed by this text, so only the end of the
    // content is compared. Without the check, two refusing players would go on answering each
    // other. An empty text is tested first because it would match the end of any message.
    if (!refuseText.empty() && content.size() >= refuseText.size() &&
        content.compare(content.size() - refuseText.size(), refuseText.size(), refuseText) == 0) {
        return;
    }
    const int64_t now = Global::getSystemTime();
    auto last = m_lastRefusal.find(msg.getSenderId());
    // The time is written only after an answer is sent, so messages met with silence do not extend
    // the gap. If one was answered at second 0, another at second 30 gets nothing and does not
    // restart the minute.
    if (last != m_lastRefusal.end() && now - last->second < kRefusalGapMillis) return;

    const PlayerBattleAgent* hero = heroInfo();
    std::string heroName;
    TagParser::addText(heroName, kNameColour, kNameSize, hero ? hero->getName() : std::string());
    // Copying keeps the channel and mode; sender and target are then swapped. If 42 wrote to 7,
    // the answer goes from 7 to 42. The ids are read from msg, which the copy leaves untouched.
    ChatMsg answer(msg);
    answer.setSenderName(heroName);
    answer.setContent(heroName + refuseText);
    answer.setSenderId(msg.getTargetId());
    answer.setTargetId(msg.getSenderId());
    answer.setSendHeadId(hero ? hero->getCareer() : 0);
    NetworkLogic::send_message(GameMessageFactory::construct_CHAT_SEND_REQ(answer));
    if (m_lastRefusal.size() >= kMaxRefusalPartners) {
        // An expired entry has the same effect as none, so it can go. Entries still inside the gap
        // stay, or their partners would be answered again too soon; the limit starts a clean-up
        // and is not a hard cap.
        std::erase_if(m_lastRefusal, [now](const auto& entry) { return now - entry.second >= kRefusalGapMillis; });
    }
    m_lastRefusal[msg.getSenderId()] = now;
}

// Holds the content alone, without channel picture, vip tag or name. The node's tag tells text
// from voice, and a mode other than 0 or 1 gives null, which the caller has to test.
TagNode* ChatManager::makePrivateLine(const ChatMsg& msg) {
    TagParser parser;
    if (msg.getChatMode() == 0) {
        TagNode* line = parser.makeTag(kPrivateWidth, sanitizeContent(msg.getContent()), false, 0, 0, kFont, kWhiteText);
        line->setTextStroke(ccBLACK, ccBLACK);
        line->setTag(kPrivateTextTag);
        return line;
    }
    if (msg.getChatMode() == 1) {
        std::string markup;
        TagParser::addSound(markup, msg.getSoundId(), msg.getVoiceDuration(), msg.getVoiceContent());
        TagNode* line = parser.makeTag(kPrivateWidth, markup, false, 0, 0, kFont, kWhiteText);
        line->setTag(kPrivateVoiceTag);
        return line;
    }
    return nullptr;
}

void ChatManager::showPrivate(const ChatMsg& msg) {
    const bool fromHero = isHero(msg.getSenderId());
    // The partner is whoever is not the hero, so both directions share one list: with hero 7, a
    // line from 7 to 42 and one from 42 to 7 are both filed under 42.
    const int32_t partner = fromHero ? msg.getTargetId() : msg.getSenderId();
    std::deque<ChatMsg>& lines = m_mPrivateMsgs[partner];
    // Storing comes before the window is looked up, so the line is kept even if no window can be
    // loaded. Dropping the oldest first holds the list to kMaxPrivateLines.
    if (lines.size() >= kMaxPrivateLines) lines.pop_front();
    lines.push_back(msg);

    // This method only reads m_privates, so a window is reused for as long as it is registered
    // there under the partner's id.
    ChatPrivate* window = dynamic_cast<ChatPrivate*>(m_privates->objectForKey(partner));
    if (!window) {
        window = ChatPrivate::createFromLayout();
        if (!window) {
            CCLog("chat private window could not be loaded");
            return;
        }
        // The window is the partner's: when the hero wrote the line, the partner's name and head
        // come from one of the partner's own stored lines, if any.
        std::string name = msg.getSenderName();
        int head = msg.getSendHeadId();
        if (fromHero) {
            name.clear();
            head = 0;
            // Runs to the end without a break, so the partner's newest line decides if the name or
            // head has changed. With no such line they stay empty and 0.
            for (const ChatMsg& stored : lines) {
                if (stored.getSenderId() == partner) {
                    name = stored.getSenderName();
                    head = stored.getSendHeadId();
                }
            }
        }
        // Partner and channel are set before the window joins the UI, so they are known by the
        // time it enters the stage.
        window->initTargetInfo(partner, name, head);
        window->setChannelType(msg.getChannel());
        UIHandle::Instance()->addChild(window, kPrivateWindowTag, kPrivateWindowKind, kPrivateWindowZOrder);
        window->setViewState(kChatPrivMin);
        window->beginShine();
        // The line is not added to the new window here; it is already among the stored messages
        // that loadSavedPrivateMsg returns.
        return;
    }
    if (window->getViewState() == kChatPrivMin) window->beginShine();
    if (TagNode* line = makePrivateLine(msg)) window->addMessage(line, !fromHero);
}

// Makes the topmost maximised private window the current target. Later siblings are drawn over
// earlier ones, so the highest child index wins: of windows at 2 and 5, the one at 5 is chosen.
// Starting from -1 lets index 0 count as well.
void ChatManager::focusOnFrontChatPrivateView() {
    ChatPrivate* front = nullptr;
    int frontIndex = -1;
    for (unsigned i = 0; i < m_privates->count(); ++i) {
        ChatPrivate* window = dynamic_cast<ChatPrivate*>(m_privates->elementAtIndex(i)->getObject());
        if (!window || window->getViewState() != kChatPrivMax || !window->getParent()) continue;
        CCArray* siblings = window->getParent()->getChildren();
        const unsigned at = siblings ? siblings->indexOfObject(window) : CC_INVALID_INDEX;
        // Tested while still unsigned, because CC_INVALID_INDEX is the largest unsigned value and
        // not a real position.
        if (at == CC_INVALID_INDEX) continue;
        const int index = static_cast<int>(at);
        if (index > frontIndex) {
            front = window;
            frontIndex = index;
        }
    }
    if (!front) return;
    setCurTargetId(front->getTargetId());
    // Only types 9 and 7 switch the chat state; with any other type the target changes and the
    // state stays as it was.
    if (front->getChannelType() == 9) {
        setChatState(kChatPrivate9);
    } else if (front->getChannelType() == 7) {
        setChatState(kChatPrivate7);
    }
}

// Uses find, so asking about an unknown partner adds no empty entry. The pointer leads into the
// map itself and must not be used after clearMessages.
const std::deque<ChatMsg>* ChatManager::loadSavedPrivateMsg(int32_t partnerId) const {
    auto it = m_mPrivateMsgs.find(partnerId);
    return it == m_mPrivateMsgs.end() ? nullptr : &it->second;
}

// Empties the stored lines only; registered private windows and the refusal times stay.
void ChatManager::clearMessages() {
    m_savedMessages->removeAllObjects();
    m_mPrivateMsgs.clear();
}
