// The HUD's reactions to server messages, on the shipped HUD page.
#include "ShippedHandlerWorld.h"

#include <memory>
#include <string>

#include "hud/DynamicMenu.h"
#include "hud/MainUIPage.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/Hero.h"

namespace handlertest {
namespace {

constexpr uint32_t kSelfChange = 0x21u;

std::string be32(int32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * (3 - i))) & 0xFF);
    return s;
}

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
    deliver(kSelfChange, Wire().count(1).i8(2).i8(0).block(be32(5)));
    EXPECT_TRUE(menu->hasShortGuideBit(1));
    // Coins changed and no skill can be raised: the mark goes.
    deliver(kSelfChange, Wire().count(1).i8(3).i8(0).block(be32(10)));
    EXPECT_FALSE(menu->hasShortGuideBit(1));
}

} // namespace
} // namespace handlertest
