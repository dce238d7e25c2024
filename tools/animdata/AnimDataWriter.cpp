/*
 * Turns plain structs into the bytes of the animation data files, PVR and CCZ containers, PNG
 * pictures and their text descriptions. The binary formats other than PNG are appended field by
 * field to a Writer. The numbered data files build one body per record, note its presence in a
 * parallel list and pass both to withHeader, which puts the shared header in front. Those files
 * and the CCZ header are big-endian, the PVR headers little-endian. Values are cut to the width of
 * their field without a check, so the caller has to keep counts and coordinates in range. Nothing
 * reaches the disk until the result is passed to writeFile.
 */
#include "AnimDataWriter.h"

#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace animdata {

namespace {

class Writer {
public:
    // Keeps the low 8 bits, so signed and unsigned values share one path: -1 is written as FF, and
    // so is 255.
    void i8(int v) { bytes.push_back(uint8_t(v)); }
    // High byte first: 300 is written as 01 2C.
    void i16(int v) {
        i8(v >> 8);
        i8(v);
    }
    // Takes 64 bits so that sizes can be passed without a sign problem, but writes only the low
    // 32, high byte first: 1000 becomes 00 00 03 E8.
    void i32(int64_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) i8(int(v >> shift));
    }
    // Low byte first, the reverse of i32: 52 becomes 34 00 00 00.
    void le32(uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) i8(int(v >> shift));
    }
    void raw(const Bytes& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    Bytes bytes;
};

// Type byte, record count, record sizes (0 for a missing record), then the records.
Bytes withHeader(int type, const std::vector<Bytes>& records, const std::vector<bool>& present) {
    Writer out;
    out.i8(type);
    out.i16(int(records.size()));
    // A missing record keeps its place in the size table, so the records after it keep their
    // index. Bodies of 5 bytes, missing and 7 bytes give the sizes 5, 0, 7 and a header of 3 + 3 *
    // 4 = 15 bytes, followed by 12 bytes of bodies.
    for (size_t i = 0; i < records.size(); ++i) out.i32(present[i] ? int64_t(records[i].size()) : 0);
    for (size_t i = 0; i < records.size(); ++i) {
        if (present[i]) out.raw(records[i]);
    }
    return out.bytes;
}

}  // namespace

Bytes partsFile(const std::vector<Part>& parts) {
    std::vector<Bytes> records;
    std::vector<bool> present;
    for (const Part& p : parts) {
        Writer w;
        w.i8(p.slot);
        w.i8(p.groups);
        w.i16(p.perGroup);
        // The modules carry no count of their own. Their number has to be groups * perGroup, for
        // instance 4 for 2 groups of 2, or the record's counts won't match its contents.
        for (const PartModule& m : p.modules) {
            w.i16(m.imageId);
            // An empty module is shorter: two single zero bytes follow the id in place of two
            // 16-bit coordinates, 4 bytes instead of 6. What follows it is shifted accordingly.
            if (m.imageId == -1) {
                w.i8(0);
                w.i8(0);
            } else {
                w.i16(m.x);
                w.i16(m.y);
            }
        }
        records.push_back(w.bytes);
        present.push_back(p.present);
    }
    return withHeader(3, records, present);
}

Bytes avatarAnimationFile(const std::vector<AvatarAnimation>& animations) {
    std::vector<Bytes> records;
    std::vector<bool> present;
    for (const AvatarAnimation& a : animations) {
        Writer w;
        w.i8(int(a.frames.size()));
        // The frames are stored by column: first the durations, then the module counts, then the
        // modules of all frames in a row. Two frames with 2 and 1 modules take 1 + 2 * 2 + 2 + 3 *
        // 8 = 31 bytes.
        for (const AvatarFrame& f : a.frames) w.i16(f.duration);
        for (const AvatarFrame& f : a.frames) w.i8(int(f.modules.size()));
        for (const AvatarFrame& f : a.frames) {
            for (const AvatarModule& m : f.modules) {
                w.i8(m.part);
                w.i16(m.module);
                w.i16(m.x);
                w.i16(m.y);
                w.i8(m.transform);
            }
        }
        records.push_back(w.bytes);
        present.push_back(a.present);
    }
    return withHeader(4, records, present);
}

Bytes mappingFile(const std::vector<Mapping>& mappings) {
    std::vector<Bytes> records;
    std::vector<bool> present;
    for (const Mapping& m : mappings) {
        Writer w;
        w.i8(m.flag ? 1 : 0);
        // The radices are counted in one byte and the ids in two, so 5 radices and 16 ids take 1 +
        // 1 + 5 + 2 + 32 = 41 bytes.
        w.i8(int(m.radices.size()));
        for (int8_t r : m.radices) w.i8(r);
        w.i16(int(m.ids.size()));
        for (int16_t id : m.ids) w.i16(id);
        records.push_back(w.bytes);
        present.push_back(m.present);
    }
    return withHeader(5, records, present);
}

Bytes animationRecord(const AnimationRecord& r) {
    Writer w;
    w.i8(r.kind);
    w.i16(r.minX);
    w.i16(r.minY);
    w.i16(r.maxX);
    w.i16(r.maxY);
    w.i8(int(r.frames.size()));
    auto frame = [&w](const RecordFrame& f) {
        w.i8(int(f.modules.size()));
        for (const RecordModule& m : f.modules) {
            w.i16(m.imageId);
            w.i16(m.x);
            w.i16(m.y);
            w.i8(m.transform);
        }
    };
    // A single frame has nothing to change to, so its duration is replaced by 0, whatever the
    // struct says. Without any frame the loop below writes nothing and the record ends after its
    // count byte, 10 bytes long.
    if (r.frames.size() == 1) {
        w.i16(0);
        frame(r.frames[0]);
    } else {
        for (const RecordFrame& f : r.frames) {
            w.i16(f.duration);
            frame(f);
        }
    }
    return w.bytes;
}

Bytes animationRecordFile(const std::vector<AnimationRecord>& records) {
    std::vector<Bytes> bodies;
    std::vector<bool> present;
    for (const AnimationRecord& r : records) {
        // The body is built for a missing record too, to keep both lists the same length.
        // withHeader then leaves it out.
        bodies.push_back(animationRecord(r));
        present.push_back(r.present);
    }
    return withHeader(6, bodies, present);
}

Bytes pvrV2(uint8_t formatCode, uint32_t width, uint32_t height, const Bytes& payload, int64_t dataSize,
            uint32_t alphaMask) {
    Writer w;
    // The header's own length: thirteen 32-bit fields, counting the four letters as one.
    w.le32(52);
    w.le32(height);
    w.le32(width);
    w.le32(0);  // mipmap count, not read
    w.le32(formatCode);
    // A dataSize of 0 or more lets the header state a length other than the real one. The payload
    // is appended whole in either case.
    w.le32(dataSize < 0 ? uint32_t(payload.size()) : uint32_t(dataSize));
    w.le32(0);  // bits per pixel, not read
    w.le32(0);
    w.le32(0);
    w.le32(0);
    w.le32(alphaMask);
    w.i8('P');
    w.i8('V');
    w.i8('R');
    w.i8('!');
    w.le32(1);
    w.raw(payload);
    return w.bytes;
}

Bytes ccz(const Bytes& raw) {
    // compressBound gives the largest size the packed data can have, so the buffer can't be too
    // small. compress2 then overwrites size with the length it really used, and the resize cuts
    // the buffer to that.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) return {};
    packed.resize(size);
    Writer w;
    for (char c : {'C', 'C', 'Z', '!'}) w.i8(c);
    w.i16(0);  // zlib
    w.i16(2);  // version
    w.i32(0);
    w.i32(int64_t(raw.size()));
    w.raw(packed);
    return w.bytes;
}

Bytes pvrV3(const char channels[4], const uint8_t bits[4], uint32_t width, uint32_t height, uint32_t levels,
            const Bytes& payload, uint32_t metadataBytes) {
    Writer w;
    // Written low byte first, this comes out as the letters P, V, R and a byte 3.
    w.le32(0x03525650);
    w.le32(0);  // flags
    // Four letters and four bit counts are read whatever the format, so one with fewer channels
    // still needs its arrays filled up.
    for (int i = 0; i < 4; ++i) w.i8(channels[i]);
    for (int i = 0; i < 4; ++i) w.i8(bits[i]);
    w.le32(0);  // colour space
    w.le32(0);  // channel type
    w.le32(height);
    w.le32(width);
    w.le32(1);  // depth
    w.le32(1);  // surfaces
    w.le32(1);  // faces
    w.le32(levels);
    w.le32(metadataBytes);
    // Zero bytes stand in for the metadata, so the payload starts at 52 + metadataBytes.
    w.raw(Bytes(metadataBytes, 0));
    w.raw(payload);
    return w.bytes;
}

// Names are put into the XML as they are, so they must not contain characters that need escaping
// there.
std::string sheetPlist(const std::vector<SheetFrame>& frames, int format, const std::string& textureFileName) {
    auto rect = [](const SheetFrame& f) {
        return "{{" + std::to_string(f.x) + "," + std::to_string(f.y) + "},{" + std::to_string(f.w) + "," +
               std::to_string(f.h) + "}}";
    };
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const SheetFrame& f : frames) {
        out += "<key>" + f.name + "</key>\n<dict>\n";
        // Formats 1 and 2 describe a frame with strings such as {{8,0},{8,8}}. Format 0 and a
        // negative format use one key per number.
        if (format == 1 || format == 2) {
            out += "<key>frame</key><string>" + rect(f) + "</string>\n";
            out += "<key>offset</key><string>{0,0}</string>\n";
            out += "<key>sourceSize</key><string>{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}</string>\n";
            if (format == 2) out += "<key>rotated</key><false/>\n";
        } else {
            out += "<key>x</key><integer>" + std::to_string(f.x) + "</integer>\n";
            out += "<key>y</key><integer>" + std::to_string(f.y) + "</integer>\n";
            out += "<key>width</key><integer>" + std::to_string(f.w) + "</integer>\n";
            out += "<key>height</key><integer>" + std::to_string(f.h) + "</integer>\n";
            out += "<key>offsetX</key><real>0</real>\n<key>offsetY</key><real>0</real>\n";
            out += "<key>originalWidth</key><integer>" + std::to_string(f.w) + "</integer>\n";
            out += "<key>originalHeight</key><integer>" + std::to_string(f.h) + "</integer>\n";
        }
        out += "</dict>\n";
    }
    out += "</dict>\n";
    // Without metadata there is no place for the texture name either, so a name passed with a
    // negative format is dropped.
    if (format >= 0) {
        out += "<key>metadata</key>\n<dict>\n<key>format</key><integer>" + std::to_string(format) + "</integer>\n";
        if (!textureFileName.empty()) out += "<key>textureFileName</key><string>" + textureFileName + "</string>\n";
        out += "</dict>\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

Bytes png(int width, int height, int channels, const Bytes& pixels) {
    Bytes out;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // libpng reports an error by jumping back to this point. Bytes already collected are then
    // dropped and the result is empty, which a caller can tell from a picture.
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return {};
    }
    png_set_write_fn(
        writer, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            // libpng hands over its output in pieces, each appended to the vector passed as the io
            // pointer.
            auto* sink = static_cast<Bytes*>(png_get_io_ptr(p));
            sink->insert(sink->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(writer, info, png_uint_32(width), png_uint_32(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    for (int y = 0; y < height; ++y) {
        // Rows are tightly packed, so pixels has to hold width * height * channels bytes. With 3
        // RGBA pixels a row, row 2 starts at byte 2 * 3 * 4 = 24.
        png_write_row(writer, const_cast<png_bytep>(pixels.data() + size_t(y) * size_t(width) * size_t(channels)));
    }
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return out;
}

std::string imageSheetJson(const std::vector<std::pair<std::string, std::vector<int>>>& sheets) {
    std::string out = "{\n";
    for (size_t i = 0; i < sheets.size(); ++i) {
        // The keys are just s0, s1 and so on. The sheet's name goes into hashCode and its ids into
        // value, as in "s0": {"hashCode": "npc_a", "value": [1, 2]}.
        out += "  \"s" + std::to_string(i) + "\": {\"hashCode\": \"" + sheets[i].first + "\", \"value\": [";
        for (size_t k = 0; k < sheets[i].second.size(); ++k) {
            out += (k ? ", " : "") + std::to_string(sheets[i].second[k]);
        }
        out += "]}";
        out += i + 1 < sheets.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    std::filesystem::path p(path);
    // A bare file name has no parent, so there is nothing to create. A directory that can't be
    // created throws, whereas a file that can't be opened or written gives false.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

bool writeFile(const std::string& path, const std::string& text) {
    return writeFile(path, Bytes(text.begin(), text.end()));
}

}  // namespace animdata
