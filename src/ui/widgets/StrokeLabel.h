// A TTF label styled by its layout property "type" (stroke, shadow, a stroke size) or, without
// it, by its tag: 10-19 "Arial" with outline, 20-29 "Arial", 30-39 outline.
#pragma once
#include <cstdint>

#include "ext/CCBReader.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCLabelTTF.h"
#include "ui/ccb/CcbObject.h"

// Declares a text label that takes its style when it enters the scene, from flags filled by the
// layout property or else from its tag. The flags are plain state: the setters change nothing on
// screen by themselves, and handleStyle reads them on the next onEnter. Labels made in code can
// call addStroke directly.
class StrokeLabel : public cocos2d::CCLabelTTF, public virtual cocos2d::extension::CCBMemberVariableAssigner {
public:
    // Must stay above 99, the highest tag that handleStyle looks at.
    static constexpr int kCreatedTag = 10000;

    static StrokeLabel* create();
    static StrokeLabel* create(const char* text, const char* font, int32_t size, const cocos2d::ccColor3B& colour,
                               const cocos2d::ccColor3B& secondColour);

    virtual bool getUseProperty() const { return m_useProperty; }
    virtual void setUseProperty(bool v) { m_useProperty = v; }
    virtual bool getUseStroke() const { return m_useStroke; }
    virtual void setUseStroke(bool v) { m_useStroke = v; }
    virtual bool getUseShadow() const { return m_useShadow; }
    virtual void setUseShadow(bool v) { m_useShadow = v; }
    virtual int32_t getUseStrokeSize() const { return m_strokeSize; }
    virtual void setUseStrokeSize(int32_t v) { m_strokeSize = v; }

    void addStroke();
    // Writes the number only when it differs from the one shown.
    void setStringByInt64(int64_t number);

    void onEnter() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    // True only for a "type" property with at least one item; other names are left to the caller.
    bool onAssignCCBCustomProperty(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::extension::CCBValue* pCCBValue) override;

protected:
    // Runs on every entry, so a label that leaves the scene and returns is styled again.
    void handleStyle();

private:
    // Once true, the tag is ignored.
    bool m_useProperty = false;
    bool m_useStroke = false;
    bool m_useShadow = false;
    int32_t m_strokeSize = 0;
    // Starts at the lowest value so that the first ordinary number, 0 included, differs from it
    // and is written.
    int64_t m_lastNumber = INT64_MIN;
};

class StrokeLabelLoader : public ccbClassLoader<StrokeLabel, StrokeLabelLoader, cocos2d::extension::CCLabelTTFLoader> {};
