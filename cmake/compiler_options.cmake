# Project-wide compiler settings, applied to our own targets only.
add_library(vantoro_compiler_options INTERFACE)
target_compile_options(vantoro_compiler_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough
    # GCC 12's inliner reports guarded pointers (QPointer, checked optionals) as null at -O2 and
    # above; the debug build, where every test runs, keeps the check.
    $<$<CONFIG:Debug>:-Wnull-dereference>
    # Likewise GCC 12's optimiser takes the moved-from alternatives of a std::variant for
    # uninitialised; the debug build has no such false alarm to silence.
    $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>
    $<$<BOOL:${VANTORO_WERROR}>:-Werror>
    # In a unit of several files GCC takes every file but the first for a header and reports
    # its file-local types as leaking out of it.
    $<$<AND:$<BOOL:${VANTORO_UNITY_BUILD}>,$<CXX_COMPILER_ID:GNU>>:-Wno-subobject-linkage>
    # Objects name files relative to the tree, whichever folder it was cloned into.
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
target_compile_definitions(vantoro_compiler_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_USE_QSTRINGBUILDER)

# lld links the sanitized programs several times faster than the system's default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VANTORO_HAS_LLD)
if(VANTORO_HAS_LLD)
    target_link_options(vantoro_compiler_options INTERFACE -fuse-ld=lld)
endif()

if(VANTORO_SANITIZE)
    target_compile_options(vantoro_compiler_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
        # Their reports need files and lines only; full debug information costs a seventh of
        # every compile. -Og compiles as fast as no optimisation and halves the objects.
        $<$<CONFIG:Debug>:-g1> $<$<CONFIG:Debug>:-Og>)
    target_link_options(vantoro_compiler_options INTERFACE -fsanitize=address,undefined)
endif()

# Sources that Qt's tools generate (QML cache, type registration) do not meet our warning
# set; keep them building while our own code stays strict.
function(vantoro_relax_generated_sources target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        # Bytecode alone is plain data that builds cleanly; left alone it joins unity units.
        if(VANTORO_QML_BYTECODE_ONLY AND source MATCHES "/\\.rcc/qmlcache/")
            continue()
        endif()
        if(source MATCHES "/\\.rcc/|_qmltyperegistrations\\.cpp$|qmlcache")
            set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                PROPERTIES COMPILE_OPTIONS "-Wno-shadow;-Wno-old-style-cast;-Wno-null-dereference")
        endif()
    endforeach()
endfunction()
