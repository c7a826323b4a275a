#pragma once

// A combo box of an operating-panel frame that says which combo changed, so
// that one slot of the frame serves all of its EXT combos.

#include <QComboBox>

class Service_Setup_Korra_Param_Panel_QComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit Service_Setup_Korra_Param_Panel_QComboBox(QWidget* parent = nullptr);
    ~Service_Setup_Korra_Param_Panel_QComboBox() override;

signals:
    // Shares its name with QComboBox's own signals: connect through QOverload
    // to pick this one.
    void currentIndexChanged(Service_Setup_Korra_Param_Panel_QComboBox* combo);

public slots:
    // Connected to the combo's own currentIndexChanged(int); announces the combo.
    void onCurrentIndexChanged(int index);
};
