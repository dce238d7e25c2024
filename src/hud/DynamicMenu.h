// The main screen's notice-button row: one blinking button per notice kind while that notice
// stands (bag full, mail, equipment repair, team and gang applications, cross-map transfer).
// The row is open from its entry to its exit; stores add and remove their buttons only while it
// is. Buttons sit in six slots; removing one closes the gap.
#pragma once
#include <functional>
#include <map>

#include "core/CCNode.h"

class UDButton;

enum kDynamicMenuType : int {
    kDynamicMenuBagFull = 0,
    kDynamicMenuMail = 1,
    kDynamicMenuRepair = 2,
    kDynamicMenuTeamApply = 3,
    kDynamicMenuTarget = 4,
    kDynamicMenuGangApply = 5,
    kDynamicMenuTransfer = 6,
    kDynamicMenuTypeCount = 7,
};

class DynamicMenu : public cocos2d::CCNode {
public:
    static constexpr int kSlotCount = 6;
    static constexpr int kNoticeSound = 12;
    static constexpr float kCompactSeconds = 0.15f;
    static constexpr float kTargetShiftSeconds = 0.12f;
    static constexpr float kTargetShift = 80;
    static constexpr float kPlacedY = 350;
    static constexpr const char* kBagChange = "bagChange";

    static inline DynamicMenu* openedView = nullptr;

    // What the row asks of the folders whose notices it shows; each folder installs its own at
    // start-up, and one not installed does nothing.
    struct Checks {
        std::function<void()> newMail;          // on entering the stage: adds or removes the mail button
        std::function<bool()> equipCanEnhance;  // a worn equipment can be enhanced now
        std::function<void()> gangApplyOpened;  // the gang window has just opened for an application
    };
    static Checks& checks();

    CREATE_FUNC(DynamicMenu)
    ~DynamicMenu() override;
    void onEnter() override;
    void onExit() override;

    static cocos2d::CCPoint slotPosition(int slot);
    static const char* pictureOf(int kind);

    // A kind shows once however often it is added; it takes the first free slot.
    void addButton(int kind);
    void removeButton(int kind);
    bool hasButton(int kind) const { return m_buttons.count(kind) != 0; }
    // The button of a kind, or null.
    UDButton* getButton(int kind) const;
    // The node holding the slotted buttons; made with the first of them.
    cocos2d::CCNode* getContainer() const { return m_container; }
    void buttonClicked(cocos2d::CCObject* sender);

    // Short-guide marks by bit number; bits 1 and 4 also mark the main menu's skills and forging
    // items.
    void addShortGuideBit(int bit);
    void removeShortGuideBit(int bit);
    bool hasShortGuideBit(int bit) const { return bit >= 0 && bit < 32 && (m_guideBits & (1u << bit)) != 0; }

    void bagChanged(cocos2d::CCObject* object);

private:
    void transfer();
    void clearButtons();

    cocos2d::CCNode* m_container = nullptr;  // a child of the row
    // Kind → its button: a child of the container, or of the row for the target kind.
    std::map<int, UDButton*> m_buttons;
    unsigned m_guideBits = 0;
};
