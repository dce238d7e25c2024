// Shared pages for the pictures of labels drawn in texels (the name plates): each picture sits
// in a slot with a border of clear texels, so that consecutive plates share one texture and
// batch into one draw. Slots are freed with their label and reused; emptied pages are dropped.
#pragma once
#include <vector>

namespace cocos2d {

class CCTexture2D;

class CCLabelPages {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kBorder = 2;

    struct Slot {
        CCTexture2D* page = nullptr;  // held by the pages while the slot lives
        int x = 0, y = 0;             // the picture's first texel (top row first)
        int width = 0, height = 0;    // the picture
        int spanX = 0, spanWidth = 0, shelfY = 0;  // the slot with its border
    };

    static CCLabelPages* shared();

    // Off, labels keep textures of their own (the plain path).
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

    // Writes a premultiplied RGBA picture (top row first) into a free slot, its border cleared;
    // false when the pages are off, it is too big for a page or there is no GL.
    bool place(const unsigned char* rgba, int width, int height, Slot* slot);
    void release(Slot* slot);

    unsigned pageCount() const { return unsigned(m_pages.size()); }
    unsigned slotCount() const;

private:
    struct Span {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Span> free;  // by x, never touching
    };
    struct Page {
        CCTexture2D* texture = nullptr;
        std::vector<Shelf> shelves;  // by y
        int top = 0;
        unsigned live = 0;
    };
    static bool take(Shelf* shelf, int width, int* x);
    std::vector<Page> m_pages;
    bool m_enabled = true;
};

}  // namespace cocos2d
