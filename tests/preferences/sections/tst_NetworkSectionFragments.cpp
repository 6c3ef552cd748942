// The network sections read and written for their versions: NetworkData,
// NetworkSecurityData, NetworkShareData, ProxyData, WirelessData and MCData.
#include "MCData.h"
#include "NetworkData.h"
#include "NetworkSecurityData.h"
#include "NetworkShareData.h"
#include "ProxyData.h"
#include "SectionXml.h"
#include "WirelessData.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testsections::child;
using testsections::element;
using testsections::inDocumentOrder;
using testsections::secret;
using testsections::VersionedFragment;
using testsections::VersionedFragments;

namespace {

// Builds the expected protocols array element. An empty list gives the self-closing form.
// Otherwise each item goes on its own line, indented four spaces, and the closing tag is indented
// two spaces.
std::string protocolList(std::initializer_list<std::string> items)
{
    if (items.size() == 0)
        return "<protocols type=\"array\" key=\"protocol\"/>";
    std::string xml = "<protocols type=\"array\" key=\"protocol\">\n";
    for (const std::string &item : items)
        xml += "    " + item + "\n";
    return xml + "  </protocols>";
}

// Opaque values marked with encrypted="true". The cases expect them to come back byte for byte
// inside the secret elements, so their content never matters, only that it survives reading and
// writing.
const std::string sealedUser = "U3VzZXI=";
const std::string sealedPassword = "UGFzcw==";

// Every child holds a value that differs from its default. Each version case can then show which
// children that version withholds, rather than a default that would look the same either way.
const std::string fullNetwork = "<network><enabled>true</enabled><dhcp>true</dhcp><sshd>true</sshd>"
                                "<looping>true</looping><address>10.1.2.3</address><mask>255.0.0.0</mask>"
                                "<gateway>10.0.0.1</gateway><dns1>10.0.0.2</dns1><dns2>10.0.0.3</dns2>"
                                "<vlan>42</vlan></network>";

// Expected network element for a section left at its defaults: false flags and empty address
// fields. Looping is passed as a whole line, or as an empty string for versions that withhold it.
// The vlan lines come last, after dns2, which is where the cases expect the writer to put them.
std::string networkWith(const std::string &looping, std::initializer_list<std::string> vlan)
{
    std::string xml = "\n<network>\n  <enabled>false</enabled>\n  <dhcp>false</dhcp>\n  <sshd>false</sshd>\n" + looping
                      + "  <address></address>\n  <mask></mask>\n  <gateway></gateway>\n  <dns1></dns1>\n"
                        "  <dns2></dns2>\n";
    // The callers pass one vlan line each: a value, an empty element for unset, or the clamped
    // number.
    for (const std::string &line : vlan)
        xml += "  " + line + "\n";
    return xml + "</network>\n";
}

// Default looping line for versions that still get it. The 4.4.0 case includes looping and the
// 4.3.0 case leaves it out.
const std::string loopingOff = "  <looping>false</looping>\n";

const VersionedFragment networkFragments[] = {
    {"NetworkData: every child set; the static address stays with DHCP on", inDocumentOrder<NetworkData>(), "4.10",
     fullNetwork,
     element("network",
             {child("enabled", "true"), child("dhcp", "true"), child("sshd", "true"), child("looping", "true"),
              child("address", "10.1.2.3"), child("mask", "255.0.0.0"), child("gateway", "10.0.0.1"),
              child("dns1", "10.0.0.2"), child("dns2", "10.0.0.3"), child("vlan", "42")})},
    {"NetworkData: 4.3.0 gets no looping, 3.9.0 still its VLAN", inDocumentOrder<NetworkData>(), "4.3.0",
     "<network><looping>true</looping><vlan>7</vlan></network>", networkWith("", {child("vlan", "7")})},
    {"NetworkData: 3.8.0 gets neither looping nor VLAN", inDocumentOrder<NetworkData>(), "3.8.0", fullNetwork,
     element("network", {child("enabled", "true"), child("dhcp", "true"), child("sshd", "true"),
                         child("address", "10.1.2.3"), child("mask", "255.0.0.0"), child("gateway", "10.0.0.1"),
                         child("dns1", "10.0.0.2"), child("dns2", "10.0.0.3")})},
    {"NetworkData: enabled is read wherever it stands and written first", inDocumentOrder<NetworkData>(), "4.4.0",
     "<network><vlan>1</vlan><enabled>true</enabled></network>",
     element("network", {child("enabled", "true"), child("dhcp", "false"), child("sshd", "false"),
                         child("looping", "false"), "<address></address>", "<mask></mask>", "<gateway></gateway>",
                         "<dns1></dns1>", "<dns2></dns2>", child("vlan", "1")})},
    {"NetworkData: only the exact word is true", inDocumentOrder<NetworkData>(), "4.10",
     "<network><dhcp>TRUE</dhcp><sshd>1</sshd><looping>yes</looping></network>",
     networkWith(loopingOff, {"<vlan></vlan>"})},
    {"NetworkData: VLAN 0 becomes 1", inDocumentOrder<NetworkData>(), "4.10", "<network><vlan>0</vlan></network>",
     networkWith(loopingOff, {child("vlan", "1")})},
    {"NetworkData: VLAN 5000 becomes 4094", inDocumentOrder<NetworkData>(), "4.10",
     "<network><vlan>5000</vlan></network>", networkWith(loopingOff, {child("vlan", "4094")})},
    {"NetworkData: a VLAN that is no number becomes 1", inDocumentOrder<NetworkData>(), "4.10",
     "<network><vlan>abc</vlan></network>", networkWith(loopingOff, {child("vlan", "1")})},
    {"NetworkData: an empty VLAN stays unset", inDocumentOrder<NetworkData>(), "4.10", "<network><vlan/></network>",
     networkWith(loopingOff, {"<vlan></vlan>"})},
    {"NetworkData: a missing VLAN stays unset", inDocumentOrder<NetworkData>(), "3.9.0", "<network/>",
     networkWith("", {"<vlan></vlan>"})},
};

// Runs every network case through the shared VersionedFragments test. Together the cases keep a
// vlan within 1..4094: 0 or text gives 1, 5000 gives 4094, and an empty or absent vlan stays unset
// instead of taking a default.
INSTANTIATE_TEST_SUITE_P(Network, VersionedFragments, ::testing::ValuesIn(networkFragments));

// The first case reads the children in reverse and expects them written as enabled, certificate,
// protocols, identity, password. This shows the writer uses a fixed order whatever order it read.
// The sealed identity and password keep their encrypted attribute on the way out. A fresh section
// writes false flags, an empty protocol list and empty secrets.
const VersionedFragment networkSecurityFragments[] = {
    {"NetworkSecurityData: children written in their fixed order", inDocumentOrder<NetworkSecurityData>(), "4.10",
     "<network_security><password encrypted=\"true\">" + sealedPassword + "</password><identity encrypted=\"true\">"
         + sealedUser
         + "</identity><protocols type=\"array\" key=\"protocol\"><protocol selected=\"true\">peap</protocol>"
           "</protocols><certificate>true</certificate><enabled>true</enabled></network_security>",
     element("network_security", {child("enabled", "true"), child("certificate", "true"),
                                  protocolList({"<protocol selected=\"true\">peap</protocol>"}),
                                  secret("identity", sealedUser), secret("password", sealedPassword)})},
    {"NetworkSecurityData: a fresh section has an empty protocol list", inDocumentOrder<NetworkSecurityData>(), "4.10",
     "<network_security/>",
     element("network_security", {child("enabled", "false"), child("certificate", "false"), protocolList({}),
                                  secret("identity", ""), secret("password", "")})},
    // The section's own minimum versions withhold nothing: the element and its
    // secrets are written for every document version.
    {"NetworkSecurityData: 3.2.0 still gets identity and password", inDocumentOrder<NetworkSecurityData>(), "3.2.0",
     "<network_security><identity encrypted=\"true\">" + sealedUser + "</identity></network_security>",
     element("network_security", {child("enabled", "false"), child("certificate", "false"), protocolList({}),
                                  secret("identity", sealedUser), secret("password", "")})},
};

// Instantiates the network security cases under their own prefix so their names stay apart from
// the other sections.
INSTANTIATE_TEST_SUITE_P(NetworkSecurity, VersionedFragments, ::testing::ValuesIn(networkSecurityFragments));

// Expected list holding smb alone and marked selected at its first and only position. Two share
// cases end up here: one where smb was never marked and one where the marked entry was dropped.
const std::string smbSelected = protocolList({"<protocol selected=\"true\">smb</protocol>"});

// Written order is username, password, domain, hostname, path, protocols, whatever order they were
// read in. The path carries a non-ASCII character to show it round-trips unchanged. When nfs is
// selected ahead of smb, nfs is dropped and the selection lands on smb. At 3.2.0 the whole section
// is still written with empty values.
const VersionedFragment networkShareFragments[] = {
    {"NetworkShareData: every child set; a lone smb is selected on reading", inDocumentOrder<NetworkShareData>(),
     "4.10",
     "<network_share><protocols type=\"array\" key=\"protocol\"><protocol>smb</protocol></protocols>"
     "<path>/reports/ü</path><hostname>nas</hostname><domain>LAB</domain>"
     "<password encrypted=\"true\">"
         + sealedPassword + "</password><username encrypted=\"true\">" + sealedUser + "</username></network_share>",
     element("network_share",
             {secret("username", sealedUser), secret("password", sealedPassword), child("domain", "LAB"),
              child("hostname", "nas"), child("path", "/reports/ü"), smbSelected})},
    {"NetworkShareData: a protocol other than smb is dropped", inDocumentOrder<NetworkShareData>(), "4.10",
     "<network_share><protocols type=\"array\" key=\"protocol\"><protocol selected=\"true\">nfs</protocol>"
     "<protocol>smb</protocol></protocols></network_share>",
     element("network_share", {secret("username", ""), secret("password", ""), "<domain></domain>",
                               "<hostname></hostname>", "<path></path>", smbSelected})},
    {"NetworkShareData: 3.2.0 still gets the section", inDocumentOrder<NetworkShareData>(), "3.2.0", "<network_share/>",
     element("network_share", {secret("username", ""), secret("password", ""), "<domain></domain>",
                               "<hostname></hostname>", "<path></path>", protocolList({})})},
};

// Instantiates the network share cases.
INSTANTIATE_TEST_SUITE_P(NetworkShare, VersionedFragments, ::testing::ValuesIn(networkShareFragments));

// Expected proxy element whose children are all at their defaults except the port line passed in.
// Each port case therefore differs from the others only in that one child.
std::string proxyWithPort(const std::string &port)
{
    return element(
        "proxy", {"<proxy_address></proxy_address>", port, secret("proxy_username", ""), secret("proxy_password", "")});
}

// Written order is address, port, username, password, the reverse of the first input. The port is
// kept within 1..65535: text or 0 gives 1, 70000 gives 65535, and 65535 stays as it is. A missing
// or empty port stays unset, at 3.2.0 as well as at 4.10.
const VersionedFragment proxyFragments[] = {
    {"ProxyData: every child set", inDocumentOrder<ProxyData>(), "4.10",
     "<proxy><proxy_password encrypted=\"true\">" + sealedPassword
         + "</proxy_password><proxy_username "
           "encrypted=\"true\">"
         + sealedUser
         + "</proxy_username><proxy_port>3128</proxy_port><proxy_address>proxy.lab</proxy_address></proxy>",
     element("proxy", {child("proxy_address", "proxy.lab"), child("proxy_port", "3128"),
                       secret("proxy_username", sealedUser), secret("proxy_password", sealedPassword)})},
    {"ProxyData: a port that is no number becomes 1", inDocumentOrder<ProxyData>(), "4.10",
     "<proxy><proxy_port>abc</proxy_port></proxy>", proxyWithPort(child("proxy_port", "1"))},
    {"ProxyData: port 0 becomes 1", inDocumentOrder<ProxyData>(), "4.10", "<proxy><proxy_port>0</proxy_port></proxy>",
     proxyWithPort(child("proxy_port", "1"))},
    {"ProxyData: port 70000 becomes 65535", inDocumentOrder<ProxyData>(), "4.10",
     "<proxy><proxy_port>70000</proxy_port></proxy>", proxyWithPort(child("proxy_port", "65535"))},
    {"ProxyData: port 65535 stays", inDocumentOrder<ProxyData>(), "4.10",
     "<proxy><proxy_port>65535</proxy_port></proxy>", proxyWithPort(child("proxy_port", "65535"))},
    {"ProxyData: a missing port stays unset", inDocumentOrder<ProxyData>(), "3.2.0", "<proxy/>",
     proxyWithPort("<proxy_port></proxy_port>")},
    {"ProxyData: an empty port stays unset", inDocumentOrder<ProxyData>(), "4.10",
     "<proxy><proxy_port></proxy_port></proxy>", proxyWithPort("<proxy_port></proxy_port>")},
};

// Instantiates the proxy cases.
INSTANTIATE_TEST_SUITE_P(Proxy, VersionedFragments, ::testing::ValuesIn(proxyFragments));

// Written order is enabled, ssid, password, key_mgmt, scan_ssid. scan_ssid is numeric, so the word
// true reads as 0. Key management names are matched case-sensitively: wpa-psk reads as NONE, and
// NONE empties the plain password that came with it. A fresh section at 3.2.0 writes the same
// defaults as at 4.10.
const VersionedFragment wirelessFragments[] = {
    {"WirelessData: every child set; scan_ssid is numeric", inDocumentOrder<WirelessData>(), "4.10",
     "<wireless><scan_ssid>1</scan_ssid><key_mgmt>WPA-EAP</key_mgmt><password encrypted=\"true\">" + sealedPassword
         + "</password><ssid encrypted=\"true\">" + sealedUser + "</ssid><enabled>true</enabled></wireless>",
     element("wireless", {child("enabled", "true"), secret("ssid", sealedUser), secret("password", sealedPassword),
                          child("key_mgmt", "WPA-EAP"), child("scan_ssid", "1")})},
    {"WirelessData: names are case-sensitive, so wpa-psk is none and drops its key", inDocumentOrder<WirelessData>(),
     "4.10",
     "<wireless><password encrypted=\"true\">" + sealedPassword
         + "</password><key_mgmt>wpa-psk</key_mgmt>"
           "<scan_ssid>true</scan_ssid></wireless>",
     element("wireless", {child("enabled", "false"), secret("ssid", ""), secret("password", ""),
                          child("key_mgmt", "NONE"), child("scan_ssid", "0")})},
    {"WirelessData: a fresh section", inDocumentOrder<WirelessData>(), "3.2.0", "<wireless/>",
     element("wireless", {child("enabled", "false"), secret("ssid", ""), secret("password", ""),
                          child("key_mgmt", "NONE"), child("scan_ssid", "0")})},
};

// Instantiates the wireless cases.
INSTANTIATE_TEST_SUITE_P(Wireless, VersionedFragments, ::testing::ValuesIn(wirelessFragments));

// Sets every management console child, including the version-bound address, local and
// validate_remote_certificate. The version cases can then show each one appear or disappear.
const std::string fullMc = "<mc><validate_remote_certificate>true</validate_remote_certificate><local>false</local>"
                           "<timeout>120</timeout><address>10.0.0.9</address><port>8443</port>"
                           "<hostname>mc.lab</hostname><password encrypted=\"true\">"
                           + sealedPassword + "</password><username encrypted=\"true\">" + sealedUser
                           + "</username></mc>";

// Expected mc element at 4.10 with every other child at its default: empty secrets and hostname,
// timeout 0, validation false. The port line is passed in. The address and local flag are absent
// because 4.10 withholds both.
std::string mcWithPort(const std::string &port)
{
    return element("mc", {secret("username", ""), secret("password", ""), "<hostname></hostname>", port,
                          child("timeout", "0"), child("validate_remote_certificate", "false")});
}

// Version cut-offs as the cases fix them. The address is written at 3.2.0 but not at 3.3.0.
// validate_remote_certificate starts at 3.8.0. local is written through 3.8.0 and dropped at
// 4.6.0. The port is kept within 1..65535 as for the proxy, and -5 also gives 1. The timeout x
// reads as 0 and stays 0, so the timeout is not raised to a minimum the way the port is.
const VersionedFragment mcFragments[] = {
    {"MCData: 3.2.0 gets the old address and the embedded flag", inDocumentOrder<MCData>(), "3.2.0", fullMc,
     element("mc",
             {secret("username", sealedUser), secret("password", sealedPassword), child("hostname", "mc.lab"),
              child("port", "8443"), child("address", "10.0.0.9"), child("timeout", "120"), child("local", "false")})},
    {"MCData: 3.3.0 no longer gets the address", inDocumentOrder<MCData>(), "3.3.0", fullMc,
     element("mc", {secret("username", sealedUser), secret("password", sealedPassword), child("hostname", "mc.lab"),
                    child("port", "8443"), child("timeout", "120"), child("local", "false")})},
    {"MCData: 3.8.0 gets certificate validation", inDocumentOrder<MCData>(), "3.8.0", fullMc,
     element("mc", {secret("username", sealedUser), secret("password", sealedPassword), child("hostname", "mc.lab"),
                    child("port", "8443"), child("timeout", "120"), child("local", "false"),
                    child("validate_remote_certificate", "true")})},
    {"MCData: 4.6.0 no longer gets the embedded flag", inDocumentOrder<MCData>(), "4.6.0", fullMc,
     element("mc", {secret("username", sealedUser), secret("password", sealedPassword), child("hostname", "mc.lab"),
                    child("port", "8443"), child("timeout", "120"), child("validate_remote_certificate", "true")})},
    {"MCData: a missing port stays unset", inDocumentOrder<MCData>(), "4.10", "<mc/>", mcWithPort("<port></port>")},
    {"MCData: an empty port stays unset", inDocumentOrder<MCData>(), "4.10", "<mc><port/></mc>",
     mcWithPort("<port></port>")},
    {"MCData: port 70000 becomes 65535", inDocumentOrder<MCData>(), "4.10", "<mc><port>70000</port></mc>",
     mcWithPort(child("port", "65535"))},
    {"MCData: port 0 becomes 1", inDocumentOrder<MCData>(), "4.10", "<mc><port>0</port></mc>",
     mcWithPort(child("port", "1"))},
    {"MCData: a port that is no number becomes 1", inDocumentOrder<MCData>(), "4.10", "<mc><port>-5</port></mc>",
     mcWithPort(child("port", "1"))},
    {"MCData: a timeout that is no number is 0 and is not clamped", inDocumentOrder<MCData>(), "4.10",
     "<mc><timeout>x</timeout><port>1</port></mc>", mcWithPort(child("port", "1"))},
};

// Instantiates the management console cases under the ManagementConsole prefix.
INSTANTIATE_TEST_SUITE_P(ManagementConsole, VersionedFragments, ::testing::ValuesIn(mcFragments));

} // namespace
