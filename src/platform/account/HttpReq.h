// Sends account-centre and update-service requests through the engine's HTTP client and checks
// their answers. Callbacks run on the main thread; the target is kept alive until then.
#pragma once
#include <string>

#include "ext/CCHttpClient.h"
#include "platform/account/BaseHttpUC.h"

class HttpReq {
public:
    static void sendGetReq(const std::string& url, cocos2d::CCObject* target,
                           cocos2d::extension::SEL_HttpResponse callback);
    static void sendPostReq(const std::string& url, const char* body, unsigned int length, cocos2d::CCObject* target,
                            cocos2d::extension::SEL_HttpResponse callback);
    // Base address (config "server") + the request's tail, by GET. A request that carries a
    // password, token or account id is sent only to an https or loopback base; any other base is
    // refused: false, nothing sent, the "insecureServer" alert shown and the base address logged.
    static bool sendUCGetReq(BaseHttpUCReq* request, cocos2d::CCObject* target,
                             cocos2d::extension::SEL_HttpResponse callback);
    // The same text split at its first "?": the part before is the URL, the rest ("?" included)
    // the body, which is the form the account centre takes.
    static bool sendUCPostReq(BaseHttpUCReq* request, cocos2d::CCObject* target,
                              cocos2d::extension::SEL_HttpResponse callback);

    // Sends `body` by POST to `url` when it is an https or loopback address; otherwise refuses it as
    // above. For the services that take account data outside the account centre (feedback).
    static bool sendSecretPostReq(const std::string& url, const std::string& body, cocos2d::CCObject* target,
                                  cocos2d::extension::SEL_HttpResponse callback);

    // The string table's "insecureServer", or a plain text when the table lacks it.
    static std::string insecureServerText();

    // True with the body as text; false with the string table's "reqServerFail" (no answer
    // object) or "serverNoRes" (the transfer or the status failed).
    static bool getHttpRes(cocos2d::extension::CCHttpResponse* response, std::string& text);
};
