#pragma once
// Placeholder of the program page until the page editor is built.

#include "Studio_Page_Stand_In.h"

class FB_Page : public Studio_Page_Stand_In
{
    Q_OBJECT
public:
    explicit FB_Page(QWidget* parent = nullptr, const QString& id = QString(), const QString& caption = QString());
};
