# One warnings target and one options target, linked into every target.
# Qt's headers come in as system headers (its imported targets), so their
# macros and the code moc writes from them warn only where this project's
# own code is at fault.
add_library(quillbar_warnings INTERFACE)
target_compile_options(quillbar_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference)
# These only GCC knows, so a build with clang goes without them (clang-tidy,
# which reads a GCC build's compile commands, passes over them: .clang-tidy).
target_compile_options(quillbar_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast>)
# A switch over one of the game's choices (a maze, an opponent, a cell kind)
# has no default, and a value it leaves out is an error in every build: the
# lists of values are made from such switches, so a new value cannot be left
# out of them.
target_compile_options(quillbar_warnings INTERFACE -Werror=switch)
# The test command makes every warning an error; a player's build only warns,
# so that a newer compiler's new warnings do not stop it.
if(QUILLBAR_WERROR)
    target_compile_options(quillbar_warnings INTERFACE -Werror)
endif()

add_library(quillbar_options INTERFACE)
target_compile_features(quillbar_options INTERFACE cxx_std_20)
# Where the source and the build lie stays out of the program and its debug
# symbols (file names, __FILE__, the build ID that hashes them): source files
# are named from the source folder, generated ones from build/, whatever
# folders they were built in.
target_compile_options(quillbar_options INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=build/)
if(QUILLBAR_SANITIZE AND QUILLBAR_TSAN)
    message(FATAL_ERROR "ThreadSanitizer cannot share a build with AddressSanitizer: "
        "QUILLBAR_SANITIZE and QUILLBAR_TSAN go in builds of their own")
endif()
if(QUILLBAR_SANITIZE)
    target_compile_options(quillbar_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(quillbar_options INTERFACE -fsanitize=address,undefined)
elseif(QUILLBAR_TSAN)
    target_compile_options(quillbar_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(quillbar_options INTERFACE -fsanitize=thread)
else()
    # Debian's default hardening: a stack protector, bounds-checked libc
    # calls, read-only relocations resolved at start-up, and a
    # position-independent executable. _FORTIFY_SOURCE only works on
    # optimised code, so an unoptimised Debug build goes without it.
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    target_compile_options(quillbar_options INTERFACE
        -fstack-protector-strong
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
    target_link_options(quillbar_options INTERFACE LINKER:-z,relro,-z,now)
endif()
