// The tip that lists a pet's main values as rich text, with its head icon in the top right corner
// (the trade window shows the other side's pet with it).
#pragma once
#include <string>

#include "net/records/Pet.h"
#include "features/items/show_tips_view.h"

class pet_detail_view : public show_tips_view {
public:
    static constexpr const char* kPanelFrame = "tips_panel.png";
    static constexpr const char* kHeadFrame = "bag_empty.png";
    static constexpr const char* kLabelsKey = "pet_detail_info";
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 260;
    static constexpr int kHeadTargetType = 2;
    // What the second line prints.
    static constexpr double kSecondLineValue = 10.0;

    static pet_detail_view* create();
    void set_context(Pet* pet);
    // The markup the tip shows for the pet.
    static std::string markupFor(const Pet& pet);
};
