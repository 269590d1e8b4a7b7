# The rules layer as a library: Qt Core only, never a widget. Used by the program's build and by the
# fuzzers' own build (fuzz/CMakeLists.txt), each with its own compiler flags.
set(zarandel_sign_keys aries taurus gemini cancer leo virgo libra scorpio sagittarius capricorn aquarius pisces)

function(zarandel_add_rules_library target root)
    qt_add_library(${target} STATIC
        ${root}/common/Blanks.h
        ${root}/common/Desktop.h ${root}/common/Desktop.cpp
        ${root}/common/Logging.h ${root}/common/Logging.cpp
        ${root}/common/TextScrambling.h ${root}/common/TextScrambling.cpp
        ${root}/birth/BirthRules.h ${root}/birth/BirthRules.cpp
        ${root}/birth/SavedReading.h ${root}/birth/SavedReading.cpp
        ${root}/links/modHelp.h ${root}/links/modHelp.cpp
        ${root}/links/modTellAFriend.h ${root}/links/modTellAFriend.cpp
        ${root}/reading/modArabicAstrology.h ${root}/reading/modArabicAstrology.cpp
    )
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC Qt6::Core)
    # The sign descriptions are compiled in: the program reads no file of its own.
    set(description_files)
    foreach(key IN LISTS zarandel_sign_keys)
        list(APPEND description_files ${root}/reading/descriptions/${key}.txt)
    endforeach()
    qt_add_resources(${target} "descriptions" PREFIX "/" BASE ${root}/reading FILES ${description_files})
endfunction()
