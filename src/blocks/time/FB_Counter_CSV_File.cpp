/*
 * Describes the CSV block to the studio and keeps its number of data inputs in step with the
 * parameter "Anzahl Eingänge". The constructor declares the parameters first, because
 * updatePorts() reads the count from them, and adds the fixed ports afterwards. Each later
 * parameter change comes in through parametersChanged(), which runs updatePorts() again. The
 * property panel groups its rows into file, column and mail settings.
 */
#include "FB_Counter_CSV_File.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"
#include "TimerPorts.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QStringList>

namespace {

constexpr int FewestDataInputs = 1;
// Bounds the editor only, not a stored count; with TR and RT, 126 data inputs make 128 inputs.
constexpr int MostDataInputsInEditor = 126;

// The block id without braces and dashes: 32 hex digits for the id of a new block.
QString fileNameOf(const std::string& blockId)
{
    // An id such as "{12ab-34cd}" gives "12ab34cd.csv"; an empty id gives just ".csv".
    QString name = QString::fromStdString(blockId);
    name.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    return name + QStringLiteral(".csv");
}

} // namespace

FB_Counter_CSV_File::FB_Counter_CSV_File(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addParameter(Param_Count, tr("Anzahl Eingänge"), QStringLiteral("1"));
    addParameter(Param_File_Name, tr("Dateiname"), fileNameOf(control->id));
    addParameter(Param_Rotations, tr("Rotationen"), QStringLiteral("10"));
    addParameter(Param_Column_Headers, tr("Spaltenüberschriften"), QStringLiteral("Datum;Zeit;Wert;"));
    addParameter(Param_Date_Column, tr("Spalte Datum"), QStringLiteral("1"));
    addParameter(Param_Time_Column, tr("Spalte Zeit"), QStringLiteral("1"));
    addParameter(Param_Format, tr("Formatierung"), QStringLiteral("%f"));
    addParameter(Param_Decimal_Sign, tr("Kommazeichen"), QStringLiteral("0"));
    addParameter(Param_Mail_Schedule, tr("Zeitpunkt"), QStringLiteral("0"));
    addParameter(Param_Mail_Address, tr("Adresse"), QString());
    addParameter(Param_Mail_Subject, tr("Betreff"), QStringLiteral("Betreff"));
    addParameter(Param_Mail_Text, tr("Text"), QStringLiteral("Text"));
    addParameter(Param_Mail_Delay, tr("Wartezeit"), QStringLiteral("60"));
    addParameter(Param_Comment_Line, tr("Kommentar"), QStringLiteral("0"));
    // Needs Param_Count to be declared already. The data inputs start at In_First_Data, which is
    // 2, so places 0 and 1 are left for the two fixed inputs added next.
    updatePorts();
    addInput(In_Trigger, tr("TR"), tr("Trigger"));
    addInput(In_Rotation, tr("RT"), tr("Rotation"));
    addOutput(Out_Error, tr("ER"), tr("Fehler"));
    // Laid out once more, since TR, RT and the error output were added after updatePorts() did its
    // own layout.
    updateBlockGeometry();
}

void FB_Counter_CSV_File::updatePorts()
{
    // A stored count above what the editor offers is kept; the block base
    // caps the ports.
    const int count = CountedPorts::boundedCount(this, Param_Count, FewestDataInputs);
    // Numbers from 1 and pads to two digits: k = 0 gives "01", k = 9 gives "10". The width is a
    // minimum, so k = 99 gives "100" uncut.
    const auto shortName = [](int k) { return QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')); };
    CountedPorts::namePortRun(this, CountedPorts::Side::Inputs, count, shortName, tr("Eingang %1"), 1,
                              In_First_Data);
    updateBlockGeometry();
}

void FB_Counter_CSV_File::parametersChanged()
{
    // The base class handles the change first; the ports are then rebuilt whichever parameter
    // changed, not only for the count.
    FB_Base::parametersChanged();
    updatePorts();
}

void FB_Counter_CSV_File::setupParameterEditors(FB_Studio_Properties* panel)
{
    QDoubleSpinBox* count = TimerPorts::addNumberEditor(panel, Param_Count);
    count->setRange(FewestDataInputs, MostDataInputsInEditor);
    panel->addLineEditEditor(Param_File_Name);
    TimerPorts::addNumberEditor(panel, Param_Rotations);

    panel->addSeparatorRow();
    // The colon is added outside tr(), so translations of the caption must not carry one.
    const QString columns = tr("Spalten") + QLatin1Char(':');
    panel->addCaptionRow(columns, columns);
    panel->addCheckBoxEditor(Param_Comment_Line);
    panel->addCheckBoxEditor(Param_Date_Column);
    panel->addCheckBoxEditor(Param_Time_Column);
    panel->addLineEditEditor(Param_Column_Headers);
    QComboBox* format = panel->addComboBoxEditor(Param_Format);
    format->setEditable(true);
    format->addItems({QStringLiteral("%d"), QStringLiteral("%.1f"), QStringLiteral("%.2f"), QStringLiteral("%.3f")});
    // The stored format is shown even when it is none of the entries. No
    // entry is current then, so that picking any of them stores it.
    const QString stored = paramText(Param_Format);
    // findText() gives -1 for a format outside the list, such as the default "%f", and index -1
    // clears the edit line. The text must therefore be set after the index, and it shows only
    // because the box was made editable; a fixed box would ignore an unknown text.
    format->setCurrentIndex(format->findText(stored));
    format->setCurrentText(stored);
    panel->addComboBoxEditorFromList(Param_Decimal_Sign, QStringLiteral("Komma;Punkt"));

    panel->addSeparatorRow();
    const QString mail = tr("Emailversand") + QLatin1Char(':');
    panel->addCaptionRow(mail, mail);
    panel->addComboBoxEditorFromList(Param_Mail_Schedule,
                                     QStringLiteral("Keine Email;Minute;Stündlich;Täglich;Wöchentlich;Monatlich"));
    panel->addLineEditEditor(Param_Mail_Address);
    panel->addLineEditEditor(Param_Mail_Subject);
    panel->addLineEditEditor(Param_Mail_Text);
    TimerPorts::addSecondsEditor(panel, Param_Mail_Delay);
}
