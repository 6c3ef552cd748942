#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from the test fixtures.

Each target's seeds go to corpus/<target>/; rerun after a fixture changes. The fuzz
inputs that carry parameters take them from the input's end (FuzzedDataProvider),
so those seeds end in a few parameter bytes.
"""
import base64
import hashlib
import gzip
import io
import os
import shutil
import tarfile

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.dirname(HERE)
FLEX_START = b"d19a773bbd2f5516c3c39b9b70bb925f8654058e56ad8c00c62381926732ea6e"
FLEX_END = b"1b51a65e84281c09ab90e45fa12e0eeab777d61eae8b9714292c36f41904e85a"


def fixture(*path):
    with open(os.path.join(TESTS, *path), "rb") as file:
        return file.read()


def write_corpus(target, seeds):
    folder = os.path.join(HERE, "corpus", target)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as file:
            file.write(data)


def tar(entries):
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode="w", format=tarfile.USTAR_FORMAT) as archive:
        for name, data in entries:
            info = tarfile.TarInfo(name)
            info.mtime = 1700000000
            info.mode = 0o664
            if data is None:
                info.type = tarfile.DIRTYPE
                archive.addfile(info)
            else:
                info.size = len(data)
                archive.addfile(info, io.BytesIO(data))
    return buffer.getvalue()


def flex_block(payload, filler):
    header = b"\n".join([FLEX_START, str(len(payload)).encode(), hashlib.sha256(payload).hexdigest().encode(),
                         b"tar.gz", b"todo: flex_container", b""])
    return header.ljust(256, b"\n") + payload + b" " * filler + FLEX_END + b"\n"


def main():
    preferences = fixture("preferences", "fixtures", "preferences-4.10.xml")
    isolinux = fixture("image", "data", "isolinux.cfg")
    grub = fixture("image", "data", "grub.cfg")
    secret = bytes(range(48)) + bytes(256)

    write_corpus("fuzz_base64", {
        "empty": b"",
        "one-fill": b"QUI=",
        "two-fill": b"QQ==",
        "no-fill": b"QUJD",
        "envelope": base64.b64encode(secret),
    })
    # Trailing parameter bytes: the encrypted-key, IV and extra lengths.
    write_corpus("fuzz_envelope", {
        "rsa-2048": base64.b64encode(secret) + b"\x00\x00\x00\x00\x10\x00\x00\x01\x00\x00",
        "no-key": base64.b64encode(secret) + b"\x00\x00\x00\x00\x10\x00\x00\x00\x00\x00",
    })
    write_corpus("fuzz_preferences_document", {
        "fixture-4.10": preferences,
        "version-4.3": preferences.replace(b'version="4.10"', b'version="4.3.0"'),
        "written-at-3.2.0": fixture("preferences", "fixtures", "preferences-written-at-3.2.0.xml"),
        "minimal": b'<root><kelmora type="orvik-preferences" version="4.4.0"/></root>',
    })
    files = [("workflows", None), ("workflows/erase.vexlor", b"<workflow/>\n"),
             ("tls_key_cert_client.pem", b"-----BEGIN CERTIFICATE-----\n")]
    archive = tar(files)
    # First byte: 0 a whole block, 1 a payload to frame, 2 a tar archive to compress
    # and frame; the framing's filler is the first byte divided by three.
    write_corpus("fuzz_flex_container", {
        "block": b"\x00" + flex_block(gzip.compress(archive, mtime=0), 512),
        "empty-block": b"\x00" + flex_block(b"", 64),
        "payload": b"\x01" + gzip.compress(archive, mtime=0),
        "tar": b"\x32" + archive,
    })
    write_corpus("fuzz_boot_configuration", {
        "both": isolinux + b"\xff" + grub,
        "legacy-only": isolinux,
        "crlf-tabs": isolinux.replace(b"\n", b"\r\n").replace(b"  ", b"\t") + b"\xff" + grub.replace(b"    ", b"\t"),
    })
    # Every section once; trailing parameter bytes: new data length (two bytes),
    # only-if-found, key.
    image = (b"\x00" * 512 + b"#ISOLINUX CONFIG HEADER - DO NOT REMOVE" + isolinux
             + b"#ISOLINUX CONFIG FOOTER - DO NOT REMOVE" + b"\x00" * 64
             + b"###FASDHFOSGHSVASLGHASDLASDFUILEFHLKJDKLFJGKLXCJGHFKLJDGHKLFJ***" + b"\x00" * 32
             + b"***FASDHFOSGHSVASLGHASDLASDFUILEFHLKJDKLFJGKLXCJGHFKLJDGHKLFJ###"
             + b"# HYBRID DRIVE LIST HEADER - DO NOT REMOVE" + b"\n" * 16
             + b"# HYBRID DRIVE LIST FOOTER - DO NOT REMOVE"
             + b"###JGIWOXHVIWNQISPDLFNVHWIHXDBQIDFISCDUWQDZXLSDIEWJFBWDIVSDJA***" + b"client.pem\n"
             + b"***QWEODJVFNSDHEFNVOQPQDSFKFOZXLPJONVQSOBQITHXOMFEFVDPWOFJSDE###"
             + b"###LUNRXJGNFTNAJMIQYDCZNUKUYRZIWBXQIPQSSAFGDJSQUEBFTQLGYMKNGZ***" + b"\x00" * 32
             + b"***XJXMFEQMYRNWBVLGFEGHSXYHQWORDQDGSMLJYLSLPYEGKBMBHMUBWQWEVU###"
             + b"### GRUB configuration file for 'el torito' UEFI booting ###" + grub.ljust(4036, b"\x00")
             + b"### GRUB configuration file for standard UEFI booting ###" + grub.ljust(4039, b"\x00")
             + b"<!-- FASDHFOSGHSVASLGHASDLASDFUILEFHLKJDKLFJGKLXCJGHFKLJDGHKLFJ -->" + preferences[:512]
             + b"<!-- JFLKHGDJLKFHGJCXLKGJFLKDJKLHFELIUFDSALDSAHGLSAVSHGSOFHDSAF -->"
             + flex_block(b"", 1024))
    write_corpus("fuzz_image_sections", {
        "image-set-preferences": image + b"\x01\x00\x01\x05",
        "image-set-flex": image + b"\x02\x00\x00\x09",
        "image-set-uefi": image + b"\xc7\x0f\x01\x08",
        # The first occurrence of a marker counts, wherever the search finds it first.
        "image-twice-set-legacy": image + image + b"\x10\x00\x00\x01",
    })


main()
