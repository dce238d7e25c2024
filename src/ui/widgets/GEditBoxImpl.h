// What the game asks of a platform's edit field beyond the engine's interface. A platform that
// offers it lets a GEditBox switch the field itself and give it a border style; Android does not.
#pragma once

enum GEditBoxBorderStyle {
    kGEditBoxBorderStyleNone = 0,
    kGEditBoxBorderStyleLine,
    kGEditBoxBorderStyleBezel,
    kGEditBoxBorderStyleRoundedRect,
};

class GEditBoxImpl {
public:
    virtual ~GEditBoxImpl() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setBorderStyle(GEditBoxBorderStyle style) = 0;
};
