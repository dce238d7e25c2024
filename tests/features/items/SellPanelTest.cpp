/*
 * Opens the shop's sell window through the window opener and checks its two halves, the bag box
 * and the buy-back list. The bag contents are set before opening; later changes are written to the
 * bag data first and then announced by a posted bag change, after which the list must have caught
 * up. Cell touches are passed straight to the panel's delegate method, and the tips they raise are
 * found among the panel's children.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BagWindowSupport.h"
#include "ui/UICenter.h"
#include "core/CCNotificationCenter.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/npcshop/npc_shop_sell_panel.h"
#include "net/messages/ForgingMessages.h"

USING_NS_CC;

namespace {

constexpr int kStone = 400;

class SellPanelTest : public bagwindow::ShippedBagWindowWorld {
protected:
    void SetUp() override {
        ShippedBagWindowWorld::SetUp();
        Article stone = normal(kStone);
        stone.setSellPrice(7);
        bag()->addNormalArticle(stone);
    }
    // Looks at direct children only, not at deeper descendants. The pointers stay owned by the
    // node, so they must not be used after the child has been removed.
    template <class T>
    std::vector<T*> childrenOf(CCNode* node) {
        std::vector<T*> out;
        CCObject* child = nullptr;
        CCARRAY_FOREACH(node->getChildren(), child) {
            if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
        }
        return out;
    }
};

}  // namespace

TEST_F(SellPanelTest, BagBesideTheBuyBackListWithTheirTips) {
    bagOf(10, {item(1, kStone, 4)});
    // The -1 is an unused buy-back place and gets no row, which is why two entries give one place
    // below.
    std::vector<long long> sold = {item(2, kStone), -1};
    bag()->setItemIdsInContainer(kContainerBuyBox, sold);
    // As the shop keeper's sell function opens it.
    UICenter::Instance()->openWindows(21, -1);
    stepFrames(60);
    npc_shop_sell_panel* panel = findOnRoot<npc_shop_sell_panel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getBagBox(), nullptr);
    ASSERT_NE(panel->getBuyBackList(), nullptr);
    EXPECT_EQ(panel->getBagBox()->getBoxDelegate(), panel);
    EXPECT_EQ(panel->getBuyBackList()->getPlaces().size(), 1u);

    // A bag item's tip sells it; it sits left of the middle, a little low.
    panel->bagCellTouchedForTimes(panel->getBagBox(), panel->getBagBox()->getCellAtIndex(0), 1);
    std::vector<GoodsInfoView*> tips = childrenOf<GoodsInfoView>(panel);
    ASSERT_EQ(tips.size(), 1u);
    // The anchor is the middle of the tip's right edge, so the tip ends at the panel's centre line
    // and lies wholly to its left.
    EXPECT_TRUE(tips[0]->getAnchorPoint().equals(CCPoint(1, 0.5f)));
    EXPECT_TRUE(tips[0]->getPosition().equals(
        CCPoint(panel->getContentSize().width / 2, panel->getContentSize().height / 2 - 45)));
    // Without this the tip of the first item would still be a child and the empty-cell check below
    // would find it.
    tips[0]->removeFromParent();
    // An empty cell has no tip.
    panel->bagCellTouchedForTimes(panel->getBagBox(), panel->getBagBox()->getCellAtIndex(3), 1);
    EXPECT_TRUE(childrenOf<GoodsInfoView>(panel).empty());

    // Selling adds a buy-back row when the bag notices arrive.
    sold[1] = item(3, kStone, 2);
    bag()->setItemIdsInContainer(kContainerBuyBox, sold);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kBagChange,
                                                                       BagEventObject::create(3, -1, -1, -1));
    EXPECT_EQ(panel->getBuyBackList()->getPlaces().size(), 2u);
}
