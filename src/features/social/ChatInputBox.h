// The chat input bar at the bottom of the chat panel and of a maximised private window: typed
// text, face pictures and links to bag items in input order, turned into markup and sent on the
// channel the chat store's state decides. The face and item picker pops up over it.
#pragma once
#include <cstdint>
#include <string>

#include "core/CCGeometry.h"
#include "core/CCNode.h"
#include "ext/CCIMEDispatcher.h"
#include "ext/CCStandardLoaders.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "features/social/SoundRecordeData.h"
#include "ui/widgets/InputBar.h"

namespace cocos2d {
class CCArray;
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScrollView;
}
}  // namespace cocos2d

class ChatItemLayer;
class popup_menu;

enum chatType { kChatTypeText = 0, kChatTypeVoice = 1 };

class ChatInputBox : public ccbClass<ChatInputBox, cocos2d::CCNode>,
                     public UIHandleTouchDelegate,
                     public InputBarDelegate,
                     public cocos2d::CCIMEDelegate {
public:
    static constexpr const char* kLayoutName = "ChatInputBox";
    static constexpr const char* kLayoutFolder = "ccb/ccb/";
    static constexpr const char* kSendChannelKey = "sendChannel";
    static constexpr int kMaxChars = 50;
    static constexpr int kMaxFaces = 5;
    static constexpr int kMaxItemLinks = 3;
    static constexpr int kFaceTagBase = 1000;
    static constexpr int kPrivateChannelEntry = 7;
    static constexpr int kPublicChannels = 5;
    static constexpr float kMoveSeconds = 0.12f;
    static constexpr float kCursorBlink = 0.5f;
    static constexpr float kPopupHeight = 125;
    static constexpr int kMoveActionTag = 0x3C01;
    static constexpr float kRecordDelay = 0.2f;
    static constexpr float kRecordLimit = 20;
    static constexpr float kShortestClip = 2;  // seconds of Speex play time
    static constexpr int kTipKind = 2;
    static constexpr float kOverlaySide = 200;
    static constexpr int kOverlayTag = 0x3C02;
    // Windows the keyboard pushes off the root once it is up.
    static constexpr int kKeyboardHiddenTags[] = {7, 8};

    // Button tags of "button".
    enum kButton { kButtonChannel = 0, kButtonSend = 1, kButtonItems = 2, kButtonFaces = 3 };
    // Kinds of the last piece.
    enum kPiece { kPieceNone = 0, kPieceText = 1, kPieceFace = 2, kPieceItem = 3 };

    ~ChatInputBox() override;

    // The open bar (on stage), or null.
    static ChatInputBox* openedView;

    // The bar read from its layout (autoreleased), or null.
    static ChatInputBox* createCCBNode();

    bool init() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    void menuClicked(cocos2d::CCObject* sender);
    void choosedChannel(int channel);
    void choosedFace(int face);
    void choosedArticleItem(int64_t itemId);
    void chatInPrivateMode(bool on);
    void changeChatMode();
    void sendMessage();
    // One character (or a few) from the keyboard; true when it was refused or consumed.
    bool onTextFieldInsertText(const char* text, size_t length);
    // The text edited in the system input bar replaces the last text piece.
    void inputFinished(const std::string& text) override;
    void adjustWidth();

    // Recording in voice mode: hold the speak button, release on it to send, elsewhere to cancel.
    void startSpeeking();
    void endSpeeking();
    void cancelSpeeking();
    void stopSpeeking();
    void recordeOverTime(float dt);
    void sendSoundMessage();
    bool isSpeeking() const { return m_speaking; }
    const SoundRecordeData& getUserRecorde() const { return m_userRecorde; }
    cocos2d::CCNode* getRecordOverlay() const { return m_overlay; }

    void keyboardWillShow(cocos2d::CCIMEKeyboardNotificationInfo& info) override;
    void keyboardDidShow(cocos2d::CCIMEKeyboardNotificationInfo& info) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // The markup the pieces make, in input order.
    std::string composeMarkup() const;
    // Typed text can never open a tag: "|", "<" and ">" become ".".
    static std::string convertChar(const std::string& text);
    // Characters of UTF-8 text (bytes that are not continuation bytes).
    static int countChars(const std::string& text);

    int getChoosedChannelId() const { return m_choosedChannel; }
    void setChoosedChannelId(int channel) { m_choosedChannel = channel; }
    int getChannel() const { return m_channel; }
    int getChatType() const { return m_chatType; }
    void setChatType(int type) { m_chatType = type; }
    float getSavedPosY() const { return m_savedPosY; }
    void setSavedPosY(float y) { m_savedPosY = y; }

    cocos2d::CCArray* getPieces() { return m_pieces; }
    int getCharCount() const { return m_charCount; }
    int getFaceCount() const { return m_faceCount; }
    int getItemCount() const { return m_itemCount; }
    float getNextX() const { return m_nextX; }
    ChatItemLayer* getPicker() const { return m_picker; }
    popup_menu* getChannelMenu() const { return m_channelMenu; }
    cocos2d::CCNode* getChannelLabel() const { return m_channelLabel; }
    cocos2d::CCNode* getWriteView() const { return m_writeView; }
    cocos2d::CCNode* getSpeekBtn() const { return m_speekBtn; }
    cocos2d::extension::CCScrollView* getScrollView() const { return m_scroll; }
    // Closes the picker, the bar going back to its saved height.
    void closePicker();

private:
    void showChannelName(int entry);
    void addPiece(cocos2d::CCNode* piece, int kind);
    void refreshScroll();
    void moveBarTo(float y);
    void blinkCursor(float dt);
    void placeCursor();
    void clearPieces();
    void openChannelMenu();
    void togglePicker(int kind);
    void channelMenuClosed();
    bool touchInside(cocos2d::CCNode* node, cocos2d::CCTouch* touch) const;
    void beginRecording(float dt);
    void clearRecordTimers();
    void showOverlay();
    void removeOverlay();

    cocos2d::CCNode* m_channelLabel = nullptr;
    cocos2d::CCNode* m_menu = nullptr;
    cocos2d::CCNode* m_inputArea = nullptr;
    cocos2d::CCNode* m_writeView = nullptr;
    cocos2d::CCNode* m_chatTypeBtn = nullptr;
    cocos2d::CCNode* m_speekBtn = nullptr;
    cocos2d::extension::CCScrollView* m_scroll = nullptr;  // a child
    cocos2d::CCSprite* m_cursor = nullptr;                 // retained
    cocos2d::CCArray* m_pieces = nullptr;                  // retained
    cocos2d::CCLabelTTF* m_lastText = nullptr;             // one of m_pieces
    ChatItemLayer* m_picker = nullptr;                     // a child while open
    popup_menu* m_channelMenu = nullptr;                   // retained while open
    int m_lastKind = kPieceNone;
    float m_nextX = 0;
    float m_pieceY = 0;
    int m_charCount = 0;
    int m_faceCount = 0;
    int m_itemCount = 0;
    int m_channel = 0;
    int m_choosedChannel = -1;
    int m_chatType = kChatTypeText;
    float m_savedPosY = 0;
    bool m_touchInArea = false;
    bool m_touchMoved = false;
    bool m_speaking = false;
    bool m_touchOnSpeek = false;
    cocos2d::CCNode* m_overlay = nullptr;  // on the running scene while recording
    SoundRecordeData m_userRecorde;
};

class ChatInputBoxLayoutLoader
    : public ccbClassLoader<ChatInputBox, ChatInputBoxLayoutLoader, cocos2d::extension::CCNodeLoader> {};
