#pragma once
// TForm_Minuta ("Minuta"): the delivery minuta of code 0051, a Letter page report over the bill's
// print record in TForm_Cnh with the installation's logo, the parties' telephones, the notes with
// their purchase orders, a delivery checklist and the receipt fields. Its extra reads go through
// the holder's ClientDataSet_Geral (statements in Consultas.h). The form lives for one call, so
// every call starts from the design lines.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

namespace cv::data { class ClientDataSet; }
namespace cv::print { class Report; class RowSource; }
namespace cv::shell { struct TConfig; }

namespace cv::billoflading::printouts {

class TForm_Cnh;

// Every row of the holder's ClientDataSet_Geral opened with the statement, its columns as text.
// The dataset stays open on it.
QList<QStringList> linhasDoGeralDoCnh(TForm_Cnh &form, const char *sql, const QList<std::pair<QString, QString>> &params);

// What the minuta reads beyond the print record.
struct ConsultasDaMinuta0051 {
    std::function<QString(const QString &cnpj)> complemento;      // empty without a client row
    std::function<QStringList(const QString &cnpj)> telefones;    // contacts but birth date, e-mail and site
    std::function<QStringList(const QString &nota)> pedidoDaNota; // {OrdemDeCompraAlternativo, PedidoDeCompra}
};
// The same read through the holder, for the bill of its print record.
ConsultasDaMinuta0051 consultasDaMinuta0051(TForm_Cnh &form);

class TForm_Minuta : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Minuta(QWidget *parent = nullptr);
    ~TForm_Minuta() override;

    // "Minuta de Entrega": Letter portrait, Arial 10, one title band (QRBand1).
    std::unique_ptr<print::Report> QuickRep_Minuta;

    // Fills the report for the print record's current row (its nested notes and observations)
    // and the session.
    void preenche(data::ClientDataSet *registro, const ConsultasDaMinuta0051 &consultas, const shell::TConfig &config);

private:
    std::unique_ptr<print::RowSource> m_dados;
};

// Code 0051: fills the minuta for the bill in the holder and previews it; returns after the
// preview, having released the form. Errors of the server or the engine reach the caller.
bool ImprimeMinuta0051(TForm_Cnh &form);

} // namespace cv::billoflading::printouts
