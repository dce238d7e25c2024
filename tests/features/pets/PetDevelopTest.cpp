/*
 * Drives the pet training page, its goods list and its skill level-up window through menu calls,
 * simulated taps, direct widget callbacks and server messages. A test first fills the shared pet
 * and bag managers, then opens a view that reads them, and finally checks labels, bars, star
 * sprites, queued alerts or the requests a local server received. Managers and views are
 * singletons shared by the whole process, so the fixture tears them down after each test. Tests
 * that check traffic start the server link before opening the page and stop it at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "ShippedWorld.h"
#include "WireCodec.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/ItemInfoView.h"
#include "features/items/forging/Forging_goodsList.h"
#include "features/pets/PetDataManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/pets/PetDevelopPanels.h"
#include "features/pets/PetDevelopView.h"
#include "features/pets/PetSkillCell.h"
#include "features/pets/PetView.h"
#include "features/pets/PetWindows.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCTextureCache.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/MainMenuPage.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"
#include "net/NetworkLogic.h"
#include "net/handlers/MessageHandler.h"
#include "net/messages/ForgingMessages.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "support/ConnectedServer.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/widgets/CertainNumKeyboard.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace {

// The pet query has a second use here: sent() transmits one as a marker that closes a batch of
// requests.
constexpr uint32_t kPetQueryAllReq = 0x200u;
constexpr uint32_t kNurtureReq = 0x20Au;
constexpr uint32_t kSkillNurtureReq = 0x20Bu;
constexpr uint32_t kSkillLockNotify = 0x20Eu;
constexpr uint32_t kPetChange = 0x202u;
// Field ids inside a pet change message. The star field travels as one byte and the strength field
// as four, which fieldChange() must respect.
constexpr int8_t kStarField = 29;
constexpr int8_t kStrengthAptitudeField = 31;
constexpr int kResetArticle = 11001;
constexpr int kBookArticle = 11002;

// The defaults give an unlocked skill at level 1 of 5. The name is built from the id, so skill 102
// is "Skill102", the text the unlock question is later compared with.
PetSkillPojo skill(int32_t id, int8_t type, int8_t level = 1, int8_t maxLevel = 5, int8_t locked = 0) {
    PetSkillPojo s;
    s.skillId = id;
    s.skillType = type;
    s.skillLevel = level;
    s.maxLevel = maxLevel;
    s.lockFlag = locked;
    s.name = "Skill" + std::to_string(id);
    s.ids = {0, 4, 6, 8, 10, 12};
    return s;
}

// The numbers are chosen to give easy results on the reset tab: star value 35 shows three and a
// half stars, and strength 1200 between 1000 and 1400 puts the bar at exactly 0.5. Changing them
// breaks expectations in several tests.
Pet makePet(int32_t id, int16_t level = 12) {
    Pet pet;
    pet.setId(id);
    pet.setName("Pet" + std::to_string(id));
    pet.setLevel(level);
    pet.setGrow(1234);
    pet.setGrowUpperLimit(2000);
    pet.setQualificationStar(35);
    pet.setStrengthQualification(1200);
    pet.setStrengthQualificationA(1000);
    pet.setStrengthQualificationLow(1000);
    pet.setStrengthQualificationHigh(1400);
    // Skills 101 and 102 share type 1 and only 102 is locked, so the rule of one lock per kind can
    // be tested. Position in the vector matters, because a skill's index is its slot.
    pet.skills = {skill(101, 1), skill(102, 1, 1, 5, 1), skill(103, 2)};
    // Pads the unused slots with default skills, so that the skill pushed next lands exactly at
    // index kFirstAttachSkill.
    pet.skills.resize(PetDataManager::kFirstAttachSkill);
    pet.skills.push_back(skill(201, 3));
    return pet;
}

// Hands a downlink message to the game's reactions as the pump does.
void dispatch(uint32_t type, const wire::Bytes& payload) {
    const wire::Bytes bytes = wire::message(type, 7, payload);
    // The framed bytes are copied into a malloc block of their own, because Message is built over
    // a raw pointer and a length rather than over the vector.
    char* block = static_cast<char*>(std::malloc(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    Message message(block, static_cast<int>(bytes.size()));
    // The reactions run inside this call, so a test can check the widgets right after dispatch()
    // without stepping a frame.
    GameMessageFactory::handleMessage(&message, MessageHandler::shared());
}

// A pet field change (PET_CHANGE) of one int8 or int32 field, as the server sends it.
wire::Bytes fieldChange(int32_t petId, std::vector<std::pair<int8_t, int64_t>> fields) {
    wire::Bytes out;
    // The layout is pet id, number of fields, then for each field its id byte, a zero byte, a
    // 32-bit length and the value. Changing strength and stars together takes 8 + 10 + 7 = 25
    // bytes.
    wire::put32(out, static_cast<uint32_t>(petId));
    wire::put32(out, static_cast<uint32_t>(fields.size()));
    for (const auto& [field, value] : fields) {
        wire::put8(out, static_cast<uint8_t>(field));
        wire::put8(out, 0);
        // Only the star field is written as one byte; any other id falls through to four. Another
        // one-byte field would have to be added to this test, or its length and value would not
        // match its type.
        const bool star = field == kStarField;
        wire::put32(out, star ? 1u : 4u);
        if (star) wire::put8(out, static_cast<uint8_t>(value));
        else wire::put32(out, static_cast<uint32_t>(value));
    }
    return out;
}

// Gives each test a running world with usable fonts, a fallback skill icon and a hero, plus
// helpers to fill the bag, open the page, tap nodes and collect requests.
class PetDevelopTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        // The base comes up first, because the font and icon helpers write into its resource
        // folder and need the engine's shared caches.
        ShippedWorld::SetUp();
        // The shipped program has no bitmap fonts or skill icons yet: the case brings its own.
        for (const char* font : {"font_number", "font_label", "font_button"}) writeFont(font);
        addFallbackSkillIcon();
        Hero::makeInstance();
    }
    void TearDown() override {
        // Views are closed and their nodes removed while the managers they read still exist; a
        // frame is stepped before the singletons go. Destroying the managers first would leave
        // live views pointing at them.
        UIHandle::Instance()->closeViews();
        root()->removeAllChildren();
        stepFrames(1);
        Hero::clearInstance();
        // Dropping the managers keeps pets and goods from leaking into the next test. The check
        // that a hero without pets cannot open the page depends on starting empty.
        PetDataManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        AlertView::DestoryInstance();
        media_manager::DestoryInstance();
        // The confirm tells the tutorial, which makes its manager on first use.
        NewGuideManager::DestoryInstance();
        ShippedWorld::TearDown();
    }

    // A bitmap font of the printable ASCII characters.
    void writeFont(const std::string& name) {
        // All glyphs share one 8 by 20 cell at the origin of the page, since the tests compare
        // label strings and not pixels. The advance of 10 still gives texts a sensible width.
        std::string fnt = "info face=\"f\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\n"
                          "page id=0 file=\"" + name + ".png\"\nchars count=95\n";
        // Codes 32 to 126 make 95 characters, which must agree with the count written in the
        // header.
        for (int c = 32; c < 127; ++c) {
            fnt += "char id=" + std::to_string(c) + " x=0 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=10 "
                   "page=0 chnl=0\n";
        }
        writeFile("font/" + name + ".fnt", fnt);
        // Opaque white at four bytes per pixel. The 128 by 32 size has to match scaleW and scaleH
        // in the font description.
        std::vector<unsigned char> pixels(128 * 32 * 4, 255);
        CCImage image;
        image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 128, 32);
        // The false argument keeps the alpha channel instead of reducing the picture to RGB.
        image.saveToFile((resourceRoot() + "font/" + name + ".png").c_str(), false);
    }
    // Skills without an icon of their own show the fallback icon.
    void addFallbackSkillIcon() {
        // The file holds no picture. It only has to exist, so that the lookup below resolves the
        // name to a full path; the real pixels go straight into the texture cache.
        writeFile(PetSkillCell::kFallbackIcon, "x");
        std::vector<unsigned char> pixels(64 * 64 * 4, 255);
        CCImage image;
        image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 64, 64);
        const std::string key = CCFileUtils::sharedFileUtils()->fullPathForFilename(PetSkillCell::kFallbackIcon);
        // The texture is stored under the full path, the key the cache uses when an image is
        // loaded by file name. A later load then finds it there and never tries to decode the
        // one-byte file.
        CCTextureCache::sharedTextureCache()->addUIImage(&image, key.c_str());
    }
    // The training page of the pet menu, as the player opens it.
    PetDevelopView* openFromMenu() {
        MainMenuPage* menu = hud()->getMainMenuPage();
        if (!menu) return nullptr;
        // The second argument picks the tab of the pet menu: 1 is the training page, 0 the pet
        // window itself.
        menu->openViewForType(kViewPet, 1);
        stepFrames(1);
        PetDevelopView* view = once_singleton<PetDevelopView>::singleton;
        // A view that exists but is not on the running scene counts as not opened, so callers get
        // either a live page or null.
        return view && view->isRunning() ? view : nullptr;
    }
    // Puts a stack of 20 into the bag along with its template. An item's bag index follows the
    // order of the calls, so the first one added sits at index 0. A list of several counts makes
    // the page ask how many to use; an empty list does not.
    void addBagItem(int64_t itemId, int articleId, const char* filter, std::vector<int32_t> counts) {
        BagDataManager* bag = BagDataManager::Instance();
        Article article;
        article.setId(articleId);
        article.setName("Article" + std::to_string(articleId));
        article.setUserInterface(filter);
        article.setInputNum(std::move(counts));
        bag->addNormalArticle(article);
        auto* item = new Item();
        item->itemId = itemId;
        item->articleId = articleId;
        item->count = 20;
        bag->addItem(item);
        // The container is given its complete id list each time, so earlier ids are kept here;
        // passing only the new one would drop the others from the bag.
        m_bagIds.push_back(itemId);
        bag->setItemIdsInContainer(kContainerBag, m_bagIds);
    }
    // The requests of the given type sent since the last look, found behind a marker sent after them.
    std::vector<wire::Request> sent(ConnectedServer& link, uint32_t type) {
        // The marker goes out last on the same connection, so once it has arrived everything sent
        // before it has arrived too. This lets a test prove that nothing was sent without waiting
        // for a timeout.
        NetworkLogic::send_message(GameMessageFactory::construct_PET_QUERY_ALL_REQ());
        std::vector<wire::Request> got;
        // Waits for one more request per turn until the newest is the marker, or until the server
        // reports that no more came. With nothing seen yet and one reset sent, it ends with two
        // requests: the reset and the marker.
        for (size_t want = m_seen + 1; link.server.waitForRequests(want); ++want) {
            got = link.server.requests();
            if (got.back().type == kPetQueryAllReq) break;
        }
        std::vector<wire::Request> picked;
        // Starts after the requests handled by the previous call and stops one short of the end,
        // which leaves the marker out.
        for (size_t i = m_seen; i + 1 < got.size(); ++i) {
            if (got[i].type == type) picked.push_back(got[i]);
        }
        // The marker is counted as seen, so the next call looks only at newer traffic.
        m_seen = got.size();
        return picked;
    }
    // Taps the middle of the node, converted from its own space to world space, so the node must
    // already be attached and laid out. The extra frame lets the effects of the tap settle.
    void tapOn(CCNode* node) {
        const CCSize size = node->getContentSize();
        touch().tap(node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        stepFrames(1);
    }
    // Reads whole 32-bit words and drops a shorter tail. A nine-byte skill request would lose its
    // last byte here, which is why the skill tests read that body directly.
    static std::vector<uint32_t> body32(const wire::Request& r) {
        std::vector<uint32_t> out;
        for (size_t i = 0; i + 4 <= r.body.size(); i += 4) out.push_back(wire::get32(&r.body[i]));
        return out;
    }

    // Item ids in bag order, kept so that a test can also restore the bag after emptying a slot.
    std::vector<long long> m_bagIds;
    // Number of requests already examined by sent(), markers included.
    size_t m_seen = 0;
};

TEST_F(PetDevelopTest, OnlyAHeroWithPetsReachesTheTrainingPage) {
    // No pet has been added yet, so the menu must not bring up a running training page.
    EXPECT_EQ(openFromMenu(), nullptr);
    PetDataManager::shared()->addPet(makePet(4));
    PetDataManager::shared()->addPet(makePet(7));
    PetDevelopView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSelectPetId(), 4) << "the first row is selected";
    EXPECT_EQ(view->getCurrentTab(), PetDevelopView::kTabReset);
    auto* reset = dynamic_cast<PetDevelop_reset*>(view->getCurrentPanel());
    ASSERT_NE(reset, nullptr);
    // The percentage is the part of the current value that lies above the base: (1200 - 1000) /
    // 1200 = 16.7%.
    EXPECT_STREQ(reset->getAttributeText(0)->getString(), "1000+(16.7%)");
    EXPECT_FALSE(view->getUpdataSkillBtn()->isVisible());
    EXPECT_FALSE(view->getConfirmBtn()->isEnabled()) << "no goods in the slot yet";
    EXPECT_STREQ(view->getGoodsNameLab()->getString(), "放入洗练");
    // Three full stars, a half one and a grey one for 35.
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    const char* expected[] = {"common_flag_star_full.png", "common_flag_star_full.png", "common_flag_star_full.png",
                              "common_flag_star_half_grey.png", "common_flag_star_grey.png"};
    for (int i = 0; i < 5; ++i) {
        // The star sprites are tagged 0 to 4 from the first star on, so the tag doubles as the
        // index into the expected frames.
        auto* star = dynamic_cast<CCSprite*>(reset->getStarLayer()->getChildByTag(i));
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(star->isFrameDisplayed(frames->spriteFrameByName(expected[i]))) << i;
    }

    // Opening the page again keeps its tab and its panel.
    view->segmentChoosedAtIndexCallback(view->getSegMenu(), PetDevelopView::kTabSkill);
    petDevelopSegmentView* panel = view->getCurrentPanel();
    EXPECT_NE(dynamic_cast<PetDevelop_skill*>(panel), nullptr);
    EXPECT_TRUE(view->getUpdataSkillBtn()->isVisible());
    view->initWithData();
    EXPECT_EQ(view->getCurrentTab(), PetDevelopView::kTabSkill);
    EXPECT_EQ(view->getCurrentPanel(), panel);
}

TEST_F(PetDevelopTest, AptitudeTextsAndBars) {
    struct Case {
        // The order is current value, upper bound, lower bound, base value. The text uses the
        // current and base values, the ratio uses the current value and the two bounds.
        petaptitude::Aptitude a;
        const char* text;
        float ratio;
    };
    // The first case gives 200 / 1200 = 16.7% for the text and (1200 - 1000) / (1400 - 1000) = 0.5
    // for the bar. The third separates base from lower bound: 700 / 1400 is 50%, while the bar is
    // full because the value sits at its upper bound.
    for (const Case& c : {Case{{1200, 1400, 1000, 1000}, "1000+(16.7%)", 0.5f},
                          Case{{1000, 1400, 1000, 1000}, "1000+(0.0%)", 0.0f},
                          Case{{1400, 1400, 1000, 700}, "700+(50.0%)", 1.0f},
                          // The server's bounds may meet and its aptitude may be 0: no division by zero.
                          Case{{0, 0, 0, 0}, "0+(0.0%)", 1.0f},
                          // A field change carries a whole int32: the differences do not fit one.
                          Case{{INT32_MIN, 1400, INT32_MIN, 1000}, "1000+(100.0%)", 0.0f},
                          Case{{INT32_MAX, INT32_MAX, INT32_MIN, -1}, "-1+(100.0%)", 1.0f},
                          Case{{0, INT32_MAX, INT32_MIN, 0}, "0+(0.0%)", 0.5f}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(petaptitude::text(c.a), c.text);
        // The comparison needs its small tolerance: in the last case 2^31 is divided by 2^32 - 1,
        // which is only very nearly one half.
        EXPECT_FLOAT_EQ(petaptitude::ratio(c.a), c.ratio);
    }
}

// The reset tab as the player sees it: a field change of the shown pet arrives through the dispatch
// and animates; picking another pet redraws at once.
TEST_F(PetDevelopTest, TheResetTabAnimatesOnlyAChangeOfTheShownPet) {
    PetDataManager::shared()->addPet(makePet(4));
    Pet other = makePet(7);
    // Two stars and a different strength set this pet apart from the one shown first.
    other.setQualificationStar(20);
    other.setStrengthQualification(1400);
    PetDataManager::shared()->addPet(other);
    // The pet window first, then its training tab.
    MainMenuPage* menu = hud()->getMainMenuPage();
    ASSERT_NE(menu, nullptr);
    menu->openViewForType(kViewPet, 0);
    stepFrames(1);
    UDTabBar* tabs = nullptr;
    // The tab bar is a direct child of the root, and the search stops at the first one found.
    for (unsigned i = 0; i < root()->getChildrenCount() && !tabs; ++i) {
        tabs = dynamic_cast<UDTabBar*>(root()->getChildren()->objectAtIndex(i));
    }
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(once_singleton<PetView>::singleton, nullptr);
    // The training view is not built together with the pet window; it appears only once its tab is
    // tapped.
    EXPECT_EQ(once_singleton<PetDevelopView>::singleton, nullptr);
    ASSERT_NE(tabs->getTabAtIndex(1), nullptr);
    tapOn(tabs->getTabAtIndex(1));
    PetDevelopView* view = once_singleton<PetDevelopView>::singleton;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isRunning());
    EXPECT_EQ(view->getCurrentTab(), PetDevelopView::kTabReset);
    auto* reset = dynamic_cast<PetDevelop_reset*>(view->getCurrentPanel());
    ASSERT_NE(reset, nullptr);
    ASSERT_EQ(reset->getPetId(), 4);
    RatioBar* strength = reset->getAttributeBar(0);
    ASSERT_NE(strength, nullptr);
    EXPECT_FLOAT_EQ(strength->getShownRatio(), 0.5f) << "first drawn without animation";
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    auto starShows = [&](int i, const char* frame) {
        auto* star = dynamic_cast<CCSprite*>(reset->getStarLayer()->getChildByTag(i));
        return star && star->isFrameDisplayed(frames->spriteFrameByName(frame));
    };
    // A star that is being lit carries extra child nodes, so any child under the five stars means
    // the animation is still running.
    auto animating = [&] {
        int sprites = 0;
        for (int i = 0; i < 5; ++i) sprites += reset->getStarLayer()->getChildByTag(i)->getChildrenCount();
        return sprites > 0;
    };

    // Another pet's change leaves the panel alone.
    dispatch(kPetChange, fieldChange(7, {{kStrengthAptitudeField, 1200}}));
    EXPECT_STREQ(reset->getAttributeText(0)->getString(), "1000+(16.7%)");

    // Both fields change in one message: strength becomes 400 / 1400 = 28.6% with a full bar, and
    // 40 stands for four full stars.
    dispatch(kPetChange, fieldChange(4, {{kStrengthAptitudeField, 1400}, {kStarField, 40}}));
    EXPECT_STREQ(reset->getAttributeText(0)->getString(), "1000+(28.6%)");
    // getRatio() is the target and changes at once, while getShownRatio() is what is drawn and
    // catches up over the following frames.
    EXPECT_FLOAT_EQ(strength->getRatio(), 1.0f);
    EXPECT_LT(strength->getShownRatio(), 1.0f) << "the bar moves toward its new place";
    EXPECT_TRUE(animating()) << "the stars light one after another";
    // Long enough for both the bar and the star sequence to finish.
    stepFrames(300);
    EXPECT_FLOAT_EQ(strength->getShownRatio(), 1.0f);
    EXPECT_FALSE(animating());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(starShows(i, "common_flag_star_full.png")) << i;
    EXPECT_TRUE(starShows(4, "common_flag_star_grey.png"));

    // A value beyond the int32 differences the panel computes.
    dispatch(kPetChange, fieldChange(4, {{kStrengthAptitudeField, INT32_MIN}}));
    // The distance from the base is slightly larger than the value itself, which rounds to 100.0%.
    // The subtraction would overflow in 32 bits.
    EXPECT_STREQ(reset->getAttributeText(0)->getString(), "1000+(100.0%)");
    stepFrames(120);
    EXPECT_FLOAT_EQ(strength->getShownRatio(), 0.0f) << "below the low bound: an empty bar";

    // Picking the other pet while the stars still light redraws it at once, and for good.
    dispatch(kPetChange, fieldChange(4, {{kStarField, 50}}));
    // Stops partway through the star sequence; the next assertion makes sure there really is an
    // animation to interrupt.
    stepFrames(10);
    ASSERT_TRUE(animating());
    PetDevelop_petItemCell* row = view->getCellByPetId(7);
    ASSERT_NE(row, nullptr);
    view->tableCellTouched(nullptr, row);
    EXPECT_EQ(reset->getPetId(), 7);
    EXPECT_EQ(view->getCurrentPanel(), reset) << "the same panel, refilled";
    // Pet 7 started at strength 1400, so 16.7% and a half bar show that the change sent while it
    // was not on display was stored and is drawn now.
    EXPECT_STREQ(reset->getAttributeText(0)->getString(), "1000+(16.7%)");
    EXPECT_FLOAT_EQ(strength->getShownRatio(), 0.5f);
    EXPECT_FALSE(animating());
    // Running on for as long as a full animation proves that no leftover step of the old pet's
    // stars repaints the new row.
    stepFrames(300);
    const char* twoStars[] = {"common_flag_star_full.png", "common_flag_star_full.png", "common_flag_star_grey.png",
                              "common_flag_star_grey.png", "common_flag_star_grey.png"};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(starShows(i, twoStars[i])) << i;
}

// The star row in tenths of a star; the record's byte is unsigned.
TEST_F(PetDevelopTest, TheResetTabStarRowShowsTenthsOfAStar) {
    PetDataManager::shared()->addPet(makePet(4));
    PetDevelopView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    auto* reset = dynamic_cast<PetDevelop_reset*>(view->getCurrentPanel());
    ASSERT_NE(reset, nullptr);
    const char* F = "common_flag_star_full.png";
    const char* H = "common_flag_star_half_grey.png";
    const char* G = "common_flag_star_grey.png";
    struct Case {
        int stars;
        const char* frames[5];
    };
    int32_t id = 100;
    // Each full ten is one star and a remainder of five is a half star, so 35 gives three full,
    // one half and one grey. Values above 50 fill the row and go no further.
    for (const Case& c : {Case{35, {F, F, F, H, G}}, Case{40, {F, F, F, F, G}}, Case{0, {G, G, G, G, G}},
                          Case{5, {H, G, G, G, G}}, Case{50, {F, F, F, F, F}}, Case{200, {F, F, F, F, F}}}) {
        SCOPED_TRACE(c.stars);
        Pet pet = makePet(++id);  // another pet each time: drawn without animation
        // 200 does not fit a signed byte and is stored as -56 with the same bits. The row must
        // read it back as unsigned, or it would show no stars.
        pet.setQualificationStar(static_cast<int8_t>(static_cast<uint8_t>(c.stars)));
        ASSERT_TRUE(reset->initWithPet(&pet));
        for (int i = 0; i < 5; ++i) {
            auto* star = dynamic_cast<CCSprite*>(reset->getStarLayer()->getChildByTag(i));
            ASSERT_NE(star, nullptr);
            EXPECT_TRUE(star->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(c.frames[i])))
                << i;
        }
    }
    EXPECT_FALSE(reset->initWithPet(nullptr));
}

TEST_F(PetDevelopTest, AResetTakesTheChosenCountAndAsksFirstForAStrongPet) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // Level 70 is what makes the page ask for confirmation before a reset.
    PetDataManager::shared()->addPet(makePet(4, 70));
    addBagItem(900, kResetArticle, "8", {1, 5, 10});
    PetDevelopView* view = openFromMenu();
    ASSERT_NE(view, nullptr);

    // An item with several allowed counts asks how many.
    view->selectGoodsCallBack(900);
    CertainNumKeyboard* keyboard = nullptr;
    for (unsigned i = 0; i < view->getChildrenCount() && !keyboard; ++i) {
        keyboard = dynamic_cast<CertainNumKeyboard*>(view->getChildren()->objectAtIndex(i));
    }
    ASSERT_NE(keyboard, nullptr);
    // Nothing is put in the slot until a count has been chosen.
    EXPECT_EQ(view->getSelectedGoodsIid(), -1);
    // Answers the keyboard by calling its callback directly, with the count first and the item id
    // second.
    view->certainNumSelected(5, 900);
    EXPECT_EQ(view->getSelectedGoodsIid(), 900);
    EXPECT_EQ(view->getGoodsCount(), 5);
    EXPECT_TRUE(view->getConfirmBtn()->isEnabled());
    // While the slot is filled, the button that opens the goods list is disabled.
    EXPECT_FALSE(view->getGoodsBtn()->isEnabled());

    // A level-70 pet is reset only after the player confirms.
    tapOn(view->getConfirmBtn());
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    EXPECT_TRUE(sent(link, kNurtureReq).empty());
    // Index 0 is the confirming button of the alert.
    AlertView::shared()->alert_view_sprite_callback(0);
    std::vector<wire::Request> got = sent(link, kNurtureReq);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kNurtureReq);
    EXPECT_EQ(body32(got[0]), (std::vector<uint32_t>{4, 0, 5})) << "pet, bag index, count";

    // Goods that leave the bag while the question is open are not sent.
    tapOn(view->getConfirmBtn());
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    // Emptying the slot does not notify the page by itself here; the bag change event with the old
    // id 900 is posted by hand, and the page clears its selection in response.
    BagDataManager::Instance()->setItemIdAtIndexInContainer(kContainerBag, 0, -1);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(
        BagDataManager::kBagChange, BagEventObject::create(kContainerBag, 0, -1, 900));
    EXPECT_EQ(view->getSelectedGoodsIid(), -1);
    AlertView::shared()->alert_view_sprite_callback(0);
    EXPECT_TRUE(sent(link, kNurtureReq).empty());
    link.stop();
}

TEST_F(PetDevelopTest, TheGoodsListShowsTipsAndPutsTheTappedItem) {
    PetDataManager::shared()->addPet(makePet(4));
    addBagItem(900, kResetArticle, "8", {});
    PetDevelopView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    view->certainNumSelected(1, 900);
    EXPECT_EQ(view->getSelectedGoodsIid(), 900);
    // Emptied again, so the player picks from the list.
    BagDataManager::Instance()->setItemIdAtIndexInContainer(kContainerBag, 0, -1);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(
        BagDataManager::kBagChange, BagEventObject::create(kContainerBag, 0, -1, 900));
    // The same item returns to the bag, so the list has a row to offer while the page's slot stays
    // empty.
    BagDataManager::Instance()->setItemIdsInContainer(kContainerBag, m_bagIds);
    ASSERT_TRUE(view->getGoodsBtn()->isEnabled());
    tapOn(view->getGoodsBtn());
    Forging_goodsList* list = once_singleton<Forging_goodsList>::singleton;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getParent(), view);
    Forging_goodsItemCell* row = list->getCellByArticleId(kResetArticle);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getItem()->getIconBg(), nullptr);

    auto tips = [&] {
        int count = 0;
        for (unsigned i = 0; i < view->getChildrenCount(); ++i) {
            count += dynamic_cast<ItemInfoView*>(view->getChildren()->objectAtIndex(i)) != nullptr;
        }
        return count;
    };
    tapOn(row->getItem()->getIconBg());
    EXPECT_EQ(tips(), 1) << "the row's icon opens the item's tip";
    for (unsigned i = 0; i < view->getChildrenCount(); ++i) {
        if (auto* tip = dynamic_cast<ItemInfoView*>(view->getChildren()->objectAtIndex(i))) {
            // The tip is removed by hand so that it cannot cover the button tapped next. The loop
            // must end here, because the removal changes the child array being walked.
            tip->removeFromParentAndCleanup(true);
            break;
        }
    }
    tapOn(row->getItem()->getPutBtn());
    EXPECT_EQ(view->getSelectedGoodsIid(), 900);
    // The list may be destroyed or merely detached when it closes, and either one is accepted.
    Forging_goodsList* still = once_singleton<Forging_goodsList>::singleton;
    EXPECT_TRUE(!still || !still->getParent()) << "the list closes once an item is put";
}

TEST_F(PetDevelopTest, TheGoodsListPointsAtAShownRowOfTheTemplate) {
    // Six stacks of one reset item: four rows fit, the first ones scroll out of view.
    for (int64_t id = 900; id < 906; ++id) addBagItem(id, kResetArticle, "8", {});
    Forging_goodsList* list = Forging_goodsList::createWithData("Reset list", 14);
    ASSERT_NE(list, nullptr);
    root()->addChild(list);
    stepFrames(1);
    ASSERT_EQ(list->getItemIds().size(), 6u);
    Forging_goodsItemCell* first = list->getCellByArticleId(kResetArticle);
    ASSERT_NE(first, nullptr);
    // With all rows at the top, the lookup by template returns the first stack.
    EXPECT_EQ(first->getItem()->getIdentity(), 900);
    EXPECT_EQ(list->getCellByArticleId(0), nullptr);

    // In a scroll view, offset zero lines up the bottom of the content with the bottom of the
    // view, which brings the last rows into sight.
    list->getTableView()->setContentOffset(CCPoint(0, 0));
    stepFrames(1);
    // The table returns null for a row that is not on screen, so the lookup has to go on to a
    // later row of the same template.
    ASSERT_EQ(list->getTableView()->cellAtIndex(0), nullptr) << "the first row is out of view";
    Forging_goodsItemCell* shown = list->getCellByArticleId(kResetArticle);
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(shown->getItem()->getIdentity(), 900);
}

TEST_F(PetDevelopTest, SkillLocksKeepOnePerKindAndFollowTheServer) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    PetDataManager::shared()->addPet(makePet(4));
    PetDevelopView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    view->segmentChoosedAtIndexCallback(view->getSegMenu(), PetDevelopView::kTabSkill);
    auto* skills = dynamic_cast<PetDevelop_skill*>(view->getCurrentPanel());
    ASSERT_NE(skills, nullptr);
    stepFrames(1);
    // The large cell shows slot 0, and the fight grid begins with slot 1. That is why grid index 0
    // below is skill 102.
    EXPECT_EQ(skills->getLargeCell()->getSkillId(), 101);
    EXPECT_EQ(skills->getLockSkillCountByType(1), 1);

    // Fight slot 1 is skill 102, locked: its question unlocks it.
    auto cellOf = [&](UDPageViewGrid* grid, int index) {
        return dynamic_cast<PetSkillCell*>(skills->gridCellAtIndex(grid, index));
    };
    PetSkillCell* locked = cellOf(skills->getFightGrid(), 0);
    ASSERT_NE(locked, nullptr);
    // A cell requested straight from the data source has no parent yet, so it is attached to the
    // grid before touches are reported on it.
    skills->getFightGrid()->addChild(locked);
    // One touch selects a skill, two touches raise the lock or unlock question.
    skills->pageCellTouchedForTimes(skills->getFightGrid(), locked, 1);
    EXPECT_EQ(skills->getSelectSkillId(), 102);
    skills->pageCellTouchedForTimes(skills->getFightGrid(), locked, 2);
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    EXPECT_EQ(AlertView::shared()->queue().front().text, "确定解锁吗？解锁将作用于技能“Skill102”。");
    AlertView::shared()->alert_view_sprite_callback(0);
    std::vector<wire::Request> got = sent(link, kSkillNurtureReq);
    ASSERT_EQ(got.size(), 1u);
    // Four bytes of pet id, four of skill id and one for the operation.
    ASSERT_EQ(got[0].body.size(), 9u);
    EXPECT_EQ(wire::get32(&got[0].body[0]), 4u);
    EXPECT_EQ(wire::get32(&got[0].body[4]), 102u);
    EXPECT_EQ(got[0].body[8], 2) << "unlock";

    // Another unlocked skill of the locked one's kind cannot be locked too.
    skills->cellTouchedForTimes(skills->getLargeCell(), 1);
    EXPECT_EQ(skills->getSelectSkillId(), 101);
    // The double touch is judged by the selected skill 101, although the cell passed in belongs to
    // 102. Skill 102 still counts as locked, because the unlock request alone changes nothing
    // locally.
    skills->pageCellTouchedForTimes(skills->getFightGrid(), locked, 2);
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    EXPECT_EQ(AlertView::shared()->queue().front().text, "同一类技能只能锁定一个");
    AlertView::shared()->alert_view_sprite_callback(0);
    EXPECT_TRUE(sent(link, kSkillNurtureReq).empty());

    // The server's lock notice reaches the pet through the real dispatch.
    wire::Bytes lock;
    wire::put32(lock, 4);
    wire::put8(lock, 1);
    wire::put8(lock, 0);
    dispatch(kSkillLockNotify, lock);
    // Only now does the count drop, since the lock state follows the server's notice and not the
    // player's request.
    EXPECT_EQ(skills->getLockSkillCountByType(1), 0);
    link.stop();
}

TEST_F(PetDevelopTest, TheLevelUpWindowShowsConditionsAndSendsTheLevelUp) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    PetDataManager::shared()->addPet(makePet(4));
    PetDataManager::SkillLevelUpList conditions;
    auto condition = std::make_unique<SkillLevelUpData>();
    // Both keys are 1, matching skill 101, whose type and level are both 1. The condition names
    // the book's template and the value 500, and both are looked for in the label below.
    condition->firstKey = 1;
    condition->secondKey = 1;
    condition->value2 = kBookArticle;
    condition->value3 = 2;
    condition->value4 = 500;
    conditions.push_back(std::move(condition));
    PetDataManager::shared()->setSkillLevelUpConditionList(&conditions);
    PetDevelopView* view = openFromMenu();
    ASSERT_NE(view, nullptr);
    view->segmentChoosedAtIndexCallback(view->getSegMenu(), PetDevelopView::kTabSkill);
    tapOn(view->getUpdataSkillBtn());
    PetDevelop_skillLevelUp* levelUp = once_singleton<PetDevelop_skillLevelUp>::singleton;
    ASSERT_NE(levelUp, nullptr);
    stepFrames(1);
    EXPECT_FALSE(view->getParent()->isVisible()) << "the training centre is hidden meanwhile";
    EXPECT_EQ(levelUp->getListKind(), PetDevelop_skillLevelUp::kFightList);
    // With no skill selected, the details stay hidden and the button stays disabled.
    EXPECT_EQ(levelUp->getSelectSkillId(), -1);
    EXPECT_FALSE(levelUp->getSkillInfoLayer()->isVisible());
    EXPECT_FALSE(levelUp->getUpdataSkillBtn()->isEnabled());

    // Unlike the fight grid of the training page, this grid starts with slot 0, so index 0 is
    // skill 101.
    auto* cell = dynamic_cast<PetSkillCell*>(levelUp->gridCellAtIndex(levelUp->getGrid(), 0));
    ASSERT_NE(cell, nullptr);
    levelUp->getGrid()->addChild(cell);
    levelUp->pageCellTouchedForTimes(levelUp->getGrid(), cell, 1);
    EXPECT_EQ(levelUp->getSelectSkillId(), 101);
    EXPECT_TRUE(levelUp->getSkillInfoLayer()->isVisible());
    EXPECT_NE(levelUp->getConditionLab()->getText().find("暂无"), std::string::npos)
        << "the book's template has not arrived";
    EXPECT_NE(levelUp->getConditionLab()->getText().find("500"), std::string::npos);
    Article book;
    book.setId(kBookArticle);
    book.setName("Book");
    BagDataManager::Instance()->addNormalArticle(book);
    // Adding the template is followed by a notification, which makes the open window rebuild its
    // condition text and replace the placeholder with the book's name.
    BagDataManager::Instance()->postNewArticleNotifi(kBookArticle);
    EXPECT_NE(levelUp->getConditionLab()->getText().find("Book"), std::string::npos);

    ASSERT_TRUE(levelUp->getUpdataSkillBtn()->isEnabled());
    tapOn(levelUp->getUpdataSkillBtn());
    std::vector<wire::Request> got = sent(link, kSkillNurtureReq);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(wire::get32(&got[0].body[4]), 101u);
    EXPECT_EQ(got[0].body[8], 0) << "level up";

    // The answer arrives as a skill update: at its top level the skill cannot go further.
    PetSkillPojo top = skill(101, 1, 5, 5);
    // The update replaces slot 0 of pet 4 through the manager, and the open window must refresh
    // itself while keeping its selection.
    PetDataManager::shared()->updateSkill(4, 0, top);
    EXPECT_EQ(levelUp->getSelectSkillId(), 101);
    EXPECT_TRUE(levelUp->getMaxLevelLab()->isVisible());
    EXPECT_FALSE(levelUp->getUpdataSkillBtn()->isEnabled());
    EXPECT_TRUE(levelUp->getConditionLab()->getText().empty());

    link.stop();
}

}  // namespace
