// Writing a mail: title, receiver and text fields, the bag to pick up to four attachments from,
// and the send button. The window waits for the server's answer after a send; success empties it.
// MailWrite::openedView points at the one on screen.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/CCNode.h"
#include "ext/CCStandardLoaders.h"
#include "features/items/BagBox.h"
#include "ui/ccb/CcbObject.h"
#include "net/records/ClientTradeItem.h"
#include "ui/widgets/UDPageViewGrid.h"
#include "ui/widgets/UDTextView.h"

class UDButton;

class MailWrite : public ccbClass<MailWrite, cocos2d::CCNode>,
                  public BagBoxDelegate,
                  public UDPageViewGridDelegate,
                  public UDTextViewDelegate {
public:
    static constexpr const char* kClassName = "MailWrite";
    static constexpr const char* kFolder = "ccb/mail/";
    static constexpr const char* kSendResult = "mail_send_result";
    static constexpr int kAnnexSlots = 4;
    static constexpr int kAnnexGridId = 2;
    static constexpr int kTitleLength = 9;
    static constexpr int kContentLength = 100;
    static constexpr int kBagRows = 4;
    static constexpr int kInsertButtonTag = 71;
    static inline MailWrite* openedView = nullptr;
    // Set while the player menu opens the mail tab: the tab opens this window for the receiver.
    static inline bool toWrite = false;
    static inline std::string pendingReceiver;

    // The layout read from its file, or null.
    static MailWrite* createCCBNode();
    ~MailWrite() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    void setReceiver(const std::string& name);
    // Attaches a bag item in the first free slot, or tips why it cannot.
    void addAnnex(int64_t itemId);
    void removeAnnex(int slot);
    void sendMail(cocos2d::CCObject* sender = nullptr);
    // The answer to a send (an engine boolean of its success).
    void sendMailReslut(cocos2d::CCObject* object);
    // Empties the fields and drops the attachments.
    void reset();
    void openMailBox(cocos2d::CCObject* sender = nullptr);

    void bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override { return kAnnexSlots; }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    void textInputFinished(UDTextView* view) override { m_sending = false; }

    bool isSending() const { return m_sending; }
    // The bag item in a slot, -1 when the slot is free.
    int64_t getAnnexItem(int slot) const;
    const ClientTradeItem* getAnnex(int slot) const;
    UDTextView* getTitleField() const { return m_titleField; }
    UDTextView* getReceiverField() const { return m_receiverField; }
    UDTextView* getContentField() const { return m_contentField; }
    cocos2d::CCNode* getSendButton() const { return m_sendButton; }
    cocos2d::CCNode* getBoxButton() const { return m_boxButton; }
    BagBox* getBagBox() const { return m_bagBox; }
    UDPageViewGrid* getAnnexGrid() const { return m_annexGrid; }
    cocos2d::CCNode* getAnnexTip() const { return m_annexTip; }

private:
    // A button on a touched cell that acts on its item (attach from the bag, or take it off).
    void showCellButton(UDPageCell* cell, const char* textKey, cocos2d::SEL_MenuHandler handler);
    void dropCellButton();
    void insertTouched(cocos2d::CCObject* sender);
    void cancelTouched(cocos2d::CCObject* sender);
    // Both tips of this window stand at one place, clear of the bag and the attachments.
    void placeTip(cocos2d::CCNode* tip);
    void showAnnexTip(UDPageCell* cell, int64_t itemId);
    void dropAnnexTip();
    // Each attachment as its item is in the bag now; one whose item has left the bag is dropped.
    void refreshAnnexes();

    UDTextView* m_titleField = nullptr;
    UDTextView* m_receiverField = nullptr;
    UDTextView* m_contentField = nullptr;
    cocos2d::CCNode* m_sendButton = nullptr;
    cocos2d::CCNode* m_boxButton = nullptr;
    BagBox* m_bagBox = nullptr;
    UDPageViewGrid* m_annexGrid = nullptr;
    std::unique_ptr<ClientTradeItem> m_annexes[kAnnexSlots];
    int64_t m_annexItems[kAnnexSlots] = {-1, -1, -1, -1};
    int64_t m_touchedItem = -1;  // the bag item whose insert button shows
    int m_touchedSlot = -1;      // the slot whose cancel button shows
    cocos2d::CCNode* m_cellButton = nullptr;  // retained; a child of the touched cell
    cocos2d::CCNode* m_annexTip = nullptr;    // retained; the touched attachment's tip
    bool m_sending = false;
};

class MailWriteLoader : public ccbClassLoader<MailWrite, MailWriteLoader, cocos2d::extension::CCNodeLoader> {};
