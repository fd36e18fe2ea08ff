#!/usr/bin/env bash
# Renders the same screens at two revisions and compares them pixel for pixel.
#
#   tools/screenshot/compare-revisions.sh [REV_A [REV_B]]     (default: main and HEAD)
#
# Each revision is checked out into a temporary git worktree and its screenshot runner is built
# there (this checkout's runner where the revision's own cannot show a news pop-up). The title
# screen, each page of the introduction and a news pop-up are rendered at the same clock times
# at 540, 720 and 1707 wide, and for each picture the number of differing pixels is printed.
# Exits 1 when any picture differs or is missing on one side. Needs python3 with PIL.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
rev_a="${1:-main}"
rev_b="${2:-HEAD}"
python=python3
python3 -c 'import PIL' 2>/dev/null || python=/usr/bin/python3
"$python" -c 'import PIL' 2>/dev/null || { echo "compare-revisions: python3 with PIL is needed (python3-pil)" >&2; exit 2; }

work="$(mktemp -d /tmp/lt-compare-XXXXXX)"
cleanup() {
  for side in a b; do
    [ -d "$work/$side" ] && git -C "$here" worktree remove --force "$work/$side" >/dev/null 2>&1 || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The steps: every screen after the same clock times on both sides.
script="$work/steps.txt"
{
  for size in 540x960 720x960 1707x960; do
    echo "size $size"
    echo "scene TitleScene"
    echo "advance 1.25"
    echo "shot OUT/title-$size.png"
    echo "news Chejia_zhangdie1"
    echo "advance 0.5"
    echo "shot OUT/news-$size.png"
    echo "scene LoginScene"
    echo "advance 1.25"
    echo "shot OUT/intro1-$size.png"
    for page in 2 3 4; do
      echo "tap Button_jixu"
      echo "advance 1.25"
      echo "shot OUT/intro$page-$size.png"
    done
  done
} >"$script"

build_side() {  # side revision
  local side="$1" rev="$2" tree="$work/$1"
  git -C "$here" worktree add --detach "$tree" "$rev" >/dev/null 2>&1 ||
    { echo "compare-revisions: cannot check out $rev" >&2; exit 2; }
  # A revision whose runner cannot show a news pop-up yet gets this checkout's runner.
  grep -q '"news"' "$tree/tools/screenshot/main.cpp" || cp "$here/tools/screenshot/main.cpp" "$tree/tools/screenshot/main.cpp"
  cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=Release -DLT_BUILD_TESTS=OFF -DLT_BUILD_BENCH=OFF \
    >"$work/$side-cmake.log" 2>&1 || { tail -20 "$work/$side-cmake.log" >&2; exit 2; }
  cmake --build "$tree/build" --target screenshot -j8 >"$work/$side-build.log" 2>&1 ||
    { grep -m5 error "$work/$side-build.log" >&2; exit 2; }
  mkdir -p "$work/$side-out"
  sed "s#OUT/#$work/$side-out/#" "$script" >"$work/$side-steps.txt"
  (cd "$tree" && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    build/tools/screenshot --script "$work/$side-steps.txt" >"$work/$side-shots.log" 2>&1) ||
    { tail -5 "$work/$side-shots.log" >&2; exit 2; }
}

echo "building the screenshot runner at $rev_a and at $rev_b ..."
# One build after the other: the machine is shared.
build_side a "$rev_a"
build_side b "$rev_b"

"$python" - "$work/a-out" "$work/b-out" "$rev_a" "$rev_b" <<'PY'
import os, sys
from PIL import Image, ImageChops
a, b, rev_a, rev_b = sys.argv[1:5]
names = sorted(set(os.listdir(a)) | set(os.listdir(b)))
different = 0
print(f"{'picture':28} {'pixels':>9} {'differing':>10}   ({rev_a} vs {rev_b})")
for name in names:
    pa, pb = os.path.join(a, name), os.path.join(b, name)
    if not (os.path.exists(pa) and os.path.exists(pb)):
        print(f"{name:28} {'missing on one side':>21}")
        different += 1
        continue
    ia, ib = Image.open(pa).convert("RGBA"), Image.open(pb).convert("RGBA")
    if ia.size != ib.size:
        print(f"{name:28} sizes differ {ia.size} {ib.size}")
        different += 1
        continue
    diff = ImageChops.difference(ia, ib).convert("L").point(lambda v: 255 if v else 0)
    count = diff.histogram()[255]
    print(f"{name:28} {ia.size[0] * ia.size[1]:9d} {count:10d}")
    different += count > 0
print(f"{different} of {len(names)} pictures differ")
sys.exit(1 if different else 0)
PY
