# Third-party libraries. tools/scripts/setup.sh installs the Debian packages that provide them.
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf fontconfig)
# The window hears from X itself that it was destroyed from outside.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The mixer opens SDL2_mixer itself with the first sound, so only a test that watches the device links it.
pkg_check_modules(SdlMixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Theora REQUIRED IMPORTED_TARGET theoradec theoraenc ogg)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

# The HTTP client opens libcurl itself when it is first used, so only its headers are taken here.
add_library(CurlHeaders INTERFACE)
target_include_directories(CurlHeaders INTERFACE ${CURL_INCLUDE_DIRS})
set(TARVEXO_IO_LIBRARIES CurlHeaders ${CMAKE_DL_LIBS} OpenSSL::SSL OpenSSL::Crypto PkgConfig::Zip ZLIB::ZLIB)
set(TARVEXO_ENGINE_LIBRARIES PkgConfig::Sdl PkgConfig::X11 PkgConfig::Theora pugixml::pugixml)

# Their extra macros are not needed, and would stop the precompiled headers from matching.
set_target_properties(PkgConfig::Sdl PkgConfig::SdlMixer GTest::gtest GTest::gmock GTest::gmock_main PROPERTIES INTERFACE_COMPILE_OPTIONS "")
