// Arbitrary bytes as the server's side of the stream: frame heads and bodies,
// unscrambling or inflation, splitting, the time-sync answer and dispatch into
// every decoder that exists.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "net/DownlinkFrame.h"
#include "net/EmptyMessageHandler.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"
#include "net/NetworkLogic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static EmptyMessageHandler handler;
    // The inflater is one per thread and lives as long as it; made before the first input, the
    // first compressed frame is not taken for a leak of its input.
    static const bool inflaterReady = [] {
        // A raw length, then a stream that does not inflate: the inflater is made on the way.
        const char body[6] = {0, 0, 0, 12, 0x78, 0x01};
        downlink::decodeBody(0, body, sizeof body, [](Message* m) { delete m; });
        return true;
    }();
    (void)inflaterReady;
    std::vector<char> body;
    size_t off = 0;
    while (size - off >= downlink::kHeadSize) {
        downlink::Head h = downlink::parseHead(data + off);
        off += downlink::kHeadSize;
        // The receive thread drops the link on any of these; so does the fuzzer.
        if (h.bodyLength > downlink::kMaxBodyLength || h.bodyLength > size - off) {
            break;
        }
        body.assign(data + off, data + off + h.bodyLength);
        off += h.bodyLength;
        auto error = downlink::decodeBody(h.flag, body.data(), h.bodyLength, [](Message* raw) {
            std::unique_ptr<Message> m(raw);
            if (!NetworkLogic::needProcessIntime(m.get())) {
                GameMessageFactory::handleMessage(m.get(), &handler);
            }
        });
        if (error != downlink::FrameError::None) {
            break;
        }
    }
    return 0;
}
