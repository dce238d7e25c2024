/*
 * Lets the player compose and send a chat message, typed or spoken. Text, faces and item links
 * become pieces, nodes set side by side in a horizontal scroll view, and sending turns them into
 * one markup string addressed by the chat state and the chosen channel. In voice mode, holding the
 * speak button records after a short delay; letting go on it sends the clip, letting go elsewhere
 * drops it. Entering the stage sets openedView and the companion callbacks, and leaving it stops
 * the timers and removes the recording overlay, which hangs on the scene.
 */
#include "features/social/ChatInputBox.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/DataCenter.h"
#include "app/media_manager.h"
#include "core/CCScene.h"
#include "features/social/SpeexCodec.h"
#include "features/social/TalkingRecordeManager.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCAction.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCString.h"
#include "core/CCTouch.h"
#include "ext/CCScrollView.h"
#include "features/items/BagDataManager.h"
#include "features/social/ChatItemLayer.h"
#include "features/social/ChatManager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/TagParser.h"
#include "ui/widgets/TouchableLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/popup_menu.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kTextFont = "Arial";
constexpr float kTextSize = 26;
constexpr float kLinkSize = 20;
constexpr int kSentTextSize = 20;
constexpr float kFaceScale = 0.5f;
constexpr int kItemLinkType = 1;
constexpr const char* kCursorFrame = "cursor.png";
constexpr const char* kWriteFrame = "chat_write.png";
constexpr const char* kSpeekFrame = "chat_speek.png";
constexpr const char* kMenuFont = "font/font_button.fnt";
// Space kept behind the last piece, where the cursor stands.
constexpr float kScrollTail = 5;

const PlayerBattleAgent* heroInfo() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo() : nullptr;
}

bool heroHasGang() {
    const PlayerBattleAgent* hero = heroInfo();
    return hero && !hero->getGangName().empty();
}

bool heroHasTeam() {
    const PlayerBattleAgent* hero = heroInfo();
    // Team mark 0 means no team; without a hero the answer is also no.
    return hero && hero->getTeamMark() != 0;
}

// Entry `index` of the channel names, or null.
const char* channelName(int index) {
    CCArray* names = Strings::shared()->strArrayForKey("chatChannel");
    if (!names || index < 0 || static_cast<unsigned>(index) >= names->count()) return nullptr;
    auto* name = dynamic_cast<CCString*>(names->objectAtIndex(static_cast<unsigned>(index)));
    return name ? name->getCString() : nullptr;
}

// The first `keep` characters of UTF-8 text.
std::string clipChars(const std::string& text, int keep) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so a cut never falls inside one.
        // Keeping 2 of "aéb" (bytes 61 C3 A9 62) stops at the final b and returns the first three
        // bytes.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == keep) return text.substr(0, i);
        ++seen;
    }
    return text;
}

void resumeMusic() {
    if (media_manager* music = media_manager::existing()) music->resumeAllMusic();
}
}  // namespace

ChatInputBox* ChatInputBox::openedView = nullptr;

ChatInputBox* ChatInputBox::createCCBNode() {
    // The loader has to be registered before the layout is read, or the reader could not build
    // this class from its name.
    registerLayoutClass<ChatInputBoxLayoutLoader>(kLayoutName);
    return createFile(kLayoutName, kLayoutFolder);
}

ChatInputBox::~ChatInputBox() {
    if (openedView == this) openedView = nullptr;
    if (InputBar* bar = InputBar::existing()) {
        // The input bar keeps a plain pointer to its delegate, so it is detached here, but only if
        // another target has not taken the bar meanwhile.
        if (bar->getInputDelegate() == this) bar->setInputDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_pieces);
    CC_SAFE_RELEASE(m_cursor);
}

bool ChatInputBox::init() {
    if (!CCNode::init()) return false;
    m_pieces = CCArray::create();
    // The array comes autoreleased; this reference lasts until the destructor. Since the array
    // holds the pieces too, they stay valid even after leaving the scroll view.
    m_pieces->retain();
    return true;
}

bool ChatInputBox::onAssignCCBMemberVariable(CCObject* pTarget, const char* name, CCNode* pNode) {
    if (pTarget != this) return false;
    if (std::strcmp(name, "button") == 0) {
        if (auto* button = dynamic_cast<UDButton*>(pNode)) button->registerMenuHandler(this, menu_selector(ChatInputBox::menuClicked));
        return true;
    }
    struct Member {
        const char* name;
        CCNode** slot;
    };
    // Maps names in the layout to fields. The pointers are not retained: the nodes live as long as
    // the layout tree does.
    const Member members[] = {{"_channelLabel", &m_channelLabel}, {"menu", &m_menu},         {"inputArea", &m_inputArea},
                              {"writeView", &m_writeView},        {"chatTypeBtn", &m_chatTypeBtn}, {"speekBtn", &m_speekBtn}};
    for (const Member& member : members) {
        if (std::strcmp(name, member.name) == 0) {
            *member.slot = pNode;
            return true;
        }
    }
    return false;
}

SEL_MenuHandler ChatInputBox::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* name) {
    if (pTarget != this) return nullptr;
    if (std::strcmp(name, "menuClicked") == 0) return menu_selector(ChatInputBox::menuClicked);
    return nullptr;
}

void ChatInputBox::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (auto* mode = dynamic_cast<UDButton*>(m_chatTypeBtn)) {
        mode->registerHighlightCallFunc(this, callfunc_selector(ChatInputBox::changeChatMode));
    }
    // The bar starts in text mode; changeChatMode shows this button when voice mode is chosen.
    if (m_speekBtn) m_speekBtn->setVisible(false);
}

void ChatInputBox::onEnter() {
    ccbClass<ChatInputBox, CCNode>::onEnter();
    openedView = this;
    // These callbacks capture nothing and look up openedView on each call, so they may outlive
    // this box and then do nothing.
    UIHandle::companions.showChatInput = [](bool visible) {
        if (openedView) openedView->setVisible(visible);
    };
    UIHandle::companions.closeChatInput = [] {
        if (openedView) openedView->removeFromParentAndCleanup(true);
    };
    ChatManager* chat = ChatManager::shared();
    m_channel = chat->getSendChannelType();
    // A remembered gang or team channel is useless once the hero has left the gang or team, so the
    // box falls back to channel 0. Only m_channel changes here; the manager's setting stays.
    if ((m_channel == 3 && !heroHasGang()) || (m_channel == 4 && !heroHasTeam()) || m_channel < 0 ||
        m_channel >= kPublicChannels) {
        m_channel = 0;
    }
    showChannelName(chat->getChatState() == kChatPrivate7 ? kPrivateChannelEntry : m_channel);

    // Built on the first entry only, so a box that leaves the stage and returns keeps its pieces.
    // Pieces are centred on m_pieceY, half the height of the area.
    if (!m_scroll && m_inputArea) {
        const CCSize area = m_inputArea->getContentSize();
        m_scroll = CCScrollView::create(area);
        m_scroll->setDirection(kCCScrollViewDirectionHorizontal);
        m_scroll->setContentSize(area);
        m_scroll->setPosition(CCPointZero);
        m_inputArea->addChild(m_scroll);
        m_pieceY = area.height / 2;
    }
    // Negative means the saved choice has not been read yet. An empty setting is first written as
    // 0, so the key exists from then on.
    if (m_choosedChannel < 0) {
        DataCenter* settings = DataCenter::shared();
        if (settings->getStringForKey(kSendChannelKey).empty()) settings->setValueForKey(0, kSendChannelKey);
        m_choosedChannel = settings->getValueForKey(kSendChannelKey, 0);
    }
    if (!m_cursor) {
        m_cursor = CCSprite::createWithSpriteFrameName(kCursorFrame);
        // An empty sprite stands in for a missing picture, so the lines below can use the cursor
        // without a check.
        if (!m_cursor) m_cursor = CCSprite::create();
        // Held by the box as well as by the scroll view; the destructor releases it.
        m_cursor->retain();
        m_cursor->setAnchorPoint(CCPoint(0, 0.5f));
    }
    placeCursor();
    schedule(schedule_selector(ChatInputBox::blinkCursor), kCursorBlink);
}

void ChatInputBox::onExit() {
    if (openedView == this) openedView = nullptr;
    unschedule(schedule_selector(ChatInputBox::blinkCursor));
    clearRecordTimers();
    // The overlay is a child of the scene, not of this box, and would stay on screen if it were
    // not taken off here.
    removeOverlay();
    // The exchange clears the flag while testing it, so the music is resumed once and only if a
    // recording had paused it.
    if (std::exchange(m_speaking, false)) resumeMusic();
    ccbClass<ChatInputBox, CCNode>::onExit();
}

void ChatInputBox::showChannelName(int entry) {
    const char* name = channelName(entry);
    // With no name for the entry the label keeps its old text.
    if (!name) return;
    if (auto* label = dynamic_cast<CCLabelProtocol*>(m_channelLabel)) label->setString(name);
}

void ChatInputBox::menuClicked(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    switch (button->getTag()) {
        case kButtonChannel:
            // In this private state the label shows the private entry, so there is no public
            // channel to choose.
            if (ChatManager::shared()->getChatState() != kChatPrivate7) openChannelMenu();
            break;
        case kButtonSend:
            sendMessage();
            break;
        case kButtonItems:
            // Items and faces can be added only in text mode, the one that sends pieces.
            if (m_chatType == kChatTypeText) togglePicker(kChatItemBag);
            break;
        case kButtonFaces:
            if (m_chatType == kChatTypeText) togglePicker(kChatItemFace);
            break;
        default:
            break;
    }
}

void ChatInputBox::openChannelMenu() {
    // One menu at a time; channelMenuClosed clears the pointer so that the next tap can open
    // another.
    if (m_channelMenu) return;
    std::vector<std::string> titles;
    for (int i = 0; i < kPublicChannels; ++i) {
        const char* name = channelName(i);
        // The position in the menu is the channel number, so a missing name is replaced by its
        // number rather than skipped, which would shift the later entries.
        titles.push_back(name ? name : std::to_string(i));
    }
    popup_menu* menu = popup_menu::create();
    menu->set_use_bmfont(true);
    menu->setFntFile(kMenuFont);
    menu->init_with_string_vec(titles);
    menu->set_target(this, popup_choice_selector(ChatInputBox::choosedChannel), callfunc_selector(ChatInputBox::channelMenuClosed));
    const float screenHeight = CCDirector::sharedDirector()->getWinSize().height;
    // The menu is placed relative to the box, so the box's own y is taken off the screen height to
    // find the room above it.
    if (screenHeight - getPositionY() - kPopupHeight >= menu->getContentSize().height) {
        menu->setAnchorPoint(CCPoint(0, 0));
        menu->setPosition(CCPoint(0, kPopupHeight));
    } else {
        // No room above: hang it from the top of the screen.
        menu->setAnchorPoint(CCPoint(0, 1));
        menu->setPosition(CCPoint(0, screenHeight - getPositionY()));
    }
    addChild(menu, 10);
    m_channelMenu = menu;
}

void ChatInputBox::channelMenuClosed() { m_channelMenu = nullptr; }

void ChatInputBox::choosedChannel(int channel) {
    if (channel < 0 || channel >= kPublicChannels) return;
    // Refusals return before anything is stored, so the former channel and its label stay in
    // force.
    if (channel == 3 && !heroHasGang()) {
        AlertView::shared()->show(Strings::shared()->strForKey("dontHaveGang"), static_cast<AlertViewDelegate*>(nullptr), false);
        return;
    }
    if (channel == 4 && !heroHasTeam()) {
        AlertView::shared()->show(Strings::shared()->strForKey("dontHaveTeam"), static_cast<AlertViewDelegate*>(nullptr), false);
        return;
    }
    m_channel = channel;
    m_choosedChannel = channel;
    // The choice goes to the manager, which onEnter asks for the channel, and to the settings,
    // from which m_choosedChannel is first read.
    ChatManager::shared()->setSendChannelType(channel);
    DataCenter::shared()->setValueForKey(channel, kSendChannelKey);
    showChannelName(channel);
}

// Only the label changes. m_channel is kept, so leaving private mode brings the public channel's
// name back.
void ChatInputBox::chatInPrivateMode(bool on) { showChannelName(on ? kPrivateChannelEntry : m_channel); }

void ChatInputBox::togglePicker(int kind) {
    if (m_picker) {
        // Asking for the kind already shown closes the picker; asking for the other kind refills
        // the open one.
        if (m_picker->getItemsType() == kind) {
            closePicker();
        } else {
            m_picker->reloadData(kind);
        }
        return;
    }
    ChatItemLayer* picker = ChatItemLayer::create(getPositionY(), kind);
    if (!picker) return;
    const float width = getContentSize().width;
    // When the bar is raised, as it is over the keyboard, the picker hangs below it; at its
    // resting place the picker stands above it.
    if (getPositionY() > m_savedPosY) {
        picker->setAnchorPoint(CCPoint(0.5f, 1));
        picker->setPosition(CCPoint(width / 2, -15));
    } else {
        picker->setAnchorPoint(CCPoint(0.5f, 0));
        picker->setPosition(CCPoint(width / 2, kPopupHeight));
    }
    addChild(picker, 10);
    m_picker = picker;
}

void ChatInputBox::closePicker() {
    // Without a picker the bar is left alone, so callers may call this at any time without making
    // it slide.
    if (!m_picker) return;
    m_picker->removeFromParentAndCleanup(true);
    m_picker = nullptr;
    moveBarTo(m_savedPosY);
}

void ChatInputBox::moveBarTo(float y) {
    // A move still running is stopped first, or both would set the position on every frame and
    // pull the bar two ways.
    stopActionByTag(kMoveActionTag);
    CCAction* move = CCMoveTo::create(kMoveSeconds, CCPoint(getPositionX(), y));
    move->setTag(kMoveActionTag);
    runAction(move);
}

// Appends a piece at the right end of the line. The kind must match the node: kPieceText is cast
// to a CCLabelTTF unchecked. Other kinds reset m_lastText, so text typed after a face or link
// starts a new label instead of joining an earlier one.
void ChatInputBox::addPiece(CCNode* piece, int kind) {
    piece->setAnchorPoint(CCPoint(0, 0.5f));
    piece->setPosition(CCPoint(m_nextX, m_pieceY));
    if (m_scroll) m_scroll->getContainer()->addChild(piece);
    m_pieces->addObject(piece);
    // Counts the width as drawn: a face 48 wide at scale 0.5 moves the end by 24.
    m_nextX += piece->getContentSize().width * piece->getScaleX();
    m_lastKind = kind;
    m_lastText = kind == kPieceText ? static_cast<CCLabelTTF*>(piece) : nullptr;
    refreshScroll();
}

void ChatInputBox::refreshScroll() {
    placeCursor();
    if (!m_scroll) return;
    const CCSize view = m_scroll->getViewSize();
    // The content is never narrower than the view. With a view of 300 and the line ending at 340,
    // the content is 345 wide and the offset -45; a line ending at 100 gives 300 and offset 0.
    const float contentWidth = std::max(view.width, m_nextX + kScrollTail);
    m_scroll->setContentSize(CCSize(contentWidth, view.height));
    // Keep the end of the line in sight.
    m_scroll->setContentOffset(CCPoint(view.width - contentWidth, 0));
}

void ChatInputBox::placeCursor() {
    if (!m_cursor || !m_scroll) return;
    // The cursor joins the container on first use, at order 1 so that it draws over the pieces.
    if (!m_cursor->getParent()) m_scroll->getContainer()->addChild(m_cursor, 1);
    m_cursor->setPosition(CCPoint(m_nextX, m_pieceY));
}

void ChatInputBox::blinkCursor(float) {
    if (!m_cursor) return;
    if (!m_cursor->getParent()) placeCursor();
    m_cursor->setVisible(!m_cursor->isVisible());
}

int ChatInputBox::countChars(const std::string& text) {
    int count = 0;
    // Adds one for each byte that starts a character, so a letter of two or three bytes counts
    // once against the limit.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string ChatInputBox::convertChar(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Keeps these characters of the player's text out of the markup that composeMarkup builds.
        // All are single bytes that never occur inside a longer UTF-8 character, so replacing them
        // byte by byte cannot damage other text.
        if (c == '|' || c == '<' || c == '>') c = '.';
    }
    return out;
}

bool ChatInputBox::onTextFieldInsertText(const char* text, size_t length) {
    if (!text || length == 0) return true;
    const std::string typed(text, length);
    // A lone line break is taken as a command and not as text: if anything has been entered, the
    // bar slides to y 0.
    if (typed == "\n" || typed == "\r") {
        if (m_pieces->count() > 0) moveBarTo(0);
        return true;
    }
    const int count = countChars(typed);
    // Text that would pass the limit is refused as a whole, while inputFinished cuts its text to
    // fit.
    if (m_charCount + count > kMaxChars) return true;
    m_charCount += count;
    if (m_lastKind == kPieceText && m_lastText) {
        const float before = m_lastText->getContentSize().width;
        m_lastText->setString((std::string(m_lastText->getString()) + typed).c_str());
        // The label's old width is already part of m_nextX, so only the growth is added.
        m_nextX += m_lastText->getContentSize().width - before;
        refreshScroll();
    } else {
        addPiece(CCLabelTTF::create(typed.c_str(), kTextFont, kTextSize), kPieceText);
    }
    return true;
}

void ChatInputBox::inputFinished(const std::string& text) {
    int count = countChars(text);
    const bool replacing = m_lastKind == kPieceText && m_lastText;
    // The new text takes the place of the last label, so that label's characters are given back
    // first. With 10 held, 4 of them in the label, a text of 6 makes 10 - 4 + 6 = 12.
    if (replacing) m_charCount -= countChars(m_lastText->getString());
    std::string kept = text;
    if (m_charCount + count <= kMaxChars) {
        m_charCount += count;
    } else {
        CCLog("input text is too long: %d characters, %d held", count, m_charCount);
        // Keeps as many characters as there is room for, after which the line counts as full.
        kept = clipChars(text, kMaxChars - m_charCount);
        CCLog("clip input text to %d characters", countChars(kept));
        m_charCount = kMaxChars;
    }
    if (replacing) {
        if (kept != m_lastText->getString()) {
            const float before = m_lastText->getContentSize().width;
            m_lastText->setString(kept.c_str());
            m_nextX += m_lastText->getContentSize().width - before;
            refreshScroll();
        }
    } else if (!kept.empty()) {
        addPiece(CCLabelTTF::create(kept.c_str(), kTextFont, kTextSize), kPieceText);
    }
}

void ChatInputBox::choosedFace(int face) {
    if (m_faceCount >= kMaxFaces) return;
    const std::string frame = "f" + std::to_string(face) + ".png";
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame.c_str());
    if (!sprite) {
        CCLog("face image not found: %s", frame.c_str());
        return;
    }
    // Counted only once the picture is found, so a missing one uses up none of the allowance.
    ++m_faceCount;
    sprite->setScale(kFaceScale);
    // The tag carries the face number; composeMarkup gets it back as the remainder by
    // kFaceTagBase, which works for numbers below that base.
    sprite->setTag(kFaceTagBase + face);
    addPiece(sprite, kPieceFace);
}

void ChatInputBox::choosedArticleItem(int64_t itemId) {
    if (m_itemCount >= kMaxItemLinks) return;
    BagDataManager* bag = BagDataManager::shared();
    Item* item = bag->getItem(itemId);
    // An item no longer in the bag, or one without an article, adds nothing and is not counted.
    if (!item) return;
    int articleId = item->articleId;
    Article* article = bag->getArticleById(articleId, false);
    if (!article) return;
    ++m_itemCount;
    const std::string text = "[" + article->getName() + "]";
    TouchableLabel* link = TouchableLabel::create(text.c_str(), kTextFont, kLinkSize);
    link->setColor(BagDataManager::getTypeColor(article->getColorType()));
    link->setType(kItemLinkType);
    // The argument carries the full id, which composeMarkup and sendMessage read back. The tag
    // below holds only its low 32 bits and cannot stand in for it.
    link->setArgument(itemId);
    link->setTag(static_cast<int>(static_cast<uint32_t>(itemId)));
    link->setTouchEnabled(false);
    addPiece(link, kPieceItem);
}

std::string ChatInputBox::composeMarkup() const {
    std::string markup;
    const ccColor3B colour = ChatManager::getColor(static_cast<int8_t>(m_channel));
    for (unsigned i = 0; i < m_pieces->count(); ++i) {
        CCNode* piece = static_cast<CCNode*>(m_pieces->objectAtIndex(i));
        // The order of the tests matters. Links go first and faces last, because a link's tag
        // comes from an item id and may reach kFaceTagBase, which would make it look like a face.
        if (auto* link = dynamic_cast<TouchableLabel*>(piece)) {
            TagParser::addArticle(markup, link->getColor(), static_cast<int>(link->getFontSize()), link->getArgument(),
                                  convertChar(link->getString()));
        } else if (auto* text = dynamic_cast<CCLabelTTF*>(piece)) {
            TagParser::addText(markup, colour, kSentTextSize, convertChar(text->getString()));
        } else if (piece->getTag() >= kFaceTagBase) {
            TagParser::addImage(markup, kFaceScale, "f" + std::to_string(piece->getTag() % kFaceTagBase));
        }
    }
    return markup;
}

void ChatInputBox::sendMessage() {
    // An empty line sends nothing, nor does voice mode, even if pieces from text mode are still
    // held.
    if (m_pieces->count() == 0 || m_chatType != kChatTypeText) return;
    // Closed only when the bar is at rest, since closePicker would also slide a raised bar down.
    if (m_picker && getPositionY() == m_savedPosY) closePicker();
    ChatManager* chat = ChatManager::shared();
    const PlayerBattleAgent* hero = heroInfo();
    ChatMsg msg;
    std::string content = composeMarkup();
    Global::shared()->ignoreDirtyText(content);
    msg.setContent(content);
    msg.setChatMode(0);
    if (hero) {
        msg.setSenderId(hero->getId());
        msg.setSendHeadId(static_cast<uint8_t>(hero->getCareer()));
        msg.setVipLevel(hero->getVipLevel());
        msg.setSenderName(hero->getName());
    }
    // The two private states fix the channel and name the current partner as target; otherwise the
    // chosen channel is used with target -1.
    switch (chat->getChatState()) {
        case kChatPrivate7:
            msg.setChannel(7);
            msg.setTargetId(chat->getCurTargetId());
            break;
        case kChatPrivate9:
            msg.setChannel(9);
            msg.setTargetId(chat->getCurTargetId());
            break;
        default:
            msg.setChannel(static_cast<int8_t>(m_channel));
            msg.setTargetId(-1);
            break;
    }
    NetworkLogic::send_message(GameMessageFactory::construct_CHAT_SEND_REQ(msg));
    // Each link gets its own item request after the message. This has to come before clearPieces,
    // which empties the array the ids are read from.
    for (unsigned i = 0; i < m_pieces->count(); ++i) {
        if (auto* link = dynamic_cast<TouchableLabel*>(m_pieces->objectAtIndex(i))) {
            NetworkLogic::send_message(GameMessageFactory::construct_ADD_CHAT_ITEM_REQ(link->getArgument()));
        }
    }
    chat->showMessage(msg);
    clearPieces();
}

void ChatInputBox::clearPieces() {
    // The array still holds every piece while it leaves the scroll view, so the pointers stay good
    // until removeAllObjects.
    for (unsigned i = 0; i < m_pieces->count(); ++i) static_cast<CCNode*>(m_pieces->objectAtIndex(i))->removeFromParentAndCleanup(true);
    m_pieces->removeAllObjects();
    m_lastText = nullptr;
    // With no last piece, the next typed text makes a new label. The counters below go back to
    // zero with it, so the next message has its full allowance.
    m_lastKind = kPieceNone;
    m_nextX = 0;
    m_charCount = 0;
    m_faceCount = 0;
    m_itemCount = 0;
    if (m_scroll) {
        m_scroll->setContentSize(m_scroll->getViewSize());
        m_scroll->setContentOffset(CCPointZero);
    }
    placeCursor();
}

void ChatInputBox::changeChatMode() {
    m_chatType = m_chatType == kChatTypeText ? kChatTypeVoice : kChatTypeText;
    if (auto* button = dynamic_cast<UDButton*>(m_chatTypeBtn)) {
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                m_chatType == kChatTypeVoice ? kWriteFrame : kSpeekFrame)) {
            button->setNormalImage(frame);
        }
    }
    if (m_writeView) m_writeView->setVisible(m_chatType == kChatTypeText);
    if (m_speekBtn) m_speekBtn->setVisible(m_chatType == kChatTypeVoice);
    if (m_chatType == kChatTypeVoice) closePicker();
    // Going back to text in the middle of a recording drops the clip unsent.
    if (m_chatType == kChatTypeText && m_speaking) stopSpeeking();
}

void ChatInputBox::adjustWidth() {
    const float screen = CCDirector::sharedDirector()->getWinSize().width;
    const float width = getContentSize().width;
    // Guards the division, and makes a second call harmless: once the width equals the screen,
    // nothing is moved again.
    if (width <= 0 || width == screen) return;
    const float ratio = screen / width;
    auto stretch = [ratio](CCNode* parent) {
        CCArray* children = parent ? parent->getChildren() : nullptr;
        for (unsigned i = 0; children && i < children->count(); ++i) {
            CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
            // Only positions are spread, not sizes. From a width of 800 to a screen of 1200 the
            // ratio is 1.5, and a child at x 100 moves to 150.
            child->setPositionX(child->getPositionX() * ratio);
        }
    };
    stretch(this);
    // The menu's children are placed relative to the menu, so the pass over the box's own children
    // does not reach them.
    if (m_menu) stretch(m_menu);
    setContentSize(CCSize(screen, getContentSize().height));
}

void ChatInputBox::keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    // Only the box on stage reacts to the keyboard.
    if (!openedView || openedView != this) return;
    if (m_picker) {
        // Removed directly, because closePicker would also start a slide down to the resting
        // place.
        m_picker->removeFromParentAndCleanup(true);
        m_picker = nullptr;
    }
    // Measured from the resting place and not from the present one, so repeated notices do not add
    // up: at rest 0 with a keyboard 300 high, the bar always goes to 300.
    moveBarTo(m_savedPosY + info.end.size.height);
}

void ChatInputBox::keyboardDidShow(CCIMEKeyboardNotificationInfo&) {
    if (!openedView || openedView != this) return;
    if (UIHandle* root = UIHandle::existing()) {
        for (int tag : kKeyboardHiddenTags) root->removeChildByTag(tag);
    }
}

bool ChatInputBox::touchInside(CCNode* node, CCTouch* touch) const {
    if (!node) return false;
    // Works in the node's own coordinates, so the test holds while the bar is raised. Points on
    // the edge count as inside, and a missing node contains nothing.
    const CCPoint local = node->convertToNodeSpace(touch->getLocation());
    const CCSize size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool ChatInputBox::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!isVisible()) return false;
    if (m_chatType == kChatTypeVoice) {
        // In voice mode only the speak button claims a touch, and pressing it starts the
        // recording.
        m_touchOnSpeek = touchInside(m_speekBtn, touch);
        if (!m_touchOnSpeek) return false;
        startSpeeking();
        return true;
    }
    m_touchMoved = false;
    m_touchInArea = touchInside(m_inputArea, touch);
    if (touchInside(this, touch)) return true;
    // A touch outside both the bar and the picker closes the picker, yet is not claimed, so
    // whatever lies there can still receive it.
    if (m_picker && !touchInside(m_picker, touch)) closePicker();
    return false;
}

void ChatInputBox::ccTouchMoved(CCTouch*, CCEvent*) { m_touchMoved = true; }

void ChatInputBox::ccTouchEnded(CCTouch* touch, CCEvent*) {
    // The flag is cleared as it is read, so one press ends at most one recording.
    if (std::exchange(m_touchOnSpeek, false)) {
        // The time limit may have ended the recording while the finger was still down; the clip
        // has then been dealt with.
        if (!m_speaking) return;
        if (touchInside(m_speekBtn, touch)) {
            endSpeeking();
        } else {
            cancelSpeeking();
        }
        return;
    }
    // Only a plain tap that starts and ends in the input area opens the input bar; any movement in
    // between, such as scrolling the line, rules it out.
    if (!m_touchInArea || m_touchMoved || !touchInside(m_inputArea, touch)) return;
    // The last label is handed over for editing and inputFinished replaces it with the result.
    // After a face or a link the bar starts empty, and the result becomes a new piece.
    const std::string text = m_lastKind == kPieceText && m_lastText ? m_lastText->getString() : "";
    InputBar::shared()->attachForTarget(this, text, "");
}

void ChatInputBox::startSpeeking() {
    if (m_speaking) return;
    // Set before the delay runs out, so a second press cannot start another recording and letting
    // go early still finds one to end.
    m_speaking = true;
    if (media_manager* music = media_manager::existing()) music->pauseAllMusic();
    // Recording waits for kRecordDelay; letting go sooner removes this timer, so the recorder is
    // never started for that press.
    scheduleOnce(schedule_selector(ChatInputBox::beginRecording), kRecordDelay);
}

void ChatInputBox::beginRecording(float) {
    showOverlay();
    // The limit is counted from the start of the recording, not from the press.
    scheduleOnce(schedule_selector(ChatInputBox::recordeOverTime), kRecordLimit);
    TalkingRecordeManager::share()->startTalkRecord();
}

void ChatInputBox::clearRecordTimers() {
    // Both timers go together, since the press may end before or after recording has begun.
    unschedule(schedule_selector(ChatInputBox::beginRecording));
    unschedule(schedule_selector(ChatInputBox::recordeOverTime));
}

void ChatInputBox::endSpeeking() {
    // Comes first so that the limit cannot fire for a recording that is already over.
    clearRecordTimers();
    m_userRecorde = TalkingRecordeManager::share()->endTalkRecord();
    removeOverlay();
    resumeMusic();
    m_speaking = false;
    // The unrounded play time decides: 1.9 s would round up to 2 whole seconds.
    if (m_userRecorde.empty() || SpeexCodec::getPlayTimeBySpeexDataSize(m_userRecorde.getSize()) < kShortestClip) {
        TipsCenter::shared()->addMessage(Strings::shared()->strForKey("soundRecorde_less"), kTipKind);
        return;
    }
    sendSoundMessage();
}

void ChatInputBox::stopSpeeking() {
    clearRecordTimers();
    removeOverlay();
    // Resumes the music only if a recording had paused it, so the call does no harm when none is
    // running.
    if (m_speaking) resumeMusic();
    m_speaking = false;
    // The recorder is stopped, but the clip it returns is not kept, so nothing can be sent from
    // here.
    TalkingRecordeManager::share()->endTalkRecord();
}

void ChatInputBox::cancelSpeeking() {
    stopSpeeking();
    TipsCenter::shared()->addMessage(Strings::shared()->strForKey("soundRecorde_cancel"), kTipKind);
}

void ChatInputBox::recordeOverTime(float) {
    // endSpeeking and this callback both lead to the sending step; the flag keeps a finished
    // recording from being ended twice.
    if (!m_speaking) return;
    TipsCenter::shared()->addMessage(Strings::shared()->strForKey("soundRecorde_overtime"), kTipKind);
    // Reaching the limit sends what was recorded instead of dropping it.
    endSpeeking();
}

void ChatInputBox::sendSoundMessage() {
    if (m_chatType != kChatTypeVoice || m_userRecorde.empty()) return;
    ChatManager* chat = ChatManager::shared();
    VoiceMessage voice;
    voice.voiceData = m_userRecorde.getData();
    voice.byte1 = static_cast<int8_t>(m_userRecorde.getPlayTime());  // duration in seconds
    voice.text2 = "pcm";                                             // format word
    if (const PlayerBattleAgent* hero = heroInfo()) voice.byte2 = hero->getCareer();
    // Addressed as in sendMessage: the private states use the current partner, the others the
    // chosen channel with target -1.
    switch (chat->getChatState()) {
        case kChatPrivate7:
            voice.channel = 7;
            voice.value1 = chat->getCurTargetId();
            break;
        case kChatPrivate9:
            voice.channel = 9;
            voice.value1 = chat->getCurTargetId();
            break;
        default:
            voice.channel = static_cast<int8_t>(m_channel);
            voice.value1 = -1;
            break;
    }
    NetworkLogic::send_message(GameMessageFactory::construct_VOICE_SEND_REQ(voice));
}

void ChatInputBox::showOverlay() {
    // Clears any earlier overlay, so m_overlay always accounts for the only one this box has put
    // up.
    removeOverlay();
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    // Without a running scene there is just no picture; beginRecording goes on regardless.
    if (!scene) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCNode* overlay = CCNode::create();
    overlay->setContentSize(CCSize(kOverlaySide, kOverlaySide));
    overlay->setAnchorPoint(CCPoint(0.5f, 0.5f));
    overlay->setPosition(CCPoint(win.width / 2, win.height / 2));
    if (CCScale9Sprite* back = CCScale9Sprite::createWithSpriteFrameName("message_box.png")) {
        back->setContentSize(overlay->getContentSize());
        back->setAnchorPoint(CCPointZero);
        overlay->addChild(back);
        Global::shared()->makeSpriteShine(back);
    }
    if (CCSprite* mic = CCSprite::createWithSpriteFrameName("chat_speeking.png")) {
        mic->setPosition(CCPoint(kOverlaySide / 2, kOverlaySide / 2));
        overlay->addChild(mic);
    }
    const char* hint = Strings::shared()->strForKey("cancelSendSound");
    // A missing hint string gives an empty label, as the label must not be created from null.
    if (CCLabelBMFont* label = CCLabelBMFont::create(hint ? hint : "", "font/font_label.fnt")) {
        label->setScale(0.7f);
        label->setPosition(CCPoint(kOverlaySide / 2, kOverlaySide / 10));
        overlay->addChild(label);
    }
    // Added to the scene and not to the box, so it stays in the middle of the screen wherever the
    // bar stands.
    scene->addChild(overlay, 100, kOverlayTag);
    m_overlay = overlay;
}

void ChatInputBox::removeOverlay() {
    if (!m_overlay) return;
    m_overlay->removeFromParentAndCleanup(true);
    // Cleared at once, because the scene may have held the last reference to the node.
    m_overlay = nullptr;
}
