# Run as a script with LAYER set to a folder of src/: fails if a file in it includes what that layer must not know.
set(forbidden_engine "\"(platform|game|cloud|host)/")
set(forbidden_platform "\"(game|cloud|host)/")
set(forbidden_game "\"(cloud|host)/|\"engine/render/Gl.h|<(SDL|GL|EGL|curl|sqlite)")
set(forbidden_cloud "\"(engine|platform|game|host)/")

file(GLOB_RECURSE files ${CMAKE_CURRENT_LIST_DIR}/../src/${LAYER}/*)
foreach(file ${files})
    file(STRINGS ${file} offences REGEX "^#include (${forbidden_${LAYER}})")
    if(offences)
        message(SEND_ERROR "${file}: ${LAYER} must not ${offences}")
    endif()
endforeach()
