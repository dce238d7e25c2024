/*
 * Checks the mail store without its window: pages of mail go in through addMailList, and order,
 * lookups, read flags and attachments are read back. The HUD's notice button is watched as well,
 * since it has to follow whether unread mail is left. A box listener stands in for the open mail
 * box and decides whether arriving text marks a mail as read. The store is a singleton, so the
 * teardown clears the listener and destroys it between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "features/social/MailData.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/DynamicMenu.h"
#include "hud/MainUIPage.h"
#include "ui/widgets/ButtonSounds.h"

USING_NS_CC;

namespace {

// The time string is what the list is sorted by, so cases set the order through it. Mail is unread
// unless a read flag is passed.
std::unique_ptr<ClientMail> mail(const std::string& id, const std::string& time, int8_t read = 0) {
    auto m = std::make_unique<ClientMail>();
    m->mailId = id;
    m->sendTime = time;
    m->readFlag = read;
    m->title = "t" + id;
    return m;
}

std::vector<std::string> order() {
    std::vector<std::string> ids;
    for (const auto& m : MailData::shared()->getMails()) ids.push_back(m->mailId);
    return ids;
}

// The mail notice is the shipped HUD's: its dynamic menu and the notice's picture.
class MailDataWorld : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A player that does nothing replaces the real one, so button sounds stay silent; the
        // teardown takes it out again.
        ButtonSounds::setEffectPlayer([](int) {});
        m_menu = hud()->getDynamicMenu();
        // A failed assertion here ends the set-up and gtest skips the case body, so no case meets
        // a null menu.
        ASSERT_NE(m_menu, nullptr);
        ASSERT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(DynamicMenu::pictureOf(MailData::kNoticeButton)),
                  nullptr)
            << "the mail notice's picture is shipped";
    }
    void TearDown() override {
        // The listener goes first because a case's callbacks capture its local variables by
        // reference, and those are gone by the time the teardown runs.
        MailData::setBoxListener({});
        MailData::DestoryInstance();
        ButtonSounds::setEffectPlayer(nullptr);
        ShippedWorld::TearDown();
    }
    // The list owns its mails through unique pointers, so callers have to move it in and must not
    // use it afterwards.
    void page(int8_t flag, std::vector<std::unique_ptr<ClientMail>> mails) { MailData::shared()->addMailList(flag, mails); }
    bool notice() const { return m_menu->hasButton(MailData::kNoticeButton); }

    // Borrowed from the HUD and not deleted here.
    DynamicMenu* m_menu = nullptr;
};

TEST_F(MailDataWorld, PagesReplaceOrJoinTheListNewestFirstAndTheNoticeFollowsUnreadMail) {
    std::vector<std::unique_ptr<ClientMail>> first;
    first.push_back(mail("a", "2026-12-01 10:00", 1));
    first.push_back(mail("b", "2026-12-03 09:00", 1));
    page(MailData::kReplacePage, std::move(first));
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(notice()) << "nothing unread";

    std::vector<std::unique_ptr<ClientMail>> more;
    more.push_back(mail("c", "2026-12-02 12:00"));
    page(1, std::move(more));
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "c", "a"})) << "a later page joins and the whole list is sorted";
    // The cast to size_t selects the lookup by position. Both lookups must give the same object,
    // as c now stands second, between b and a.
    EXPECT_EQ(MailData::shared()->getMail("c"), MailData::shared()->getMail(size_t(1)));
    EXPECT_TRUE(notice());

    // c is the only unread mail of the three, so reading it is enough to clear the notice.
    MailData::shared()->mailAlreadyRead(MailData::shared()->getMail("c"));
    EXPECT_FALSE(notice()) << "the last unread mail was read";

    std::vector<std::unique_ptr<ClientMail>> fresh;
    fresh.push_back(mail("d", "2026-12-04 08:00"));
    page(MailData::kReplacePage, std::move(fresh));
    EXPECT_EQ(order(), (std::vector<std::string>{"d"}));
    EXPECT_EQ(MailData::shared()->getMail("a"), nullptr);
    EXPECT_TRUE(notice());
    // An id that matches no mail is passed over and does not keep d from being deleted.
    MailData::shared()->deleteMailWithIds({"d", "nope"});
    EXPECT_EQ(MailData::shared()->getMailCount(), 0u);
    EXPECT_FALSE(notice());
}

TEST_F(MailDataWorld, InformationFillsTheMailAndReadsItWhileTheBoxIsOpen) {
    std::vector<std::unique_ptr<ClientMail>> list;
    list.push_back(mail("m1", "1"));
    // The later time puts m2 first and m1 second, which matters for the position check at the end.
    list.push_back(mail("m2", "2"));
    page(MailData::kReplacePage, std::move(list));
    MailData* data = MailData::shared();

    // With no box open the text arrives but the mail stays unread.
    MailData::Attachments none;
    data->setMailInfo("m1", "hello", none);
    EXPECT_EQ(data->getMail("m1")->content, "hello");
    EXPECT_TRUE(data->getMail("m1")->getHasInfo());
    EXPECT_EQ(data->getMail("m1")->readFlag, 0);

    std::vector<std::string> shown;
    int reloads = 0;
    // The first callback counts reloads and the second records the ids whose text arrived. With a
    // listener set, the store treats the box as open.
    MailData::setBoxListener({[&] { ++reloads; }, [&](const std::string& id) { shown.push_back(id); }});
    MailData::Attachments two;
    two.push_back(std::make_unique<ClientTradeItem>());
    two.push_back(std::make_unique<ClientTradeItem>());
    data->setMailInfo("m2", "with items", two);
    EXPECT_EQ(data->getMail("m2")->readFlag, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"m2"});
    ASSERT_NE(data->getAttachments("m2"), nullptr);
    EXPECT_EQ(data->getAttachments("m2")->size(), 2u);
    MailData::Attachments stray;
    data->setMailInfo("unknown", "x", stray);
    EXPECT_EQ(shown.size(), 1u) << "unknown ids are ignored";

    data->setShownMailId("m2");
    data->deleteMailWithIds({"m2"});
    EXPECT_TRUE(data->getShownMailId().empty()) << "the box forgets a deleted shown mail";
    EXPECT_EQ(data->getAttachments("m2"), nullptr);
    // The count covers everything since the listener was set, so the arriving text caused no
    // reload and only the deletion did.
    EXPECT_EQ(reloads, 1);
    // m1 moves from position 1 to 0 once m2 is gone, and the lookup by id has to agree with that.
    EXPECT_EQ(data->getMail("m1"), data->getMail(size_t(0))) << "the index follows the removal";
}

}  // namespace
