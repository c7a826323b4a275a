#pragma once
// Stand-in of the block properties panel until the page editor's own panel is
// built: the comment, the cyclic update period, the "Parameter" group with the
// editors a block declares, and the button "Variablen erzeugen ...". Built in
// code; the final panel replaces the layout, not these operations.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class FB_Base;
class FB_Page;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class FB_Studio_Properties : public QWidget
{
    Q_OBJECT
public:
    explicit FB_Studio_Properties(QWidget* parent = nullptr);

    // Rows of the "Parameter" group, added by FB_Base::setupParameterEditors.
    QDoubleSpinBox* addSpinBoxEditor(int parameter);
    QCheckBox* addCheckBoxEditor(int parameter);
    QComboBox* addComboBoxEditor(int parameter);
    // Entries split at ";", empty parts skipped, never translated.
    QComboBox* addComboBoxEditorFromList(int parameter, const QString& list);
    QLineEdit* addLineEditEditor(int parameter);
    void addSeparatorRow();
    void addCaptionRow(const QString& caption, const QString& toolTip);
    void addWidgetRow(const QString& caption, QWidget* widget, const QString& toolTip);

    // Shows the block's editors; skipped for the block already shown unless
    // forced or its parameters are dynamic.
    void rebuildParameters(FB_Base* block, bool force);
    // Writes every editor into the parameters of the block shown; nothing for another block.
    void applyEditors(FB_Base* block);
    FB_Base* shownBlock() const;
    // The page whose caption and start delay the panel shows; null for none.
    void showPage(FB_Page* page);
    FB_Page* shownPage() const;
    // No block shown: the comment, period and parameter rows are emptied.
    void clearBlock();

    // The text a spin box stores for its value.
    static QString spinBoxText(double value);

public slots:
    void onParamSpinBox_valueChanged();
    void onParamCheckbox_valueChanged();
    void onParamCombobox_valueChanged();
    void onParamLineEdit_valueChanged();
    void onFBName_editingFinished();
    void onCyclic_valueChanged(int value);
    void on_GenerateVarable_clicked();

private:
    void addEditorRow(int parameter, QWidget* editor);
    void storeEditor(QWidget* editor);
    void loadEditor(QWidget* editor);
    void changed(QWidget* editor);

    QPointer<FB_Base> m_block;        //!< the block shown; null for none
    QPointer<FB_Page> m_page;         //!< the page shown; null for none
    QLineEdit* m_comment = nullptr;   //!< "Kommentar"
    QSpinBox* m_cyclic = nullptr;     //!< "Zyklisch aktualisieren"
    QGroupBox* m_group = nullptr;     //!< "Parameter"
    QGridLayout* m_grid = nullptr;    //!< caption column 0, editor column 1
    QPushButton* m_generate = nullptr; //!< "Variablen erzeugen ..."
    QList<QWidget*> m_editors;        //!< in row order, each with its parameter index
    bool m_filling = false;           //!< editors are being set from the texts
    bool m_applying = false;          //!< applyEditors is running
};
