#pragma once

// The images stored in the open project ("Grafiken bearbeiten"): lists them
// with a preview, imports PNG files, exports and removes them, filters the
// list by name, marks the images the visualization pages use, and returns the
// chosen name. The studio window keeps one for its whole life; the designer's
// image parameters set selectedImage, run it and read the name back after it
// was accepted.
//
// Imports and removals go straight into the project file's file table (the
// working copy), independent of saving the project; each marks the project
// modified and empties the main window's cache of project images.

#include <QDialog>
#include <QString>

class QShowEvent;
class QTreeWidgetItem;

namespace Ui {
class Widget_Dev_Select_Images_Dlg;
}

class Widget_Dev_Select_Images_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Widget_Dev_Select_Images_Dlg(QWidget* parent = nullptr);
    ~Widget_Dev_Select_Images_Dlg() override;

    // Rebuilds the list from the project's stored files whose name holds ".png".
    void reloadImages();
    // Adds the row of a stored image, or refreshes the row of that name.
    QTreeWidgetItem* addImageItem(const QString& name);
    // Marks the rows of the images the visualization pages and their widgets
    // use and sorts them first; a reload removes the marks.
    void markUsedImages();
    void setAllItemsHidden(bool hidden);

    // The stored name of an imported file: " " and "?" become "_", umlauts and
    // "ß" their two-letter forms, then all lower case.
    static QString sanitizeFileName(const QString& name);
    // Stores the file under `name`, replacing a stored file of that name only
    // once the source was read and decoded completely; false leaves the
    // project as it was.
    static bool importImageFile(const QString& sourcePath, const QString& name);
    // "999 Byte", "1.0 kB", "123.5 kB".
    static QString sizeText(int bytes);
    // The file name an export writes for a stored name: always one file right
    // inside the chosen folder, whatever separators or dots the name holds.
    static QString exportFileName(const QString& name);

    // Runs the studio's image chooser (a dialog of its own without a studio)
    // through the dialog seam, preset with `name`. Accepted: true and `name`
    // becomes the chosen image name; cancelled: false, `name` unchanged.
    static bool choose(QWidget* parent, QString& name);

    QString selectedImage; //!< the chosen image name; set by callers, read after accept

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_Reload_clicked();
    void on_Search_textChanged(const QString& text);
    void on_treeWidget_itemClicked(QTreeWidgetItem* item, int column);
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_Accept_clicked();
    void on_Append_clicked();
    void on_Remove_clicked();
    void on_Export_clicked();
    void on_Used_clicked();

private:
    QTreeWidgetItem* findItem(const QString& name) const;
    void showPreview(const QString& name);
    // Empties the main window's project-image cache; its pages reload their images.
    static void refreshProjectImages();

    Ui::Widget_Dev_Select_Images_Dlg* ui = nullptr; //!< the form, owned
};
