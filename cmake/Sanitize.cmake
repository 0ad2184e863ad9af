# The sanitizer build: memory errors, leaks and undefined behaviour stop the program.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# LeakSanitizer looks for leaks at exit, after SDL has unloaded the graphics driver it loaded
# (Mesa's EGL and its software rasteriser): whatever the driver still held then looks leaked,
# from code no longer mapped. Preloaded, the driver stays loaded to the end, so what it holds
# is seen as held. DG_GRAPHICS_LAUNCHER runs a test program that way (the sanitizer's runtime
# must come first among preloaded libraries); the tests that open windows use it.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
find_library(DG_EGL_MESA NAMES libEGL_mesa.so.0 EGL_mesa)
find_file(DG_SOFTWARE_RASTERISER swrast_dri.so
          PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri)
if(DG_EGL_MESA AND DG_SOFTWARE_RASTERISER)
  set(DG_GRAPHICS_LAUNCHER env "LD_PRELOAD=${asan_runtime}:${DG_EGL_MESA}:${DG_SOFTWARE_RASTERISER}")
else()
  message(WARNING "Mesa's EGL driver not found: the window tests may report its memory as leaked")
endif()
