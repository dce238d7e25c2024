/*
 * Runs the last steps of guide 12 against a live bag window, from the wait at step 9 to the
 * finish. The fixture registers the two articles and the hero, then startAtBagStep pushes the
 * guide forward without its earlier windows. openBag puts the window on stage and steps frames so
 * that the guide can notice it. The bag must be filled before the window opens, because the guide
 * judges the contents as soon as it sees it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../items/BagWindowSupport.h"
#include "net/DataCollectManager.h"
#include "app/Global.h"
#include "features/items/BagBox.h"
#include "features/items/BagView.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/guide/GuideView.h"
#include "roles/Hero.h"
#include "roles/SkillCenter.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

constexpr int kComposedPetItem = 11007828;
constexpr int kStone = 400;

// The bag steps of the pet compose guide, over the real bag window.
class GuideBagStepTest : public bagwindow::ShippedBagWindowWorld {
protected:
    void SetUp() override {
        ShippedBagWindowWorld::SetUp();
        bag()->addNormalArticle(normal(kComposedPetItem));
        bag()->addNormalArticle(normal(kStone));
        Hero::makeInstance();
    }
    void TearDown() override {
        // Stops the guide while the stores it uses still exist. Going through existing() avoids
        // creating a manager just to stop it.
        if (NewGuideManager* guides = NewGuideManager::existing()) guides->stopGuide();
        GuideDataManager::DestoryInstance();
        NewGuideManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        DataCollectManager::DestoryInstance();
        Hero::clearInstance();
        ShippedBagWindowWorld::TearDown();
    }
    BagView* openBag() {
        BagView* view = BagView::createFromLayout();
        if (!view) return nullptr;
        view->setAnchorPoint(CCPoint(0, 0));
        view->setPosition(CCPoint(0, 0));
        root()->addChild(view, 1);
        // These frames also drive the guide, so on return it has already reacted to the window.
        stepFrames(3);
        return view;
    }
    // The compose guide, moved on to its bag step.
    NewGuideManager* startAtBagStep() {
        std::vector<std::unique_ptr<TriggerEventInfo>> entries;
        entries.push_back(std::make_unique<TriggerEventInfo>());
        entries.back()->setId(12);
        GuideDataManager::Instance()->setTriggerEvents(entries);
        NewGuideManager* guides = NewGuideManager::Instance();
        guides->startGuide(12);
        while (guides->getCurStep() < 9) guides->addStep();
        // A guide starts at step 1, so the loop above makes eight addStep calls to reach 9.
        return guides;
    }
    // Call it only while a step is shown, since it reads the view without a null check.
    CCRect hole() { return GuideView::existing()->getShader()->getRect(); }
};

}  // namespace

TEST_F(GuideBagStepTest, TheComposedItemsCellIsShownUntilTheItemLeavesTheBag) {
    bagOf(20, {item(1, kStone), item(61, kComposedPetItem)});
    NewGuideManager* guides = startAtBagStep();
    stepFrames(2);
    EXPECT_EQ(guides->getCurStep(), 9) << "waits for the bag window";
    BagView* view = openBag();
    ASSERT_TRUE(view);
    UDPageCell* cell = view->getBagBox()->getCellAndShowInPage(kComposedPetItem, 1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getIdentifier(), 61);
    EXPECT_EQ(guides->getCurStep(), 10);
    const CCRect want = GuideView::targetRectOf(cell);
    EXPECT_FLOAT_EQ(hole().origin.x, want.origin.x);
    EXPECT_FLOAT_EQ(hole().origin.y, want.origin.y);

    stepFrames(3);
    EXPECT_EQ(guides->getCurStep(), 10) << "the item is still in the bag";
    // Slot 1 holds the second item given to bagOf, the one with instance id 61, and -1 empties the
    // slot.
    bag()->setItemIdAtIndexInContainer(kContainerBag, 1, -1);
    stepFrames(1);
    EXPECT_EQ(guides->getCurStep(), 11);
    EXPECT_FLOAT_EQ(hole().origin.x, GuideView::targetRectOf(view->getCloseBtn()).origin.x);
    view->removeFromParent();
    stepFrames(2);
    EXPECT_TRUE(guides->isGuideFinish(12));
}

TEST_F(GuideBagStepTest, TheGuideEndsWhenTheBagHoldsNoComposedItem) {
    bagOf(20, {item(1, kStone)});
    NewGuideManager* guides = startAtBagStep();
    BagView* view = openBag();
    ASSERT_TRUE(view);
    // The frames inside openBag are enough: with no cell to point at, the guide finishes instead
    // of waiting at step 10.
    EXPECT_FALSE(guides->isGuideing());
    EXPECT_TRUE(guides->isGuideFinish(12));
}
