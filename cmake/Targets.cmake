# A library made of every source file under the given folders (relative to the project root).
# New files are picked up at the next build without editing this file.
function(dg_add_library name)
  set(sources "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
  endif()
endfunction()

# A library of one folder of src/ (a layer) that sees only its own headers and those of the
# layers it is declared OVER, directly or through another. Its include root in the build tree
# holds a link to each of these folders and to nothing else, so an include of any other
# folder fails to find its header. scripts/check-layering.sh reads the same declarations from
# CMakeLists.txt to check the includes without a build.
function(dg_add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OVER")
  set(seen ${folder})
  foreach(lower IN LISTS arg_OVER)
    get_property(lower_seen GLOBAL PROPERTY DG_LAYER_SEES_${lower})
    if(NOT lower_seen)
      message(FATAL_ERROR "Layer ${folder} is declared over ${lower}, which is not declared yet")
    endif()
    list(APPEND seen ${lower_seen})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set_property(GLOBAL PROPERTY DG_LAYER_SEES_${folder} ${seen})

  set(root "${CMAKE_BINARY_DIR}/layers/${folder}")
  file(GLOB old_links LIST_DIRECTORIES true "${root}/*")
  if(old_links)
    file(REMOVE ${old_links})  # removes the links themselves, never what they point to
  endif()
  file(MAKE_DIRECTORY "${root}")
  foreach(visible IN LISTS seen)
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${visible}" "${root}/${visible}" SYMBOLIC)
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
  add_library(dg_${folder} STATIC ${sources})
  target_include_directories(dg_${folder} PRIVATE "${root}")
  foreach(lower IN LISTS arg_OVER)
    target_link_libraries(dg_${folder} PUBLIC dg_${lower})
  endforeach()
endfunction()

# One test program per folder of tests/ that holds test sources; each program links the
# given library and the shared test support.
function(dg_add_test_folders root library)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${root}/*.cpp")
  set(dirs "")
  foreach(f IN LISTS files)
    get_filename_component(d "${f}" DIRECTORY)
    if(NOT d MATCHES "/tests/support")
      list(APPEND dirs "${d}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d IN LISTS dirs)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/tests" "${d}")
    string(REPLACE "/" "_" exe "test_${rel}")
    file(GLOB sources CONFIGURE_DEPENDS "${d}/*.cpp")
    add_executable(${exe} ${sources})
    # The test framework comes first, with the C++ library right after it: the framework's
    # references to std::string members then resolve in the shared C++ library, not in the
    # first of our objects that holds a copy, which would drag the whole game into every
    # program (130 MB each with debug information, where the platform's tests need 1 MB).
    target_link_libraries(${exe} PRIVATE GTest::gtest_main GTest::gmock GTest::gtest stdc++
                                         ${library} dg_test_support)
    if(DG_GRAPHICS_LAUNCHER AND exe IN_LIST DG_GRAPHICS_TEST_PROGRAMS)
      set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR "${DG_GRAPHICS_LAUNCHER}")
    endif()
    gtest_discover_tests(${exe}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
      # One value per property: the discovery script splits a list value at its semicolons.
      PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy"
                 ENVIRONMENT_MODIFICATION "DG_DATA_DIR=set:${CMAKE_SOURCE_DIR}/data")
  endforeach()
endfunction()

# Links dependencies that users of the library see too, whether it has sources yet or not.
function(dg_link_public name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()
