// Any bytes as markup: parsing and laying out must end, never crash or over-read, and a text
// put in through a builder must come back as exactly one element.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/CCAutoreleasePool.h"
#include "gfx/CCFontMetrics.h"
#include "ui/TagParser.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CCFontMetrics::useFixed();
    if (size > 4096) return 0;
    // The first byte picks the width (0 to 255 points, so very narrow lines are covered).
    int width = size > 0 ? data[0] : 100;
    std::string text(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);

    TagParser::parse(text, "ffffff", 0);
    TagNode::create(width, text, (width & 1) != 0, (width & 2) ? 20 : 0, width / 3, "Arial", "ffffff");

    std::string built;
    TagParser::addText(built, ccc3(1, 2, 3), 20, text);
    TagParser::addNameText(built, ccc3(1, 2, 3), 20, 7, text, 1);
    if (!text.empty() && TagParser::parse(built, "ffffff", 0).size() != 2) __builtin_trap();

    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
