#include "RelayHost.h"

#include "LiteralCode.h"

namespace {
// Read and written on the GUI thread only, like every record.
std::string g_relayHostOverride;
} // namespace

std::string builtInRelayHostName()
{
    return STUDIO_TEXT("relay.tesmo-studio.de");
}

std::string relayHostName()
{
    return g_relayHostOverride.empty() ? builtInRelayHostName() : g_relayHostOverride;
}

void setRelayHostName(const std::string& host)
{
    g_relayHostOverride = host;
}
