// The mail box: the hero's mails in a table on the left, the shown mail's title, sender, time,
// text and attachments on the right, and the buttons to write, delete, take the attachments and
// reply. MailBox::openedView points at the one on screen.
#pragma once
#include <string>

#include "core/CCNode.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "app/AlertMsg.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScale9Sprite;
class CCScrollView;
}  // namespace extension
}  // namespace cocos2d
struct ClientMail;

// One mail's row: its background, read mark, attachment mark and title.
class MailCell : public cocos2d::extension::CCTableViewCell {
public:
    static constexpr float kWidth = 406;
    static constexpr float kHeight = 95;
    static constexpr float kButtonWidth = 386;
    static constexpr const char* kBackground = "panel_box_02.png";
    static constexpr const char* kSelectedBackground = "panel_box_02_xuanzhong.png";
    static constexpr const char* kUnreadFrame = "mail_new_tag.png";
    static constexpr const char* kReadFrame = "mail_opened_tag.png";
    static constexpr const char* kAnnexUnreadFrame = "mail_attached_tag.png";
    static constexpr const char* kAnnexReadFrame = "mail_attached_open_tag.png";

    static MailCell* create(const std::string& mailId);
    bool initWithMail(const std::string& mailId);
    // Shows another mail (a recycled row).
    void setMail(const std::string& mailId);
    // Follows the mail's read flag and attachment state.
    void refresh();
    void setSelected(bool selected);

    const std::string& getMailId() const { return m_mailId; }
    bool isSelected() const { return m_selected; }
    bool isReadShown() const { return m_readShown; }
    bool isAnnexShown() const { return m_annexShown; }
    cocos2d::CCLabelTTF* getTitleLabel() const { return m_title; }

private:
    std::string m_mailId;
    bool m_readShown = false;
    bool m_annexShown = false;
    bool m_selected = false;
    cocos2d::extension::CCScale9Sprite* m_background = nullptr;
    cocos2d::extension::CCScale9Sprite* m_selectedBackground = nullptr;
    cocos2d::CCSprite* m_readMark = nullptr;
    cocos2d::CCSprite* m_annexMark = nullptr;
    cocos2d::CCLabelTTF* m_title = nullptr;
};

class MailBox : public ccbClass<MailBox, cocos2d::CCNode>,
                public UDPageViewGridDelegate,
                public cocos2d::extension::CCTableViewDataSource,
                public cocos2d::extension::CCTableViewDelegate,
                public AlertViewDelegate {
public:
    static constexpr const char* kClassName = "MailBox";
    static constexpr const char* kFolder = "ccb/mail/";
    static constexpr const char* kResourceGroup = "mail";
    static constexpr int kAnnexSlots = 4;
    static constexpr int kAnnexGridId = 1;
    static constexpr int kHaveAnnex = 1;
    static inline MailBox* openedView = nullptr;

    // The layout read from its file, or null.
    static MailBox* createFromLayout();
    MailBox();
    ~MailBox() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    // Shows a mail (marks it read, or asks for its text); an unknown id empties the view.
    void showMailContent(const std::string& mailId);
    // The text and attachments of a mail arrived.
    void recvMailInfo(const std::string& mailId);
    // The attachments of a mail were taken.
    void annexExtracted(const std::string& mailId);
    void selectCell(MailCell* cell);
    void setContent(const std::string& text);
    // The list changed: the table is rebuilt and, with no mail shown, the first one is.
    void reloadMails();

    void deleteMail(cocos2d::CCObject* sender = nullptr);
    void extractAnnex(cocos2d::CCObject* sender = nullptr);
    void replyMail(cocos2d::CCObject* sender = nullptr);
    void writeMail(cocos2d::CCObject* sender = nullptr);
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    void alertViewCallBack(AlertMsg& msg, kAlertBtnType button) { alertViewCallback(msg, button); }

    // Table of mails.
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}

    // Grid of attachments.
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override { return kAnnexSlots; }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    const std::string& getShownMailId() const;
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    UDPageViewGrid* getAnnexGrid() const { return m_annexGrid; }
    cocos2d::CCLabelTTF* getTitleLabel() const { return m_title; }
    cocos2d::CCLabelTTF* getSenderLabel() const { return m_sender; }
    cocos2d::CCLabelTTF* getTimeLabel() const { return m_time; }
    cocos2d::CCLabelTTF* getContentLabel() const { return m_content; }
    // The write, delete, take and reply buttons in that order (null out of range or unbound).
    cocos2d::CCNode* getButton(int index) const { return index >= 0 && index < 4 ? m_buttons[index] : nullptr; }
    // The row shown for a mail, or null when it is out of sight.
    MailCell* cellOfMail(const std::string& mailId) const;

private:
    void refreshCells();
    // Puts a mail window in this one's place (same parent and tag).
    void replaceBy(cocos2d::CCNode* window);
    ClientMail* shownMail() const;

    cocos2d::CCNode* m_titleBg = nullptr;
    cocos2d::CCNode* m_buttons[4] = {};
    cocos2d::CCLabelTTF* m_title = nullptr;
    cocos2d::CCLabelTTF* m_sender = nullptr;
    cocos2d::CCLabelTTF* m_time = nullptr;
    cocos2d::CCLabelTTF* m_content = nullptr;
    cocos2d::extension::CCScrollView* m_contentView = nullptr;
    cocos2d::extension::CCTableView* m_table = nullptr;
    UDPageViewGrid* m_annexGrid = nullptr;
    // The mail the delete question is about: the box may show another by the time it is answered.
    std::string m_deleteMailId;
};

// Puts a mail window where another one is shown (same parent, tag and place).
void replaceMailWindow(cocos2d::CCNode* shown, cocos2d::CCNode* window);

class MailBoxLoader : public ccbClassLoader<MailBox, MailBoxLoader, cocos2d::extension::CCNodeLoader> {};
