/*
 * Opens package archives and hands out their entries by name or in table order. Opening reads the
 * header, deciphers the entity table and turns each record into an entity owned by the package;
 * reading an entry then seeks to its bytes, deciphers them and inflates them when needed. Both
 * paths fetch bytes through one bounded read routine, which moves the package's shared file
 * position and reports progress to an optional process-wide callback. Failures end up in a single
 * last-error value that callers query after a null or false result. Entities live only as long as
 * their package, so closing it must come last.
 */
#include "resources/npk.h"

#include "resources/NpkFormat.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

// The hash and the bucket vector both take their range from this count, so they must keep using
// the same constant.
constexpr int kBucketCount = 257;
constexpr size_t kMaxNameLength = 512;
constexpr uint32_t kTeaDelta = 0x9E3779B9u;
// Working buffers the reader allocates itself; a claim beyond these is not a package we made
// (a directory or device reports any size).
constexpr uint64_t kMaxTableBytes = 64u << 20;
// Applies only to entries that need a temporary buffer for inflating; entries stored plain go
// straight into the caller's buffer.
constexpr uint64_t kMaxPackedEntryBytes = 256u << 20;

int ioOpen(const char* path, int flags, int mode) { return ::open(path, flags, mode); }
int ioClose(int fd) { return ::close(fd); }
// Follows fread's convention: the result counts whole items, so 10 bytes read with items of 4 give
// 2. It loops because read may return less than asked for, retries when a signal interrupts it,
// and stops at end of file or on an error, leaving errno for readAt to inspect.
size_t ioRead(void* buf, size_t one, size_t count, int fd) {
    size_t want = one * count;
    size_t done = 0;
    auto* out = static_cast<unsigned char*>(buf);
    while (done < want) {
        ssize_t got = ::read(fd, out + done, want - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return one ? done / one : 0;
}
// Issues a single write, so the result may be lower than count; an error gives 0.
size_t ioWrite(const void* buf, size_t one, size_t count, int fd) {
    ssize_t put = ::write(fd, buf, one * count);
    return put > 0 && one ? static_cast<size_t>(put) / one : 0;
}
off_t ioSeek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }
off_t ioTell(int fd) { return ::lseek(fd, 0, SEEK_CUR); }
void ioRewind(int fd) { ::lseek(fd, 0, SEEK_SET); }
int ioCommit(int fd) { return ::fsync(fd); }

// Shared by all threads and packages: the latest outcome overwrites the earlier one. Relaxed order
// is enough because no other data is published through it.
std::atomic<int> g_lastError{NPK_SUCCESS};
NPK_CALLBACK g_callback = nullptr;
// Bytes per piece between callback calls; 0 means the whole range is read in one piece.
NPK_SIZE g_callbackChunk = 0;
bool g_criticalSection = false;  // a flag only: the reader takes no lock

// Returns the code it records, so a caller can record and return in one expression.
int fail(int code) {
    g_lastError.store(code, std::memory_order_relaxed);
    return code;
}

// Assembles the value byte by byte, so neither the host's byte order nor the alignment of p
// matters. Bytes 1A 00 00 00 give 26.
uint32_t loadLE32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t loadLE16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
void storeLE32(unsigned char* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

enum class Cipher { Tea, Xxtea };

void teaDecipherBlock(uint32_t v[2], const uint32_t k[4]) {
    uint32_t v0 = v[0], v1 = v[1];
    // Deciphering runs the rounds backwards, so the sum starts at its final value, 0xC6EF3720
    // after wrapping to 32 bits, and drops to zero. For the same reason v1 is undone before v0.
    uint32_t sum = kTeaDelta * 32;
    for (int i = 0; i < 32; ++i) {
        v1 -= ((v0 << 4) + k[2]) ^ (v0 + sum) ^ ((v0 >> 5) + k[3]);
        v0 -= ((v1 << 4) + k[0]) ^ (v1 + sum) ^ ((v1 >> 5) + k[1]);
        sum -= kTeaDelta;
    }
    v[0] = v0;
    v[1] = v1;
}

// XXTEA over a two-word block: 6 + 52 / 2 = 32 cycles.
void xxteaDecipherBlock(uint32_t v[2], const uint32_t k[4]) {
    // With n at 2 the inner loop runs once, for p = 1, and the code after it handles p = 0. In
    // both steps y is the neighbouring word in its current state, so the word just deciphered
    // feeds the next step and the order cannot change.
    constexpr int n = 2;
    uint32_t rounds = 6 + 52 / n;
    uint32_t sum = rounds * kTeaDelta;
    uint32_t y = v[0], z;
    do {
        uint32_t e = (sum >> 2) & 3;
        unsigned p;
        for (p = n - 1; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
        }
        z = v[n - 1];
        y = v[0] -= (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
        sum -= kTeaDelta;
    } while (--rounds);
}

// Works in place. Each 8-byte block is deciphered independently of its neighbours, which is what
// lets npk_entity_read_partial decipher an aligned piece alone. The bytes after the last whole
// block stay untouched unless tail is set.
void decipher(unsigned char* buf, size_t len, const NPK_TEAKEY key[4], Cipher cipher, bool tail) {
    uint32_t k[4];
    for (int i = 0; i < 4; ++i) k[i] = static_cast<uint32_t>(key[i]);
    // A length of 21 gives 16 bytes in blocks and a rest of 5 for the tail step.
    size_t whole = len - len % 8;
    for (size_t at = 0; at < whole; at += 8) {
        uint32_t v[2] = {loadLE32(buf + at), loadLE32(buf + at + 4)};
        if (cipher == Cipher::Tea)
            teaDecipherBlock(v, k);
        else
            xxteaDecipherBlock(v, k);
        storeLE32(buf + at, v[0]);
        storeLE32(buf + at + 4, v[1]);
    }
    if (!tail) return;
    const uint8_t* pad = cipher == Cipher::Tea ? npk_format::kTeaTailPad : npk_format::kXxteaTailPad;
    int rest = static_cast<int>(len % 8);
    // The pad and key indexes run backwards from the end of the rest. With a rest of 5, the first
    // tail byte uses pad[4] and key[0], the second pad[3] and key[3], the last pad[0] and key[0].
    // The key word is reduced by remainder, not by a mask, so a word of 255 contributes 0.
    for (int i = 0, p = rest - 1; i < rest; ++i, --p)
        buf[whole + i] ^= pad[p] ^ static_cast<uint8_t>(key[p % 4] % 255);
}

// Folds ASCII letters only, independent of the locale; bytes of other characters pass through
// unchanged.
int asciiLower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(static_cast<unsigned char>(a[i])) != asciiLower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// An Adler-32 style sum over the lower-cased name, reduced to a bucket number. Case must be folded
// exactly as in sameName, or a name differing only in case would be sought in the wrong bucket.
// "A" and "a" both give a = 98 and b = 98, hence bucket 196.
int bucketOf(const std::string& name) {
    uint32_t a = 1, b = 0;
    for (unsigned char c : name) {
        a = (a + static_cast<uint32_t>(asciiLower(c))) % 65521;
        b = (b + a) % 65521;
    }
    return static_cast<int>(((b << 16) | a) % kBucketCount);
}

}  // namespace

// File access in this code goes through these replaceable pointers. A replacement has to keep the
// conventions relied on here: open and seek return a negative value on failure, and read returns
// the number of items. A package keeps just its descriptor, so it is closed by whichever function
// is installed at that moment.
NPK_IO_OPEN_FUNC npk_io_open_func = ioOpen;
NPK_IO_CLOSE_FUNC npk_io_close_func = ioClose;
NPK_IO_READ_FUNC npk_io_read_func = ioRead;
NPK_IO_WRITE_FUNC npk_io_write_func = ioWrite;
NPK_IO_SEEK_FUNC npk_io_seek_func = ioSeek;
NPK_IO_TELL_FUNC npk_io_tell_func = ioTell;
NPK_IO_REWIND_FUNC npk_io_rewind_func = ioRewind;
NPK_IO_COMMIT_FUNC npk_io_commit_func = ioCommit;

// One table record. packedSize counts the bytes in the file and size the bytes handed to the
// caller; they differ only for inflated entries.
struct NpkEntity {
    // Counted from the package's base, not from the start of the file.
    uint32_t offset = 0;
    uint32_t packedSize = 0;
    uint32_t size = 0;
    uint32_t flags = 0;
    std::string name;
    NpkPackage* package = nullptr;
    // Position in the package's table order, from which npk_entity_next finds the successor.
    size_t index = 0;
};

struct NpkPackage {
    int32_t version = 0;
    int fd = -1;
    // Set when the caller supplied the descriptor; the destructor then leaves it open.
    bool borrowed = false;
    off_t base = 0;
    uint64_t size = 0;  // bytes of the package from the base
    // Must be filled in before readTable runs, since the entity table is itself enciphered.
    NPK_TEAKEY key[4] = {};
    // Held by pointer so that entity addresses stay put while the vector grows; the buckets and
    // the callers' handles refer to them.
    std::vector<std::unique_ptr<NpkEntity>> entities;  // table order
    std::vector<std::vector<NpkEntity*>> buckets = std::vector<std::vector<NpkEntity*>>(kBucketCount);
    bool useBuckets = false;
    NpkEntity* lastFound = nullptr;
    std::string name;

    // Also runs when opening fails halfway, so a descriptor opened here is released on the error
    // paths too.
    ~NpkPackage() {
        if (fd >= 0 && !borrowed) npk_io_close_func(fd);
    }
};

namespace {

// Reads len bytes at from (counted from the package's base), in callback-sized chunks when a
// callback is installed.
int readAt(NpkPackage* pkg, uint64_t from, unsigned char* buf, size_t len, int kind, const char* name) {
    // Compares by subtraction, because from + len could wrap around and pass the check.
    if (from > pkg->size || len > pkg->size - from) return NPK_ERROR_FileReadError;
    // The position belongs to the descriptor, so no other read on it may come between this seek
    // and the reads below.
    if (npk_io_seek_func(pkg->fd, static_cast<off_t>(pkg->base + static_cast<off_t>(from)), SEEK_SET) < 0)
        return NPK_ERROR_FileReadError;
    size_t chunk = len;
    if (g_callback && g_callbackChunk >= 1) chunk = g_callbackChunk;
    size_t done = 0;
    while (true) {
        // Called before each piece and once more at the end; a false result cancels the read. For
        // 10 bytes in chunks of 4 it sees 0, 4, 8 and 10 done. An empty range still gets one call.
        if (g_callback && !g_callback(0, kind, name, done, len)) return NPK_ERROR_CancelByCallback;
        if (done >= len) break;
        size_t piece = len - done < chunk ? len - done : chunk;
        // Cleared so that a short read at end of file is not mistaken for a permission error left
        // by an earlier call.
        errno = 0;
        size_t got = npk_io_read_func(buf + done, 1, piece, pkg->fd);
        if (got != piece) return errno == EACCES || errno == EPERM ? NPK_ERROR_PermissionDenied : NPK_ERROR_FileReadError;
        done += piece;
        // Without a callback the single piece covered the whole length.
        if (!g_callback) break;
    }
    return NPK_SUCCESS;
}

// The bucket entry is made before the move, while entity still owns the object. Buckets are filled
// from the first entity on, so lookups can switch to them once the 257th arrives. Both lookup
// paths keep table order, so the first of several equal names wins.
void addEntity(NpkPackage* pkg, std::unique_ptr<NpkEntity> entity) {
    entity->package = pkg;
    entity->index = pkg->entities.size();
    pkg->buckets[bucketOf(entity->name)].push_back(entity.get());
    pkg->entities.push_back(std::move(entity));
    if (pkg->entities.size() > 256) pkg->useBuckets = true;
}

int readTable(NpkPackage* pkg, const char* displayName) {
    unsigned char header[npk_format::kHeaderSize];
    // Too few bytes for a header is reported as not ready, distinct from a full header with the
    // wrong signature.
    if (pkg->size < static_cast<uint64_t>(npk_format::kHeaderSize)) return NPK_ERROR_PackageIsNotReady;
    int rc = readAt(pkg, 0, header, sizeof header, NPK_PROCESSTYPE_HEADER, displayName);
    if (rc != NPK_SUCCESS) return rc;
    if (std::memcmp(header, npk_format::kSignature, 4) != 0 && std::memcmp(header, npk_format::kSignatureAlt, 4) != 0)
        return NPK_ERROR_NotValidPackage;
    pkg->version = static_cast<int32_t>(loadLE32(header + 4));
    if (pkg->version < npk_format::kFirstVersion) return NPK_ERROR_UnsupportedVersion;
    uint32_t count = loadLE32(header + 8);
    // Held in 64 bits so that comparing and subtracting against the package size needs no
    // narrowing.
    uint64_t tableOffset = loadLE32(header + 12);
    uint64_t dataOffset = loadLE32(header + 16);

    uint64_t tableLength = 0;
    // From version 27 the table follows the header directly and ends where the data begins. In
    // earlier versions it starts at the stored offset and runs to the end of the package: 1000
    // bytes with a table at 900 leave 100, room for at most 3 records.
    if (pkg->version >= 27) {
        tableOffset = npk_format::kHeaderSize;
        if (pkg->size < dataOffset) return NPK_ERROR_PackageIsNotReady;
        if (dataOffset < tableOffset) return NPK_ERROR_NotValidPackage;
        tableLength = dataOffset - tableOffset;
    } else {
        if (tableOffset < static_cast<uint64_t>(npk_format::kHeaderSize) || tableOffset > pkg->size)
            return NPK_ERROR_NotValidPackage;
        tableLength = pkg->size - tableOffset;
    }
    // Each record takes at least 28 bytes, so the count is bounded by the table before anything is kept.
    if (count > tableLength / npk_format::kRecordSize) return NPK_ERROR_NotValidPackage;

    // Checked before allocating, as the length derives from values in the file.
    if (tableLength > kMaxTableBytes) return NPK_ERROR_NotEnoughMemory;
    std::unique_ptr<unsigned char[]> table(new (std::nothrow) unsigned char[tableLength ? tableLength : 1]);
    if (!table) return NPK_ERROR_NotEnoughMemory;
    rc = readAt(pkg, tableOffset, table.get(), tableLength, NPK_PROCESSTYPE_ENTITY_TABLE, displayName);
    if (rc != NPK_SUCCESS) return rc;
    // Versions up to 25 encipher the table with TEA, later ones with XXTEA; the tail step starts
    // at 25. Version 25 is therefore the one that combines TEA with a scrambled tail.
    decipher(table.get(), tableLength, pkg->key, pkg->version <= 25 ? Cipher::Tea : Cipher::Xxtea, pkg->version > 24);

    uint64_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // at stays within tableLength thanks to this check and the one on the name, so the
        // subtraction cannot wrap.
        if (tableLength - at < static_cast<uint64_t>(npk_format::kRecordSize)) return NPK_ERROR_NotValidPackage;
        const unsigned char* record = table.get() + at;
        auto entity = std::make_unique<NpkEntity>();
        entity->offset = loadLE32(record);
        entity->packedSize = loadLE32(record + 4);
        entity->size = loadLE32(record + 8);
        entity->flags = loadLE32(record + 12);
        uint16_t nameLength = loadLE16(record + 24);
        at += npk_format::kRecordSize;
        // A wrong key shows as garbage offsets running into the table.
        if (pkg->version <= 26 && entity->offset >= tableOffset) return NPK_ERROR_InvalidTeaKey;
        if (tableLength - at < nameLength) return NPK_ERROR_NotValidPackage;
        // The name follows its record without a terminator, so its length must come from the
        // record.
        entity->name.assign(reinterpret_cast<const char*>(table.get() + at), nameLength);
        at += nameLength;
        addEntity(pkg, std::move(entity));
    }
    return NPK_SUCCESS;
}

// Takes over the package. On failure it is destroyed here with any entities already read; on
// success ownership passes to the caller until npk_package_close.
NPK_PACKAGE openPackage(std::unique_ptr<NpkPackage> pkg, const char* displayName) {
    int rc = readTable(pkg.get(), displayName);
    if (rc != NPK_SUCCESS) {
        fail(rc);
        return nullptr;
    }
    g_lastError.store(NPK_SUCCESS, std::memory_order_relaxed);
    return pkg.release();
}

bool isLive(NPK_ENTITY entity) { return entity && entity->package; }

}  // namespace

NPK_PACKAGE npk_package_open(const char* filename, const NPK_TEAKEY* key) {
    if (!key) {
        fail(NPK_ERROR_NeedSpecifiedTeaKey);
        return nullptr;
    }
    if (!filename) {
        fail(NPK_ERROR_NotValidFileName);
        return nullptr;
    }
    auto pkg = std::make_unique<NpkPackage>();
    // Copies the whole key array, so key must point to four words, not one.
    std::memcpy(pkg->key, key, sizeof pkg->key);
    pkg->name = filename;
    pkg->fd = npk_io_open_func(filename, O_RDONLY, 0);
    if (pkg->fd < 0) {
        fail(errno == ENOENT ? NPK_ERROR_FileNotFound : NPK_ERROR_FileOpenError);
        return nullptr;
    }
    off_t end = npk_io_seek_func(pkg->fd, 0, SEEK_END);
    npk_io_seek_func(pkg->fd, 0, SEEK_SET);
    // A failed seek counts as an empty file, which readTable then reports as not ready.
    pkg->size = end > 0 ? static_cast<uint64_t>(end) : 0;
    return openPackage(std::move(pkg), filename);
}

// Opens a package embedded in a larger file, starting at offset. The caller keeps ownership of fd
// and must leave it open while the package is in use.
NPK_PACKAGE npk_package_open_with_fd(const char* name, NPK_HANDLE fd, long offset, long size,
                                     const NPK_TEAKEY* key) {
    if (!key) {
        fail(NPK_ERROR_NeedSpecifiedTeaKey);
        return nullptr;
    }
    if (fd < 0 || offset < 0 || size < 0) {
        fail(NPK_ERROR_FileOpenError);
        return nullptr;
    }
    auto pkg = std::make_unique<NpkPackage>();
    std::memcpy(pkg->key, key, sizeof pkg->key);
    pkg->name = name ? name : "";
    pkg->fd = fd;
    pkg->borrowed = true;
    pkg->base = offset;
    off_t end = npk_io_seek_func(fd, 0, SEEK_END);
    uint64_t rest = end > offset ? static_cast<uint64_t>(end - offset) : 0;
    // A size of 0 means up to the end of the file, and a larger claim is cut to what is there. In
    // a file of 1000 bytes with offset 200, sizes 0, 300 and 5000 give 800, 300 and 800.
    pkg->size = size > 0 && static_cast<uint64_t>(size) < rest ? static_cast<uint64_t>(size) : rest;
    // Copied so that the text does not depend on pkg once ownership has moved.
    std::string displayName = pkg->name;
    return openPackage(std::move(pkg), displayName.c_str());
}

// Deletes the entities along with the package, so handles and name pointers obtained from it must
// not be used afterwards.
NPK_RESULT npk_package_close(NPK_PACKAGE package) {
    if (!package) return fail(NPK_ERROR_PackageIsNull);
    for (auto& entity : package->entities) entity->package = nullptr;
    delete package;
    return NPK_SUCCESS;
}

// Ignores ASCII case and accepts either kind of slash. A successful lookup leaves the last error
// as it was, so judge by the returned pointer.
NPK_ENTITY npk_package_get_entity(NPK_PACKAGE package, const char* entityname) {
    if (!package) {
        fail(NPK_ERROR_PackageIsNull);
        return nullptr;
    }
    if (!entityname || std::strlen(entityname) >= kMaxNameLength) {
        fail(NPK_ERROR_NotValidEntityName);
        return nullptr;
    }
    std::string name = entityname;
    // Only the requested name is converted; names in the table are compared as stored and need
    // forward slashes to match.
    for (char& c : name)
        if (c == '\\') c = '/';
    NpkEntity* found = nullptr;
    if (package->useBuckets) {
        for (NpkEntity* entity : package->buckets[bucketOf(name)])
            if (sameName(entity->name, name)) {
                found = entity;
                break;
            }
    } else {
        for (auto& entity : package->entities)
            if (sameName(entity->name, name)) {
                found = entity.get();
                break;
            }
    }
    if (!found) {
        fail(NPK_ERROR_CannotFindEntity);
        return nullptr;
    }
    package->lastFound = found;
    return found;
}

NPK_ENTITY npk_package_get_first_entity(NPK_PACKAGE package) {
    if (!package) {
        fail(NPK_ERROR_PackageIsNull);
        return nullptr;
    }
    if (package->entities.empty()) {
        fail(NPK_ERROR_NoEntityInPackage);
        return nullptr;
    }
    return package->entities.front().get();
}

// Returns null after the last entity without recording an error, whereas a null handle does record
// one.
NPK_ENTITY npk_entity_next(NPK_ENTITY entity) {
    if (!isLive(entity)) {
        fail(NPK_ERROR_EntityIsNull);
        return nullptr;
    }
    size_t next = entity->index + 1;
    return next < entity->package->entities.size() ? entity->package->entities[next].get() : nullptr;
}

// This is the number of bytes npk_entity_read writes, so size the buffer by it. A result of 0 may
// be an empty entry or a null handle; the latter sets the last error.
NPK_SIZE npk_entity_get_size(NPK_ENTITY entity) {
    if (!entity) {
        fail(NPK_ERROR_EntityIsNull);
        return 0;
    }
    return entity->size;
}

NPK_SIZE npk_entity_get_packed_size(NPK_ENTITY entity) {
    if (!entity) {
        fail(NPK_ERROR_EntityIsNull);
        return 0;
    }
    return entity->packedSize;
}

NPK_SIZE npk_entity_get_offset(NPK_ENTITY entity) {
    if (!entity) {
        fail(NPK_ERROR_EntityIsNull);
        return 0;
    }
    return entity->offset;
}

// The text belongs to the entity and goes away when the package is closed.
const char* npk_entity_get_name(NPK_ENTITY entity) {
    if (!entity) {
        fail(NPK_ERROR_EntityIsNull);
        return nullptr;
    }
    return entity->name.c_str();
}

NPK_FLAG npk_entity_get_current_flag(NPK_ENTITY entity) {
    if (!entity) {
        fail(NPK_ERROR_EntityIsNull);
        return 0;
    }
    return entity->flags;
}

bool npk_entity_is_ready(NPK_ENTITY entity) {
    if (!isLive(entity)) {
        fail(NPK_ERROR_EntityIsNull);
        return false;
    }
    NpkPackage* pkg = entity->package;
    // Asks for the file's current end each time, so an entry of a file still being written can
    // become ready later. This moves the file position, which does no harm because readAt seeks
    // before reading.
    off_t end = npk_io_seek_func(pkg->fd, 0, SEEK_END);
    if (end < 0) return false;
    uint64_t need = static_cast<uint64_t>(pkg->base) + entity->offset + entity->packedSize;
    return static_cast<uint64_t>(end) >= need;
}

// The buffer must hold npk_entity_get_size bytes. After a failure its content is unspecified,
// since bytes may already have been read or partly processed.
bool npk_entity_read(NPK_ENTITY entity, void* buf) {
    if (!isLive(entity)) return fail(NPK_ERROR_EntityIsNull), false;
    if (!buf) return fail(NPK_ERROR_BufferIsNullPointer), false;
    NpkPackage* pkg = entity->package;
    const uint32_t flags = entity->flags;
    const uint32_t stored = entity->packedSize;
    const uint32_t size = entity->size;
    const bool compressed = (flags & npk_format::kFlagCompress) != 0;
    // Entries below the threshold are stored plain even when their compress flag is set.
    const bool inflate = compressed && size >= npk_format::kCompressThreshold;
    // Entries kept as they are must fill the caller's buffer exactly, or they would overrun it.
    if (!inflate && stored != size) return fail(NPK_ERROR_NotValidEntity), false;
    if (stored > pkg->size || entity->offset > pkg->size - stored) return fail(NPK_ERROR_EntityIsNotReady), false;

    std::unique_ptr<unsigned char[]> temp;
    // Plain entries are read and deciphered directly in the caller's buffer; inflated ones go
    // through the temporary buffer first.
    unsigned char* raw = static_cast<unsigned char*>(buf);
    if (inflate) {
        if (stored > kMaxPackedEntryBytes) return fail(NPK_ERROR_NotEnoughMemory), false;
        temp.reset(new (std::nothrow) unsigned char[stored ? stored : 1]);
        if (!temp) return fail(NPK_ERROR_NotEnoughMemory), false;
        raw = temp.get();
    }
    int rc = readAt(pkg, entity->offset, raw, stored, NPK_PROCESSTYPE_ENTITY, entity->name.c_str());
    if (rc != NPK_SUCCESS) return fail(rc), false;

    const bool tail = pkg->version > 24;
    // The layers come off in a fixed order: ciphers over the stored bytes first, then inflation,
    // then TEA applied to the unpacked bytes. Inflating before the stored bytes are deciphered
    // would feed zlib garbage.
    if ((flags & npk_format::kFlagTea) && (flags & npk_format::kFlagTeaStored))
        decipher(raw, stored, pkg->key, Cipher::Tea, tail);
    if (flags & npk_format::kFlagXxtea) decipher(raw, stored, pkg->key, Cipher::Xxtea, tail);
    if (inflate) {
        // Passes the buffer's capacity in and receives the length produced. A stream that yields
        // fewer bytes than the table promises is refused as well.
        uLongf produced = size;
        int z = uncompress(static_cast<Bytef*>(buf), &produced, raw, stored);
        if (z != Z_OK || produced != size) return fail(NPK_ERROR_FailToDecompress), false;
    }
    // TEA over unpacked content has no tail step, so the last size % 8 bytes are taken as they
    // are.
    if ((flags & npk_format::kFlagTea) && !(flags & npk_format::kFlagTeaStored))
        decipher(static_cast<unsigned char*>(buf), size, pkg->key, Cipher::Tea, false);
    g_lastError.store(NPK_SUCCESS, std::memory_order_relaxed);
    return true;
}

bool npk_entity_read_partial(NPK_ENTITY entity, void* buf, NPK_SIZE offset, NPK_SIZE size) {
    if (!isLive(entity)) return fail(NPK_ERROR_EntityIsNull), false;
    if (!buf) return fail(NPK_ERROR_BufferIsNullPointer), false;
    const uint32_t flags = entity->flags;
    // A compressed stream cannot be entered in the middle, so such entries have to be read whole.
    if ((flags & npk_format::kFlagCompress) && entity->size >= npk_format::kCompressThreshold)
        return fail(NPK_ERROR_CantReadCompressedEntityPartially), false;
    if (entity->packedSize != entity->size) return fail(NPK_ERROR_NotValidEntity), false;
    if (offset > entity->packedSize || size > entity->packedSize - offset) return fail(NPK_ERROR_NotValidEntity), false;
    const bool enciphered = (flags & (npk_format::kFlagTea | npk_format::kFlagXxtea)) != 0;
    const bool reachesEnd = offset + size == entity->packedSize;
    // Cipher blocks start at multiples of 8 from the entry's start. For an enciphered entry of 21
    // bytes, offset 8 with size 8 works and so does offset 16 with size 5, which reaches the end;
    // offset 8 with size 5 is refused.
    if (enciphered && (offset % 8 != 0 || (size % 8 != 0 && !reachesEnd)))
        return fail(NPK_ERROR_OffsetAndSizeMustBeAlignedBy8), false;
    NpkPackage* pkg = entity->package;
    if (entity->offset > pkg->size || entity->packedSize > pkg->size - entity->offset)
        return fail(NPK_ERROR_EntityIsNotReady), false;
    auto* out = static_cast<unsigned char*>(buf);
    int rc = readAt(pkg, uint64_t(entity->offset) + offset, out, size, NPK_PROCESSTYPE_ENTITY, entity->name.c_str());
    if (rc != NPK_SUCCESS) return fail(rc), false;
    const bool tail = pkg->version > 24;
    // An aligned piece deciphers like the whole entry, block by block; only the entry's own
    // last bytes carry the tail scrambling.
    const bool teaStored = (flags & npk_format::kFlagTeaStored) != 0;
    if ((flags & npk_format::kFlagTea) && teaStored) decipher(out, size, pkg->key, Cipher::Tea, tail && reachesEnd);
    if (flags & npk_format::kFlagXxtea) decipher(out, size, pkg->key, Cipher::Xxtea, tail && reachesEnd);
    if ((flags & npk_format::kFlagTea) && !teaStored) decipher(out, size, pkg->key, Cipher::Tea, false);
    g_lastError.store(NPK_SUCCESS, std::memory_order_relaxed);
    return true;
}

// Applies to every package. These are plain globals, so change them only while no read is running
// on another thread.
void npk_enable_callback(NPK_CALLBACK cb, NPK_SIZE chunkSize) {
    g_callback = cb;
    g_callbackChunk = chunkSize;
}

void npk_disable_callback() {
    g_callback = nullptr;
    g_callbackChunk = 0;
}

void npk_enable_criticalsection() { g_criticalSection = true; }
void npk_disable_criticalsection() { g_criticalSection = false; }

// Opening a package or reading an entry successfully resets this to success; the simple getters
// leave an earlier error in place.
NPK_RESULT npk_error() { return g_lastError.load(std::memory_order_relaxed); }

// Returns string literals, which the caller must not free. Codes without a case get the default
// text.
const char* npk_error_to_str(NPK_RESULT code) {
    switch (code) {
    case NPK_SUCCESS: return "SUCCESS";
    case -1: return "ERROR: File not found.";
    case -2: return "ERROR: File open error.";
    case -3: return "ERROR: File save error.";
    case -4: return "ERROR: File read error.";
    case -5: return "ERROR: Permission denied.";
    case -6: return "ERROR: Read only file.";
    case -7: return "ERROR: Fail to get filetime.";
    case -8: return "ERROR: Not valid filename.";
    case -9: return "ERROR: Not valid package.";
    case -10: return "ERROR: Cannot find an entity.";
    case -11: return "ERROR: Cannot create a file.";
    case -12: return "ERROR: Package has no name.";
    case -13: return "ERROR: Package has no version.";
    case -14: return "ERROR: File size is zero.";
    case -15: return "ERROR: Same entity name.";
    case -17: return "ERROR: Fail to set filetime.";
    case -18: return "ERROR: Not valid entity.";
    case -20: return "ERROR: Not valid entity name.";
    case -25: return "ERROR: Package is already opened.";
    case -26: return "ERROR: Package is not opened.";
    case -27: return "ERROR: Same package exists.";
    case -28: return "ERROR: Buffer is not allocated.";
    case -29: return "ERROR: Buffer is null pointer.";
    case -30: return "ERROR: Fail to decompress.";
    case -31: return "ERROR: Buffer is already allocated.";
    case -32: return "ERROR: This is non-static package.";
    case -33: return "ERROR: Need teakey.";
    case -40: return "ERROR: Entity pointer is null.";
    case -41: return "ERROR: Package pointer is null.";
    case -42: return "ERROR: Entity is not in the package.";
    case -43: return "ERROR: Cannot read compressed entity partially.";
    case -44: return "ERROR: Cannot copy string. Source pointer is null.";
    case -45: return "ERROR: Cannot copy string to itself.";
    case -46: return "ERROR: File already exists.";
    case -47: return "ERROR: No entity in the package.";
    case -48: return "ERROR: Offset and size must be aligned by 8 bytes.";
    case -50: return "ERROR: Invalid tea key.";
    case -51: return "ERROR: Entity is not ready.";
    case -52: return "ERROR: Package is not ready.";
    case -100: return "ERROR: Not enough memory.";
    case -101: return "ERROR: Not enough disk space.";
    case -103: return "ERROR: Cannot find the package.";
    case -200: return "ERROR: Canceled by user input.";
    default: return "ERROR: Unrecognized error number.";
    }
}
