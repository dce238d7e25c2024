// The shipped program (ShippedWorld.h) for the game's input dialogs and prompts, with the shared
// input bar dropped after each case.
#pragma once
#include "ShippedWorld.h"
#include "ui/widgets/InputBar.h"

namespace textinputtest {

class InputDialogsWorld : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        InputBar::purgeShared();
        uitest::ShippedWorld::TearDown();
    }
};

}  // namespace textinputtest
