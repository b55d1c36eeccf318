# Both build flavours share one asset folder; the generator itself knows what is out of date.
set(VEXMOOR_ASSET_DIR ${PROJECT_SOURCE_DIR}/build/assets)
set(VEXMOOR_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that sees the distribution's modules")

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/content/*.py ${PROJECT_SOURCE_DIR}/content/*.fsh)
# Rewritten only when the list changes: a deleted source leaves no newer file behind to start the generator.
set(content_list ${PROJECT_BINARY_DIR}/content-sources.txt)
file(CONFIGURE OUTPUT ${content_list} CONTENT "@content_sources@" @ONLY)
add_custom_command(
    OUTPUT ${VEXMOOR_ASSET_DIR}/.built
    COMMAND ${VEXMOOR_PYTHON} ${PROJECT_SOURCE_DIR}/content/build.py --out ${VEXMOOR_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${VEXMOOR_ASSET_DIR}/.built
    DEPENDS ${content_sources} ${content_list}
    COMMENT "Generating the art and sound")
add_custom_target(assets ALL DEPENDS ${VEXMOOR_ASSET_DIR}/.built)
