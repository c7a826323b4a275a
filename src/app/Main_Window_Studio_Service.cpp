// Controller service commands of the studio window: connection choice, connect, operating mode, files, restart, reset, update and the runtime dialogs.
#include "Main_Window_Studio.h"

void Main_Window_Studio::onControlSelectConnectionTriggered() {}

void Main_Window_Studio::onControlConnectTriggered() {}

void Main_Window_Studio::onControlDisConnectTriggered() {}

void Main_Window_Studio::onControlPlayTriggered(bool) {}

void Main_Window_Studio::onControlDownloadProjectTriggered() {}

void Main_Window_Studio::onControlDownloadProjectAutomaticTriggered() {}

void Main_Window_Studio::onControlDownloadPersistentValuesTriggered() {}

void Main_Window_Studio::onControlUploadPersistentValuesTriggered() {}

void Main_Window_Studio::onControlSavePersistentProjectTriggered() {}

void Main_Window_Studio::onControlSavePersistentValuesTriggered() {}

void Main_Window_Studio::onControlRestartTriggered() {}

void Main_Window_Studio::onControlFactoryResetTriggered() {}

void Main_Window_Studio::onControlSWUpdateTriggered() {}

void Main_Window_Studio::onControlSytemClockTriggered() {}

void Main_Window_Studio::onControlPasswordTriggered() {}

void Main_Window_Studio::onControlInformationTriggered() {}
