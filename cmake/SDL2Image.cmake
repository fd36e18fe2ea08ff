# SDL2_image through pkg-config, as the imported target PkgConfig::SDL2_image.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_image REQUIRED IMPORTED_TARGET SDL2_image)
