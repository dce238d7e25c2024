// The HUD's reactions to server messages, on the shipped HUD page.
#include "ShippedHandlerWorld.h"
#include "SelfChange.h"

#include <memory>

#include "hud/DynamicMenu.h"
#include "hud/MainUIPage.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/Hero.h"

namespace handlertest {
namespace {

class HudHandlersTest : public ShippedHandlerWorld {
protected:
    void SetUp() override
    {
        ShippedHandlerWorld::SetUp();
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(7001);
        record->setLevel(10);
        Hero::makeInstance(std::move(record));
    }
};

TEST_F(HudHandlersTest, CoinAndSkillChangesRecheckTheMenusSkillMark)
{
    DynamicMenu* menu = hud()->getDynamicMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(DynamicMenu::openedView, menu);
    menu->addShortGuideBit(1);
    // Attribute 2 (the stored coins) has nothing to do with skills.
    deliver(kSelfChange, selfChange(2, 5));
    EXPECT_TRUE(menu->hasShortGuideBit(1));
    // Coins changed and no skill can be raised: the mark goes.
    deliver(kSelfChange, selfChange(3, 10));
    EXPECT_FALSE(menu->hasShortGuideBit(1));
}

} // namespace
} // namespace handlertest
