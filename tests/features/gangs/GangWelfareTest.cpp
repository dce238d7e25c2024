// The gang window's welfare page as a player reaches it: the gang tab of the main menu, the
// window's third segment, the gang skills and lucky bags the scripted server sends through the
// real dispatch, and the requests the page sends back.
#include <algorithm>
#include <string>
#include <vector>

#include "GangWindowWorld.h"
#include "UiFrames.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "gfx/CCFileUtils.h"
#include "features/activities/ActiveMgr.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/GangSkill.h"
#include "features/gangs/ui/GangWindows.h"
#include "features/gangs/ui/MyGang.h"
#include "features/gangs/ui/MyGangWelfare.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTextureCache.h"
#include "hud/MainMenuPage.h"
#include "hud/panels/SystemHelp.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/UDStackSegment.h"
#include "ui/widgets/UDTabBar.h"

// Drives the gang window's welfare page by feeding it hand-built server messages and checking both
// the widgets and the requests that come back. The helpers above the fixture encode answers with
// Wire, the fixture opens the window and touches segments, and each case then alternates deliver()
// with sent(). Because sent() hands over the requests gathered so far and starts afresh, a bare
// call to it throws away traffic that the next check must not see. The hero, the gang data and the
// activity data outlive a page, so a case can leave the page, come back and look up the new one
// through its singleton.
USING_NS_CC;

namespace handlertest {
namespace {

// An answer has the number of its request with the top bit set, as 0x45 and 0x80000045 show. The
// state update and the hero's self change come from the server without that bit, as no request
// precedes them.
constexpr uint32_t kDetailRes = 0x80000953u;
constexpr uint32_t kSkillPanelReq = 0x00000045u;
constexpr uint32_t kSkillPanelRes = 0x80000045u;
constexpr uint32_t kLearnSkillReq = 0x00000048u;
constexpr uint32_t kResDataReq = 0x00000911u;
constexpr uint32_t kResDataRes = 0x80000911u;
constexpr uint32_t kAwardDataReq = 0x00000912u;
constexpr uint32_t kAwardDataRes = 0x80000912u;
constexpr uint32_t kGainReq = 0x00000913u;
constexpr uint32_t kGainRes = 0x80000913u;
constexpr uint32_t kStateUpdate = 0x00000923u;
constexpr uint32_t kSelfChange = 0x00000021u;
// The self-change message names a field by its offset from the private base, not by its full
// member number, and the case writes that offset as a single byte.
constexpr int kGuildSkillLevelsField = kPlayerMem_GuildSkillLevels - kPlayerMemPrivateBase;
// SetUp gives the hero this id and openGangWindow repeats it in the id list of the gang's details;
// the two must stay equal.
constexpr int32_t kHeroId = 500;
constexpr int kWelfarePage = 2;

// One row of the skill panel answer. Gold and contribution are the price of the next level, and
// requiredGangLevel is measured against the level passed to openGangWindow.
struct Skill {
    int32_t id;
    std::string name;
    int requiredGangLevel;
    std::string current;
    std::string next;
    int gold;
    int contribution;
    int maxLevel;
    // The level sent in the panel. The cells must also follow the level bytes held by the hero, so
    // the first case keeps both sources equal until it changes the hero's.
    int level;
};

// Writes the panel kind and the row count, then each skill in the exact order the client reads.
// The zeros, the empty string and the two empty lists fill fields these cases don't use, but
// dropping one would shift everything after it.
Wire skillPanel(int16_t panel, const std::vector<Skill>& skills) {
    Wire body;
    body.i16(panel).count(static_cast<int64_t>(skills.size()));
    for (const Skill& s : skills) {
        body.i32(s.id).str(s.name).i32(0).i32(s.requiredGangLevel).i32(0).str(s.current).str(s.next).str("").i32(0);
        // The maximum level goes before the current one, the same order as in Skill; both are
        // single bytes.
        body.count(0).count(0).i32(s.gold).i32(s.contribution).i8(s.maxLevel).i8(s.level);
    }
    return body;
}

struct Bag {
    int id;
    std::string name;
    // 0 is not reached yet, 1 can be received, 2 is already received; only 1 enables the row's
    // button.
    int state;
};

// The answer holds parallel lists: ids with names, then progress texts, then one state byte per
// bag, then one zero byte per bag. Entry i of each belongs to the same bag, so all of them must
// have bags.size() entries.
Wire luckyBags(const std::vector<Bag>& bags) {
    Wire body;
    body.i32(MyGang_welfare::kFudaiType).count(static_cast<int64_t>(bags.size()));
    for (const Bag& b : bags) body.i32(b.id).str(b.name).count(0).count(0);
    body.count(static_cast<int64_t>(bags.size()));
    // The last digit of the id makes the progress text differ from row to row: bag 71 gives "1/3"
    // and bag 73 gives "3/3".
    for (const Bag& b : bags) body.str(std::to_string(b.id % 10) + "/3");
    std::string states;
    // The states travel as raw bytes in a length-counted block, so a state of 0 is a real byte and
    // doesn't end the string.
    for (const Bag& b : bags) states.push_back(static_cast<char>(b.state));
    return body.block(states).block(std::string(bags.size(), '\0'));
}

// A bag's awards: the first list holds one money entry, or nothing.
Wire bagAwards(int id, bool withEntry) {
    // The leading id ties the answer to its bag, which lets a case deliver awards in another order
    // than the rows. With withEntry false the first list has count 0 and no entry follows.
    Wire body;
    body.i32(id).count(withEntry ? 1 : 0);
    if (withEntry) body.str("MONEY").str("0").str("88").i32(-1).str("88 gold");
    return body.count(0).i16(0).i8(0);
}

// A null node or one that isn't a CCLabelTTF gives "?", so a missing label shows up as a failed
// comparison instead of a crash.
std::string textOf(CCNode* label) {
    if (auto* ttf = dynamic_cast<CCLabelTTF*>(label)) return ttf->getString();
    return "?";
}

// Adds a hero who belongs to a gang, plus the ways to reach the welfare page; the base class
// clears the stores, the handler and the hero after each case.
class GangWelfareTest : public GangWindowWorld {
protected:
    // The base world is set up first, then the handler is installed so that delivered answers
    // reach the client. The hero exists before any window opens, since the page reads levels, gold
    // and contribution from it.
    void SetUp() override {
        GangWindowWorld::SetUp();
        NetworkLogic::setHandler(&handler);
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setId(kHeroId);
        hero->getInfo()->setGangName("Bears");
    }

    // The gang tab of the main menu with the gang's details in; the window's segment bar.
    MyGang* openGangWindow(int gangLevel) {
        // Each missing step returns null rather than failing here, so callers must assert on the
        // result before using it.
        MainMenuPage* menu = hud()->getMainMenuPage();
        if (!menu) return nullptr;
        menu->openViewForType(kViewGang, 0);
        stepFrames(1);
        MyGang* gang = MyGang::singleton;
        if (!gang) return nullptr;
        Wire detail;
        detail.i32(9).str("Bears").str("Boss").i32(gangLevel).i32(12).i32(30).i32(0).i32(0).i32(0).i32(0).str("");
        deliver(kDetailRes, detail.i32s({77, kHeroId}));
        // Drops whatever was requested while the window opened, so the next sent() holds only what
        // the case itself causes.
        sent();
        return gang;
    }
    // The player touches a segment of the gang window.
    void touchGangSegment(MyGang* gang, int index) {
        // The bar is found by its type among the window's direct children. getChildren() may be
        // null for a node without children, hence the check in the loop condition.
        CCArray* children = gang->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (auto* bar = dynamic_cast<UDStackSegment*>(children->objectAtIndex(i))) bar->segmentClicked(bar->segmentAt(index));
        }
    }
    void touchWelfareSegment(MyGang_welfare* page, int index) {
        // Calls the segment's handler directly, without a simulated touch, so the result doesn't
        // depend on where the bar lies on screen.
        page->getSegment()->segmentClicked(page->getSegment()->segmentAt(index));
    }
    // A server-named skill's own icon (the fallback icon is shipped), held by the cache under the key
    // a load would use.
    void addIcon(const std::string& path) {
        // The file has to exist for path lookup to find it, but its content is never decoded as a
        // picture: the 16 by 16 texture is put into the cache separately.
        writeFile(path, "x");
        uitest::addPicture(path, 16, 16);
    }
    CCTexture2D* icon(const std::string& path) {
        // Only looks in the texture cache and loads nothing. The cache is keyed by full path, so
        // the relative name is resolved first.
        return CCTextureCache::sharedTextureCache()->textureForKey(
            CCFileUtils::sharedFileUtils()->fullPathForFilename(path.c_str()).c_str());
    }
    // Decodes a skill panel request: a 16-bit panel kind, which must be 1, a 32-bit count, then
    // that many 32-bit positions. The loop also stops once the reader fails, so a body that is too
    // short can't keep it running for a bogus count.
    std::vector<int32_t> positionsAsked(const wire::Request& r) {
        wire::Reader in(r.body);
        std::vector<int32_t> positions;
        EXPECT_EQ(in.u16(), 1u) << "the gang skill panel";
        for (uint32_t n = in.u32(); in.ok && n > 0; --n) positions.push_back(static_cast<int32_t>(in.u32()));
        return positions;
    }
};

TEST_F(GangWelfareTest, TheSkillSegmentShowsTheServersSkillsAndRaisesThem) {
    Hero* hero = Hero::Instance();
    // The length is passed explicitly because the middle byte is 0 and would otherwise end the
    // string. The three bytes are the levels 2, 0 and 5 for the first, second and third skill.
    hero->getInfo()->setGuildSkillLevels(std::string("\2\0\5", 3));
    hero->getInfo()->setGoldcoin(100);
    hero->setGangHelptribute(50);
    // Only icon 4 gets a picture, so the skill with number 3 finds its own file while number 0 has
    // to take the fallback.
    addIcon("icon/petSkill/gang_skill_4.pvr.ccz");
    MyGang* gang = openGangWindow(3);
    ASSERT_NE(gang, nullptr);

    // The window's third segment is the welfare page, on its skills: one position per hero level.
    touchGangSegment(gang, kWelfarePage);
    MyGang_welfare* page = MyGang_welfare::singleton;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(gang->getShownPage(), kWelfarePage);
    EXPECT_EQ(page->getCurSeg(), 0);
    EXPECT_TRUE(page->getSkillLayer()->isVisible());
    EXPECT_FALSE(page->getFudaiLayer()->isVisible());
    EXPECT_EQ(textOf(page->getGuideLabel()), "技能说明");
    std::vector<wire::Request> asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kSkillPanelReq}));
    // Three level bytes give the positions 0, 1 and 2; the levels themselves aren't sent.
    EXPECT_EQ(positionsAsked(asked[0]), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(page->getSkillGrid(), nullptr) << "no grid before the answer";
    ASSERT_NE(page->getOfferLabel(), nullptr);
    EXPECT_STREQ(page->getOfferLabel()->getString(), "50");
    hero->setGangHelptribute(1250);
    // The label takes the hero's value when it is visited for drawing, so the case calls visit()
    // instead of waiting for a message. The new amount also shows the thousands separator.
    page->getOfferLabel()->visit();
    EXPECT_STREQ(page->getOfferLabel()->getString(), "1,250") << "the label follows the hero";
    hero->setGangHelptribute(50);

    // The hero's skill panel answer (kind 0) is not the gang's.
    deliver(kSkillPanelRes, skillPanel(0, {{50000101, "Slash", 1, "", "", 0, 0, 5, 1}}));
    EXPECT_EQ(page->getSkillGrid(), nullptr);
    // The three rows cover the three button cases in a level 3 gang: Might is at 2 of 5 and can be
    // raised, Guard needs gang level 5, Speed is already at 5 of 5. Guard's id ends in 3 though it
    // is second in the list, which tells list position and skill number apart. The text
    // "hits\\nharder" carries a backslash and an n as two characters, as checked on the tip below.
    deliver(kSkillPanelRes, skillPanel(1, {{50001000, "Might", 2, "hits\\nharder", "hits more", 40, 30, 5, 2},
                                           {50001003, "Guard", 5, "", "blocks", 10, 10, 5, 0},
                                           {50001002, "Speed", 1, "runs", "runs more", 10, 10, 5, 5}}));
    UDPageViewGrid* grid = page->getSkillGrid();
    ASSERT_NE(grid, nullptr);
    std::vector<GangSkillCell*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(dynamic_cast<GangSkillCell*>(grid->getCellAtIndex(i)));
        ASSERT_NE(cells.back(), nullptr) << i;
    }
    // Index 3 is the first slot after the three skills; it has a cell, but no skill, a disabled
    // button and a hidden name.
    auto* empty = dynamic_cast<GangSkillCell*>(grid->getCellAtIndex(3));
    ASSERT_NE(empty, nullptr) << "the rest of the page holds empty cells";
    EXPECT_EQ(empty->getSkillInfo(), nullptr);
    EXPECT_FALSE(empty->getLevelUpButton()->isEnabled());
    EXPECT_FALSE(empty->node("skillNameLab")->isVisible());

    struct Row {
        const char* name;
        bool raisable;  // costs shown, no maximum text
        const char* offer;
        const char* money;
        const char* requirement;
        bool enabled;
    };
    // A gang below the skill's level shows what it needs and keeps the button off; at the maximum
    // the costs give way to the maximum text.
    const Row expected[] = {{"2级 Might", true, "30", "40", "", true},
                            {"0级 Guard", true, "10", "10", "帮派5级开放", false},
                            {"5级 Speed", false, nullptr, nullptr, "", false}};
    for (size_t i = 0; i < cells.size(); ++i) {
        GangSkillCell* cell = cells[i];
        EXPECT_EQ(cell->getIdx(), static_cast<int>(i));
        EXPECT_EQ(textOf(cell->node("skillNameLab")), expected[i].name) << i;
        EXPECT_EQ(cell->node("conditionLayer")->isVisible(), expected[i].raisable) << i;
        EXPECT_EQ(cell->node("maxLevelLab")->isVisible(), !expected[i].raisable) << i;
        // At the maximum level the price labels lie under the hidden layer, so their texts are
        // left unchecked.
        if (expected[i].raisable) {
            EXPECT_EQ(textOf(cell->node("offerPriceLab")), expected[i].offer) << i;
            EXPECT_EQ(textOf(cell->node("moneyPriceLab")), expected[i].money) << i;
        }
        EXPECT_EQ(textOf(cell->node("infoLab")), expected[i].requirement) << i;
        EXPECT_EQ(cell->getLevelUpButton()->isEnabled(), expected[i].enabled) << i;
        ASSERT_NE(cell->getIcon(), nullptr) << i;
        // The icon carries the whole skill id, not the list index.
        EXPECT_EQ(cell->getIcon()->getIdentifier(), cell->getSkillInfo()->skillId) << i;
    }
    // Skill number 3 loads icon file 4; a skill without its file takes the default pet skill icon.
    EXPECT_EQ(cells[1]->getIcon()->getImage()->getTexture(), icon("icon/petSkill/gang_skill_4.pvr.ccz"));
    EXPECT_EQ(cells[0]->getIcon()->getImage()->getTexture(), icon(GangSkillIcon::kFallbackIcon));

    // Raising checks contribution first, then gold, each with the amount missing; then asks with
    // the skill's number.
    struct Raise {
        int cell;
        int contribution;
        int gold;
        const char* alert;  // null: the request goes out
        int number;
    };
    // Might goes from 2 to 3 for 30 contribution and 40 gold. With 20 contribution 10 are missing;
    // with enough contribution but 10 gold, 30 are missing. In the second row both fall short and
    // only contribution is reported, which fixes the order of the two checks. The last row expects
    // number 3 from Guard, although its cell index is 1.
    const Raise raises[] = {{0, 20, 100, "学习Might 3级还差帮贡10", 0},
                            {0, 20, 10, "学习Might 3级还差帮贡10", 0},
                            {0, 50, 10, "学习Might 3级还差铜钱30", 0},
                            {0, 50, 100, nullptr, 0},
                            {1, 50, 100, nullptr, 3}};
    for (const Raise& r : raises) {
        // Old alerts are cleared so that queue().back() can only come from this row, and so that
        // the empty queue after a successful raise means something.
        AlertView::Instance()->closeViewAndClearAllData();
        hero->setGangHelptribute(r.contribution);
        hero->getInfo()->setGoldcoin(r.gold);
        // levelUp() is called directly, past the button's enabled state; this is how Guard's
        // request goes out although its button is off in a level 3 gang.
        cells[static_cast<size_t>(r.cell)]->levelUp();
        std::vector<wire::Request> out = sent();
        if (r.alert) {
            EXPECT_TRUE(out.empty()) << r.alert;
            ASSERT_FALSE(AlertView::Instance()->queue().empty()) << r.alert;
            EXPECT_EQ(AlertView::Instance()->queue().back().text, r.alert);
            continue;
        }
        EXPECT_TRUE(AlertView::Instance()->queue().empty());
        ASSERT_EQ(typesOf(out), (std::vector<uint32_t>{kLearnSkillReq})) << r.cell;
        // The body is the panel kind 1 followed by the skill's number, both 16 bits wide.
        wire::Reader in(out[0].body);
        EXPECT_EQ(in.u16(), 1u);
        EXPECT_EQ(in.u16(), static_cast<uint16_t>(r.number));
    }

    // The new levels arrive with the hero's own data: names and the maximum text follow.
    deliver(kSelfChange, Wire().count(1).i8(kGuildSkillLevelsField).i8(0).block(std::string("\5\1\5", 3)));
    EXPECT_EQ(hero->getInfo()->getGuildSkillLevels(), std::string("\5\1\5", 3));
    // No new panel answer was delivered, so the existing cells must have refreshed from the hero's
    // bytes. Might's first byte is now 5, its maximum, and the costs disappear. Guard's level
    // comes from byte 1, its place in the list, not from its skill number 3.
    EXPECT_EQ(textOf(cells[0]->node("skillNameLab")), "5级 Might");
    EXPECT_FALSE(cells[0]->node("conditionLayer")->isVisible());
    EXPECT_TRUE(cells[0]->node("maxLevelLab")->isVisible());
    EXPECT_EQ(textOf(cells[1]->node("skillNameLab")), "1级 Guard");

    // Touching an icon opens the tip; another icon refills it. Level 0 shows the next level only;
    // the maximum level the current effect only.
    hero->getInfo()->setGuildSkillLevels(std::string("\2\0\5", 3));
    // The levels are back at 2, 0 and 5, so Guard is at level 0 here, Speed at its maximum and
    // Might in between: one skill for each form of the tip's text.
    page->cellTouchedForTimes(cells[1]->getIcon(), 1);
    GangSkillInfoView* tip = GangSkillInfoView::singleton;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), page);
    EXPECT_EQ(std::string(tip->getNameLabel()->getString()), "Guard");
    const std::string zero = tip->getInfoBox()->getText();
    EXPECT_NE(zero.find("下一级："), std::string::npos);
    // The first and the last match are the same position only if the heading occurs a single time.
    EXPECT_EQ(zero.find("下一级："), zero.rfind("下一级：")) << "once";
    EXPECT_EQ(zero.find("技能描述："), std::string::npos);
    page->cellTouchedForTimes(cells[2]->getIcon(), 1);
    EXPECT_EQ(GangSkillInfoView::singleton, tip) << "one tip, refilled";
    EXPECT_EQ(std::string(tip->getNameLabel()->getString()), "Speed");
    EXPECT_NE(tip->getInfoBox()->getText().find("技能描述："), std::string::npos);
    EXPECT_EQ(tip->getInfoBox()->getText().find("下一级："), std::string::npos);
    page->cellTouchedForTimes(cells[0]->getIcon(), 1);
    const std::string middle = tip->getInfoBox()->getText();
    EXPECT_LT(middle.find("技能描述："), middle.find("下一级：")) << "the current effect, then the next";
    EXPECT_EQ(middle.find("\\n"), std::string::npos) << "the server's line breaks are broken";
    // Counts the tips among the page's children, since the singleton alone wouldn't reveal an
    // older tip still attached to the page.
    int tips = 0;
    CCArray* children = page->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) tips += dynamic_cast<GangSkillInfoView*>(children->objectAtIndex(i)) ? 1 : 0;
    EXPECT_EQ(tips, 1);
    // An empty slot has no skill to show. The touch must leave the open tip in place, because the
    // steps below go on using the same pointer.
    page->cellTouchedForTimes(empty->getIcon(), 1);
    // A touch inside the tip is its own; the close button takes it away.
    CCTouch inside;
    const CCSize tipSize = tip->getContentSize();
    const CCPoint centre = tip->convertToWorldSpace(CCPoint(tipSize.width / 2, tipSize.height / 2));
    // A CCTouch stores view coordinates, whose origin is the top left corner, while world space
    // starts at the bottom left; without convertToUI the point would be mirrored vertically.
    const CCPoint inView = CCDirector::sharedDirector()->convertToUI(centre);
    inside.setTouchInfo(0, inView.x, inView.y);
    EXPECT_TRUE(tip->ccTouchBegan(&inside, nullptr));
    UDButton* close = tip->getCloseButton();
    const CCSize closeSize = close->getContentSize();
    // Unlike the CCTouch above, tap() is given a point in world space.
    touch().tap(close->convertToWorldSpace(CCPoint(closeSize.width / 2, closeSize.height / 2)));
    stepFrames(1);
    EXPECT_EQ(GangSkillInfoView::singleton, nullptr) << "the close button takes the tip away";

    // Back on the page later, the store's skills show without asking again.
    touchGangSegment(gang, 0);
    touchGangSegment(gang, kWelfarePage);
    ASSERT_NE(MyGang_welfare::singleton, nullptr);
    // Only skill panel requests are counted, so other traffic caused by switching pages doesn't
    // matter here.
    std::vector<uint32_t> again = sentTypes();
    EXPECT_EQ(std::count(again.begin(), again.end(), kSkillPanelReq), 0);
    ASSERT_NE(MyGang_welfare::singleton->getSkillGrid(), nullptr);
    EXPECT_NE(MyGang_welfare::singleton->getSkillGrid()->getCellAtIndex(2), nullptr);
}

// Works through simulated taps where the case above calls handlers directly, so it also covers who
// receives a touch when a tip lies over the page.
TEST_F(GangWelfareTest, TheSkillSegmentAnswersThePlayersTaps) {
    Hero::Instance()->getInfo()->setGuildSkillLevels(std::string("\1\1", 2));
    MyGang* gang = openGangWindow(3);
    ASSERT_NE(gang, nullptr);
    touchGangSegment(gang, kWelfarePage);
    MyGang_welfare* page = MyGang_welfare::singleton;
    ASSERT_NE(page, nullptr);
    deliver(kSkillPanelRes, skillPanel(1, {{50001000, "Might", 1, "hits", "hits more", 1, 1, 5, 1},
                                           {50001001, "Guard", 1, "blocks", "blocks more", 1, 1, 5, 1}}));
    ASSERT_NE(page->getSkillGrid(), nullptr);
    auto* cell = dynamic_cast<GangSkillCell*>(page->getSkillGrid()->getCellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getIcon(), nullptr);
    stepFrames(1);

    GangSkillIcon* iconCell = cell->getIcon();
    const CCSize iconSize = iconCell->getContentSize();
    touch().tap(iconCell->convertToWorldSpace(CCPoint(iconSize.width / 2, iconSize.height / 2)));
    stepFrames(1);
    GangSkillInfoView* tip = GangSkillInfoView::singleton;
    ASSERT_NE(tip, nullptr) << "the icon's tap opens the tip";
    EXPECT_EQ(std::string(tip->getNameLabel()->getString()), "Guard");

    // Inside the panel the tip keeps the touch and stays; a touch beside it takes it away.
    const CCSize tipSize = tip->getContentSize();
    touch().tap(tip->convertToWorldSpace(CCPoint(tipSize.width / 2, tipSize.height / 4)));
    stepFrames(1);
    EXPECT_EQ(GangSkillInfoView::singleton, tip);
    // The point lies 20 units beyond the tip's right edge, at half its height.
    touch().tap(tip->convertToWorldSpace(CCPoint(tipSize.width + 20, tipSize.height / 2)));
    stepFrames(1);
    EXPECT_EQ(GangSkillInfoView::singleton, nullptr) << "a touch outside takes the tip away";

    // A quick tap on another icon beside the open tip: the old tip goes, the other skill's shows.
    auto* first = dynamic_cast<GangSkillCell*>(page->getSkillGrid()->getCellAtIndex(0));
    ASSERT_NE(first, nullptr);
    touch().tap(iconCell->convertToWorldSpace(CCPoint(iconSize.width / 2, iconSize.height / 2)));
    stepFrames(1);
    ASSERT_NE(GangSkillInfoView::singleton, nullptr);
    GangSkillIcon* other = first->getIcon();
    touch().tap(other->convertToWorldSpace(CCPoint(other->getContentSize().width / 2, other->getContentSize().height / 2)));
    // Looked up again before any frame runs, and once more after one: the old tip's removal must
    // neither clear the singleton of the new tip nor take the new tip off the page.
    tip = GangSkillInfoView::singleton;
    ASSERT_NE(tip, nullptr) << "a tip for the other skill";
    EXPECT_EQ(tip->getParent(), page);
    EXPECT_EQ(std::string(tip->getNameLabel()->getString()), "Might");
    stepFrames(1);
    ASSERT_NE(GangSkillInfoView::singleton, nullptr) << "still shown after the frame";
    EXPECT_EQ(GangSkillInfoView::singleton->getParent(), page);
    // Takes the tip away so that the next taps, on the raise and help buttons, meet no open tip.
    GangSkillInfoView::singleton->removeFromParentAndCleanup(true);

    // The cell's button raises the skill; the page's help button opens the skills' help.
    Hero::Instance()->setGangHelptribute(5);
    // The hero has 5 of each currency against a price of 1, so the raise goes out without an
    // alert.
    Hero::Instance()->getInfo()->setGoldcoin(5);
    sent();
    UDButton* levelUp = cell->getLevelUpButton();
    ASSERT_TRUE(levelUp->isEnabled());
    touch().tap(levelUp->convertToWorldSpace(CCPoint(levelUp->getContentSize().width / 2, levelUp->getContentSize().height / 2)));
    stepFrames(1);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(typesOf(out), (std::vector<uint32_t>{kLearnSkillReq}));
    wire::Reader in(out[0].body);
    EXPECT_EQ(in.u16(), 1u);
    // Guard has the id 50001001 in this case, hence number 1.
    EXPECT_EQ(in.u16(), 1u) << "skill number 1";
    // The help button is reached through its caption, which is its direct child.
    auto* guide = dynamic_cast<UDButton*>(page->getGuideLabel()->getParent());
    ASSERT_NE(guide, nullptr);
    touch().tap(guide->convertToWorldSpace(CCPoint(guide->getContentSize().width / 2, guide->getContentSize().height / 2)));
    stepFrames(1);
    EXPECT_NE(dynamic_cast<SystemHelp*>(page->getChildByTag(MyGang_welfare::kHelpTag)), nullptr);
}

TEST_F(GangWelfareTest, AHeroWithoutGangSkillLevelsAsksWithAnEmptyList) {
    MyGang* gang = openGangWindow(1);
    ASSERT_NE(gang, nullptr);
    touchGangSegment(gang, kWelfarePage);
    std::vector<wire::Request> asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kSkillPanelReq}));
    // The request still goes out when the hero has no level bytes; it just carries a count of 0.
    EXPECT_TRUE(positionsAsked(asked[0]).empty());
    // An empty answer leaves the segment empty.
    deliver(kSkillPanelRes, skillPanel(1, {}));
    ASSERT_NE(MyGang_welfare::singleton, nullptr);
    MyGang_welfare* page = MyGang_welfare::singleton;
    EXPECT_EQ(page->numberOfCellsInPageView(page->getSkillGrid()), 0);
    // Both outcomes are accepted: no grid at all, or a grid whose first slot has no skill.
    if (UDPageViewGrid* grid = page->getSkillGrid()) {
        auto* slot = dynamic_cast<GangSkillCell*>(grid->getCellAtIndex(0));
        EXPECT_TRUE(!slot || !slot->getSkillInfo()) << "only empty slots";
    }
}

TEST_F(GangWelfareTest, TheLuckyBagSegmentListsTheGangsBagsAndReceivesThem) {
    MyGang* gang = openGangWindow(3);
    ASSERT_NE(gang, nullptr);
    touchGangSegment(gang, kWelfarePage);
    MyGang_welfare* page = MyGang_welfare::singleton;
    ASSERT_NE(page, nullptr);
    sent();

    // Bags that come while the skills show make the taller table.
    deliver(kResDataRes, luckyBags({{71, "Small bag", 0}}));
    ASSERT_NE(page->getFudaiTable(), nullptr);
    // The table's height is fixed when it is built: 360 if the bags arrive while the skills show,
    // 310 if the player chooses the bag segment first. Changing segments later doesn't rebuild it.
    EXPECT_EQ(page->getFudaiTable()->getViewSize().height, 360);
    touchWelfareSegment(page, 1);
    EXPECT_EQ(page->getFudaiTable()->getViewSize().height, 360) << "the early table stays";

    // A fresh page chosen on the bags first: the shorter table, and the server is asked each time.
    touchGangSegment(gang, 0);
    touchGangSegment(gang, kWelfarePage);
    // The old pointer belongs to the page that was left, so the page is fetched again before use.
    page = MyGang_welfare::singleton;
    ASSERT_NE(page, nullptr);
    sent();
    touchWelfareSegment(page, 1);
    EXPECT_EQ(page->getCurSeg(), 1);
    EXPECT_FALSE(page->getSkillLayer()->isVisible());
    EXPECT_TRUE(page->getFudaiLayer()->isVisible());
    EXPECT_EQ(textOf(page->getGuideLabel()), "福袋说明");
    ASSERT_NE(page->getFudaiTable(), nullptr);
    EXPECT_EQ(page->getFudaiTable()->getViewSize().height, 310);
    std::vector<wire::Request> asked = sent();
    // The request is searched for by type because others may go out with it; the count below then
    // makes sure the list is asked for just once.
    const auto typeAsk = std::find_if(asked.begin(), asked.end(), [](const wire::Request& r) { return r.type == kResDataReq; });
    ASSERT_NE(typeAsk, asked.end());
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [](const wire::Request& r) { return r.type == kResDataReq; }), 1);
    EXPECT_EQ(static_cast<int32_t>(wire::Reader(typeAsk->body).u32()), MyGang_welfare::kFudaiType);

    deliver(kResDataRes, luckyBags({{71, "Small bag", 0}, {72, "Big bag", 1}, {73, "Old bag", 2}}));
    ASSERT_EQ(page->numberOfCellsInTableView(page->getFudaiTable()), 3u);
    std::vector<GangFudaiCell*> rows;
    for (unsigned i = 0; i < 3; ++i) {
        rows.push_back(dynamic_cast<GangFudaiCell*>(page->getFudaiTable()->cellAtIndex(i)));
        ASSERT_NE(rows.back(), nullptr) << i;
    }
    // The requests are those caused by the three-bag answer alone, since the list request was
    // already taken out by the sent() above.
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>(3, kAwardDataReq))) << "each bag asks for its awards";
    struct Row {
        const char* name;
        const char* progress;
        const char* caption;
        bool enabled;
    };
    // One row for each state, 0, 1 and 2 in that order; the progress texts come from the last
    // digits of the ids 71, 72 and 73.
    const Row expected[] = {{"Small bag", "1/3", "未达成", false}, {"Big bag", "2/3", "领取", true},
                            {"Old bag", "3/3", "已领取", false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->getActiveId(), 71 + static_cast<int>(i));
        EXPECT_EQ(textOf(rows[i]->label("_nameLab")), expected[i].name) << i;
        EXPECT_EQ(textOf(rows[i]->label("_progressLab")), expected[i].progress) << i;
        EXPECT_EQ(textOf(rows[i]->label("_btnLab")), expected[i].caption) << i;
        EXPECT_EQ(rows[i]->getReceiveButton()->isEnabled(), expected[i].enabled) << i;
        ASSERT_NE(rows[i]->getAwardCell(), nullptr) << "an empty award cell until the awards come";
    }

    // The award: a bag with an entry shows it and its tip; one without shows an empty cell and no tip.
    deliver(kAwardDataRes, bagAwards(72, true));
    deliver(kAwardDataRes, bagAwards(71, false));
    // The answers came for bag 72 first and then 71, so the awards must be matched by bag id and
    // not by order of arrival.
    EXPECT_EQ(rows[1]->getAwardCell()->getType(), "MONEY");
    EXPECT_EQ(rows[1]->getAwardCell()->getPosition().x, GangFudaiCell::kAwardX);
    EXPECT_EQ(rows[0]->getAwardCell()->getType(), "");
    rows[0]->cellTouchedForTimes(rows[0]->getAwardCell(), 1);
    EXPECT_EQ(ItemInfoView::singleton, nullptr);
    rows[1]->cellTouchedForTimes(rows[1]->getAwardCell(), 1);
    ASSERT_NE(ItemInfoView::singleton, nullptr);
    EXPECT_EQ(ItemInfoView::singleton->getParent(), UIHandle::Instance());
    // The tip hangs on UIHandle and not on the page, so the case removes it itself before it taps
    // the receive button.
    ItemInfoView::singleton->removeFromParentAndCleanup(true);

    // Receiving: only a receivable bag asks.
    rows[0]->buttonCallBack();
    // Bags 71 and 73 have states 0 and 2. Calling the handler directly passes by their disabled
    // buttons and checks that it tests the state itself.
    rows[2]->buttonCallBack();
    EXPECT_TRUE(sent().empty());
    UDButton* receive = rows[1]->getReceiveButton();
    touch().tap(receive->convertToWorldSpace(CCPoint(receive->getContentSize().width / 2, receive->getContentSize().height / 2)));
    stepFrames(1);
    asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kGainReq}));
    wire::Reader gain(asked[0].body);
    EXPECT_EQ(gain.u32(), 72u);
    // After the bag's id the request carries a string, which is empty for a lucky bag.
    EXPECT_EQ(gain.str(), "");

    // The state follows the server; a received bag of the page asks for the list again, another's not.
    deliver(kStateUpdate, Wire().i32(MyGang_welfare::kFudaiType).i32(71).i8(1));
    // The update moved bag 71 from state 0 to 1; the row built earlier changes its caption and
    // button without a new list.
    EXPECT_EQ(textOf(rows[0]->label("_btnLab")), "领取");
    EXPECT_TRUE(rows[0]->getReceiveButton()->isEnabled());
    sent();
    deliver(kGainRes, Wire().i32(72).i8(1).str(""));
    // The answer for bag 72 makes the page fetch the list anew. The id 999 below is on none of its
    // rows and causes no request.
    EXPECT_EQ(typesOf(sent()), (std::vector<uint32_t>{kResDataReq}));
    deliver(kGainRes, Wire().i32(999).i8(1).str(""));
    EXPECT_TRUE(sent().empty()) << "another window's award";

    // A bag gone from the store leaves its row as it was.
    deliver(kResDataRes, luckyBags({{73, "Old bag", 2}}));
    // The new answer replaced the list, so the store now knows bag 73 only. Initialising with the
    // missing id 72 fails before anything changes, leaving the cell on 73, and creating a cell for
    // it gives null.
    GangFudaiCell* gone = GangFudaiCell::createWithActiveId(73);
    ASSERT_NE(gone, nullptr);
    EXPECT_FALSE(gone->initWithActiveId(72));
    EXPECT_EQ(gone->getActiveId(), 73);
    EXPECT_EQ(GangFudaiCell::createWithActiveId(72), nullptr);

    // One help window at a time, on the bags' entry.
    page->guideView();
    page->guideView();
    // Counting the children shows that the second guideView() added no other window; looking up
    // the tag alone would find one either way.
    int helps = 0;
    CCArray* children = page->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) helps += dynamic_cast<SystemHelp*>(children->objectAtIndex(i)) ? 1 : 0;
    EXPECT_EQ(helps, 1);
    ASSERT_NE(page->getChildByTag(MyGang_welfare::kHelpTag), nullptr);
}

}  // namespace
}  // namespace handlertest
