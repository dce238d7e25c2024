// Forging outcomes, equipment repair, item descriptions, the stove's fusion and bag extension.
#include "net/handlers/MessageHandler.h"

#include <algorithm>

#include "app/media_manager.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/ccMacros.h"
#include "features/items/BagBox.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagView.h"
#include "features/items/forging/BaGuaStovePanel.h"
#include "features/items/forging/EquipOpenHole.h"
#include "features/items/forging/ForgingDataManager.h"
#include "features/items/forging/ForgingView.h"
#include "features/items/forging/Forging_break_Node.h"
#include "hud/DynamicMenu.h"
#include "ui/TipsCenter.h"

USING_NS_CC;

namespace {
// Operations 9 and 10 (stars and their kind) have no forging window outcome, only a sound.
constexpr int8_t kLastForgingOperation = 8;
// Operation 9 with result 1 plays sound 13 and with result 2 plays sound 16; operation 11 or a
// negative one does neither that nor a window update.
constexpr int8_t kLastSoundOperation = 10;
constexpr int kForgingSuccessSound = 13;
constexpr int kForgingFailureSound = 16;
constexpr int kRepairButton = 2;
constexpr int64_t kEmptyCell = -1;
} // namespace

// Result 1 is success, 0 ends the handler before anything changes, and any other value counts as
// failure.
void MessageHandler::handle_OUTFIT_UPDATE_RES(int8_t operation, int64_t itemId, const std::string& description, int8_t result)
{
    if (result == 0) {
        return;
    }
    // The new text is stored before the window hears of the outcome, so a window that reads the
    // item then finds the current description.
    if (result == 1 && !description.empty()) {
        if (Item* item = BagDataManager::Instance()->getItem(itemId)) {
            item->description = description;
        }
    }
    if (operation >= 0 && operation <= kLastForgingOperation) {
        if (ForgingView* forging = ForgingView::openedView) forging->forgingResult(result == 1);
    } else if (operation > kLastForgingOperation && operation <= kLastSoundOperation) {
        media_manager::Instance()->playGameMusicByType(result == 1 ? kForgingSuccessSound : kForgingFailureSound, -1, false);
    }
}

void MessageHandler::handle_SEND_EQUIPMENT_ISREPAIR_REQ(int8_t flag)
{
    const bool needRepair = flag != 0;
    // The store is told whether or not a window is open; the bag view and the menu are updated
    // only if they exist.
    BagDataManager::Instance()->setNeedRepair(needRepair);
    if (BagView* bag = BagView::openedView) {
        bag->enableRepair(needRepair);
    }
    if (DynamicMenu* menu = DynamicMenu::openedView) {
        if (needRepair) {
            menu->addButton(kRepairButton);
        } else {
            menu->removeButton(kRepairButton);
        }
    }
}

void MessageHandler::handle_QUERY_ARTICLE_DESCRIPTION_RES(int32_t articleId, const std::string& description)
{
    // Observers are notified only when the store reports true, and they receive the article id
    // boxed in a CCInteger, not the text.
    if (BagDataManager::Instance()->setArticleDescription(articleId, description)) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kArticleDes,
                                                                           CCInteger::create(articleId));
    }
}

void MessageHandler::handle_FUSION_OPERATE_RES(const std::string& newItems, const std::string& text)
{
    if (BaGuaStovePanel* stove = BaGuaStovePanel::openedView) {
        // The string is a byte buffer with one cell index per byte. Copying by iterator keeps zero
        // bytes, so the bytes 0 and 3 become the indexes 0 and 3 instead of ending at the first.
        const std::vector<int8_t> indexes(newItems.begin(), newItems.end());
        stove->showNewItems(indexes);
        // No result indexes means the fusion failed, even though the stove was still given the
        // empty list above.
        stove->playResultEffect(!indexes.empty());
    }
    // Outside the panel check, so the message appears even when the stove is closed.
    if (!text.empty()) {
        TipsCenter::Instance()->addMessage(text, TipsCenter::kInstant);
    }
}

void MessageHandler::handle_NOTIFY_EXTEND_PACKAGE_REQ(int8_t container, int16_t firstCell, int16_t cellCount)
{
    CCLOG("%s, %d, %d", "handle_NOTIFY_EXTEND_PACKAGE_REQ", firstCell, cellCount);
    std::vector<long long>* ids =
        BagDataManager::Instance()->getItemIdsInContainer(static_cast<kItemsContainerType>(container));
    // The count must be positive before the cast to size_t below, where -1 would turn into a huge
    // number.
    if (ids == nullptr || cellCount <= 0) {
        return;
    }
    // The container keeps no more cells than the bag store allows.
    const size_t room = BagDataManager::kMaxContainerCells - std::min(ids->size(), BagDataManager::kMaxContainerCells);
    // If the limit were 100, 95 ids would leave room for 5, and a count of 8 would add 5 empty
    // cells. With 120 ids the inner minimum makes the room 0, where a plain unsigned subtraction
    // would wrap round.
    ids->insert(ids->end(), std::min(static_cast<size_t>(cellCount), room), kEmptyCell);
    // Only the bag container is redrawn here; any other one just grows in the store.
    if (container == kContainerBag && BagView::openedView != nullptr) {
        if (BagBox* box = BagView::openedView->getBagBox()) {
            box->unlockBagCell(firstCell, cellCount);
        }
    }
}

// The list is a non-const reference because moving a unique_ptr out of it changes it.
void MessageHandler::handle_EQUIP_RESOLVE_RES(std::vector<std::unique_ptr<EquipResolveData>>& entries)
{
    // The open page takes the records over; without one they are freed with the message.
    if (Forging_break_Node* page = Forging_break_Node::openedView) page->updatePreviewData(entries);
}

void MessageHandler::handle_QUERY_OUTFIT_CURRENT_RES(int64_t equipmentId, int8_t operation, const std::string& description)
{
    // Same call as for a preview answer, with -1 and an empty text in place of the preview's id
    // and description.
    if (ForgingView* forging = ForgingView::openedView) forging->setForgingDetil(equipmentId, operation, description, -1, "");
}

void MessageHandler::handle_QUERY_OUTFIT_PREVIEW_RES(int64_t equipmentId, int8_t operation, int64_t previewId,
                                                     const std::string& description, const std::string& previewDescription)
{
    if (ForgingView* forging = ForgingView::openedView) {
        forging->setForgingDetil(equipmentId, operation, description, previewId, previewDescription);
    }
}

void MessageHandler::handle_QUERY_ENHANCE_DATA_RES(std::vector<std::unique_ptr<OutfitEnhanceData>>& enhance,
                                                   std::vector<std::unique_ptr<EquipmentRebuildData>>& rebuild,
                                                   std::vector<std::unique_ptr<EquipmentRefiningData>>& refining)
{
    // The store takes the records over; the decoder frees only what is left in the lists.
    ForgingDataManager::Instance()->setEnhanceConditionList(enhance, rebuild, refining);
}

// The values go by position into fromAnswer: valueD is the score held, valueE the price, valueA
// the holes now, valueX the next number and valueC the most.
void MessageHandler::handle_OUTFIT_SCORE_OPENHOLE_VIEW_RES(int64_t equipmentId, int32_t valueD, int32_t valueE, int8_t valueA,
                                                           int8_t valueX, int8_t valueC)
{
    if (EquipOpenHole* holes = EquipOpenHole::singleton) {
        const CEquipHoleInfo info = CEquipHoleInfo::fromAnswer(equipmentId, valueD, valueE, valueA, valueX, valueC);
        // The record is a local; refreshHoleInfo copies what it keeps, so the pointer need not
        // last beyond the call.
        holes->refreshHoleInfo(&info);
    }
}
