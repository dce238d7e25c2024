#include "ui/RichTextSupport.h"

#include <cstring>

#include "core/CCActionInterval.h"
#include "core/CCNode.h"
#include "core/CCProtocols.h"
#include "core/CCTouch.h"
#include "core/ccMacros.h"
#include "gfx/CCGLProgram.h"
#include "gfx/ccGLStateCache.h"
#include "gfx/ccShaders.h"

USING_NS_CC;

namespace richtext {
namespace {
constexpr const char* kStrokeProgram = "label_stroke";
constexpr int kShineTag = 100;

// Widens the glyphs' alpha along a short horizontal run of samples and darkens the rim, so
// text stays readable over any background.
const char* kStrokeFragment = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    vec2 step = vec2(0.0005, 0.01);
    vec4 base = texture2D(CC_Texture0, v_texCoord);
    float alpha = 30.0 * base.a * base.a * base.a;
    for (int i = -3; i <= 3; ++i) alpha += texture2D(CC_Texture0, v_texCoord + float(i) * step).a;
    if (alpha >= 0.9) alpha = min(alpha * 15.0, 1.0);
    vec3 colour = clamp(base.rgb + (alpha - 0.6), 0.0, 1.0);
    colour = colour * colour;
    gl_FragColor = v_fragmentColor * vec4(colour, alpha);
}
)";

CCGLProgram* strokeProgram() {
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    if (CCGLProgram* program = cache->programForKey(kStrokeProgram)) return program;
    CCGLProgram* program = new CCGLProgram();
    if (!program->initWithVertexShaderByteArray(ccPositionTextureColor_vert, kStrokeFragment)) {
        program->release();
        CCLog("shader program is null");
        return nullptr;
    }
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    if (!program->link()) {
        program->release();
        CCLog("shader program is null");
        return nullptr;
    }
    program->updateUniforms();
    cache->addProgram(program, kStrokeProgram);
    program->release();
    return cache->programForKey(kStrokeProgram);
}
}  // namespace

void addStroke(CCNode* node, bool multiLine) {
    if (!node || multiLine) return;
    const CCSize& size = node->getContentSize();
    if ((size.width <= 0 || size.height <= 0) && node->getChildrenCount() == 0) return;
    if (CCGLProgram* program = strokeProgram()) node->setShaderProgram(program);
}

bool isContainTouch(CCNode* node, CCTouch* touch) {
    if (!node || !touch) return false;
    CCPoint p = node->convertToNodeSpace(touch->getLocation());
    const CCSize& size = node->getContentSize();
    return CCRect(0, 0, size.width, size.height).containsPoint(p);
}

int makeSpriteShine(CCNode* node) {
    if (!node || !dynamic_cast<CCRGBAProtocol*>(node)) return -1;
    if (!node->isRunning() || node->getActionByTag(kShineTag)) return kShineTag;
    CCAction* shine = CCRepeatForever::create(CCSequence::createWithList(
        {CCFadeTo::create(0.5f, 255), CCDelayTime::create(0.2f), CCFadeTo::create(0.5f, 115), CCDelayTime::create(0.2f)}));
    shine->setTag(kShineTag);
    node->runAction(shine);
    return kShineTag;
}

void stopShineAction(CCNode* node) {
    CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(node);
    if (!rgba || !node->isRunning() || !node->getActionByTag(kShineTag)) return;
    rgba->setOpacity(255);
    node->stopActionByTag(kShineTag);
}

std::vector<std::string> clipStr(const std::string& text, const char* delimiters) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (delimiters && c != '\0' && std::strchr(delimiters, c)) {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

std::string neutraliseMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<': out += "\xEF\xBC\x9C"; break;  // U+FF1C
            case '>': out += "\xEF\xBC\x9E"; break;  // U+FF1E
            case '|': out += "\xEF\xBD\x9C"; break;  // U+FF5C
            default: out += c;
        }
    }
    return out;
}

bool isSafeImageName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '/' || name.back() == '/') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.' || c == '/';
        if (!ok) return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace richtext
