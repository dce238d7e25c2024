/*
 * Turns a window number into an open window: the current views are closed, then the number is
 * looked up in a fixed table of layout files and after that among openers registered at run time.
 * Registrations sit in process-wide maps and must be made before their number is asked for.
 * Confirm dialogs go out through AlertView with this object as delegate, and the pressed button
 * comes back to alertViewCallback, which sends the answer to the server.
 */
#include "ui/UICenter.h"

#include <map>
#include <set>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/NumberInputView.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// How a window read from its own layout is put under the window root.
enum class Placement { Shaded, ShadedWithTag, PlainWithTag };

// The tag is read only for the two placements that name it; a Shaded window keeps the tag its node
// already has.
struct LayoutWindow {
    int type;
    const char* className;
    const char* folder;
    Placement placement;
    int tag;
};

// The windows UICenter reads from layout files. A window whose class is not built yet has no
// loader and its type only logs.
const LayoutWindow kLayoutWindows[] = {
    {7, "DepotPanel", "ccb/person", Placement::Shaded, 0},
    {10, "DepotPanel", "ccb/person", Placement::Shaded, 0},
    {13, "NewSkillView", "ccb/ccb", Placement::Shaded, 0},
    {18, "ActiveCode", "ccb/ccb", Placement::PlainWithTag, 18},
    {20, "EquipOpenHole", "ccb/refinery", Placement::ShadedWithTag, 32},
    {21, "npc_shop_sell_panel", "ccb/shop", Placement::Shaded, 0},
    {27, "Worship", "ccb/ccb/", Placement::Shaded, 0},
    {28, "VipZaDan", "ccb/ccb", Placement::Shaded, 0},
};

struct Opener {
    UICenter::WindowOpener open = nullptr;
    bool (*opensInPlace)() = nullptr;
};

// Built on the first call, so a registration made during static initialisation finds a ready map
// whatever the order of the source files.
std::map<int, Opener>& windowOpeners() {
    static std::map<int, Opener> openers;
    return openers;
}

std::map<std::string, void (*)()>& windowLoaders() {
    static std::map<std::string, void (*)()> loaders;
    return loaders;
}

void sendRequest(Message* message) {
    if (message) NetworkLogic::send_message(message);
}
}  // namespace

void UICenter::openWindows(int type, int segment) {
    UIHandle* root = UIHandle::Instance();
    const auto opener = windowOpeners().find(type);
    const bool inPlace = opener != windowOpeners().end() && opener->second.opensInPlace &&
                         opener->second.opensInPlace();
    if (!inPlace) root->closeViews();

    // These two types open nothing; closing the views above is all they do.
    if (type == 0 || type == 19) return;
    for (const LayoutWindow& window : kLayoutWindows) {
        // A match always ends the call, so a table entry wins over an opener registered for the
        // same type.
        if (window.type != type) continue;
        const auto loader = windowLoaders().find(window.className);
        // Must run before the library is asked, or a class registered here would be taken for one
        // that is not built.
        if (loader != windowLoaders().end()) loader->second();
        if (!CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(window.className)) {
            CCLog("UICenter::openWindows <case %d:> %s is not built yet", type, window.className);
            return;
        }
        CCNode* node = ccb::readLayout(window.className, window.folder);
        if (!node) return;
        node->setPosition(ScreenCenter());
        // Type 20, for example, is shaded and animated under tag 32 with the main page hidden,
        // while type 18 is added without shading under tag 18.
        switch (window.placement) {
            case Placement::Shaded:
                root->addChildWithShader(node);
                break;
            case Placement::ShadedWithTag:
                root->addChildWithShader(node, window.tag, 0, true, UIHandle::kChildNormal, true);
                break;
            case Placement::PlainWithTag:
                root->addChild(node, window.tag);
                break;
        }
        return;
    }
    if (opener != windowOpeners().end()) {
        opener->second.open(segment);
        return;
    }
    CCLog("UICenter::openWindows <case %d:> can't realize", type);
}

void UICenter::registerWindow(int type, WindowOpener opener, bool (*opensInPlace)()) {
    // A second registration for a type replaces the first. Null openers are kept out because
    // openWindows calls what it finds without a test.
    if (opener) windowOpeners()[type] = Opener{opener, opensInPlace};
}

std::vector<int> UICenter::windowTypes() {
    // The set puts the types in order and merges one that is both in the table and registered.
    std::set<int> types;
    for (const LayoutWindow& window : kLayoutWindows) types.insert(window.type);
    for (const auto& entry : windowOpeners()) types.insert(entry.first);
    return {types.begin(), types.end()};
}

void UICenter::registerWindowLoader(const std::string& className, void (*registerLoader)()) {
    if (registerLoader) windowLoaders()[className] = registerLoader;
}

void UICenter::open_dialog(int& id, std::string& text, std::vector<std::string>& options) {
    dialog(id, text, 0);
}

void UICenter::open_dialogwithcountDown(int& id, std::string& text, std::vector<std::string>& options, int seconds) {
    dialog(id, text, seconds);
}

// The id travels as msgTag, which alertViewCallback puts into its answer. A countdown of zero or
// less shows the dialog without one.
void UICenter::dialog(int id, const std::string& text, int seconds) {
    AlertMsg msg;
    msg.msgTag = id;
    msg.text = text;
    msg.msgType = kDialogOption;
    msg.callbackKind = AlertMsg::kCallbackDelegate;
    msg.delegate = this;
    msg.hasCancel = true;
    if (seconds > 0) AlertView::Instance()->show(msg, seconds);
    else AlertView::Instance()->show(msg);
}

void UICenter::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    // Any button but Sure counts as 1. The transaction answer turns this round: Sure gives pressed
    // 0 and sends 1, anything else sends 0.
    const int pressed = button == kAlertBtnSure ? 0 : 1;
    if (msg.msgType == kDialogOption) {
        sendRequest(GameMessageFactory::construct_OPTION_SELECT_REQ(msg.msgTag, 0, pressed));
        CCInteger* object = CCInteger::create(pressed);
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kDialogClickedNotification, object);
    } else if (msg.msgType == kDialogTransaction) {
        sendRequest(GameMessageFactory::construct_NOTIFY_TRANSACTION_RES(-1, msg.msgTag, pressed == 0 ? 1 : 0));
    }
}

NumberInputView* UICenter::openDepotKeyBoard(int64_t min, int64_t max) {
    UIHandle* root = UIHandle::Instance();
    NumberInputView* keypad = dynamic_cast<NumberInputView*>(root->getChildByTag(kDepotKeyboardTag));
    if (!keypad) {
        keypad = NumberInputView::createFromLayout();
        if (!keypad) return nullptr;
        root->addChildAtCenter(keypad, kDepotKeyboardTag, kDepotKeyboardKind, kDepotKeyboardZ);
    }
    // Runs for a new and a reused keypad alike; the maximum goes first here, unlike in this
    // method's own parameters.
    keypad->setInputLimit(max, min);
    return keypad;
}

UILua* UILua::shared() {
    static UILua* instance = new UILua();
    return instance;
}
