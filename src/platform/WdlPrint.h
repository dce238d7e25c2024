// The SDK kit's diagnostic print: printf-style, into a fixed buffer, to the log with the kit's
// prefix. A longer text is cut at the buffer.
#pragma once

void WDL_Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
