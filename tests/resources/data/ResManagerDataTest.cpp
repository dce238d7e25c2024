/*
 * Checks how ResManager reads its tables and packages, and what its lookups answer when the data
 * is absent, damaged or of the wrong type. The file-based tests write into the temporary root
 * first, then call a loader or a reading method, and then query by id, name or index. A miss is
 * never an error: it comes back as -1, an empty text or a null pointer. The remaining tests cover
 * avatar keys, sprite turns and sheet paths, which need no files.
 */
#include "ResDataFixture.h"

#include "gfx/CCSprite.h"

namespace {

using fixtures::BuildingGroup;

class ResManagerData : public ResDataFixture {};

TEST_F(ResManagerData, BuildingTableNumbersSlotsAcrossGroups) {
    // A query names a group and an index inside it, and the group's first slot is added to the
    // index. Group 4 starts at slot 3, so its index 1 is slot 4 and gives -9: a negative id comes
    // back as stored.
    std::vector<BuildingGroup> groups = {
        {true, false, {5, 6}},  // group 0: slots 0, 1
        {false, false, {}},     // group 1: no record, starts at 2
        {true, true, {7}},      // group 2: with an area, slot 2
        {true, false, {}},      // group 3: no ids, starts at 3
        {true, false, {8, -9, 10}},
    };
    writeBytes(ResManager::kBuildingFile, fixtures::buildingFile(groups));
    ResManager* res = ResManager::shared();
    res->loadBuildingConfigs();
    struct Case {
        int16_t group, index, id;
    };
    // The last three cases miss. The table has six slots, so index 3 of group 4 would be slot 6,
    // one past its end; groups 5 and -1 do not exist.
    for (const Case& c : {Case{0, 0, 5}, Case{0, 1, 6}, Case{2, 0, 7}, Case{4, 0, 8}, Case{4, 1, -9}, Case{4, 2, 10},
                          Case{4, 3, -1}, Case{5, 0, -1}, Case{-1, 0, -1}}) {
        EXPECT_EQ(res->getLandObjectId(c.group, c.index), c.id) << c.group << "/" << c.index;
    }
}

TEST_F(ResManagerData, CorruptBuildingFilesKeepWhatWasWhole) {
    std::vector<uint8_t> whole = fixtures::buildingFile({{true, false, {5, 6}}, {true, false, {7, 8}}});
    // The missing byte belongs to the second group. That group is given up as a whole, while the
    // first keeps its ids.
    std::vector<uint8_t> cut(whole.begin(), whole.end() - 1);
    fixtures::BigEndianWriter huge;
    huge.byte(7);
    huge.i16(30000);  // sizes the file cannot hold
    huge.i32(1);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int16_t firstId, secondGroupId;
    };
    // The cases share one ResManager, so they also show that a load replaces the table: id 5 from
    // the first case must be gone when the second one fails.
    for (const Case& c : {Case{"last record cut", cut, 5, -1}, Case{"count beyond the file", huge.bytes(), -1, -1},
                          Case{"empty", {}, -1, -1}, Case{"type byte only", {7}, -1, -1}}) {
        writeBytes(ResManager::kBuildingFile, c.bytes);
        ResManager::shared()->loadBuildingConfigs();
        EXPECT_EQ(ResManager::shared()->getLandObjectId(0, 0), c.firstId) << c.name;
        EXPECT_EQ(ResManager::shared()->getLandObjectId(1, 0), c.secondGroupId) << c.name;
    }
    std::filesystem::remove(path(ResManager::kBuildingFile));
    ResManager::shared()->loadBuildingConfigs();
    EXPECT_EQ(ResManager::shared()->getLandObjectId(0, 0), -1);
}

TEST_F(ResManagerData, ImageMapsByType) {
    writeText(ResManager::kNormalMappingFile, R"({
        // comments are allowed
        "a": {"hashCode": "sheetA", "value": [1, 2, 3]},
        "b": {"hashCode": "sheetB", "value": [3, 4]},
        "broken": {"hashCode": "sheetC", "value": "not a list"},
        "odd": 5
    })");
    writeText(ResManager::kAvatarMappingFile, R"({"x": {"hashCode": "avatar1", "value": [1, 70]}})");
    ResManager* res = ResManager::shared();
    res->initAnimationImageConfigs();
    struct Case {
        int id, type;
        const char* sheet;
    };
    // Type 1 looks in the normal map and type 5 in the avatar map, so id 70 is found only with
    // type 5, and id 2 misses there. Id 3 is listed by both a and b, and b's sheet is the answer.
    // The entries broken and odd are passed over without costing the good ones.
    for (const Case& c : {Case{1, 1, "sheetA"}, Case{3, 1, "sheetB"}, Case{4, 1, "sheetB"}, Case{70, 1, ""},
                          Case{1, 5, "avatar1"}, Case{70, 5, "avatar1"}, Case{2, 5, ""}, Case{1, 2, ""}}) {
        EXPECT_EQ(res->getFilenameByImageId(c.id, c.type), c.sheet) << c.id << "/" << c.type;
    }
}

TEST_F(ResManagerData, MalformedImageMapLeavesItEmpty) {
    // Five thousand nested arrays are balanced JSON. The load has to come back from them, and id 1
    // still has no sheet.
    std::string deep = "{\"a\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
    // The first text breaks off after id 1, so a map filled while parsing would wrongly answer for
    // it. The last is valid JSON, but a list where an object is needed.
    for (const std::string& text : {std::string(R"({"a": {"hashCode": "s", "value": [1, )"), deep, std::string("[1]")}) {
        writeText(ResManager::kNormalMappingFile, text);
        ResManager::shared()->initAnimationImageConfigs();
        EXPECT_EQ(ResManager::shared()->getFilenameByImageId(1, kAnimationTypeNormal), "") << text.substr(0, 20);
    }
}

TEST_F(ResManagerData, MapConfigsFromTheConfigurationPackage) {
    writeConfigPackage({{"mapConfigs.json", R"({
        "town": {"resName": "town_res", "hollow": 3, "flip": true},
        "wild": {"resName": "wild_res", "hollow": 300},
        "bad": [1, 2],
        "weird": {"resName": 7, "hollow": "x", "flip": "yes"}
    })"}});
    ResManager* res = ResManager::shared();
    res->initMapConfigs();
    const sMapConfig* town = res->getMapConfig("town");
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->resName, "town_res");
    EXPECT_EQ(town->hollow, 3);
    EXPECT_TRUE(town->flip);
    const sMapConfig* wild = res->getMapConfig("wild");
    ASSERT_NE(wild, nullptr);
    // hollow is kept in a signed byte: 300 is 0x12C, and its low byte 0x2C gives 44.
    EXPECT_EQ(wild->hollow, int8_t(300 & 0xFF));
    EXPECT_FALSE(wild->flip);
    EXPECT_EQ(res->getMapConfig("bad"), nullptr);
    // An object entry is kept even when its fields have the wrong types, and resName then falls
    // back to empty. The entry bad is a list, so it gives no config at all.
    const sMapConfig* weird = res->getMapConfig("weird");
    ASSERT_NE(weird, nullptr);
    EXPECT_EQ(weird->resName, "");
    EXPECT_EQ(res->getMapConfig("nowhere"), nullptr);
}

TEST_F(ResManagerData, ConfigEntriesByIndexOpenThePackageOnce) {
    // The explicit length 5 carries the zero byte and the text behind it into the package; without
    // it the string would end at ab before it was ever stored.
    writeConfigPackage({{"activity.json", "{\"a\":1}"}, {"tipStrings.plist", "tips"}, {"eventStatistic.json", std::string("ab\0cd", 5)}});
    ResManager* res = ResManager::shared();
    EXPECT_EQ(res->readConfigData(9), "");
    EXPECT_EQ(res->readConfigData(-1), "");
    // Indexes without an entry are answered before the package is touched, so none is open yet.
    EXPECT_EQ(res->openPackageCount(), 0u);
    EXPECT_EQ(res->readConfigData(kConfigActivity), "{\"a\":1}");
    EXPECT_EQ(res->readConfigData(kConfigTipStrings), "tips");
    EXPECT_EQ(res->openPackageCount(), 1u);
    EXPECT_EQ(res->readConfigData(kConfigEventStatistic), "ab");  // text stops at a zero byte
    EXPECT_EQ(res->readConfigData(kConfigSystemHelp), "");      // not in the package

    // Packages stay open until reset; after a reset the replaced file is read.
    res->resetNpkData();
    // The replacement is also written with another package version, 24 instead of the default 27,
    // and must be read just the same.
    writeConfigPackage({{"activity.json", "new"}}, 24);
    EXPECT_EQ(res->openPackageCount(), 0u);
    EXPECT_EQ(res->readConfigData(kConfigActivity), "new");
}

TEST_F(ResManagerData, PackageFailuresGiveEmptyText) {
    ResManager* res = ResManager::shared();
    EXPECT_EQ(res->readMovieScript("intro.lua"), "");  // no package
    EXPECT_EQ(res->openPackageCount(), 0u);
    writeBytes(ResManager::kScenePackage, {'N', 'P', 'K', '!', 1, 2, 3});
    EXPECT_EQ(res->readMovieScript("intro.lua"), "");

    fixtures::NpkWriter other(26);
    const int32_t key[4] = {11, 22, 33, 44};
    other.setKey(key);
    other.add("intro.lua", "print('hi')", 0x10);
    ASSERT_TRUE(other.writeFile(path(ResManager::kScenePackage)));
    // The package is written with a key that ResManager has not been given yet, so the entry reads
    // as empty.
    EXPECT_EQ(res->readMovieScript("intro.lua"), "");
    res->setPackageKey(key);
    // The earlier failures are not held against the package: the right key is enough, with no
    // reset in the test. The entry was stored as intro.lua, so names match regardless of case.
    EXPECT_EQ(res->readMovieScript("INTRO.lua"), "print('hi')");
}

TEST_F(ResManagerData, AvatarKeys) {
    ResManager* res = ResManager::shared();
    // The numbers fit the first argument plus one, times 10000, plus the parts weighted 1, 10, 100
    // and so on: 4 * 10000 + 2 + 0 * 10 + 5 * 100 = 40502.
    EXPECT_EQ(res->makeAvatarKey(3, {2, 0, 5}), 40502);
    EXPECT_EQ(res->makeAvatarKey(3, {2, 0, 5}), 40502);
    EXPECT_EQ(res->makeAvatarKey(0, {}), 10000);
    // [12] and [2, 1] give the same number by the formula; the second figure gets its own key.
    int a = res->makeAvatarKey(7, {12});
    int b = res->makeAvatarKey(7, {2, 1});
    EXPECT_EQ(a, ResManager::avatarKeyFormula(7, {2, 1}));
    EXPECT_NE(a, b);
    EXPECT_GE(b, 10000);
    EXPECT_EQ(res->makeAvatarKey(7, {2, 1}), b);
    // By the same arithmetic -5 would give a negative number, yet keys must not fall below 10000.
    EXPECT_GE(res->makeAvatarKey(-5, {1}), 10000);
    // Twelve parts weighted by powers of ten do not fit an int: the last alone would add 255 times
    // 10 to the 11th. The key must still be in range and the same on each call.
    std::vector<uint8_t> many(12, 255);
    int wide = res->makeAvatarKey(65535, many);
    EXPECT_GE(wide, 10000);
    EXPECT_EQ(res->makeAvatarKey(65535, many), wide);
}

TEST(ResManagerTurns, SetTransfromFlipsAndRotates) {
    struct Case {
        int type;
        bool flipX, flipY;
        float rotation;
    };
    // Every sprite starts flipped vertically, not horizontally, turned by 45 degrees.
    for (const Case& c : {Case{0, false, false, 0}, Case{1, true, true, 180}, Case{2, true, true, 45},
                          Case{3, false, true, 180}, Case{4, true, true, 270}, Case{5, false, true, 90},
                          Case{6, false, true, 270}, Case{7, true, true, 90}, Case{8, false, true, 45},
                          Case{-1, false, true, 45}}) {
        // Not initialised: flips and rotation need no texture or GL program.
        auto* sprite = new cocos2d::CCSprite();
        sprite->setFlipY(true);
        sprite->setRotation(45);
        ResManager::setTransfrom(sprite, c.type);
        EXPECT_EQ(sprite->isFlipX(), c.flipX) << c.type;
        EXPECT_EQ(sprite->isFlipY(), c.flipY) << c.type;
        EXPECT_EQ(sprite->getRotation(), c.rotation) << c.type;
        sprite->release();
    }
    // A null sprite must be accepted without a crash.
    ResManager::setTransfrom(nullptr, 1);
}

TEST_F(ResManagerData, SheetPaths) {
    EXPECT_EQ(ResManager::animationFormat(), 0);
    EXPECT_EQ(ResManager::aniPlistPath("s1"), "full/aniPlist/s1.plist");
    EXPECT_EQ(ResManager::aniTexturePath("s1"), "full/aniPlist/s1.png");
    EXPECT_EQ(ResManager::shared(), ResManager::Instance());
}

}  // namespace
