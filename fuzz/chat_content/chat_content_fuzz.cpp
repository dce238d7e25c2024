// Any bytes as received chat content: the filter must end, keep only the kinds an input bar
// composes, and be stable (its own output passes through unchanged).
#include <cstddef>
#include <cstdint>
#include <string>

#include "features/social/ChatManager.h"
#include "ui/TagParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string kept = ChatManager::sanitizeContent(content);
    for (const TagParser::Element& e : TagParser::parse(kept, "ffffff", 0)) {
        if (e.kind != "t" && e.kind != "i" && e.kind != "a") __builtin_trap();
    }
    if (ChatManager::sanitizeContent(kept) != kept) __builtin_trap();
    return 0;
}
