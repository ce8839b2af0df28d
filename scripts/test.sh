#!/usr/bin/env bash
# Installs what is missing, builds a test build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (offscreen, 1024 x 768, C.UTF-8, private HOME).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPIXARO_SANITIZE=ON -DPIXARO_BENCH=ON
cmake --build build-test
cd build-test
ctest --output-on-failure --timeout 600 -j2
