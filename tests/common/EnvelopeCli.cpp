/*
 * Decrypts a preference envelope with the openssl command line in a throwaway folder. The Base64
 * text is decoded whole and then cut from its end: the last encryptedKeyLength bytes are the
 * RSA-wrapped AES key, the 16 bytes before them are the IV, and everything before that is the
 * ciphertext.
 */
#include "EnvelopeCli.h"

#include "TestSupport.h"

#include <stdexcept>

namespace testsupport {

std::string openEnvelopeWithCli(const std::string &envelopeBase64, const std::string &privateKeyPath,
                                std::size_t encryptedKeyLength)
{
    TempDir dir;
    writeFile(dir.file("envelope.b64"), envelopeBase64);
    const std::string key = std::to_string(encryptedKeyLength);
    // set -e stops at the first failing step, so a bad cut or a failed decryption gives a non-zero
    // exit. With 300 decoded bytes and a 256-byte key, text.bin holds bytes 0–27, iv.bin bytes
    // 28–43 and key.bin the last 256. The hex helper turns the binary key and IV into the hex
    // strings that -K and -iv take.
    const std::string script = "set -e; cd " + shellQuote(dir.path())
                               + "; base64 -d envelope.b64 > all.bin;"
                                 " total=$(stat -c %s all.bin);"
                                 " head -c $((total - 16 - "
                               + key
                               + ")) all.bin > text.bin;"
                                 " tail -c $((16 + "
                               + key
                               + ")) all.bin | head -c 16 > iv.bin;"
                                 " tail -c "
                               + key
                               + " all.bin > key.bin;"
                                 " openssl pkeyutl -decrypt -inkey "
                               + shellQuote(privateKeyPath)
                               + " -pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha1 -pkeyopt rsa_mgf1_md:sha1"
                                 " -in key.bin -out aes.bin;"
                                 " hex() { od -An -tx1 -v \"$1\" | tr -d ' \\n'; };"
                                 " openssl enc -d -aes-256-cbc -K $(hex aes.bin) -iv $(hex iv.bin) -in text.bin";
    const CommandResult result = runCommand(script);
    // Only the exit code is checked; the decrypted text is openssl's standard output.
    if (result.exitCode != 0)
        throw std::runtime_error("openssl could not open the envelope");
    return result.output;
}

} // namespace testsupport
