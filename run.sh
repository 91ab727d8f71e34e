#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on a data folder
# (default: ./data, created with empty files on first use).
source "$(dirname "$0")/scripts/common.sh"
install_packages
configure "$ROOT/build"
compile "$ROOT/build" directsales
DATA="${1:-$ROOT/data}"
mkdir -p "$DATA"
cd "$DATA"
exec "$ROOT/build/app/directsales"
