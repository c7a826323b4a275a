/*
 * Keeps one program-wide pointer to the services; setting it transfers no ownership.
 */
#include "Studio_Services.h"

namespace {
Studio_Services* g_services = nullptr;
}

Studio_Services::~Studio_Services() = default;

Studio_Services* studioServices()
{
    return g_services;
}

void setStudioServices(Studio_Services* services)
{
    g_services = services;
}
