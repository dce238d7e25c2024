#include "platform/account/HttpReq.h"

#include <cstring>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/ccMacros.h"
#include "ext/TransferPolicy.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
void sendRequest(CCHttpRequest::HttpRequestType type, const std::string& url, const char* body, unsigned int length,
                 CCObject* target, SEL_HttpResponse callback) {
    CCHttpRequest* request = new CCHttpRequest();
    request->setRequestType(type);
    request->setUrl(url.c_str());
    request->setResponseCallback(target, callback);
    if (body && length > 0) request->setRequestData(body, length);
    CCHttpClient::getInstance()->send(request);
    request->release();
}

// Account data goes only over https, or to this machine's own services.
bool refusedAsInsecure(const std::string& url, const char* what) {
    if (cocos2d::extension::isSecretSafeAddress(url)) return false;
    CCLog("[ERROR] HttpReq: %s not sent: %s is neither https nor this machine", what,
          cocos2d::extension::addressForLog(url).c_str());
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    AlertView::Instance()->show(HttpReq::insecureServerText().c_str());
    return true;
}
}  // namespace

std::string HttpReq::insecureServerText() {
    const char* text = Strings::shared()->strForKey("insecureServer");
    return text && *text ? text : "The server address is not secure (https is needed); nothing was sent.";
}

void HttpReq::sendGetReq(const std::string& url, CCObject* target, SEL_HttpResponse callback) {
    sendRequest(CCHttpRequest::kHttpGet, url, nullptr, 0, target, callback);
}

void HttpReq::sendPostReq(const std::string& url, const char* body, unsigned int length, CCObject* target,
                          SEL_HttpResponse callback) {
    sendRequest(CCHttpRequest::kHttpPost, url, body, length, target, callback);
}

bool HttpReq::sendUCGetReq(BaseHttpUCReq* request, CCObject* target, SEL_HttpResponse callback) {
    if (!request) return false;
    const std::string& base = Global::Instance()->getAccountCenterUrl();
    if (request->carriesAccountData() && refusedAsInsecure(base, "account request")) return false;
    std::string url = Global::Instance()->getAccountCenterUrl() + request->makeUrlParams();
    CCLog("request ==== %s\n", url.substr(0, url.find('?')).c_str());
    sendGetReq(url, target, callback);
    return true;
}

bool HttpReq::sendUCPostReq(BaseHttpUCReq* request, CCObject* target, SEL_HttpResponse callback) {
    if (!request) return false;
    const std::string& base = Global::Instance()->getAccountCenterUrl();
    if (request->carriesAccountData() && refusedAsInsecure(base, "account request")) return false;
    std::string full = Global::Instance()->getAccountCenterUrl() + request->makeUrlParams();
    size_t mark = full.find('?');
    std::string url = full.substr(0, mark);
    std::string body = mark == std::string::npos ? std::string() : full.substr(mark);
    // The body holds the parameters (passwords among them): it is never logged.
    CCLog("request ==== %s, %s", url.c_str(), "");
    sendPostReq(url, body.data(), static_cast<unsigned int>(body.size()), target, callback);
    return true;
}

bool HttpReq::sendSecretPostReq(const std::string& url, const std::string& body, CCObject* target,
                                SEL_HttpResponse callback) {
    if (refusedAsInsecure(url, "form")) return false;
    sendPostReq(url, body.data(), static_cast<unsigned int>(body.size()), target, callback);
    return true;
}

bool HttpReq::getHttpRes(CCHttpResponse* response, std::string& text) {
    if (!response) {
        text = Strings::shared()->strForKey("reqServerFail");
        return false;
    }
    if (!response->isSucceed()) {
        if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
        CCLog("response failed");
        CCLog("error buffer: %s", response->getErrorBuffer());
        text = Strings::shared()->strForKey("serverNoRes");
        return false;
    }
    const std::vector<char>* data = response->getResponseData();
    // The body is read as a C text: it ends at its first zero byte.
    const char* begin = data->data();
    const void* zero = data->empty() ? nullptr : std::memchr(begin, 0, data->size());
    size_t length = zero ? static_cast<const char*>(zero) - begin : data->size();
    text.assign(begin ? begin : "", length);
    return true;
}
