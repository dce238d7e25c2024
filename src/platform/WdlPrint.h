// The SDK kit's diagnostic print: printf-style into a 16384-byte buffer (a longer text is cut),
// then one line through the second printer when set, else the first, else standard output.
#pragma once

using WdlPrinter = void (*)(const char* format, ...);

// nullptr takes a printer back.
void INIT_WDL_PRINT(WdlPrinter printer);
void INIT_WDL_PRINT_2(WdlPrinter printer);

void WDL_Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, with the kit's prefix "wendrelSDK: " in front.
void _WDL_Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
