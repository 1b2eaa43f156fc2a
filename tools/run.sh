#!/usr/bin/env bash
# Builds everything and starts the desktop program (arguments are passed on to it).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build
if [ -x build/bin/taliro ]; then
  exec build/bin/taliro "$@"
fi
echo "Built:"
ls -1 build/bin/
