#!/usr/bin/env bash
# Sets up, builds and runs every test through CTest.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TESSALINE_BUILD_DIR:-$here/build}
bash "$here/scripts/setup.sh"
cd "$build_dir"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
