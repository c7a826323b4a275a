// Link handling of the studio window: timer ticks, connection state, telegrams, the message switch and the comparison after login.
#include "Main_Window_Studio.h"

void Main_Window_Studio::onTimer(int) {}

void Main_Window_Studio::onNetworkConnect(bool, DB_Connections::ITEM) {}

void Main_Window_Studio::onNetworkMessage(Network_Message*, unsigned char*) {}

void Main_Window_Studio::onNetworkTelegram(DB_Address_Network_Telegram) {}

void Main_Window_Studio::onErrorAuthentificationTriggered() {}

void Main_Window_Studio::onProjectLoadedTriggered() {}
