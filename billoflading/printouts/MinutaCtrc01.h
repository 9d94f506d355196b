#pragma once
// TForm_MinutaCtrc01 ("Minuta"): the minuta of code 0063, a half-page report (215.9 x 140 mm) over
// the print record of TForm_Cnh with the freight composition, the observations, the vehicle and
// its driver. Created on first use and kept for the run; every call binds it to the record of the
// holder of that moment, so a holder released and made again between two calls is never read
// through a dead one.
//
// ImprimeMinutaCtrc's contract (the print dispatcher for code 0063 and the invoice entry's minuta
// button): the caller loads the bill's print data into TForm_Cnh first (ImpressaoDeCtrcNovo into
// ClientDataSet_CtrcImpNova) and calls only when a row came back. Modo "Visualizar" previews,
// any other text ("Imprimir") prints. The outcome is Impresso once the report was shown or
// printed, Falhou with the message when the printer or the server failed.

#include "billoflading/printouts/ImprimeConhecimento.h"
#include "platform/data/ClientDataSet.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace cv::print { class Report; class RowSource; }
namespace cv::shell { struct TConfig; }

namespace cv::billoflading::printouts {

class TForm_MinutaCtrc01 : public QWidget {
    Q_OBJECT
public:
    explicit TForm_MinutaCtrc01(QWidget *parent = nullptr);
    ~TForm_MinutaCtrc01() override;

    std::unique_ptr<print::Report> QuickRep_Minuta;

    // The driver of a plate: his name (empty when the vehicle has none), nullopt for an unknown
    // plate. By default read through the holder's ClientDataSet_Geral.
    std::function<std::optional<QString>(const QString &placa)> motoristaDaPlaca;

    // Sets what the data fields cannot say for this record and session; the picture stays as it
    // was at an installation outside the logo table.
    void preenche(data::ClientDataSet *registro, const shell::TConfig &config);

    // The print handlers of the "Outros" cell and of the driver cell.
    void QRDBText24Print(QString &texto);
    void QRLabel33Print(QString &texto);

private:
    // the record of the last fill; cleared with its holder
    QPointer<data::ClientDataSet> m_registro;
    std::unique_ptr<print::RowSource> m_dados;
};

// The one form, created on first use.
TForm_MinutaCtrc01 &Form_MinutaCtrc01();
// Tests: the next call creates the form anew.
void LiberaForm_MinutaCtrc01();

ResultadoDaImpressaoDoConhecimento ImprimeMinutaCtrc(const QString &Modo);

// The dispatcher's entries of the page-report minutas 0051 and 0063; empty for another code.
LayoutDeConhecimento layoutDeMinutaDePagina(const QString &codigo);

} // namespace cv::billoflading::printouts
