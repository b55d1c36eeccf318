# Breakpad's crash handler, built from the source that tools/setup-breakpad.sh fetches.
set(breakpad_root ${PROJECT_SOURCE_DIR}/build/breakpad)
set(VEXMOOR_BREAKPAD_TOOLS ${breakpad_root}/bin/linux-x64)
if(NOT EXISTS ${breakpad_root})
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/setup-breakpad.sh COMMAND_ERROR_IS_FATAL ANY)
endif()

set(breakpad_sources
    client/minidump_file_writer
    client/linux/crash_generation/crash_generation_client
    client/linux/dump_writer_common/thread_info
    client/linux/dump_writer_common/ucontext_reader
    client/linux/handler/exception_handler
    client/linux/handler/minidump_descriptor
    client/linux/log/log
    client/linux/microdump_writer/microdump_writer
    client/linux/minidump_writer/linux_dumper
    client/linux/minidump_writer/linux_ptrace_dumper
    client/linux/minidump_writer/minidump_writer
    client/linux/minidump_writer/pe_file
    common/convert_UTF
    common/string_conversion
    common/linux/elfutils
    common/linux/file_id
    common/linux/guid_creator
    common/linux/linux_libc_support
    common/linux/memory_mapped_file
    common/linux/safe_readlink)
list(TRANSFORM breakpad_sources PREPEND ${breakpad_root}/deps/breakpad/src/)
list(TRANSFORM breakpad_sources APPEND .cc)

add_library(breakpad STATIC ${breakpad_sources})
set_target_properties(breakpad PROPERTIES CXX_EXTENSIONS ON)
target_include_directories(breakpad SYSTEM PUBLIC ${breakpad_root}/deps/breakpad/src ${breakpad_root}/deps)
target_compile_definitions(breakpad PRIVATE HAVE_GETCONTEXT)
target_compile_options(breakpad PRIVATE -w)
target_link_libraries(breakpad PUBLIC Threads::Threads)
