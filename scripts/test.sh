#!/usr/bin/env bash
# Sets up, checks the house rules (scripts/check_rules.py), builds and runs every test through CTest:
# the Release build first, then the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the test.
# TESSALINE_SANITIZERS=0 leaves out the second run. Both builds treat compiler warnings as errors.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TESSALINE_BUILD_DIR:-$here/build}
bash "$here/scripts/setup.sh" -DTESSALINE_WERROR=ON
# The house rules (who includes whom, no include circle, clang-format's style) before any test; CTest
# runs them as house_rules too, left out below as they have just passed.
python3 "$here/scripts/check_rules.py"
# The card picture tool is not part of the default build; build it so that its warnings count too.
cmake --build "$build_dir" --target make_card_picture
(cd "$build_dir" && ctest --output-on-failure --timeout 600 -E '^house_rules$')

if [ "${TESSALINE_SANITIZERS:-1}" != 0 ]; then
    sanitized=${TESSALINE_SANITIZED_BUILD_DIR:-$here/build-sanitized}
    echo "== the same tests with AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake -S "$here" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALINE_SANITIZE=ON \
        -DTESSALINE_BUILD_BENCH=OFF -DTESSALINE_WERROR=ON >/dev/null
    cmake --build "$sanitized" --parallel "$(nproc)"
    # The leak checker of GCC 12 misreads glibc's table of dynamically loaded thread-local storage
    # and crashes at exit in some processes ("Tracer caught signal 11", its "DTLS" records), depending
    # on nothing more than the size of the environment; it reads those blocks only through the
    # __tls_get_addr interceptor, which is therefore left off.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=66:intercept_tls_get_addr=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$here/tests/sanitizer-suppressions.txt:print_suppressions=0
    # Installing and packaging are tried in the Release build alone: a package is never sanitized.
    # Nor is the house rules' Python script.
    (cd "$sanitized" && ctest --output-on-failure --timeout 900 -E '^(install|package|house_rules|house_rules_checker)$')
fi
