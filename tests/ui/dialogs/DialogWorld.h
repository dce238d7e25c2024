// The UI fixture plus what the dialog tests share: sprite frames of known sizes, the alert
// delegates and targets that record their answers, and teardown of the dialog singletons.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "UiFrames.h"
#include "UiWorld.h"
#include "core/CCObject.h"
#include "app/AlertMsg.h"

namespace dialogtest {

// Registers a plain white frame of the size under the name.
using uitest::addFrame;

// Packs the files (name, text) into the resource root's configuration package, "data/config.cmd".
void writeConfigPackage(const std::string& root, const std::vector<std::pair<std::string, std::string>>& files);
// A property list of string keys and values.
std::string plistOf(const std::vector<std::pair<std::string, std::string>>& entries);

// A layout the client ships (under res/), as text.
std::string shippedLayout(const char* path);

// The frames of the alert box and its buttons: the box is 560 x 320, the buttons 160 x 64.
void addAlertFrames();

struct RecordingDelegate : public AlertViewDelegate {
    std::vector<std::pair<int, int>> answers;  // (msgTag, button)
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override { answers.emplace_back(msg.msgTag, button); }
};

struct RecordingTarget : public cocos2d::CCObject, public Lifeline {
    int calls = 0;
    void hit() { ++calls; }
};

class DialogWorld : public uitest::UiWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // World points of the alert box's buttons (the box at the centre of the 960 x 640 window).
    static cocos2d::CCPoint sureAt(bool twoButtons) { return twoButtons ? cocos2d::CCPoint(340, 220) : cocos2d::CCPoint(480, 220); }
    static cocos2d::CCPoint cancelAt() { return cocos2d::CCPoint(620, 220); }
    static unsigned framesFor(double seconds) { return static_cast<unsigned>(seconds * 45 + 0.5); }
};

}  // namespace dialogtest
