#pragma once

#include "Base.h"

#include <string>

namespace orvik::image_preferences {

// The document header "kelmora": the document type and the product version
// that decides which elements and fields a document has. Its comparisons with a
// version text are the document-level version gates.
class XmlVersion : public Base<XmlVersion>
{
public:
    XmlVersion();

    static std::string defaultTagName() { return "kelmora"; }

    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    QVersionNumber version() const { return m_version; }
    const std::string &type() const { return m_type; }

    bool equal(const QString &version) const;
    bool notEqual(const QString &version) const;
    bool lessThan(const QString &version) const;
    bool lessThanOrEqual(const QString &version) const;
    bool greaterThan(const QString &version) const;
    bool greaterThanOrEqual(const QString &version) const;

    bool operator==(const XmlVersion &other) const;
    bool operator!=(const XmlVersion &other) const { return !(*this == other); }

private:
    int compareWith(const QString &version) const;

    std::string m_type = "orvik-preferences";
    QVersionNumber m_version;
};

} // namespace orvik::image_preferences
