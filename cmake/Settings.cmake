# What is fixed when the game is built. The game itself takes no arguments.

set(TOWERDUEL_RELEASE_CHANNEL 12 CACHE STRING "Picks the first splash, the exit dialog and some heroes' looks")
set(TOWERDUEL_VERSION_CODE 51 CACHE STRING "Compared with the server's; a saved run does not outlive a change")
set(TOWERDUEL_SCORE_SERVER "http://127.0.0.1:47820/" CACHE STRING "Address of the score server")
set(TOWERDUEL_LEAGUE_SERVER "http://127.0.0.1:47820/league/" CACHE STRING "Address of the league server")
set(TOWERDUEL_BUILT_IN_CODE "plum!" CACHE STRING "The code that the game answers itself, without a server")
option(TOWERDUEL_ALL_SHOPS "The event wheel offers all six shops every time" ${WIN32})

option(TOWERDUEL_WERROR "Treat warnings as errors" OFF)
option(TOWERDUEL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(TOWERDUEL_FUZZ "Also build the fuzzers, which needs clang" OFF)
