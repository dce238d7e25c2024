// The shipped program (ShippedWorld.h) plus what the dialog tests share: the alert delegates and
// targets that record their answers, the places of the shipped alert box's buttons, and teardown
// of the dialog singletons.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ShippedWorld.h"
#include "core/CCObject.h"
#include "app/AlertMsg.h"

namespace dialogtest {

// Packs the files (name, text) into the case's own configuration package, "data/config.cmd", ahead
// of the shipped one: only for a table the shipped package cannot show (one it lacks).
void writeConfigPackage(const std::string& root, const std::vector<std::pair<std::string, std::string>>& files);
// A property list of string keys and values.
std::string plistOf(const std::vector<std::pair<std::string, std::string>>& entries);


struct RecordingDelegate : public AlertViewDelegate {
    std::vector<std::pair<int, int>> answers;  // (msgTag, button)
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override { answers.emplace_back(msg.msgTag, button); }
};

struct RecordingTarget : public cocos2d::CCObject, public Lifeline {
    int calls = 0;
    void hit() { ++calls; }
};

class DialogWorld : public uitest::ShippedWorld {
protected:
    void TearDown() override;

    // World points of the alert box's buttons: the shipped "dialog.png" (420 x 240) at the centre
    // of the 960 x 640 window, spanning (270, 200) to (690, 440), its buttons 60 above its foot.
    static cocos2d::CCPoint sureAt(bool twoButtons) { return twoButtons ? cocos2d::CCPoint(375, 260) : cocos2d::CCPoint(480, 260); }
    static cocos2d::CCPoint cancelAt() { return cocos2d::CCPoint(585, 260); }
    static unsigned framesFor(double seconds) { return static_cast<unsigned>(seconds * 45 + 0.5); }
};

}  // namespace dialogtest
