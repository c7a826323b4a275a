// The ESF import of a large installation's export.
//
//   BM_EsfImport vs BM_EsfImportBaseline: a 50,000-line ESF file (500 middle
//   groups of 100 addresses) read and imported through the import dialog
//   (readFile, then Start) into an empty variable tree, against reading the
//   same file with QTextStream, splitting each line at TAB and adding the
//   same 50,000 variables straight into the tree. Goal: ratio <= 2.0. The
//   tree rebuild after the import is the variable window's benchmark.

#include "Address_ODBC_Import_Dlg.h"
#include "BenchRatios.h"
#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

const bool goals = BenchRatios::add("BM_EsfImport", "BM_EsfImportBaseline", 2.0);

// The first runs in a process take their large lists as fresh pages from the
// system, later ones reuse the heap: each benchmark runs its work once before
// measuring and then for some seconds, so the order of the two and the
// number of runs do not decide the ratio.

constexpr int MiddleGroups = 500;
constexpr int Subs = 100;

// A main window with an empty project and the ESF file in a temporary folder.
class ImportSetting
{
public:
    ImportSetting()
    {
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
        window = std::make_unique<Main_Window_Base>();
        path = folder.filePath(QStringLiteral("anlage.esf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QTextStream out(&file);
        out.setCodec("UTF-8");
        out << "Gruppenadressen\n";
        for (int group = 0; group < MiddleGroups; ++group) {
            const int main = group / 8;
            const int middle = group % 8;
            for (int sub = 0; sub < Subs; ++sub) {
                out << QStringLiteral("Geb\u00e4ude ") << main << ".Etage " << middle << '.' << main << '/' << middle << '/' << sub
                    << "\tLeuchte " << group * Subs + sub << "\tEIS 5 'Value' (2 Byte)\tLow\n";
            }
        }
    }
    ~ImportSetting()
    {
        window.reset();
        setMainSettings(nullptr);
    }

    static DB_Address_Database& tree() { return currentProject()->addressDatabase(); }

    QTemporaryDir folder;
    QString path;
    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<Main_Window_Base> window;
};

void BM_EsfImport(benchmark::State& state)
{
    ImportSetting setting;
    const auto import = [&] {
        ImportSetting::tree().clear();
        Address_ODBC_Import_Dlg dialog(setting.window.get());
        dialog.readFile(setting.path);
        dialog.on_pushButton_Start_clicked();
    };
    import(); // warm-up, see above
    for (auto _ : state)
        import();
    if (ImportSetting::tree().countSubGroups() != MiddleGroups * Subs)
        state.SkipWithError("not every variable imported");
    state.SetItemsProcessed(state.iterations() * MiddleGroups * Subs);
}
BENCHMARK(BM_EsfImport)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_EsfImportBaseline(benchmark::State& state)
{
    ImportSetting setting;
    const auto import = [&] {
        ImportSetting::tree().clear();
        QFile file(setting.path);
        file.open(QIODevice::ReadOnly);
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(QLatin1Char('\t'));
            if (fields.size() < 4)
                continue;
            const QStringList path = fields.at(0).split(QLatin1Char('.'));
            const DB_Address a = parseGroupAddress(path.last().toUtf8().toStdString());
            ImportSetting::tree().addSubGroup(DB_Address_Sub_Group(a.main, a.middle, a.sub,
                                                                   fields.at(1).toUtf8().toStdString(),
                                                                   DataType_Float16, 1));
        }
    };
    import(); // warm-up, see above
    for (auto _ : state)
        import();
    if (ImportSetting::tree().countSubGroups() != MiddleGroups * Subs)
        state.SkipWithError("not every variable added");
    state.SetItemsProcessed(state.iterations() * MiddleGroups * Subs);
}
BENCHMARK(BM_EsfImportBaseline)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
