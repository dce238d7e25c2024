// The hero's record on the shipped program: the hero takes the server's record, reports every
// change as "propertyChanged", and raises money and attribute tips through the tip centre with
// the shipped tip texts.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "NpkWriter.h"
#include "RecordBytes.h"
#include "ShippedWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/media_manager.h"
#include "ext/SimpleAudioEngine.h"
#include "features/quests/NewGuideManager.h"
#include "app/Strings.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "roles/TipText.h"
#include "ui/AlertView.h"
#include "ui/TagParser.h"
#include "ui/TipsCenter.h"
#include "ui/WaitingLayer.h"
#include "core/CCArray.h"

using namespace recordtest;
using cocos2d::CCNode;

namespace {

// Fixture for the hero cases. The hero, the tip centre and the other singletons outlive a test
// body, so each case relies on TearDown having removed them. TheHeroTakesTheServersRecordAsItsOwn,
// for one, needs TipsCenter::existing() to start out null.
class HeroRecordTest : public uitest::ShippedWorld {
protected:
    // Drops the hero before the tip centre that its changes feed, and runs the base class last,
    // once the singletons used on top of that world are gone. A further singleton touched by a
    // case belongs in this list too, or its state carries over into the next case.
    void TearDown() override {
        Hero::clearInstance();
        // A level change plays its music and asks the guides.
        media_manager::DestoryInstance();
        CocosDenshion::SimpleAudioEngine::end();
        NewGuideManager::DestoryInstance();
        DataCenter::DestoryInstance();
        AlertView::DestoryInstance();
        WaitingLayer::purgeInstance();
        TipsCenter::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }

    // A tip table of the case's own, "tipStrings.plist" in a configuration package before the
    // shipped one: for a key without text, stray conversions and the keys only callers outside the
    // role code choose, which the shipped table cannot show.
    void writeTipTable(const std::vector<std::pair<std::string, std::string>>& entries) {
        // Keys and values go into the XML unescaped, so entries must not hold characters such as &
        // or <.
        std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
        for (const auto& [key, value] : entries) plist += "<key>" + key + "</key><string>" + value + "</string>";
        plist += "</dict></plist>\n";
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        std::filesystem::create_directories(pack);
        // The stream is a temporary that closes at the end of this statement, so the plist is
        // complete on disk before packFolder reads the folder.
        std::ofstream(pack / "tipStrings.plist", std::ios::binary) << plist;
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        // On failure ASSERT_TRUE leaves only this helper, not the calling test, and the purge
        // below is skipped.
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
        // Strings loaded earlier could otherwise go on answering lookups in place of the new
        // table.
        Strings::purgeShared();
    }

    // The inited hero, with a record the test fills first.
    Hero* heroWith(void (*fill)(PlayerBattleAgent&)) {
        // The parameter is a plain function pointer, so a lambda passed as fill cannot capture. It
        // runs while the record does not yet belong to the hero, which is why its setters raise no
        // tips.
        auto record = std::make_unique<PlayerBattleAgent>();
        fill(*record);
        return Hero::makeInstance(std::move(record));
    }

    // The instant tip lines the tip centre logs while `change` runs.
    template <class Fn>
    std::vector<std::string> tipLines(Fn change) {
        // Tips are read back from stderr, so anything else that change writes there is swallowed.
        // Calls cannot be nested, as gtest allows one stderr capture at a time.
        testing::internal::CaptureStderr();
        change();
        std::istringstream log(testing::internal::GetCapturedStderr());
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            const std::string prefix = "SYSTEM_MSG: ";
            // Position 0 makes rfind match only at the start of the line, so other log output is
            // dropped and the tip markup is kept without its prefix.
            if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
        }
        return lines;
    }
};

TEST_F(HeroRecordTest, TheHeroTakesTheServersRecordAsItsOwn) {
    Hero* hero = heroWith([](PlayerBattleAgent& r) {
        r.setId(77);
        r.setLevel(12);
        r.setStrength(40);  // filled before the hand-over: no tip
    });
    PlayerBattleAgent* info = hero->getInfo();
    EXPECT_EQ(info->getId(), 77);
    EXPECT_EQ(info->getLevel(), 12);
    EXPECT_TRUE(info->getIsHero());
    // Nothing here calls setInited; the hand-over sets the flag, and the attribute tips depend on
    // it.
    EXPECT_TRUE(info->getInited());
    EXPECT_EQ(info->getDelegate(), hero);
    EXPECT_EQ(TipsCenter::existing(), nullptr) << "the first fill raised no tip";

    // A record handed over again replaces the first one.
    Hero::makeInstance(std::make_unique<PlayerBattleAgent>());
    // The hero object stays the same and only its record is exchanged: the default id -1 takes the
    // place of 77. The record is fetched again through getInfo(), because info was taken from the
    // first one.
    EXPECT_EQ(Hero::Instance(), hero);
    EXPECT_EQ(hero->getInfo()->getId(), -1);
    EXPECT_EQ(hero->getInfo()->getDelegate(), hero);
}

TEST_F(HeroRecordTest, RichTextSeesTheHerosRecordWhileThereIsAHero) {
    heroWith([](PlayerBattleAgent& r) {
        r.setLevel(30);
        r.setCareer(2);
        r.setSex(1);
        r.setName("Ann");
        r.setGangName("Wolves");
    });
    // The level moves from 30 to 31 after the hero exists, so reading 31 shows that heroInfo()
    // follows the current record and not values noted at the hand-over.
    Hero::Instance()->getInfo()->setValue(2, bigEndian(31, 2));
    TagHeroInfo seen = TagParser::heroInfo();
    EXPECT_TRUE(seen.present);
    EXPECT_EQ(seen.level, 31);
    EXPECT_EQ(seen.career, 2);
    EXPECT_EQ(seen.sex, 1);
    EXPECT_EQ(seen.name, "Ann");
    EXPECT_EQ(seen.gangName, "Wolves");
    Hero::clearInstance();
    EXPECT_FALSE(TagParser::heroInfo().present);
}

TEST_F(HeroRecordTest, AHeroMadeBeforeItsRecordHoldsAnEmptyOne) {
    Hero* hero = Hero::makeInstance();
    ASSERT_NE(hero->getInfo(), nullptr);
    EXPECT_TRUE(hero->getInfo()->getIsHero());
    EXPECT_FALSE(hero->getInfo()->getInited());
    hero->setStallName("Pots");
    // The stall name alone turns this on; no other stall field is set here.
    EXPECT_TRUE(hero->isStalling());
    EXPECT_EQ(hero->getInfo()->getStallName(), "Pots");
}

TEST_F(HeroRecordTest, EveryChangeOfTheHerosRecordPostsPropertyChangedWithItsMember) {
    Hero* hero = heroWith([](PlayerBattleAgent&) {});
    notes().listen("propertyChanged");
    hero->getInfo()->setSelfValue(0, bigEndian(5000, 8));  // Exp
    hero->getInfo()->setValue(3, bigEndian(1, 1));         // Dead
    hero->getInfo()->setSelfValue(107, bigEndian(3, 4));   // Function
    hero->getInfo()->setSelfValue(108, bigEndian(3, 4));   // past the table
    hero->getInfo()->setValue(31, bigEndian(3, 4));        // not used
    std::vector<int> members;
    for (const auto& event : notes().events()) members.push_back(event.value);
    // Private ids are reported with 32 added, so 0 gives 32 and 107 gives 139, while public id 3
    // stays 3. The last two calls name no member and post nothing.
    EXPECT_EQ(members, (std::vector<int>{32, 3, 139}));
    EXPECT_EQ(hero->getInfo()->getExp(), 5000);
    EXPECT_TRUE(hero->getInfo()->getDead());
}

TEST_F(HeroRecordTest, MoneyTipsShowTheDifferenceGreenForAGainRedForALoss) {
    struct Case {
        const char* name;
        int privateId;
        int from;
        int to;
        const char* key;  // null: no tip
        // Size of the change without its sign, wider than int because INT_MAX - INT_MIN is
        // 4294967295.
        long long shown;
    };
    const std::vector<Case> cases = {
        {"coins lost", 3, 100, 40, "goldcoin_r", 60},
        {"coins gained", 3, 40, 100, "goldcoin_a", 60},
        {"coins unchanged", 3, 40, 40, nullptr, 0},
        {"coin notes gained", 4, 0, 5, "goldcoinBill_a", 5},
        {"ingots lost", 6, 30, 10, "goldingot_r", 20},
        {"bound ingots gained", 7, 0, 25, "goldingotBind_a", 25},
        {"bound ingots lost", 7, 25, 0, "goldingotBind_r", 25},
        {"ingot notes gained", 8, 1, 3, "goldingotBill_a", 2},
        {"coins across the whole range", 3, INT_MIN, INT_MAX, "goldcoin_a", 4294967295LL},
        {"bound coins have no tip", 5, 0, 50, nullptr, 0},
    };
    Hero* hero = heroWith([](PlayerBattleAgent&) {});
    for (const Case& c : cases) {
        // The starting value is set outside the capture, since this step can raise a tip of its
        // own, as 0 to 100 does in the first case. It also overwrites what earlier cases left,
        // because one hero serves the whole table. The cast keeps the bit pattern of negative
        // values such as INT_MIN.
        hero->getInfo()->setSelfValue(c.privateId, bigEndian(uint32_t(c.from), 4));
        const auto lines = tipLines([&] { hero->getInfo()->setSelfValue(c.privateId, bigEndian(uint32_t(c.to), 4)); });
        std::vector<std::string> expected;
        if (c.key) {
            // A key without text raises no tip, so the line expected below could not appear; the
            // case stops here with the key's name instead.
            ASSERT_FALSE(TipsCenter::Instance()->getTipString(c.key).empty()) << c.key << " ships its text";
            const bool gain = c.to > c.from;
            // The direction shows in the colour and in the key, not in the number: 100 to 40 gives
            // ff0000, goldcoin_r and 60. The wording is looked up at run time, so the test does
            // not depend on what the shipped text says.
            expected.push_back(std::string("<|t|") + (gain ? "00ff00" : "ff0000") + "|20|" + formatTipNumbers(TipsCenter::Instance()->getTipString(c.key), {TipNumber::of(c.shown)}) + ">");
        }
        EXPECT_EQ(lines, expected) << c.name;
    }
    // The bound coins case that runs last writes another member, so the coins still hold INT_MAX
    // from the case before it.
    EXPECT_EQ(hero->getInfo()->getGoldcoin(), INT_MAX);
}

TEST_F(HeroRecordTest, AMoneyKeyWithoutTextShowsNoTip) {
    writeTipTable({{"goldcoin_a", "Coins +%d"}});
    Hero* hero = heroWith([](PlayerBattleAgent&) {});
    hero->getInfo()->setSelfValue(3, bigEndian(100, 4));
    EXPECT_TRUE(tipLines([&] { hero->getInfo()->setSelfValue(3, bigEndian(40, 4)); }).empty()) << "goldcoin_r has no text";
    // The loss was stored although it showed no tip, so the record stands at 40 and 50 counts as a
    // gain of 10.
    EXPECT_EQ(tipLines([&] { hero->getInfo()->setSelfValue(3, bigEndian(50, 4)); }),
              std::vector<std::string>{"<|t|00ff00|20|Coins +10>"});
}

TEST_F(HeroRecordTest, ATipTextWithOtherConversionsShowsThemAsWritten) {
    writeTipTable({{"goldcoin_a", "%s%n got %d"}});
    Hero* hero = heroWith([](PlayerBattleAgent&) {});
    // Under printf rules %s would take an argument that is not there and %n would write to memory.
    // Only %d may be replaced, here by 60, and the other two must come out as plain characters.
    const auto lines = tipLines([&] { hero->getInfo()->setSelfValue(3, bigEndian(60, 4)); });
    EXPECT_EQ(lines, std::vector<std::string>{"<|t|00ff00|20|%s%n got 60>"});
}

TEST_F(HeroRecordTest, AttributeTipsRiseOnlyForTheInitedHeroAndARealChange) {
    // Asks through existing() because Instance() would create the centre; no centre yet counts as
    // nothing queued.
    auto queued = [] { return TipsCenter::existing() ? TipsCenter::existing()->roleAttribute()->queued() : 0u; };

    // Another player's record, even inited, raises nothing.
    PlayerBattleAgent other;
    other.setInited(true);
    other.setSelfValue(31, bigEndian(20, 2));
    EXPECT_EQ(queued(), 0u);

    // The hero before its record is inited raises nothing either.
    Hero* hero = Hero::makeInstance();
    // From 0 to 20 is a real change on a record marked as the hero's, so only the missing inited
    // flag holds the tip back.
    hero->getInfo()->setSelfValue(31, bigEndian(20, 2));
    EXPECT_EQ(queued(), 0u);

    // The new record starts with Strength 20, so the next call repeats the stored value and the
    // one after it is a change of 5.
    hero = heroWith([](PlayerBattleAgent& r) { r.setStrength(20); });
    hero->getInfo()->setSelfValue(31, bigEndian(20, 2));  // the same value
    EXPECT_EQ(queued(), 0u);
    hero->getInfo()->setSelfValue(31, bigEndian(25, 2));  // Strength +5
    EXPECT_EQ(queued(), 1u);
    hero->getInfo()->setSelfValue(42, bigEndian(uint32_t(INT_MIN), 4));  // PhyDef, a wide drop
    hero->getInfo()->setSelfValue(42, bigEndian(uint32_t(INT_MAX), 4));  // and back: the delta is held at INT_MAX
    EXPECT_EQ(queued(), 3u);
    hero->getInfo()->setSelfValue(100, bigEndian(9, 2));  // Energy
    EXPECT_EQ(queued(), 4u);
    hero->getInfo()->setSelfValue(35, bigEndian(9, 2));  // Spirit has no tip
    EXPECT_EQ(queued(), 4u);

    // Each attribute's tip leads with its shipped name picture, green for a gain, red for a loss.
    for (int attrId : {63, 64, 65, 66, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 132}) {
        for (int delta : {5, -5}) {
            CCNode* tip = TipRoleAttribute::buildTip(attrId, delta);
            ASSERT_NE(tip, nullptr) << attrId;
            // The name picture must stay the first child of the tip, since this index is how the
            // test finds it. A width above 0 shows that the picture has an image behind it.
            auto* picture = static_cast<CCNode*>(tip->getChildren()->objectAtIndex(0));
            EXPECT_GT(picture->getContentSize().width, 0) << "attribute " << attrId << " by " << delta;
        }
    }
}

TEST_F(HeroRecordTest, TheOtherTipGroupsFollowTheirOwnRules) {
    // The mount tip is asked for as "mount" and the code adds _t or _f by direction, while
    // "level", "train" and "magicHigh" are looked up as they stand.
    writeTipTable({{"level", "Level %d!"},
                   {"train", "Train value %.1f"},
                   {"mount_t", "Transformed"},
                   {"mount_f", "Back to normal"},
                   {"magicHigh", "Magic %+d (from %d)"}});
    Hero* hero = heroWith([](PlayerBattleAgent&) {});
    PlayerBattleAgent* info = hero->getInfo();
    struct Case {
        const char* name;
        int member;
        const char* key;
        int from;
        int to;
        std::vector<std::string> lines;
    };
    // Each group reads the two values in its own way. Level and train value show the new value, so
    // 100 to 125 gives 12.5 and not 2.5. Transform looks only at zero against non-zero, so 1 to 2
    // is no switch. The signed group shows the difference and the old value, so 10 to 7 gives -3
    // (from 10). Hp shows nothing even though its key has text.
    const std::vector<Case> cases = {
        {"level up", kPlayerMem_Level, "level", 5, 6, {"Level 6!"}},
        {"level down shows nothing", kPlayerMem_Level, "level", 6, 5, {}},
        {"train value in tenths", kPlayerMem_TrainValue, "train", 100, 125, {"Train value 12.5"}},
        {"switched on", kPlayerMem_Transform, "mount", 0, 3, {"Transformed"}},
        {"switched off", kPlayerMem_Transform, "mount", 3, 0, {"Back to normal"}},
        {"on to on", kPlayerMem_Transform, "mount", 1, 2, {}},
        {"signed loss", kPlayerMem_MagicAtkHigh, "magicHigh", 10, 7, {"<|t|ff0000|20|Magic -3 (from 10)>"}},
        {"signed gain", kPlayerMem_MagicAtkHigh, "magicHigh", 7, 10, {"<|t|00ff00|20|Magic +3 (from 7)>"}},
        {"signed unchanged", kPlayerMem_MagicAtkHigh, "magicHigh", 7, 7, {}},
        {"member of no group", kPlayerMem_Hp, "level", 1, 2, {}},
    };
    for (const Case& c : cases) {
        // showTip gets both values as arguments, so the record does not have to hold them first
        // and the cases stay independent of each other.
        EXPECT_EQ(tipLines([&] { info->showTip(c.member, c.key, c.from, c.to); }), c.lines) << c.name;
    }
}

}  // namespace
