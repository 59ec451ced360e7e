# sevenlock_module(FOLDER [USES folders...] [LINKS libraries...])
#
# Makes a library of src/FOLDER, named after it ("levels/level2" gives levels_level2). Its files may include
# their own folder, the folders in USES and whatever those use; any other include fails the build.
function(sevenlock_module folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
  string(REPLACE "/" "_" target ${folder})
  set(root ${PROJECT_SOURCE_DIR}/src)
  file(GLOB files CONFIGURE_DEPENDS ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

  set(allowed ${folder})
  string(REPLACE "/" "_" used_targets "${arg_USES}")
  foreach(used IN LISTS used_targets)
    get_target_property(inherited ${used} ALLOWED_FOLDERS)
    list(APPEND allowed ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES allowed)

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DALLOWED=${allowed}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    DEPENDS ${files}
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)

  add_library(${target} STATIC ${files} ${stamp})
  set_target_properties(${target} PROPERTIES ALLOWED_FOLDERS "${allowed}" LINKER_LANGUAGE CXX)
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${used_targets} PRIVATE ${arg_LINKS})
endfunction()
