find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(general REQUIRED IMPORTED_TARGET fmt libcrypto zlib)
pkg_check_modules(native REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer box2d glesv2 freetype2 harfbuzz icu-uc fontconfig pugixml libcurl libsystemd libzstd stb)

# What any source file may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE FMT_SHARED GLM_FORCE_CTOR_INIT)
target_compile_options(common INTERFACE ${native_CFLAGS_OTHER})  # all targets share one precompiled header
target_link_libraries(common INTERFACE PkgConfig::general Boost::headers nlohmann_json::nlohmann_json Threads::Threads)

# What stays inside engine/ and platform/.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::native)
