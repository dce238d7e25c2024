// The tutorial's forging and stove guides over the real windows: the player does what each step
// points at, the requests reach the scripted server and its answers come back through the dispatch,
// until the guides are finished.
#include "net/handlers/HandlerWorld.h"

#include "ForgingTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UiFrames.h"
#include "app/Global.h"
#include "core/CCLayer.h"
#include "features/items/BagDataManager.h"
#include "features/items/forging/BaGuaStovePanel.h"
#include "features/items/forging/ForgingDataManager.h"
#include "features/items/forging/ForgingView.h"
#include "features/items/forging/ForgingWindows.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/GuideStep.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/guide/GuideView.h"
#include "features/quests/guide/GuideWindows.h"
#include "gfx/CCFileUtils.h"
#include "hud/HudWindows.h"
#include "gfx/CCImage.h"
#include "gfx/CCTextureCache.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "support/StringPack.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace handlertest {
namespace {

using forgingtest::get32;
using forgingtest::get64;
using forgingtest::get16;
using forgingtest::ofType;

constexpr uint32_t kUpdateReq = 0x218u;
constexpr uint32_t kExchangeReq = 0x35u;
constexpr uint32_t kFusionReq = 0x724u;
constexpr uint32_t kUpdateRes = 0x80000218u;
constexpr uint32_t kFusionRes = 0x80000723u;
constexpr uint32_t kCellNotify = 0x34u;
constexpr uint32_t kEnhanceDataRes = 0x80000210u;
constexpr int kForgingStone = 11000100;
constexpr GuideId kForgingGuide = 1;
constexpr GuideId kStoveGuide = 4;

// The main page and its function menu, as far as the guides look at them.
class Hud : public CCLayer, public guide::MainUIPage, public guide::MainMenuPage {
public:
    CCNode* control(int key) {
        if (CCNode* found = getChildByTag(key)) return found;
        CCNode* node = CCNode::create();
        node->setContentSize(CCSize(40, 30));
        node->setPosition(CCPoint(20 + 50 * static_cast<float>(getChildrenCount()), 20));
        addChild(node, 0, key);
        return node;
    }
    CCNode* getMenuBtn() override { return control(100); }
    CCNode* getFuncListBtn() override { return control(101); }
    bool getIsFuncListOpen() override { return false; }
    CCNode* getHUDMenuItem(int index) override { return control(200 + index); }
    CCNode* getTeamTaskBtn() override { return control(102); }
    bool getIsTeamTaskOpen() override { return false; }
    CCNode* getHeroInfo() override { return control(103); }
    void button_menuItems() override { menuOpen = !menuOpen; }
    bool isMenuItemsVisible() override { return menuOpen; }
    CCNode* getItemByType(int kind) override { return control(300 + kind); }
    bool menuOpen = true;
};

class ForgingGuideTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        ResManager::registerCCBClass();
        registerForgingWindows();
        GuideStep::restoreRoutines();
        for (const char* frame : {"cm_tab_btn_normal.png", "cm_tab_btn_selected.png", Forging_equipItem::kNormalFrame,
                                  Forging_equipItem::kSelectedFrame, "button_2chose_yes.png", "button_2chose_no.png",
                                  UDPageCell::kEmptyFrame, "article_green.png", "bag_empty.png", "bag_locked.png",
                                  UDTabBar::kNormalFrame, UDTabBar::kSelectedFrame}) {
            uitest::addFrame(frame, 80, 40);
        }
        forgingtest::addItemIcons();
        for (const char* layout : {"forging/ForgingView", "forging/Forging_equipList", "forging/Forging_equipItem",
                                   "person/BaGuaStovePanel", "person/MeltingItemsView", "ccb/bagualu"}) {
            useShippedLayout(std::string("ccb/") + layout + ".ccbi");
        }
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        std::filesystem::create_directories(pack);
        std::ofstream(pack / "meltingDesc.json") << R"([{"items": ["two stones make one"]}])";
        ASSERT_TRUE(fixtures::writeStringPack(resourceRoot(), "<key>meltingItemsSegment</key><array><string>Stones</string></array>"));
        Hero::makeInstance();
        m_hud = new Hud();
        m_hud->init();
        m_hud->autorelease();
        hud()->addChild(m_hud);
        Article stone;
        stone.setId(kForgingStone);
        stone.setColorType(1);
        bag()->addNormalArticle(stone);
    }
    void TearDown() override {
        if (NewGuideManager* guides = NewGuideManager::existing()) guides->stopGuide();
        UIHandle::Instance()->closeViews();
        root()->removeAllChildren();
        stepFrames(1);
        GuideDataManager::DestoryInstance();
        ForgingDataManager::DestoryInstance();
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }
    BagDataManager* bag() { return BagDataManager::Instance(); }
    NewGuideManager* guides() { return NewGuideManager::Instance(); }

    void start(GuideId id) {
        std::vector<std::unique_ptr<TriggerEventInfo>> list;
        auto entry = std::make_unique<TriggerEventInfo>();
        entry->setId(static_cast<int8_t>(id));
        entry->setTriggerTalk(R"({"1": ["Here"]})");
        list.push_back(std::move(entry));
        GuideDataManager::Instance()->setTriggerEvents(list);
        guides()->startGuide(id);
        stepFrames(3);
    }
    void tapOn(CCNode* node) {
        ASSERT_NE(node, nullptr);
        stepFrames(30);  // the finger reaches the control
        const CCSize size = node->getContentSize();
        touch().tap(node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        stepFrames(2);
    }
    // How many requests of that type went out since the last look (the guide reports its steps too).
    long sentOf(uint32_t type) {
        const std::vector<uint32_t> types = typesOf(sent());
        return std::count(types.begin(), types.end(), type);
    }
    void cell(int container, int index, int64_t id) { deliver(kCellNotify, Wire().i8(container).i32(index).i64(id)); }
    void stone(int64_t id, int count) {
        auto* item = new Item();
        item->itemId = id;
        item->articleId = kForgingStone;
        item->count = static_cast<int16_t>(count);
        bag()->addItem(item);
    }

    Hud* m_hud = nullptr;
};

TEST_F(ForgingGuideTest, TheForgingGuideEnhancesTheWornWeaponAndEnds) {
    EquipArticle weapon;
    weapon.setId(22000500);
    weapon.setType(kArticleEquipable);
    weapon.setPart(5);
    weapon.setColorType(1);
    bag()->addEquipArticle(weapon);
    auto* item = new EquipItem();
    item->itemId = 77;
    item->articleId = 22000500;
    bag()->addItem(item);
    stone(20, 3);
    std::vector<long long> worn{77}, carried{20};
    bag()->setItemIdsInContainer(kContainerEquipment, worn);
    bag()->setItemIdsInContainer(kContainerBag, carried);
    deliver(kEnhanceDataRes, Wire().count(1).i8(1).i16(0).i16(0).i32(kForgingStone).count(0).count(0));

    start(kForgingGuide);
    UICenter::Instance()->openWindows(15, -1);  // the forging function button
    stepFrames(60);
    ForgingView* forging = ForgingView::openedView;
    ASSERT_NE(forging, nullptr);
    stepFrames(3);
    EXPECT_EQ(guides()->getCurStep(), 6) << "the worn weapon is pointed at";
    tapOn(forging->getEquipListCCB()->getCellAtIdx(0));
    ASSERT_EQ(forging->getSelectedEquipIid(), 77);
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 7) << "the confirm button is pointed at";
    sent();
    tapOn(forging->getConfirmBtn());
    const std::vector<uint32_t> types = typesOf(sent());
    ASSERT_EQ(std::count(types.begin(), types.end(), kUpdateReq), 1);
    deliver(kUpdateRes, Wire().i8(2).i64(77).str("+1").i8(1));
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 8) << "the close button is pointed at";
    tapOn(forging->getCloseBtn());
    EXPECT_EQ(ForgingView::openedView, nullptr);
    stepFrames(4);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(kForgingGuide));
}

TEST_F(ForgingGuideTest, TheStoveGuideFusesTwoStonesAndEndsAtTheRecipes) {
    stone(5, 1);
    stone(6, 2);
    std::vector<long long> carried{6, -1}, input(10, -1), output(10, -1);
    input[0] = 5;
    bag()->setItemIdsInContainer(kContainerBag, carried);
    bag()->setItemIdsInContainer(kContainerStoveInput, input);
    bag()->setItemIdsInContainer(kContainerStoveOutput, output);

    start(kStoveGuide);
    // The stove function button, as the main menu opens it.
    CCNode* window = hud::readWindow(BaGuaStovePanel::kClassName, BaGuaStovePanel::kFolder);
    ASSERT_NE(window, nullptr);
    hud::centre(window);
    UIHandle::Instance()->addChildWithShader(window);
    stepFrames(60);
    BaGuaStovePanel* stove = BaGuaStovePanel::openedView;
    ASSERT_NE(stove, nullptr);
    // The guide takes back what lay in the stove; the server moves it.
    ASSERT_EQ(sentOf(kExchangeReq), 1);
    cell(kContainerStoveInput, 0, -1);
    cell(kContainerBag, 1, 5);
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 5) << "the stones' bag cell is pointed at";

    stove->bagCellTouchedForTimes(stove->getBagBox(), stove->getBagBox()->getCellAtIndex(0), 2);
    ASSERT_EQ(sentOf(kExchangeReq), 1);
    cell(kContainerBag, 0, -1);
    cell(kContainerStoveInput, 0, 6);
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 6) << "the compound button is pointed at";

    tapOn(stove->getOnceCompoundBtn());
    ASSERT_EQ(sentOf(kFusionReq), 1);
    cell(kContainerStoveInput, 0, -1);
    cell(kContainerStoveOutput, 0, 5);
    deliver(kFusionRes, Wire().block(std::string("\x00", 1)).str(""));
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 7) << "the take-all button is pointed at";

    tapOn(stove->getGetAllBtn());
    ASSERT_EQ(sentOf(kExchangeReq), 1);
    cell(kContainerStoveOutput, 0, -1);
    cell(kContainerBag, 0, 5);
    stepFrames(2);
    EXPECT_EQ(guides()->getCurStep(), 8) << "the recipe button is pointed at";

    tapOn(stove->getRecipeBtn());
    stepFrames(4);
    EXPECT_FALSE(guides()->isGuideing());
    EXPECT_TRUE(guides()->isGuideFinish(kStoveGuide));
}

}  // namespace
}  // namespace handlertest
