#include "platform/WdlPrint.h"

#include <cstdarg>
#include <cstdio>

#include "core/ccMacros.h"

namespace {
constexpr size_t kPrintBuffer = 1024;
}

void WDL_Print(const char* format, ...) {
    if (!format) return;
    char buffer[kPrintBuffer];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    cocos2d::CCLog("[WDL] %s", buffer);
}
