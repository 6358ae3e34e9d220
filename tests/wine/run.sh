#!/bin/sh
# Runs a Windows test program in the Wine session in DIR.
#   run.sh DIR PROGRAM [ARGUMENTS...]
dir=$1
shift
. "$(dirname "$0")/environment.sh"
exec wine "$@"
