// A StrokeLabel drawn over a "textbox.png" box of its size.
#pragma once
#include "ui/widgets/StrokeLabel.h"

namespace cocos2d::extension {
// Declares a label that owns its background box and draws it itself, creating it on entry.
class CCScale9Sprite;
}

class StrokeShaowLabel : public StrokeLabel {
public:
    ~StrokeShaowLabel() override;
    static StrokeShaowLabel* create();

    // Null before the first entry, or when the box could not be created.
    cocos2d::extension::CCScale9Sprite* getBox() { return m_box; }

    void onEnter() override;
    void draw() override;

private:
    // Retained by the label and released in its destructor.
    cocos2d::extension::CCScale9Sprite* m_box = nullptr;
};

class StrokeShaowLabelLoader
    : public ccbClassLoader<StrokeShaowLabel, StrokeShaowLabelLoader, cocos2d::extension::CCLabelTTFLoader> {};
