#include "FB_Lua_Script.h"

#include "CountedPorts.h"
#include "Dialog_Seam.h"
#include "FB_Lua_Script_Editor.h"
#include "FB_Page.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "ParameterEditors.h"
#include "ProjectFileNames.h"
#include "ScriptAliases.h"
#include "ScriptFile.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QSaveFile>

#include <algorithm>

FB_Lua_Script::FB_Lua_Script(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addParameter(Param_Script, tr("Script"), QString(), QString());
    addParameter(Param_Inputs, tr("Anzahl Eingänge"), QStringLiteral("1"), QString());
    addParameter(Param_Outputs, tr("Anzahl Ausgänge"), QStringLiteral("1"), QString());
    addParameter(Param_Event_Filter, tr("Eventfilter"), QStringLiteral("1"), QString());
    addParameter(Param_Password, tr("Passwort"), QString(), QString());
    if (paramText(Param_Script).isEmpty())
        setParamText(Param_Script, defaultScript());
    updatePorts();
    updateBlockGeometry();
    parseAliases();
}

QString FB_Lua_Script::defaultScript()
{
    // The comment in the interface's language, as the editor's command menu
    // writes it: a German installer reads no English in a new block.
    return QStringLiteral("-- ") + QString(46, QLatin1Char('#')) + QLatin1Char('\n')
        + FB_Lua_Script_Editor::callbackComment("onInputChanged")
        + QStringLiteral("\nfunction onInputChanged()\n\n\nend\n\n\n");
}

int FB_Lua_Script::portCount(int parameter) const
{
    return std::clamp(CountedPorts::readCount(paramText(parameter)), 0, MostPorts);
}

void FB_Lua_Script::updatePorts()
{
    // Only the ports follow the limits; the stored counts stay as they are,
    // so the controller gets what the project holds.
    const int bareFrom = 9;
    const QString input = tr("Eingang");
    const QString output = tr("Ausgang");
    CountedPorts::namePortRun(this, CountedPorts::Side::Inputs, portCount(Param_Inputs),
                              CountedPorts::numberedNames(QStringLiteral("E"), bareFrom),
                              [&](int k) { return input + QLatin1Char(' ') + QString::number(k + 1); });
    CountedPorts::namePortRun(this, CountedPorts::Side::Outputs, portCount(Param_Outputs),
                              CountedPorts::numberedNames(QStringLiteral("A"), bareFrom),
                              [&](int k) { return output + QLatin1Char(' ') + QString::number(k + 1); });
    updateBlockGeometry();
}

void FB_Lua_Script::parseAliases()
{
    const int inputs = static_cast<int>(m_control.inputs.size());
    const int outputs = static_cast<int>(m_control.outputs.size());
    for (const ScriptAliases::PortAlias& alias : ScriptAliases::find(paramText(Param_Script), inputs, outputs)) {
        auto& ports = alias.output ? m_control.outputs : m_control.inputs;
        ports[static_cast<std::size_t>(alias.port)].label = alias.label.toStdString();
    }
}

void FB_Lua_Script::setupParameterEditors(FB_Studio_Properties* panel)
{
    CountedPorts::addCountEditor(panel, Param_Inputs, 1, MostPorts);
    CountedPorts::addCountEditor(panel, Param_Outputs, 1, MostPorts);
    ParameterEditors::secretLineEdit(panel, Param_Password);
    const struct {
        QString caption;
        void (FB_Lua_Script::*slot)();
    } rows[] = {
        {tr("Bearbeiten"), &FB_Lua_Script::onShowDialog},
        {tr("Importieren"), &FB_Lua_Script::onImport},
        {tr("Exportieren"), &FB_Lua_Script::onExport},
    };
    for (const auto& row : rows) {
        auto* button = new QPushButton(QStringLiteral("..."));
        panel->addWidgetRow(row.caption, button, QString());
        connect(button, &QPushButton::clicked, this, row.slot);
    }
}

bool FB_Lua_Script::parametersAreDynamic()
{
    return true;
}

void FB_Lua_Script::parametersChanged()
{
    FB_Base::parametersChanged();
    updatePorts();
    parseAliases();
}

void FB_Lua_Script::onRuntimeMessage(Network_Message* message, const char* payload)
{
    FB_Base::onRuntimeMessage(message, payload);
    if (m_editor)
        m_editor->onRuntimeMessage(message, payload);
}

void FB_Lua_Script::selectBlock(bool select)
{
    if (select && !isSelected())
        parseAliases();
    if (m_pageArea && m_pageArea->programProperties())
        m_pageArea->programProperties()->rebuildParameters(this, true);
    setSelected(select);
}

bool FB_Lua_Script::confirmRemoval(BlockRemoval removal)
{
    if (!m_editor)
        return true;
    if (removal == BlockRemoval::Recoverable)
        return FB_Lua_Script_Editor::closeAllUnsaved(this);
    return m_editor->confirmDiscard();
}

bool FB_Lua_Script::holdsUnsavedWork() const
{
    return m_editor && m_editor->holdsUnsavedText();
}

void FB_Lua_Script::onShowDialog()
{
    if (!m_editor)
        m_editor = new FB_Lua_Script_Editor(this);
    // The script is written against live values: its console and watch need
    // the controller running the project.
    if (Studio_Services* studio = studioServices())
        studio->onControlPlayTriggered(true);
    // An open window holds the installer's unsaved typing: it only comes to
    // the front. A hidden one shows the stored script again.
    const bool wasOpen = m_editor->isVisible();
    m_editor->show();
    if (wasOpen) {
        m_editor->raise();
        m_editor->activateWindow();
        return;
    }
    m_editor->onReadScript();
}

// ---- Script files ----

namespace {

// A script file is read and written in the edit mode, with the block the
// page's only selected block and its editors in the panel built anew.
void prepareScriptFile(FB_Lua_Script* block)
{
    if (Studio_Services* studio = studioServices())
        studio->onControlPlayTriggered(false);
    if (FB_Page* page = block->page())
        page->onProcessClearSelection(nullptr);
    block->selectBlock(true);
    if (block->pageArea() && block->pageArea()->programProperties())
        block->pageArea()->programProperties()->rebuildParameters(block, true);
}

// The file the installer chooses, empty for none. Its folder is remembered
// and saved at once, so the next dialog starts there even when this file
// cannot be used.
QString chooseScriptFile(FB_Lua_Script* block, bool save)
{
    Main_Settings* settings = mainSettings();
    QString* folder = settings ? (save ? &settings->esfFolder : &settings->scriptFolder) : nullptr;
    const QString start = ProjectFileNames::dialogStartFolder(folder ? *folder : QString());
    // A typed name without an ending gets ".zscr", or the import, which
    // lists only such files, would never show it.
    const QString path = save
        ? ProjectFileNames::withEnding(Dialog_Seam::getSaveFileName(block, FB_Lua_Script::tr("Datei speichern"), start,
                                                                    FB_Lua_Script::tr("Script Export (*.zscr)")),
                                       QStringLiteral("zscr"))
        : Dialog_Seam::getOpenFileName(block, FB_Lua_Script::tr("Datei öffnen"), start,
                                       FB_Lua_Script::tr("Script Import (*.zscr)"));
    if (!path.isEmpty() && folder) {
        *folder = QFileInfo(path).absolutePath();
        settings->save();
    }
    return path;
}

void scriptFileError(FB_Lua_Script* block, const QString& text)
{
    Dialog_Seam::critical(block, Main_Window_Base::programTitle(), text, QMessageBox::Ok);
}

// Asks for the password the file is locked with. Cancel or an empty entry
// ends the import without a word; the entry is never kept.
bool passwordGiven(FB_Lua_Script* block, const QString& filePassword)
{
    bool ok = false;
    QString entered = Dialog_Seam::getText(block, FB_Lua_Script::tr("Passwort"), FB_Lua_Script::tr("Passwort"),
                                           QLineEdit::Password, QString(), &ok);
    const bool given = ok && !entered.isEmpty();
    const bool same = given && ScriptFile::samePassword(filePassword, entered);
    entered.fill(QChar(u'\0'));
    entered.clear();
    if (given && !same)
        scriptFileError(block, FB_Lua_Script::tr("Falsches Passwort"));
    return same;
}

} // namespace

void FB_Lua_Script::onImport()
{
    prepareScriptFile(this);
    const QString path = chooseScriptFile(this, false);
    if (path.isEmpty())
        return;
    // A folder, a device or a pipe is no script file (a pipe would block the
    // open until something writes to it).
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        scriptFileError(this, tr("Fehler beim Öffnen der Datei") + QStringLiteral(":\n") + path);
        return;
    }
    // The size can change while reading: never take more than the limit.
    const QByteArray bytes = file.read(ScriptFile::MaxFileBytes + 1);
    file.close();
    if (bytes.size() > ScriptFile::MaxFileBytes) {
        scriptFileError(this, tr("Die Datei ist zu groß für den Import (höchstens %1 MB)")
                                  .arg(ScriptFile::MaxFileBytes / (1024 * 1024)));
        return;
    }

    ScriptFile content;
    switch (content.read(bytes)) {
    case ScriptFile::Reading::Read:
        break;
    case ScriptFile::Reading::Unreadable:
        scriptFileError(this, tr("Fehler beim Lesen der Datei") + QStringLiteral(":\n") + path);
        return;
    case ScriptFile::Reading::UnknownVersion:
        scriptFileError(this, tr("Unbekannte Dateiversion"));
        return;
    }
    // The file's own password locks it; the block's plays no part.
    if (!content.password.isEmpty() && !passwordGiven(this, content.password))
        return;

    FB_Page_Undo::Step step(m_page);
    recordUndoState();
    setParamText(Param_Script, content.script);
    setParamText(Param_Inputs, content.inputs);
    setParamText(Param_Outputs, content.outputs);
    setParamText(Param_Event_Filter, content.eventFilter);
    setParamText(Param_Password, content.password);
    updatePorts();
    if (m_editor)
        m_editor->onReadScript();
    parametersChanged();
    if (m_pageArea) {
        if (FB_Studio_Properties_Address* ports = m_pageArea->programAddressPanel())
            ports->showBlock(this, false);
        if (FB_Studio_Properties* panel = m_pageArea->programProperties())
            panel->rebuildParameters(this, true);
    }
    if (m_page)
        m_page->setModified(true);
    updateBlockGeometry();
}

void FB_Lua_Script::onExport()
{
    prepareScriptFile(this);
    ScriptFile content;
    content.inputs = paramText(Param_Inputs);
    content.outputs = paramText(Param_Outputs);
    content.eventFilter = paramText(Param_Event_Filter);
    content.password = paramText(Param_Password);
    content.script = paramText(Param_Script);
    // The format has no escape: such a value could never be read back.
    const struct {
        const QString& value;
        QString label;
    } headerValues[] = {
        {content.inputs, tr("Anzahl Eingänge")},
        {content.outputs, tr("Anzahl Ausgänge")},
        {content.eventFilter, tr("Eventfilter")},
        {content.password, tr("Passwort")},
    };
    for (const auto& header : headerValues) {
        if (!ScriptFile::fitsHeader(header.value)) {
            scriptFileError(this, tr("„%1“ darf für den Export kein „;“ und kein Steuerzeichen U+0002 enthalten, "
                                     "sonst lässt sich die Scriptdatei nicht wieder einlesen. "
                                     "Es wurde keine Datei gespeichert.")
                                      .arg(header.label));
            return;
        }
    }

    const QString path = chooseScriptFile(this, true);
    if (path.isEmpty())
        return;
    // Written beside the target and renamed over it only when whole, so a
    // full disk never leaves half an earlier export behind.
    QSaveFile file(path);
    const QByteArray bytes = content.toBytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        scriptFileError(this, tr("Fehler beim Speichern der Datei") + QStringLiteral(":\n") + path);
}

void FB_Lua_Script::mouseDoubleClickEvent(QMouseEvent*)
{
    onShowDialog();
}

void FB_Lua_Script::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        onShowDialog();
    FB_Base::mousePressEvent(event);
}
