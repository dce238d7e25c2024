// The mail writer's attachments against a bag that changes under them, their tips, and the mail
// box's outlined labels.
#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "app/Strings.h"
#include "features/items/BagDataManager.h"
#include "features/items/ItemInfoView.h"
#include "features/social/MailBox.h"
#include "features/social/MailData.h"
#include "features/social/MailWrite.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCLabelTTF.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"

USING_NS_CC;

namespace handlertest {
namespace {

// The top bit parts the two directions here: the request has it clear, the answer delivered to the
// client has it set.
constexpr uint32_t kSendMailReq = 0x00000250u;
constexpr uint32_t kMailListRes = 0x80000251u;

// Compares the node's shader with the cached program by pointer, so the label must hold that very
// cached object. A null node gives false, which turns a missing label into a failed check instead
// of a crash.
bool stroked(CCNode* node) {
    return node && node->getShaderProgram() == CCShaderCache::sharedShaderCache()->programForKey("label_stroke");
}

class MailWriteAttachmentTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the lines below would run on a half-built world.
        if (HasFatalFailure()) return;
        NetworkLogic::setHandler(&handler);
        Hero::makeInstance();
        Article article;
        article.setId(1);
        BagDataManager::Instance()->addNormalArticle(article);
        // 11 a stack of 5, 13 a stack of 2, 14 a single: bag places 0, 1 and 2.
        for (const auto& [id, count] : {std::pair<int64_t, int16_t>{11, 5}, {13, 2}, {14, 1}}) {
            Item item;
            item.itemId = id;
            item.articleId = 1;
            item.count = count;
            // The manager is handed a heap copy of its own for each item. The fixture keeps no
            // pointer and changes a stack later through getItem.
            BagDataManager::Instance()->addItem(new Item(item));
        }
        setBag({11, 13, 14});
    }
    void TearDown() override {
        // The windows leave the tree first, while the mail data and the handler they were opened
        // with are still in place.
        root()->removeAllChildrenWithCleanup(true);
        MailData::DestoryInstance();
        NetworkLogic::setHandler(nullptr);
        ShippedHandlerWorld::TearDown();
    }
    // The position in ids is the bag place: {13, 11} puts 13 at place 0 and 11 at place 1. An id
    // left out has no place any more, though the Item added in SetUp is not touched here.
    void setBag(std::vector<long long> ids) { BagDataManager::Instance()->setItemIdsInContainer(kContainerBag, ids); }
    MailWrite* openWriter() {
        MailWrite* write = MailWrite::createCCBNode();
        // A writer that could not be created comes back as null, so each test asserts on the
        // result before using it.
        if (!write) return nullptr;
        root()->addChild(write);
        stepFrames(1);
        return write;
    }
    // The attachments a send named: bag place and count of each.
    std::vector<std::pair<std::string, std::string>> sentAttachments() {
        std::vector<std::pair<std::string, std::string>> named;
        for (const wire::Request& r : sent()) {
            // sent() hands over all recorded requests, so other kinds have to be passed over
            // before a body is read in the mail layout.
            if (r.type != kSendMailReq) continue;
            wire::Reader in(r.body);
            for (int i = 0; i < 3; ++i) in.str();  // receiver, title, text
            const uint32_t count = in.u32();
            // The loop also ends when a read fails, so a count larger than the body cannot run on.
            // The EXPECT after it then reports the short body.
            for (uint32_t i = 0; i < count && in.ok; ++i) {
                // The place is read in a statement of its own because C++ leaves the order of
                // function arguments open. Two in.str() calls inside emplace_back could swap place
                // and count.
                std::string place = in.str();
                named.emplace_back(place, in.str());
            }
            EXPECT_TRUE(in.ok);
        }
        return named;
    }
};

TEST_F(MailWriteAttachmentTest, AttachmentsAreSentAsTheBagHoldsThemAtSendTime) {
    MailWrite* write = openWriter();
    ASSERT_NE(write, nullptr);
    write->addAnnex(13);
    write->addAnnex(14);
    ASSERT_EQ(write->getAnnexItem(0), 13);
    ASSERT_EQ(write->getAnnexItem(1), 14);

    // The bag is sorted, the stack grows and the single leaves before the send.
    setBag({13, 11});
    // Item 13 started as 2 pieces at place 1. With the new order and this count the send must name
    // {"0", "4"}, so values remembered from addAnnex would fail.
    BagDataManager::Instance()->getItem(13)->count = 4;
    write->getReceiverField()->setString("Ann");
    write->getTitleField()->setString("For you");
    // Empties the record of earlier requests, so that what follows holds only what sendMail
    // produces.
    sent();
    write->sendMail();
    EXPECT_EQ(sentAttachments(), (std::vector<std::pair<std::string, std::string>>{{"0", "4"}}))
        << "the moved stack by its new place and count; the gone item is not sent";
    EXPECT_EQ(write->getAnnexItem(0), 13);
    EXPECT_EQ(write->getAnnexItem(1), -1) << "the attachment whose item left the bag is dropped";

    // The same item cannot go twice, wherever it now lies.
    write->sendMailReslut(nullptr);
    // Item 13 is still in slot 0, added when it lay at bag place 1 and now lying at place 0. Slot
    // 1 has to stay at -1, the value of an empty slot, so the check must go by item and not by
    // place.
    write->addAnnex(13);
    EXPECT_EQ(write->getAnnexItem(1), -1);
}

TEST_F(MailWriteAttachmentTest, BothTipsStandAtTheirPlaceAndAnAttachmentShowsItsItem) {
    MailWrite* write = openWriter();
    ASSERT_NE(write, nullptr);
    BagBox* box = write->getBagBox();
    ASSERT_NE(box, nullptr);
    UDPageCell* bagCell = box->getCellAtIndex(0);
    ASSERT_NE(bagCell, nullptr);
    write->bagCellTouchedForTimes(box, bagCell, 1);
    ItemInfoView* bagTip = box->getItemInfoView();
    ASSERT_NE(bagTip, nullptr);
    EXPECT_EQ(bagTip->getParent(), write);
    EXPECT_EQ(bagTip->getPosition(), CCPoint(105, 35));
    EXPECT_EQ(bagTip->getAnchorPoint(), CCPoint(0, 0));

    write->addAnnex(11);
    UDPageCell* annexCell = write->getAnnexGrid()->getCellAtIndex(0);
    ASSERT_NE(annexCell, nullptr);
    // Calls the grid's touch callback directly with a count of one. Slot 0 holds item 11, the only
    // attachment added in this test.
    write->pageCellTouchedForTimes(write->getAnnexGrid(), annexCell, 1);
    auto* annexTip = dynamic_cast<ItemInfoView*>(write->getAnnexTip());
    ASSERT_NE(annexTip, nullptr) << "one touch shows the attachment's item";
    EXPECT_EQ(annexTip->getItemId(), 11);
    EXPECT_EQ(annexTip->getParent(), write);
    EXPECT_EQ(annexTip->getPosition(), CCPoint(105, 35));
    EXPECT_EQ(box->getItemInfoView(), nullptr) << "the bag's tip gives way";
    write->removeAnnex(0);
    EXPECT_EQ(write->getAnnexTip(), nullptr) << "the tip goes with its attachment";
}

TEST_F(MailWriteAttachmentTest, TheMailBoxOutlinesItsListTitlesAndTheShownMailsLines) {
    Wire list;
    // One mail with the id "m1", the key that showMailContent and MailCell::create use below.
    list.i8(0).count(1).str("m1").str("Hello").str("Ann").i8(0).i8(0).str("2026-12-02").str("");
    // The list is delivered before the box is created, so the box is built with the mail already
    // known.
    deliver(kMailListRes, list);
    MailBox* box = MailBox::createFromLayout();
    ASSERT_NE(box, nullptr);
    root()->addChild(box);
    stepFrames(1);
    box->showMailContent("m1");
    for (CCLabelTTF* label : {box->getTitleLabel(), box->getSenderLabel(), box->getTimeLabel()}) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(stroked(label)) << label->getString();
    }
    // The cell is created on its own from the mail's id, so its title is checked without going
    // through the box's table.
    MailCell* cell = MailCell::create("m1");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(stroked(cell->getTitleLabel())) << "the list's title";
}

}  // namespace
}  // namespace handlertest
