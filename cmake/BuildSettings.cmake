# Settings of the build. They are compiled into a generated header and never logged or shown.
set(LT_SAVE_CIPHER_KEY "qmtz" CACHE STRING "Cipher key of the save file (four lowercase letters)")
set(LT_SAVE_FACILITY_KEY "2718" CACHE STRING "Key handed to the save facility (four digits)")
set(LT_SDK_APP_KEY "7C3E90D1-4B6A-E8F2-0A57-C6D9B3E1F480" CACHE STRING "SDK aggregator application key")
set(LT_SDK_APP_SECRET "a4e09c7b13f6d2e85b0c9a71d34f6e28" CACHE STRING "SDK aggregator application secret")
set(LT_SDK_PRIVATE_KEY "E07A3C9D51B64F2A8C0E7D93B5A1F46C" CACHE STRING "SDK aggregator private key")
set(LT_SDK_LOGIN_SERVER "https://sdk-login.lifetrader.invalid/" CACHE STRING "SDK aggregator login server")
set(LT_REVIEW_PAGE_URL "https://apps.apple.com/app/id1000000000?action=write-review" CACHE STRING "Store review page of the game")
set(LT_MORE_GAMES_URLS
  "https://apps.apple.com/app/id1000000001;https://apps.apple.com/app/id1000000002;https://apps.apple.com/app/id1000000003;https://apps.apple.com/app/id1000000004;https://apps.apple.com/app/id1000000005;https://apps.apple.com/app/id1000000006;https://apps.apple.com/app/id1000000007;https://apps.apple.com/app/id1000000008;https://apps.apple.com/app/id1000000009;https://apps.apple.com/app/id1000000010"
  CACHE STRING "Store pages of the ten other games, separated by ;")

set(LT_MORE_GAMES_URLS_CXX "")
foreach(url IN LISTS LT_MORE_GAMES_URLS)
  string(APPEND LT_MORE_GAMES_URLS_CXX "    \"${url}\",\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
