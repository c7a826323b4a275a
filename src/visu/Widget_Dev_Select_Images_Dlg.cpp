/*
 * Runs the dialog that lists the project's PNG images, lets the user pick one by name, and
 * imports, deletes and exports them. A caller goes through choose, which puts the current name
 * into selectedImage, runs the dialog and reads the field back once it is accepted. The image
 * bytes live in the project file under UTF-8 names, while the pixmaps for list, preview and export
 * come from the main window. Imports and deletions therefore end with refreshProjectImages, which
 * drops the pixmaps the window holds. The tree has one row per image, filled by reloadImages and
 * completed by addImageItem, and its name column is the key for every action.
 */
#include "Widget_Dev_Select_Images_Dlg.h"
#include "ui_Widget_Dev_Select_Images_Dlg.h"

#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QShowEvent>
#include <QTreeWidgetItem>

#include <memory>
#include <string>

namespace {

// markUsedImages loops from the first to the last of these, so they have to stay consecutive.
enum Column { Column_Name = 0, Column_Size = 1, Column_Used = 2 };

// The constructor restores and the destructor saves the window geometry under this key; a changed
// key would lose the placement stored so far.
const char* const geometryName = "Incondelect";

// The counterpart of the fromUtf8 calls on listFiles: both sides must use the same encoding, or an
// image with a non-ASCII name could be listed but not found for removal.
std::string storedName(const QString& name)
{
    return name.toUtf8().toStdString();
}

QString messageTitle()
{
    return Main_Window_Base::programTitle();
}

} // namespace

Widget_Dev_Select_Images_Dlg::Widget_Dev_Select_Images_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Widget_Dev_Select_Images_Dlg)
{
    // setupUi also connects the on_..._ slots by object name, so renaming a slot or its widget
    // breaks the connection without a compile error.
    ui->setupUi(this);
    ui->treeWidget->header()->setSortIndicatorShown(true);
    // The column stays out of sight and serves markUsedImages as a sort key.
    ui->treeWidget->setColumnHidden(Column_Used, true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    restoreWindowGeometry(this, QString::fromLatin1(geometryName));
}

Widget_Dev_Select_Images_Dlg::~Widget_Dev_Select_Images_Dlg()
{
    saveWindowGeometry(this, QString::fromLatin1(geometryName));
    delete ui;
}

// Turns a file name into the name used in the project: "Grüner Knopf?.PNG" becomes
// "gruener_knopf_.png". Different files can end up with one name, as "Ä.png" and "ä.png" both give
// "ae.png", so names are to be compared only after this step.
QString Widget_Dev_Select_Images_Dlg::sanitizeFileName(const QString& name)
{
    QString result = name;
    result.replace(QLatin1Char(' '), QLatin1Char('_'));
    result.replace(QChar(0x00E4), QLatin1String("ae")); // ä
    result.replace(QChar(0x00C4), QLatin1String("ae")); // Ä
    result.replace(QChar(0x00FC), QLatin1String("ue")); // ü
    result.replace(QChar(0x00DC), QLatin1String("ue")); // Ü
    result.replace(QChar(0x00F6), QLatin1String("oe")); // ö
    result.replace(QChar(0x00D6), QLatin1String("oe")); // Ö
    result.replace(QChar(0x00DF), QLatin1String("ss")); // ß
    result.replace(QLatin1Char('?'), QLatin1Char('_'));
    return result.toLower();
}

QString Widget_Dev_Select_Images_Dlg::sizeText(int bytes)
{
    if (bytes < 1000)
        return tr("%1 Byte").arg(bytes);
    // Fixed "." whatever the user's locale.
    return tr("%1 kB").arg(QString::number(bytes / 1000.0, 'f', 1));
}

// Uses the dialog of the studio services if there is one, else a temporary one. `name` is both
// input and result, and stays untouched when the dialog is not accepted.
bool Widget_Dev_Select_Images_Dlg::choose(QWidget* parent, QString& name)
{
    Studio_Services* studio = studioServices();
    Widget_Dev_Select_Images_Dlg* dialog = studio ? studio->imagesDialog() : nullptr;
    // Declared outside the branch, so that a temporary dialog lives until its result has been
    // read, and is deleted on either return.
    std::unique_ptr<Widget_Dev_Select_Images_Dlg> own;
    if (!dialog) {
        own = std::make_unique<Widget_Dev_Select_Images_Dlg>(parent);
        dialog = own.get();
    }
    // Has to precede exec, because showEvent looks for this name to preselect its row.
    dialog->selectedImage = name;
    if (Dialog_Seam::exec(dialog) != QDialog::Accepted)
        return false;
    name = dialog->selectedImage;
    return true;
}

// Flattens a stored name to a single file name: "icons/a.png" becomes "icons_a.png". An empty name
// gives "_", "." gives "__" and ".." gives "___", one character longer than the input.
QString Widget_Dev_Select_Images_Dlg::exportFileName(const QString& name)
{
    QString result = name;
    result.replace(QLatin1Char('/'), QLatin1Char('_'));
    result.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // Without separators only "." and ".." still name something other than
    // a file inside the folder.
    if (result.isEmpty() || result == QLatin1String(".") || result == QLatin1String(".."))
        result = QString(result.size() + 1, QLatin1Char('_'));
    return result;
}

bool Widget_Dev_Select_Images_Dlg::importImageFile(const QString& sourcePath, const QString& name)
{
    DB_Project_File* project = currentProject();
    if (!project || name.isEmpty())
        return false;

    // Everything that can fail with the source happens before the stored
    // image of that name is touched.
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read once into memory, so the bytes tested below are the very bytes that get stored.
    const QByteArray data = file.readAll();
    if (data.isEmpty() || file.error() != QFileDevice::NoError)
        return false;
    // Decoded only as a test; the project keeps the original file content and nothing is encoded
    // again.
    QImage image;
    if (!image.loadFromData(data) || image.isNull())
        return false;

    // The replacement is one transaction: the old image goes only with the
    // new one stored.
    if (!project->beginTransaction())
        return false;
    if (!project->putFile(storedName(name), reinterpret_cast<const unsigned char*>(data.constData()), data.size())
        || !project->commitTransaction()) {
        // Reached when either storing or committing fails; the transaction must not stay open for
        // the next import.
        project->rollbackTransaction();
        return false;
    }
    // Marked only after the commit, so a failed import leaves the project's modified state alone.
    if (Main_Window_Base* window = currentMainWindow())
        window->setModified(true);
    return true;
}

void Widget_Dev_Select_Images_Dlg::refreshProjectImages()
{
    if (Main_Window_Base* window = currentMainWindow())
        window->clearProjectPixmaps();
}

// Compares the exact name, case included, and finds rows that the search has hidden as well.
QTreeWidgetItem* Widget_Dev_Select_Images_Dlg::findItem(const QString& name) const
{
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->treeWidget->topLevelItem(i);
        if (item->text(Column_Name) == name)
            return item;
    }
    return nullptr;
}

void Widget_Dev_Select_Images_Dlg::reloadImages()
{
    pushBusyCursor();
    ui->treeWidget->clear();
    // Emptying the search field makes on_Search_textChanged show all rows again. The rows added
    // below are thus not filtered by an old text.
    ui->Search->clear();

    QTreeWidgetItem* chosen = nullptr;
    if (DB_Project_File* project = currentProject()) {
        for (const std::string& stored : project->listFiles()) {
            const QString name = QString::fromUtf8(stored.data(), static_cast<int>(stored.size()));
            // The name is lowered for the test only: "A.PNG" is listed too and keeps its stored
            // spelling.
            if (!name.toLower().contains(QLatin1String(".png")))
                continue;
            QTreeWidgetItem* item = addImageItem(name);
            if (name == selectedImage)
                chosen = item;
        }
    }
    ui->treeWidget->resizeColumnToContents(Column_Name);
    ui->treeWidget->resizeColumnToContents(Column_Size);

    if (chosen)
        ui->treeWidget->setCurrentItem(chosen);
    else
        ui->label_ImagePreview->setPixmap(QPixmap());
    popBusyCursor();
}

void Widget_Dev_Select_Images_Dlg::on_Reload_clicked()
{
    reloadImages();
}

QTreeWidgetItem* Widget_Dev_Select_Images_Dlg::addImageItem(const QString& name)
{
    int bytes = 0;
    QPixmap icon;
    if (Main_Window_Base* window = currentMainWindow())
        icon = window->loadProjectPixmap(name, &bytes);
    if (!icon.isNull()) {
        const int originalWidth = icon.width();
        if (icon.height() > 255)
            icon = icon.scaledToHeight(255, Qt::FastTransformation);
        if (originalWidth > 255)
            icon = icon.scaledToWidth(255, Qt::FastTransformation);
    }

    // An image imported over an existing name refreshes its row instead of getting a second one.
    QTreeWidgetItem* item = findItem(name);
    if (!item)
        item = new QTreeWidgetItem(ui->treeWidget);
    item->setText(Column_Name, name);
    item->setIcon(Column_Name, QIcon(icon));
    item->setText(Column_Size, sizeText(bytes));
    return item;
}

void Widget_Dev_Select_Images_Dlg::setAllItemsHidden(bool hidden)
{
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i)
        ui->treeWidget->topLevelItem(i)->setHidden(hidden);
}

// A dialog that is used again gets its selection here, on each showing. It searches the rows
// already listed; if the name is not among them, the current row stays.
void Widget_Dev_Select_Images_Dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QTreeWidgetItem* item = findItem(selectedImage))
        ui->treeWidget->setCurrentItem(item);
}

void Widget_Dev_Select_Images_Dlg::showPreview(const QString& name)
{
    QPixmap* pixmap = nullptr;
    if (Main_Window_Base* window = currentMainWindow())
        pixmap = window->projectPixmap(name);
    // The label gets its own copy, so the window's pixmap may be dropped later; without a pixmap
    // the preview is emptied.
    ui->label_ImagePreview->setPixmap(pixmap ? *pixmap : QPixmap());
}

void Widget_Dev_Select_Images_Dlg::on_Search_textChanged(const QString& text)
{
    ui->treeWidget->clearSelection();
    if (text.isEmpty()) {
        setAllItemsHidden(false);
        return;
    }
    // Hides everything first, then shows the matches. The first match becomes the current row,
    // which is the one on_Accept_clicked takes.
    setAllItemsHidden(true);
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->treeWidget->topLevelItem(i);
        if (!item->text(Column_Name).contains(text, Qt::CaseInsensitive))
            continue;
        item->setHidden(false);
        if (!first)
            first = item;
    }
    if (first)
        ui->treeWidget->setCurrentItem(first);
}

void Widget_Dev_Select_Images_Dlg::on_treeWidget_itemClicked(QTreeWidgetItem* item, int)
{
    if (item)
        showPreview(item->text(Column_Name));
}

void Widget_Dev_Select_Images_Dlg::on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    selectedImage = item->text(Column_Name);
    accept();
}

void Widget_Dev_Select_Images_Dlg::on_Accept_clicked()
{
    // Without a current row, selectedImage keeps the name choose put in, so the caller gets its
    // own value back.
    if (QTreeWidgetItem* item = ui->treeWidget->currentItem())
        selectedImage = item->text(Column_Name);
    accept();
}

void Widget_Dev_Select_Images_Dlg::markUsedImages()
{
    QStringList names;
    if (Main_Window_Base* window = currentMainWindow()) {
        for (Widget_Page* page : window->pages()) {
            if (!page)
                continue;
            // Called before the widgets are asked, so that a page not built yet contributes its
            // images too.
            page->ensureBuilt();
            names += page->imageList();
            for (Widget_Base* widget : page->widgets())
                names += widget->imageList();
        }
    }
    names.removeDuplicates();

    const QColor used(Qt::darkGreen);
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = ui->treeWidget->topLevelItem(i);
            if (item->text(Column_Name) != name)
                continue;
            for (int column = Column_Name; column <= Column_Used; ++column)
                item->setBackground(column, used);
            // The text is what sorts: in descending order any text comes before the empty cells,
            // which brings the used images to the top.
            item->setText(Column_Used, tr("Ja"));
        }
    }
    ui->treeWidget->resizeColumnToContents(Column_Name);
    ui->treeWidget->resizeColumnToContents(Column_Size);
    ui->treeWidget->sortItems(Column_Used, Qt::DescendingOrder);
}

void Widget_Dev_Select_Images_Dlg::on_Used_clicked()
{
    markUsedImages();
}

void Widget_Dev_Select_Images_Dlg::on_Append_clicked()
{
    Main_Settings* settings = mainSettings();
    const QStringList files = Dialog_Seam::getOpenFileNames(this, tr("Auswahl Grafiken"),
                                                            settings ? settings->imageFolder : QString(),
                                                            tr("Grafiken (*.png)"));
    if (files.isEmpty())
        return;
    // Saved before the import starts, so the folder is remembered even if the user declines to
    // overwrite.
    if (settings) {
        settings->imageFolder = QFileInfo(files.first()).absolutePath();
        settings->save();
    }

    // Lowered because sanitizeFileName returns lower case and the names are compared exactly
    // below.
    QStringList stored;
    if (DB_Project_File* project = currentProject()) {
        for (const std::string& name : project->listFiles())
            stored << QString::fromUtf8(name.data(), static_cast<int>(name.size())).toLower();
    }
    bool collision = false;
    for (const QString& file : files)
        collision = collision || stored.contains(sanitizeFileName(QFileInfo(file).fileName()));
    // Asked once for the whole choice, before anything is written; declining imports none of the
    // files.
    if (collision
        && Dialog_Seam::question(this, messageTitle(), tr("Datei(en) bereits vorhanden, überschreiben?"),
                                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    // Paired with popBusyCursor at the end, which is why Cancel leaves the loop with break and not
    // the method. Images imported before that stay in the project.
    pushBusyCursor();
    QTreeWidgetItem* last = nullptr;
    for (const QString& file : files) {
        const QString name = sanitizeFileName(QFileInfo(file).fileName());
        if (importImageFile(file, name)) {
            last = addImageItem(name);
            continue;
        }
        if (Dialog_Seam::critical(nullptr, messageTitle(), tr("Fehler Daten Import"),
                                  QMessageBox::Ignore | QMessageBox::Cancel) == QMessageBox::Cancel)
            break;
    }
    if (last)
        ui->treeWidget->setCurrentItem(last);
    refreshProjectImages();
    popBusyCursor();
}

void Widget_Dev_Select_Images_Dlg::on_Remove_clicked()
{
    const QList<QTreeWidgetItem*> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty()) {
        refreshProjectImages();
        return;
    }
    if (Dialog_Seam::question(this, messageTitle(), tr("Datei(en) wirklich löschen?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    DB_Project_File* project = currentProject();
    // The list is a copy, so deleting items does not disturb the loop. Deleting an item also takes
    // its row out of the tree, hence its name is read first.
    for (QTreeWidgetItem* item : selected) {
        if (project)
            project->removeFile(storedName(item->text(Column_Name)));
        if (Main_Window_Base* window = currentMainWindow())
            window->setModified(true);
        delete item;
    }
    refreshProjectImages();
}

void Widget_Dev_Select_Images_Dlg::on_Export_clicked()
{
    const QList<QTreeWidgetItem*> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const QString folder = Dialog_Seam::getExistingDirectory(this, tr("Speichern Verzeichnis..."),
                                                             mainSettings() ? mainSettings()->projectFolder
                                                                            : QString());
    if (folder.isEmpty())
        return;

    // A failed image is noted and the loop goes on, so one bad image does not stop the rest; the
    // user gets a single message at the end.
    QStringList failures;
    for (QTreeWidgetItem* item : selected) {
        const QString name = item->text(Column_Name);
        int bytes = 0;
        QPixmap pixmap;
        if (Main_Window_Base* window = currentMainWindow())
            pixmap = window->loadProjectPixmap(name, &bytes);
        // An image that does not decode leaves no empty file behind.
        if (bytes <= 0 || pixmap.isNull()) {
            failures << tr("%1: Grafik nicht lesbar").arg(name);
            continue;
        }
        const QString fileName = exportFileName(name);
        // The target format follows from the name's ending: "logo.PNG" gives "png". A name without
        // an ending has no format and is reported.
        const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
        if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
            failures << tr("%1: Dateiformat unbekannt").arg(name);
            continue;
        }
        // Encoded in memory first, so an encoder failure happens before a file is opened.
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (!writer.write(pixmap.toImage())) {
            failures << tr("%1: Grafik nicht lesbar").arg(name);
            continue;
        }
        // QSaveFile replaces the target only on commit; if opening, writing or committing fails,
        // an existing file of that name remains as it was.
        QSaveFile out(QDir(folder).filePath(fileName));
        if (!out.open(QIODevice::WriteOnly) || out.write(encoded) != encoded.size() || !out.commit()) {
            failures << tr("%1: Datei nicht schreibbar").arg(name);
            continue;
        }
    }

    if (failures.isEmpty())
        Dialog_Seam::information(this, messageTitle(), tr("Grafik erfolgreich exportiert!"));
    else
        Dialog_Seam::warning(this, messageTitle(),
                             tr("Nicht exportiert:") + QLatin1Char('\n') + failures.join(QLatin1Char('\n')));
}
