# Script mode: writes the resource assembly for ZELVO_RESOURCE_FOLDERS to ZELVO_RESOURCE_OUTPUT.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/ZelvoResources.cmake)
zelvo_write_resource_assembly("${ZELVO_RESOURCE_OUTPUT}" files ${ZELVO_RESOURCE_FOLDERS})
