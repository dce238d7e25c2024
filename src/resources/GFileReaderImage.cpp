/*
 * Decodes the image at the reader's offset into a texture still waiting for makeGLTexture; a range
 * that does not fit gives null without setting the reader's error.
 */
#include "gfx/CCImage.h"
#include "resources/GFileReader.h"
#include "resources/GTexture.h"

GTexturePNG* GFileReader::readPNGImage(uint32_t length) {
    if (!m_data || length == 0 || length > remaining()) {
        cocos2d::CCLog("GFileReader: no image of %u bytes at offset %llu", length, (unsigned long long)m_offset);
        return nullptr;
    }
    cocos2d::CCImage* image = new cocos2d::CCImage();
    GTexturePNG* texture = nullptr;
    if (image->initWithImageData(m_data + m_offset, int(length))) {
        texture = new GTexturePNG();
        if (!texture->initWithImage(image)) {
            texture->release();
            texture = nullptr;
        }
    }
    // The texture holds its own reference or a converted copy by now.
    image->release();
    return texture;
}
