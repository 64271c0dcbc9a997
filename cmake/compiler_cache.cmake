# Uses ccache when it is installed. Paths are taken relative to the source tree, so a fresh
# clone in another folder (CI, a second work tree) reuses what an earlier build compiled.
find_program(VANTORO_CCACHE ccache)
if(VANTORO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
            CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
            CCACHE_NOHASHDIR=1
            # A miss then runs the compiler alone, not the preprocessor first: a cold build
            # costs what it would without the cache.
            CCACHE_DEPEND=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${VANTORO_CCACHE})
endif()
