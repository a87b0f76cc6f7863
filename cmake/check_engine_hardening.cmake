# cmake -DNM=nm -DENGINE_DIR=dir -DLIBS_DIR=dir -P check_engine_hardening.cmake
#
# Fails unless both archives of the engine in ENGINE_DIR, poppler's core and
# its cairo device, and the cairo and pixman archives in LIBS_DIR were
# compiled with the stack protector and fortified library calls: their
# objects call __stack_chk_fail and the checking forms of the string and
# stdio functions (__memcpy_chk, __sprintf_chk, ...).
foreach(path ${ENGINE_DIR}/lib/libpoppler.a ${ENGINE_DIR}/lib/libpoppler-cairo.a
        ${LIBS_DIR}/lib/libcairo.a ${LIBS_DIR}/lib/libpixman-1.a)
  get_filename_component(archive ${path} NAME)
  execute_process(COMMAND ${NM} -A ${path} OUTPUT_VARIABLE symbols ERROR_QUIET
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} -A ${path} failed")
  endif()
  string(REGEX MATCHALL "[^\n]*:[^:\n]+: +U __stack_chk_fail[_a-z]*\n" guarded "${symbols}")
  string(REGEX MATCHALL " U __[a-z0-9_]+_chk\n" fortified "${symbols}")
  list(LENGTH guarded guardedCount)
  list(LENGTH fortified fortifiedCount)
  message(STATUS "${archive}: ${guardedCount} objects with the stack protector, "
                 "${fortifiedCount} fortified calls")
  if(guardedCount EQUAL 0 OR fortifiedCount EQUAL 0)
    message(FATAL_ERROR "${archive} was built without the hardening flags")
  endif()
endforeach()
