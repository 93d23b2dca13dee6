#!/usr/bin/env bash
# Sets up, builds and starts Tessaline.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/scripts/setup.sh"
exec "${TESSALINE_BUILD_DIR:-$here/build}/bin/tessaline"
