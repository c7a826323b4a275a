#pragma once
// The properties panel of the program pages: the caption and start delay of
// the current page, and of the block shown its cyclic update time, its
// comment and one editor control per parameter. Every edit goes at once into
// the block's own record and through FB_Base::parametersChanged to the
// controller; the panel keeps no copy of a block.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>

class FB_Base;
class FB_Page;
class FB_Studio_Properties_Checkbox;
class FB_Studio_Properties_ComboBox;
class FB_Studio_Properties_LineEdit;
class FB_Studio_Properties_SpinBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTreeWidgetItem;
class Studio_Main_Pages_Ui;

namespace Ui {
class FB_Studio_Properties;
}

class FB_Studio_Properties : public QWidget
{
    Q_OBJECT
public:
    // One editor control of the "Parameter" group.
    struct EDITOR {
        int parameterIndex = -1;    //!< into the block's parameter list
        int kind = 0;               //!< 1 check box, 2 spin box, 3 combo box, 4 line edit
        QWidget* control = nullptr; //!< the row's control; null in the controls' own copies
    };
    enum Kind { Kind_CheckBox = 1, Kind_SpinBox = 2, Kind_ComboBox = 3, Kind_LineEdit = 4 };

    // A parent that is the page area lets the page rows edit its current program page.
    explicit FB_Studio_Properties(QWidget* parent = nullptr);
    ~FB_Studio_Properties() override;

    // Shows the block (null: none). The built block, or another block of its
    // type, keeps the controls unless forced or its parameters are dynamic.
    void rebuildParameters(FB_Base* block, bool force);
    // Writes every control into the shown block and calls its parametersChanged
    // once; nothing for another block.
    void applyEditors(FB_Base* block);
    // Shows no block.
    void clearBlock();
    // Loads the page rows from the page area's current program page.
    void showPage();
    FB_Base* shownBlock() const;

    // ---- Rows of the "Parameter" group, added by FB_Base::setupParameterEditors ----

    QCheckBox* addCheckBoxEditor(int index);
    // Range +-4294967295; the value is set after the range.
    QDoubleSpinBox* addSpinBoxEditor(int index);
    // Entries split at ";", empty parts skipped, never translated.
    QComboBox* addComboBoxEditorFromList(int index, const QString& items);
    QComboBox* addComboBoxEditor(int index);
    QLineEdit* addLineEditEditor(int index);
    void addSeparatorRow();
    // An empty tool tip becomes the caption.
    void addCaptionRow(const QString& caption, const QString& toolTip);
    QWidget* addWidgetRow(const QString& caption, QWidget* widget, const QString& toolTip);

    // ---- The shown block's parameters; empty texts for an index beyond the list ----

    QString parameterValue(int index) const;
    QString parameterLabel(int index) const;
    QString parameterToolTip(int index) const;
    // Nothing for an index beyond the list.
    void setParameterValue(int index, const QString& text);

    // The text a spin box stores for its value: the shortest one that reads back.
    static QString spinBoxText(double value);

public slots:
    void on_GenerateVarable_clicked();
    void onParamCheckbox_valueChanged(FB_Studio_Properties_Checkbox* control);
    void onParamSpinBox_valueChanged(FB_Studio_Properties_SpinBox* control);
    void onParamCombobox_valueChanged(FB_Studio_Properties_ComboBox* control);
    void onParamLineEdit_valueChanged(FB_Studio_Properties_LineEdit* control);
    void onCyclic_valueChanged(int value);
    void onFBName_editingFinished();
    void on_treeWidget_FB_itemExpanded(QTreeWidgetItem* item);
    void onPageCaption_textChanged(const QString& text);
    void onPageWidth_valueChanged(int value);

private:
    void refreshEditors();
    // Steps 1, 2 and 5 of every editor row; the caller makes and sets up the control.
    QTreeWidgetItem* addEditorRow(const EDITOR& editor);
    void finishEditorRow(QTreeWidgetItem* row, EDITOR editor, QWidget* control);
    void loadEditor(const EDITOR& editor);
    QString storedText(const EDITOR& editor) const;
    // The shown block's stored parameter value; empty beyond the list.
    std::string storedValue(int index) const;
    void parameterEdited(int index, const QString& text);
    // The port list shows the block's ports anew when it shows that block.
    void showPortsOf(FB_Base* block);
    void deleteParameterGroup();
    FB_Page* currentPage() const;

    QLineEdit* m_captionEditor = nullptr;          //!< page row "Name"
    QSpinBox* m_startDelayEditor = nullptr;        //!< page row "Startverzögerung", 0 .. 99 s
    QSpinBox* m_cyclicEditor = nullptr;            //!< block row "Zyklisch aktualisieren", 0 .. 32000 s
    QLineEdit* m_commentEditor = nullptr;          //!< block row "Kommentar"
    QTreeWidgetItem* m_generalGroup = nullptr;     //!< "Allgemein"
    QTreeWidgetItem* m_parameterGroup = nullptr;   //!< "Parameter"; null until the first block is built
    QList<EDITOR> m_editors;                       //!< the parameter group's controls, in creation order
    bool m_updating = false;                       //!< the panel fills its controls; edit slots do nothing
    QPointer<FB_Base> m_shownBlock;                //!< null for none
    QPointer<FB_Base> m_builtBlock;                //!< the parameter group was last built for it; null for none
    int m_builtType = -1;                          //!< FB_Type_Id of the built block; -1 for none
    Ui::FB_Studio_Properties* ui = nullptr;        //!< owned
    QPointer<Studio_Main_Pages_Ui> m_pageArea;     //!< whose current program page the page rows edit
};
