#pragma once

// The parameters of one element of the module-system setup (an interface or
// a module), edited field by field. The setup page hands the dialog the
// element's type and parameter string with its tree items (openParameters),
// runs it and on OK takes parameterText() back into the tree.
//
// The parameter string is a sequence of fields, each ended by ";". Every
// field editor the factories build is appended to `editors`, and position i
// of the list edits field i: the load functions read params[i] (or the
// default text when the string is shorter) into editors[i], the read-back
// functions turn editors[i] into the text of field i. Which editors a type
// gets is the type's set of rows in KorraParameterSets.h.
//
// Numbers in the string are read leniently (SetupNumberText: no number reads
// as 0) and written independent of the user's locale.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

namespace Ui {
class Service_Setup_Korra_Param;
}

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidgetItem;
class Service_Setup_Korra_Param_Default_Digital;
class Service_Setup_Korra_Param_Korra_Led;
class Service_Setup_Korra_Param_Opt_Default_Digital;
class Service_Setup_Korra_Param_Opt_LedPanel;
class Service_Setup_Korra_Param_PotPanel;
class Service_Setup_Korra_Param_SwitchPanel;

class Service_Setup_Korra_Param : public QDialog
{
    Q_OBJECT
public:
    // Restores the geometry stored under "KorraParam".
    explicit Service_Setup_Korra_Param(QWidget* page);
    // Stores the geometry under "KorraParam".
    ~Service_Setup_Korra_Param() override;

    // Called once: keeps the type, the items and the text, titles the dialog
    // with the type's catalogue code and builds the type's editors.
    void openParameters(int type, const QString& text, QTreeWidgetItem* interfaceItem, QTreeWidgetItem* moduleItem);
    // save false: builds and loads the editors of `type`, returns "".
    // save true: reads the editors back into the whole parameter string.
    QString buildParameterEditors(int type, bool save);
    // The parameter string the editors hold now.
    QString parameterText();

    // ---- Editor factories ----
    // Each captioned editor sits in a block of caption label and editor at
    // (row, column, 1, columnSpan) of `grid`, is appended to `editors` and,
    // for a fieldIndex other than -1, loaded from that field.
    QLabel* addCaptionLabel(const QString& text, int row, int column, int columnSpan);
    // A button at (row, column, 1, columnSpan), not in `editors`; the caller connects it.
    QPushButton* addPushButton(const QString& text, int row, int column, int columnSpan);
    QSpinBox* addSpinEditor(const QString& caption, int row, int column, int columnSpan, int fieldIndex,
                            const QString& defaultValue);
    QComboBox* addComboEditor(const QString& caption, int row, int column, int columnSpan, const QStringList& items,
                              int fieldIndex, const QString& defaultValue);
    QComboBox* addEmptyComboEditor(const QString& caption, int row, int column, int columnSpan, int fieldIndex,
                                   const QString& defaultValue);
    // Items = `itemsText` split at ";", empty parts dropped.
    QComboBox* addListComboEditor(const QString& caption, int row, int column, int columnSpan,
                                  const QString& itemsText, int fieldIndex, const QString& defaultValue);
    QCheckBox* addCheckEditor(const QString& caption, int row, int column, int columnSpan, int fieldIndex,
                              const QString& defaultValue);
    QDoubleSpinBox* addRealEditor(const QString& caption, int row, int column, int columnSpan, int fieldIndex,
                                  const QString& defaultValue);
    // Seconds with one decimal, stored as tenths; the default is "0".
    QDoubleSpinBox* addTenthsEditor(const QString& caption, int row, int column, int columnSpan, int fieldIndex);
    // Not loaded: the caller maps the stored code to an item.
    QComboBox* addInputTypeCombo(const QString& caption, int row, int column, int columnSpan);
    QComboBox* addOutputModeCombo(const QString& caption, int row, int column, int columnSpan);
    // Full width at `row`, no caption block.
    Service_Setup_Korra_Param_Default_Digital* addMaskEditor(const QString& caption, int count, int row,
                                                             int fieldIndex, const QString& defaultValue);
    // At its fixed place below the editors, kept as `relayDefaultsFrame`, not in `editors`.
    Service_Setup_Korra_Param_Opt_Default_Digital* addRelayDefaultsFrame(const QString& caption, int count,
                                                                         int fieldIndex,
                                                                         const QString& defaultValue);
    // A hidden label that keeps the place of a field without an editor.
    QLabel* addPlaceholder(const QString& caption, int fieldIndex, const QString& defaultValue);
    // The LED frame of `count` LEDs at its fixed place below the editors,
    // kept as `ledFrame`, not in `editors`; for a fieldIndex other than -1
    // loaded from that field (or `defaultValue` beyond the text).
    Service_Setup_Korra_Param_Korra_Led* addLedFrame(int count, int fieldIndex, const QString& defaultValue);
    // An operating panel's frame at its fixed place below the editors, kept
    // as `ledPanel`, `switchPanel` or `potPanel`. Not loaded: the caller
    // hands it the whole text with setPanelText.
    Service_Setup_Korra_Param_Opt_LedPanel* addLedPanel();
    Service_Setup_Korra_Param_SwitchPanel* addSwitchPanel();
    Service_Setup_Korra_Param_PotPanel* addPotPanel();

    // ---- Loading editors from fields ----
    // An index outside `editors` logs "ERROR INDEX" and changes nothing. The
    // caption arguments name the field for the reader of the calling code.
    void loadSpin(int i, const QString& defaultValue);
    void loadCombo(const QString& caption, int i, const QString& defaultValue);
    void loadCheck(const QString& caption, int i, const QString& defaultValue);
    void loadReal(const QString& caption, int i, const QString& defaultValue);
    void loadTenths(const QString& caption, int i);
    void loadMask(const QString& caption, int i, const QString& defaultValue);
    void setSpinValue(int i, int value);
    void setRealValue(const QString& caption, int i, double value);
    // Null (with "ERROR INDEX" for a bad index) when there is no such editor.
    QComboBox* comboEditorAt(int i);
    QDoubleSpinBox* realEditorAt(const QString& caption, int i);

    // ---- Reading fields back, each "value;" ----
    // An index outside `editors` logs "ERROR INDEX" and gives "0;".
    QString checkText(const QString& caption, int i);
    QString comboText(const QString& caption, int i);
    QString spinText(const QString& caption, int i);
    QString realText(const QString& caption, int i);
    QString tenthsText(const QString& caption, int i);
    QString maskText(const QString& caption, int i);
    QString relayDefaultsText(const QString& caption, Service_Setup_Korra_Param_Opt_Default_Digital* frame);

    // The field text of `i`, or `defaultValue` beyond the last field.
    QString fieldValue(int i, const QString& defaultValue) const;

public slots:
    // Asks, then has the controller clear the energy meter's counters (357);
    // the setup page shows the answer.
    void onKME51_deleteCounter();

signals:
    // A 357 went out: the setup page now waits for its answer (358 or 359).
    void counterClearSent();

private:
    // The editor at i as an `Editor`; null, with "ERROR INDEX" for an index
    // outside `editors`.
    template <class Editor>
    Editor* editorAt(int i) const;
    // Places caption and editor in a block, appends the editor to `editors`.
    void addCaptioned(const QString& caption, QWidget* editor, int row, int column, int columnSpan,
                      bool hideEmptyCaption);
    QComboBox* addCombo(const QString& caption, int row, int column, int columnSpan, const QStringList& items,
                        bool hideEmptyCaption);
    // Builds a panel frame at the panel place and keeps it in `member`.
    template <class Panel>
    Panel* addPanel(Panel*& member);

    Ui::Service_Setup_Korra_Param* ui = nullptr; //!< the form, owned

public:
    QWidget* page = nullptr;                  //!< the setup page, also the parent
    QTreeWidgetItem* interfaceItem = nullptr; //!< the interface holding the element; the setup page's item
    QTreeWidgetItem* moduleItem = nullptr;    //!< the element's item; for an interface the interface item
    QGridLayout* grid = nullptr;              //!< on "frame_Background"; every caption, editor and frame
    QList<QWidget*> editors;                  //!< position i edits field i; owned by the widget tree
    int moduleType = 0;                       //!< type id of the element; 0 until openParameters
    QStringList params;                       //!< the fields, empty ones kept; none for an empty text
    QString paramText;                        //!< the whole parameter text as handed in
    Service_Setup_Korra_Param_Korra_Led* ledFrame = nullptr; //!< LED frame, none until built
    Service_Setup_Korra_Param_Opt_Default_Digital* relayDefaultsFrame = nullptr; //!< none until built
    Service_Setup_Korra_Param_Opt_LedPanel* ledPanel = nullptr;  //!< LED panel frame, none until built
    Service_Setup_Korra_Param_SwitchPanel* switchPanel = nullptr; //!< switch panel frame, none until built
    Service_Setup_Korra_Param_PotPanel* potPanel = nullptr;       //!< potentiometer panel frame, none until built
    QStringList temperatureKinds;             //!< 4 items for PT/NI inputs
    QStringList temperatureKindsT1;           //!< the 4, then the Siemens T1 item
};
