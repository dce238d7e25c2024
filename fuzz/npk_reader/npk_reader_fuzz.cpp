// Feeds arbitrary bytes to the package reader as a package file, then looks up and reads every entry.
#include "resources/NpkFormat.h"
#include "resources/npk.h"

#include <cstdint>
#include <cstddef>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {
// Entries are read into buffers of their claimed size; skip claims no test input could back.
constexpr uint32_t kMaxEntryBytes = 4u << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = memfd_create("npk_fuzz", 0);
    if (fd < 0) return 0;
    if (size && write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        return 0;
    }
    NPK_PACKAGE pkg = npk_package_open_with_fd("fuzz", fd, 0, 0, npk_format::kPackageKey);
    if (pkg) {
        std::vector<uint8_t> buf;
        for (NPK_ENTITY e = npk_package_get_first_entity(pkg); e; e = npk_entity_next(e)) {
            const char* name = npk_entity_get_name(e);
            npk_package_get_entity(pkg, name);
            uint32_t n = npk_entity_get_size(e);
            if (n > kMaxEntryBytes) continue;
            buf.assign(n + 1, 0);
            npk_entity_read(e, buf.data());
            npk_entity_read_partial(e, buf.data(), 0, n < 16 ? n : 16);
        }
        npk_package_get_entity(pkg, "Strings.plist");
        npk_package_close(pkg);
    }
    close(fd);
    return 0;
}
