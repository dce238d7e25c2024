// Writes fuzz seeds of the downlink stream: every incoming message with its fields and lists filled.
// Usage: downlink_seeds <reactions folder> <session folder>
//
// The layouts are learnt from the client's own decoders rather than written out a second time: a
// body grows one read at a time, each read's width found by offering the decoder zero bytes until
// it gets past the end so far, and each read answered by the seed's style: a count of one to three,
// a text of a few or of hundreds of characters, or a number at the end of its type's range where
// the decoder takes one (a count it refuses gets a small one). The frames themselves are written
// with the scripted server's codec. For each message type the reactions folder gets a seed of each
// style in a scrambled frame (and all of one style in one compressed frame); the session folder gets
// the same with the clock byte after each frame, and runs of neighbouring types (a request's answers
// and notices sit together in the list) with the clock running between them.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "WireCodec.h"
#include "net/EmptyMessageHandler.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"

namespace {

struct Kind {
    const char* name;
    uint32_t type;
};

const Kind kKinds[] = {
#define X(NAME, TYPE, PROTOCOL, CALL) {#NAME, TYPE},
#include "net/IncomingMessages.def"
#undef X
};

// A body past this is finished with zeros (empty lists, zero numbers): the frame limit is far above.
constexpr size_t kBodyCap = 16 * 1024;
// Zero bytes behind a probe: enough for any count of a few elements to pass its check.
constexpr size_t kPadding = 4096;

struct Style {
    const char* name;
    uint8_t small8;
    uint16_t textLength;  // every 16-bit read is offered this first (a text's length or a number)
    uint32_t count;       // every 32-bit read is offered this when the extreme is refused
    bool extremes;
};

const Style kStyles[] = {
    {"filled", 1, 6, 2, false},
    {"long_texts", 2, 300, 3, false},
    {"extremes", 0x80, 0x7FFF, 1, true},
};

struct Outcome {
    bool good;
    uint32_t pos;
};

Outcome decode(uint32_t type, const wire::Bytes& body) {
    static EmptyMessageHandler handler;
    const wire::Bytes bytes = wire::message(type, 1, body);
    char* copy = static_cast<char*>(std::malloc(bytes.size()));
    std::memcpy(copy, bytes.data(), bytes.size());
    Message message(copy, static_cast<int>(bytes.size()));
    GameMessageFactory::handleMessage(&message, &handler);
    const ByteBuffer& in = message.getBuffer();
    // Positions count from the message's start; the body starts after its 12-byte head.
    return {in.good(), in.getPosition() >= 12 ? in.getPosition() - 12 : 0};
}

wire::Bytes padded(const wire::Bytes& body, size_t zeros) {
    wire::Bytes out = body;
    out.resize(out.size() + zeros, 0);
    return out;
}

// The width of the read at the body's end: the fewest zero bytes that let the decoder past it.
size_t widthAtEnd(uint32_t type, const wire::Bytes& body, size_t hint) {
    const size_t s = body.size();
    auto passes = [&](size_t t) {
        const Outcome o = decode(type, padded(body, t));
        return o.good || o.pos > s;
    };
    for (size_t t : {size_t{1}, size_t{2}, size_t{4}, size_t{8}}) {
        if (passes(t)) return t;
    }
    if (hint > 0 && passes(hint)) return hint;
    for (size_t t = 3; t <= kPadding; ++t) {
        if (passes(t)) return t;
    }
    return 0;
}

void putValue(wire::Bytes& b, size_t width, uint64_t value) {
    for (size_t i = width; i-- > 0;) b.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putText(wire::Bytes& b, size_t length) {
    static const std::string kText = "Field text, 野外文本 0123456789 ";
    for (size_t i = 0; i < length; ++i) b.push_back(static_cast<uint8_t>(kText[i % kText.size()]));
}

// True when the decoder takes `candidate` as the next read and carries on past it.
bool takes(uint32_t type, const wire::Bytes& body, const wire::Bytes& candidate) {
    wire::Bytes trial = body;
    wire::putBytes(trial, candidate);
    const Outcome o = decode(type, padded(trial, kPadding));
    return o.good || o.pos > trial.size();
}

wire::Bytes bodyFor(uint32_t type, const Style& style) {
    wire::Bytes body;
    size_t lastLength = 0;
    for (int reads = 0; reads < 20000; ++reads) {
        if (decode(type, body).good) return body;
        if (body.size() >= kBodyCap) break;
        const size_t width = widthAtEnd(type, body, lastLength);
        if (width == 0) break;
        std::vector<wire::Bytes> offers;
        auto offer = [&](size_t w, uint64_t v) {
            wire::Bytes b;
            putValue(b, w, v);
            offers.push_back(b);
        };
        lastLength = 0;
        if (width == 1) {
            offer(1, style.small8);
            offer(1, 1);
        } else if (width == 2) {
            offer(2, style.textLength);
            offer(2, 6);
        } else if (width == 4) {
            if (style.extremes) {
                offer(4, reads % 2 ? 0x7FFFFFFFu : 0x80000000u);
                offer(4, 0xFFFFFFFFu);
            }
            offer(4, style.count);
            offer(4, 1);
        } else if (width == 8) {
            if (style.extremes) {
                offer(8, reads % 2 ? 0x7FFFFFFFFFFFFFFFull : 0x8000000000000000ull);
                offer(8, 0xFFFFFFFFFFFFFFFFull);
            }
            offer(8, 2);
        } else {
            wire::Bytes text;
            putText(text, width);
            offers.push_back(text);
        }
        offers.push_back(wire::Bytes(width, 0));
        bool placed = false;
        for (const wire::Bytes& candidate : offers) {
            if (!takes(type, body, candidate)) continue;
            wire::putBytes(body, candidate);
            placed = true;
            break;
        }
        if (!placed) break;
        if (width == 2) lastLength = (size_t{body[body.size() - 2]} << 8) | body.back();
    }
    // Unfinished (too large or a read no offer satisfies): zeros end every list and text.
    wire::Bytes finished = padded(body, kPadding);
    return decode(type, finished).good ? finished : wire::Bytes();
}

void write(const std::string& path, const wire::Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The decoders warn about every message the probes end; none of it is news here.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        m_saved = ::dup(2);
        if (std::FILE* null = std::fopen("/dev/null", "w")) {
            ::dup2(::fileno(null), 2);
            std::fclose(null);
        }
    }
    ~QuietStderr() {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }

private:
    int m_saved = -1;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <reactions folder> <session folder>\n", argv[0]);
        return 2;
    }
    const std::string reactions = argv[1];
    const std::string session = argv[2];
    constexpr size_t kinds = sizeof kKinds / sizeof kKinds[0];
    size_t written = 0, empty = 0;
    std::vector<std::vector<wire::Bytes>> messages(std::size(kStyles), std::vector<wire::Bytes>(kinds));
    {
        QuietStderr quiet;
        for (size_t st = 0; st < std::size(kStyles); ++st) {
            for (size_t k = 0; k < kinds; ++k) {
                const wire::Bytes body = bodyFor(kKinds[k].type, kStyles[st]);
                if (body.empty() && !decode(kKinds[k].type, body).good) {
                    ++empty;
                    continue;
                }
                messages[st][k] = wire::message(kKinds[k].type, static_cast<int32_t>(k + 1), body);
            }
        }
    }
    for (size_t st = 0; st < std::size(kStyles); ++st) {
        const std::string style = kStyles[st].name;
        wire::Bytes block;
        for (size_t k = 0; k < kinds; ++k) {
            const wire::Bytes& message = messages[st][k];
            if (message.empty()) continue;
            const wire::Bytes frame = wire::xorFrame(static_cast<uint8_t>(1 + k % 250), message);
            const std::string name = style + "_" + kKinds[k].name;
            write(reactions + "/" + name, frame);
            wire::Bytes stepped = frame;
            stepped.push_back(static_cast<uint8_t>(k % 4));
            write(session + "/" + name, stepped);
            if (block.size() + message.size() < 1024 * 1024) wire::putBytes(block, message);
            written += 2;
        }
        write(reactions + "/" + style + "_every_type_one_zlib_frame", wire::zlibFrame(block));
        // Runs of four neighbours, a few frames of the clock after each.
        for (size_t k = 0; k + 4 <= kinds; k += 2) {
            wire::Bytes run;
            for (size_t j = k; j < k + 4; ++j) {
                if (messages[st][j].empty()) continue;
                wire::putBytes(run, wire::xorFrame(static_cast<uint8_t>(1 + j % 250), messages[st][j]));
                run.push_back(static_cast<uint8_t>(j % 4));
            }
            write(session + "/" + style + "_run_" + kKinds[k].name, run);
            ++written;
        }
    }
    std::printf("downlink_seeds: %zu seeds, %zu message layouts not learnt\n", written, empty);
    return 0;
}
