#pragma once

#include <QLocale>

#include <clocale>

// The process in a German locale (comma as decimal separator) for one test.
class GermanNumbers
{
public:
    GermanNumbers()
    {
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE.utf8");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanNumbers()
    {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;
    bool active() const { return m_active; }

private:
    bool m_active = false;
};
