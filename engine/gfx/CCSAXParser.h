// Streaming XML reader: start, end and text callbacks to a delegate (text may arrive in pieces).
#pragma once
#include <string>

namespace cocos2d {

class CCSAXDelegator {
public:
    virtual ~CCSAXDelegator() = default;
    // atts is a null-terminated list of name, value pairs.
    virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
    virtual void endElement(void* ctx, const char* name) = 0;
    virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

class CCSAXParser {
public:
    CCSAXParser() = default;
    // Only UTF-8 documents are read.
    bool init(const char* encoding);
    void setDelegator(CCSAXDelegator* delegator) { m_delegator = delegator; }
    // False when the document is not well-formed; callbacks up to the fault have run.
    bool parse(const char* data, unsigned int length);
    bool parse(const char* filename);
    const std::string& lastError() const { return m_error; }

private:
    CCSAXDelegator* m_delegator = nullptr;
    std::string m_error;
};

}  // namespace cocos2d
