#!/bin/sh
# Starts the program of the same name from its program folder, where its
# content lies, wherever the installation was put.
self=$(readlink -f "$0")
exec "$(dirname "$self")/../lib/tarvelo/$(basename "$self")" "$@"
