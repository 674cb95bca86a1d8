#!/bin/bash
# Starts the program of the same name from its program folder, where its
# content lies, wherever the installation was put.
self=$(readlink -f "$0")
name=$(basename "$self")
# Under its own name, so its help shows the command the user typed.
exec -a "$name" "$(dirname "$self")/../lib/tarvelo/$name" "$@"
