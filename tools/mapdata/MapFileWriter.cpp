/*
 * Serialises a MapPlan into the binary map format and makes JPEG tiles to go with it. mapFile()
 * walks the plan once and appends each section through Out, whose bytes become the result; the
 * format has no tags or offsets, so the order of the writes is the format. sampleMap() supplies a
 * filled plan, tileJpeg() paints pixels for rgbJpeg() to compress in memory, and writeFile() puts
 * either kind of bytes on disk.
 */
#include "MapFileWriter.h"

#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace mapdata {

namespace {

class Out {
public:
    void u8(int v) { bytes.push_back(uint8_t(v)); }
    // High byte first: 150 is written as 00 96 and -1 as FF FF. Bits above the low sixteen are
    // dropped.
    void i16(int v) {
        u8((v >> 8) & 0xFF);
        u8(v & 0xFF);
    }
    void point(const Point& p) {
        i16(p.x);
        i16(p.y);
    }
    void text(const std::string& s) {
        // The length has a single byte, so longer text is cut to 255 bytes; the same limit must
        // apply to the length and to the bytes copied, or the reader would lose its place.
        u8(int(s.size() > 255 ? 255 : s.size()));
        bytes.insert(bytes.end(), s.begin(), s.begin() + std::ptrdiff_t(s.size() > 255 ? 255 : s.size()));
    }
    void raw(const Bytes& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    Bytes bytes;
};

}  // namespace

Bytes mapFile(const MapPlan& m) {
    Out o;
    o.u8(int(m.header.size()));
    o.raw(m.header);
    o.text(m.showName);
    o.u8(m.reservedByte);
    o.u8(m.allowBattle ? 1 : 0);
    o.u8(m.allowFly ? 1 : 0);
    o.raw({0xDE, 0xAD, 0xBE, 0xEF});
    o.u8(m.cellWidth);
    o.u8(m.cellHeight);
    o.i16(m.columns);
    o.i16(m.rows);
    o.text(m.stallTax);

    // An override replaces the count alone, even when it is 0; the real polygons still follow, so
    // the count and the data can disagree on purpose.
    o.i16(m.polygonCount ? *m.polygonCount : int16_t(m.polygons.size()));
    for (const Polygon& p : m.polygons) {
        o.u8(p.lead);
        o.i16(int(p.points.size()));
        for (const Point& q : p.points) o.point(q);
    }
    o.i16(m.waypointCount ? *m.waypointCount : int16_t(m.waypoints.size()));
    for (const Point& q : m.waypoints) o.point(q);
    o.i16(int(m.links.size()));
    for (const Link& l : m.links) {
        o.i16(l.a);
        o.i16(l.b);
        o.i16(l.length);
    }
    o.u8(int(m.teleporters.size()));
    for (const Teleporter& t : m.teleporters) {
        o.point(t.at);
        o.raw({1, 2, 3, 4});
        o.text(t.targetMap);
        o.text(t.showName);
        o.point(t.target);
    }
    o.u8(int(m.stallAreas.size()));
    for (const StallArea& a : m.stallAreas) {
        o.text(a.name);
        o.u8(9);
        o.i16(int(a.points.size()));
        for (const Point& q : a.points) o.point(q);
    }
    o.u8(m.skippedPairs);
    // Each pair is two filler bytes, so skippedPairs = 3 adds six bytes after the count.
    for (int i = 0; i < m.skippedPairs; ++i) o.i16(0x1234);

    // A negative size would turn into a huge size_t below, so the planes are then empty. The size
    // fields above still carry the plan's own numbers.
    const int columns = m.columns > 0 ? m.columns : 0;
    const int rows = m.rows > 0 ? m.rows : 0;
    Bytes plane(size_t(columns) * size_t(rows), 0x7F);
    for (const Cell& c : m.cells) {
        if (c.column >= 0 && c.column < columns && c.row >= 0 && c.row < rows) {
            // The plane is stored column by column: with 25 rows, cell (5, 4) lands at 5 * 25 + 4
            // = 129 and (5, 5) right after it. Cells outside the grid are skipped, and a later
            // cell at the same place wins.
            plane[size_t(c.column) * size_t(rows) + size_t(c.row)] = c.value;
        }
    }
    o.raw(plane);
    // Two more planes of the same size follow; for 33 x 25 cells that is 825 bytes and then 1650.
    o.raw(Bytes(plane.size() * 2, m.otherPlanes));

    for (const std::vector<LandObject>* list : {&m.ornaments, &m.buildings}) {
        o.i16(int(list->size()));
        for (const LandObject& l : *list) {
            o.i16(l.number);
            o.u8(l.group);
            o.point(l.at);
        }
    }
    o.raw(m.trailing);
    return o.bytes;
}

MapPlan sampleMap() {
    MapPlan m;
    m.showName = "Sample Plain";
    m.columns = 33;  // 1024 px
    m.rows = 25;     // 768 px
    // The border: the map's rectangle joined to an inner one by a thin slit on the left, so only
    // the 100-pixel ring is inside.
    m.polygons.push_back({7,
                          {{0, 0}, {1024, 0}, {1024, 768}, {0, 768}, {0, 400}, {100, 400}, {100, 668},
                           {924, 668}, {924, 100}, {100, 100}, {100, 380}, {0, 380}}});
    m.polygons.push_back({3, {{412, 284}, {612, 284}, {612, 484}, {412, 484}}});
    m.waypoints = {{362, 234}, {512, 234}, {662, 234}, {662, 384}, {662, 534}, {512, 534}, {362, 534}, {362, 384}};
    // The modulo closes the ring by linking waypoint 7 to 0. Neighbours are 150 pixels apart, so
    // the length is the straight distance.
    for (int i = 0; i < 8; ++i) m.links.push_back({int16_t(i), int16_t((i + 1) % 8), 150});
    m.teleporters.push_back({{850, 384}, "mapB", "To B", {200, 300}});
    m.stallAreas.push_back({"market", {{150, 150}, {250, 150}, {250, 200}}});
    m.cells = {{5, 4, 0x00}, {6, 4, 0x80}, {7, 4, 0x01}, {8, 4, 0xFF}, {5, 5, 0x7E}};
    m.ornaments = {{3, 1, {150, 650}}, {4, 1, {800, 120}}};
    m.buildings = {{1, 2, {300, 600}}};
    return m;
}

namespace {

void noOutput(j_common_ptr) {}

}  // namespace

Bytes rgbJpeg(int width, int height, const std::vector<uint8_t>& pixels) {
    // Too few pixels would make the scanline loop read past the end, so a bad size gives an empty
    // result. Extra pixels are ignored.
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height) * 3) return {};
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    // Replaces libjpeg's default handler, which prints to stderr. It has to follow
    // jpeg_std_error(), which fills in the whole table.
    errors.output_message = noOutput;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and enlarges it as needed; the caller
    // has to free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first, and the quality call
    // adjusts the tables made here.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 80, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {const_cast<unsigned char*>(&pixels[size_t(info.next_scanline) * size_t(width) * 3])};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The pointer and size are final only after jpeg_finish_compress(), so the copy is made here
    // and not earlier.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

Bytes tileJpeg(uint8_t shade, int side) {
    std::vector<uint8_t> pixels(size_t(side) * size_t(side) * 3);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            uint8_t* p = &pixels[(size_t(y) * size_t(side) + size_t(x)) * 3];
            p[0] = shade;
            p[1] = uint8_t(255 - shade);
            p[2] = uint8_t(x);
        }
    }
    return rgbJpeg(side, side, pixels);
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace mapdata
