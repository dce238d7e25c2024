// A bitmap-font number bound to an integer it watches every frame, with optional thousands
// grouping and a maximum width. The watched integer's owner clears it (setTargetIntValue(nullptr))
// before the integer goes.
#pragma once
#include <cstdint>
#include <vector>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCLabelBMFont.h"
#include "ui/ccb/CcbObject.h"

class SensitiveLabel;

class SensitiveLabelDelegate {
public:
    virtual ~SensitiveLabelDelegate() = default;
    virtual void sensitiveLabelRefresh(SensitiveLabel* label) = 0;
};

class SensitiveLabel : public cocos2d::CCLabelBMFont {
public:
    static constexpr const char* kFont = "font/font_number.fnt";

    static SensitiveLabel* create();
    static SensitiveLabel* create(const char* text);

    virtual SensitiveLabelDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(SensitiveLabelDelegate* delegate) { m_delegate = delegate; }

    void setAnchorPoint(const cocos2d::CCPoint& point) override;
    void setTargetIntValue(const int32_t* value, bool grouping);
    void setText(int32_t value);
    float getMaxWidth() const { return m_maxWidth; }
    void setMaxWidth(float width) { m_maxWidth = width; }

    void draw() override;

private:
    SensitiveLabelDelegate* m_delegate = nullptr;
    std::vector<int64_t> m_saved;
    const int32_t* m_watched = nullptr;
    bool m_grouping = false;
    float m_maxWidth = -1;
};

class SensitiveLabelLoader
    : public ccbClassLoader<SensitiveLabel, SensitiveLabelLoader, cocos2d::extension::CCLabelBMFontLoader> {};
