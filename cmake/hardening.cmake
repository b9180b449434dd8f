# The hardening a distribution gives its programs, for Plinkety's optimised builds (Release,
# RelWithDebInfo, MinSizeRel) when PLINKETY_HARDENING is on: fortified libc calls, the stack
# protector and stack clash protection, control-flow protection where the processor has it,
# a position-independent executable, and relocations made read-only and bound at start.
# Debug builds stay as they are (fortifying needs the optimiser); a Debian build turns this
# off and passes dpkg-buildflags' own set instead, and a sanitizer build (the fuzz preset)
# turns it off, since fortified calls go round the sanitizer's checks. Applies to the calling
# folder and below.

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

function(plinkety_harden)
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    # Some compilers fortify on their own, at another level: ours is the one that counts.
    set(compile_flags -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
        -Wformat -Werror=format-security)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "PLINKETY_HAS${flag}" known)
        check_cxx_compiler_flag(${flag} ${known})
        if(${known})
            list(APPEND compile_flags ${flag})
        endif()
    endforeach()
    add_compile_options("$<${optimised}:${compile_flags}>")

    check_linker_flag(CXX "LINKER:-z,relro,-z,now" PLINKETY_HAS_BIND_NOW)
    if(PLINKETY_HAS_BIND_NOW)
        add_link_options("$<${optimised}:LINKER:-z,relro,-z,now>")
    endif()

    # An executable whose POSITION_INDEPENDENT_CODE is on (Qt's targets ask for it) is then
    # linked as PIE, whatever the compiler's default.
    check_pie_supported(LANGUAGES CXX)
endfunction()
