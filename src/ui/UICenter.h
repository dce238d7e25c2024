// Opens the windows that are asked for by number (the server's window-opening message, activity
// links, the gang entry, the bag's resolve action), shows the server's confirm dialogs and sends
// their answers, and opens the amount keypad.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "app/AlertMsg.h"

class NumberInputView;

class UICenter : public AlertViewDelegate, public Utility::Singleton<UICenter> {
public:
    static constexpr int kDepotKeyboardTag = 10038;
    static constexpr int kDepotKeyboardKind = 5;
    static constexpr int kDepotKeyboardZ = 2;
    static constexpr int kChatPrivateTag = -1;
    static constexpr int kChatPrivateZ = 1;
    static constexpr const char* kDialogClickedNotification = "sys_window_btn_clicked";

    // Message kinds of the confirm dialogs.
    static constexpr int kDialogOption = 0;
    static constexpr int kDialogTransaction = 1;

    // segment matters for the gang window only (-1: its default page).
    void openWindows(int type, int segment);

    // Windows of the folders above the toolkit, by type: their features register them at start-up
    // (ResManager::registerCCBClass). The registrations live for the process.
    using WindowOpener = void (*)(int segment);
    // opensInPlace, when given and true, keeps the open windows: the opener switches its own.
    static void registerWindow(int type, WindowOpener opener, bool (*opensInPlace)() = nullptr);
    // A layout window of the table whose class is outside the start-up table registers its loader
    // here; it runs before every opening.
    static void registerWindowLoader(const std::string& className, void (*registerLoader)());
    // Every type openWindows opens, in order: the layout table's and the registered ones.
    static std::vector<int> windowTypes();

    // A server confirm dialog; its option texts are not shown (confirm and cancel always are).
    void open_dialog(int& id, std::string& text, std::vector<std::string>& options);
    void open_dialogwithcountDown(int& id, std::string& text, std::vector<std::string>& options, int seconds);
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;

    // The private chat window with the player: a minimised one is maximised, an open one stays,
    // otherwise a new one opens maximised. Defined with the chat (src/features/social).
    void openMessage(int playerId, std::string name, int flag);

    // The one amount keypad under the window root: reused with new limits when it is open.
    NumberInputView* openDepotKeyBoard(int64_t min, int64_t max);

    // A tab bar the main page delegates for, titled from the string table, shaded under its tag.
    // Defined with the main page (src/hud).
    void openPageTabBar(int viewType, const char* titlesKey, int tag);

private:
    void dialog(int id, const std::string& text, int seconds);
};

// Carries no behaviour; kept for the script side.
class UILua {
public:
    static UILua* shared();
};
