#pragma once
// ImprimeBloqueto: the boleto of one duplicata. It reads the duplicata with its invoice, the
// payer, the bearer's account with its boleto settings and company (queries of
// collection/Consultas.h through DataSetProvider_Geral of the billing server), fills a fresh
// title and prints it in a laser layout (the personalised one with the invoice's bills of
// lading and service invoices in its detail area) or on the bank's pre-printed form. Callers:
// the bloqueto print screen and billing's invoice e-mail (GravaBoletoEmPdf).
#include "collection/engine/Titulo.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::collection::printouts {

// The print form: never shown, a holder of the datasets (positioned on the duplicata, its
// payer and account for the pre-printed layouts) and of the title being printed.
class TForm_Blq : public QObject {
    Q_OBJECT
public:
    explicit TForm_Blq(remote::ConnectionBroker *faturamento, QObject *parent = nullptr);
    ~TForm_Blq() override;

    data::ClientDataSet *ClientDataSet_LogoTipo;
    data::ClientDataSet *ClientDataSet_Dup;
    data::ClientDataSet *ClientDataSet_Cliente;
    data::ClientDataSet *ClientDataSet_Conta;
    data::ClientDataSet *ClientDataSet_Ctrc;
    data::ClientDataSet *ClientDataSet_NotaFiscalServico;
    data::ClientDataSet *ClientDataSet_Geral;

    // The title of the last call; each call starts a new one.
    TbolTitulo &bolTitulo() { return *m_titulo; }
    TbolTitulo &novoTitulo();

    // The company's logo, read once per company (a company without a readable one has none).
    QImage logoDaEmpresa(const QString &Empresa);
    remote::ConnectionBroker *faturamento() const { return m_faturamento; }

private:
    remote::ConnectionBroker *m_faturamento;
    std::unique_ptr<TbolTitulo> m_titulo;
    QHash<QString, QImage> m_logos;
};

// The global instance, created on first use by the calling screens.
TForm_Blq &Form_Blq();
// Tests: the billing broker a form created from now on uses (null: the session's), and
// releasing the form.
void DefineBrokerDoBloqueto(remote::ConnectionBroker *faturamento);
void LiberaForm_Blq();

struct ResultadoDoBloqueto {
    enum class Situacao { Impresso, Visualizado, Exportado, Cancelado, Falhou, NaoEncontrado, SemLayout };
    Situacao situacao = Situacao::SemLayout;
    QString mensagem;   // Falhou, NaoEncontrado: why (the engine's message, the export's, a missing row's)
    bool mensagemMostrada = false;   // the entry itself showed it (a missing duplicata or account)
    QString arquivo;    // Exportado: the PDF written
    bool impresso() const
    {
        return situacao == Situacao::Impresso || situacao == Situacao::Visualizado || situacao == Situacao::Exportado;
    }
};

// Beyond the eight arguments: the PDF-only form of the e-mail.
struct OpcoesDoBloqueto {
    bool SoPdf = false;          // the account's laser layout written as PDF, whatever the account prints on
    QString NomeDoArquivo;       // the copy's name in "CópiaDeFatura" (empty: "Boleto" + ".PDF")
};

// Carteira is not used. VisualizarAntes previews (or, for a personalised boleto with
// GerarCopia other than "NAO", writes the PDF copy); false prints. TipoDeBloqueto "PADRAO" or
// "PERSONALIZADO"; any other text prints the standard layout.
ResultadoDoBloqueto ImprimeBloqueto(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura,
                                    const QString &Ordem, const QString &Carteira, bool VisualizarAntes,
                                    const QString &TipoDeBloqueto, const QString &GerarCopia,
                                    const OpcoesDoBloqueto &opcoes = {});

// The boleto of one duplicata as a PDF in "CópiaDeFatura", in the layout its account names
// ("PADRAO", else the personalised one), without preview: Exportado with the path written, or
// the failure with its message. NomeDoArquivo is a plain file name (none: "Boleto.PDF").
ResultadoDoBloqueto GravaBoletoEmPdf(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura,
                                     const QString &Ordem, const QString &NomeDoArquivo = QString());
// The name of an instalment's boleto among others of one message:
// "Boleto_" + invoice + "_" + instalment without "/" + ".pdf".
QString NomeDoBoletoDaParcela(const QString &Fatura, const QString &Ordem);

// The detail area's lines are cut to this width.
inline constexpr int kLarguraDoDetalhe = 99;

} // namespace cv::collection::printouts
