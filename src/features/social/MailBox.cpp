/*
 * Shows the mails held by MailData as table rows and the chosen one in detail, and turns the
 * buttons into server requests or a switch to the writing window. MailData is the shared state:
 * rows and box keep mail ids and look the mail up again at each use, so a mail that has gone is
 * simply not found. Choosing a row goes through showMailContent, which sets the shown id before
 * labels, attachments and rows are redrawn. Requests change nothing on screen themselves; the view
 * follows when the listener set in onEnter, recvMailInfo or annexExtracted is called.
 */
#include "features/social/MailBox.h"

#include <cstring>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "ext/CCScrollView.h"
#include "features/items/ItemInfoView.h"
#include "features/social/MailData.h"
#include "features/social/MailWrite.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kTipKind = 2;
constexpr int kTitleFontSize = 22;
constexpr int kInfoFontSize = 20;
const ccColor3B kTextColour = {255, 255, 255};
const CCSize kTableSize(406, 410);
const CCPoint kTablePosition(25, 112);
const CCPoint kAnnexGridPosition(652, 75);
const CCPoint kSenderPosition(556, 470);
const CCPoint kTimePosition(556, 440);
const CCPoint kContentPosition(450, 150);
const CCSize kContentSize(400, 240);
const CCRect kTipMargins(5, 5, 5, 20);
// The order is shared with m_buttons, with the handlers array in onNodeLoaded and with getButton.
// Reorder them together, or a button will run another button's action.
const char* const kButtonNames[4] = {"writeMail", "deleteMail", "extractAnnex", "replyMail"};

// When the frame is not found the sprite keeps the picture it had.
void setFrame(CCSprite* sprite, const char* name) {
    if (CCSpriteFrame* frame = getSpriteFrame(name)) sprite->setDisplayFrame(frame);
}

CCScale9Sprite* makeBackground(const char* frame, float width, float height) {
    // The frame is looked up first, so a missing picture gives null instead of reaching the
    // sprite's creation; callers must accept null.
    CCScale9Sprite* background = getSpriteFrame(frame) ? CCScale9Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (!background) return nullptr;
    background->setPreferredSize(CCSize(width, height));
    return background;
}

// The outline goes on once the label has text: an empty label has nothing to outline.
void setStrokedText(CCLabelTTF* label, const std::string& text) {
    if (!label) return;
    label->setString(text.c_str());
    AddStroke(label);
}

CCLabelTTF* makeLabel(float size) {
    CCLabelTTF* label = CCLabelTTF::create("", "Arial", size);
    if (label) label->setColor(kTextColour);
    return label;
}
}  // namespace

// ---- MailCell ----

MailCell* MailCell::create(const std::string& mailId) {
    auto* cell = new MailCell();
    if (cell->initWithMail(mailId)) {
        cell->autorelease();
        return cell;
    }
    // The cell is not yet in the autorelease pool when init fails, so it is deleted directly.
    delete cell;
    return nullptr;
}

// Builds the row once; later mails go through setMail. Missing backgrounds are tolerated, but the
// marks and the title are required because refresh and setMail use them, which is also why setMail
// comes after they are made.
bool MailCell::initWithMail(const std::string& mailId) {
    if (!CCTableViewCell::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    const CCPoint middle(kButtonWidth / 2, kHeight / 2);
    m_background = makeBackground(kBackground, kButtonWidth, kHeight);
    m_selectedBackground = makeBackground(kSelectedBackground, kButtonWidth, kHeight);
    for (CCScale9Sprite* background : {m_background, m_selectedBackground}) {
        if (!background) continue;
        background->setPosition(middle);
        addChild(background);
    }
    m_readMark = CCSprite::create();
    m_annexMark = CCSprite::create();
    m_title = makeLabel(kTitleFontSize);
    if (!m_readMark || !m_annexMark || !m_title) return false;
    m_readMark->setPosition(CCPoint(50, kHeight / 2));
    m_annexMark->setPosition(CCPoint(80, kHeight / 2));
    m_title->setAnchorPoint(CCPoint(0, 0.5f));
    m_title->setPosition(CCPoint(95, kHeight / 2));
    addChild(m_readMark);
    addChild(m_annexMark);
    addChild(m_title);
    setSelected(false);
    setMail(mailId);
    return true;
}

void MailCell::setMail(const std::string& mailId) {
    m_mailId = mailId;
    const ClientMail* mail = MailData::shared()->getMail(mailId);
    setStrokedText(m_title, mail ? mail->title : "");
    refresh();
}

// The read flag picks the picture of both marks, while the attachment state decides only whether
// the second is visible. A read mail with attachments therefore shows the opened variant of each.
// An id that is not found counts as unread and without attachments.
void MailCell::refresh() {
    const ClientMail* mail = MailData::shared()->getMail(m_mailId);
    m_readShown = mail && mail->readFlag != 0;
    m_annexShown = mail && mail->annexState == MailBox::kHaveAnnex;
    setFrame(m_readMark, m_readShown ? kReadFrame : kUnreadFrame);
    setFrame(m_annexMark, m_readShown ? kAnnexReadFrame : kAnnexUnreadFrame);
    m_annexMark->setVisible(m_annexShown);
}

void MailCell::setSelected(bool selected) {
    m_selected = selected;
    // Without a selected background the normal one stays visible, so a selected row never loses
    // its background.
    if (m_background) m_background->setVisible(!selected || !m_selectedBackground);
    if (m_selectedBackground) m_selectedBackground->setVisible(selected);
}

// ---- MailBox ----

MailBox* MailBox::createFromLayout() {
    // The class has to be registered before the layout is read, so that the reader can build a
    // MailBox for the root; any other root makes the cast return null.
    registerLayoutClass<MailBoxLoader>(kClassName);
    return dynamic_cast<MailBox*>(ccb::readLayout(kClassName, kFolder));
}

MailBox::MailBox() { ResManager::shared()->loadIfNotExist(kResourceGroup); }

MailBox::~MailBox() {
    if (openedView == this) openedView = nullptr;
    if (ResManager* resources = ResManager::existing()) resources->unCacheFileForName(kResourceGroup);
}

bool MailBox::onAssignCCBMemberVariable(CCObject* pTarget, const char* name, CCNode* pNode) {
    if (pTarget != this) return false;
    if (std::strcmp(name, "_titleBg") == 0) {
        m_titleBg = pNode;
        return true;
    }
    for (int i = 0; i < 4; ++i) {
        if (std::strcmp(name, kButtonNames[i]) == 0) {
            m_buttons[i] = pNode;
            return true;
        }
    }
    return false;
}

// Serves buttons that the layout makes as menu items; those made as UDButton get the same handlers
// in onNodeLoaded.
SEL_MenuHandler MailBox::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* name) {
    if (pTarget != this) return nullptr;
    if (std::strcmp(name, "writeMail") == 0) return menu_selector(MailBox::writeMail);
    if (std::strcmp(name, "deleteMail") == 0) return menu_selector(MailBox::deleteMail);
    if (std::strcmp(name, "extractAnnex") == 0) return menu_selector(MailBox::extractAnnex);
    if (std::strcmp(name, "replyMail") == 0) return menu_selector(MailBox::replyMail);
    return nullptr;
}

// Runs after the layout's members are bound, so m_buttons and m_titleBg are already set. The parts
// that the layout does not hold are created here.
void MailBox::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    const SEL_MenuHandler handlers[4] = {menu_selector(MailBox::writeMail), menu_selector(MailBox::deleteMail),
                                         menu_selector(MailBox::extractAnnex), menu_selector(MailBox::replyMail)};
    for (int i = 0; i < 4; ++i) {
        if (auto* button = dynamic_cast<UDButton*>(m_buttons[i])) button->registerMenuHandler(this, handlers[i]);
    }
    m_title = makeLabel(kInfoFontSize);
    m_sender = makeLabel(kInfoFontSize);
    m_time = makeLabel(kInfoFontSize);
    // The height of 0 lets the label wrap at 400 and grow downwards as needed; setContent relies
    // on the resulting height.
    m_content = CCLabelTTF::create("", "Arial", kInfoFontSize, CCSize(kContentSize.width, 0), kCCTextAlignmentLeft);
    if (!m_title || !m_sender || !m_time || !m_content) return;
    if (m_titleBg) {
        m_title->setPosition(m_titleBg->getPosition());
        // The title becomes a sibling of its background, because the position copied from the
        // background is in that parent's coordinates.
        m_titleBg->getParent()->addChild(m_title);
    } else {
        addChild(m_title);
    }
    m_sender->setAnchorPoint(CCPoint(0, 0.5f));
    m_sender->setPosition(kSenderPosition);
    m_time->setAnchorPoint(CCPoint(0, 0.5f));
    m_time->setPosition(kTimePosition);
    addChild(m_sender);
    addChild(m_time);
    m_contentView = CCScrollView::create(kContentSize);
    if (m_contentView) {
        m_contentView->setDirection(kCCScrollViewDirectionVertical);
        m_contentView->setPosition(kContentPosition);
        // The label itself is the scrolled container, so moving the content offset moves the text.
        m_contentView->setContainer(m_content);
        addChild(m_contentView);
    }
    m_table = CCTableView::create(this, kTableSize);
    if (m_table) {
        m_table->setDelegate(this);
        // Puts row 0 at the top; by default CCTableView fills from the bottom up.
        m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_table->setPosition(kTablePosition);
        addChild(m_table);
    }
    m_annexGrid = UDPageViewGrid::create(1, kAnnexSlots, this, kAnnexGridId, 0, 0);
    if (m_annexGrid) {
        m_annexGrid->setAnchorPoint(CCPoint(0.5f, 0));
        m_annexGrid->setPosition(kAnnexGridPosition);
        addChild(m_annexGrid);
    }
}

void MailBox::onEnter() {
    ccbClass<MailBox, CCNode>::onEnter();
    openedView = this;
    // The callbacks capture this, so they must be cleared before the box goes away; onExit does
    // that.
    MailData::setBoxListener({[this] { reloadMails(); }, [this](const std::string& id) { recvMailInfo(id); }});
    // A new box shows no mail yet: the first one becomes shown.
    MailData::shared()->setShownMailId("");
    reloadMails();
}

void MailBox::onExit() {
    // If another box has become the opened one in the meantime, its pointer and listener are left
    // alone.
    if (openedView == this) {
        openedView = nullptr;
        MailData::setBoxListener({});
    }
    ccbClass<MailBox, CCNode>::onExit();
}

const std::string& MailBox::getShownMailId() const { return MailData::shared()->getShownMailId(); }

ClientMail* MailBox::shownMail() const { return MailData::shared()->getMail(getShownMailId()); }

// The rows are rebuilt first, then a replacement is shown if the shown mail has left the list, and
// the selection is refreshed last to match the final choice. While the shown mail is still listed,
// its text and attachments are not redrawn here.
void MailBox::reloadMails() {
    MailData* data = MailData::shared();
    if (m_table) m_table->reloadData();
    if (!data->getMail(data->getShownMailId())) {
        // The size_t argument selects the lookup by position rather than by id.
        const ClientMail* first = data->getMail(size_t{0});
        showMailContent(first ? first->mailId : std::string());
    }
    refreshCells();
}

void MailBox::showMailContent(const std::string& mailId) {
    MailData* data = MailData::shared();
    // Set before anything is redrawn, since the attachment grid finds its mail through the shown
    // id.
    data->setShownMailId(mailId);
    ClientMail* mail = data->getMail(mailId);
    if (!mail) {
        // An id that is not in the list is not kept, so the next reloadMails will choose the first
        // mail.
        data->setShownMailId("");
        for (CCLabelTTF* label : {m_title, m_sender, m_time}) {
            if (label) label->setString("");
        }
        setContent("");
    } else {
        if (mail->getHasInfo()) {
            data->mailAlreadyRead(mail);
        } else {
            // The details are not here yet. The labels below show what is known so far, and
            // recvMailInfo fills in text and attachments later.
            NetworkLogic::send_message(GameMessageFactory::construct_GET_MAIL_INFO_REQ(mail->mailId));
        }
        setStrokedText(m_title, mail->title);
        setStrokedText(m_sender, mail->senderName);
        setStrokedText(m_time, mail->sendTime);
        setContent(mail->content);
    }
    // Needed in both branches: with no mail shown, the reload empties the slots.
    if (m_annexGrid) m_annexGrid->reloadData();
}

void MailBox::setContent(const std::string& text) {
    if (!m_content) return;
    m_content->setString(text.c_str());
    if (!m_contentView) return;
    // The text's top at the top of the view; longer texts scroll up from there.
    m_contentView->setContentSize(m_content->getContentSize());
    // The offset places the text's bottom edge in a view 240 high. A text 100 high gets 140 and
    // spans 140 to 240; one 600 high gets -360, so its top is again at 240 and the rest lies below
    // the view.
    m_contentView->setContentOffset(CCPoint(0, kContentSize.height - m_content->getContentSize().height));
}

void MailBox::recvMailInfo(const std::string& mailId) {
    // A late answer is dropped: if mail A is asked for and B is chosen before the answer comes,
    // A's text must not replace B's.
    if (mailId != getShownMailId()) return;
    ClientMail* mail = shownMail();
    if (!mail) return;
    setContent(mail->content);
    if (m_annexGrid) m_annexGrid->reloadData();
    refreshCells();
}

void MailBox::annexExtracted(const std::string& mailId) {
    if (mailId != getShownMailId()) return;
    if (m_annexGrid) m_annexGrid->reloadData();
    refreshCells();
}

void MailBox::selectCell(MailCell* cell) {
    if (!cell) return;
    showMailContent(cell->getMailId());
    refreshCells();
}

MailCell* MailBox::cellOfMail(const std::string& mailId) const {
    if (!m_table) return nullptr;
    const unsigned int count = static_cast<unsigned int>(MailData::shared()->getMailCount());
    for (unsigned int i = 0; i < count; ++i) {
        // The table has cells only for rows in sight; for the others cellAtIndex gives null.
        auto* cell = dynamic_cast<MailCell*>(m_table->cellAtIndex(i));
        if (cell && cell->getMailId() == mailId) return cell;
    }
    return nullptr;
}

// Updates only the rows in sight. A row scrolled in later gets its state from tableCellAtIndex.
void MailBox::refreshCells() {
    if (!m_table) return;
    const std::string& shown = getShownMailId();
    const unsigned int count = static_cast<unsigned int>(MailData::shared()->getMailCount());
    for (unsigned int i = 0; i < count; ++i) {
        if (auto* cell = dynamic_cast<MailCell*>(m_table->cellAtIndex(i))) {
            cell->refresh();
            cell->setSelected(cell->getMailId() == shown);
        }
    }
}

CCSize MailBox::cellSizeForTable(CCTableView* table) { return CCSize(MailCell::kWidth, MailCell::kHeight); }

unsigned int MailBox::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned int>(MailData::shared()->getMailCount());
}

CCTableViewCell* MailBox::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    const ClientMail* mail = MailData::shared()->getMail(size_t{idx});
    const std::string id = mail ? mail->mailId : std::string();
    // The cast gives null when there is no row to reuse, and a new one is then made.
    MailCell* cell = dynamic_cast<MailCell*>(table->dequeueCell());
    if (cell) {
        cell->setMail(id);
    } else {
        cell = MailCell::create(id);
    }
    // A reused row still carries the selection of its former mail, so it is set each time. The
    // test for an empty id keeps a row without a mail from matching when no mail is shown.
    if (cell) cell->setSelected(!id.empty() && id == getShownMailId());
    return cell;
}

void MailBox::tableCellTouched(CCTableView* table, CCTableViewCell* cell) { selectCell(dynamic_cast<MailCell*>(cell)); }

// The grid always has four slots, so slots past the last attachment get an empty cell. With two
// attachments, 0 and 1 are filled while 2 and 3 have a null entry.
UDPageCell* MailBox::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    const ClientTradeItem* entry = nullptr;
    const ClientMail* mail = shownMail();
    if (mail && mail->annexState == kHaveAnnex) {
        const MailData::Attachments* annexes = MailData::shared()->getAttachments(mail->mailId);
        if (annexes && index >= 0 && static_cast<size_t>(index) < annexes->size()) entry = (*annexes)[index].get();
    }
    return ClientTradeItemCell::create(index, entry, entry != nullptr, false);
}

void MailBox::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    const ClientMail* mail = shownMail();
    if (!cell || !mail || mail->annexState != kHaveAnnex) return;
    const MailData::Attachments* annexes = MailData::shared()->getAttachments(mail->mailId);
    const int64_t index = cell->getIdentifier();
    // The cell's identifier serves as the attachment index. The sign is tested before the cast, as
    // a negative value would turn into a huge one; touches on empty slots end here.
    if (!annexes || index < 0 || static_cast<size_t>(index) >= annexes->size()) return;
    ItemInfoView* tip = ItemInfoView::create((*annexes)[static_cast<size_t>(index)].get());
    if (!tip) return;
    tip->setAnchorPoint(CCPoint(0.5f, 0.5f));
    UIHandle::Instance()->addChild(tip);
    ccnode_adjust_postion(tip, cell, kTipMargins);
}

void MailBox::extractAnnex(CCObject* sender) {
    const ClientMail* mail = shownMail();
    const MailData::Attachments* annexes = mail ? MailData::shared()->getAttachments(mail->mailId) : nullptr;
    // The tip also appears when the mail is marked as having attachments but their list is absent
    // or empty.
    if (!mail || mail->annexState != kHaveAnnex || !annexes || annexes->empty()) {
        TipsCenter::shared()->addMessage(Strings::shared()->strForKey("noAnnex"), kTipKind);
        return;
    }
    NetworkLogic::send_message(GameMessageFactory::construct_GET_MAIL_ANNEX_REQ(mail->mailId));
}

void MailBox::deleteMail(CCObject* sender) {
    const ClientMail* mail = shownMail();
    if (!mail) return;
    m_deleteMailId = mail->mailId;
    AlertView::shared()->show(Strings::shared()->strForKey("confirmDeleteMail"), this, true);
}

void MailBox::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    // The id is taken and cleared before the answer is examined, so a refusal leaves nothing
    // pending and a second answer does nothing.
    const std::string id = m_deleteMailId;
    m_deleteMailId.clear();
    if (button != kAlertBtnSure || id.empty()) return;
    // A mail that left the list while the question was up is not deleted, nor the one shown now.
    if (MailData::shared()->getMail(id))
        NetworkLogic::send_message(GameMessageFactory::construct_MAIL_DELETE_ALL_READ_REQ(id));
}

void MailBox::replyMail(CCObject* sender) {
    const ClientMail* mail = shownMail();
    if (!mail) return;
    // System mail is recognised by an empty sender or by the localised name, so the sender's name
    // has to equal the "sysManager" text of the current strings.
    if (mail->senderName.empty() || mail->senderName == Strings::shared()->strForKey("sysManager")) {
        TipsCenter::shared()->addMessage(Strings::shared()->strForKey("cannotReplySysMail"), kTipKind);
        return;
    }
    const std::string receiver = mail->senderName;
    MailWrite* write = MailWrite::createCCBNode();
    if (!write) return;
    // The receiver is filled in before the window goes on screen. If the window cannot be made,
    // the box stays as it is.
    write->setReceiver(receiver);
    replaceBy(write);
}

void MailBox::writeMail(CCObject* sender) { replaceBy(MailWrite::createCCBNode()); }

void MailBox::replaceBy(CCNode* window) { replaceMailWindow(this, window); }

// Does nothing when there is no new window or the old one has no parent, so a failed creation
// leaves the old window in place. The old one may be destroyed by the final release, so callers
// must not touch it afterwards.
void replaceMailWindow(CCNode* shown, CCNode* window) {
    CCNode* parent = shown ? shown->getParent() : nullptr;
    if (!window || !parent) return;
    const int tag = shown->getTag();
    const CCPoint position = shown->getPosition();
    // The parent may hold the last reference, so this one keeps the old window alive through its
    // removal.
    shown->retain();
    // Removing first lets the old window's onExit run before the new one's onEnter, so state they
    // share, such as the mail listener, is not cleared after the new window has set it.
    shown->removeFromParentAndCleanup(true);
    window->setPosition(position);
    parent->addChild(window, 0, tag);
    shown->release();
}
