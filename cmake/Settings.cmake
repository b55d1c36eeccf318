set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON) # everything below the game also goes into libvexmoor.so
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_library(vexmoor_settings INTERFACE)
target_include_directories(vexmoor_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(vexmoor_settings INTERFACE
    -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    -Wno-missing-field-initializers # tables name only the fields that differ from the defaults
    -Wno-restrict                   # GCC 12 reports this falsely inside std::string
    -ffp-contract=off               # the game's rules must round the same on every processor
    -fno-semantic-interposition)

option(VEXMOOR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VEXMOOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(vexmoor_settings INTERFACE ${sanitizers} -fno-omit-frame-pointer
        -Wno-maybe-uninitialized -Wno-array-bounds) # instrumented code gives false reports of these
    target_compile_definitions(vexmoor_settings INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(vexmoor_settings INTERFACE ${sanitizers})
endif()

# Sets `out` to every source file below the given folders.
function(vexmoor_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()
