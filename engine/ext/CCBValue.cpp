/*
 * Builds autoreleased property values and converts them on reading: the numeric and bool factories
 * fill both number fields at once, while a string is parsed when a number or bool is asked for.
 */
#include "ext/CCBValue.h"

#include <cstdlib>

NS_CC_EXT_BEGIN

CCBValue* CCBValue::create(int value) {
    auto* v = new CCBValue();
    v->m_type = kIntValue;
    v->m_int = value;
    v->m_float = static_cast<float>(value);
    v->autorelease();
    return v;
}

CCBValue* CCBValue::create(float value) {
    auto* v = new CCBValue();
    v->m_type = kFloatValue;
    v->m_float = value;
    // The conversion truncates toward zero, so 2.9f reads back as 2 through getIntValue().
    v->m_int = static_cast<int>(value);
    v->autorelease();
    return v;
}

CCBValue* CCBValue::create(bool value) {
    auto* v = new CCBValue();
    v->m_type = kBoolValue;
    v->m_int = value ? 1 : 0;
    v->m_float = value ? 1.0f : 0.0f;
    v->autorelease();
    return v;
}

CCBValue* CCBValue::create(const char* value) {
    auto* v = new CCBValue();
    v->m_type = kStringValue;
    v->m_string = value ? value : "";
    v->autorelease();
    return v;
}

int CCBValue::getIntValue() const {
    if (m_type == kStringValue) return std::atoi(m_string.c_str());
    return m_int;
}

float CCBValue::getFloatValue() const {
    if (m_type == kStringValue) return static_cast<float>(std::atof(m_string.c_str()));
    return m_float;
}

bool CCBValue::getBoolValue() const {
    // The match is exact: "true" and "1" give true, but "TRUE" and "2" give false.
    if (m_type == kStringValue) return m_string == "true" || m_string == "1";
    return m_int != 0;
}

NS_CC_EXT_END
