# The generated Data/ tree and its embedding into the executable.
#
# Contract with assets/CMakeLists.txt: unless QUILLMERE_PREBUILT_DATA is set, it defines the
# custom target `quillmere_data`, which fills ${QUILLMERE_DATA_DIR} and touches
# ${QUILLMERE_DATA_STAMP}. With QUILLMERE_PREBUILT_DATA set (the sanitizer build points it at the
# normal build's tree) that folder is embedded as it stands and nothing is generated.

set(QUILLMERE_PREBUILT_DATA "" CACHE PATH
    "An already generated Data/ folder to embed instead of generating one")
if(QUILLMERE_PREBUILT_DATA)
  set(QUILLMERE_DATA_DIR "${QUILLMERE_PREBUILT_DATA}")
else()
  set(QUILLMERE_DATA_DIR "${CMAKE_BINARY_DIR}/Data")
endif()
set(QUILLMERE_DATA_STAMP "${CMAKE_BINARY_DIR}/Data.stamp")

# quillmere_embed_data(NAME DATA_DIR dir [OVERRIDE_DIR dir] [FUNCTION ns::Name] [DEPENDS target...])
# An object library that holds every file below DATA_DIR and the function FUNCTION (default
# platform::RegisterEmbeddedData) that registers them as "Data/<path>". A file below
# OVERRIDE_DIR replaces the one of the same path. The tree is scanned at every build (cheap);
# the outputs change, and the objects rebuild, only when a file, its size or its time changes.
function(quillmere_embed_data name)
  cmake_parse_arguments(ARG "" "DATA_DIR;OVERRIDE_DIR;FUNCTION" "DEPENDS" ${ARGN})
  if(NOT ARG_FUNCTION)
    set(ARG_FUNCTION "platform::RegisterEmbeddedData")
  endif()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  file(MAKE_DIRECTORY "${out}")
  set(asm "${out}/${name}.s")
  set(cpp "${out}/${name}.cpp")
  set(override_args)
  if(ARG_OVERRIDE_DIR)
    set(override_args --override "${ARG_OVERRIDE_DIR}")
  endif()
  add_custom_target(${name}_scan
    COMMAND embedgen --asm "${asm}" --cpp "${cpp}" --function "${ARG_FUNCTION}"
            --symbol "${name}" ${override_args} "${ARG_DATA_DIR}"
    BYPRODUCTS "${asm}" "${cpp}"
    COMMENT "Scanning ${ARG_DATA_DIR} for embedded files"
    VERBATIM)
  add_dependencies(${name}_scan embedgen)
  foreach(dep IN LISTS ARG_DEPENDS)
    add_dependencies(${name}_scan ${dep})
  endforeach()
  add_library(${name} OBJECT "${asm}" "${cpp}")
  target_link_libraries(${name} PUBLIC platform)
  add_dependencies(${name} ${name}_scan)
endfunction()
