# Every outside library, found on the system (Debian's packages), as an imported target dep::<name>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(EXPAT REQUIRED)
# Tests only: the local HTTPS service.
find_package(OpenSSL REQUIRED)
find_package(JNI COMPONENTS JVM)
# The javac of the JDK whose libjvm the JVM tests load: their Java stand-ins are compiled with it.
if(JAVA_JVM_LIBRARY)
  get_filename_component(client_jdk_home "${JAVA_JVM_LIBRARY}" DIRECTORY)
  get_filename_component(client_jdk_home "${client_jdk_home}/../.." ABSOLUTE)
  find_program(CLIENT_JAVAC javac HINTS "${client_jdk_home}/bin" NO_DEFAULT_PATH)
endif()

pkg_check_modules(dep_jsoncpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(dep_minizip REQUIRED IMPORTED_TARGET minizip)
# Whole-buffer inflate for bodies whose inflated size is known; zlib stays for streams.
pkg_check_modules(dep_libdeflate REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(dep_luajit REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(dep_speex REQUIRED IMPORTED_TARGET speex)
pkg_check_modules(dep_speexdsp REQUIRED IMPORTED_TARGET speexdsp)
pkg_check_modules(dep_egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(dep_glesv2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(dep_freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(dep_sdl2 REQUIRED IMPORTED_TARGET sdl2)

find_path(TOLUA_INCLUDE_DIR tolua++.h PATH_SUFFIXES lua5.1 REQUIRED)
find_library(TOLUA_LIBRARY NAMES tolua++5.1 libtolua++5.1.a REQUIRED)

function(client_alias name target)
  add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(dep::${name} INTERFACE ${target})
endfunction()

client_alias(threads Threads::Threads)
client_alias(zlib ZLIB::ZLIB)
client_alias(curl CURL::libcurl)
client_alias(png PNG::PNG)
client_alias(jpeg JPEG::JPEG)
client_alias(expat EXPAT::EXPAT)
client_alias(jsoncpp PkgConfig::dep_jsoncpp)
client_alias(minizip PkgConfig::dep_minizip)
client_alias(libdeflate PkgConfig::dep_libdeflate)
client_alias(luajit PkgConfig::dep_luajit)
client_alias(speex PkgConfig::dep_speex)
client_alias(speexdsp PkgConfig::dep_speexdsp)
client_alias(egl PkgConfig::dep_egl)
client_alias(glesv2 PkgConfig::dep_glesv2)
client_alias(freetype PkgConfig::dep_freetype)
client_alias(sdl2 PkgConfig::dep_sdl2)

add_library(dep::tolua INTERFACE IMPORTED GLOBAL)
target_include_directories(dep::tolua INTERFACE ${TOLUA_INCLUDE_DIR})
target_link_libraries(dep::tolua INTERFACE ${TOLUA_LIBRARY} dep::luajit)

add_library(dep::jni INTERFACE IMPORTED GLOBAL)
target_include_directories(dep::jni INTERFACE ${JNI_INCLUDE_DIRS})

# The font the desktop build draws labels with.
find_file(CLIENT_FONT_FILE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
