#!/usr/bin/env bash
# Regenerates every generated resource under res/: bitmap fonts, goods, news pictures, the UI kit
# and message boxes, the title screen, the introduction pages, all armature exports and the
# sounds. Needs python3 with PIL, rsvg-convert (librsvg2-bin), sox and lame; building the game
# needs none of them, because the output is committed.
#
#   tools/make_resources.sh            regenerate everything
#   tools/make_resources.sh preview    also write contact sheets and layout previews to
#                                      /tmp/res_preview (or $PREVIEW_DIR)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export PYTHONDONTWRITEBYTECODE=1  # keep the tools folder free of caches

py=""
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -c 'import PIL' 2>/dev/null; then
    py="$candidate"
    break
  fi
done
if [[ -z "$py" ]]; then
  echo "make_resources: no python3 with PIL found (Debian: python3-pil)" >&2
  exit 1
fi
for tool in rsvg-convert sox lame; do
  command -v "$tool" >/dev/null 2>&1 || { echo "make_resources: $tool is missing" >&2; exit 1; }
done

cd "$here/art"
pids=()
# Every script with a main block is a generator (kit.py, shapes.py and armature.py are libraries;
# preview.py only writes previews), so a new screen's generator needs no line here.
for gen in $(grep -l '__main__' -- *.py | grep -v '^preview.py$'); do
  "$py" "$gen" &
  pids+=($!)
done
"$py" "$here/sound/gen_sounds.py" >/dev/null &
pids+=($!)
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
if [[ $status -ne 0 ]]; then
  echo "make_resources: a generator failed" >&2
  exit 1
fi

if [[ "${1:-}" == "preview" ]]; then
  out="${PREVIEW_DIR:-/tmp/res_preview}"
  "$py" preview.py "$out"
  echo "previews in $out"
fi
echo "resources written to $(cd "$here/../res" && pwd)"
