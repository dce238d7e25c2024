// Function buttons the game server places on the upper right of the main screen. A tap only
// reports the function id; the server answers with whatever that function opens.
#pragma once
#include <cstdint>
#include <vector>

#include "app/Singleton.h"
#include "core/CCNode.h"

struct DynamicMenuFunction;
class UDButton;

// Only these function ids can carry the highlight.
enum GDM_FUNCID_TYPE { GDM_FUNCID_0 = 0, GDM_FUNCID_1 = 1, GDM_FUNCID_2 = 2, GDM_FUNCID_3 = 3 };

// One server-driven button.
class GangDynamicMenu : public cocos2d::CCNode {
public:
    static constexpr const char* kDefaultFrame = "button_caidan_bg.png";
    static constexpr float kDefaultX = -300.0f;
    static constexpr float kDefaultY = -30.0f;

    // Null when the button cannot be built (no sprite frame of that name).
    static GangDynamicMenu* create(const DynamicMenuFunction& function);
    bool init(const DynamicMenuFunction& function);

    int32_t getFuncId() const { return m_funcId; }
    void setFuncId(int32_t id) { m_funcId = id; }
    UDButton* getMenu() const { return m_menu; }
    void setMenu(UDButton* menu) { m_menu = menu; }

private:
    void onTap();

    int32_t m_funcId = 0;
    UDButton* m_menu = nullptr;  // a child of this node
};

class GangDynamicMenuManager : public cocos2d::CCObject, public Utility::Singleton<GangDynamicMenuManager> {
public:
    static constexpr int kLightTag = 100;

    // Replaces a button with the same id, else appends one on the main page's upper-right node.
    void addMenu(const DynamicMenuFunction* function);
    void deleteMenu(int32_t functionId);
    GangDynamicMenu* getMenuByFuncId(int32_t functionId) const;
    // Off the screen and out of the list; nothing when there is none.
    void clearAllBtns();
    void addOutsideLightForBtn(int32_t functionId);

    const std::vector<GangDynamicMenu*>& menus() const { return m_menus; }

    ~GangDynamicMenuManager() override;

private:
    friend class Utility::Singleton<GangDynamicMenuManager>;
    GangDynamicMenuManager() = default;

    std::vector<GangDynamicMenu*> m_menus;  // retained, in the order added
};
