#pragma once
// ImprimeFatura: the one routine that prints, previews or exports an invoice. It loads the
// invoice once into the holder TForm_Fat and hands over to the layout its code names; layouts
// register by code in one table, compared exactly in the order they were registered.

#include "billing/printouts/DadosDaFatura.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::print { struct PageDocument; }

namespace cv::billing {

struct ResultadoDaFatura {
    enum class Situacao { Impressa, Visualizada, Exportada, NaoEncontrada, SemLayout, Falhou };
    Situacao situacao = Situacao::SemLayout;
    QStringList arquivos;   // Exportada: the files written, in sheet order (the main file last)
    QString mensagem;       // Falhou
};

struct PedidoDaFatura {
    bool Visualizar = false;
    bool ExportarPdf = false;
    bool PastaPorFatura = false;
};

// The print data holder: never shown, created on first use and kept until the program ends.
class TForm_Fat : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Fat(remote::ConnectionBroker *faturamento, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Fatura;   // DataSetProvider_CRImp with its nested sets
    data::ClientDataSet *ClientDataSet_Ctrc;     // the page reports' bill list
    data::ClientDataSet *ClientDataSet_Geral;    // the page reports' look-ups

    // Loads the invoice with everything the layouts read; false when no row has this key.
    bool abre(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura);
    const DadosDaFatura &dados() const { return m_dados; }
    // Tests: the layouts run on a record made in memory.
    void defineDados(DadosDaFatura dados) { m_dados = std::move(dados); }

private:
    remote::ConnectionBroker *m_faturamento;
    DadosDaFatura m_dados;
};

TForm_Fat &Form_Fat();
// Tests: the billing broker a holder created from now on uses (null: the session's), and
// dropping the holder and the page-report forms (their logo choice with them).
void DefineBrokerDaFatura(remote::ConnectionBroker *faturamento);
void LiberaForm_Fat();

using LayoutDaFatura = std::function<ResultadoDaFatura(const DadosDaFatura &, const PedidoDaFatura &)>;
// Adds a layout under `codigo` at the end of the table (a code already there is replaced in place);
// an empty layout takes the code out. Answers the layout the code had (empty when none), so a
// caller that stands in for one for a while can put it back.
LayoutDaFatura RegistraLayoutDaFatura(const QString &codigo, LayoutDaFatura layout);

// Shows the wait window, loads the invoice ("Dados desta Fatura não foram Encontrado" when it is
// missing) and runs the layout of the code; a code without layout prints nothing, silently.
// Errors of the server reach the caller.
ResultadoDaFatura ImprimeFatura(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura,
                                const QString &CodigoDoFormulario, bool Visualizar, bool ExportarPdf, bool PastaPorFatura);

// The page-report output shared by the layouts: preview or print one document.
ResultadoDaFatura SaidaDaFatura(const print::PageDocument &doc, bool Visualizar);

} // namespace cv::billing
