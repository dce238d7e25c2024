// The minimap window as the HUD's map button opens it over the demo world, from the shipped
// layouts, frames and strings and the demo world's NPC list and picture: the map with its NPCs,
// their quest marks and the gate's mark, and the NPC list that slides out on its arrow and walks
// the hero to the chosen NPC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedMapWorld.h"
#include "core/CCArray.h"
#include "ext/CCBAnimationManager.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/MainUIPage.h"
#include "world/GMiniMapSprite.h"
#include "world/MiniMap.h"
#include "world/MiniTransferEffect.h"
#include "world/NpcListView.h"

USING_NS_CC;
using shippedmap::ShippedMapWorld;

namespace {

class MiniMapShippedTest : public ShippedMapWorld {
protected:
    template <class T>
    static std::vector<T*> childrenOf(CCNode* parent) {
        std::vector<T*> out;
        CCArray* children = parent->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* child = dynamic_cast<T*>(children->objectAtIndex(i))) out.push_back(child);
        return out;
    }
    static bool shows(CCSprite* sprite, const char* frame) {
        CCSpriteFrame* f = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        return f && sprite->isFrameDisplayed(f);
    }
    MiniMap* openFromTheHud() {
        hud()->openMiniMap();  // the HUD's map button
        MiniMap* window = MiniMap::singleton;
        if (window) stepFrames(4);  // the picture builds its gates, NPCs and hero mark a frame each
        return window;
    }
    static CCPoint centreOf(CCNode* node) {
        const CCSize size = node->getContentSize();
        return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }
};

}  // namespace

TEST_F(MiniMapShippedTest, TheDemoMapShowsItsNpcsTheirQuestMarksAndTheGate) {
    placeNpcs();
    MiniMap* window = openFromTheHud();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), root()) << "shown as a window";
    GMiniMapSprite* picture = window->getCurrent();
    ASSERT_NE(picture, nullptr) << "the demo world's minimap picture";
    EXPECT_EQ(picture->getCurMapResName(), "demo");
    EXPECT_EQ(picture->getMapShowName(), "Demo Vale");
    EXPECT_FLOAT_EQ(picture->getViewScale(), 0.5f) << "512 pixels for the map's 1024";

    std::vector<MiniTransferEffect*> gates = childrenOf<MiniTransferEffect>(picture);
    ASSERT_EQ(gates.size(), 1u) << "the map's one gate";
    EXPECT_EQ(gates[0]->getName(), "To B");
    EXPECT_FLOAT_EQ(gates[0]->getPositionX(), 850 * 0.5f);
    EXPECT_FLOAT_EQ(gates[0]->getPositionY(), (768 - 384) * 0.5f);
    ASSERT_NE(gates[0]->getAnimationManager(), nullptr);
    EXPECT_STREQ(gates[0]->getAnimationManager()->getRunningSequenceName(), "blink") << "the mark blinks";
    EXPECT_NE(drawn(gates[0]->getNameLabel()), nullptr);

    EXPECT_EQ(picture->getNpcLabels().size(), 2u);
    // Elder Maro has a quest to give (state 3), Smith Ilka one to hand in (state 5).
    int marks = 0;
    for (CCSprite* sprite : childrenOf<CCSprite>(picture)) {
        if (shows(sprite, "tanhao_y_01.png") || shows(sprite, "wenhao_b_01.png")) {
            ++marks;
            EXPECT_NE(drawn(sprite), nullptr);
        }
    }
    EXPECT_EQ(marks, 2);
    ASSERT_NE(picture->getHeroMark(), nullptr);
    EXPECT_NE(drawn(picture->getHeroMark()), nullptr);
}

TEST_F(MiniMapShippedTest, TheNpcListSlidesOutOnItsArrowAndWalksToTheChosenNpc) {
    placeNpcs();
    MiniMap* window = openFromTheHud();
    ASSERT_NE(window, nullptr);
    NpcListView* list = window->getNpcList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getArrow(), nullptr) << "the shipped layout's arrow";
    // Function NPCs first, then (no dungeon NPCs in the demo world) the common ones.
    ASSERT_NE(list->npcAt(0, 0), nullptr);
    EXPECT_EQ(list->npcAt(0, 0)->getName(), "Elder Maro");
    ASSERT_NE(list->npcAt(1, 0), nullptr);
    EXPECT_EQ(list->npcAt(1, 0)->getName(), "Smith Ilka");
    EXPECT_EQ(list->npcAt(2, 0), nullptr);

    EXPECT_FALSE(list->isOpen());
    EXPECT_FALSE(visibleRect(list->getArrow()).equals(CCRectZero)) << "the arrow shows beside the closed list";
    touch().tap(centreOf(list->getArrow()));
    EXPECT_TRUE(list->isOpen()) << "the arrow's menu item opens the list";
    stepFrames(27);  // 0.6 s: the slide and the turn of the arrow
    EXPECT_FLOAT_EQ(list->getPositionX(), list->getContentSize().width);

    list->touchedNode(1, 0);
    EXPECT_FALSE(list->isOpen()) << "choosing closes the list";
    MiniMapDataManager* data = MiniMapDataManager::Instance();
    EXPECT_EQ(data->getTargetNpcName(), "Smith Ilka");
    EXPECT_EQ(data->getTargetMapName(), "demo");
    EXPECT_TRUE(hero->getMoveManager()->getFindingWay()) << "the hero sets out for the NPC";
}
