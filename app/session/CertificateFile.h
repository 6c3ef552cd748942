#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::image_configuration {

// A certificate the controller carries in the image: the file's bytes and the
// name the user knows it by.
struct CertificateFile
{
    CertificateFile(std::vector<std::uint8_t> bytes, const std::string &name)
        : data(std::move(bytes)), fileName(QString::fromStdString(name))
    {
    }

    std::vector<std::uint8_t> data;
    QString fileName;
};

} // namespace orvik::image_configuration
