# The target `resources` bakes assets/ into res/, beside bin/. The bake decides for itself what is out of date.
set(TOVRANE_RES_DIR ${PROJECT_BINARY_DIR}/res)
set(bake ${PROJECT_SOURCE_DIR}/tools/bake)

find_program(NODE node REQUIRED)
find_program(NPM npm REQUIRED)

add_custom_command(
    OUTPUT ${bake}/node_modules/.package-lock.json
    DEPENDS ${bake}/package-lock.json
    COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
    WORKING_DIRECTORY ${bake}
    COMMENT "Installing the icon set and the title font")

add_custom_target(resources ALL
    DEPENDS ${bake}/node_modules/.package-lock.json
    COMMAND ${NODE} ${bake}/bake.js --out ${TOVRANE_RES_DIR} --cache ${PROJECT_SOURCE_DIR}/build/bake-cache
    COMMENT "Baking the resources"
    USES_TERMINAL)
