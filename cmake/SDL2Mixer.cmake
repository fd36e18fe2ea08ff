# SDL2_mixer through pkg-config, as the imported target PkgConfig::SDL2_mixer.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
