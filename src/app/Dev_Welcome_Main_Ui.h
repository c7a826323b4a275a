#pragma once

// The welcome page, workplace 0 of the studio window: new project, open a
// project, the five most recently edited projects as one-click rows and,
// while a project is open, the way back to the page editors. It holds no data
// of its own: the rows come from the settings' recent list and every action
// goes to the studio window's project-file operations.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QShowEvent;

namespace Ui {
class DEV_Welcome_Main_Form;
}

class Dev_Welcome_Main_Ui : public QWidget
{
    Q_OBJECT
public:
    explicit Dev_Welcome_Main_Ui(QWidget* parent = nullptr);
    ~Dev_Welcome_Main_Ui() override;

    // Fills the five rows from the recent list; the cancel buttons show only
    // while a project is open.
    void updateRecentList();
    // True when the file exists; otherwise asks whether to drop it from the
    // recent list (Yes drops it and moves the rows below up) and gives false.
    bool checkRecentFile(QString path);

    static constexpr int RowCount = 5;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_toolButton_open_clicked();
    void on_toolButton_new_clicked();
    void on_pushButton_open_01_clicked();
    void on_pushButton_open_02_clicked();
    void on_pushButton_open_03_clicked();
    void on_pushButton_open_04_clicked();
    void on_pushButton_open_05_clicked();
    void on_toolButton_Cancel_clicked();
    void on_toolButton_Cancel_right_clicked();

private:
    // Row 1 to 5.
    void openRecent(int row);
    QLabel* playLabel(int row) const;
    QPushButton* openButton(int row) const;

    Ui::DEV_Welcome_Main_Form* m_form = nullptr; //!< owned
};
