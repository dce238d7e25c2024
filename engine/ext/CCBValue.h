// A custom property's value as a layout gives it to onAssignCCBCustomProperty.
#pragma once
#include <string>

#include "core/CCObject.h"

NS_CC_EXT_BEGIN

enum {
    kIntValue,
    kFloatValue,
    kBoolValue,
    kUnsignedCharValue,
    kStringValue
};

// There are no setters, so a value stays as its factory made it. The type decides whether the
// getters read the stored numbers or parse the text.
class CCBValue : public CCObject {
public:
    static CCBValue* create(int value);
    static CCBValue* create(float value);
    static CCBValue* create(bool value);
    static CCBValue* create(const char* value);

    int getIntValue() const;
    float getFloatValue() const;
    bool getBoolValue() const;
    // The pointer is valid only while this object lives. Numbers are not formatted into text.
    const char* getStringValue() const { return m_string.c_str(); }
    int getType() const { return m_type; }

private:
    int m_type = kIntValue;
    int m_int = 0;
    float m_float = 0;
    std::string m_string;
};

NS_CC_EXT_END
