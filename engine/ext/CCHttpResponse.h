// The answer to a CCHttpRequest, delivered on the main thread.
#pragma once
#include <string>
#include <vector>

#include "ext/CCHttpRequest.h"

// Carries one result to the callbacks, together with the request it answers. CCHttpClient fills it
// through the setters before calling anyone, and its reference to the request keeps
// getHttpRequest() valid for as long as the response lives.
NS_CC_BEGIN
namespace extension {

class CCHttpResponse : public CCObject {
public:
    explicit CCHttpResponse(CCHttpRequest* request);
    ~CCHttpResponse() override;

    CCHttpRequest* getHttpRequest() const { return request_; }
    bool isSucceed() const { return succeed_; }
    // Points into the response, so copy the bytes to keep them longer. They are not
    // zero-terminated by this class.
    std::vector<char>* getResponseData() { return &data_; }
    std::vector<char>* getResponseHeader() { return &header_; }
    int getResponseCode() const { return code_; }
    const char* getErrorBuffer() const { return error_.c_str(); }

    void setSucceed(bool value) { succeed_ = value; }
    void setResponseData(std::vector<char> data) { data_ = std::move(data); }
    void setResponseHeader(std::vector<char> header) { header_ = std::move(header); }
    void setResponseCode(int code) { code_ = code; }
    // Null is stored as an empty string, so getErrorBuffer() never returns null.
    void setErrorBuffer(const char* text) { error_ = text ? text : ""; }

private:
    CCHttpRequest* request_;
    bool succeed_ = false;
    std::vector<char> data_;
    std::vector<char> header_;
    int code_ = 0;
    std::string error_;
};

}  // namespace extension
NS_CC_END
