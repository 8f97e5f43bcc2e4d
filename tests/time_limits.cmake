# Read by CTest after the discovered tests. Every test has a time limit of its
# size, so that a case made slow fails at its limit instead of stalling the
# run for CTest's default of 1500 s. The limits hold for the slowest stage
# (the sanitizer build, or Wine) on a loaded machine, with room to spare.
set(small_test_seconds 60)   # one to a few runs on small files: at most 6 s, under Wine
set(large_test_seconds 300)  # the cases below: up to 40 s in the slowest stage

# Megabyte images, a run per byte of a header, thousands of groups past a
# block's end, the readers of a 16 MiB image, the package's own build; and
# the cases of many runs each (every console's texts, every name of a list,
# long names cut, a page of a thousand clips, every text source remade),
# which take 20 to 40 s under Wine on a loaded machine.
set(large_tests
  "^Capacity\\.SumOfExactlyTheLimitIsAccepted"
  "^RealHex\\."
  "^Table/RealHexReadBack\\."
  "^Fault\\."
  "^WavHeaderCut\\."
  "^Table/WavLongGroups\\."
  "^Table/LongClipValues\\."
  "^ClipLevels\\.FullRange"
  "^Reciprocals\\."
  "^RealWav\\."
  "^Rom2wav\\.Broken"
  "^SameBytes\\."
  "^Capacity/Prediction\\."
  "^Prediction\\.AgreesOnGeneratedLists"
  "^Romplan\\.Totals"
  "^DebianPackage\\."
  "^ConsoleCoding\\."
  "^Rom2wavFolder\\.LongNamesAreShortened"
  "^Rom2wavHex\\.TheTotalTimeIsTheExactSum"
  "^Rom2wavLanguage\\.AnEnglishPageHoldsNoJapanese"
  "^Texts\\.EveryMadeFileIsCurrent")

get_cmake_property(variables VARIABLES)
foreach(variable IN LISTS variables)
  if(NOT variable MATCHES "_TESTS$")
    continue()
  endif()
  foreach(test IN LISTS ${variable})
    set(limit ${small_test_seconds})
    foreach(pattern IN LISTS large_tests)
      if(test MATCHES "${pattern}")
        set(limit ${large_test_seconds})
      endif()
    endforeach()
    set_tests_properties("${test}" PROPERTIES TIMEOUT ${limit})
  endforeach()
endforeach()
