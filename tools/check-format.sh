#!/bin/sh
# Checks that the tracked C++ files are formatted as .clang-format says, without
# changing them: prints each difference and exits 1 if there is any, 0 if none
# (2 when clang-format is missing).
#   tools/check-format.sh              every tracked .cpp/.h file
#   tools/check-format.sh FILE...      just those
# CLANG_FORMAT names the program (default: clang-format).
set -u
cd "$(dirname "$0")/.." || exit 2
clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "check-format: $clang_format not found (Debian package clang-format)" >&2
  exit 2
fi
list_files() {
  if [ "$#" -gt 0 ]; then
    printf '%s\0' "$@"
  else
    git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc'
  fi
}
if ! list_files "$@" | xargs -0 -r "$clang_format" --style=file --dry-run --Werror; then
  echo "check-format: some files differ from .clang-format (clang-format -i FILE... formats them)" >&2
  exit 1
fi
echo "check-format: no differences"
