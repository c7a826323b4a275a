#pragma once

// What the group dialogs of the variable window share: the window they work
// on, no context-help button, and exec(), which presets the dialog and runs
// it modally through the dialog seam, or answers Rejected without showing
// it when the window's rows give it nothing to work on.

#include <QDialog>

class Address_Main_Window;
class Address_Main_Window_Tree;
class DB_Address_Database;

class VariableTreeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VariableTreeDialog(Address_Main_Window* window);
    ~VariableTreeDialog() override;

    // Preset, then run; Rejected at once when prepare() declines.
    int exec() override;

protected:
    // Fills the fields from the project and the window's rows; false when
    // there is nothing to work on.
    virtual bool prepare() = 0;

    Address_Main_Window* variableWindow() const { return m_window; }
    Address_Main_Window_Tree* tree() const;
    // The open project's variable tree; null without a project.
    static DB_Address_Database* variables();
    // Says that the number is taken; the dialog stays open for another one.
    void refuseTakenNumber();

private:
    Address_Main_Window* m_window = nullptr; //!< the variable window, also the parent
    bool m_running = false;                  //!< the seam runs the dialog itself
};
