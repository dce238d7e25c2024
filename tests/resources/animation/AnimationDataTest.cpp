// The animation data files: mappings, parts, avatar composition and robustness against short
// files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AnimFixture.h"
#include "NpkWriter.h"
#include "app/Strings.h"
#include "resources/CBAnimation.h"
#include "roles/CareerManager.h"

using namespace cocos2d;

namespace {

// Stands in for a game object whose fields choose an animation. Field i is entry i of the list,
// and a field beyond the list reads as 0.
class Values : public CBMappingObject {
public:
    explicit Values(std::vector<int> v) : m_values(std::move(v)) {}
    int getMappingFieldValue(int i) override { return i < int(m_values.size()) ? m_values[size_t(i)] : 0; }
    int getMappingID() override { return 0; }

private:
    std::vector<int> m_values;
};

// The pointer leads into the career manager's own table, so it is not to be freed.
const int8_t* careerSlots(int career, int sex) {
    return Utility::Singleton<CareerManager>::Instance()->getSlotMap(career, sex);
}

}  // namespace

class AnimationDataTest : public AnimFixture {};

TEST_F(AnimationDataTest, MappingKeysAndRuns) {
    animdata::Mapping mixed;
    mixed.radices = {3, 8};
    // The ids equal their own positions, 0 to 23 for radices 3 and 8, so the id that comes back is
    // the key that was computed.
    for (int i = 0; i < 24; ++i) mixed.ids.push_back(int16_t(i));
    animdata::Mapping runs;
    runs.radices = {100};
    runs.ids = {7, 7, 7, 9, 9};
    animdata::Mapping missing;
    missing.present = false;
    loadData(animdata::mappingFile({mixed, runs, missing}));
    CBAnimationManager* m = CBAnimationManager::sharedCBAnimationMgr();
    ASSERT_EQ(m->mappingCount(), 3);
    Values twoFive({2, 5});
    // The first field weighs most: 2 * 8 + 5 = 21.
    EXPECT_EQ(m->getMapping(0)->getAnimationId(&twoFive), 21);

    struct Case { int key; int id; };
    // The ids 7, 7, 7, 9, 9 form two runs, starting at 0 and 3. Keys 3 and 4 fall into the second,
    // a key past the end such as 100 stays in the last run, and a negative key gives -1.
    for (Case c : {Case{0, 7}, Case{2, 7}, Case{3, 9}, Case{4, 9}, Case{100, 9}, Case{-1, -1}}) {
        Values v({c.key});
        EXPECT_EQ(m->getMapping(1)->getAnimationId(&v), c.id) << c.key;
    }
    int count = 0;
    const int16_t* ids = m->getMapping(1)->getAnimationIds(count);
    // One id is handed out per run, not per key, so five stored ids give a count of 2.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(ids[0], 7);
    EXPECT_EQ(ids[1], 9);
    // The absent record still counts among the three mappings and keeps its index, but reads as
    // null like an index out of range.
    EXPECT_EQ(m->getMapping(2), nullptr);
    EXPECT_EQ(m->getMapping(3), nullptr);
    EXPECT_EQ(m->getMapping(-1), nullptr);

    const int32_t starts[] = {0, 3, 10};
    struct Search { int64_t key; int run; };
    // The search gives the last run whose start is not above the key. Key 9 lies between the
    // starts 3 and 10, so it belongs to run 1; a key below the first start, or an empty list,
    // gives -1.
    for (Search s : {Search{-1, -1}, Search{0, 0}, Search{2, 0}, Search{3, 1}, Search{9, 1}, Search{10, 2}, Search{1000, 2}}) {
        EXPECT_EQ(CBMapping::binarySearch(starts, 3, s.key), s.run) << s.key;
    }
    EXPECT_EQ(CBMapping::binarySearch(starts, 0, 5), -1);
}

TEST_F(AnimationDataTest, PartGroupsAndModules) {
    animdata::Part four;
    four.slot = 3;
    four.groups = 4;
    four.perGroup = 2;
    // Every value is derived from the group number, so a result tells which group was read: group
    // 2 has image 20 and offsets 2 and -2.
    for (int g = 0; g < 4; ++g) {
        four.modules.push_back({int16_t(10 * g), int16_t(g), int16_t(-g)});
        four.modules.push_back({-1, 0, 0});  // no image: two unused bytes follow
    }
    animdata::Part empty;
    empty.slot = 4;
    empty.groups = 0;
    empty.perGroup = 3;
    loadData(animdata::partsFile({four, empty}));
    CBAnimationManager* m = CBAnimationManager::sharedCBAnimationMgr();
    CBPart* part = m->getPart(0);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->getImageId(2, 0), 20);
    EXPECT_EQ(part->getImageId(99, 0), 30);  // the last group
    // A negative group goes to the last one as well, just like 99, so both read image 30 of group
    // 3.
    EXPECT_EQ(part->getImageId(-1, 0), 30);
    EXPECT_EQ(part->getOffsetX(99, 0), 3);
    EXPECT_EQ(part->getOffsetY(1, 0), -1);
    EXPECT_EQ(part->getImageId(0, 1), -1);
    EXPECT_EQ(part->getImageId(0, 2), -1);  // module beyond the group
    CBPart* none = m->getPart(1);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->getImageId(0, 0), -1);  // no groups: missing, not group -1
    EXPECT_EQ(none->getOffsetX(5, 0), 0);
    // There is nothing to compare here; the call only has to get through a part that has no
    // groups.
    none->printImageIdsInGroup(0);
}

TEST_F(AnimationDataTest, CalculatedPositionTable) {
    // offsets (10, 3), module (100, 50), image 64 x 32
    const int values[4] = {10, 3, 100, 50};
    struct Case { int transform; float x; float y; };
    // For transform 0 the offsets are taken from the module position and y is turned over: 100 -
    // 10 = 90 and -(50 - 3) = -47. Transform 2 mirrors x over the width, 100 + 10 - 64 = 46.
    // Transforms 4 to 7 swap the two offsets, so for 4 x is 100 - 3 = 97 and y is -(50 + 64 - 10)
    // = -104. The unknown transform 9 leaves the module position alone, (100, -50).
    const Case cases[] = {
        {0, 90, -47}, {1, 154, -53}, {2, 46, -47}, {3, 110, -53},
        {4, 97, -104}, {5, 103, -40}, {6, 97, -60}, {7, 103, 4}, {9, 100, -50},
    };
    for (const Case& c : cases) {
        CCPoint p = CBAnimationManager::CalculatedPosition(64, 32, values, c.transform);
        EXPECT_EQ(p.x, c.x) << c.transform;
        EXPECT_EQ(p.y, c.y) << c.transform;
    }
    const int origin[4] = {10, 0, 0, 0};
    // With only the x offset set, the mirrored image ends at 0 + 10 - 64 = -54.
    EXPECT_EQ(CBAnimationManager::CalculatedPosition(64, 64, origin, 2).x, -54);
}

TEST_F(AnimationDataTest, AvatarCompositionAndImageIds) {
    loadSampleData();
    addFrames({{"a11.png", 0, 0, 8, 8}, {"a12.png", 8, 0, 8, 8}, {"a13.png", 0, 8, 8, 8}, {"a14.png", 8, 8, 8, 8},
               {"a15.png", 16, 0, 6, 6}});
    CBAnimationManager* m = CBAnimationManager::sharedCBAnimationMgr();
    const int8_t* slots = careerSlots(0, 0);
    std::vector<uint8_t> plain = {0, 0, 0, 0, 0, 0, 0};
    // The ids come in the order the frames use them, 11 and 15 in the first frame and 12 in the
    // second.
    EXPECT_EQ(m->getAllImageIdsForAvatarAnimation(0, plain, slots), (std::vector<int>{11, 15, 12}));
    // The first entry picks group 1 for that part, so 13 and 14 take the place of 11 and 12. The
    // anchor image 15 follows its own entry and stays.
    EXPECT_EQ(m->getAllImageIdsForAvatarAnimation(0, {1, 0, 0, 0, 0, 0, 0}, slots), (std::vector<int>{13, 15, 14}));
    // The anchor slot maps to position 5, beyond a one-entry list: group 0.
    EXPECT_EQ(m->getAllImageIdsForAvatarAnimation(0, {1}, slots), (std::vector<int>{13, 15, 14}));
    // This career and sex has -1 in every slot, so no part can be found and the list is empty, not
    // filled with invalid ids.
    EXPECT_TRUE(m->getAllImageIdsForAvatarAnimation(0, plain, careerSlots(0, 1)).empty());

    CBStandardAnimation* a = m->translate(0, plain, slots);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getType(), int(kAnimationTypeAvatar));
    EXPECT_EQ(a->getAnchorImageId(), 15);
    ASSERT_EQ(a->getFrameNum(), 2);
    EXPECT_EQ(a->getDurations(), (std::vector<int16_t>{100, 100}));
    const auto& first = a->getFrame(0)->modules();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].imageId, 11);
    EXPECT_EQ(first[0].x, 0);
    EXPECT_EQ(first[0].y, 0);
    EXPECT_EQ(first[1].imageId, 15);
    EXPECT_EQ(first[1].x, 2);
    EXPECT_EQ(first[1].y, -2);
    const auto& second = a->getFrame(1)->modules();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].imageId, 12);
    EXPECT_EQ(second[0].x, -1);  // offsets (1, 1) of the part's module
    EXPECT_EQ(second[0].y, 1);
    // The length is the sum of the frame durations, 100 + 100.
    EXPECT_EQ(a->sequenceLength(), 200);

    // An empty part list is refused outright, unlike the one-entry list above, which is filled up
    // with group 0. Index 2 is just past the sample's last animation and index 1 is still valid.
    EXPECT_EQ(m->translate(0, {}, slots), nullptr);
    EXPECT_EQ(m->translate(-1, plain, slots), nullptr);
    EXPECT_EQ(m->translate(2, plain, slots), nullptr);
    ASSERT_TRUE(m->translate(1, plain, slots));
}

TEST_F(AnimationDataTest, MissingAndEmptyAvatarRecords) {
    loadSampleData();
    animdata::AvatarAnimation zero;  // no frames: an error record
    animdata::AvatarAnimation absent;
    absent.present = false;
    animdata::AvatarAnimation one;
    one.frames = {animdata::AvatarFrame{50, {{0, 0, 0, 0, 0}}}};
    loadData(animdata::avatarAnimationFile({zero, absent, one}));
    CBAnimationManager* m = CBAnimationManager::sharedCBAnimationMgr();
    // The sample data already held avatar animations, so a count of 3 shows that a new load
    // replaces the table instead of adding to it. The absent record is counted, which keeps the
    // third one at index 2.
    ASSERT_EQ(m->avatarAnimationCount(), 3);
    const int8_t* slots = careerSlots(0, 0);
    // A record without frames and an absent one both end as null, so callers have a single failure
    // to check for.
    EXPECT_EQ(m->translate(0, {0}, slots), nullptr);
    EXPECT_EQ(m->translate(1, {0}, slots), nullptr);
    CBStandardAnimation* a = m->translate(2, {0}, slots);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getFrameNum(), 1);
}

TEST_F(AnimationDataTest, RecordFileKeepsAllButKindFive) {
    std::ifstream in(path("full/6.dat"), std::ios::binary);
    // The stream buffer iterators copy every byte as it is, where formatted reading would skip
    // those that look like white space. The extra parentheses keep the line from being read as a
    // function declaration.
    animdata::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    loadData(bytes);
    CBAnimationManager* m = CBAnimationManager::sharedCBAnimationMgr();
    // The cast shows which class the record became, since getAnimation returns a common base. It
    // is asserted because the next line reads through the same entry.
    ASSERT_TRUE(dynamic_cast<CBStandardAnimation*>(m->getAnimation(0)));
    EXPECT_EQ(m->getAnimation(0)->getFrame(1)->modules()[0].y, -4);  // kept negated
    ASSERT_TRUE(dynamic_cast<CBSingleFrameAnimation*>(m->getAnimation(1)));
    EXPECT_EQ(m->getAnimation(2), nullptr);
    EXPECT_EQ(m->getAnimation(3), nullptr);
}

TEST_F(AnimationDataTest, ShortFilesLoadWhatIsWhole) {
    for (const char* name : {"full/3.dat", "full/4.dat", "full/5.dat", "full/6.dat"}) {
        std::ifstream in(path(name), std::ios::binary);
        animdata::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The cut at 9 bytes needs a file at least that long, or the copied range would run past
        // its end.
        ASSERT_GT(bytes.size(), 8u);
        for (size_t cut : {size_t(0), size_t(1), size_t(3), size_t(9), bytes.size() / 2, bytes.size() - 1}) {
            // Each cut starts from an empty manager; otherwise records of an earlier, longer cut
            // could hide what this one failed to load. The manager is fetched again below because
            // the purge ends the old one.
            CBAnimationManager::purgeAnimationManager();
            loadData(animdata::Bytes(bytes.begin(), bytes.begin() + long(cut)));
            CBAnimationManager* m = CBAnimationManager::sharedCBAnimationMgr();
            std::vector<uint8_t> parts = {0, 0, 0, 0, 0, 0, 0};
            // The indices run from one below the first to beyond the likely end. Results are not
            // compared, as each cut leaves a different amount whole; the calls only have to get
            // through.
            for (int a = -1; a < 3; ++a) {
                m->getAllImageIdsForAvatarAnimation(a, parts, careerSlots(0, 0));
                m->translate(a, parts, careerSlots(0, 0));
            }
        }
    }
    // A record claiming more modules than the file holds is refused before anything is allocated.
    animdata::Part huge;
    huge.groups = 127;
    // The header claims 127 * 30000 = 3,810,000 modules while the list of modules is empty.
    huge.perGroup = 30000;
    loadData(animdata::partsFile({huge}));
    EXPECT_EQ(CBAnimationManager::sharedCBAnimationMgr()->getPart(0), nullptr);
}

TEST(CareerManagerTest, SlotTables) {
    CareerManager* careers = Utility::Singleton<CareerManager>::Instance();
    const int8_t* c3 = careers->getSlotMap(3, 0);
    // The table pointer is asserted before it is indexed. Each entry names the part that fills the
    // slot, and -1 marks a slot without one.
    ASSERT_TRUE(c3);
    EXPECT_EQ(c3[0], 0);
    EXPECT_EQ(c3[4], 1);
    EXPECT_EQ(c3[17], 3);
    EXPECT_EQ(c3[18], -1);
    const int8_t* c0s1 = careers->getSlotMap(0, 1);
    for (int i = 0; i < CareerManager::kSlotCount; ++i) EXPECT_EQ(c0s1[i], -1) << i;
    // Each career takes 38 entries, 19 for each sex, so career 2 starts at 76 and its second half
    // at 95.
    EXPECT_EQ(careers->getSlotMap(2, 1), careers->table() + 2 * 38 + 19);
    EXPECT_EQ(careers->getSlotMap(2, 1)[3], 0);
    // A career or sex out of range gives null and never a pointer beside the table, so callers can
    // test for it.
    EXPECT_EQ(careers->getSlotMap(4, 0), nullptr);
    EXPECT_EQ(careers->getSlotMap(0, -1), nullptr);
}

class CareerNamesTest : public AnimFixture {};

TEST_F(CareerNamesTest, NamesComeFromTheStringTable) {
    // The config package is written into the case's own directory before any name is asked for, so
    // the names can be read from it. The array position is the career number: index 2 is "archer".
    fixtures::NpkWriter writer(27);
    writer.add("Strings.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>careerMgr</key><array>"
               "<string>warrior</string><string>mage</string><string>archer</string><string>priest</string>"
               "</array></dict></plist>",
               0x1010);
    ASSERT_TRUE(writer.writeFile(path(ResManager::kConfigPackage)));
    CareerManager* careers = Utility::Singleton<CareerManager>::Instance();
    EXPECT_EQ(careers->getCareerName(2), "archer");
    EXPECT_EQ(careers->getCareerName(0), "warrior");
    // Index 4 is one past the four names; it and -1 give an empty name instead of reading outside
    // the array.
    EXPECT_EQ(careers->getCareerName(4), "");
    EXPECT_EQ(careers->getCareerName(-1), "");
    // The string table is shared, so the one read from this package is dropped before another test
    // can see its names.
    Strings::purgeShared();
}
