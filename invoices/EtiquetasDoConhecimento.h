#pragma once
// Volume labels of a range of bills of lading: one label per volume, built in memory from the
// bills, their branch abbreviations and invoice rows (read through the generic provider of the
// operational server), printed in layout "0001" (page report with a bar code), "0002" (one
// dot-matrix job per label) or "0003" (three labels a page, one job per page). No rows are
// written: the list lives only while it prints.

#include <QList>
#include <QString>
#include <memory>

namespace cv::print {
class Report;
class RowSource;
namespace layout { struct TextLayout; }
}
namespace cv::remote { class ConnectionBroker; }

namespace cv::invoices {

struct EtiquetaDeVolume {
    QString FilialControle;   // invoice row's FilialLancamento + Controle
    QString Empresa;
    QString Remetente;
    QString Destinatario;
    QString NotaFiscal;
    QString Ordem;            // "0002/0005"
    QString Rota;             // origin / destination abbreviations, trimmed
    QString CONHECIMENTO;
    QString ENDERECO;
    QString CIDADE;
    QString UF;
    QString CEP;              // eight digits
    // The label's own bill's abbreviations as stored, for the first line of layout "0002".
    QString SiglaOrigem;
    QString SiglaDestino;
};

struct NotaDasEtiquetas {
    QString FilialLancamento, Controle, NotaFiscal;
    int Volumes = 0;
};

struct ConhecimentoDasEtiquetas {
    int Volumes = 0;
    QString FilialLancamento, Controle, Conhecimento;
    QString Remetente, Destinatario, TipoDeEndereco, Endereco, Cidade, Uf, Cep;
    QString SiglaOrigem, SiglaDestino;
    QList<NotaDasEtiquetas> notas;   // in the order read
};

struct ListaDeEtiquetas {
    QList<EtiquetaDeVolume> etiquetas;
    QString ultimaNota;   // the invoice number last read, for the dot-matrix job title
};

// Numbered per bill (`porConhecimento`: 1..the bill's Volumes with its first invoice) or per
// invoice row (1..the row's Volumes); a count of 0 gives no label.
ListaDeEtiquetas MontaEtiquetas(const QList<ConhecimentoDasEtiquetas> &conhecimentos, const QString &empresa, bool porConhecimento);

// The postal code a label prints: its digits, at most eight ("01234-567" -> "01234567").
QString CepDaEtiqueta(const QString &cep);

// Layout "0001": one label per page, with a Code 128 of FilialControle + NotaFiscal.
std::unique_ptr<print::Report> RelatorioEtiquetas0001(print::RowSource &linhas);
// A row source over the list (fields by the names of EtiquetaDeVolume, plus CodigoDeBarras).
std::unique_ptr<print::RowSource> FonteDasEtiquetas(const QList<EtiquetaDeVolume> &etiquetas);

const print::layout::TextLayout &LayoutEtiqueta0002();
const print::layout::TextLayout &LayoutEtiquetas0003();
// The page grids the text layouts print: "0002" one page per label, "0003" three labels a page;
// pages after the first behind a "\f" line.
QStringList GradeDasEtiquetas(const QString &layout, const ListaDeEtiquetas &lista);
// Prints the list in a layout; any other code prints nothing. False when an output failed.
bool ImprimeListaDeEtiquetas(const QString &layout, const ListaDeEtiquetas &lista);

// The bills of the range (numbers compared as text, both included) of a launching branch and
// series, in number order; labels numbered per bill in the installation of the session that
// numbers them so, per invoice row elsewhere. A server or printer error is shown, not thrown.
void ImprimeEtiquetasDoConhecimento(const QString &FilialLancamento, const QString &CtrcInicio, const QString &CtrcFim,
                                    const QString &Serie, const QString &Layout);
// The list the routine prints, read from the server.
ListaDeEtiquetas LeEtiquetasDoConhecimento(const QString &FilialLancamento, const QString &CtrcInicio, const QString &CtrcFim,
                                           const QString &Serie);

// Tests put their own broker in the operational server's place (null puts it back).
void DefineBrokerDasEtiquetas(remote::ConnectionBroker *broker);
remote::ConnectionBroker &BrokerDasEtiquetas();

} // namespace cv::invoices
