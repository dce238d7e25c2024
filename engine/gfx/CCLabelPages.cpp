/*
 * Packs many small label pictures into a few large shared textures. Each page is cut into
 * horizontal shelves of one height, and each shelf tracks its free spans; place finds or opens
 * room and uploads the pixels, and release hands the room back through the same Slot. The page
 * list is shared by all callers through one instance.
 */
#include "gfx/CCLabelPages.h"

#include <algorithm>
#include <cstring>

#include <GLES2/gl2.h>

#include "gfx/CCGLContext.h"
#include "gfx/CCTexture2D.h"
#include "gfx/ccGLStateCache.h"

namespace cocos2d {

namespace {
// Rounds up to a multiple of 4: 13 gives 16, and 16 stays 16.
int roundUp4(int v) { return (v + 3) & ~3; }
}  // namespace

CCLabelPages* CCLabelPages::shared() {
    static CCLabelPages pages;
    return &pages;
}

unsigned CCLabelPages::slotCount() const {
    unsigned n = 0;
    for (const Page& p : m_pages) n += p.live;
    return n;
}

// Cuts from the left of the first span wide enough: {0, 100} asked for 24 yields x = 0 and leaves
// {24, 76}. The spans stay sorted by x, which release relies on. *x is untouched on failure.
bool CCLabelPages::take(Shelf* shelf, int width, int* x) {
    for (auto it = shelf->free.begin(); it != shelf->free.end(); ++it) {
        if (it->width < width) continue;
        *x = it->x;
        it->x += width;
        it->width -= width;
        if (it->width == 0) shelf->free.erase(it);
        return true;
    }
    return false;
}

// Returns false, leaving *slot as it was, when the picture cannot be placed. If kBorder were 1, a
// 30 × 13 picture would take 32 × 16.
bool CCLabelPages::place(const unsigned char* rgba, int width, int height, Slot* slot) {
    const int spanWidth = roundUp4(width + 2 * kBorder), shelfHeight = roundUp4(height + 2 * kBorder);
    if (!m_enabled || !rgba || width <= 0 || height <= 0 || spanWidth > kPageSize || shelfHeight > kPageSize / 4)
        return false;
    if (!CCGLContext::ensure()) return false;
    Page* page = nullptr;
    Shelf* shelf = nullptr;
    int x = 0;
    // Looks for a shelf of exactly this height, then opens one above the others, before moving on
    // to the next page. Room in shelves of other heights is not used.
    for (Page& p : m_pages) {
        for (Shelf& s : p.shelves)
            if (s.height == shelfHeight && take(&s, spanWidth, &x)) {
                page = &p;
                shelf = &s;
                break;
            }
        if (page) break;
        if (p.top + shelfHeight <= kPageSize) {
            p.shelves.push_back({p.top, shelfHeight, {{0, kPageSize}}});
            p.top += shelfHeight;
            page = &p;
            shelf = &p.shelves.back();
            // Cannot fail: the new shelf is one free span of kPageSize, and wider requests were
            // turned away at the start.
            take(shelf, spanWidth, &x);
            break;
        }
    }
    if (!page) {
        auto* texture = new CCTexture2D();
        std::vector<unsigned char> clear(size_t(kPageSize) * kPageSize * 4, 0);
        if (!texture->initWithData(clear.data(), kCCTexture2DPixelFormat_RGBA8888, kPageSize, kPageSize,
                                   CCSizeMake(kPageSize, kPageSize))) {
            texture->release();
            return false;
        }
        // The flag covers the whole page, so the pixels given to place are taken as premultiplied.
        texture->setHasPremultipliedAlpha(true);
        // Programs reading the pages take whole texels and filter themselves.
        texture->setAliasTexParameters();
        m_pages.push_back({texture, {{0, shelfHeight, {{0, kPageSize}}}}, shelfHeight, 0});
        page = &m_pages.back();
        shelf = &page->shelves.back();
        take(shelf, spanWidth, &x);
    }
    // The slot with its border, so that stale pixels of a freed slot never show.
    std::vector<unsigned char> pixels(size_t(spanWidth) * shelfHeight * 4, 0);
    // Rows of the picture are packed tightly but land in wider rows: with a span of 32 and a
    // border of 1, the first starts at byte (32 + 1) * 4 = 132.
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels[(size_t(row + kBorder) * spanWidth + kBorder) * 4], rgba + size_t(row) * width * 4,
                    size_t(width) * 4);
    ccGLBindTexture2D(page->texture->getName());  // sends the draws held back first
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf->y, spanWidth, shelfHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    ++page->live;
    *slot = {page->texture, x + kBorder, shelf->y + kBorder, width, height, x, spanWidth, shelf->y};
    return true;
}

void CCLabelPages::release(Slot* held) {
    if (!held || !held->page) return;
    // Works on a copy and clears the caller's slot, so releasing that slot again does nothing.
    const Slot gone = *held;
    *held = Slot{};
    const Slot* slot = &gone;
    auto page = std::find_if(m_pages.begin(), m_pages.end(), [&](const Page& p) { return p.texture == slot->page; });
    if (page == m_pages.end()) return;
    auto shelf = std::find_if(page->shelves.begin(), page->shelves.end(), [&](const Shelf& s) { return s.y == slot->shelfY; });
    if (shelf == page->shelves.end()) return;
    // Back into the free spans, joined with its neighbours.
    auto& free = shelf->free;
    auto at = std::lower_bound(free.begin(), free.end(), slot->spanX, [](const Span& s, int x) { return s.x < x; });
    at = free.insert(at, {slot->spanX, slot->spanWidth});
    // Joins right, then left: with {0, 32} and {64, 36} free, returning {32, 32} gives {32, 68}
    // and then {0, 100}. Without this, wide pictures would stop fitting into an empty shelf.
    if (at + 1 != free.end() && at->x + at->width == (at + 1)->x) {
        at->width += (at + 1)->width;
        free.erase(at + 1);
    }
    if (at != free.begin() && (at - 1)->x + (at - 1)->width == at->x) {
        (at - 1)->width += at->width;
        free.erase(at);
    }
    --page->live;
    // Empty shelves at the top give their height back; an empty page goes.
    while (!page->shelves.empty() && page->shelves.back().free.size() == 1 && page->shelves.back().free[0].width == kPageSize) {
        // Stops at the first shelf still in use; an empty one beneath it stays and can serve
        // pictures of its own height.
        page->top = page->shelves.back().y;
        page->shelves.pop_back();
    }
    if (page->live == 0) {
        page->texture->release();
        m_pages.erase(page);
    }
}

}  // namespace cocos2d
