# Adds the library abspannwerk_<layer> from the files of the calling folder, linked to the given
# targets. Its headers are reached as "<layer>/Header.h" through an include folder that holds
# just that layer, so a file sees only the headers of the libraries its own library links.
function(abspannwerk_add_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "SOURCES;LINKS")
    add_library(abspannwerk_${layer} STATIC ${LAYER_SOURCES})
    set(include_root ${CMAKE_CURRENT_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${layer} SYMBOLIC)
    target_include_directories(abspannwerk_${layer} PUBLIC ${include_root})
    target_link_libraries(abspannwerk_${layer} PUBLIC ${LAYER_LINKS})
    set_target_properties(abspannwerk_${layer} PROPERTIES AUTOMOC ON)
endfunction()
