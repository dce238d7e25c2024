/*
 * Builds packages in memory with NpkWriter, writes them to a temporary folder, opens them through
 * the npk_ functions and compares what comes back. Damaged images and wrong arguments are checked
 * by their error code. npk_error() holds the result of the latest call, so it is read before
 * anything else touches the library. Entity handles come from an open package and are used only
 * while it is open. The last two suites stand apart: one checks the writer's ciphers, the other a
 * package made by the build.
 */
#include "resources/NpkFormat.h"
#include "resources/npk.h"

#include "NpkWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

namespace fs = std::filesystem;
using fixtures::NpkWriter;
using fixtures::NpkWriterEntry;

constexpr uint32_t kXxtea = npk_format::kFlagXxtea;
constexpr uint32_t kTea = npk_format::kFlagTea;
constexpr uint32_t kZlib = npk_format::kFlagCompress;
// Used here only together with kTea. It puts TEA on the bytes as they are stored, after any
// deflating. Without it a compressed entry is enciphered first and deflated afterwards.
constexpr uint32_t kTeaStored = npk_format::kFlagTeaStored;

// unique_ptr skips the deleter for null, so a failed open is never closed. The result of the close
// is dropped, and the test that needs it uses a plain handle.
struct PackageCloser {
    void operator()(NpkPackage* p) const { npk_package_close(p); }
};
using Package = std::unique_ptr<NpkPackage, PackageCloser>;

// Gives each test its own folder and the helpers for writing, opening and reading a package.
class ResNpkReader : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        m_dir = fs::temp_directory_path() /
                ("res_npk_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // The progress callback is set for the whole library, not for one package. Left on, it
        // would also be called in the tests that follow.
        npk_disable_callback();
        fs::remove_all(m_dir);
    }

    // With the default name each call overwrites the same file, so the package opened from it
    // should be closed first. The loops see to that by declaring their Package inside the body.
    // The stream is flushed and closed on return, before the caller opens the path.
    std::string writeBytes(const std::vector<uint8_t>& bytes, const std::string& name = "p.cmd") {
        std::string path = (m_dir / name).string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    Package open(const std::vector<uint8_t>& bytes) {
        return Package(npk_package_open(writeBytes(bytes).c_str(), npk_format::kPackageKey));
    }
    // The buffer has exactly the size the entity reports. A failed read gives a marker text, so
    // the comparison in the test fails and shows why.
    static std::string readAll(NPK_ENTITY entity) {
        std::string out(npk_entity_get_size(entity), '\0');
        if (!npk_entity_read(entity, out.data())) return "<read failed>";
        return out;
    }

    fs::path m_dir;
};

// Repeatable bytes that depend on position and seed. The i >> 3 term stops the pattern from
// repeating every 256 bytes, so a block taken from the wrong place shows up. With seed 1, byte 8
// is 248 + 7 + 1 = 256, stored as 0.
std::string pattern(size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char((i * 31 + seed * 7 + (i >> 3)) & 0xFF);
    return s;
}

std::vector<uint8_t> zlibOf(const std::string& s) {
    uLongf bound = compressBound(s.size());
    // compressBound() is the worst case. compress() then writes the real length into bound, and
    // the vector is cut to it.
    std::vector<uint8_t> out(bound);
    compress(out.data(), &bound, reinterpret_cast<const Bytef*>(s.data()), s.size());
    out.resize(bound);
    return out;
}

TEST_F(ResNpkReader, EveryVersionAndEncodingRoundTrips) {
    // Lengths around the 8-byte blocks and the 256-byte compression threshold.
    const size_t lengths[] = {0, 1, 7, 8, 13, 255, 256, 300, 4099};
    // Nine flag sets times nine lengths make 81 entries in one package for each version. Length 13
    // is one whole block and a tail of 5, 4099 is 512 blocks and a tail of 3, and 0 checks an
    // entry without any data.
    const uint32_t flagSets[] = {0, kXxtea, kTea, kTea | kTeaStored, kZlib, kZlib | kXxtea, kZlib | kTea,
                                 kZlib | kTea | kTeaStored, kZlib | kXxtea | kTea | kTeaStored};
    for (int32_t version : {24, 25, 26, 27, 30}) {
        NpkWriter writer(version);
        std::vector<std::string> names, bodies;
        unsigned seed = 0;
        for (uint32_t flags : flagSets)
            for (size_t n : lengths) {
                // Flags and length in the name keep it unique. With a repeated name the lookup
                // would find the first entry and compare it with the wrong body.
                names.push_back("dir/e" + std::to_string(flags) + "_" + std::to_string(n) + ".bin");
                bodies.push_back(pattern(n, ++seed));
                writer.add(names.back(), bodies.back(), flags);
            }
        Package pkg = open(writer.build());
        ASSERT_TRUE(pkg) << "version " << version << ": " << npk_error_to_str(npk_error());
        for (size_t i = 0; i < names.size(); ++i) {
            NPK_ENTITY entity = npk_package_get_entity(pkg.get(), names[i].c_str());
            ASSERT_NE(entity, nullptr) << names[i];
            EXPECT_EQ(readAll(entity), bodies[i]) << "version " << version << " " << names[i];
        }
    }
}

// 200 bytes are under the threshold of 256: the entry keeps its compression flag but is stored
// plain, so the packed size equals the real one. The 300 equal letters are really deflated and
// come out shorter.
TEST_F(ResNpkReader, SmallCompressedEntriesAreStoredAsTheyAre) {
    NpkWriter writer(27);
    writer.add("small", pattern(200, 1), kZlib);
    writer.add("large", std::string(300, 'a'), kZlib);
    Package pkg = open(writer.build());
    ASSERT_TRUE(pkg);
    NPK_ENTITY small = npk_package_get_entity(pkg.get(), "small");
    NPK_ENTITY large = npk_package_get_entity(pkg.get(), "large");
    EXPECT_EQ(npk_entity_get_packed_size(small), 200u);
    EXPECT_LT(npk_entity_get_packed_size(large), 300u);
    EXPECT_EQ(readAll(small), pattern(200, 1));
    EXPECT_EQ(readAll(large), std::string(300, 'a'));
}

TEST_F(ResNpkReader, TeaAfterInflationLeavesTheLastBytesAsInflated) {
    // A 301-byte text whose last five bytes are not deciphered: stored enciphered bytes would be
    // garbage there, so write the stored form by hand: TEA over whole blocks only, then deflate.
    std::string text = pattern(301, 9);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // 301 bytes are 37 whole blocks, 296 bytes, and a tail of 5. The last argument, false, leaves
    // that tail unscrambled, as the next check confirms.
    NpkWriter::teaEncipher(bytes.data(), bytes.size(), npk_format::kPackageKey, false);
    EXPECT_EQ(std::memcmp(bytes.data() + 296, text.data() + 296, 5), 0);
    NpkWriterEntry entry;
    entry.name = "tea";
    entry.flags = kZlib | kTea;
    entry.data.assign(text.begin(), text.end());
    // data gives the real size and the expected text, while the override is what lands in the
    // package. The form on disk is thus fixed here and does not depend on how the writer encodes
    // it.
    entry.storedOverride = zlibOf(std::string(bytes.begin(), bytes.end()));
    NpkWriter writer(26);
    writer.add(entry);
    Package pkg = open(writer.build());
    ASSERT_TRUE(pkg);
    EXPECT_EQ(readAll(npk_package_get_entity(pkg.get(), "tea")), text);
}

TEST_F(ResNpkReader, TailBytesFollowTheVersion) {
    // 29 bytes: three whole blocks, then five tail bytes scrambled with positions 4..0 from v25 on.
    std::string text = pattern(29, 3);
    std::vector<uint8_t> blocksOnly(text.begin(), text.end());
    NpkWriter::teaEncipher(blocksOnly.data(), blocksOnly.size(), npk_format::kPackageKey, false);
    // The two versions on either side of the change: 24 stores the tail as it is, 25 scrambles it.
    for (int32_t version : {24, 25}) {
        NpkWriterEntry entry;
        entry.name = "t";
        entry.flags = kTea | kTeaStored;
        entry.data.assign(text.begin(), text.end());
        NpkWriter writer(version);
        writer.add(entry);
        std::vector<uint8_t> image = writer.build();
        Package pkg = open(image);
        ASSERT_TRUE(pkg) << version;
        NPK_ENTITY entity = npk_package_get_entity(pkg.get(), "t");
        EXPECT_EQ(readAll(entity), text) << version;
        // The entity's offset counts from the start of the package, so it can index the built
        // image directly.
        const uint8_t* stored = image.data() + npk_entity_get_offset(entity);
        EXPECT_EQ(std::memcmp(stored, blocksOnly.data(), 24), 0);
        bool tailAsIs = std::memcmp(stored + 24, text.data() + 24, 5) == 0;
        EXPECT_EQ(tailAsIs, version == 24) << version;
        if (version == 25) {
            // Positions run backwards while the bytes run forwards: the first tail byte uses pad 4
            // and key word 4 % 4 = 0, the last one pad 0 and key word 0 again. The remainder by
            // 255 is part of the format and is not the same as taking the low byte: 255 gives 0.
            for (int i = 0, p = 4; i < 5; ++i, --p) {
                EXPECT_EQ(stored[24 + i], uint8_t(uint8_t(text[24 + i]) ^ npk_format::kTeaTailPad[p] ^
                                                  uint8_t(npk_format::kPackageKey[p % 4] % 255)));
            }
        }
    }
}

// Checks the name lookup with several package sizes, asking for first, middle and last entries in
// other letter case and with backslashes.
TEST_F(ResNpkReader, LookupListAndBucketsIgnoreCaseAndTakeBackslashes) {
    for (int count : {256, 257, 600}) {
        NpkWriter writer(27);
        for (int i = 0; i < count; ++i) writer.add("maps/area" + std::to_string(i) + "/tile.txt", "body" + std::to_string(i), 0);
        // The name is already taken by entry 5. Looking it up must still give "body5", so the
        // first entry wins.
        writer.add("maps/area5/tile.txt", "duplicate", 0);
        Package pkg = open(writer.build());
        ASSERT_TRUE(pkg) << count;
        for (int i : {0, 5, 128, count - 1}) {
            std::string asked = "MAPS\\Area" + std::to_string(i) + "\\TILE.txt";
            NPK_ENTITY entity = npk_package_get_entity(pkg.get(), asked.c_str());
            ASSERT_NE(entity, nullptr) << count << " " << asked;
            EXPECT_EQ(readAll(entity), "body" + std::to_string(i)) << count;
        }
        EXPECT_EQ(npk_package_get_entity(pkg.get(), "maps/area9999/tile.txt"), nullptr);
        EXPECT_EQ(npk_error(), NPK_ERROR_CannotFindEntity);
    }
}

// The names are added out of alphabetical order, so "bac" proves that the walk follows the table
// and does not sort. The walk ends when npk_entity_next() returns null.
TEST_F(ResNpkReader, WalksEntriesInTableOrder) {
    NpkWriter writer(25);
    for (const char* name : {"b", "a", "c"}) writer.add(name, name, kXxtea);
    Package pkg = open(writer.build());
    ASSERT_TRUE(pkg);
    std::string order;
    for (NPK_ENTITY e = npk_package_get_first_entity(pkg.get()); e; e = npk_entity_next(e)) {
        order += npk_entity_get_name(e);
        EXPECT_EQ(npk_entity_get_current_flag(e), kXxtea);
        EXPECT_TRUE(npk_entity_is_ready(e));
    }
    EXPECT_EQ(order, "bac");
}

// Starts from images that would open and damages one thing in each, so that an error can be traced
// to a single cause.
TEST_F(ResNpkReader, HeaderErrors) {
    NpkWriter good(27);
    good.add("a", "x", 0);
    std::vector<uint8_t> image = good.build();

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int error;
    };
    std::vector<uint8_t> shortFile(image.begin(), image.begin() + 23);
    std::vector<uint8_t> badSignature = image;
    badSignature[3] = '?';
    NpkWriter old(23);
    old.add("a", "x", 0);
    std::vector<uint8_t> dataPastEnd = image;
    // The image is tiny, so 0xFF in this byte of the offset is enough to point past its end.
    dataPastEnd[16] = 0xFF;  // v27: data offset beyond the file
    std::vector<uint8_t> hugeCount = image;
    hugeCount[8] = hugeCount[9] = hugeCount[10] = 0xFF;
    NpkWriter v25(25);
    v25.add("a", "x", 0);
    std::vector<uint8_t> tablePastEnd = v25.build();
    tablePastEnd[13] = 0x7F;
    std::vector<uint8_t> v26image;
    {
        NpkWriter w(26);
        w.add("some/long/entry/name.txt", "x", 0);
        v26image = w.build();
    }
    // Version 26 has its entry names at the end of the file, so dropping three bytes cuts the name
    // and not the data.
    std::vector<uint8_t> v26cutName(v26image.begin(), v26image.end() - 3);

    for (const Case& c : {Case{"23 bytes", shortFile, NPK_ERROR_PackageIsNotReady},
                          Case{"signature", badSignature, NPK_ERROR_NotValidPackage},
                          Case{"version 23", old.build(), NPK_ERROR_UnsupportedVersion},
                          Case{"data offset past the file", dataPastEnd, NPK_ERROR_PackageIsNotReady},
                          Case{"count beyond the table", hugeCount, NPK_ERROR_NotValidPackage},
                          Case{"table offset past the file", tablePastEnd, NPK_ERROR_NotValidPackage},
                          Case{"name cut by the file end", v26cutName, NPK_ERROR_NotValidPackage}}) {
        Package pkg = open(c.bytes);
        EXPECT_FALSE(pkg) << c.name;
        EXPECT_EQ(npk_error(), c.error) << c.name << ": " << npk_error_to_str(npk_error());
    }

    std::vector<uint8_t> npak = image;
    // The second signature the reader accepts. The rest of the image is unchanged.
    std::memcpy(npak.data(), "NPAK", 4);
    // The temporary package is closed at the end of this statement, so the check below sees the
    // state after both the open and the close.
    EXPECT_TRUE(open(npak));
    EXPECT_EQ(npk_error(), NPK_SUCCESS);
}

TEST_F(ResNpkReader, OpenErrors) {
    EXPECT_EQ(npk_package_open((m_dir / "missing.cmd").c_str(), npk_format::kPackageKey), nullptr);
    EXPECT_EQ(npk_error(), NPK_ERROR_FileNotFound);
    EXPECT_EQ(npk_package_open(m_dir.c_str(), npk_format::kPackageKey), nullptr);  // a folder
    NpkWriter writer(27);
    writer.add("a", "x", 0);
    std::string path = writeBytes(writer.build());
    // The file itself is good here, so the error can only come from the missing key.
    EXPECT_EQ(npk_package_open(path.c_str(), nullptr), nullptr);
    EXPECT_EQ(npk_error(), NPK_ERROR_NeedSpecifiedTeaKey);
    EXPECT_EQ(npk_package_close(nullptr), NPK_ERROR_PackageIsNull);
    EXPECT_EQ(npk_package_get_entity(nullptr, "a"), nullptr);
    EXPECT_EQ(npk_error(), NPK_ERROR_PackageIsNull);
    EXPECT_FALSE(npk_entity_read(nullptr, nullptr));
    EXPECT_EQ(npk_error(), NPK_ERROR_EntityIsNull);

    Package pkg(npk_package_open(path.c_str(), npk_format::kPackageKey));
    ASSERT_TRUE(pkg);
    // A name of 512 letters is refused as a name, with an error other than the one for a name that
    // is simply not in the package.
    std::string longName(512, 'a');
    EXPECT_EQ(npk_package_get_entity(pkg.get(), longName.c_str()), nullptr);
    EXPECT_EQ(npk_error(), NPK_ERROR_NotValidEntityName);
}

// With the wrong key the table deciphers to garbage. Which check trips over it first depends on
// the bytes, so either error is accepted, but the package must not open.
TEST_F(ResNpkReader, WrongKeyShowsAsInvalidKeyOrCorruptTable) {
    const int32_t other[4] = {1, 2, 3, 4};
    for (int32_t version : {24, 25, 26}) {
        NpkWriter writer(version);
        for (int i = 0; i < 4; ++i) writer.add("entry" + std::to_string(i), pattern(40, i), 0);
        std::string path = writeBytes(writer.build());
        EXPECT_EQ(npk_package_open(path.c_str(), other), nullptr) << version;
        int e = npk_error();
        EXPECT_TRUE(e == NPK_ERROR_InvalidTeaKey || e == NPK_ERROR_NotValidPackage) << version << " " << e;
    }
}

// These packages all open. The damage lies in a single entry and has to come out when that entry
// is read.
TEST_F(ResNpkReader, CorruptEntriesFailWithoutOverrunningTheBuffer) {
    struct Case {
        const char* name;
        NpkWriterEntry entry;
        int error;
    };
    // Without a value for unpacked or stored, the writer works out the size or the stored bytes
    // itself, so each case overrides only what it wants to be wrong.
    auto make = [](uint32_t flags, std::string body, std::optional<uint32_t> unpacked,
                   std::optional<std::vector<uint8_t>> stored) {
        NpkWriterEntry e;
        e.name = "x";
        e.flags = flags;
        e.data.assign(body.begin(), body.end());
        e.unpackedSizeOverride = unpacked;
        e.storedOverride = stored;
        return e;
    };
    std::string body300 = pattern(300, 4);
    // The sizes disagree in both directions. A stream that ends at 299 of 300 bytes fails just
    // like one that holds 300 bytes for an entry of 280. Among the last two, 16 stored bytes
    // cannot belong to an entry of 8, and "abc", too short to be deflated, must have equal sizes,
    // not 3 and 200.
    std::vector<Case> cases = {
        {"inflates to 299 of 300", make(kZlib, body300, 300, zlibOf(body300.substr(0, 299))), NPK_ERROR_FailToDecompress},
        {"inflates past its size", make(kZlib, body300, 280, zlibOf(body300)), NPK_ERROR_FailToDecompress},
        {"not a zlib stream", make(kZlib, body300, 300, std::vector<uint8_t>(50, 0xAB)), NPK_ERROR_FailToDecompress},
        {"stored larger than unpacked", make(0, "0123456789abcdef", 8, std::nullopt), NPK_ERROR_NotValidEntity},
        {"small compressed with other sizes", make(kZlib, "abc", 200, std::nullopt), NPK_ERROR_NotValidEntity},
    };
    for (Case& c : cases) {
        NpkWriter writer(27);
        writer.add(c.entry);
        Package pkg = open(writer.build());
        ASSERT_TRUE(pkg) << c.name;
        NPK_ENTITY entity = npk_package_get_entity(pkg.get(), "x");
        // Sized by what the entry claims, 280 bytes in the second case, so inflating all 300 would
        // write past the end.
        std::vector<char> buf(npk_entity_get_size(entity));
        EXPECT_FALSE(npk_entity_read(entity, buf.data())) << c.name;
        EXPECT_EQ(npk_error(), c.error) << c.name;
    }

    // A record whose data runs past the end of the file.
    NpkWriter writer(27);
    writer.add("x", pattern(64, 2), 0);
    std::vector<uint8_t> image = writer.build();
    // Version 27 has the entry data at the end, so the cut leaves the header and table whole. The
    // package opens, and only this entry is reported as not ready.
    image.resize(image.size() - 10);
    Package pkg = open(image);
    ASSERT_TRUE(pkg);
    NPK_ENTITY entity = npk_package_get_entity(pkg.get(), "x");
    EXPECT_FALSE(npk_entity_is_ready(entity));
    std::vector<char> buf(npk_entity_get_size(entity));
    EXPECT_FALSE(npk_entity_read(entity, buf.data()));
    EXPECT_EQ(npk_error(), NPK_ERROR_EntityIsNotReady);
}

// Plain entries can be read from any offset. Enciphered ones go by blocks of 8, and compressed
// ones cannot be read in part at all.
TEST_F(ResNpkReader, PartialReads) {
    std::string text = pattern(45, 6);
    NpkWriter writer(26);
    writer.add("plain", text, 0);
    writer.add("xx", text, kXxtea);
    // 400 bytes lie above the compression threshold, so this entry is not stored plain.
    writer.add("packed", pattern(400, 1), kZlib);
    Package pkg = open(writer.build());
    ASSERT_TRUE(pkg);
    char buf[64] = {};
    NPK_ENTITY plain = npk_package_get_entity(pkg.get(), "plain");
    ASSERT_TRUE(npk_entity_read_partial(plain, buf, 3, 10));
    EXPECT_EQ(std::string(buf, 10), text.substr(3, 10));

    NPK_ENTITY xx = npk_package_get_entity(pkg.get(), "xx");
    ASSERT_TRUE(npk_entity_read_partial(xx, buf, 8, 16));
    EXPECT_EQ(std::string(buf, 16), text.substr(8, 16));
    // 45 bytes are five blocks and a tail of 5. A size that is no multiple of 8 is accepted here
    // because offset 40 plus 5 is exactly the end.
    ASSERT_TRUE(npk_entity_read_partial(xx, buf, 40, 5));  // reaches the end: tail included
    EXPECT_EQ(std::string(buf, 5), text.substr(40, 5));
    // Offset 4 lies inside a block, which cannot be deciphered from its middle.
    EXPECT_FALSE(npk_entity_read_partial(xx, buf, 4, 8));
    EXPECT_EQ(npk_error(), NPK_ERROR_OffsetAndSizeMustBeAlignedBy8);
    // Offset and size are both aligned, but 40 + 8 = 48 is more than the 45 bytes there are.
    EXPECT_FALSE(npk_entity_read_partial(xx, buf, 40, 8));  // past the entry
    EXPECT_FALSE(npk_entity_read_partial(npk_package_get_entity(pkg.get(), "packed"), buf, 0, 8));
    EXPECT_EQ(npk_error(), NPK_ERROR_CantReadCompressedEntityPartially);
}

TEST_F(ResNpkReader, OpensFromABorrowedDescriptorAtAnOffset) {
    NpkWriter writer(27);
    writer.add("inner.txt", "inside", kXxtea | kZlib);
    std::vector<uint8_t> image = writer.build();
    // The package sits between 100 bytes in front and 30 behind. Its own offsets count from its
    // first byte, so the reader must add the 100 and stop at the length it was given.
    std::vector<uint8_t> outer(100, 0x55);
    outer.insert(outer.end(), image.begin(), image.end());
    outer.insert(outer.end(), 30, 0x66);
    std::string path = writeBytes(outer, "outer.bin");
    int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // A plain handle instead of Package, because the result of the close is checked below.
    NPK_PACKAGE pkg = npk_package_open_with_fd("inner", fd, 100, long(image.size()), npk_format::kPackageKey);
    ASSERT_NE(pkg, nullptr) << npk_error_to_str(npk_error());
    EXPECT_EQ(readAll(npk_package_get_entity(pkg, "inner.txt")), "inside");
    EXPECT_EQ(npk_package_close(pkg), NPK_SUCCESS);
    // On a closed descriptor lseek() would return -1. The test opened the descriptor and closes it
    // itself.
    EXPECT_EQ(::lseek(fd, 0, SEEK_SET), 0);  // still open: it was borrowed
    ::close(fd);
}

// The callback is a plain function without a context argument, so what it records has to be
// static. cancelAt counts calls from 1, and -1 never matches, so nothing is cancelled.
struct Progress {
    static inline std::vector<int> kinds;
    static inline int cancelAt = -1;
    static bool step(int, int kind, const char*, size_t, size_t) {
        kinds.push_back(kind);
        // Returning false asks the library to stop. The call that cancels has already been
        // recorded.
        return int(kinds.size()) != cancelAt;
    }
};

TEST_F(ResNpkReader, ProgressCallbackReportsChunksAndCancels) {
    NpkWriter writer(27);
    writer.add("big", pattern(100, 1), 0);
    std::string path = writeBytes(writer.build());
    // Static values outlive a test, so they are set before the callback is turned on.
    Progress::kinds.clear();
    Progress::cancelAt = -1;
    // Reports come every 40 bytes. Enabling this before the open makes the header reads show up
    // too.
    npk_enable_callback(&Progress::step, 40);
    Package pkg(npk_package_open(path.c_str(), npk_format::kPackageKey));
    ASSERT_TRUE(pkg);
    EXPECT_EQ(Progress::kinds.front(), NPK_PROCESSTYPE_HEADER);
    Progress::kinds.clear();
    NPK_ENTITY entity = npk_package_get_entity(pkg.get(), "big");
    EXPECT_EQ(readAll(entity), pattern(100, 1));
    EXPECT_EQ(Progress::kinds, std::vector<int>(4, NPK_PROCESSTYPE_ENTITY));  // 0, 40, 80, done

    Progress::kinds.clear();
    // Stops at the second report, so the read fails partway and says that it was cancelled.
    Progress::cancelAt = 2;
    std::vector<char> buf(100);
    EXPECT_FALSE(npk_entity_read(entity, buf.data()));
    EXPECT_EQ(npk_error(), NPK_ERROR_CancelByCallback);
}

// Success is 1, not 0. Numbers without a text get the fallback, even one like -16 that lies closer
// to zero than known errors such as -48.
TEST(ResNpkErrors, Texts) {
    EXPECT_STREQ(npk_error_to_str(1), "SUCCESS");
    EXPECT_STREQ(npk_error_to_str(-52), "ERROR: Package is not ready.");
    EXPECT_STREQ(npk_error_to_str(-48), "ERROR: Offset and size must be aligned by 8 bytes.");
    EXPECT_STREQ(npk_error_to_str(-255), "ERROR: Unrecognized error number.");
    EXPECT_STREQ(npk_error_to_str(-16), "ERROR: Unrecognized error number.");
}

}  // namespace

namespace {

// The packing tool's ciphers against the published vectors (zero key, zero block), so the reader
// and the writer cannot agree on a home-made variant.
TEST(ResNpkCiphers, MatchPublishedVectors) {
    const int32_t zeroKey[4] = {0, 0, 0, 0};
    // Both ciphers work in place. Eight bytes are one whole block, so no tail is involved.
    uint8_t tea[8] = {};
    fixtures::NpkWriter::teaEncipher(tea, 8, zeroKey, false);
    const uint8_t teaExpected[8] = {0x0a, 0x3a, 0xea, 0x41, 0x40, 0xa9, 0xba, 0x94};
    EXPECT_EQ(std::memcmp(tea, teaExpected, 8), 0);
    uint8_t xxtea[8] = {};
    fixtures::NpkWriter::xxteaEncipher(xxtea, 8, zeroKey, false);
    const uint8_t xxteaExpected[8] = {0xab, 0x04, 0x37, 0x05, 0x80, 0x8c, 0x5d, 0x57};
    EXPECT_EQ(std::memcmp(xxtea, xxteaExpected, 8), 0);
}

}  // namespace

namespace {

// The build packs res/packages/config into the desktop root; the client's key must open it.
TEST(ResNpkDesktopRoot, ConfigPackageHoldsTheStringTable) {
    // Reads the output of the build and not a file made by the test, so the packing step has to
    // have run before it. CLIENT_BINARY_DIR is set from outside this code.
    std::string path = std::string(CLIENT_BINARY_DIR) + "/res/data/config.cmd";
    NPK_PACKAGE pkg = npk_package_open(path.c_str(), npk_format::kPackageKey);
    ASSERT_NE(pkg, nullptr) << path << ": " << npk_error_to_str(npk_error());
    NPK_ENTITY entity = npk_package_get_entity(pkg, "Strings.plist");
    ASSERT_NE(entity, nullptr);
    std::string text(npk_entity_get_size(entity), '\0');
    EXPECT_TRUE(npk_entity_read(entity, text.data()));
    // Finding a known key in the text shows that the entry was really deciphered and unpacked,
    // which its size alone would not prove.
    EXPECT_NE(text.find("<key>resVersionCode</key>"), std::string::npos);
    EXPECT_NE(npk_package_get_entity(pkg, "mapConfigs.json"), nullptr);
    npk_package_close(pkg);
}

}  // namespace
