#!/usr/bin/env bash
# Builds OUTPUT_DIR/boot.iso: a bootable ISO 9660 image (a BIOS and an EFI El Torito
# boot image) whose files hold all nine marked data sections. The GRUB configuration
# for El Torito booting lies inside the FAT image of the EFI boot entry.
# Usage: make-boot-iso.sh OUTPUT_DIR
# The environment may replace some contents (files, unless said otherwise):
#   PREFERENCES_XML with PREFERENCES_ROOM (its section's data bytes, default 4096),
#   NETWORK_CERTIFICATE (with NETWORK_CERTIFICATE_ROOM, default 2048), SIGNING_KEY (with
#   SIGNING_KEY_ROOM, default 2048) and HYBRID_LIST;
#   FLEX_DIR, a folder whose files the flex container carries in place of the default ones.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$1
tree=$out/tree
mkdir -p "$tree/isolinux" "$tree/boot/grub" "$tree/kelmora" "$tree/arch/boot/x86_64" "$out/flex"

zeros() { head -c "$1" /dev/zero; }

# START, the content of FILE, zeros up to ROOM data bytes, END: a section with an end marker.
enclosed() {
    local start=$1 end=$2 room=$3 file=$4
    printf '%s' "$start"
    cat "$file"
    zeros $((room - $(stat -c %s "$file")))
    printf '%s' "$end"
}

# START and the content of FILE, zero-filled to 4096 bytes: a section without end marker.
fixed() {
    local start=$1 file=$2
    printf '%s' "$start"
    cat "$file"
    zeros $((4096 - ${#start} - $(stat -c %s "$file")))
}

# Writes its arguments' text to a new file and prints the file's name.
count=0
text() {
    count=$((count + 1))
    printf '%s' "$@" > "$out/piece$count"
    echo "$out/piece$count"
}

{
    printf '# Legacy boot menu\n'
    enclosed "#ISOLINUX CONFIG HEADER - DO NOT REMOVE" "#ISOLINUX CONFIG FOOTER - DO NOT REMOVE" 2048 \
        "$(text $'\n' "$(cat "$here/data/isolinux.cfg")" $'\n')"
    printf '\n'
} > "$tree/isolinux/isolinux.cfg"

{
    fixed "### GRUB configuration file for standard UEFI booting ###" "$(text $'\n' "$(cat "$here/data/grub.cfg")" $'\n')"
    printf '\n# end of the UEFI configuration\n'
} > "$tree/boot/grub/grub.cfg"

{
    fixed "### GRUB configuration file for 'el torito' UEFI booting ###" "$(text $'\n' "$(cat "$here/data/grub.cfg")" $'\n')"
    printf '\n# end of the El Torito configuration\n'
} > "$out/torito-grub.cfg"

enclosed "<!-- FASDHFOSGHSVASLGHASDLASDFUILEFHLKJDKLFJGKLXCJGHFKLJDGHKLFJ -->" \
    "<!-- JFLKHGDJLKFHGJCXLKGJFLKDJKLHFELIUFDSALDSAHGLSAVSHGSOFHDSAF -->" "${PREFERENCES_ROOM:-4096}" \
    "${PREFERENCES_XML:-$(text '<?xml version="1.0"?><kelmora type="orvik-preferences" version="4.5.0"/>')}" \
    > "$tree/kelmora/preferences.xml"
enclosed "# HYBRID DRIVE LIST HEADER - DO NOT REMOVE" "# HYBRID DRIVE LIST FOOTER - DO NOT REMOVE" 1024 \
    "${HYBRID_LIST:-$(text $'\nST1000LM014\nST500LM000\n')}" > "$tree/kelmora/hybrid.txt"
enclosed "###FASDHFOSGHSVASLGHASDLASDFUILEFHLKJDKLFJGKLXCJGHFKLJDGHKLFJ***" \
    "***FASDHFOSGHSVASLGHASDLASDFUILEFHLKJDKLFJGKLXCJGHFKLJDGHKLFJ###" 512 \
    "$(text 'configuration')" > "$tree/kelmora/config.dat"
enclosed "###JGIWOXHVIWNQISPDLFNVHWIHXDBQIDFISCDUWQDZXLSDIEWJFBWDIVSDJA***" \
    "***QWEODJVFNSDHEFNVOQPQDSFKFOZXLPJONVQSOBQITHXOMFEFVDPWOFJSDE###" "${NETWORK_CERTIFICATE_ROOM:-2048}" \
    "${NETWORK_CERTIFICATE:-$(text $'-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n\nFILENAME:\\ca.pem\\')}" \
    > "$tree/kelmora/network.pem"
enclosed "###LUNRXJGNFTNAJMIQYDCZNUKUYRZIWBXQIPQSSAFGDJSQUEBFTQLGYMKNGZ***" \
    "***XJXMFEQMYRNWBVLGFEGHSXYHQWORDQDGSMLJYLSLPYEGKBMBHMUBWQWEVU###" "${SIGNING_KEY_ROOM:-2048}" \
    "${SIGNING_KEY:-$(text 'signing key')}" > "$tree/kelmora/signing.key"

mkdir -p "$out/flex/workflows"
printf '{"name": "wipe"}\n' > "$out/flex/workflows/wipe.vexlor"
printf 'certificate bytes' > "$out/flex/tls_key_cert_user.p12"
chmod 0755 "$out/flex/workflows"
chmod 0640 "$out/flex/workflows/wipe.vexlor"
chmod 0600 "$out/flex/tls_key_cert_user.p12"
"$here/make-flex-container.sh" "${FLEX_DIR:-$out/flex}" 8192 "$tree/kelmora/flex.bin"

# Bulk that is neither text nor section, as a kernel would be.
head -c 300000 /dev/urandom > "$tree/arch/boot/x86_64/vmlinuz-skv-linux"
head -c 2048 /dev/urandom > "$tree/isolinux/isolinux.bin"

efi=$tree/efiboot.img
mkfs.vfat -C "$efi" 1440 > /dev/null
mmd -i "$efi" ::/EFI ::/EFI/BOOT
head -c 8192 /dev/urandom > "$out/BOOTX64.EFI"
mcopy -i "$efi" "$out/BOOTX64.EFI" ::/EFI/BOOT/BOOTX64.EFI
mcopy -i "$efi" "$out/torito-grub.cfg" ::/EFI/BOOT/grub.cfg

xorriso -as mkisofs -quiet -o "$out/boot.iso" -V KELMORA -R -J \
    -b isolinux/isolinux.bin -c isolinux/boot.cat -no-emul-boot -boot-load-size 4 \
    -eltorito-alt-boot -e efiboot.img -no-emul-boot \
    "$tree" 2> "$out/xorriso.log"
