/*
 * Keeps the one client pointer, null until set; nothing here deletes it.
 */
#include "App_Client_Seam.h"

namespace {
App_Client_Seam* g_client = nullptr;
}

App_Client_Seam::~App_Client_Seam() = default;

App_Client_Seam* appClient()
{
    return g_client;
}

void setAppClient(App_Client_Seam* client)
{
    g_client = client;
}
