#pragma once
// The pickup order on Letter paper: two copies of the order on one page, cut apart along a
// dash-dot line, each with the installation's logo and a signature line. Three forms (codes
// "0010", "0011", "0012") read the order loaded in TForm_Col; each is created for one call and
// released after it.

#include <QObject>
#include <QStringList>
#include <memory>

namespace cv::print { class Report; }
namespace cv::shell { struct TConfig; }

namespace cv::pickups {

class TForm_Col;

enum class MinutaDeColeta { Kw3Dan, JLM, Qirmo };   // "0010", "0011", "0012"

// The lines both memo boxes receive: the observation lines, then for "0011" each cubage row,
// "Peso Cubado " when there are rows, and "Retirar das ...".
QStringList linhasDaMinutaDeColeta(MinutaDeColeta minuta, TForm_Col &form);

// The report form of one layout: QuickRep_Minuta laid out from the loaded order and the session.
class TForm_MinutaDeColeta : public QObject {
    Q_OBJECT
public:
    TForm_MinutaDeColeta(MinutaDeColeta minuta, TForm_Col &form, const shell::TConfig &config);
    ~TForm_MinutaDeColeta() override;
    std::unique_ptr<print::Report> QuickRep_Minuta;
};

class TForm_ColetaKw3Dan : public TForm_MinutaDeColeta {
    Q_OBJECT
public:
    TForm_ColetaKw3Dan(TForm_Col &form, const shell::TConfig &config);
};
class TForm_ColetaJLM : public TForm_MinutaDeColeta {
    Q_OBJECT
public:
    TForm_ColetaJLM(TForm_Col &form, const shell::TConfig &config);
};
class TForm_ColetaQirmo : public TForm_MinutaDeColeta {
    Q_OBJECT
public:
    TForm_ColetaQirmo(TForm_Col &form, const shell::TConfig &config);
};

// "0010": always previews. True when the preview was shown.
bool ColetaKw3Dan(TForm_Col &form);
// "0011" and "0012": True previews; False writes "Coleta_" + the trimmed number into the
// installation's "Coleta" folder (created on demand) and returns the path the exporter wrote
// (it adds ".PDF"); empty when the file could not be written. A preview returns "preview".
QString ColetaJLM(TForm_Col &form, bool visualizar);
QString ColetaQirmo(TForm_Col &form, bool visualizar);

// The folder and the name without extension the PDF of an order goes to.
QString arquivoDaMinutaDeColeta(const QString &coleta);

} // namespace cv::pickups
