// Boxed engine string with the number conversions the game reads property values through.
#pragma once

#include <string>

#include "core/CCObject.h"

NS_CC_BEGIN

class CCString : public CCObject {
 public:
  CCString() = default;
  CCString(const char* str) : m_sString(str ? str : "") {}
  CCString(const std::string& str) : m_sString(str) {}

  int intValue() const;
  unsigned int uintValue() const;
  float floatValue() const;
  double doubleValue() const;
  // "true", "yes" and non-zero numbers are true, as the property lists write them.
  bool boolValue() const;
  const char* getCString() const { return m_sString.c_str(); }
  unsigned int length() const { return static_cast<unsigned int>(m_sString.length()); }
  int compare(const char* other) const { return m_sString.compare(other ? other : ""); }
  bool initWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

  CCObject* copyWithZone(CCZone* pZone) override;
  bool isEqual(const CCObject* pObject) override;

  static CCString* create(const std::string& str);
  static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static CCString* createWithData(const unsigned char* pData, unsigned long nLen);

  std::string m_sString;
};

#define CCStringMake(str) ::cocos2d::CCString::create(str)
#define ccs CCStringMake

NS_CC_END
