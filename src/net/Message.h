#pragma once

#include <cstdint>
#include <memory>

#include "net/ByteBuffer.h"

// One protocol message. Outgoing: the whole uplink frame being built in the
// buffer's write side. Received: the message bytes (length, type, sequence
// number, payload) on the read side, positioned at the payload.
class Message {
public:
    Message();
    // Takes a malloc'ed block of `len` received bytes, freed by the destructor.
    Message(char* data, int len);
    // Reads `len` bytes at `data` inside `block`, a frame's bytes shared by the messages split
    // from it; the block goes with the last of them.
    Message(std::shared_ptr<const char[]> block, const char* data, int len);
    virtual ~Message();

    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    virtual int getSeqNum() const { return m_seqNum; }
    virtual void setSeqNum(int v) { m_seqNum = v; }
    virtual int getType() const { return m_type; }
    virtual void setType(int v) { m_type = v; }
    virtual int getLength() const { return m_length; }
    virtual void setLength(int v) { m_length = v; }

    ByteBuffer& getBuffer() { return m_buffer; }
    const ByteBuffer& getBuffer() const { return m_buffer; }
    char* getData() const { return m_buffer.getOutputData(); }

    void readHeader();
    // Fills in the key and length placeholders and scrambles bytes 1..end.
    void writeHeader();

    // The frame key: 0..254, the same for every frame built within one second.
    static char genMagicNum();
    static void magicN(char key, char* data, int start, int count);

    // Tests pin the key; nullptr restores the clock-seeded generator.
    using KeySource = int (*)();
    static void setKeySource(KeySource source);

private:
    int32_t m_seqNum = 0;
    int32_t m_type = 0;
    int32_t m_length = 0;
    ByteBuffer m_buffer;
    char* m_block = nullptr;
    std::shared_ptr<const char[]> m_shared;
};
