# Every library comes from Debian's packages (scripts/deps.sh installs them); nothing is
# downloaded at build time.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
find_package(Bullet REQUIRED)
# The remote values' HTTPS fetch and the desktop notifications: only their headers. The game
# opens the libraries at their first use (src/platform/services/CurlLibrary.h, NotifyLibrary.h),
# so runs that never fetch or notify do not load them and what they pull in.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(NOTIFY REQUIRED libnotify)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
endforeach()
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)

add_library(dg_deps_platform INTERFACE)
target_include_directories(dg_deps_platform SYSTEM INTERFACE
  ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR} ${STB_INCLUDE_DIR}
  ${CURL_INCLUDE_DIRS} ${NOTIFY_INCLUDE_DIRS})
target_link_libraries(dg_deps_platform INTERFACE
  SQLite::SQLite3 nlohmann_json::nlohmann_json SDL2::SDL2 PkgConfig::GLES
  ${BULLET_LIBRARIES}
  ${RECAST_DetourCrowd_LIBRARY} ${RECAST_Detour_LIBRARY} ${RECAST_Recast_LIBRARY}
  Threads::Threads ${CMAKE_DL_LIBS})
