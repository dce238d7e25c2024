// What the tutorial's step routines need of the windows they walk the player through (the bag
// window, the goods purchase box and the role window's attribute tab are read as they are). A
// window takes part by deriving from its interface here (the main page's and its menu's are in
// hud/GuideTargets.h, the skill panel's in roles/GuideTargets.h), next to its engine node base,
// and answering with its own controls; the routines find the open one by its interface, so a
// guide simply waits in its step while the window is not on screen. A getter answers null while
// its control is not there to be used.
#pragma once
#include <cstdint>
#include <string>

#include "app/Singleton.h"
#include "core/CCNode.h"
#include "hud/GuideTargets.h"
#include "roles/GuideTargets.h"

namespace guide {

// The most recently made window of that interface when it is on stage, else null.
template <class Window>
Window* open() {
    Window* window = once_singleton<Window>::singleton;
    if (!window) return nullptr;
    auto* node = dynamic_cast<cocos2d::CCNode*>(window);
    return node && node->isRunning() ? window : nullptr;
}

template <class Window>
cocos2d::CCNode* nodeOf(Window* window) {
    return dynamic_cast<cocos2d::CCNode*>(window);
}

// Every window interface is its own single-instance slot.
template <class Window>
class Slot : public once_singleton<Window> {
public:
    virtual ~Slot() = default;
};

// The main page's team quest panel and its quest window.
class TeamTaskWindow : public Slot<TeamTaskWindow> {
public:
    virtual int getCurWinIdx() = 0;
    virtual cocos2d::CCNode* getPageSwitch() = 0;
    virtual cocos2d::CCNode* getCellByTaskId(int taskId) = 0;
};

class Forging_equipList : public Slot<Forging_equipList> {
public:
    // Moves the first weapon to the top; true when there is one.
    virtual bool resortByWeapon() = 0;
    virtual cocos2d::CCNode* getCellAtIdx(int index) = 0;
    // The button of the page of equipment carried in the bag.
    virtual cocos2d::CCNode* getBagPageBtn() = 0;
};

// The forging window; posts itself as the target click once its confirm sent its request.
class ForgingView : public Slot<ForgingView> {
public:
    virtual Forging_equipList* getEquipListCCB() = 0;
    virtual int getCurPageIndex() = 0;
    virtual int64_t getSelectedEquipIid() = 0;
    virtual cocos2d::CCNode* getConfirmBtn() = 0;
    virtual cocos2d::CCNode* getCloseBtn() = 0;
};

class BaGuaStovePanel : public Slot<BaGuaStovePanel> {
public:
    // Takes every item back out of the stove.
    virtual void getAllBaGuaStoveItems() = 0;
    // The stove's bag box: the first cell showing that article with at least minCount pieces,
    // its page turned to; null when there is none.
    virtual cocos2d::CCNode* getCellAndShowInPage(int articleId, int minCount) = 0;
    virtual cocos2d::CCNode* getOnceCompoundBtn() = 0;
    virtual cocos2d::CCNode* getGetAllBtn() = 0;
    virtual cocos2d::CCNode* getRecipeBtn() = 0;
    virtual cocos2d::CCNode* getCloseBtn() = 0;
};

class MeltingItemsView : public Slot<MeltingItemsView> {};

class MallPage : public Slot<MallPage> {
public:
    // The pay type of the shop shown.
    virtual int getCurShopPayType() const = 0;
    // The shown shop's goods have arrived: its box holds a first row.
    virtual bool hasFirstShopRow() = 0;
    virtual cocos2d::CCNode* getShopCellByIdx(int box, int index) = 0;
    virtual cocos2d::CCNode* getCloseBtn() = 0;
};

class ActiveView : public Slot<ActiveView> {
public:
    virtual cocos2d::CCNode* getPageSwitch() = 0;
    virtual int getCurPageIndex() = 0;
    // The cell of the activity whose server identity is that (a dungeon quest's instance).
    virtual cocos2d::CCNode* getCellByInstanceId(const std::string& instanceId) = 0;
};

class ActiveDetailDialog : public Slot<ActiveDetailDialog> {
public:
    virtual cocos2d::CCNode* getActionBtn() = 0;
};

class MyGang : public Slot<MyGang> {
public:
    virtual bool isPageOpen() = 0;
};

class MyGang_info : public Slot<MyGang_info> {};

class PetView : public Slot<PetView> {
public:
    virtual cocos2d::CCNode* getPetListEntry() = 0;
    virtual cocos2d::CCNode* getFightBtn() = 0;
    virtual cocos2d::CCNode* getCellByPetId(int petId) = 0;
    virtual cocos2d::CCNode* getAttachBtn() = 0;
    virtual cocos2d::CCNode* getCloseBtn() = 0;
};

// The pet development window; posts itself as the target click once its confirm was used.
class PetDevelopView : public Slot<PetDevelopView> {
public:
    virtual cocos2d::CCNode* getWashBtn() = 0;
    virtual cocos2d::CCNode* getCellByPetId(int petId) = 0;
    virtual int getSelectedPetId() = 0;
    // The skill page's controls in the order they are used (0, 1).
    virtual cocos2d::CCNode* getSkillPageControl(int order) = 0;
    // The goods list's first visible cell of that article.
    virtual cocos2d::CCNode* getGoodsCellByArticleId(int articleId) = 0;
    virtual cocos2d::CCNode* getCloseBtn() = 0;
};

// The hero's attribute panel (the role window's own tab is read as it is).
class PropertyPanel : public Slot<PropertyPanel> {
public:
    virtual cocos2d::CCNode* getUplevelSpr() = 0;
    virtual cocos2d::CCNode* getCloseBtn() = 0;
};

}  // namespace guide
