#pragma once

#include <string>

namespace testsupport {

// Opens a preference envelope (Base64 of ciphertext, IV and RSA-encrypted AES
// key) with the openssl command line alone: RSA-OAEP with SHA-1 for the key,
// AES-256-CBC for the text. Returns the plain text, or throws when the CLI fails.
std::string openEnvelopeWithCli(const std::string &envelopeBase64, const std::string &privateKeyPath,
                                std::size_t encryptedKeyLength);

} // namespace testsupport
