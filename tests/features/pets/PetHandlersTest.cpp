/*
 * Drives the message handler's pet methods directly with decoded values and checks what they leave
 * in the pet store, in the static records and in the windows on screen. A test usually fills
 * PetDataManager first, opens a window or menu, then calls the handler and reads both the store
 * and the widgets. The hero's own pets live in the store, while another player's pet goes to
 * PetDataManager::s_petInfo and to the inspection tab. That record and PetFeed::feedOption are
 * static, so the fixture resets them with the store after each test. The last two tests build the
 * detail tip's markup straight from a Pet and involve no handler.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "ShippedWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetFeed.h"
#include "features/pets/PetItem.h"
#include "features/pets/PetView.h"
#include "features/pets/PetWindows.h"
#include "features/pets/pet_detail_view.h"
#include "features/pets/pet_look_detail.h"
#include "features/pets/PetAttribute.h"
#include "gfx/CCLabelTTF.h"
#include "hud/DynamicMenu.h"
#include "hud/HudWindows.h"
#include "hud/MainMenuPage.h"
#include "roles/Hero.h"
#include "features/items/player_look_detail.h"
#include "ui/UIHandle.h"
#include "net/handlers/MessageHandler.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace {


// The name is derived from the id, so makePet(2) is called "Pet2". Everything else keeps the
// defaults of a new Pet, and a test sets only the values it reads back.
Pet makePet(int32_t id) {
    Pet pet;
    pet.setId(id);
    pet.setName("Pet" + std::to_string(id));
    return pet;
}

class PetHandlersTest : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        // The windows go first, while the store whose pets they show still exists.
        root()->removeAllChildren();
        PetFeed::feedOption = PetFeedOption();
        PetDataManager::DestoryInstance();
        // s_petInfo is a static member and not part of the instance, so it gets its own reset; a
        // pet inspected in one test would otherwise still be there in the next.
        PetDataManager::s_petInfo = Pet();
        ShippedWorld::TearDown();
    }
    // The selection is made from the pets already stored, so add them before calling this. The
    // result is null when the window can't be created, which callers must check before using it.
    PetView* openView() {
        PetView* view = PetView::createWithType(kPetViewAttribute);
        if (view) root()->addChild(view, 1);
        stepFrames(1);
        return view;
    }
    MessageHandler* handler() { return MessageHandler::shared(); }
};

TEST_F(PetHandlersTest, OperationResultMovesTheMarksAndRebuildsTheOpenWindow) {
    PetDataManager::shared()->addPet(makePet(1));
    PetDataManager::shared()->addPet(makePet(2));
    PetView* view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getSelectPetId(), 1);
    // This one answer marks pet 1 both as shown and as fighting. The window was opened before it,
    // so the checks below read widgets that had to change in place.
    handler()->handle_PET_OPERATION_RES(1, 1, -1);
    EXPECT_EQ(PetDataManager::shared()->getShowPetID(), 1);
    EXPECT_EQ(PetDataManager::shared()->getWarPetID(), 1);
    // The caption is the button's child with tag 0. The cast gives null if that child is missing
    // or of another type, hence the check before the label is read.
    auto* label = dynamic_cast<CCLabelTTF*>(view->getFightBtn()->getChildByTag(0));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "休息");
    EXPECT_TRUE(view->getPetCellById(1)->getItem()->getChuzhanSprite()->isVisible());

    // A rename and a field change reach the stored pet and the row.
    handler()->handle_PET_RENAME_RES(2, "Fang");
    EXPECT_EQ(PetDataManager::shared()->getPet(2)->getName(), "Fang");
    EXPECT_STREQ(view->getPetCellById(2)->getItem()->getNameLab()->getString(), "Fang");
    std::vector<std::unique_ptr<FieldChangeEvent>> changes;
    changes.push_back(std::make_unique<FieldChangeEvent>());
    changes.back()->attributeId = 28;  // free potential points, 16 bits
    // The high byte comes first: 0 * 256 + 6 gives 6.
    changes.back()->value = {0, 6};
    handler()->handle_PET_CHANGE_REQ(2, changes);
    EXPECT_EQ(PetDataManager::shared()->getPet(2)->getFreeProPoint(), 6);
    handler()->handle_PET_CHANGE_REQ(9, changes);  // unknown: ignored
    EXPECT_EQ(PetDataManager::shared()->getPet(9), nullptr);

    // Removing the last pets leaves the window on its note.
    handler()->handle_PET_REMOVE_NOTIFY_REQ(1);
    // Pet 1 was the selected one, so its removal has to move the selection to pet 2, the one that
    // remains.
    EXPECT_EQ(view->getSelectPetId(), 2);
    handler()->handle_PET_REMOVE_NOTIFY_REQ(2);
    EXPECT_EQ(view->getViewType(), kPetViewNoPet);
}

TEST_F(PetHandlersTest, TheShownPetsFreePointsMarkTheMenu) {
    PetDataManager::shared()->addPet(makePet(1));
    PetDataManager::shared()->addPet(makePet(2));
    // Only the shown pet counts for the mark, so pet 1 serves as the counterexample below.
    PetDataManager::shared()->setShowPetID(2);
    DynamicMenu* menu = DynamicMenu::create();
    ASSERT_NE(menu, nullptr);
    root()->addChild(menu);
    stepFrames(1);
    ASSERT_EQ(DynamicMenu::openedView, menu);
    // Sends a change of field 28 with the count in the low byte and a zero high byte, so 3 travels
    // as {0, 3}. A count above 255 would lose its upper bits here.
    auto freePoints = [&](int32_t petId, int points) {
        std::vector<std::unique_ptr<FieldChangeEvent>> changes;
        changes.push_back(std::make_unique<FieldChangeEvent>());
        changes.back()->attributeId = 28;
        changes.back()->value = {0, static_cast<char>(points)};
        handler()->handle_PET_CHANGE_REQ(petId, changes);
    };
    freePoints(1, 4);  // not the shown pet
    EXPECT_FALSE(menu->hasShortGuideBit(PetDataManager::kFreePointGuideBit));
    freePoints(2, 3);
    EXPECT_TRUE(menu->hasShortGuideBit(PetDataManager::kFreePointGuideBit));
    // Going from 3 points to 0 must take the mark away again, so the bit follows the current value
    // and does not stay once set.
    freePoints(2, 0);
    EXPECT_FALSE(menu->hasShortGuideBit(PetDataManager::kFreePointGuideBit));
}

TEST_F(PetHandlersTest, TheMainMenusPetTabOpensThePetWindow) {
    Hero::makeInstance();
    PetDataManager::shared()->addPet(makePet(4));
    PetDataManager::shared()->addPet(makePet(7));
    // Pet 7 was added second, so finding it selected can't be explained by the order of the list.
    PetDataManager::shared()->setWarPetID(7);
    MainMenuPage* menu = hud()->getMainMenuPage();
    ASSERT_NE(menu, nullptr);
    menu->openViewForType(kViewPet, 0);
    stepFrames(1);
    PetView* view = once_singleton<PetView>::singleton;
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->getParent(), nullptr);
    EXPECT_EQ(view->getSelectPetId(), 7) << "the fighting pet is chosen first";
    EXPECT_NE(view->getPetCellById(4), nullptr);
    // The views are closed, and a frame is run, before the hero is cleared, so the window never
    // outlives the hero it was opened with.
    UIHandle::Instance()->closeViews();
    stepFrames(1);
    Hero::clearInstance();
}

TEST_F(PetHandlersTest, AnotherPlayersPetTabAsksForThatPlayersPet) {
    // The player has to be set before the tab is read, because the tab is expected to hold id 321
    // as soon as it exists.
    player_look_detail::show(321);  // the detail window of player 321 is opened
    CCNode* tab = hud::readWindow(pet_look_detail::kClassName, pet_look_detail::kFolder);
    auto* view = dynamic_cast<pet_look_detail*>(tab);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->get_player_id(), 321);
    player_look_detail::show(0);
}

TEST_F(PetHandlersTest, AnotherPlayersPetIsOnlyInspected) {
    std::vector<std::unique_ptr<Pet>> pets;
    pets.push_back(std::make_unique<Pet>(makePet(40)));
    // The skills arrive apart from the pet and must end up attached to it. Only the second entry
    // gets an id, so the checks cover order as well as number.
    std::vector<PetSkillPojo> skills(2);
    skills[1].skillId = 77;
    handler()->handle_PET_QUERY_DATA_RES(0, 12345, pets, skills);
    EXPECT_EQ(PetDataManager::shared()->getPet(40), nullptr);
    EXPECT_EQ(PetDataManager::s_petInfo.getId(), 40);
    ASSERT_EQ(PetDataManager::s_petInfo.skills.size(), 2u);
    EXPECT_EQ(PetDataManager::s_petInfo.skills[1].skillId, 77);

    std::vector<std::unique_ptr<Pet>> none;
    handler()->handle_PET_QUERY_DATA_RES(0, 12345, none, skills);  // nothing to show: nothing changes
    EXPECT_EQ(PetDataManager::s_petInfo.getId(), 40);
}

TEST_F(PetHandlersTest, AutoFeedAnswerFillsTheRecord) {
    // The arguments fill carried, autoHp, hpPercent and hpPriority in that order.
    handler()->handle_PET_AUTOFEED_SETTING_RES(1, 1, 35, 2);
    EXPECT_TRUE(PetFeed::feedOption.carried);
    EXPECT_TRUE(PetFeed::feedOption.autoHp);
    EXPECT_EQ(PetFeed::feedOption.hpPercent, 35);
    EXPECT_EQ(PetFeed::feedOption.hpPriority, 0);  // only 1 means on
}

TEST_F(PetHandlersTest, AnotherPlayersPetTabShowsTheAnswer) {
    pet_look_detail* tab = pet_look_detail::createFromLayout();
    ASSERT_NE(tab, nullptr);
    // The handler is given no window, so the tab has to be registered here before an answer comes
    // in.
    EXPECT_EQ(pet_look_detail::openedView, tab);
    EXPECT_FALSE(tab->getNoPetLabel()->isVisible());
    std::vector<PetSkillPojo> skills;
    std::vector<std::unique_ptr<Pet>> none;
    // An empty answer still has a visible effect: the note appears and no panel is built. The
    // answer with pet 41 below must undo this by hiding the note and creating the panel.
    handler()->handle_PET_QUERY_DATA_RES(1, 777, none, skills);
    EXPECT_TRUE(tab->getNoPetLabel()->isVisible());
    EXPECT_EQ(tab->getPanel(), nullptr);

    std::vector<std::unique_ptr<Pet>> pets;
    pets.push_back(std::make_unique<Pet>(makePet(41)));
    pets.front()->setLevel(9);
    handler()->handle_PET_QUERY_DATA_RES(1, 777, pets, skills);
    ASSERT_NE(tab->getPanel(), nullptr);
    EXPECT_FALSE(tab->getNoPetLabel()->isVisible());
    EXPECT_EQ(tab->getPanel()->getPet()->getId(), 41);
    EXPECT_EQ(tab->getPanel()->getPosition(), CCPoint(30, 50));
    EXPECT_EQ(PetDataManager::shared()->getPet(41), nullptr);
}

// Each line joins a label and its value with a colon, and pairs such as 5 and 9 are joined as
// "5-9". The two defences differ, 21 and 22, so a mix-up would show. No growth is set, so 10.0 is
// what a new pet prints.
TEST_F(PetHandlersTest, DetailTipListsTheMainValues) {
    Pet pet = makePet(3);
    pet.setLevel(15);
    pet.setHp(80);
    pet.setTotalHp(100);
    pet.setPhyAtkLow(5);
    pet.setPhyAtkHigh(9);
    pet.setMagicDef(21);
    pet.setPhyDef(22);
    const std::string markup = pet_detail_view::markupFor(pet);
    EXPECT_NE(markup.find("<|t|FFCC66|18|等级:15><|b|5>"), std::string::npos);
    EXPECT_NE(markup.find("<|t|FFCC66|18|成长:10.0><|b|5>"), std::string::npos);
    EXPECT_NE(markup.find("<|t|FFCC66|18|气血:80-100><|b|5>"), std::string::npos);
    EXPECT_NE(markup.find("<|t|FFCC66|18|物理攻击:5-9><|b|5>"), std::string::npos);
    EXPECT_NE(markup.find("<|t|FFCC66|18|物理防御:22><|b|5>"), std::string::npos);
    EXPECT_EQ(markup.find("资质:"), std::string::npos);  // the third label is not used
}

// A label holding a conversion is printed as it stands. The shipped labels hold none, so the
// case writes a table of its own.
TEST_F(PetHandlersTest, DetailTipPrintsALabelsConversionAsItStands) {
    // Labels are matched by position, so the array needs its unused third entry too. The eighth
    // goes with physical defence, which turns "PD %s" and 22 into "PD %s:22".
    useOwnStrings("<key>pet_detail_info</key><array><string>Lv</string><string>Grow</string><string>-</string>"
                    "<string>HP</string><string>PA</string><string>MA</string><string>MD</string>"
                    "<string>PD %s</string></array>");
    Pet pet = makePet(3);
    pet.setPhyDef(22);
    EXPECT_NE(pet_detail_view::markupFor(pet).find("<|t|FFCC66|18|PD %s:22><|b|5>"), std::string::npos);
}

}  // namespace
