#include "net/Message.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <utility>

namespace {
// srand48/lrand48 keep one process-wide state; the main thread and the
// receive thread (time-sync answers) both draw keys.
std::mutex g_keyMutex;
std::atomic<Message::KeySource> g_keySource{nullptr};
}

Message::Message() = default;

Message::Message(char* data, int len) : m_block(data)
{
    m_buffer.setInput(data, len > 0 && data != nullptr ? static_cast<uint32_t>(len) : 0u);
    readHeader();
}

Message::Message(std::shared_ptr<const char[]> block, const char* data, int len) : m_shared(std::move(block))
{
    m_buffer.setInput(data, len > 0 && data != nullptr ? static_cast<uint32_t>(len) : 0u);
    readHeader();
}

Message::~Message()
{
    std::free(m_block);
}

void Message::readHeader()
{
    m_buffer.readInt32();
    m_type = m_buffer.readInt32();
    m_seqNum = m_buffer.readInt32();
}

void Message::writeHeader()
{
    m_length = static_cast<int32_t>(m_buffer.getSize());
    char key = genMagicNum();
    if (!m_buffer.good() || m_length < 5 || !m_buffer.seek(ByteBufferPos_Begin, 0)) {
        return;
    }
    m_buffer.writeInt8(key);
    m_buffer.writeInt32(static_cast<unsigned>(m_length - 1));
    magicN(key, m_buffer.getOutputData(), 1, m_length - 1);
}

char Message::genMagicNum()
{
    if (KeySource source = g_keySource.load()) {
        return static_cast<char>(source());
    }
    std::lock_guard<std::mutex> lock(g_keyMutex);
    srand48(static_cast<long>(std::time(nullptr)));
    return static_cast<char>(lrand48() % 255);
}

void Message::magicN(char key, char* data, int start, int count)
{
    if (data == nullptr || start < 0 || count <= 0 || key == 0) {
        return;
    }
    for (int i = start; i < start + count; ++i) {
        data[i] = static_cast<char>(data[i] ^ key);
    }
}

void Message::setKeySource(KeySource source)
{
    g_keySource.store(source);
}
