// One HTTP request: method, URL, headers, body, tag and the callback that gets its answer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/CCObject.h"

// Holds what a caller wants sent and whom to tell, as a reference-counted object that CCHttpClient
// reads when the request is sent. The caller fills it through the setters and passes it to send(),
// which copies the type, URL, headers and body into a job. Later changes to those do not affect
// that job, but the target, selector and callback are read only at delivery.
NS_CC_BEGIN
namespace extension {

class CCHttpClient;
class CCHttpResponse;
typedef void (CCObject::*SEL_HttpResponse)(CCHttpClient* client, CCHttpResponse* response);
// The cast turns a member of a derived class into a CCObject member pointer, so the target given
// with it must really be an object of that class.
#define httpresponse_selector(_SELECTOR) (cocos2d::extension::SEL_HttpResponse)(&_SELECTOR)

class CCHttpRequest : public CCObject {
public:
    typedef enum {
        kHttpGet,
        kHttpPost,
        kHttpPut,
        kHttpDelete,
        kHttpUnkown,
    } HttpRequestType;

    CCHttpRequest() = default;
    ~CCHttpRequest() override;

    void setRequestType(HttpRequestType type) { type_ = type; }
    HttpRequestType getRequestType() const { return type_; }
    void setUrl(const char* url) { url_ = url ? url : ""; }
    const char* getUrl() const { return url_.c_str(); }
    void setRequestData(const char* buffer, unsigned int len);
    // Null for an empty body; the pointer holds only until the next setRequestData().
    char* getRequestData() { return data_.empty() ? nullptr : data_.data(); }
    int getRequestDataSize() const { return static_cast<int>(data_.size()); }
    void setTag(const char* tag) { tag_ = tag ? tag : ""; }
    const char* getTag() const { return tag_.c_str(); }
    // Stored as given and never freed here; its owner must keep it alive.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    std::vector<std::string> getHeaders() const { return headers_; }

    // The target is retained until the answer is delivered, so it cannot vanish in between.
    void setResponseCallback(CCObject* target, SEL_HttpResponse selector);
    // A plain callback, called after the target's (when both are set).
    void setResponseCallback(std::function<void(CCHttpClient*, CCHttpResponse*)> callback) {
        callback_ = std::move(callback);
    }
    CCObject* getTarget() const { return target_; }
    SEL_HttpResponse getSelector() const { return selector_; }
    const std::function<void(CCHttpClient*, CCHttpResponse*)>& getCallback() const { return callback_; }

private:
    HttpRequestType type_ = kHttpUnkown;
    std::string url_;
    std::vector<char> data_;
    std::string tag_;
    void* userData_ = nullptr;
    std::vector<std::string> headers_;
    // Holds a reference, given up when another target is set or the request is destroyed.
    CCObject* target_ = nullptr;
    SEL_HttpResponse selector_ = nullptr;
    std::function<void(CCHttpClient*, CCHttpResponse*)> callback_;
};

}  // namespace extension
NS_CC_END
