#include "platform/WdlPrint.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

constexpr size_t kPrintBuffer = 16384;
constexpr const char* kPrefix = "wendrelSDK: ";

std::atomic<WdlPrinter> g_printer{nullptr};
std::atomic<WdlPrinter> g_printer2{nullptr};
// Keeps lines from two threads from interleaving on standard output.
std::mutex g_stdoutMutex;

void emit(const char* prefix, const char* format, va_list args) {
    // Heap, not stack: Java threads and the HTTP worker print too, some with small stacks.
    std::string buffer(kPrintBuffer, '\0');
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    const char* text = buffer.c_str();
    WdlPrinter printer = g_printer2.load();
    if (!printer) printer = g_printer.load();
    if (printer) {
        printer("%s%s\n", prefix, text);
        return;
    }
    std::lock_guard<std::mutex> lock(g_stdoutMutex);
    std::fprintf(stdout, "%s%s\n", prefix, text);
    std::fflush(stdout);
}

}  // namespace

void INIT_WDL_PRINT(WdlPrinter printer) { g_printer.store(printer); }

void INIT_WDL_PRINT_2(WdlPrinter printer) { g_printer2.store(printer); }

void WDL_Print(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    emit("", format, args);
    va_end(args);
}

void _WDL_Print(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    emit(kPrefix, format, args);
    va_end(args);
}
