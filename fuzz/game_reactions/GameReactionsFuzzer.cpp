// Arbitrary bytes as the server's side of the stream, dispatched into the game's MessageHandler in
// a running world: the reactions, the windows they open, the map topology and the role lists.
// Between inputs the game's managers are dropped so one input's state cannot hide another's fault.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzWorld.h"
#include "GameStores.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "ext/CCBReader.h"
#include "net/DownlinkFrame.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"
#include "net/NetworkLogic.h"
#include "net/handlers/MessageHandler.h"

USING_NS_CC;
USING_NS_CC_EXT;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzworld::start();
    static MessageHandler* handler = new MessageHandler();
    std::vector<char> body;
    size_t off = 0;
    while (size - off >= downlink::kHeadSize) {
        downlink::Head h = downlink::parseHead(data + off);
        off += downlink::kHeadSize;
        if (h.bodyLength > downlink::kMaxBodyLength || h.bodyLength > size - off) break;
        body.assign(data + off, data + off + h.bodyLength);
        off += h.bodyLength;
        auto error = downlink::decodeBody(h.flag, body.data(), h.bodyLength, [](Message* raw) {
            std::unique_ptr<Message> m(raw);
            if (!NetworkLogic::needProcessIntime(m.get())) GameMessageFactory::handleMessage(m.get(), handler);
        });
        if (error != downlink::FrameError::None) break;
    }
    // The frames after the stream: scheduled reactions, windows opening, scene changes.
    CCDirector::sharedDirector()->stepFrames(2);
    gamestores::dropAll();
    CCBReader::clearLog();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
