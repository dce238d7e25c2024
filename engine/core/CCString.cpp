#include "core/CCString.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

NS_CC_BEGIN

namespace {
std::string formatList(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (needed <= 0) {
    return std::string();
  }
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<size_t>(needed));
}
}  // namespace

int CCString::intValue() const { return m_sString.empty() ? 0 : std::atoi(m_sString.c_str()); }

unsigned int CCString::uintValue() const {
  return m_sString.empty() ? 0 : static_cast<unsigned int>(std::strtoul(m_sString.c_str(), nullptr, 10));
}

float CCString::floatValue() const { return m_sString.empty() ? 0.f : std::strtof(m_sString.c_str(), nullptr); }

double CCString::doubleValue() const { return m_sString.empty() ? 0.0 : std::strtod(m_sString.c_str(), nullptr); }

bool CCString::boolValue() const {
  if (m_sString.empty()) {
    return false;
  }
  if (m_sString == "0" || m_sString == "false" || m_sString == "no") {
    return false;
  }
  return true;
}

bool CCString::initWithFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  m_sString = formatList(format, args);
  va_end(args);
  return true;
}

CCObject* CCString::copyWithZone(CCZone* pZone) { return new CCString(m_sString); }

bool CCString::isEqual(const CCObject* pObject) {
  const CCString* other = dynamic_cast<const CCString*>(pObject);
  return other && other->m_sString == m_sString;
}

CCString* CCString::create(const std::string& str) {
  CCString* pRet = new CCString(str);
  pRet->autorelease();
  return pRet;
}

CCString* CCString::createWithFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatList(format, args);
  va_end(args);
  return create(text);
}

CCString* CCString::createWithData(const unsigned char* pData, unsigned long nLen) {
  if (!pData) {
    return create("");
  }
  // The data may carry a terminating zero; the string stops there like a C string would.
  const char* begin = reinterpret_cast<const char*>(pData);
  size_t length = strnlen(begin, nLen);
  return create(std::string(begin, length));
}

NS_CC_END
