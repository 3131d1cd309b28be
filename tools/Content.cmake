# Pictures and sounds are made again only when their sources change, or the code that paints and synthesises them.
# The compiler learns of the latter through this hash.
file(GLOB_RECURSE recipe_code CONFIGURE_DEPENDS pack/art/* pack/sounds/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe_code})
set(recipe_hash "")
foreach(path IN LISTS recipe_code)
    file(SHA1 ${path} file_hash)
    string(SHA1 recipe_hash "${recipe_hash}${file_hash}")
endforeach()
set_source_files_properties(pack/core/Output.cpp PROPERTIES COMPILE_DEFINITIONS "RECIPE_CODE_HASH=\"${recipe_hash}\"")

# The target "content" compiles content/ into the build folder. It depends on the list of sources as well as on each
# of them, so that removing one is noticed.
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(content_list ${CMAKE_CURRENT_BINARY_DIR}/content-sources.txt)
file(CONFIGURE OUTPUT ${content_list} CONTENT "@content_sources@" @ONLY)

set(content_stamp ${CMAKE_BINARY_DIR}/content/.stamp)
add_custom_command(OUTPUT ${content_stamp}
    COMMAND thistledown-pack ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamp}
    DEPENDS thistledown-pack ${content_sources} ${content_list}
    COMMENT "Compiling content")
add_custom_target(content ALL DEPENDS ${content_stamp})
