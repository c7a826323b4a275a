#pragma once
// Placeholder of the image resources dialog until it is built.

#include <QDialog>
#include <QString>

class Widget_Dev_Select_Images_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Widget_Dev_Select_Images_Dlg(QWidget* parent = nullptr);

    void reloadImages();

    QString selectedImage; //!< name of the chosen project image
};
