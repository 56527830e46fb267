# Third-party libraries, all from Debian packages (scripts/deps installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Bullet REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(XXHASH REQUIRED IMPORTED_TARGET libxxhash)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(HARFBUZZ IMPORTED_TARGET harfbuzz)

# Dear ImGui ships as a static library with its SDL2 and OpenGL3 backends.
find_library(IMGUI_LIBRARY imgui REQUIRED)
add_library(bb_imgui INTERFACE)
target_include_directories(bb_imgui SYSTEM INTERFACE /usr/include/imgui /usr/include/imgui/backends)
target_link_libraries(bb_imgui INTERFACE ${IMGUI_LIBRARY} SDL2::SDL2 PkgConfig::GLES)

# Bullet's config exposes variables, not targets.
add_library(bb_bullet INTERFACE)
target_include_directories(bb_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bb_bullet INTERFACE BulletDynamics BulletCollision LinearMath)

add_library(bb_stb INTERFACE)
target_include_directories(bb_stb SYSTEM INTERFACE /usr/include/stb)
