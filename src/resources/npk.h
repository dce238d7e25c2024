// Reader of the resource packages ("data/config.cmd", "data/scene.cmd"): named entries, each
// optionally enciphered (TEA, XXTEA) and compressed (zlib). Every field read from a package is
// checked against the table and the file before it is used.
#pragma once
#include <cstddef>
#include <cstdint>
#include <sys/types.h>

struct NpkPackage;
struct NpkEntity;
using NPK_PACKAGE = NpkPackage*;
using NPK_ENTITY = NpkEntity*;
using NPK_RESULT = int;
using NPK_TEAKEY = int32_t;  // a key is four of these
using NPK_FLAG = uint32_t;
using NPK_SIZE = uint32_t;
using NPK_HANDLE = int;

enum : int {
    NPK_SUCCESS = 1,
    NPK_ERROR_FileNotFound = -1,
    NPK_ERROR_FileOpenError = -2,
    NPK_ERROR_FileSaveError = -3,
    NPK_ERROR_FileReadError = -4,
    NPK_ERROR_PermissionDenied = -5,
    NPK_ERROR_ReadOnlyFile = -6,
    NPK_ERROR_FailToGetFiletime = -7,
    NPK_ERROR_NotValidFileName = -8,
    NPK_ERROR_NotValidPackage = -9,
    NPK_ERROR_CannotFindEntity = -10,
    NPK_ERROR_CannotCreateFile = -11,
    NPK_ERROR_PackageHasNoName = -12,
    NPK_ERROR_PackageHasNoVersion = -13,
    NPK_ERROR_ZeroFileSize = -14,
    NPK_ERROR_SameEntityExist = -15,
    NPK_ERROR_FailToSetFiletime = -17,
    NPK_ERROR_NotValidEntity = -18,
    NPK_ERROR_NotValidEntityName = -20,
    NPK_ERROR_PackageIsAlreadyOpened = -25,
    NPK_ERROR_PackageIsNotOpened = -26,
    NPK_ERROR_SamePackageExist = -27,
    NPK_ERROR_BufferNotAllocated = -28,
    NPK_ERROR_BufferIsNullPointer = -29,
    NPK_ERROR_FailToDecompress = -30,
    NPK_ERROR_AlreadyAllocated = -31,
    NPK_ERROR_NonStaticPackage = -32,
    NPK_ERROR_NeedSpecifiedTeaKey = -33,
    NPK_ERROR_EntityIsNull = -40,
    NPK_ERROR_PackageIsNull = -41,
    NPK_ERROR_EntityIsNotInThePackage = -42,
    NPK_ERROR_CantReadCompressedEntityPartially = -43,
    NPK_ERROR_SourceStringisNull = -44,
    NPK_ERROR_CannotCopyToItself = -45,
    NPK_ERROR_FileAlreadyExists = -46,
    NPK_ERROR_NoEntityInPackage = -47,
    NPK_ERROR_InvalidTeaKey = -50,
    NPK_ERROR_EntityIsNotReady = -51,
    NPK_ERROR_PackageIsNotReady = -52,
    NPK_ERROR_OffsetAndSizeMustBeAlignedBy8 = -48,
    NPK_ERROR_NotEnoughMemory = -100,
    NPK_ERROR_NotEnoughDiskSpace = -101,
    NPK_ERROR_CannotFindPackage = -103,
    NPK_ERROR_CancelByCallback = -200,
    NPK_ERROR_UnsupportedVersion = -255,
};

// Progress kinds given to the callback.
enum : int { NPK_PROCESSTYPE_ENTITY_TABLE = 1, NPK_PROCESSTYPE_ENTITY = 2, NPK_PROCESSTYPE_HEADER = 3 };

// (user option, kind, name, bytes done, total) -> false cancels the read.
using NPK_CALLBACK = bool (*)(int useropt, int kind, const char* name, size_t done, size_t total);

// File calls the reader goes through; a program may point them at its own I/O.
using NPK_IO_OPEN_FUNC = int (*)(const char* path, int flags, int mode);
using NPK_IO_CLOSE_FUNC = int (*)(int fd);
using NPK_IO_READ_FUNC = size_t (*)(void* buf, size_t one, size_t count, int fd);
using NPK_IO_WRITE_FUNC = size_t (*)(const void* buf, size_t one, size_t count, int fd);
using NPK_IO_SEEK_FUNC = off_t (*)(int fd, off_t offset, int whence);
using NPK_IO_TELL_FUNC = off_t (*)(int fd);
using NPK_IO_REWIND_FUNC = void (*)(int fd);
using NPK_IO_COMMIT_FUNC = int (*)(int fd);

extern NPK_IO_OPEN_FUNC npk_io_open_func;
extern NPK_IO_CLOSE_FUNC npk_io_close_func;
extern NPK_IO_READ_FUNC npk_io_read_func;
extern NPK_IO_WRITE_FUNC npk_io_write_func;
extern NPK_IO_SEEK_FUNC npk_io_seek_func;
extern NPK_IO_TELL_FUNC npk_io_tell_func;
extern NPK_IO_REWIND_FUNC npk_io_rewind_func;
extern NPK_IO_COMMIT_FUNC npk_io_commit_func;

// key: four words. Null on failure, with npk_error() telling why.
NPK_PACKAGE npk_package_open(const char* filename, const NPK_TEAKEY* key);
// The descriptor is borrowed (not closed by npk_package_close); size 0 means the rest of the file.
NPK_PACKAGE npk_package_open_with_fd(const char* name, NPK_HANDLE fd, long offset, long size,
                                     const NPK_TEAKEY* key);
NPK_RESULT npk_package_close(NPK_PACKAGE package);

NPK_ENTITY npk_package_get_entity(NPK_PACKAGE package, const char* entityname);
NPK_ENTITY npk_package_get_first_entity(NPK_PACKAGE package);
NPK_ENTITY npk_entity_next(NPK_ENTITY entity);

NPK_SIZE npk_entity_get_size(NPK_ENTITY entity);
NPK_SIZE npk_entity_get_packed_size(NPK_ENTITY entity);
NPK_SIZE npk_entity_get_offset(NPK_ENTITY entity);
const char* npk_entity_get_name(NPK_ENTITY entity);
NPK_FLAG npk_entity_get_current_flag(NPK_ENTITY entity);
bool npk_entity_is_ready(NPK_ENTITY entity);

// buf must hold npk_entity_get_size(entity) bytes. 1 on success, 0 on failure.
bool npk_entity_read(NPK_ENTITY entity, void* buf);
// A piece of a stored entry; enciphered entries need 8-aligned offset and size (or size up to the end).
bool npk_entity_read_partial(NPK_ENTITY entity, void* buf, NPK_SIZE offset, NPK_SIZE size);

void npk_enable_callback(NPK_CALLBACK cb, NPK_SIZE chunkSize);
void npk_disable_callback();
void npk_enable_criticalsection();
void npk_disable_criticalsection();

NPK_RESULT npk_error();
const char* npk_error_to_str(NPK_RESULT code);
