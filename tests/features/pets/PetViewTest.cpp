/*
 * Drives the pet window and its parts: list rows, the attribute and potential panels, renaming,
 * the operation buttons, the fight tutorial and the feed dialog. Pets go into the shared
 * PetDataManager, a view is opened on it, and the tests press buttons by calling the view's
 * callbacks or by real taps. Where a press should reach the server, a ConnectedServer has to be
 * started beforehand; sent() then collects the requests and their bodies are compared byte for
 * byte. The manager and the feed option outlive a single test, so TearDown resets both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "ShippedWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCNumbers.h"
#include "ext/CCTableView.h"
#include "features/pets/PetAttribute.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetFeed.h"
#include "features/pets/PetItem.h"
#include "features/pets/PetPotential.h"
#include "features/pets/PetView.h"
#include "features/quests/guide/GuideTestSupport.h"
#include "hud/MainMenuPage.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "support/ConnectedServer.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDTouchStyleButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Besides being a request of its own, this type serves sent() as the marker that ends a recording.
constexpr uint32_t kPetQueryAllReq = 0x200u;
constexpr uint32_t kPetOperationReq = 0x204u;
constexpr uint32_t kAssignReq = 0x205u;
constexpr uint32_t kRenameReq = 0x206u;
constexpr uint32_t kAutoFeedReq = 0x207u;


// Highest byte first: 70 becomes 0, 0, 0, 70. The value is made unsigned before shifting, so a
// negative one keeps its bit pattern: -1 gives four bytes of 255.
wire::Bytes be32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
            static_cast<uint8_t>(u)};
}

// The pet id in four bytes, then two bytes for each point count, high byte first; five counts make
// a body of 14 bytes. The caller gives the counts in wire order, which is not the order of the
// buttons on the panel.
wire::Bytes assignBody(int32_t id, std::vector<int16_t> points) {
    wire::Bytes out = be32(id);
    for (int16_t p : points) {
        out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(p) >> 8));
        out.push_back(static_cast<uint8_t>(p));
    }
    return out;
}

// The five attributes run from 10 to 14, so a label bound to the wrong one shows a wrong number.
// Free points are not set here: tests that need them set them.
Pet makePet(int32_t id, const std::string& name = "Wolf") {
    Pet pet;
    pet.setId(id);
    pet.setName(name);
    pet.setLevel(12);
    pet.setGrow(1234);
    pet.setGrowUpperLimit(2000);
    pet.setStrength(10);
    pet.setIntelligence(11);
    pet.setAgility(12);
    pet.setEndurance(13);
    pet.setSpirit(14);
    return pet;
}

const char* text(CCNode* node) {
    auto* label = dynamic_cast<CCLabelProtocol*>(node);
    return label ? label->getString() : "<none>";
}

class PetViewTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        m_window = CCNode::create();
        root()->addChild(m_window, 1);
    }
    void TearDown() override {
        // Views go before the data they show.
        root()->removeAllChildren();
        // The option is static and would otherwise carry the settings of one test into the next.
        PetFeed::feedOption = PetFeedOption();
        PetDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // The requests sent so far, up to a marker sent after them.
    static std::vector<wire::Request> sent(ConnectedServer& link, size_t before) {
        // The marker travels behind the requests under test, so once it has arrived they have too.
        // This also proves that nothing was sent: with before at 0 the list would hold the marker
        // alone.
        NetworkLogic::send_message(GameMessageFactory::construct_PET_QUERY_ALL_REQ());
        EXPECT_TRUE(link.server.waitForRequests(before + 1));
        std::vector<wire::Request> got = link.server.requests();
        // One request more than expected shows up here as a wrong last type, or in the size the
        // caller compares.
        EXPECT_EQ(got.back().type, kPetQueryAllReq);
        got.pop_back();
        return got;
    }
    void addPets(int count) {
        // Ids start at 1 and the names follow them, so pet 2 is "Pet2" and stands in row 1 of the
        // list.
        for (int id = 1; id <= count; ++id) PetDataManager::shared()->addPet(makePet(id, "Pet" + std::to_string(id)));
    }
    // Puts the panel up on its own, without the pet window around it. Gives null if the panel
    // could not be made, which callers check.
    PetPotential* open(Pet& pet) {
        PetPotential* view = PetPotential::createWithPet(&pet);
        if (view) m_window->addChild(view);
        return view;
    }
    // Runs one frame after adding the window, so tests look at it once it has been through the
    // scene's update.
    PetView* openView(PetViewType type = kPetViewAttribute) {
        PetView* view = PetView::createWithType(type);
        if (view) m_window->addChild(view);
        stepFrames(1);
        return view;
    }

    CCNode* m_window = nullptr;
};

// --- list rows

TEST_F(PetViewTest, RowShowsThePetItsMarksAndGrowth) {
    // The row reads its marks from the manager while it is being filled, so both ids are set
    // first. The pet itself is not added to the manager; the row takes its fields from the
    // pointer.
    PetDataManager::shared()->setWarPetID(5);
    PetDataManager::shared()->setPossessionPetID(5);
    Pet pet = makePet(5);
    PetItem* row = PetItem::createWithPet(&pet, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPetId(), 5);
    EXPECT_STREQ(row->getNameLab()->getString(), "Wolf");
    EXPECT_STREQ(row->getLevelLab()->getString(), "12");
    // Growth is shown in thousands with one decimal: 1234 of 2000 reads 1.2/2.0.
    EXPECT_STREQ(row->getGrowLab()->getString(), "1.2/2.0");
    EXPECT_TRUE(row->getChuzhanSprite()->isVisible());
    EXPECT_TRUE(row->getFutiSprite()->isVisible());
    EXPECT_TRUE(row->getItemView()->isVisible());
    EXPECT_FALSE(row->getEmptyView()->isVisible());

    // Refilled as a free place: the marks' pet is gone, the row names its place.
    ASSERT_TRUE(row->initWithPet(nullptr, 2));
    EXPECT_EQ(row->getPetId(), -1);
    // The place index counts from 0, so index 2 is named as the third place.
    EXPECT_STREQ(row->getItemText()->getString(), "第三栏");
    EXPECT_FALSE(row->getItemView()->isVisible());
    EXPECT_TRUE(row->getEmptyView()->isVisible());
}

// --- potential points

TEST_F(PetViewTest, PotentialPlacingPointsEnablesConfirmAndStopsAtZero) {
    Pet pet = makePet(3);
    pet.setFreeProPoint(3);
    PetPotential* view = open(pet);
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->getFreePoint()->getString(), "3");
    // Each attribute's button shares a parent with its two labels: tag 0 is the present value, tag
    // 1 the points placed but not yet confirmed.
    EXPECT_STREQ(text(view->getAgilityBtn()->getParent()->getChildByTag(0)), "12");
    // Nothing is placed yet, so there is nothing to confirm or reset; recommending needs just the
    // free points.
    EXPECT_FALSE(view->getConfirmBtn()->isEnabled());
    EXPECT_FALSE(view->getResetBtn()->isEnabled());
    EXPECT_TRUE(view->getRecommendBtn()->isEnabled());
    for (int i = 0; i < 4; ++i) view->addPoint(view->getAgilityBtn());  // the fourth finds none left
    EXPECT_STREQ(text(view->getAgilityBtn()->getParent()->getChildByTag(1)), "+3");
    EXPECT_STREQ(view->getFreePoint()->getString(), "0");
    // The count stops at 3 with the free points; the fourth press must not bring them to -1.
    EXPECT_EQ(view->getAddedPoints(PetPotential::kAgility), 3);
    for (UDTouchStyleButton* add : {view->getStrengthBtn(), view->getIntelligenceBtn(), view->getAgilityBtn(),
                                    view->getEnduranceBtn(), view->getSpiritBtn()}) {
        EXPECT_FALSE(add->isEnabled());
    }
    EXPECT_TRUE(view->getConfirmBtn()->isEnabled());
    EXPECT_TRUE(view->getResetBtn()->isEnabled());

    view->menuCallBack(view->getResetBtn());
    EXPECT_STREQ(view->getFreePoint()->getString(), "3");
    // With no points placed the label is empty, not "+0".
    EXPECT_STREQ(text(view->getAgilityBtn()->getParent()->getChildByTag(1)), "");
    EXPECT_TRUE(view->getStrengthBtn()->isEnabled());
}

TEST_F(PetViewTest, PotentialPlacedPointsSurviveARefreshOfTheSamePetOnly) {
    Pet pet = makePet(3);
    pet.setFreeProPoint(4);
    PetPotential* view = open(pet);
    ASSERT_NE(view, nullptr);
    // One of four points is placed, to see which refreshes keep it.
    view->addPoint(view->getSpiritBtn());
    pet.setLevel(13);  // the total stays: the placed point stays
    ASSERT_TRUE(view->initWithPet(&pet));
    EXPECT_EQ(view->getAddedPoints(PetPotential::kSpirit), 1);
    Pet other = makePet(4);
    // The other pet has the same total of 4, so the placed point can be dropped here just because
    // the id differs.
    other.setFreeProPoint(4);
    ASSERT_TRUE(view->initWithPet(&other));
    EXPECT_EQ(view->getAddedPoints(PetPotential::kSpirit), 0);
    EXPECT_EQ(view->getRemainingPoints(), 4);

    // No free points at all: the panel still fills, with its buttons off. A null pet, by contrast,
    // is refused.
    Pet none = makePet(5);
    ASSERT_TRUE(view->initWithPet(&none));
    EXPECT_FALSE(view->getRecommendBtn()->isEnabled());
    EXPECT_FALSE(view->getConfirmBtn()->isEnabled());
    EXPECT_FALSE(view->getStrengthBtn()->isEnabled());
    EXPECT_FALSE(view->initWithPet(nullptr));
}

TEST_F(PetViewTest, PotentialConfirmAndRecommendSendTheWireOrder) {
    ConnectedServer link;
    // The link must be up before a button is pressed, or there is nobody to record the request.
    ASSERT_TRUE(link.start());
    Pet pet = makePet(3);
    pet.setFreeProPoint(5);
    PetPotential* view = open(pet);
    ASSERT_NE(view, nullptr);
    for (UDTouchStyleButton* add : {view->getStrengthBtn(), view->getIntelligenceBtn(), view->getAgilityBtn(),
                                    view->getEnduranceBtn(), view->getSpiritBtn()}) {
        view->addPoint(add);
    }
    view->menuCallBack(view->getConfirmBtn());
    // The first round used up all 5 points and no reply has changed the pet. Resetting frees them
    // again, so the two presses below find points to place.
    view->menuCallBack(view->getResetBtn());
    view->addPoint(view->getIntelligenceBtn());
    view->addPoint(view->getIntelligenceBtn());
    view->menuCallBack(view->getConfirmBtn());

    // A spell pet's recommendation puts every point on intelligence.
    Pet spell = makePet(8, "Imp");
    // Attack type 1 is the spell kind, which makes intelligence the recommended attribute.
    spell.setAttkType(1);
    spell.setFreeProPoint(7);
    PetDataManager::shared()->addPet(spell);
    ASSERT_TRUE(view->initWithPet(&spell));
    // The button itself sends nothing: it queues a question that names the pet, its 7 points and
    // the attribute.
    view->menuCallBack(view->getRecommendBtn());
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    EXPECT_EQ(AlertView::shared()->queue()[0].text, "Imp是法术攻击的灵兽，是否把7点潜能全部加到智力上？");
    // Called directly in place of the player's yes; this is what sends the third request.
    view->recommendCallBack();

    std::vector<wire::Request> got = sent(link, 3);
    link.stop();
    ASSERT_EQ(got.size(), 3u);
    for (const wire::Request& r : got) EXPECT_EQ(r.type, kAssignReq);
    EXPECT_EQ(got[0].body, assignBody(3, {1, 1, 1, 1, 1}));
    // Intelligence takes the last of the five places on the wire, as this body shows: two points
    // there and zeros before them.
    EXPECT_EQ(got[1].body, assignBody(3, {0, 0, 0, 0, 2}));
    EXPECT_EQ(got[2].body, assignBody(8, {0, 0, 0, 0, 7}));
}

// The table's stray conversions are shown as they stand, never read as arguments. The shipped
// table has none, so the case writes a table of its own.
TEST_F(PetViewTest, RecommendationShowsStrayConversionsAsTheyStand) {
    // The recommendation gets four values in order: name, attack kind, points and attribute. They
    // fill the first four places; %n and %x have nothing left to take and must come out exactly as
    // written.
    useOwnStrings("<key>spell</key><string>Spell</string>"
                    "<key>fiveProperty</key><dict><key>property_zhili</key><string>Int</string></dict>"
                    "<key>petText</key><dict><key>recommend</key><string>%s is %s: put %d on %s? %n%x</string></dict>");
    Pet spell = makePet(8, "Imp");
    spell.setAttkType(1);
    spell.setFreeProPoint(7);
    PetDataManager::shared()->addPet(spell);
    PetPotential* view = open(spell);
    ASSERT_NE(view, nullptr);
    view->menuCallBack(view->getRecommendBtn());
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    EXPECT_EQ(AlertView::shared()->queue()[0].text, "Imp is Spell: put 7 on Int? %n%x");
}

// --- the window

TEST_F(PetViewTest, ListHasAtLeastSixRowsAndEndsWithTheAddRow) {
    struct Case {
        int pets;
        unsigned cells;
    };
    // The count is one row per pet plus the add row, but at least six. Two pets need 3 rows and
    // get 6; seven need 8.
    for (Case c : {Case{2, 6}, Case{7, 8}}) {
        SCOPED_TRACE(c.pets);
        addPets(c.pets);
        PetView* view = openView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->numberOfCellsInTableView(view->getTable()), c.cells);
        if (c.pets == 2) {
            CCTableView* table = view->getTable();
            EXPECT_EQ(dynamic_cast<PetCell*>(table->cellAtIndex(1))->getPetId(), 2);
            // Row 2 is past the two pets but before the add row at index 5: a free place, which
            // reports -1.
            EXPECT_EQ(dynamic_cast<PetCell*>(table->cellAtIndex(2))->getPetId(), -1);
            // The add row is below the fold: ask the table's source for it.
            EXPECT_NE(dynamic_cast<AddPetCell*>(view->tableCellAtIndex(table, 5)), nullptr);
        }
        // The second pass needs a fresh window and an empty manager, so both are cleared inside
        // the loop and not left to TearDown.
        view->removeFromParentAndCleanup(true);
        PetDataManager::DestoryInstance();
    }
}

TEST_F(PetViewTest, OpensOnTheFightingPetAndSwitchesOnTouch) {
    addPets(3);
    // Set before the window opens: the fighting pet decides which one is selected, otherwise it
    // would not be the second.
    PetDataManager::shared()->setWarPetID(2);
    PetView* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSelectPetId(), 2);
    EXPECT_EQ(view->getViewType(), kPetViewAttribute);
    auto* panel = dynamic_cast<PetAttribute*>(view->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPet()->getId(), 2);
    EXPECT_TRUE(view->getAttributeLayer()->isVisible());
    EXPECT_FALSE(view->getPotentialLayer()->isVisible());
    // The label names what a press would do: the fighting pet can be told to rest, another one to
    // go and fight.
    EXPECT_STREQ(text(view->getFightBtn()->getChildByTag(0)), "休息");
    EXPECT_STREQ(text(view->getFightTypeBtn()->getChildByTag(0)), "主动攻击");
    EXPECT_TRUE(view->getFightBtn()->isEnabled());
    EXPECT_FALSE(view->getPossessionBtn()->isEnabled());  // the fighting pet cannot possess

    PetCell* third = view->getPetCellById(3);
    ASSERT_NE(third, nullptr);
    // Calls the table's delegate method directly, as a touch on the third row would.
    view->tableCellTouched(view->getTable(), third);
    EXPECT_EQ(view->getSelectPetId(), 3);
    EXPECT_TRUE(third->getSelected());
    EXPECT_FALSE(view->getPetCellById(2)->getSelected());
    // The panel object is the one found at the start: changing the selection refills it instead of
    // making a new one.
    EXPECT_EQ(panel->getPet()->getId(), 3);
    EXPECT_STREQ(text(view->getFightBtn()->getChildByTag(0)), "出战");

    // A possessed pet cannot be summoned.
    PetDataManager::shared()->setPossessionPetID(3);
    // Works the buttons out again from the manager. Fighting and possessing exclude each other, so
    // the fight button goes off and the other now offers to release.
    view->resetButtonState();
    EXPECT_FALSE(view->getFightBtn()->isEnabled());
    EXPECT_STREQ(text(view->getPossessionBtn()->getChildByTag(0)), "解除附体");

    // A field change of the pet reaches the open window through the notification.
    Pet renamed = *PetDataManager::shared()->getPet(3);
    renamed.setLevel(40);
    // A pet with a known id takes the place of the stored one; the edit was made on a copy, so
    // nothing has changed before this call.
    PetDataManager::shared()->addPet(renamed);
    // A stack object is enough here, as the notification is handled before the call returns; the
    // labels are checked without running a frame in between.
    CCInteger id(3);
    PetDataManager::SendPetInfoChangeNotify(&id);
    EXPECT_STREQ(panel->getLevelLab()->getString(), "40");
    EXPECT_STREQ(third->getItem()->getLevelLab()->getString(), "40");
    // The row was refilled and must not have lost its selection on the way.
    EXPECT_TRUE(third->getSelected());
}

TEST_F(PetViewTest, WithoutPetsTheNoPetNoteShows) {
    PetView* view = openView();
    ASSERT_NE(view, nullptr);
    // The window was asked for the attribute type but falls back to this one when the list is
    // empty.
    EXPECT_EQ(view->getViewType(), kPetViewNoPet);
    EXPECT_EQ(view->getSelectPetId(), -1);
    ASSERT_NE(view->getCurrentPanel(), nullptr);
    EXPECT_EQ(view->getCurrentPanel()->getParent(), view);
    auto* note = dynamic_cast<CCLabelTTF*>(view->getCurrentPanel()->getChildren()->objectAtIndex(0));
    ASSERT_NE(note, nullptr);
    EXPECT_STREQ(note->getString(), "你还没有灵兽");
    EXPECT_FALSE(view->getAttributeLayer()->isVisible());
    EXPECT_FALSE(view->getPotentialLayer()->isVisible());

    // A pet that arrives later is shown on the reload.
    addPets(1);
    // Adding a pet does not update the window by itself in this test; the reload selects the first
    // pet and leaves the empty state.
    view->reloadView();
    EXPECT_EQ(view->getSelectPetId(), 1);
    EXPECT_EQ(view->getViewType(), kPetViewAttribute);
}

TEST_F(PetViewTest, PotentialTypeShowsThePotentialPanel) {
    addPets(1);
    PetView* view = openView(kPetViewPotential);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewType(), kPetViewPotential);
    EXPECT_NE(dynamic_cast<PetPotential*>(view->getCurrentPanel()), nullptr);
    EXPECT_TRUE(view->getPotentialLayer()->isVisible());
}

// From the main menu's pet tab, the window's panel button switches the selected pet to its
// potential points, the only place they are spent, and back.
TEST_F(PetViewTest, TheMenusPetWindowSwitchesToThePotentialViewWhereFreePointsAreSpent) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    addPets(2);
    Pet second = *PetDataManager::shared()->getPet(2);
    second.setFreeProPoint(2);
    // Puts the edited copy back. Pet 1 keeps no free points, which the switch between pets relies
    // on further down.
    PetDataManager::shared()->addPet(second);
    PetDataManager::shared()->setWarPetID(2);
    MainMenuPage* menu = hud()->getMainMenuPage();
    ASSERT_NE(menu, nullptr);
    menu->openViewForType(kViewPet, 0);
    stepFrames(2);
    // The menu opened the window, so there is no return value to hold; the singleton leads to it.
    PetView* view = once_singleton<PetView>::singleton;
    ASSERT_NE(view, nullptr) << "the pet tab opens the pet window";
    ASSERT_TRUE(view->getParent());
    ASSERT_EQ(view->getSelectPetId(), 2);
    UDButton* panelBtn = view->getPanelBtn();
    ASSERT_NE(panelBtn, nullptr) << "the shipped layout carries the panel button";
    EXPECT_STREQ(text(panelBtn->getChildByTag(0)), "潜能");
    EXPECT_TRUE(panelBtn->isEnabled());

    const CCSize size = panelBtn->getContentSize();
    // The tap goes through the real touch path to the button's centre, so a covered or misplaced
    // button would fail here while a direct callback would not.
    touch().tap(panelBtn->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
    stepFrames(2);
    ASSERT_EQ(view->getViewType(), kPetViewPotential);
    auto* potential = dynamic_cast<PetPotential*>(view->getCurrentPanel());
    ASSERT_NE(potential, nullptr);
    EXPECT_TRUE(view->getPotentialLayer()->isVisible());
    EXPECT_FALSE(view->getAttributeLayer()->isVisible());
    EXPECT_STREQ(text(panelBtn->getChildByTag(0)), "属性");
    // Visibility flags alone do not show that a button reaches the screen, so the frame is asked
    // for it.
    EXPECT_NE(drawn(potential->getConfirmBtn()), nullptr);
    potential->addPoint(potential->getEnduranceBtn());
    potential->addPoint(potential->getEnduranceBtn());
    const CCSize confirmSize = potential->getConfirmBtn()->getContentSize();
    // Confirm is tapped as well, to prove that the panel is reachable inside the window. It sends
    // the two endurance points.
    touch().tap(potential->getConfirmBtn()->convertToWorldSpace(CCPoint(confirmSize.width / 2, confirmSize.height / 2)));
    stepFrames(2);

    // Another pet of the list shows its own points; the button goes back to the attributes.
    view->tableCellTouched(view->getTable(), view->getPetCellById(1));
    // Same panel object, now filled for pet 1, which has no free points.
    EXPECT_EQ(dynamic_cast<PetPotential*>(view->getCurrentPanel()), potential);
    EXPECT_EQ(potential->getRemainingPoints(), 0);
    touch().tap(panelBtn->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
    stepFrames(2);
    EXPECT_EQ(view->getViewType(), kPetViewAttribute);
    EXPECT_NE(dynamic_cast<PetAttribute*>(view->getCurrentPanel()), nullptr);

    std::vector<wire::Request> got = sent(link, 1);
    link.stop();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kAssignReq);
    EXPECT_EQ(got[0].body, assignBody(2, {0, 2, 0, 0, 0}));  // endurance is second on the wire
}

// Widths count 2 for a Chinese character and 1 for a Latin letter. Allowed are widths 4 to 12:
// "ab" has 2 and is refused, "Wolf" has 4, six characters have 12, seven have 14 and are refused.
TEST_F(PetViewTest, RenameChecksTheNameBeforeSending) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    PetDataManager::shared()->addPet(makePet(4, "Wolf"));
    PetView* view = openView();
    ASSERT_NE(view, nullptr);
    auto wide = [](int n) {
        std::string s;
        // Three bytes in UTF-8 but width 2, so the byte length cannot stand in for the width: six
        // characters are 18 bytes and width 12.
        for (int i = 0; i < n; ++i) s += "\xE7\x8B\xBC";  // one character of width 2
        return s;
    };
    struct Case {
        std::string entered;
        bool sent;
        const char* alert;  // or null
    };
    const std::vector<Case> cases = {
        {"  ab  ", false, "名字应为2到6个汉字"},  // stripped to width 2
        {wide(7), false, "名字应为2到6个汉字"},
        {"     ", false, nullptr},       // empty after stripping: a tip
        {"Wolf", false, nullptr},        // the same name: a tip
        {wide(6), true, nullptr},
        {" Wolf ", true, nullptr},       // compared unstripped, sent stripped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        // The queue keeps growing through the loop, so each case compares with the length it
        // found.
        const size_t alerts = AlertView::shared()->queue().size();
        // Filled by hand in place of the input box; the id tells the window which pet is meant.
        InputViewResult result;
        result.id = 4;
        result.confirmed = true;
        result.text = c.entered;
        view->inputViewResultCallBack(&result);
        if (c.alert) {
            ASSERT_EQ(AlertView::shared()->queue().size(), alerts + 1);
            EXPECT_EQ(AlertView::shared()->queue().back().text, c.alert);
        } else {
            EXPECT_EQ(AlertView::shared()->queue().size(), alerts);
        }
    }
    // Not marked as confirmed, so a good and different name must still send nothing.
    InputViewResult cancelled;
    cancelled.id = 4;
    cancelled.text = "Fang";
    view->inputViewResultCallBack(&cancelled);

    // Two names pass: the six wide characters and " Wolf ". The others, with the cancelled one,
    // add no request.
    std::vector<wire::Request> got = sent(link, 2);
    link.stop();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, kRenameReq);
    wire::Bytes wideBody = be32(4);
    const std::string name6 = wide(6);
    // The name's length goes ahead of it in two bytes, high byte first, and counts bytes: 0, 18
    // for the six characters.
    wideBody.push_back(0);
    wideBody.push_back(static_cast<uint8_t>(name6.size()));
    wideBody.insert(wideBody.end(), name6.begin(), name6.end());
    EXPECT_EQ(got[0].body, wideBody);
    wire::Bytes wolf = be32(4);
    wolf.insert(wolf.end(), {0, 4, 'W', 'o', 'l', 'f'});
    EXPECT_EQ(got[1].body, wolf);
}

TEST_F(PetViewTest, ButtonsSendTheOperations) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    addPets(2);
    PetView* view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getSelectPetId(), 1);
    view->menuCallBack(view->getFightBtn());        // none fights: summon
    // The server here records but does not answer, so the test sets the state a reply would have
    // brought. The same button then means recall.
    PetDataManager::shared()->setWarPetID(1);
    view->menuCallBack(view->getFightBtn());        // it fights: recall
    view->menuCallBack(view->getPossessionBtn());   // possess
    view->menuCallBack(view->getFreeBtn());         // asks first
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    EXPECT_EQ(AlertView::shared()->queue()[0].text, "放生后Pet1将永远离开你，确定放生吗？");
    // Copied out of the queue, so the callbacks work on a message that does not depend on what
    // happens to the queue.
    AlertMsg msg = AlertView::shared()->queue()[0];
    // Cancelling must send nothing: of the two answers given here, one alone may add to the five
    // requests.
    view->alertViewCallback(msg, kAlertBtnCancel);
    view->alertViewCallback(msg, kAlertBtnSure);
    // Choice 1 goes out as the value 2 under its own request type, as the last body shows.
    view->actionModeChosen(1);

    std::vector<wire::Request> got = sent(link, 5);
    link.stop();
    ASSERT_EQ(got.size(), 5u);
    // An operation is the pet id and one byte: here 1 summons, 0 recalls, 3 possesses and 2 sets
    // free.
    auto op = [](int32_t id, int8_t o) {
        wire::Bytes b = be32(id);
        b.push_back(static_cast<uint8_t>(o));
        return b;
    };
    EXPECT_EQ(got[0].body, op(1, 1));
    EXPECT_EQ(got[1].body, op(1, 0));
    EXPECT_EQ(got[2].body, op(1, 3));
    EXPECT_EQ(got[3].type, kPetOperationReq);
    EXPECT_EQ(got[3].body, op(1, 2));
    EXPECT_EQ(got[4].type, 0x208u);
    EXPECT_EQ(got[4].body, op(1, 2));
}

// --- the tutorial

// The pet fight guide in the real pet window (the function menu that opens it is walked in the
// tutorial's own tests): the pet in the list, the fight button, and the end once the window closes.
TEST_F(PetViewTest, ThePetFightGuidePointsAtTheListedPetThenTheFightButton) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // The pet is added before the guide starts and the window opens, so the list has a row to
    // point at.
    addPets(1);
    NewGuideManager* guides = guidetest::startAt(9, 3);  // closes every window, the fixture's holder too
    m_window = CCNode::create();
    m_window->setPosition(CCPoint(0, 400));  // the whole window on screen
    root()->addChild(m_window, 1);

    PetView* view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(guides->getCurStep(), 4);
    ASSERT_NE(view->getPetListEntry(), nullptr);
    // Just the vertical position is compared: the hole in the guide's cover has to line up with
    // the pet's row.
    EXPECT_FLOAT_EQ(guidetest::hole().origin.y, GuideView::targetRectOf(view->getPetListEntry()).origin.y);
    stepFrames(2);
    ASSERT_EQ(guides->getCurStep(), 6);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.y, GuideView::targetRectOf(view->getFightBtn()).origin.y);
    // Gives the hole time to settle over the button before its place is read for the tap.
    stepFrames(30);
    const CCRect fight = guidetest::hole();
    touch().tap(CCPoint(fight.getMidX(), fight.getMidY()));
    bool summoned = false;
    // Other requests may arrive ahead of the operation, so the wait goes up one at a time and
    // looks through the whole list again. It ends at the first operation, after seven requests, or
    // when a wait runs out.
    for (size_t want = 1; want < 8 && !summoned && link.server.waitForRequests(want); ++want) {
        for (const wire::Request& r : link.server.requests()) summoned |= r.type == kPetOperationReq;
    }
    EXPECT_TRUE(summoned) << "the tap went through the hole to the fight button";

    // The summon alone does not end the guide; it has to hold on until the window is closed.
    stepFrames(2);
    EXPECT_TRUE(guides->isGuideing()) << "the pet window is still open";
    m_window->removeAllChildren();
    stepFrames(45);  // the guide folds the HUD's menu away before it ends
    EXPECT_FALSE(guides->isGuideing());
    EXPECT_TRUE(guides->isGuideFinish(9));
    link.stop();
    // Dropped after the link is stopped, so the guides do not stay on for the next test.
    guidetest::dropGuides();
    expectLogLines();
}

// --- auto-feed

TEST_F(PetViewTest, FeedDialogShowsTheRecordAndSendsTheCarriedFlagBack) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    addPets(1);
    PetView* view = openView();
    ASSERT_NE(view, nullptr);
    view->menuCallBack(view->getFeedBtn());
    PetFeed* feed = PetFeed::m_instance;
    ASSERT_NE(feed, nullptr);
    // TearDown puts the option back to its defaults, so both boxes start unticked.
    EXPECT_FALSE(feed->getAuto_HP()->isSelected());
    EXPECT_FALSE(feed->getHP_Priority()->isSelected());
    // With a dialog open the press must not add another: one close is then enough to clear
    // m_instance.
    view->menuCallBack(view->getFeedBtn());  // one dialog at a time
    feed->closeMe(nullptr);
    EXPECT_EQ(PetFeed::m_instance, nullptr);

    // Stands in for the server's record: 1, 0, 70, 1. The dialog reads it when it opens, so it is
    // set before the next press.
    PetFeed::initFeedOption(1, 0, 70, 1);
    view->menuCallBack(view->getFeedBtn());
    feed = PetFeed::m_instance;
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(feed->getHP_Priority()->isSelected());
    // Ticks the box without touching the stored option; that changes when the dialog is saved.
    feed->getAuto_HP()->setSelected(true);
    // Saving stores the boxes in feedOption, sends the request and closes the dialog.
    feed->saveFeedOption(nullptr);
    EXPECT_EQ(PetFeed::m_instance, nullptr);
    EXPECT_TRUE(PetFeed::feedOption.autoHp);

    std::vector<wire::Request> got = sent(link, 1);
    link.stop();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kAutoFeedReq);
    // The body is seven bytes: 1, 1, then 70 in four bytes, then 1. Ticking the box turned the
    // record's 0 into 1, and the values the player did not touch go back as they came.
    wire::Bytes expected = {1, 1};
    const wire::Bytes percent = be32(70);
    expected.insert(expected.end(), percent.begin(), percent.end());
    expected.push_back(1);
    EXPECT_EQ(got[0].body, expected);
}

}  // namespace
