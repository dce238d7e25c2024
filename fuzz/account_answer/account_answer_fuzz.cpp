// Any answer text must leave every response with its defaults or the values read, never a crash
// (jsoncpp throws on deep nesting; wrongly typed keys must not reach its asserting accessors).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/account/HttpUCRequests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::unique_ptr<BaseHttpUCRes>> answers;
    answers.push_back(std::make_unique<HttpPlatformLoginRes>());
    answers.push_back(std::make_unique<HttpGetServerListRes>());
    answers.push_back(std::make_unique<HttpGetAppVersionRes>());
    answers.push_back(std::make_unique<HttpLoginRes>());
    answers.push_back(std::make_unique<HttpNewAccountRes>());
    answers.push_back(std::make_unique<HttpRegistUDIDRes>());
    answers.push_back(std::make_unique<HttpLoginThirdRes>());
    answers.push_back(std::make_unique<HttpSetEmailRes>());
    answers.push_back(std::make_unique<HttpSendEmailRestRes>());
    answers.push_back(std::make_unique<HttpGetOrderByOrderIdRes>());
    for (auto& answer : answers) answer->filterResData(text);
    (void)BaseHttpUCRes::leadingInt(text);
    (void)BaseHttpUCReq::urlEncode(text);
    return 0;
}
