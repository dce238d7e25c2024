/*
 * Feeds a whole XML document to expat in one call and forwards its element and text events to the
 * delegate. Reading by file name loads the bytes and hands them to the in-memory parse, so both
 * routes share its checks and error text. A delegate must be set first, and its callbacks run
 * before parse returns.
 */
#include "gfx/CCSAXParser.h"

#include <cstdio>
#include <vector>

#include <expat.h>

#include "gfx/CCFileUtils.h"

namespace cocos2d {

namespace {

struct Context {
    CCSAXParser* parser;
    CCSAXDelegator* delegator;
};

void startThunk(void* user, const XML_Char* name, const XML_Char** atts) {
    auto* ctx = static_cast<Context*>(user);
    ctx->delegator->startElement(ctx->parser, name, atts);
}

void endThunk(void* user, const XML_Char* name) {
    auto* ctx = static_cast<Context*>(user);
    ctx->delegator->endElement(ctx->parser, name);
}

// expat does not null-terminate s, so the delegate must take exactly len bytes.
void textThunk(void* user, const XML_Char* s, int len) {
    auto* ctx = static_cast<Context*>(user);
    ctx->delegator->textHandler(ctx->parser, s, len);
}

}  // namespace

bool CCSAXParser::init(const char* encoding) {
    return true;
}

bool CCSAXParser::parse(const char* data, unsigned int length) {
    m_error.clear();
    if (!data || !m_delegator) {
        m_error = "no data or no delegate";
        return false;
    }
    XML_Parser xml = XML_ParserCreate("UTF-8");
    if (!xml) {
        m_error = "out of memory";
        return false;
    }
    // Can live on the stack because XML_Parse runs the handlers before it returns.
    Context ctx{this, m_delegator};
    XML_SetUserData(xml, &ctx);
    XML_SetElementHandler(xml, startThunk, endThunk);
    XML_SetCharacterDataHandler(xml, textThunk);
    bool ok = XML_Parse(xml, data, static_cast<int>(length), XML_TRUE) == XML_STATUS_OK;
    // The message is built before XML_ParserFree because the error code and line number are read
    // from the parser.
    if (!ok) {
        char line[160];
        std::snprintf(line, sizeof line, "%s at line %lu", XML_ErrorString(XML_GetErrorCode(xml)),
                      static_cast<unsigned long>(XML_GetCurrentLineNumber(xml)));
        m_error = line;
    }
    XML_ParserFree(xml);
    return ok;
}

bool CCSAXParser::parse(const char* filename) {
    std::vector<unsigned char> bytes = CCFileUtils::sharedFileUtils()->readFile(filename ? filename : "");
    // An empty file gives the same error as an unreadable one.
    if (bytes.empty()) {
        m_error = "cannot read file";
        return false;
    }
    return parse(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
}

}  // namespace cocos2d
