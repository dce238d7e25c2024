#include "platform/account/HttpReq.h"

#include <cstring>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/ccMacros.h"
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
}  // namespace

void HttpReq::sendGetReq(const std::string& url, CCObject* target, SEL_HttpResponse callback) {
    sendRequest(CCHttpRequest::kHttpGet, url, nullptr, 0, target, callback);
}

void HttpReq::sendPostReq(const std::string& url, const char* body, unsigned int length, CCObject* target,
                          SEL_HttpResponse callback) {
    sendRequest(CCHttpRequest::kHttpPost, url, body, length, target, callback);
}

void HttpReq::sendUCGetReq(BaseHttpUCReq* request, CCObject* target, SEL_HttpResponse callback) {
    if (!request) return;
    std::string url = Global::Instance()->getAccountCenterUrl() + request->makeUrlParams();
    CCLog("request ==== %s\n", url.substr(0, url.find('?')).c_str());
    sendGetReq(url, target, callback);
}

void HttpReq::sendUCPostReq(BaseHttpUCReq* request, CCObject* target, SEL_HttpResponse callback) {
    if (!request) return;
    std::string full = Global::Instance()->getAccountCenterUrl() + request->makeUrlParams();
    size_t mark = full.find('?');
    std::string url = full.substr(0, mark);
    std::string body = mark == std::string::npos ? std::string() : full.substr(mark);
    // The body holds the parameters (passwords among them): it is never logged.
    CCLog("request ==== %s, %s", url.c_str(), "");
    sendPostReq(url, body.data(), static_cast<unsigned int>(body.size()), target, callback);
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
