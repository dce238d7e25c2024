// A number drawn from the digit frames of the sheet "font/number" in one of five colours
// (frames "<colour letter>_<character>.png", e.g. y_5.png, r_-.png, g_+.png).
#pragma once
#include <cstdint>

#include "gfx/CCSpriteBatchNode.h"

enum sbNumberColor { kSbWhite = 0, kSbYellow = 1, kSbRed = 2, kSbGreen = 3, kSbBlue = 4 };

class SpriteBatchNumber : public cocos2d::CCSpriteBatchNode {
public:
    static constexpr const char* kTexture = "font/number.pvr.ccz";
    static constexpr const char* kSheet = "font/number.plist";

    // Null when the digit texture cannot be loaded.
    static SpriteBatchNumber* create(int32_t number, sbNumberColor colour);
    static SpriteBatchNumber* create(int32_t number, sbNumberColor colour, bool plus, uint8_t minDigits, int32_t spacing);

    void setNumber(int32_t number);
    void setNumber(int32_t number, sbNumberColor colour);
    int32_t getNumber() const { return m_number; }
    sbNumberColor getColour() const { return m_colour; }

private:
    SpriteBatchNumber();
    bool initNumber(int32_t number, sbNumberColor colour, bool plus, uint8_t minDigits, int32_t spacing);

    bool m_plus = false;
    uint8_t m_minDigits = 0;
    sbNumberColor m_colour = kSbWhite;
    int32_t m_spacing = 0;
    int32_t m_number = -1;
    bool m_shown = false;
};
