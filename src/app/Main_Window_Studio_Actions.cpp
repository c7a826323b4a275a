// Action handlers of the studio window: edit routing, search, alignment, grid, checks, help, language, operating mode, workplaces, dialogs.
#include "Main_Window_Studio.h"

#include "Diagnostic_Main_Ui.h"

void Main_Window_Studio::onDesignerSameHeightTriggered() {}

void Main_Window_Studio::onDesignerSameWidhtTriggered() {}

void Main_Window_Studio::onDesignerSameSizeTriggered() {}

void Main_Window_Studio::onProgramLeftTriggered() {}

void Main_Window_Studio::onProgramTopTriggered() {}

void Main_Window_Studio::onProgramRightTriggered() {}

void Main_Window_Studio::onProgramBottomTriggered() {}

void Main_Window_Studio::onProgramRasterHTriggered() {}

void Main_Window_Studio::onProgramRasterVTriggered() {}

void Main_Window_Studio::onProgramCenterHTriggered() {}

void Main_Window_Studio::onProgramCenterVTriggered() {}

void Main_Window_Studio::onDesignerLeftTriggered() {}

void Main_Window_Studio::onDesignerTopTriggered() {}

void Main_Window_Studio::onDesignerRightTriggered() {}

void Main_Window_Studio::onDesignerBottomTriggered() {}

void Main_Window_Studio::onDesignerRasterHTriggered() {}

void Main_Window_Studio::onDesignerRasterVTriggered() {}

void Main_Window_Studio::onDesignerCenterHTriggered() {}

void Main_Window_Studio::onDesignerCenterVTriggered() {}

void Main_Window_Studio::onProgramShowGridTriggered() {}

void Main_Window_Studio::onDesignerShowGridTriggered() {}

void Main_Window_Studio::onEditGridOnOffTriggered() {}

void Main_Window_Studio::onProgramCheckValidAddressTriggered() {}

void Main_Window_Studio::onProgramCheckMultipleUsedOutputsTriggered() {}

void Main_Window_Studio::onModbusSlaveCheckRegAddressAssignmentTriggered() {}

void Main_Window_Studio::onShowAboutTriggered() {}

void Main_Window_Studio::onHelpBrowserTriggered() {}

void Main_Window_Studio::onHelpContextTriggered() {}

void Main_Window_Studio::onHelpContextTriggered(QString) {}

void Main_Window_Studio::onExtraslanguageDeTriggered() {}

void Main_Window_Studio::onExtraslanguageEnTriggered() {}

void Main_Window_Studio::onControlPlayTriggered() {}

void Main_Window_Studio::onDiagosticTriggered(int id, bool on)
{
    m_diagnostics->showPage(id, on);
}

void Main_Window_Studio::onShowWorkplaceTriggered(int index)
{
    if (index >= 0)
        setWorkplace(index);
}

void Main_Window_Studio::onShowWelcomeTriggered()
{
    setWorkplace(0);
}

void Main_Window_Studio::onShowServiceSetupTriggered()
{
    setWorkplace(1);
}

void Main_Window_Studio::onShowPagesTriggered()
{
    setWorkplace(2);
}

void Main_Window_Studio::onShowDevFBTriggered() {}

void Main_Window_Studio::onShowDevVisuTriggered() {}

void Main_Window_Studio::onZoomPlus() {}

void Main_Window_Studio::onZoomMinus() {}

void Main_Window_Studio::onEditODBCImportTriggered() {}

void Main_Window_Studio::onEditRessourceImagesTriggered() {}

void Main_Window_Studio::onEditMailserverTriggered() {}

void Main_Window_Studio::onExtrasSettingsDevTriggered() {}

void Main_Window_Studio::onProgramShowDebugTriggered() {}

void Main_Window_Studio::onEditUndoTriggered() {}

void Main_Window_Studio::onEditSelectAllTriggered() {}

void Main_Window_Studio::onEditCopyTriggered() {}

void Main_Window_Studio::onEditCutTriggered() {}

void Main_Window_Studio::onEditPasteTriggered() {}

void Main_Window_Studio::onEditDeleteTriggered() {}

void Main_Window_Studio::onEditSearchTriggered() {}

void Main_Window_Studio::onEditSearchTriggered(DB_Address) {}
