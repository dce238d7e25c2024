// The title store filled by the server's title answers through the real dispatch, and the name
// plate of a player showing the title its record names.
#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "UiFrames.h"
#include "app/Global.h"
#include "features/social/RoleTitle.h"
#include "features/social/RoleTitleManager.h"
#include "features/social/SocialWindows.h"
#include "hud/panels/RoleInfo.h"
#include "resources/ResManager.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDSelectBox.h"
#include "core/CCScene.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "roles/HeadTitle.h"
#include "roles/PlayerBase.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace handlertest {
namespace {

constexpr uint32_t kPlayerTitlesRes = 0x80000430u;
constexpr uint32_t kTitleDataRes = 0x80000431u;
// A request has the number of its answer without the top bit: 0x430 asks and 0x80000430 answers.
constexpr uint32_t kPlayerTitlesReq = 0x00000430u;
constexpr uint32_t kTitleDataReq = 0x00000431u;
constexpr uint32_t kUpdateTitleReq = 0x00000432u;
constexpr uint32_t kUpdateTitleRes = 0x80000432u;
constexpr uint32_t kBasicTitlesRes = 0x80000433u;
constexpr const char* kStarFrame = "title_star.png";

struct CatalogueTitle {
    int32_t id;
    std::string name;
    std::string category;
    std::string image;
    std::string colour;
};

// Builds the catalogue's body: a count, then for each title its id and five strings. The fourth
// string, between image and colour, is left empty in all of these tests.
Wire catalogue(const std::vector<CatalogueTitle>& titles) {
    Wire body;
    body.count(static_cast<int64_t>(titles.size()));
    for (const CatalogueTitle& t : titles) body.i32(t.id).str(t.name).str(t.category).str(t.image).str("").str(t.colour);
    return body;
}

class RoleTitleTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        if (HasFatalFailure()) return;
        // The frame is registered before any title is shown, so that title 6 can find its picture
        // by name.
        uitest::addFrame(kStarFrame, 60, 20);  // the picture a title of the server's catalogue names
        m_map = GMapLayer::create();
        m_map->setMapWidth(2000);
        m_map->setMapHeight(1000);
        director()->getRunningScene()->addChild(m_map);
        // Makes this the current map before playerWithTitle calls addToCurrentMap.
        Global::Instance()->setMap(m_map);
        // Every test starts from these three titles. 5 and 7 are in category 1 and 6 is in
        // category 2; 5 has a colour, 6 a picture and 7 neither, so each look is covered once.
        deliver(kBasicTitlesRes, catalogue({{5, "Vale Hero", "1", "", "ff0000"},
                                            {6, "Star", "2", kStarFrame, ""},
                                            {7, "Old Guard", "1", "", ""}}));
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        m_map->removeFromParentAndCleanup(true);
        RoleTitleManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    RoleTitleManager* store() { return RoleTitleManager::shared(); }
    // titleField holds two ids with a comma between them, the first being the title to show. It is
    // set before the player joins the map, so it is already there when the name plate is asked
    // for.
    PlayerBase* playerWithTitle(int32_t id, const std::string& titleField) {
        auto* player = new PlayerBase();
        player->init();
        // Gives up the reference that new created, so callers get a pointer they do not own and
        // must not release.
        player->autorelease();
        player->getInfo()->setId(id);
        player->getInfo()->setTitleName(titleField);
        player->setPosition(CCPoint(300, 400));
        player->addToCurrentMap();
        return player;
    }

    // Not an owning pointer: the running scene holds the map from SetUp until TearDown removes it.
    GMapLayer* m_map = nullptr;
};

TEST_F(RoleTitleTest, TheCatalogueAndDetailsFillTheStoreAndLookUpsRefuseWhatNamesNoTitle) {
    ASSERT_EQ(store()->getTitleList().size(), 3u);
    EXPECT_EQ(store()->getTitleById(6)->image, kStarFrame);
    std::vector<int32_t> first;
    for (TitleData* t : store()->getTitleListByType(1)) first.push_back(t->titleId);
    // The titles must come in catalogue order, with title 6 of category 2 left out.
    EXPECT_EQ(first, (std::vector<int32_t>{5, 7}));
    EXPECT_TRUE(store()->getTitleListByType(4).empty());

    // A detail for a known title keeps its catalogue look; one for an unknown id is appended.
    Wire details;
    // A detail is the id, the name, two numbers, the description and the obtain rule. For title 5
    // the numbers 1 and 2 are found again as flag and value2, while value1 stays 0.
    details.count(2).i32(5).str("renamed").i32(1).i32(2).str("Won at the vale").str("Win 10 duels");
    details.i32(0).str("Nobody").i32(0).i32(0).str("").str("");
    deliver(kTitleDataRes, details);
    const TitleData* hero = store()->getTitleById(5);
    ASSERT_NE(hero, nullptr);
    // The detail said "renamed", but the name from the catalogue stays.
    EXPECT_EQ(hero->name, "Vale Hero");
    EXPECT_EQ(hero->category, "1");
    EXPECT_EQ(hero->value2, 2);
    EXPECT_EQ(hero->value1, 0);
    EXPECT_EQ(hero->description, "Won at the vale");
    EXPECT_EQ(hero->obtainRule, "Win 10 duels");
    EXPECT_EQ(hero->flag, 1);
    ASSERT_EQ(store()->getTitleList().size(), 4u);
    // The unknown id 0 was appended behind the three catalogue titles, so its index is 3.
    EXPECT_EQ(store()->GetTitleIndexByID(0), 3);

    struct Case {
        const char* text;
        int32_t found;  // 0 for none
    };
    // The id is the number before the comma. "5" has no comma, "x5,1" and ",5" have no number
    // there, 99999999999 does not fit 32 bits, 0 and -1 are not positive, and 8 is well formed but
    // names no stored title.
    for (const Case& c : {Case{"5,7", 5}, Case{"6,-1", 6}, Case{"0,5", 0}, Case{"-1,5", 0}, Case{"5", 0},
                          Case{"x5,1", 0}, Case{",5", 0}, Case{"99999999999,1", 0}, Case{"8,1", 0}}) {
        const TitleData* t = store()->getTitleByStr(c.text);
        // A null result is turned into 0. That cannot hide a wrong hit, as a title with the id 0
        // must not be found either.
        EXPECT_EQ(t ? t->titleId : 0, c.found) << c.text;
    }
    EXPECT_EQ(store()->getTitleById(0), nullptr) << "stored under 0, yet 0 names no title";
    EXPECT_EQ(store()->getTitleById(-1), nullptr);
    EXPECT_EQ(store()->getTitleByName(""), nullptr);
    EXPECT_EQ(store()->getTitleByName("Star")->titleId, 6);

    // The shown title comes first and the applied one second, and the two may differ.
    deliver(kUpdateTitleRes, Wire().i32(6).i32(5));
    EXPECT_EQ(store()->getCurHeroShowId(), 6);
    EXPECT_EQ(store()->getCurHeroAttId(), 5);
}

TEST_F(RoleTitleTest, ANamePlateShowsTheTitleItsRecordNames) {
    struct Case {
        const char* field;
        const char* text;  // a text title, or null for the picture
        ccColor3B colour;
    };
    // Title 5 has the colour "ff0000", so red 255 and no green or blue. Title 7 has an empty
    // colour and falls back to white. Title 6 has a picture, so it has no text or colour to
    // compare.
    const Case cases[] = {{"5,-1", "Vale Hero", {255, 0, 0}}, {"7,5", "Old Guard", {255, 255, 255}},
                          {"6,5", nullptr, {}}};
    int32_t id = 100;
    for (const Case& c : cases) {
        // Counts the id up first, so the players get 101, 102 and 103 and no two share an id.
        HeadTitle* plate = playerWithTitle(++id, c.field)->getTitleLabel();
        ASSERT_NE(plate, nullptr) << c.field;
        CCNode* title = plate->getChildByTag(HeadTitle::kTagTitle);
        ASSERT_NE(title, nullptr) << c.field;
        // One tag serves both kinds of title, so the type of the child tells a text from a
        // picture.
        auto* label = dynamic_cast<CCLabelTTF*>(title);
        if (c.text) {
            ASSERT_NE(label, nullptr) << c.field;
            EXPECT_STREQ(label->getString(), c.text);
            EXPECT_EQ(label->getColor().r, c.colour.r) << c.field;
            EXPECT_EQ(label->getColor().g, c.colour.g) << c.field;
            EXPECT_EQ(label->getColor().b, c.colour.b) << c.field;
        } else {
            EXPECT_EQ(label, nullptr);
            EXPECT_NE(dynamic_cast<CCSprite*>(title), nullptr) << "a picture title";
        }
    }
    // An id the catalogue does not know shows no title.
    HeadTitle* plate = playerWithTitle(200, "42,-1")->getTitleLabel();
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagTitle), nullptr);
    // The plate reports -1, not the unknown 42.
    EXPECT_EQ(plate->getPlayerTitleId(), -1);
}

TEST_F(RoleTitleTest, TheTitlePageOfTheCharacterPanelListsTitlesAndSwitchesShowing) {
    RoleInfo* panel = RoleInfo::create();
    ASSERT_NE(panel, nullptr);
    // Calls the tab callback directly, with no tab bar, and takes the page it returns. The page is
    // not in the running tree yet.
    CCNode* tab = panel->tabBarSelectAtIndex(nullptr, 2);
    auto* page = dynamic_cast<RoleTitle*>(tab);
    ASSERT_NE(page, nullptr) << "tab 2 of the character panel";
    // Clears the record between creating the page and adding it, so the request checked next is
    // the one sent when the page enters the tree.
    sent();
    root()->addChild(page);
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kPlayerTitlesReq}));
    EXPECT_FALSE(page->getShowBox()->isVisible());

    // The hero owns title 5 alone. The list still shows both titles of category 1, so it comes
    // from the catalogue and not from what he owns.
    deliver(kPlayerTitlesRes, Wire().count(1).i32(5));
    ASSERT_EQ(page->getTitleList().size(), 2u) << "category 1";
    ASSERT_NE(page->getSelectedBar(), nullptr) << "the first row starts selected";
    EXPECT_EQ(page->getSelectedBar()->getID(), 5);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(typesOf(got), (std::vector<uint32_t>{kTitleDataReq})) << "the shown title's detail is missing";
    wire::Reader ask(got[0].body);
    // The body is a count followed by that many ids: one id, which is 5.
    EXPECT_EQ(ask.u32(), 1u);
    EXPECT_EQ(ask.u32(), 5u);
    EXPECT_TRUE(page->getShowBox()->isVisible()) << "an owned title";
    EXPECT_FALSE(page->getShowBox()->isSelected());

    Wire details;
    details.count(1).i32(5).str("Vale Hero").i32(1).i32(2).str("Won at the vale").str("Win 10 duels");
    deliver(kTitleDataRes, details);
    ASSERT_EQ(page->getTitleAtt()->getChildrenCount(), 1u);
    auto* look = dynamic_cast<CCLabelTTF*>(page->getTitleAtt()->getChildren()->objectAtIndex(0));
    ASSERT_NE(look, nullptr);
    // Text and red colour both come from the catalogue entry; the detail just delivered carries no
    // colour.
    EXPECT_STREQ(look->getString(), "Vale Hero");
    EXPECT_EQ(look->getColor().r, 255);
    EXPECT_EQ(look->getColor().g, 0);
    // The description, a fixed heading and the obtain rule, parted by empty lines.
    EXPECT_EQ(page->getObtainText(), "Won at the vale\n\n获得条件：\n\nWin 10 duels");

    // Showing the title: the box sends operation 0, the server's answer selects it.
    page->getShowBox()->setSelected(true);
    // The box is set before its callback runs, as a touch would leave it. A selected show box has
    // to send operation 0.
    page->selectShowNameBoxCallBack(page->getShowBox());
    got = sent();
    ASSERT_EQ(typesOf(got), (std::vector<uint32_t>{kUpdateTitleReq}));
    wire::Reader update(got[0].body);
    EXPECT_EQ(update.u32(), 5u);
    EXPECT_EQ(update.u8(), 0);
    // The answer names 5 as shown and -1, no title, as applied. So the show box ends up selected
    // and the apply box does not.
    deliver(kUpdateTitleRes, Wire().i32(5).i32(-1));
    EXPECT_TRUE(page->getShowBox()->isSelected());
    EXPECT_FALSE(page->getApplyBox()->isSelected());
    page->getApplyBox()->setSelected(false);
    // An unselected apply box sends operation 3 for the same title.
    page->selectApplyEffectBoxCallBack(page->getApplyBox());
    got = sent();
    ASSERT_EQ(got.size(), 1u);
    wire::Reader unapply(got[0].body);
    EXPECT_EQ(unapply.u32(), 5u);
    EXPECT_EQ(unapply.u8(), 3);

    // A title the hero does not own: marked, and its boxes hidden.
    page->tableCellTouched(page->getTable(), page->getTable()->cellAtIndex(1));
    ASSERT_NE(page->getSelectedBar(), nullptr);
    EXPECT_EQ(page->getSelectedBar()->getID(), 7);
    EXPECT_NE(page->getSelectedBar()->getChildByTag(RoleTitleBar::kIncompleteTag), nullptr);
    EXPECT_FALSE(page->getShowBox()->isVisible());
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kTitleDataReq})) << "its detail is asked for";
    // The detail of 7 has still not arrived, yet a second touch must not ask for it again.
    page->tableCellTouched(page->getTable(), page->getTable()->cellAtIndex(1));
    EXPECT_TRUE(sent().empty()) << "touching the same row again sends nothing";

    // A category without titles clears the look and the obtain text.
    page->segmentChoosedAtIndexCallback(nullptr, 2);
    // The catalogue fills categories 1 and 2 alone. Title 6 is in category 2, so an empty list
    // also shows that segment index 2 is not taken as category 2.
    EXPECT_TRUE(page->getTitleList().empty());
    EXPECT_EQ(page->getTitleAtt()->getChildrenCount(), 0u);
    EXPECT_EQ(page->getObtainText(), "");
}

}  // namespace
}  // namespace handlertest
