// Any answer bytes must give a packet (or none) and beans that write valid JSON back, never a
// crash; the redaction used on every logged answer must take any bytes as well.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdkkit/KitText.h"
#include "platform/sdkkit/WendrelNotify.h"
#include "platform/sdkkit/wdl_NetSystem.h"

namespace {

void quiet(const std::string&, void*) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sp_platform::setKitPrinter(quiet, nullptr);
    static http_net::wdl_NetSystem net;
    std::vector<char> bytes(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size);
    bytes.push_back('\0');
    std::unique_ptr<http_net::DATA_PACK> pack = net.parse(bytes);
    if (!pack) __builtin_trap();
    if (pack->bean) {
        if (pack->packetId != 1 && pack->packetId != 3 && pack->packetId != 9 && pack->packetId != 11) __builtin_trap();
        bool ok = false;
        sp_platform::parseJsonText(pack->bean->toJsonString(), &ok);
        if (!ok) __builtin_trap();
    }
    std::string text(reinterpret_cast<const char*>(data), size);
    sp_platform::redactSecrets(text);
    sp_platform::AndroidNotifyCallBack notify(text);
    (void)notify;
    return 0;
}
