/*
 * Decodes a binary map file into MapFileData. The sections have no offsets of their own, so parse
 * must consume them strictly in file order, including the bytes it has no use for. All reads go
 * through Reader, which remembers the first error; later sections see it and do nothing, and the
 * end of parse reports it. Results gather in a local object that replaces the caller's only on
 * success. Most positions are turned from the file's downward y to the layer's upward y on the
 * way.
 */
#include "world/MapFile.h"

#include <algorithm>

#include "resources/GFileReader.h"

namespace {

// Smallest number of bytes each record can take, so a count is checked against what is left
// before the records are read.
constexpr uint64_t kPolygonMinBytes = 1 + 2;
// These sizes must match the reads in parse: when a record gains or loses a field there, its
// constant changes too.
constexpr uint64_t kPointBytes = 2 + 2;
constexpr uint64_t kLinkBytes = 2 + 2 + 2;
// Position, four skipped bytes, two empty texts of one length byte each, and target position: 14
// bytes.
constexpr uint64_t kTeleporterMinBytes = 2 + 2 + 4 + 1 + 1 + 2 + 2;
constexpr uint64_t kStallAreaMinBytes = 1 + 1 + 2;
constexpr uint64_t kLandObjectBytes = 2 + 1 + 2 + 2;
constexpr int kGridPlanes = 3;
constexpr int kFreeCell = 0x7F;

// Adds bounds checks and an error text to a GFileReader that it borrows and that must outlive it.
// failed() covers both its own errors and those of the reader underneath.
class Reader {
public:
    explicit Reader(GFileReader& in) : m_in(in) {}

    bool failed() const { return m_in.hasError() || !m_error.empty(); }
    const std::string& error() const { return m_error; }
    bool fail(const std::string& why) {
        // The first reason is kept, since later ones are mostly its consequences. The false result
        // lets a check return this call directly.
        if (m_error.empty()) m_error = why;
        return false;
    }
    // Marks the error unless count records of at least recordBytes each are still there.
    bool fits(int64_t count, uint64_t recordBytes, const char* what) {
        if (count < 0) return fail(std::string("negative ") + what + " count");
        // A count of 5000 points needs 20000 bytes; with 12000 left it is refused before any
        // memory is reserved. The product is taken in 64 bits so that it cannot wrap for the
        // 16-bit counts used here.
        if (uint64_t(count) * recordBytes > m_in.remaining()) return fail(std::string(what) + " count past the end");
        return true;
    }
    // The same bits as i8, but read as 0 to 255: byte 0xC8 is 200 here and -56 there.
    uint8_t u8() { return uint8_t(m_in.readByte()); }
    int8_t i8() { return m_in.readByte(); }
    int16_t i16() { return m_in.readShort(); }
    uint16_t u16() { return uint16_t(m_in.readShort()); }
    void skip(uint64_t n) {
        if (n > m_in.remaining()) {
            fail("skipped block past the end");
            // Moves to the end after marking the error, so nothing can be read from the middle of
            // a broken block.
            m_in.skip(m_in.remaining());
            return;
        }
        m_in.skip(n);
    }
    // A text is one length byte followed by that many bytes without a terminator, so it holds at
    // most 255 bytes and may be empty.
    std::string text() {
        const uint8_t length = u8();
        if (length > m_in.remaining()) {
            fail("text past the end");
            return std::string();
        }
        const char* bytes = reinterpret_cast<const char*>(m_in.getData() + m_in.getOffset());
        std::string s(bytes, length);
        m_in.skip(length);
        return s;
    }
    uint64_t remaining() const { return m_in.remaining(); }
    const unsigned char* here() const { return m_in.getData() + m_in.getOffset(); }

private:
    GFileReader& m_in;
    std::string m_error;
};

}  // namespace

std::string MapFile::fileNameFor(const std::string& mapName) {
    // The arena map keeps its walls in the closed form until the server opens it.
    if (mapName == "qunxianlunjian") return "qunxianlunjian_close";
    return mapName;
}

std::string MapFile::pathFor(const std::string& fileName) { return "full/map/" + fileName + ".dat"; }

// The first polygon is a frame folded into one outline: 100 wide at the left, bottom and top, 200
// at the right, with a gap in the left side from y 200 to 300. The second polygon closes that gap.
// On a map of 1000 by 800 the open middle runs from x 100 to 800 and y 100 to 700.
std::vector<MapPolygon> MapFile::debugPolygons(float w, float h) {
    using cocos2d::CCPoint;
    return {
        {CCPoint(0, 200), CCPoint(0, 0), CCPoint(w, 0), CCPoint(w, h), CCPoint(0, h), CCPoint(0, 300),
         CCPoint(100, 300), CCPoint(100, h - 100), CCPoint(w - 200, h - 100), CCPoint(w - 200, 100),
         CCPoint(100, 100), CCPoint(100, 200)},
        {CCPoint(0, 100), CCPoint(100, 100), CCPoint(100, 300), CCPoint(0, 300)},
    };
}

bool MapFile::parse(const void* data, uint32_t length, MapFileData& out, std::string& error) {
    GFileReader reader;
    reader.loadFromMemory(data, length);
    return parse(reader, out, error);
}

bool MapFile::parse(GFileReader& in, MapFileData& out, std::string& error) {
    if (!in.getData() || in.remaining() == 0) {
        error = "empty or missing map file";
        return false;
    }
    Reader r(in);
    MapFileData m;

    // The block's first byte gives the number of bytes that follow it.
    r.skip(r.u8());                 // 1. header block
    m.showName = r.text();          // 2.
    m.reservedByte = r.i8();        // 3.
    m.allowBattle = r.u8() != 0;    // 4.
    m.allowFly = r.u8() != 0;
    r.skip(4);                      // 5.

    // 6. grid
    const int cellWidth = r.i8();
    const int cellHeight = r.i8();
    const int columns = r.i16();
    const int rows = r.i16();
    // Checked here already, because the grid numbers are used in calculations right below.
    if (r.failed()) return (error = r.error().empty() ? "map file ends in its header" : r.error()), false;
    // The sides are signed bytes, so one above 127 arrives negative and is refused here.
    if (cellWidth <= 0 || cellHeight <= 0) return (error = "cell size is not positive"), false;
    if (columns < 2 || rows < 2) return (error = "grid smaller than two by two"), false;
    // Columns and rows count grid lines, one more than the cells between them: 41 columns of width
    // 32 make a map 1280 wide.
    const int64_t width = int64_t(cellWidth) * (columns - 1);
    const int64_t height = int64_t(cellHeight) * (rows - 1);
    if (width > kMaxMapSide || height > kMaxMapSide) return (error = "map larger than the client allows"), false;
    m.mapWidth = int32_t(width);
    m.mapHeight = int32_t(height);
    // Needed by layerPoint, which is why the grid comes before any position. On a map 960 high,
    // file y 100 becomes layer y 860.
    const float h = float(m.mapHeight);
    auto layerPoint = [&](int16_t x, int16_t y) { return cocos2d::CCPoint(float(x), h - float(y)); };

    m.stallTax = r.text();  // 7.

    // 8. polygons; an empty one has no edge to test and is dropped.
    const int polygonCount = r.i16();
    if (!r.fits(polygonCount, kPolygonMinBytes, "polygon")) return (error = r.error()), false;
    for (int i = 0; i < polygonCount && !r.failed(); ++i) {
        r.skip(1);
        const int points = r.i16();
        // Leaving the loop is enough: the error is already noted, the sections below are passed
        // over and the last check returns it.
        if (!r.fits(points, kPointBytes, "polygon point")) break;
        MapPolygon polygon;
        polygon.reserve(size_t(points));
        for (int k = 0; k < points; ++k) {
            // x and y are read in separate statements because C++ does not fix the order in which
            // function arguments are evaluated.
            const int16_t x = r.i16();
            const int16_t y = r.i16();
            polygon.push_back(layerPoint(x, y));
        }
        if (!polygon.empty()) m.polygons.push_back(std::move(polygon));
    }

    // 9. waypoints
    const int waypointCount = r.failed() ? 0 : r.i16();
    // After an earlier failure the count is 0 and nothing is read, so the first error survives.
    if (!r.failed() && r.fits(waypointCount, kPointBytes, "waypoint")) {
        m.waypoints.reserve(size_t(waypointCount));
        for (int i = 0; i < waypointCount; ++i) {
            const int16_t x = r.i16();
            const int16_t y = r.i16();
            m.waypoints.push_back(layerPoint(x, y));
        }
    }

    // 10. links; one naming a waypoint the file lacks is dropped, the rest of the graph stays.
    const int linkCount = r.failed() ? 0 : r.i16();
    if (!r.failed() && r.fits(linkCount, kLinkBytes, "link")) {
        for (int i = 0; i < linkCount; ++i) {
            MapLink link;
            link.a = r.i16();
            link.b = r.i16();
            link.length = r.i16();
            // Indexes start at 0, so with 10 waypoints 9 is the highest accepted. A negative
            // length also drops the link.
            if (link.a < 0 || link.b < 0 || link.a >= waypointCount || link.b >= waypointCount || link.length < 0) continue;
            m.links.push_back(link);
        }
    }

    // 11. teleporters
    const int teleporterCount = r.failed() ? 0 : r.u8();
    if (!r.failed() && r.fits(teleporterCount, kTeleporterMinBytes, "teleporter")) {
        // The texts make the records vary in size, so the count check proves only the minimum, and
        // failure is tested again on each round.
        for (int i = 0; i < teleporterCount && !r.failed(); ++i) {
            MapTeleporterRecord t;
            const int16_t x = r.i16();
            const int16_t y = r.i16();
            t.position = layerPoint(x, y);
            r.skip(4);
            t.targetMap = r.text();
            t.showName = r.text();
            const int16_t tx = r.i16();
            const int16_t ty = r.i16();
            // Not flipped: that would take the height of the target map, which is not known here.
            t.targetPosition = cocos2d::CCPoint(tx, ty);
            m.teleporters.push_back(std::move(t));
        }
    }

    // 12. stall areas, left in map coordinates
    const int areaCount = r.failed() ? 0 : r.u8();
    if (!r.failed() && r.fits(areaCount, kStallAreaMinBytes, "stall area")) {
        for (int i = 0; i < areaCount && !r.failed(); ++i) {
            m.stallAreaNames.push_back(r.text());
            r.skip(1);
            const int points = r.i16();
            if (!r.fits(points, kPointBytes, "stall point")) break;
            for (int k = 0; k < points; ++k) {
                const int16_t x = r.i16();
                const int16_t y = r.i16();
                m.stallArea.push_back(cocos2d::CCPoint(x, y));
            }
        }
    }

    // 13.
    if (!r.failed()) r.skip(uint64_t(r.u8()) * 2);

    // 14. cell grid: three planes of columns, each column top row first; only the first is used.
    if (!r.failed()) {
        const uint64_t planeBytes = uint64_t(columns) * uint64_t(rows);
        // All three planes must be present, although only the first is looked at: 41 columns by 31
        // rows need 3813 bytes.
        if (planeBytes * kGridPlanes > r.remaining()) {
            r.fail("cell grid past the end");
        } else {
            const unsigned char* grid = r.here();
            // The id counts cells of kHideCellSize row by row. A map 1280 wide has a stride of 41,
            // so row 2, column 5 gets id 87.
            const int64_t stride = m.mapWidth / kHideCellSize + 1;
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    // The bytes run down each column first: with 31 rows, column 5, row 2 is byte
                    // 157.
                    const unsigned char cell = grid[uint64_t(column) * uint64_t(rows) + uint64_t(row)];
                    // The top bit is ignored, so 0x7F and 0xFF both leave the cell unmarked, while
                    // 0x05 marks it.
                    if ((cell & kFreeCell) != kFreeCell) m.markedCells.push_back(int32_t(row * stride + column));
                }
            }
            // With cells narrower than 32 pixels ids of neighbouring rows overlap; the lookup
            // is a binary search, so the list must stay sorted either way.
            std::sort(m.markedCells.begin(), m.markedCells.end());
            // Removing repeats works only on the sorted list. With 41 columns of width 16 the
            // stride is 21, so row 0, column 21 and row 1, column 0 both give id 21.
            m.markedCells.erase(std::unique(m.markedCells.begin(), m.markedCells.end()), m.markedCells.end());
            // The grid was read through a pointer that does not move the reader, so all three
            // planes are stepped over here.
            r.skip(planeBytes * kGridPlanes);
        }
    }

    // 15., 16. ornaments and buildings
    auto readObjects = [&](std::vector<sLandObject>& list, const char* what) {
        // A failure in the ornaments thus leaves the buildings unread as well.
        if (r.failed()) return;
        // Unlike the polygon and waypoint counts this one is unsigned and may go up to 65535.
        const int count = r.u16();
        if (!r.fits(count, kLandObjectBytes, what)) return;
        list.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            sLandObject o;
            o.number = r.i16();
            o.group = r.i8();
            const int16_t x = r.i16();
            const int16_t y = r.i16();
            const cocos2d::CCPoint at = layerPoint(x, y);
            o.x = at.x;
            o.y = at.y;
            list.push_back(o);
        }
    };
    readObjects(m.ornaments, "ornament");
    readObjects(m.buildings, "building");

    // Catches whatever made a section above stop early. Bytes left after the buildings are not
    // treated as an error.
    if (r.failed()) {
        error = r.error().empty() ? "map file ends early" : r.error();
        return false;
    }
    out = std::move(m);
    return true;
}
