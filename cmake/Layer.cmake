# Makes the library tovrane_<name> from every source below the current folder, a program's main.cpp aside.
function(tovrane_layer name)
    cmake_parse_arguments(LAYER "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(tovrane_${name} STATIC ${sources})
    target_include_directories(tovrane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tovrane_${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
endfunction()
