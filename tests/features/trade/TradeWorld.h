// What the stall and player-shop tests share: the shipped bag window world on a market map where
// the hero stands, a pet, the game's MessageHandler behind the real dispatch, and dialogs answered
// through their own buttons. Layouts, frames and texts are the shipped program's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../items/BagWindowSupport.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "features/items/BagView.h"
#include "features/pets/PetDataManager.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/stall/StallDataManager.h"
#include "features/trade/stall/Stall_create.h"
#include "features/trade/stall/Stall_petItem.h"
#include "features/trade/stall/Stall_player.h"
#include "features/trade/stall/Stall_self.h"
#include "features/trade/stall/Stall_title.h"
#include "gfx/CCLabelTTF.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "roles/HeadTitle.h"
#include "roles/Player.h"
#include "roles/RoleManager.h"
#include "ui/InputView.h"
#include "ui/TotalInputView.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDEditBox.h"
#include "world/GMapLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace tradetest {


// The reply numbers are the request numbers with the top bit set: 0x227 becomes 0x80000227 and
// 0x232 becomes 0x80000232.
constexpr uint32_t kStallStateNotify = 0x229u;
constexpr uint32_t kStallUpdateRes = 0x80000227u;
constexpr uint32_t kCheckStallRes = 0x80000232u;
constexpr uint32_t kAroundFieldChange = 0x28u;
constexpr uint32_t kMoveOnReq = 0x227u;
constexpr uint32_t kMoveOffReq = 0x228u;
// Same value as kStallStateNotify: 0x229 is used in both directions, so a test tells the two apart
// by who sends it.
constexpr uint32_t kStallStateReq = 0x229u;
constexpr uint32_t kRenameReq = 0x230u;
constexpr uint32_t kBuyReq = 0x231u;
constexpr uint32_t kCheckReq = 0x232u;
constexpr int kStone = 400;
constexpr int32_t kHeroId = 7001;
constexpr int32_t kOwnerId = 8002;
constexpr int kStallNameField = 28;
constexpr int kPetId = 41;

// The slot is stored in the item's value field, and the count is fixed at 1.
inline StallItem entry(int64_t id, int32_t slot = 0, int32_t price = 0) {
    StallItem item;
    item.id = id;
    item.value = slot;
    item.price = price;
    item.count = 1;
    return item;
}

// A market map: the whole map is a stall area.
class MarketMap : public GMapLayer {
public:
    // The map comes back autoreleased, so the caller has to add it to a parent before the pool
    // drains, as SetUp does with the scene handler.
    static MarketMap* make() {
        auto* map = new MarketMap();
        map->init();
        map->autorelease();
        map->setShowName("Market");
        map->setStallTax("0.05");
        map->setMapWidth(1000);
        map->setMapHeight(1000);
        return map;
    }
    const std::vector<CCPoint>& getStallArea() const override { return m_area; }

private:
    // The corners run round the edge in order and match the 1000 by 1000 size set in make().
    // Change both together, or part of the map stops being a stall area.
    std::vector<CCPoint> m_area = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
};

inline wire::Bytes body(const Wire& w) {
    const std::vector<char>& b = w.bytes();
    return wire::Bytes(b.begin(), b.end());
}

class TradeWorld : public bagwindow::ShippedBagWindowWorld {
protected:
    void SetUp() override {
        ShippedBagWindowWorld::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before the bag and the scene are used.
        if (HasFatalFailure()) return;
        bag()->addNormalArticle(normal(kStone));
        // The record is filled in before it is moved into the hero, because the local pointer is
        // empty after makeInstance.
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setName("Hero");
        record->setGoldcoin(5000);
        record->setInited(true);
        Hero* hero = Hero::makeInstance(std::move(record));
        m_map = MarketMap::make();
        // Depth -1 draws the map behind siblings at depth 0. The hero becomes the map's child, so
        // his position below is in map coordinates.
        sceneHandler()->addChild(m_map, -1);
        m_map->addChild(hero);
        Global::Instance()->setMap(m_map);
        // Mid-screen, as the camera keeps him: his stall board stays clear of the HUD's top bar.
        hero->setSynPosition(600, 250);
        Pet pet;
        pet.id = kPetId;
        pet.setName("Wolf");
        pet.setLevel(12);
        pet.setGrow(8500);
        PetDataManager::shared()->addPet(pet);
    }
    // Runs even when SetUp stopped early, hence the null check on m_map. Global lets go of the map
    // before the map leaves the scene, the windows and the map go before the singletons, and the
    // base world is taken down last.
    void TearDown() override {
        Global::Instance()->setMap(nullptr);
        root()->removeAllChildren();
        if (m_map) m_map->removeFromParentAndCleanup(true);
        StallDataManager::DestoryInstance();
        PetDataManager::DestoryInstance();
        RoleManager::DestoryInstance();
        ShippedBagWindowWorld::TearDown();
    }

    // The packet goes through the dispatch to this fixture's own handler, so a test exercises the
    // decoding as well as the handling.
    void deliver(uint32_t type, const Wire& w) { dispatch(m_handler, type, w.bytes()); }
    // A player's public stall name, as the server changes it for everyone around.
    void stallNameOf(int32_t playerId, const std::string& name) {
        // The name is encoded on its own first, because the change packet carries the new value as
        // a block. That block holds the bytes str() wrote, not the bare text.
        Wire value;
        value.str(name);
        const std::vector<char>& v = value.bytes();
        // One change record: role type, player id, field number, a zero byte, then the value
        // block.
        deliver(kAroundFieldChange, Wire().count(1).i8(kRoleTypePlayer).i32(playerId).i8(kStallNameField).i8(0).block(
                                        std::string(v.begin(), v.end())));
    }
    template <class T>
    T* childOf(CCNode* parent) {
        // Looks at direct children, not deeper ones, and returns the first match in child order,
        // or null when there is none.
        CCObject* child = nullptr;
        CCARRAY_FOREACH(parent->getChildren(), child) {
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        }
        return nullptr;
    }
    // Presses a dialog's button by its tag, as its layout's button would.
    template <class Dialog>
    void press(Dialog* dialog, int tag) {
        // The button is a new one that was never in the layout. This tests what the dialog does
        // with the tag, not whether its layout has such a button.
        UDButton* button = UDButton::create();
        button->setTag(tag);
        dialog->menuCallBack(button);
    }
    void confirmName(const std::string& text) {
        // Needs an open Stall_create with its name dialog up. The assertion ends this helper but
        // not the calling test, which carries on after the failure.
        InputView* dialog = Stall_create::openedView() ? Stall_create::openedView()->getNameDialog() : nullptr;
        ASSERT_NE(dialog, nullptr);
        dialog->getEditBox()->setText(text);
        press(dialog, InputView::kConfirmTag);
    }
    std::vector<std::string> alerts() {
        std::vector<std::string> texts;
        for (const AlertMsg& m : AlertView::Instance()->queue()) texts.push_back(m.text);
        return texts;
    }
    void answerAlert(int button) {
        ASSERT_FALSE(AlertView::Instance()->queue().empty());
        // The answer goes straight to the alert view's callback, and one frame runs before
        // returning, so the caller sees the state after that frame.
        AlertView::Instance()->alert_view_sprite_callback(button);
        stepFrames(1);
    }
    void typePrice(CCNode* window, int64_t price) {
        TotalInputView* dialog = childOf<TotalInputView>(window);
        ASSERT_NE(dialog, nullptr);
        // The price is handed to the dialog's number callback instead of being typed digit by
        // digit, and the confirm press then submits it. The dialog must be a direct child of the
        // window.
        dialog->inputNumCallBack(nullptr, price);
        press(dialog, TotalInputView::kConfirmTag);
    }
    StallPetCell* petRow(CCTableView* table, unsigned index) {
        // Null for a missing table, for a row that has no cell, and for a cell of another type, so
        // callers must check the result.
        return table ? dynamic_cast<StallPetCell*>(table->cellAtIndex(index)) : nullptr;
    }

    MessageHandler m_handler;
    // Not an owning pointer: the scene tree keeps the map alive. It stays null when SetUp stops
    // before the map is made.
    MarketMap* m_map = nullptr;
};

}  // namespace tradetest
