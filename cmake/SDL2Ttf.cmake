# SDL2_ttf through pkg-config, as the imported target PkgConfig::SDL2_ttf.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_ttf REQUIRED IMPORTED_TARGET SDL2_ttf)
