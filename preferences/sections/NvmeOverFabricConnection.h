#pragma once

#include "Base.h"
#include "EnumNameTable.h"
#include "ImagePreferencesEnums.h"
#include "Property.h"
#include "Restrictions.h"

#include <cstdint>
#include <string>

namespace orvik::image_preferences {

// One NVMe over Fabrics target to connect to.
class NvmeOverFabricConnection : public Base<NvmeOverFabricConnection>
{
public:
    // A row added in the editor.
    NvmeOverFabricConnection();
    NvmeOverFabricConnection(std::string address, std::uint32_t port, NvmeOverFabricsProtocolType protocol);
    // Builds the item from the list element the reader stands on. A connection
    // read from a document carries no minimum version; one made in the editor
    // does, and both are written alike.
    explicit NvmeOverFabricConnection(QXmlStreamReader &reader);

    static std::string defaultTagName() { return "connection"; }
    static const EnumNameTable<NvmeOverFabricsProtocolType> &protocolNames();
    static const Restrictions<std::uint32_t> &portRestrictions();

    // Whether the product can connect to it at all; the restrictions pass drops
    // the others. A port used twice is the editor's concern, not validity's.
    bool isValid() const;

    bool readAttributes(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::string address;
    std::uint32_t port = 4420;
    Property<NvmeOverFabricsProtocolType> protocol{NOFP_RDMA};
    // Marks of the editor, never stored in the document.
    bool hasDuplicatePort = false;
    bool invalidIpAddress = false;
};

} // namespace orvik::image_preferences
