// The mail windows as a player reaches them: the main menu's mail tab, the server's mail answers
// through the real dispatch, and the requests the windows send back to the scripted server.
#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/social/MailBox.h"
#include "features/social/MailData.h"
#include "features/social/MailWrite.h"
#include "features/social/SocialWindows.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainMenuPage.h"
#include "net/messages/ItemMessages.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/MainWindow.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace handlertest {
namespace {

constexpr uint32_t kMailListRes = 0x80000251u;
constexpr uint32_t kMailInfoRes = 0x80000252u;
constexpr uint32_t kMailAnnexRes = 0x80000253u;
constexpr uint32_t kMailDeleteRes = 0x80000256u;
constexpr uint32_t kSendMailRes = 0x08000250u;
constexpr uint32_t kSendMailReq = 0x00000250u;
constexpr uint32_t kMailInfoReq = 0x00000252u;
constexpr uint32_t kMailAnnexReq = 0x00000253u;
constexpr uint32_t kMailDeleteReq = 0x00000256u;

// One row of a scripted mail list. The fields stand in the order in which they are sent, so that a
// row can be written as a plain brace list.
struct ListedMail {
    std::string id;
    std::string title;
    std::string sender;
    int read;
    int annex;
    std::string time;
};

// Writes the flag, the number of mails and then the mails themselves. The body carries no field
// names, so the order of the calls is the format; each mail ends with one more string, left empty
// here.
Wire mailList(int flag, const std::vector<ListedMail>& mails) {
    Wire body;
    body.i8(flag).count(static_cast<int64_t>(mails.size()));
    for (const ListedMail& m : mails) body.str(m.id).str(m.title).str(m.sender).i8(m.read).i8(m.annex).str(m.time).str("");
    return body;
}

// The mail requests only (adding items to the bag asks for their templates too).
std::vector<wire::Request> mailRequests(const std::vector<wire::Request>& all) {
    std::vector<wire::Request> mail;
    for (const wire::Request& r : all) {
        // Clearing the low four bits keeps the types 0x250 to 0x25F: 0x253 becomes 0x250 and
        // passes. The answers have a high bit set, so they would not match.
        if ((r.type & 0xFFFFFFF0u) == 0x250u) mail.push_back(r);
    }
    return mail;
}

// A binding other than 0 marks a bound item, which the write window refuses as an attachment.
Item item(int64_t id, int16_t count, int8_t binding = 0) {
    Item made;
    made.itemId = id;
    made.articleId = 1;
    made.count = count;
    made.binding = binding;
    return made;
}

std::string firstString(const wire::Request& r) {
    // The reader is made anew on each call, so reading the first string leaves the request
    // unchanged for other checks.
    wire::Reader in(r.body);
    return in.str();
}

// Connects the base world's handler to the network logic, so that delivered answers take the real
// dispatch path and reach the open windows.
class MailWindowsTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        // A fatal failure in the base set-up only leaves that function, so it has to be tested
        // here before the handler is used.
        if (HasFatalFailure()) return;
        NetworkLogic::setHandler(&handler);
        Hero::makeInstance();
    }
    void TearDown() override {
        // existing() is used so that no alert view is created merely to be closed.
        if (AlertView* alerts = AlertView::existing()) alerts->closeViewAndClearAllData();
        root()->removeAllChildrenWithCleanup(true);
        MailData::setBoxListener({});
        MailData::DestoryInstance();
        // The handler is unhooked before the base teardown, so the network logic does not keep a
        // pointer into a world that is being taken down.
        NetworkLogic::setHandler(nullptr);
        ShippedHandlerWorld::TearDown();
    }

    // The mail tab of the main menu, as the social menu entry and the mail notice open it.
    MailBox* openMailTab() {
        m_menu = hud()->getMainMenuPage();
        if (!m_menu) return nullptr;
        m_menu->openViewForType(kViewSocial, 2);
        // One frame is stepped before the box is read. The result is null if the tab did not open,
        // and the callers assert on that.
        stepFrames(1);
        return MailBox::openedView;
    }

    void putInBag(std::vector<Item> items) {
        std::vector<long long> ids;
        for (const Item& item : items) {
            ids.push_back(item.itemId);
            BagDataManager::Instance()->addItem(new Item(item));
        }
        // The order of the ids decides the bag places: the first item given is at place 0, the
        // sixth at place 5. The reply case relies on this for the places it expects in the
        // request.
        BagDataManager::Instance()->setItemIdsInContainer(kContainerBag, ids);
    }

    MainMenuPage* m_menu = nullptr;
};

TEST_F(MailWindowsTest, AMailIsListedReadItsAttachmentsTakenAndDeleted) {
    // m2 comes from the system sender as the shipped table names it ("sysManager").
    deliver(kMailListRes, mailList(0, {{"m1", "Gift", "Ann", 0, 1, "2026-12-02 10:00"},
                                       {"m2", "Notice", shippedText("sysManager"), 1, 0, "2026-12-01 08:00"}}));
    ASSERT_EQ(MailData::shared()->getMailCount(), 2u);
    // Reading the sent requests also takes them out, so this call drops what came before and the
    // next one returns only what opening the tab caused.
    sent();

    MailBox* box = openMailTab();
    ASSERT_NE(box, nullptr);
    auto* frame = dynamic_cast<MainWindow*>(box->getParent());
    ASSERT_NE(frame, nullptr) << "inside the social frame";
    EXPECT_EQ(box->getShownMailId(), "m1") << "the newest mail is shown first";
    std::vector<wire::Request> asked = mailRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kMailInfoReq})) << "its text is fetched once";
    EXPECT_EQ(firstString(asked[0]), "m1");
    MailCell* cell = box->cellOfMail("m1");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isSelected());
    EXPECT_FALSE(cell->isReadShown());
    stepFrames(1);
    const char* const captions[] = {"Write", "Delete", "Take", "Reply"};
    // The position in the caption list is also the button's index, so reordering the captions
    // would break the check.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(showsButtonArt(dynamic_cast<CCSprite*>(box->getButton(i)), "common_button_normal.png", captions[i]))
            << captions[i];
    }
    EXPECT_TRUE(cell->isAnnexShown());

    Wire info;
    // The body gives the mail's id, its text and the number of attachments, followed by the fields
    // of the single attachment.
    info.str("m1").str("Happy new year").count(1).str("ITEM").str("501").str("3").i32(77).str("<|t|ffffff|20|Potion>");
    deliver(kMailInfoRes, info);
    EXPECT_EQ(MailData::shared()->getMail("m1")->readFlag, 1) << "read once its text arrived with the box open";
    EXPECT_STREQ(box->getContentLabel()->getString(), "Happy new year");
    EXPECT_STREQ(box->getSenderLabel()->getString(), "Ann");
    EXPECT_TRUE(box->cellOfMail("m1")->isReadShown());
    // The attachment is read from the first grid cell, which shows that it travelled from the
    // message through the store into the window.
    auto* annex = dynamic_cast<ClientTradeItemCell*>(box->getAnnexGrid()->getCellAtIndex(0));
    ASSERT_NE(annex, nullptr);
    EXPECT_EQ(annex->getType(), "ITEM");

    box->extractAnnex();
    asked = mailRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kMailAnnexReq}));
    EXPECT_EQ(firstString(asked[0]), "m1");
    // The answer names the mail it belongs to. The box then drops the attachment mark from the
    // list and clears the grid.
    deliver(kMailAnnexRes, Wire().str("m1").i8(0));
    EXPECT_FALSE(box->cellOfMail("m1")->isAnnexShown());
    auto* emptied = dynamic_cast<ClientTradeItemCell*>(box->getAnnexGrid()->getCellAtIndex(0));
    // The cell itself stays in place and merely loses its type, so an empty type, not a null cell,
    // is the sign of a free place.
    ASSERT_NE(emptied, nullptr);
    EXPECT_EQ(emptied->getType(), "") << "taken attachments leave the grid";
    box->extractAnnex();
    EXPECT_TRUE(mailRequests(sent()).empty()) << "nothing left to take";

    // A system mail cannot be answered; deleting asks first, then sends the shown mail's id.
    box->selectCell(box->cellOfMail("m2"));
    EXPECT_EQ(box->getShownMailId(), "m2");
    box->replyMail();
    EXPECT_EQ(MailWrite::openedView, nullptr);
    box->deleteMail();
    AlertMsg msg;
    // The confirmation is passed straight to the box's callback, with the same button value that a
    // tap on the sure button gives.
    box->alertViewCallback(msg, kAlertBtnSure);
    asked = mailRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kMailInfoReq, kMailDeleteReq}));
    EXPECT_EQ(firstString(asked[1]), "m2");
    // The answer also lists an id that the store does not hold; it is ignored and only m2 goes,
    // leaving one mail.
    deliver(kMailDeleteRes, Wire().strs({"m2", "gone"}));
    EXPECT_EQ(MailData::shared()->getMailCount(), 1u);
    EXPECT_EQ(box->getShownMailId(), "m1") << "the box falls back to the first mail";
    deliver(kMailDeleteRes, Wire().strs({"m1"}));
    // With the last mail deleted nothing is left to fall back to, so both the shown id and the
    // title become empty.
    EXPECT_EQ(box->getShownMailId(), "");
    EXPECT_STREQ(box->getTitleLabel()->getString(), "");
}

TEST_F(MailWindowsTest, AReplyIsWrittenWithAttachmentsFromTheBagAndSent) {
    putInBag({item(11, 5), item(12, 1, 1), item(13, 2), item(14, 1), item(15, 1), item(16, 1)});
    deliver(kMailListRes, mailList(0, {{"m1", "Hi", "Ann", 1, 0, "2026-12-02"}}));
    MailBox* box = openMailTab();
    ASSERT_NE(box, nullptr);
    // The frame and the tag are read before replying, because the write window replaces the box
    // and the box must not be used after that.
    CCNode* frame = box->getParent();
    const int tag = box->getTag();
    box->replyMail();
    stepFrames(1);
    MailWrite* write = MailWrite::openedView;
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(MailBox::openedView, nullptr);
    EXPECT_EQ(write->getParent(), frame) << "in the mail box's place";
    EXPECT_EQ(write->getTag(), tag);
    EXPECT_EQ(write->getReceiverField()->getString(), "Ann");
    stepFrames(1);
    EXPECT_TRUE(showsButtonArt(dynamic_cast<CCSprite*>(write->getSendButton()), "common_button_normal.png", "Send"));
    EXPECT_TRUE(showsButtonArt(dynamic_cast<CCSprite*>(write->getBoxButton()), "common_button_normal.png", "Mail box"));

    // One attempt to attach an item, with the outcome expected for it. The attempts build on each
    // other, so their order in the table matters.
    struct Attach {
        int64_t item;
        int slotTaken;  // the slot the item lands in, -1 when refused
    };
    const Attach attaches[] = {
        {11, 0}, {12, -1} /* bound */, {11, -1} /* twice */, {13, 1}, {14, 2}, {15, 3}, {16, -1} /* a fifth */};
    for (const Attach& a : attaches) {
        int before = 0;
        // An empty slot holds a negative id, so this counts the filled ones. A refused item must
        // leave the count as it was, whichever slot it might have reached.
        for (int s = 0; s < MailWrite::kAnnexSlots; ++s) before += write->getAnnexItem(s) >= 0 ? 1 : 0;
        write->addAnnex(a.item);
        int after = 0;
        for (int s = 0; s < MailWrite::kAnnexSlots; ++s) after += write->getAnnexItem(s) >= 0 ? 1 : 0;
        if (a.slotTaken < 0) {
            EXPECT_EQ(after, before) << "item " << a.item;
        } else {
            // Accepted items take the lowest free slot: 11, 13, 14 and 15 fill the slots 0 to 3,
            // which leaves no room for 16.
            EXPECT_EQ(write->getAnnexItem(a.slotTaken), a.item);
        }
    }
    // Taking one off frees its slot for the next.
    write->removeAnnex(2);
    EXPECT_EQ(write->getAnnexItem(2), -1);
    write->addAnnex(16);
    EXPECT_EQ(write->getAnnexItem(2), 16);

    sent();
    write->sendMail();
    // Without a title the window sends nothing and does not start waiting either, since the later
    // try goes through.
    EXPECT_TRUE(mailRequests(sent()).empty()) << "no title";
    write->getTitleField()->setString("Thanks");
    write->getContentField()->setString("See you");
    write->sendMail();
    // The second call comes before any answer and must be dropped, so exactly one send request is
    // expected.
    write->sendMail();  // waiting for the answer
    std::vector<wire::Request> asked = mailRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kSendMailReq}));
    // The strings are read in the order in which they were written: receiver, title, text, then
    // the number of attachments and a pair for each.
    wire::Reader in(asked[0].body);
    EXPECT_EQ(in.str(), "Ann");
    EXPECT_EQ(in.str(), "Thanks");
    EXPECT_EQ(in.str(), "See you");
    ASSERT_EQ(in.u32(), 4u);
    // The pairs follow the slots, not the bag. Item 11 is at bag place 0 with 5 pieces, 13 at
    // place 2 with 2, 16 at place 5 with 1 and 15 at place 4 with 1.
    const std::pair<std::string, std::string> sentAnnexes[] = {{"0", "5"}, {"2", "2"}, {"5", "1"}, {"4", "1"}};
    for (const auto& [place, count] : sentAnnexes) {
        EXPECT_EQ(in.str(), place) << "the bag place";
        EXPECT_EQ(in.str(), count) << "the stack count";
    }
    EXPECT_TRUE(in.ok);

    // A refused send keeps everything for another try; a success empties the window.
    deliver(kSendMailRes, Wire().i8(0).str("No such player"));
    EXPECT_FALSE(write->isSending());
    EXPECT_EQ(write->getTitleField()->getString(), "Thanks");
    EXPECT_EQ(write->getAnnexItem(0), 11);
    // Sending works again only because the refusal ended the waiting state; otherwise this call
    // would be dropped like the repeated one above.
    write->sendMail();
    EXPECT_EQ(mailRequests(sent()).size(), 1u);
    deliver(kSendMailRes, Wire().i8(1).str(""));
    EXPECT_EQ(write->getTitleField()->getString(), "");
    EXPECT_EQ(write->getReceiverField()->getString(), "");
    for (int s = 0; s < MailWrite::kAnnexSlots; ++s) EXPECT_EQ(write->getAnnexItem(s), -1);

    // Going back opens a new box in the same frame. The earlier box pointer is stale, so the box
    // is read through openedView.
    write->openMailBox();
    stepFrames(1);
    ASSERT_NE(MailBox::openedView, nullptr);
    EXPECT_EQ(MailBox::openedView->getParent(), frame);
    EXPECT_STREQ(MailBox::openedView->getTitleLabel()->getString(), "Hi") << "a new box shows its first mail";
}

TEST_F(MailWindowsTest, ADeleteConfirmedAfterItsMailWentDeletesNoOther) {
    deliver(kMailListRes, mailList(0, {{"m1", "Gift", "Ann", 1, 1, "2026-12-02 10:00"},
                                       {"m2", "Notice", "Bob", 1, 0, "2026-12-01 08:00"}}));
    MailBox* box = openMailTab();
    ASSERT_NE(box, nullptr);
    box->selectCell(box->cellOfMail("m2"));
    ASSERT_EQ(box->getShownMailId(), "m2");
    // Clears what opening the tab and selecting m2 sent, so that the check at the end sees only
    // what follows.
    sent();

    // Asked twice before the first delete's answer: the answer takes m2 away while the second
    // question is up, and the box falls back to m1.
    box->deleteMail();
    // Confirming sends the delete for m2, but the mail stays listed until the answer is delivered.
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    box->deleteMail();
    deliver(kMailDeleteRes, Wire().strs({"m2"}));
    ASSERT_EQ(box->getShownMailId(), "m1");
    // The second question was asked about m2 while the box now shows m1. Confirming it must not
    // use the mail shown at that moment, or m1 would be deleted in its place.
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    std::vector<std::string> deleted;
    for (const wire::Request& r : sent()) {
        // Requests of other types are skipped, since changing the shown mail may fetch a text as
        // well.
        if (r.type == kMailDeleteReq) deleted.push_back(firstString(r));
    }
    EXPECT_EQ(deleted, (std::vector<std::string>{"m2"})) << "only the first question deletes";
    EXPECT_NE(MailData::shared()->getMail("m1"), nullptr);
}

}  // namespace
}  // namespace handlertest
