// Boxed integer, bool, float and double values.
#pragma once

#include "core/CCObject.h"

NS_CC_BEGIN

template <typename T, typename Self>
class CCBoxedValue : public CCObject {
 public:
  explicit CCBoxedValue(T v) : m_value(v) {}
  T getValue() const { return m_value; }
  // Returns the concrete box, so CCInteger::create(5) needs no cast. The result is autoreleased:
  // retain it to keep it.
  static Self* create(T v) {
    Self* pRet = new Self(v);
    pRet->autorelease();
    return pRet;
  }
  // Unlike create(), the copy is not autoreleased; its one reference belongs to the caller.
  CCObject* copyWithZone(CCZone* pZone) override { return new Self(m_value); }
  // Type counts as well as value: a CCInteger of 1 differs from a CCFloat of 1, and null compares
  // unequal.
  bool isEqual(const CCObject* pObject) override {
    const Self* other = dynamic_cast<const Self*>(pObject);
    return other && other->m_value == m_value;
  }

 protected:
  T m_value;
};

class CCInteger : public CCBoxedValue<int, CCInteger> {
 public:
  explicit CCInteger(int v) : CCBoxedValue(v) {}
};

class CCBool : public CCBoxedValue<bool, CCBool> {
 public:
  explicit CCBool(bool v) : CCBoxedValue(v) {}
};

class CCFloat : public CCBoxedValue<float, CCFloat> {
 public:
  explicit CCFloat(float v) : CCBoxedValue(v) {}
};

class CCDouble : public CCBoxedValue<double, CCDouble> {
 public:
  explicit CCDouble(double v) : CCBoxedValue(v) {}
};

NS_CC_END
