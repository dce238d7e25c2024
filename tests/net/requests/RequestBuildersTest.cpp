// Request builders: frame header, sequence numbers and body bytes. Expected bytes are
// written out here by hand (or by the small big-endian encoder below, which shares nothing
// with ByteBuffer), never taken from the code under test.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "net/GameMessageFactory.h"
#include "net/Message.h"
#include "net/messages/PresenceMessages.h"
#include "net/messages/RechargeVipMessages.h"
#include "net/messages/SocialMessages.h"
#include "net/requests/RequestWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;
using GMF = GameMessageFactory;

// One sent frame after unscrambling.
struct Frame {
    // First byte of the frame. It is sent as it is, and every byte after it is xored with it.
    uint8_t key = 0;
    // Length as written in the frame. It leaves out the key byte, so it is one less than
    // declaredLength.
    uint32_t lengthField = 0;
    uint32_t type = 0;
    int32_t seq = 0;
    // Plain bytes from offset 13 on; empty for a request without fields.
    Bytes body;
    Bytes raw; // as it goes on the wire
    uint32_t declaredLength = 0; // Message::getLength()
};

// Does no bounds check, so b must hold at least at + 4 bytes. unwrap makes sure of 13 before it
// reads at offsets 1, 5 and 9.
uint32_t be32(const Bytes& b, size_t at)
{
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}

// Takes the message over, as the send queue would.
Frame unwrap(Message* message)
{
    // Owned from the first line, so the message is freed on the early return as well.
    std::unique_ptr<Message> owned(message);
    Frame f;
    EXPECT_NE(message, nullptr);
    // 13 is the smallest frame: 1 key byte and 4 bytes each for length, type and sequence number.
    // A shorter one gives back an empty Frame, and the failure is recorded here.
    if (message == nullptr || message->getData() == nullptr || message->getLength() < 13) {
        ADD_FAILURE() << "no complete frame";
        return f;
    }
    f.declaredLength = static_cast<uint32_t>(message->getLength());
    const auto* data = reinterpret_cast<const uint8_t*>(message->getData());
    // The bytes are copied because the message is freed when this function returns.
    f.raw.assign(data, data + f.declaredLength);
    Bytes plain = f.raw;
    f.key = plain[0];
    // Starts at 1 because the key byte itself is not scrambled. With key 0x21 a wire byte of 0x2D
    // becomes 0x0C.
    for (size_t i = 1; i < plain.size(); ++i) {
        plain[i] ^= f.key;
    }
    f.lengthField = be32(plain, 1);
    f.type = be32(plain, 5);
    f.seq = static_cast<int32_t>(be32(plain, 9));
    f.body.assign(plain.begin() + 13, plain.end());
    // The message's own type and number must agree with the bytes, since other code may read
    // either.
    EXPECT_EQ(static_cast<uint32_t>(message->getType()), f.type);
    EXPECT_EQ(message->getSeqNum(), f.seq);
    // For example, a frame of 17 bytes carries 16 in this field.
    EXPECT_EQ(f.lengthField, f.declaredLength - 1) << "length field counts the bytes after the key";
    return f;
}

// Pins the frame key for one test and restores the clock-seeded generator after it.
class PinnedKey {
public:
    explicit PinnedKey(Message::KeySource source) { Message::setKeySource(source); }
    // Runs also when an ASSERT leaves the test early. It restores the default source and not an
    // earlier pinned one, so two pins should not be nested.
    ~PinnedKey() { Message::setKeySource(nullptr); }
};

// Bodies are compared as text so that a failure prints readable bytes.
std::string hex(const Bytes& b)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (uint8_t c : b) {
        // High half first: 0x2A gives 2 and 10, written as "2A".
        s += digits[c >> 4];
        s += digits[c & 15];
        s += ' ';
    }
    return s;
}

// ---- an independent big-endian encoder for the sample arguments ----

void enc(Bytes& out, int8_t v) { out.push_back(static_cast<uint8_t>(v)); }
// Converted to unsigned first, so the shift works on the plain bit pattern: -2 is 0xFFFE and goes
// out as FF FE.
void enc(Bytes& out, int16_t v)
{
    auto u = static_cast<uint16_t>(v);
    out.push_back(uint8_t(u >> 8));
    out.push_back(uint8_t(u));
}
void enc(Bytes& out, int32_t v)
{
    auto u = static_cast<uint32_t>(v);
    // Highest byte first. The cast keeps the low eight bits of each shifted value, so 0x01020304
    // gives 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(uint8_t(u >> shift));
    }
}
void enc(Bytes& out, int64_t v)
{
    auto u = static_cast<uint64_t>(v);
    for (int shift = 56; shift >= 0; shift -= 8) {
        out.push_back(uint8_t(u >> shift));
    }
}
// The count is in bytes, not characters: one three-byte character is written as 00 03 and its
// three bytes. The samples are short, so the count fits easily.
void enc(Bytes& out, const std::string& s)
{
    enc(out, static_cast<int16_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}
// Both fields are strings, even when they hold digits: {"1", "90"} gives 00 01 '1' 00 02 '9' '0'.
void enc(Bytes& out, const GMF::MailAttachment& a)
{
    enc(out, a.kind);
    enc(out, a.id);
}
void enc(Bytes& out, const GMF::ActivityQuery& a)
{
    enc(out, a.key);
    enc(out, a.activityType);
    enc(out, a.typeValue);
}
// Only the text and the first value travel. makeOrder fills the other fields with non-zero values,
// so a builder that wrote them would fail the body comparison.
void enc(Bytes& out, const PlayerRechargeOrderInfo& o)
{
    enc(out, o.orderText);
    enc(out, o.value1);
}

PlayerRechargeOrderInfo makeOrder(const std::string& text, int8_t value)
{
    PlayerRechargeOrderInfo o;
    o.orderText = text;
    o.value1 = value;
    o.value2 = 600; // the record form's fields stay off the wire
    o.time = 1;
    return o;
}
// A four-byte count, then each element by its own overload. The overloads for plain numbers and
// strings must stay above this template: lookup for those types finds only what is declared before
// it.
template <class T>
void enc(Bytes& out, const std::vector<T>& list)
{
    enc(out, static_cast<int32_t>(list.size()));
    for (const T& e : list) {
        enc(out, e);
    }
}
// Each of the three lists carries its own four-byte count, so nothing in the encoding ties their
// lengths together.
void enc(Bytes& out, const MoveTrace4Client& t)
{
    enc(out, t.roleType);
    enc(out, t.roleId);
    enc(out, t.arrivalTime);
    enc(out, t.segmentLengths);
    enc(out, t.xs);
    enc(out, t.ys);
}
// Channel, text, target and head are the whole message on the wire, in this order.
void enc(Bytes& out, const ChatMsg& m)
{
    enc(out, m.getChannel());
    enc(out, m.getContent());
    enc(out, m.getTargetId());
    enc(out, m.getSendHeadId());
}
void enc(Bytes& out, const VoiceMessage& v)
{
    enc(out, v.channel);
    enc(out, v.text2);
    // The voice bytes have a four-byte count, unlike strings with their two-byte one: three bytes
    // are written as 00 00 00 03 and then the data.
    enc(out, static_cast<int32_t>(v.voiceData.size()));
    out.insert(out.end(), v.voiceData.begin(), v.voiceData.end());
    enc(out, v.byte1);
    enc(out, v.value1);
    enc(out, v.byte2);
}

// The relation between the lists is left to the caller. The golden frame passes one length for two
// points, while sample passes three values in each list.
MoveTrace4Client makeTrace(int8_t kind, int32_t id, int64_t arrival, std::vector<int16_t> lengths,
                           std::vector<int16_t> xs, std::vector<int16_t> ys)
{
    MoveTrace4Client t;
    t.roleType = kind;
    t.roleId = id;
    t.arrivalTime = arrival;
    t.segmentLengths = std::move(lengths);
    t.xs = std::move(xs);
    t.ys = std::move(ys);
    t.startTime = 0x7777; // never sent
    return t;
}

ChatMsg makeChat(int8_t channel, const std::string& text, int32_t target, int8_t head)
{
    ChatMsg m;
    m.setChannel(channel);
    m.setContent(text);
    m.setTargetId(target);
    m.setSendHeadId(head);
    // Fields the server fills in itself; none of them goes on the wire.
    m.setSenderId(99);
    m.setSenderName("me");
    m.setVipLevel(3);
    return m;
}

// The parameter names tell what the plainly numbered fields are used for here: byte1 takes the
// duration, value1 the target, byte2 the head and text2 the format.
VoiceMessage makeVoice(int8_t channel, const std::string& format, const std::string& data, int8_t duration,
                       int32_t target, int8_t head)
{
    VoiceMessage v;
    v.channel = channel;
    v.text2 = format;
    v.voiceData = data;
    v.byte1 = duration;
    v.value1 = target;
    v.byte2 = head;
    // These three fields are not encoded by enc, so a builder that sent one of them would produce
    // a longer body than expected.
    v.soundId = 5;
    v.senderName = "me";
    v.text3 = "said";
    return v;
}

// Sample value of the k-th parameter: distinct per position, so two fields written in
// the wrong order show up; odd positions are negative where the width allows.
template <class T>
T sample(int k)
{
    // Position 1 gives -11 and position 2 gives 12.
    if constexpr (std::is_same_v<T, int8_t>) {
        return static_cast<int8_t>(k % 2 ? -(10 + k) : 10 + k);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        // The two bytes differ, so a swapped byte order shows: position 1 is -0x1201, sent as ED
        // FF.
        return static_cast<int16_t>(k % 2 ? -(0x1200 + k) : 0x1200 + k);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return k % 2 ? -(0x01020300 + k) : 0x01020300 + k;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return k % 2 ? -(0x0102030405060700LL + k) : 0x0102030405060700LL + k;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // The text ends in one three-byte character, so its byte count differs from its character
        // count: "f0" and the character make five bytes.
        return "f" + std::to_string(k) + "\xE4\xB8\xAD";
    } else if constexpr (std::is_same_v<T, GMF::MailAttachment>) {
        return GMF::MailAttachment{"k" + std::to_string(k), "id" + std::to_string(k)};
    } else if constexpr (std::is_same_v<T, GMF::ActivityQuery>) {
        // The key is k - 1, which makes it -1 at position 0 and covers a negative number there.
        return GMF::ActivityQuery{k - 1, static_cast<int8_t>(k), "t" + std::to_string(k)};
    } else if constexpr (std::is_same_v<T, PlayerRechargeOrderInfo>) {
        return makeOrder("o" + std::to_string(k), static_cast<int8_t>(-k));
    } else if constexpr (std::is_same_v<T, MoveTrace4Client>) {
        // The three lists start at k, k + 3 and k + 6. With three elements each, no value is
        // shared, so swapped lists are noticed.
        return makeTrace(sample<int8_t>(k), sample<int32_t>(k + 1), sample<int64_t>(k + 2),
                         sample<std::vector<int16_t>>(k), sample<std::vector<int16_t>>(k + 3),
                         sample<std::vector<int16_t>>(k + 6));
    } else if constexpr (std::is_same_v<T, ChatMsg>) {
        return makeChat(sample<int8_t>(k), sample<std::string>(k + 1), sample<int32_t>(k + 2),
                        sample<int8_t>(k + 3));
    } else if constexpr (std::is_same_v<T, VoiceMessage>) {
        // The data contains a zero byte, so its length is given explicitly. A builder that stopped
        // at the zero would send one byte in place of three.
        return makeVoice(sample<int8_t>(k), sample<std::string>(k + 1), std::string("\x01\x00\xFF", 3),
                         sample<int8_t>(k + 2), sample<int32_t>(k + 3), sample<int8_t>(k + 4));
    } else {
        using E = typename T::value_type;
        // What is left must be a list type with a value_type; another parameter type does not
        // compile until it gets a branch of its own. Lists get three elements with neighbouring
        // positions.
        return T{sample<E>(k), sample<E>(k + 1), sample<E>(k + 2)};
    }
}

// Result of one builder call: the frame as sent, the body it should have had, and the sequence
// counter on both sides of the call.
struct Exercised {
    Frame frame;
    Bytes expectedBody;
    int32_t counterBefore = 0;
    int32_t counterAfter = 0;
    bool takesSequence = false;
    // Holds a value only when takesSequence is true; otherwise it stays 0 and must not be
    // compared.
    int32_t givenSequence = 0;
};

// Calls a builder with sample arguments and encodes the same arguments independently.
template <class... Args, size_t... I>
Exercised exerciseImpl(Message* (*builder)(Args...), std::index_sequence<I...>, bool takesSequence)
{
    // Decay turns reference parameters into values owned by the tuple, so the same arguments can
    // be encoded here and then passed to the builder.
    std::tuple<std::decay_t<Args>...> args{sample<std::decay_t<Args>>(static_cast<int>(I))...};
    Exercised e;
    e.takesSequence = takesSequence;
    // A sequence argument goes into the frame's header and not into the body, so encoding starts
    // with the second argument when there is one.
    size_t first = takesSequence ? 1 : 0;
    ((I >= first ? enc(e.expectedBody, std::get<I>(args)) : void()), ...);
    // A builder without parameters has no first element, and asking for its type would not
    // compile.
    if constexpr (sizeof...(Args) > 0) {
        // The type test has to be at compile time because a string or a record cannot be assigned
        // to the number. Whether a sequence is taken is known only at run time, hence the plain
        // test inside.
        if constexpr (std::is_same_v<std::tuple_element_t<0, decltype(args)>, int32_t>) {
            if (takesSequence) {
                e.givenSequence = std::get<0>(args);
            }
        }
    }
    // Read directly around the builder call, so the difference of the two values belongs to that
    // call alone.
    e.counterBefore = GMF::peekSequence();
    e.frame = unwrap(std::apply(builder, args));
    e.counterAfter = GMF::peekSequence();
    return e;
}

template <class... Args>
Exercised exercise(Message* (*builder)(Args...), bool takesSequence)
{
    return exerciseImpl(builder, std::index_sequence_for<Args...>{}, takesSequence);
}

// These three take the sequence number as their first parameter. GET_LAST_RECHARGE_INFO_RES is a
// reply too, but its only parameter is its list, so it is numbered by the counter like a request.
bool takesSequenceArgument(const std::string& name)
{
    return name == "TIME_SYNC_RES" || name == "RELIVE_OPERATE_RES" || name == "NOTIFY_TRANSACTION_RES";
}

// Field shape of a parameter type, in the letters of request_fields.txt.
template <class T>
std::string shapeOf()
{
    // One letter per width: b is 8 bits, h 16, i 32, l 64, and s is a string. Brackets mark a list
    // and braces a record.
    if constexpr (std::is_same_v<T, int8_t>) {
        return "b";
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return "h";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "i";
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return "l";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "s";
    } else if constexpr (std::is_same_v<T, GMF::MailAttachment>) {
        return "{s,s}";
    } else if constexpr (std::is_same_v<T, GMF::ActivityQuery>) {
        return "{i,b,s}";
    } else if constexpr (std::is_same_v<T, PlayerRechargeOrderInfo>) {
        return "{s,b}";
    } else if constexpr (std::is_same_v<T, MoveTrace4Client>) {
        // No braces here: the trace's fields stand in the request's own row, so MOVETRACE_REQ
        // comes out as b,i,l,[h],[h],[h],h,l.
        return "b,i,l,[h],[h],[h]";
    } else if constexpr (std::is_same_v<T, ChatMsg>) {
        return "b,s,i,b";
    } else if constexpr (std::is_same_v<T, VoiceMessage>) {
        // The voice data appears as a list of bytes, matching its four-byte count.
        return "b,s,[b],b,i,b";
    } else {
        // Calls itself for the element type, so a list of mail attachments becomes [{s,s}].
        return "[" + shapeOf<typename T::value_type>() + "]";
    }
}

template <class... Args>
std::string signatureShape(Message* (*)(Args...), bool takesSequence)
{
    // Only the parameter types are used; the builder is not called. The sequence argument is left
    // out below, as it is from the expected body.
    std::vector<std::string> parts = {shapeOf<std::decay_t<Args>>()...};
    std::string out;
    for (size_t i = takesSequence ? 1 : 0; i < parts.size(); ++i) {
        out += (out.empty() ? "" : ",") + parts[i];
    }
    // The table is split at white space, so an empty shape could not be read as a column; a dash
    // stands for no fields.
    return out.empty() ? "-" : out;
}

// The builders have different signatures. Wrapping them in functions with one common signature
// lets the tests loop over them all.
struct Row {
    const char* name;
    uint32_t type;
    // The flag says whether the builder's first parameter is a sequence number, as told by
    // takesSequenceArgument.
    std::function<Exercised(bool)> run;
    std::function<std::string(bool)> shape;
};

const std::vector<Row>& allRows()
{
    // The list is expanded once, on the first call. PARAMS is not used, because the parameter
    // types are deduced from the builder itself.
    static const std::vector<Row> rows = {
#define X(NAME, TYPE, PARAMS)                                                 \
    {#NAME, TYPE, [](bool seq) { return exercise(&GMF::construct_##NAME, seq); }, \
     [](bool seq) { return signatureShape(&GMF::construct_##NAME, seq); }},
#include "net/OutgoingMessages.def"
#undef X
    };
    return rows;
}

// ---- the list itself ----

TEST(OutgoingMessageList, HasEveryRequestOnceWithDistinctTypes)
{
    const auto& rows = allRows();
    // Adding or removing a request changes this number and the one in MatchesTheProtocolTables,
    // together with a line of request_fields.txt.
    EXPECT_EQ(rows.size(), 225u);
    std::set<std::string> names;
    std::set<uint32_t> types;
    for (const Row& r : rows) {
        // insert reports false for a value already in the set, which is how a repeated name or
        // type is found.
        EXPECT_TRUE(names.insert(r.name).second) << "name twice: " << r.name;
        EXPECT_TRUE(types.insert(r.type).second) << "type twice: " << r.name;
    }
    // The four replies the client sends to server messages are outgoing rows too.
    for (const char* reply : {"TIME_SYNC_RES", "RELIVE_OPERATE_RES", "NOTIFY_TRANSACTION_RES", "GET_LAST_RECHARGE_INFO_RES"}) {
        EXPECT_TRUE(names.count(reply)) << reply;
    }
}

TEST(OutgoingMessageList, NamesEveryTypeForLogs)
{
    for (const Row& r : allRows()) {
        // Asserted because a missing name would leave nothing to compare in the next check.
        ASSERT_NE(GMF::outgoingName(r.type), nullptr) << r.name;
        EXPECT_STREQ(GMF::outgoingName(r.type), r.name);
    }
    EXPECT_EQ(GMF::outgoingName(0x80000011u), nullptr); // GET_PLAYERS_RES comes from the server
}

// Each builder's parameters against the protocol tables written out in request_fields.txt:
// the same requests, type ids and field widths in the same order.
TEST(OutgoingMessageList, MatchesTheProtocolTables)
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tests/net/requests/request_fields.txt");
    ASSERT_TRUE(in.good());
    std::map<std::string, std::pair<uint32_t, std::string>> table;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and lines starting with # carry no request.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, type, shape;
        // The columns are separated by white space, so a shape in the file must be written without
        // spaces.
        fields >> name >> type >> shape;
        // Types are hexadecimal and read as unsigned, since replies such as 0x80000215 do not fit
        // a signed 32-bit number. A repeated name would replace the earlier entry and make the
        // size check fail.
        table[name] = {static_cast<uint32_t>(std::stoul(type, nullptr, 16)), shape};
    }
    // With equal sizes and each builder found in the table below, neither side can hold a request
    // that the other lacks.
    EXPECT_EQ(table.size(), 225u);
    for (const Row& r : allRows()) {
        SCOPED_TRACE(r.name);
        auto it = table.find(r.name);
        ASSERT_NE(it, table.end());
        EXPECT_EQ(r.type, it->second.first);
        EXPECT_EQ(r.shape(takesSequenceArgument(r.name)), it->second.second);
    }
}

// Every builder is called once: its frame carries the listed type, the sample arguments
// in wire order, and a sequence number by the counter rule.
TEST(RequestBuilders, EveryBuilderWritesItsTypeSequenceAndFields)
{
    for (const Row& r : allRows()) {
        SCOPED_TRACE(r.name);
        bool seqArg = takesSequenceArgument(r.name);
        Exercised e = r.run(seqArg);
        EXPECT_EQ(e.frame.type, r.type);
        EXPECT_EQ(hex(e.frame.body), hex(e.expectedBody));
        // The sample at position 0 is 0x01020300. As it is not -1, the frame must carry it
        // unchanged and the counter must stand still.
        if (seqArg) {
            EXPECT_EQ(e.frame.seq, e.givenSequence);
            EXPECT_EQ(e.counterAfter, e.counterBefore);
        } else {
            // The counter shows the number the next request will take, so the frame has the value
            // from before the call.
            EXPECT_EQ(e.frame.seq, e.counterBefore);
            EXPECT_EQ(e.counterAfter, e.counterBefore + 1);
        }
    }
}

// ---- golden frames ----

int key0x21() { return 0x21; }
int key0() { return 0; }

TEST(RequestBuilders, GetPlayersIsAThirteenByteFrame)
{
    PinnedKey pin(&key0x21);
    // Read before building, because the builder advances the counter. The expected bytes are
    // worked out from it, so the test does not depend on what ran earlier.
    int32_t s = GMF::peekSequence();
    Message* m = GMF::construct_GET_PLAYERS_REQ();
    // Guards the copy below, which reads exactly 13 bytes.
    ASSERT_EQ(m->getLength(), 13);
    Bytes wire(m->getData(), m->getData() + 13);
    // The caller owns a built message. In the tests that call unwrap it is freed there; here the
    // bytes are taken directly.
    delete m;
    // One byte of the sequence number, scrambled. If the number were 0x1234, shift 8 would give
    // 0x12 ^ 0x21 = 0x33.
    auto sb = [&](int shift) { return uint8_t((uint32_t(s) >> shift) ^ 0x21); };
    // After the key come the length 0x0C, which is 13 - 1, then the type 0x11 and the sequence
    // number. There is no body.
    Bytes expected = {0x21, 0x00 ^ 0x21, 0x00 ^ 0x21, 0x00 ^ 0x21, 0x0C ^ 0x21,
                      0x00 ^ 0x21, 0x00 ^ 0x21, 0x00 ^ 0x21, 0x11 ^ 0x21,
                      sb(24), sb(16), sb(8), sb(0)};
    EXPECT_EQ(hex(wire), hex(expected));
}

TEST(RequestBuilders, SelectPlayerFortyTwoIsSeventeenBytes)
{
    PinnedKey pin(&key0x21);
    int32_t s = GMF::peekSequence();
    Message* m = GMF::construct_SELECT_PLAYER_REQ(42);
    ASSERT_EQ(m->getLength(), 17);
    Bytes wire(m->getData(), m->getData() + 17);
    delete m;
    auto sb = [&](int shift) { return uint8_t((uint32_t(s) >> shift) ^ 0x21); };
    // The length is now 0x10, for the 16 bytes after the key, and the body is 42 as a four-byte
    // 0x2A.
    Bytes expected = {0x21, 0x00 ^ 0x21, 0x00 ^ 0x21, 0x00 ^ 0x21, 0x10 ^ 0x21,
                      0x00 ^ 0x21, 0x00 ^ 0x21, 0x00 ^ 0x21, 0x12 ^ 0x21,
                      sb(24), sb(16), sb(8), sb(0),
                      0x00 ^ 0x21, 0x00 ^ 0x21, 0x00 ^ 0x21, 0x2A ^ 0x21};
    EXPECT_EQ(hex(wire), hex(expected));
}

TEST(RequestBuilders, KeyZeroSendsTheFrameInClear)
{
    PinnedKey pin(&key0);
    int32_t s = GMF::peekSequence();
    Frame f = unwrap(GMF::construct_DELETE_PLAYER_REQ(0x01020304));
    EXPECT_EQ(f.key, 0);
    // Xor with 0 changes nothing, so the raw bytes can be read as they stand: length 0x10, type
    // 0x13, the sequence number and the argument.
    EXPECT_EQ(hex(f.raw), hex(Bytes{0, 0, 0, 0, 0x10, 0, 0, 0, 0x13, uint8_t(uint32_t(s) >> 24), uint8_t(uint32_t(s) >> 16),
                                    uint8_t(uint32_t(s) >> 8), uint8_t(s), 1, 2, 3, 4}));
}

// ---- body tables, one per group of requests ----

struct Golden {
    const char* name;
    // A function and not a finished message, so that each message is built only when its row is
    // checked and is then freed by unwrap.
    std::function<Message*()> build;
    uint32_t type;
    Bytes body;
};

// Compares type and body only. The rest of the header is checked inside unwrap for each frame, and
// its failures carry the row's name through the trace.
void checkGolden(const std::vector<Golden>& cases)
{
    for (const Golden& c : cases) {
        SCOPED_TRACE(c.name);
        Frame f = unwrap(c.build());
        EXPECT_EQ(f.type, c.type);
        EXPECT_EQ(hex(f.body), hex(c.body));
    }
}

TEST(RequestBodies, LoginWorldMovementCombat)
{
    // The first argument of the two replies is a sequence number and is missing from their bodies:
    // RELIVE_OPERATE_RES(1, 2) sends only 02. In the trace row, speed 90 takes two bytes, 00 5A,
    // and time 5000 takes eight, ending in 13 88.
    checkGolden({
        {"CREATE_PLAYER_REQ int8 int8 str", [] { return GMF::construct_CREATE_PLAYER_REQ(2, 1, "ab"); }, 0x10,
         {0x02, 0x01, 0x00, 0x02, 'a', 'b'}},
        {"SDK_USER_LOGIN_REQ nine str", [] { return GMF::construct_SDK_USER_LOGIN_REQ("A", "u", "", "dd", "mips", "7", "pw", "9", "dev"); },
         0xF005,
         {0, 1, 'A', 0, 1, 'u', 0, 0, 0, 2, 'd', 'd', 0, 4, 'm', 'i', 'p', 's', 0, 1, '7', 0, 2, 'p', 'w', 0, 1, '9', 0, 3, 'd', 'e', 'v'}},
        {"OFF_LINE_REQ int8", [] { return GMF::construct_OFF_LINE_REQ(1); }, 0x9, {0x01}},
        {"ENTER_WORLD_REQ empty", [] { return GMF::construct_ENTER_WORLD_REQ(); }, 0xF05, {}},
        {"QUERY_TOPOLOGICALDIAGRAM_REQ empty", [] { return GMF::construct_QUERY_TOPOLOGICALDIAGRAM_REQ(); }, 0xAA00, {}},
        {"TIME_SYNC_RES two int64", [] { return GMF::construct_TIME_SYNC_RES(-1, 0x0000018C2D3E4F50LL, -2); }, 0x80000000u,
         {0x00, 0x00, 0x01, 0x8C, 0x2D, 0x3E, 0x4F, 0x50, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
        {"MOVETRACE_REQ trace, speed, time",
         [] { return GMF::construct_MOVETRACE_REQ(makeTrace(0, 42, 1000, {10}, {1, 11}, {2, 12}), 90, 5000); }, 0x22,
         {0x00, 0x00, 0x00, 0x00, 0x2A, 0, 0, 0, 0, 0, 0, 0x03, 0xE8,
          0, 0, 0, 1, 0x00, 0x0A,
          0, 0, 0, 2, 0x00, 0x01, 0x00, 0x0B,
          0, 0, 0, 2, 0x00, 0x02, 0x00, 0x0C,
          0x00, 0x5A, 0, 0, 0, 0, 0, 0, 0x13, 0x88}},
        {"STOP_MOVETRACE_REQ int32 int32", [] { return GMF::construct_STOP_MOVETRACE_REQ(640, -1); }, 0x24,
         {0x00, 0x00, 0x02, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"TRANSFER_TO_REQ int8 str int32 int32", [] { return GMF::construct_TRANSFER_TO_REQ(0, "m1", 3, 4); }, 0x903,
         {0x00, 0x00, 0x02, 'm', '1', 0, 0, 0, 3, 0, 0, 0, 4}},
        {"TARGET_SKILL_REQ", [] { return GMF::construct_TARGET_SKILL_REQ(125, 1, 77, 300, -5, 3, 10103); }, 0x42,
         {0x7D, 0x01, 0, 0, 0, 0x4D, 0, 0, 0x01, 0x2C, 0xFF, 0xFF, 0xFF, 0xFB, 0x03, 0, 0, 0x27, 0x77}},
        {"QUERY_SKILL_PANEL_INFO_REQ int16 and an empty list", [] { return GMF::construct_QUERY_SKILL_PANEL_INFO_REQ(0, {}); }, 0x45,
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"QUERY_SKILL_PANEL_INFO_REQ list of int32", [] { return GMF::construct_QUERY_SKILL_PANEL_INFO_REQ(1, {5, -1}); }, 0x45,
         {0x00, 0x01, 0, 0, 0, 2, 0, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"LEARN_SKILL_REQ int16 int16", [] { return GMF::construct_LEARN_SKILL_REQ(1, 0x1234); }, 0x48, {0x00, 0x01, 0x12, 0x34}},
        {"RELIVE_OPERATE_RES int8", [] { return GMF::construct_RELIVE_OPERATE_RES(1, 2); }, 0x80000215u, {0x02}},
        {"OPTION_SELECT_REQ three int32", [] { return GMF::construct_OPTION_SELECT_REQ(5, 0, 1); }, 0x1F06,
         {0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"TRIGGER_EVENT_OK_REQ int64 -1", [] { return GMF::construct_TRIGGER_EVENT_OK_REQ(-1); }, 0x322,
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"SYSTEM_OPERATER_REQ int16 int32 str", [] { return GMF::construct_SYSTEM_OPERATER_REQ(-2, 7, "x"); }, 0x321,
         {0xFF, 0xFE, 0, 0, 0, 7, 0, 1, 'x'}},
    });
}

TEST(RequestBodies, ItemsEquipmentShopsTrading)
{
    // An empty string is its two-byte zero count, and an empty list is its four-byte zero count.
    // The value 255 is cast to int8_t, where it is -1, and goes out as FF.
    checkGolden({
        {"KNAPSACK_CELL_EXCHANGE_REQ any free cell", [] { return GMF::construct_KNAPSACK_CELL_EXCHANGE_REQ(0, 3, 1, -1); }, 0x35,
         {0x00, 0, 0, 0, 3, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"EXTEND_KNAPSACK_REQ int8 int16", [] { return GMF::construct_EXTEND_KNAPSACK_REQ(0, 0x0123); }, 0xC39, {0x00, 0x01, 0x23}},
        {"DROP_ITEM_PICKUP_REQ int64 int8 int8", [] { return GMF::construct_DROP_ITEM_PICKUP_REQ(0x1122334455667788LL, 3, 1); }, 0x86,
         {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x03, 0x01}},
        {"MULTI_ITEM_INFO_REQ str int64", [] { return GMF::construct_MULTI_ITEM_INFO_REQ("me", 9); }, 0x9A,
         {0, 2, 'm', 'e', 0, 0, 0, 0, 0, 0, 0, 9}},
        {"QUERY_ARTICLE_DESCRIPTION_REQ", [] { return GMF::construct_QUERY_ARTICLE_DESCRIPTION_REQ(0x720); }, 0x720, {0, 0, 0x07, 0x20}},
        {"OUTFIT_UPDATE_REQ int64, list of int16, empty list", [] { return GMF::construct_OUTFIT_UPDATE_REQ(9, {1, -2}, {}); }, 0x218,
         {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 2, 0x00, 0x01, 0xFF, 0xFE, 0, 0, 0, 0}},
        {"EQUIP_RESOLVE_REQ list of int64", [] { return GMF::construct_EQUIP_RESOLVE_REQ({5, -1}); }, 0x906,
         {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"NEW1_FUSION_OPERATE_REQ 255", [] { return GMF::construct_NEW1_FUSION_OPERATE_REQ(static_cast<int8_t>(255)); }, 0x724, {0xFF}},
        {"SHOP_BUY_GOODS_REQ int32 int64 int32", [] { return GMF::construct_SHOP_BUY_GOODS_REQ(3, 99, 2); }, 0x221,
         {0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 99, 0, 0, 0, 2}},
        {"EXCHANGE_OPERATION_REQ int16", [] { return GMF::construct_EXCHANGE_OPERATION_REQ(300); }, 0x90C, {0x01, 0x2C}},
        {"PLAYER_STALL_STATE_NOTIFY_REQ str int8", [] { return GMF::construct_PLAYER_STALL_STATE_NOTIFY_REQ("st", 1); }, 0x229,
         {0, 2, 's', 't', 0x01}},
        {"BUY_ITEM_FROM_STALL_REQ", [] { return GMF::construct_BUY_ITEM_FROM_STALL_REQ(1, 8, 7, 1, 500); }, 0x231,
         {0x01, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0x01, 0xF4}},
        {"MY_SHOP_EDIT_REQ int32 str int8 str", [] { return GMF::construct_MY_SHOP_EDIT_REQ(1, "a", static_cast<int8_t>(255), ""); }, 0x857,
         {0, 0, 0, 1, 0, 1, 'a', 0xFF, 0, 0}},
        {"PLAYER_SHOP_BUY_GOODS_REQ int32 int64 int16", [] { return GMF::construct_PLAYER_SHOP_BUY_GOODS_REQ(2, 3, 4); }, 0x859,
         {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 4}},
        {"PLAYER_SEND_MAIL_REQ with attachments",
         [] { return GMF::construct_PLAYER_SEND_MAIL_REQ("r", "t", "c", {{"1", "90"}, {"2", ""}}); }, 0x250,
         {0, 1, 'r', 0, 1, 't', 0, 1, 'c', 0, 0, 0, 2, 0, 1, '1', 0, 2, '9', '0', 0, 1, '2', 0, 0}},
        {"PLAYER_SEND_MAIL_REQ without attachments", [] { return GMF::construct_PLAYER_SEND_MAIL_REQ("r", "", "", {}); }, 0x250,
         {0, 1, 'r', 0, 0, 0, 0, 0, 0, 0, 0}},
        {"NOTIFY_TRANSACTION_RES int32 int8", [] { return GMF::construct_NOTIFY_TRANSACTION_RES(55, 42, 0); }, 0x80000402u,
         {0, 0, 0, 42, 0x00}},
        {"ADD_TRANSACTION_ITEM_REQ money", [] { return GMF::construct_ADD_TRANSACTION_ITEM_REQ(6, 2, 0, 500, -1, -1); }, 0x403,
         {0, 0, 0, 0, 0, 0, 0, 6, 0x02, 0x00, 0, 0, 0x01, 0xF4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"GET_SELL_ORDER_REQ int8 int16 int8 int32", [] { return GMF::construct_GET_SELL_ORDER_REQ(1, 2, 0, 3); }, 0x425,
         {0x01, 0x00, 0x02, 0x00, 0, 0, 0, 3}},
        {"GET_ALL_BOURSE_ORDER_REQ empty", [] { return GMF::construct_GET_ALL_BOURSE_ORDER_REQ(); }, 0x420, {}},
    });
}

TEST(RequestBodies, SocialTeamGangsCompetitions)
{
    // The voice row shows the two kinds of count next to each other: "pcm" has a two-byte 3 and
    // the voice data a four-byte 3.
    checkGolden({
        {"CHAT_SEND_REQ int8 str int32 int8", [] { return GMF::construct_CHAT_SEND_REQ(makeChat(7, "hi", 42, 3)); }, 0x2019,
         {0x07, 0, 2, 'h', 'i', 0, 0, 0, 42, 0x03}},
        {"VOICE_SEND_REQ with bytes", [] { return GMF::construct_VOICE_SEND_REQ(makeVoice(0, "pcm", std::string("\x01\xFE\x03", 3), 4, -1, 2)); }, 0x201B,
         {0x00, 0, 3, 'p', 'c', 'm', 0, 0, 0, 3, 0x01, 0xFE, 0x03, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}},
        {"MENTOR_BUTTON_REQ (3, -1)", [] { return GMF::construct_MENTOR_BUTTON_REQ(3, -1); }, 0x2016,
         {0x03, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"GET_AROUND_PLAYERS_REQ 255 nearby", [] { return GMF::construct_GET_AROUND_PLAYERS_REQ(static_cast<int8_t>(255), 1); }, 0x900,
         {0xFF, 0, 0, 0, 1}},
        {"ORGANIZATION_QUERY_PLAYER_REQ int8, list of int32", [] { return GMF::construct_ORGANIZATION_QUERY_PLAYER_REQ(0, {1, 2}); },
         0x1E07, {0x00, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2}},
        {"ORGANIZATION_SET_MEMBER_ROLE_REQ int8 int32 int8", [] { return GMF::construct_ORGANIZATION_SET_MEMBER_ROLE_REQ(0, 9, 1); },
         0x1E04, {0x00, 0, 0, 0, 9, 0x01}},
        {"GET_TITLE_DATA_REQ empty list", [] { return GMF::construct_GET_TITLE_DATA_REQ({}); }, 0x431, {0, 0, 0, 0}},
        {"RANK_INFO_REQ int16 int16", [] { return GMF::construct_RANK_INFO_REQ(0, 0); }, 0x602, {0, 0, 0, 0}},
        {"SHOW_FlOWER_REQ", [] { return GMF::construct_SHOW_FlOWER_REQ(1); }, 0x501, {0, 0, 0, 1}},
        {"CREATE_GANG1_REQ str str", [] { return GMF::construct_CREATE_GANG1_REQ("g", "tt"); }, 0x951, {0, 1, 'g', 0, 2, 't', 't'}},
        {"GANG1_BUTTON_REQ int8 int32", [] { return GMF::construct_GANG1_BUTTON_REQ(6, 42); }, 0x956, {0x06, 0, 0, 0, 42}},
        {"JOIN_GANG_REQ int8 str str", [] { return GMF::construct_JOIN_GANG_REQ(1, "", "b"); }, 0x2007, {0x01, 0, 0, 0, 1, 'b'}},
        {"GANG_APPLYLIST_REQ str", [] { return GMF::construct_GANG_APPLYLIST_REQ("id"); }, 0x2010, {0, 2, 'i', 'd'}},
        {"WANT_COMPETITION_FIGHT_REQ three int32", [] { return GMF::construct_WANT_COMPETITION_FIGHT_REQ(1, 2, 3); }, 0x932,
         {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}},
        {"QUERY_COMPETITION_INFO_REQ empty", [] { return GMF::construct_QUERY_COMPETITION_INFO_REQ(); }, 0x930, {}},
        {"BATTLE_FILED_LIST_REQ str int8", [] { return GMF::construct_BATTLE_FILED_LIST_REQ("x", 2); }, 0x604, {0, 1, 'x', 0x02}},
        {"DARTCAR_TELEPORT_TO_DARTCAR_REQ int8 1", [] { return GMF::construct_DARTCAR_TELEPORT_TO_DARTCAR_REQ(1); }, 0x10002, {0x01}},
        {"ENEMY_MEMBER_LIST_REQ", [] { return GMF::construct_ENEMY_MEMBER_LIST_REQ(0); }, 0x10010, {0x00}},
    });
}

TEST(RequestBodies, QuestsPetsInstancesActivitiesRecharge)
{
    // Records in a list follow each other with no count or separator of their own: {-1, 2, "v"} is
    // FF FF FF FF, 02, 00 01 'v', and the next record starts right after it.
    checkGolden({
        {"GET_QUEST_INFO_REQ int8 int32", [] { return GMF::construct_GET_QUEST_INFO_REQ(1, 500); }, 0x103, {0x01, 0, 0, 0x01, 0xF4}},
        {"SUBMIT_ITEM_REQ three int32", [] { return GMF::construct_SUBMIT_ITEM_REQ(1, 2, 3); }, 0x113,
         {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}},
        {"PET_QUERY_DATA_REQ int32 -1", [] { return GMF::construct_PET_QUERY_DATA_REQ(0, -1); }, 0x201,
         {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"PET_ASSIGN_ATTRIBUTE_REQ int32 five int16", [] { return GMF::construct_PET_ASSIGN_ATTRIBUTE_REQ(7, 1, 2, 3, 4, 5); }, 0x205,
         {0, 0, 0, 7, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5}},
        {"PET_AUTOFEED_SETTING_REQ int8 int8 int32 int8", [] { return GMF::construct_PET_AUTOFEED_SETTING_REQ(1, 0, 30, 1); }, 0x207,
         {0x01, 0x00, 0, 0, 0, 30, 0x01}},
        {"PET_RENAME_REQ int32 utf-8 str", [] { return GMF::construct_PET_RENAME_REQ(7, "\xE7\x8B\x97"); }, 0x206,
         {0, 0, 0, 7, 0, 3, 0xE7, 0x8B, 0x97}},
        {"INSTANCE_SIGN_UP_REQ str int8", [] { return GMF::construct_INSTANCE_SIGN_UP_REQ("i1", 1); }, 0x609, {0, 2, 'i', '1', 0x01}},
        {"RESET_ISNTANCE_INFO_REQ str", [] { return GMF::construct_RESET_ISNTANCE_INFO_REQ("i1"); }, 0x919, {0, 2, 'i', '1'}},
        {"GET_ACTIVITIES_INFO_REQ list of records",
         [] { return GMF::construct_GET_ACTIVITIES_INFO_REQ({{-1, 2, "v"}, {7, 0, ""}}); }, 0x901,
         {0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 1, 'v', 0, 0, 0, 7, 0x00, 0, 0}},
        {"GET_ACTIVITIES_INFO_REQ empty list", [] { return GMF::construct_GET_ACTIVITIES_INFO_REQ({}); }, 0x901, {0, 0, 0, 0}},
        {"GAIN_ACTIVE_AWARD_REQ int32 str", [] { return GMF::construct_GAIN_ACTIVE_AWARD_REQ(40001, "a"); }, 0x913,
         {0, 0, 0x9C, 0x41, 0, 1, 'a'}},
        {"SIGN_IN_REQ 255 for today", [] { return GMF::construct_SIGN_IN_REQ(static_cast<int8_t>(255)); }, 0x917, {0xFF}},
        {"TIMES_EXP_CONFIRM_GAIN_REQ int8 int32", [] { return GMF::construct_TIMES_EXP_CONFIRM_GAIN_REQ(2, 3); }, 0x941,
         {0x02, 0, 0, 0, 3}},
        {"REDPACKETS_RECEIVE_REQ", [] { return GMF::construct_REDPACKETS_RECEIVE_REQ(5); }, 0x20002, {0, 0, 0, 5}},
        {"WORSHIP_REQ empty", [] { return GMF::construct_WORSHIP_REQ(); }, 0x921, {}},
        {"GET_RECHARGE_RECORD_REQ int32", [] { return GMF::construct_GET_RECHARGE_RECORD_REQ(2); }, 0x871, {0, 0, 0, 2}},
        {"USE_VIP_FUNCTION_REQ str", [] { return GMF::construct_USE_VIP_FUNCTION_REQ("vf"); }, 0x812, {0, 2, 'v', 'f'}},
        {"GET_LAST_RECHARGE_INFO_RES list of records", [] { return GMF::construct_GET_LAST_RECHARGE_INFO_RES({makeOrder("o1", 1)}); },
         0x80000870u, {0, 0, 0, 1, 0, 2, 'o', '1', 0x01}},
    });
}

// ---- sequence numbers ----

TEST(RequestSequence, EveryRequestTakesTheNextNumber)
{
    // The counter is shared by all tests of the program, so numbers are checked relative to its
    // present value.
    int32_t s = GMF::peekSequence();
    Frame a = unwrap(GMF::construct_GET_PLAYERS_REQ());
    Frame b = unwrap(GMF::construct_SELECT_PLAYER_REQ(1));
    Frame c = unwrap(GMF::construct_CHAT_SEND_REQ(makeChat(0, "", -1, 0)));
    EXPECT_EQ(a.seq, s);
    EXPECT_EQ(b.seq, s + 1);
    EXPECT_EQ(c.seq, s + 2);
    EXPECT_EQ(GMF::peekSequence(), s + 3);
}

// The three replies: -1 takes and advances the counter, any other number is carried as is.
TEST(RequestSequence, RepliesCarryTheGivenNumberOrTakeTheCounterForMinusOne)
{
    struct Case {
        const char* name;
        std::function<Message*(int32_t)> build;
    };
    const Case cases[] = {
        {"TIME_SYNC_RES", [](int32_t seq) { return GMF::construct_TIME_SYNC_RES(seq, 1, 2); }},
        {"RELIVE_OPERATE_RES", [](int32_t seq) { return GMF::construct_RELIVE_OPERATE_RES(seq, 0); }},
        {"NOTIFY_TRANSACTION_RES", [](int32_t seq) { return GMF::construct_NOTIFY_TRANSACTION_RES(seq, 4, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 0 and -2 are here to show that only -1 is special: neither zero nor negative numbers in
        // general make a reply take the counter.
        for (int32_t given : {1, 0, 0x7FFFFFFF, -2}) {
            int32_t before = GMF::peekSequence();
            Frame f = unwrap(c.build(given));
            EXPECT_EQ(f.seq, given);
            EXPECT_EQ(GMF::peekSequence(), before);
        }
        // Read again, and checked to advance by exactly one.
        int32_t before = GMF::peekSequence();
        Frame f = unwrap(c.build(-1));
        EXPECT_EQ(f.seq, before);
        EXPECT_EQ(GMF::peekSequence(), before + 1);
    }
}

// ---- fields longer than their count allows ----

TEST(RequestBounds, StringsAreCutToWhatTheSixteenBitCountDescribes)
{
    const std::string han = "\xE4\xB8\xAD"; // one three-byte character
    struct Case {
        const char* name;
        std::string text;
        // Bytes of text expected after the two count bytes.
        size_t sent;
    };
    // 65535 is the largest value two bytes can count. With 65534 ASCII bytes the next character
    // would need bytes up to 65537, so the cut falls back to 65534; after 65532 bytes the
    // character ends exactly at 65535 and stays.
    const Case cases[] = {
        {"empty", "", 0},
        {"65535 bytes fit", std::string(65535, 'a'), 65535},
        {"65536 bytes lose the last", std::string(65536, 'a'), 65535},
        {"70000 bytes", std::string(70000, 'b'), 65535},
        // 65534 ASCII bytes then a character that would end at byte 65537: it is left out whole.
        {"no half character", std::string(65534, 'c') + han + "dd", 65534},
        // Bytes that are not UTF-8 at all are cut at the limit.
        {"not UTF-8", std::string(70000, '\x80'), 65535},
        // A character that ends exactly at byte 65535 is kept.
        {"character ending at the limit", std::string(65532, 'e') + han + "ff", 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame f = unwrap(GMF::construct_GET_MAIL_INFO_REQ(c.text));
        // Asserted because the count bytes and the text are read from the body next.
        ASSERT_EQ(f.body.size(), 2 + c.sent);
        // Read as unsigned: FF FF means 65535 here, where a signed reading would make it -1.
        EXPECT_EQ((size_t(f.body[0]) << 8) | f.body[1], c.sent);
        // The text that was sent must be the beginning of the original, so bytes are lost only at
        // its end.
        EXPECT_EQ(0, std::memcmp(f.body.data() + 2, c.text.data(), c.sent));
    }
}

TEST(RequestBounds, ACutStringKeepsTheFieldsAfterIt)
{
    Frame f = unwrap(GMF::construct_PET_RENAME_REQ(3, std::string(80000, 'n')));
    // Four bytes of id, two of count and the cut string. This size would not fit if the count and
    // the bytes written disagreed.
    ASSERT_EQ(f.body.size(), 4u + 2u + 65535u);
    Frame g = unwrap(GMF::construct_INSTANCE_SIGN_UP_REQ(std::string(66000, 'i'), 1));
    ASSERT_EQ(g.body.size(), 2u + 65535u + 1u);
    // The byte after the string is still the second argument, so a reader that follows the count
    // finds the next field in its place.
    EXPECT_EQ(g.body.back(), 0x01);
}

// A list can never hold more elements than its signed 32-bit count describes; the
// vectors themselves are far too large to build in a test.
TEST(RequestBounds, ListCountsStopAtTheLargestInt32)
{
    const size_t max = 0x7FFFFFFF;
    // One more than the limit, 0x80000000, would be negative as a signed 32-bit count, so it is
    // held at 0x7FFFFFFF. Values up to the limit pass unchanged.
    for (auto [n, sent] : {std::pair<size_t, size_t>{0, 0}, {3, 3}, {max, max}, {max + 1, max}, {max * 4, max}}) {
        EXPECT_EQ(requests::boundedListCount(n), sent) << n;
    }
}

} // namespace
