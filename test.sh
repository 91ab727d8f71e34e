#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# SANITIZE=1 ./test.sh builds the tests with AddressSanitizer and UBSan in build-asan/.
source "$(dirname "$0")/scripts/common.sh"
install_packages
if [ "${SANITIZE:-0}" = "1" ]; then
    dir="$ROOT/build-asan"; configure "$dir" -DDS_SANITIZE=ON
else
    dir="$ROOT/build"; configure "$dir" -DDS_SANITIZE=OFF
fi
compile "$dir"
export QT_QPA_PLATFORM=offscreen
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
