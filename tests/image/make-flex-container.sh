#!/usr/bin/env bash
# Packs the files below SOURCE_DIR with GNU tar into a flex container block of
# TOTAL_SIZE bytes: 256-byte header, tar.gz payload, space filler, end marker, "\n".
# Usage: make-flex-container.sh SOURCE_DIR TOTAL_SIZE OUTPUT
set -euo pipefail

source_dir=$1
total=$2
output=$3

start_marker=d19a773bbd2f5516c3c39b9b70bb925f8654058e56ad8c00c62381926732ea6e
end_marker=1b51a65e84281c09ab90e45fa12e0eeab777d61eae8b9714292c36f41904e85a

payload=$(mktemp)
trap 'rm -f "$payload"' EXIT
(cd "$source_dir" && tar --format=ustar -czf "$payload" -- *)

payload_size=$(stat -c %s "$payload")
checksum=$(sha256sum "$payload" | cut -d' ' -f1)
header=$(printf '%s\n%s\n%s\ntar.gz\ntodo: flex_container\n' "$start_marker" "$payload_size" "$checksum")
filler=$((total - 321 - payload_size))
if [ "$filler" -lt 0 ]; then
    echo "payload of $payload_size bytes does not fit $total" >&2
    exit 1
fi

{
    printf '%s\n' "$header"
    head -c $((256 - ${#header} - 1)) /dev/zero | tr '\0' '\n'
    cat "$payload"
    head -c "$filler" /dev/zero | tr '\0' ' '
    printf '%s\n' "$end_marker"
} > "$output"
