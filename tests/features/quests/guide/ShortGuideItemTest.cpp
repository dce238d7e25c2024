#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "features/items/BagDataManager.h"
#include "features/quests/ShortGuideItem.h"
#include "roles/Hero.h"

namespace {

// The short hints' rules and the flags they store for the player: no window, so the bare world
// (its own settings folder) and a binary apart from the shipped guide tests.
class ShortGuideItemTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        Global::Instance()->getCurServ() = "[s1]";
        Global::Instance()->getCurRole() = "hero";
        Hero::makeInstance()->getInfo()->setCareer(2);
    }
    void TearDown() override {
        BagDataManager::DestoryInstance();
        Hero::clearInstance();
        DataCenter::DestoryInstance();
        Global::DestoryInstance();
        UiWorld::TearDown();
    }
    // Each hint its own name, so no flag stored for an earlier one carries over.
    ShortGuideItem hint(const std::string& rule, std::string name = "") {
        if (name.empty()) name = "hint" + std::to_string(++m_made);
        name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + name;
        ShortGuideItem item(name, 10, 20, rule);
        item.init();
        return item;
    }
    void giveItem(int articleId) {
        BagDataManager* bag = BagDataManager::Instance();
        Article article;
        article.setId(articleId);
        bag->addNormalArticle(article);
        auto* item = new Item();
        item->itemId = 900;
        item->articleId = articleId;
        item->count = 1;
        bag->addItem(item);
        std::vector<long long> ids{900};
        bag->setItemIdsInContainer(kContainerBag, ids);
    }
    int m_made = 0;
};

}  // namespace

TEST_F(ShortGuideItemTest, EachRuleCompletesOnItsOwnEventForTheHerosCareer) {
    struct Case {
        const char* name;
        std::string rule;
        bool (*event)(ShortGuideItem&);
        bool answer;
        bool completed;
    };
    for (const Case& c : {
             Case{"item of the hero's career", "ITEM:1:500:2:600", [](ShortGuideItem& h) { return h.checkItem(600); },
                  true, true},
             Case{"item of another career", "ITEM:1:500:2:600", [](ShortGuideItem& h) { return h.checkItem(500); },
                  false, false},
             Case{"item for any career", "ITEM:-1:700", [](ShortGuideItem& h) { return h.checkItem(700); }, true, true},
             Case{"item rule without a pair", "ITEM", [](ShortGuideItem& h) { return h.checkItem(0); }, false, false},
             Case{"npc texts match", "NPC:3:x:y:2:elder:talk",
                  [](ShortGuideItem& h) { return h.checkNPC("elder", "talk"); }, true, true},
             Case{"npc texts of the hero's triple differ", "NPC:2:elder:talk",
                  [](ShortGuideItem& h) { return h.checkNPC("elder", "other"); }, false, false},
             Case{"map by name", "MAP:town", [](ShortGuideItem& h) { return h.checkMap("town"); }, true, true},
             Case{"other map", "MAP:town", [](ShortGuideItem& h) { return h.checkMap("field"); }, false, false},
             Case{"quest text", "TASK:kill wolves", [](ShortGuideItem& h) { return h.checkTask("kill wolves"); }, true,
                  true},
             Case{"a hint of another kind is left alone", "MAP:town",
                  [](ShortGuideItem& h) { return h.checkItem(600); }, true, false},
         }) {
        SCOPED_TRACE(c.name);
        ShortGuideItem item = hint(c.rule);
        EXPECT_TRUE(item.isActive());
        EXPECT_EQ(c.event(item), c.answer);
        EXPECT_EQ(item.isCompleted(), c.completed);
        EXPECT_EQ(item.isActive(), !c.completed);
        EXPECT_EQ(item.settingKey(), "[s1]heroshortguide" + item.getName());
        EXPECT_EQ(DataCenter::Instance()->getBoolForKey(item.settingKey()) == 1, c.completed);
    }
}

TEST_F(ShortGuideItemTest, ACompletedHintStaysDoneForThePlayerAndAnInactiveOneAnswersFalse) {
    ShortGuideItem first = hint("MAP:town", "wing");
    first.checkMap("town");
    ShortGuideItem again = hint("MAP:town", "wing");
    EXPECT_TRUE(again.isCompleted());
    EXPECT_FALSE(again.isActive());
    EXPECT_FALSE(again.checkMap("town"));
    again.checkLevel(15);
    EXPECT_FALSE(again.isActive()) << "a completed hint ignores levels";

    Global::Instance()->getCurRole() = "other";
    EXPECT_FALSE(hint("MAP:town", "wing").isCompleted()) << "another role has its own flag";
}

TEST_F(ShortGuideItemTest, LevelsOpenTheHintAndPassingThemCompletesItUnlessAnItemIsStillMissing) {
    struct Case {
        const char* name;
        std::string rule;
        int level;
        bool haveItem;
        bool active;
        bool completed;
    };
    for (const Case& c : {
             Case{"below", "MAP:town", 9, false, false, false},
             Case{"lowest", "MAP:town", 10, false, true, false},
             Case{"highest", "MAP:town", 20, false, true, false},
             Case{"above, other rule", "MAP:town", 21, false, false, true},
             Case{"above, item still missing", "ITEM:2:600", 21, false, true, false},
             Case{"above, item owned", "ITEM:2:600", 21, true, false, true},
             Case{"above, item rule for another career", "ITEM:1:600", 21, false, false, true},
         }) {
        SCOPED_TRACE(c.name);
        BagDataManager::DestoryInstance();
        if (c.haveItem) giveItem(600);
        ShortGuideItem item = hint(c.rule);
        item.checkLevel(c.level);
        EXPECT_EQ(item.isActive(), c.active);
        EXPECT_EQ(item.isCompleted(), c.completed);
    }
}

TEST_F(ShortGuideItemTest, ItemsShownFollowTheHerosCareerWhenAsked) {
    ShortGuideItem item = hint("ITEM:-1:600");
    item.setItems({1, 2}, ShortGuideItem::kAnyCareer);
    item.setItems({7}, 2);
    item.setItems({9}, 3);
    EXPECT_EQ(item.getItems(), (std::vector<int32_t>{1, 2})) << "career lists unused until the flag is set";
    item.setUseCareerItems(true);
    EXPECT_EQ(item.getItems(), (std::vector<int32_t>{7}));
    Hero::makeInstance()->getInfo()->setCareer(4);
    EXPECT_EQ(item.getItems(), (std::vector<int32_t>{1, 2})) << "no list for this career";
    EXPECT_EQ(item.getCondition(), (std::vector<std::string>{"ITEM", "-1", "600"}));
}
