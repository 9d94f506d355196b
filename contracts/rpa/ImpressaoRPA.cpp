/*
 * Holds the datasets a receipt is printed from and chooses the layout that prints them. The print
 * functions share one data form, created on first use, and open the group of datasets that the
 * layout needs before calling it. ImprimeReciboRPA looks for the receipt in the way the configured
 * regime asks, then goes by the branch's form code, while ImprimeReciboRPANovo receives the layout
 * code from its caller. Since the form outlives a single receipt, each open method closes and
 * reopens its datasets so that a layout does not meet the rows of an earlier one.
 */
#include "contracts/rpa/ImpressaoRPA.h"

#include "contracts/Instalacao.h"
#include "contracts/rpa/ConsultasDaImpressao.h"
#include "contracts/rpa/ImpRPANovoZanquesa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"

#include <QPointer>

namespace cv::contracts::rpa {

namespace {

// The QPointer turns null by itself if the form is destroyed elsewhere, so the accessor then
// creates a new one instead of returning a dangling reference.
QPointer<TForm_ImpressaoRPA> g_formImpressaoRPA;

// Closing first drops the rows of the earlier receipt; the statement and its parameters are then
// replaced together before opening.
void reabre(data::ClientDataSet *ds, const char *sql, const data::Params &p)
{
    ds->close();
    ds->setCommandText(QString::fromUtf8(sql));
    ds->params() = p;
    ds->open();
}

// The key shared by most of the statements. Both parts are trimmed so that padded screen values
// still match.
data::Params chaveDoRecibo(const QString &filial, const QString &numero)
{
    return {data::Param{QStringLiteral("Filial"), filial.trimmed()}, data::Param{QStringLiteral("NumeroDoRecibo"), numero.trimmed()}};
}

// Gives an empty text when there is no record or no such field, which lets the next query of a
// chain be opened with a blank key instead of failing.
QString campoDe(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

} // namespace

TForm_ImpressaoRPA::TForm_ImpressaoRPA(remote::ConnectionBroker *operacional, remote::ConnectionBroker *acesso)
    : m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_acesso(registers::conexao(acesso, registers::Servidor::Licenca))
{
    setObjectName(QStringLiteral("Form_ImpressaoRPA"));
    const char *geral = "DataSetProvider_Geral";
    // The datasets made this way differ only in name: they share the general provider and receive
    // their statement later, in reabre.
    const auto novo = [&](const char *nome) { return data::conjuntoNomeado(this, nome, m_operacional, geral); };
    ClientDataSet_Cabecalho = novo("ClientDataSet_Cabecalho");
    ClientDataSet_INSS = novo("ClientDataSet_INSS");
    ClientDataSet_Creditos = novo("ClientDataSet_Creditos");
    ClientDataSet_Debitos = novo("ClientDataSet_Debitos");
    ClientDataSet_ImpRPA = data::conjuntoNomeado(this, "ClientDataSet_ImpRPA", m_operacional, "DataSetProvider_ImpRPA");
    // These four are nested in ClientDataSet_ImpRPA and are filled from it, which is why
    // abreImpRPA opens only the parent.
    SQLDataSet_ImpRPAL = data::conjuntoAninhado(ClientDataSet_ImpRPA, "SQLDataSet_ImpRPAL", "SQLDataSet_ImpRPAL");
    SQLDataSet_ImpRPAMA = data::conjuntoAninhado(ClientDataSet_ImpRPA, "SQLDataSet_ImpRPAMA", "SQLDataSet_ImpRPAMA");
    SQLDataSet_ImpRPARE = data::conjuntoAninhado(ClientDataSet_ImpRPA, "SQLDataSet_ImpRPARE", "SQLDataSet_ImpRPARE");
    SQLDataSet_ImpMA = data::conjuntoAninhado(ClientDataSet_ImpRPA, "SQLDataSet_ImpMA", "SQLDataSet_ImpMA");
    ClientDataSet_RE = novo("ClientDataSet_RE");
    ClientDataSet_Contrato = novo("ClientDataSet_Contrato");
    ClientDataSet_Recibo = novo("ClientDataSet_Recibo");
    ClientDataSet_Titular = novo("ClientDataSet_Titular");
    ClientDataSet_DebitosNoPeriodo = novo("ClientDataSet_DebitosNoPeriodo");
    ClientDataSet_Historico = novo("ClientDataSet_Historico");
    ClientDataSet_FormularioSerie = novo("ClientDataSet_FormularioSerie");
    ClientDataSet_ImpReciboNovo = novo("ClientDataSet_ImpReciboNovo");
    ClientDataSet_Zanquesa = novo("ClientDataSet_Zanquesa");
    ClientDataSet_EntradasDoRecibo = novo("ClientDataSet_EntradasDoRecibo");
    // The total named ValorBruto is the sum of the Diaria column over the bills, and it is kept by
    // the dataset rather than by the layouts.
    ClientDataSet_Recibo->addAggregate({QStringLiteral("ValorBruto"), QStringLiteral("Sum(Diaria)"), {}});
    ClientDataSet_Recibo->setAggregatesActive(true);
    ClientDataSet_DebitosNoPeriodo->addAggregate({QStringLiteral("DebitoTotal"), QStringLiteral("Sum(Debito)"), {}});
    ClientDataSet_DebitosNoPeriodo->setAggregatesActive(true);
}

// This dataset has a provider of its own, so only the parameters are set and no statement is sent.
// The result tells whether the receipt exists.
bool TForm_ImpressaoRPA::abreImpRPA(const QString &filial, const QString &numero)
{
    ClientDataSet_ImpRPA->close();
    ClientDataSet_ImpRPA->params() = chaveDoRecibo(filial, numero);
    ClientDataSet_ImpRPA->open();
    return !ClientDataSet_ImpRPA->isEmpty();
}

// Opens a chain in which each query takes its key from the one before: delivery lists, then the
// contract of the first list, then the bills of that contract. The order cannot be changed. Only
// an empty first query makes it return false; a list without a contract still returns true.
bool TForm_ImpressaoRPA::abreAutomatico(const QString &filial, const QString &numero)
{
    const data::Params chave = chaveDoRecibo(filial, numero);
    reabre(ClientDataSet_RE, consulta::RelacoesParaImpressao, chave);
    // the contract of the first list, then its bills; an earlier receipt's stay closed
    ClientDataSet_Contrato->close();
    ClientDataSet_Recibo->close();
    // Leaving here keeps the holder, debit and history datasets as they were, so callers must not
    // print after a false result.
    if (ClientDataSet_RE->isEmpty())
        return false;
    // campoDe reads the record the dataset stands on after opening, so a receipt with several
    // lists takes its contract from the first.
    reabre(ClientDataSet_Contrato, consulta::ContratoDaRelacao,
           {data::Param{QStringLiteral("FilialViagem"), campoDe(ClientDataSet_RE, "Filial")},
            data::Param{QStringLiteral("NumeroDaViagem"), campoDe(ClientDataSet_RE, "RelacaoDeEntrega")}});
    reabre(ClientDataSet_Recibo, consulta::ConhecimentosDoContrato,
           {data::Param{QStringLiteral("FilialCF"), campoDe(ClientDataSet_Contrato, "FilialCF")},
            data::Param{QStringLiteral("ControleCF"), campoDe(ClientDataSet_Contrato, "ControleCF")}});
    reabre(ClientDataSet_Titular, consulta::TitularDoRecibo, chave);
    // The receipt's branch goes by another parameter name in this statement, so the shared key
    // cannot be used. "D" restricts it to debits.
    reabre(ClientDataSet_DebitosNoPeriodo, consulta::DebitosNoPeriodo,
           {data::Param{QStringLiteral("FilialRecibo"), filial.trimmed()}, data::Param{QStringLiteral("NumeroDoRecibo"), numero.trimmed()},
            data::Param{QStringLiteral("DebitoCredito"), QStringLiteral("D")}});
    reabre(ClientDataSet_Historico, consulta::HistoricoDoRecibo, chave);
    return true;
}

void TForm_ImpressaoRPA::abreFormulario(const QString &filial)
{
    reabre(ClientDataSet_FormularioSerie, consulta::FormularioDoRecibo, {data::Param{QStringLiteral("Filial"), filial.trimmed()}});
}

void TForm_ImpressaoRPA::abreRPA0001(const QString &filial, const QString &numero)
{
    const data::Params chave = chaveDoRecibo(filial, numero);
    reabre(ClientDataSet_Cabecalho, consulta::CabecalhoDoRecibo, chave);
    // The INSS table is the same for every receipt, so it takes no parameters.
    reabre(ClientDataSet_INSS, consulta::TabelaDoINSS, {});
    reabre(ClientDataSet_Creditos, consulta::CreditosDoRecibo, chave);
    reabre(ClientDataSet_Debitos, consulta::DebitosDoRecibo, chave);
}

bool TForm_ImpressaoRPA::abreReciboNovo(const QString &filial, const QString &numero)
{
    const data::Params chave = chaveDoRecibo(filial, numero);
    reabre(ClientDataSet_ImpReciboNovo, consulta::ImpReciboNovo, chave);
    reabre(ClientDataSet_Zanquesa, consulta::ConhecimentosDoRecibo, chave);
    reabre(ClientDataSet_EntradasDoRecibo, consulta::EntradasDoRecibo, chave);
    // Only the receipt itself decides the result. The bills and the entry totals may be empty, and
    // the report then prints no bills and a zero balance.
    return !ClientDataSet_ImpReciboNovo->isEmpty();
}

QDate TForm_ImpressaoRPA::dataDoServidor() const { return registers::DataDoServidor(m_acesso); }

// The connections matter only to the call that creates the form; while it exists, later calls get
// the same object and their arguments are ignored.
TForm_ImpressaoRPA &Form_ImpressaoRPA(remote::ConnectionBroker *operacional, remote::ConnectionBroker *acesso)
{
    if (!g_formImpressaoRPA)
        g_formImpressaoRPA = new TForm_ImpressaoRPA(operacional, acesso);
    return *g_formImpressaoRPA;
}

// Does nothing harmful when there is no form, since deleting a null pointer has no effect.
// References obtained earlier from Form_ImpressaoRPA are invalid afterwards.
void LiberaForm_ImpressaoRPA()
{
    delete g_formImpressaoRPA.data();
    g_formImpressaoRPA = nullptr;
}

QString CompletaTexto(const QString &texto, int largura, QChar preenchimento)
{
    // Appends a full width of filler and then cuts, so the result has exactly largura characters:
    // "AB" with width 5 and '*' becomes "AB*****" and then "AB***". A longer text loses its end.
    return (texto.trimmed() + QString(largura, preenchimento)).left(largura);
}

// Finds the receipt first and the form second, so a missing receipt is reported before a missing
// form. Some layouts need the datasets of the other mode, and these are opened just before the
// layout is called.
ResultadoDaImpressaoRPA ImprimeReciboRPA(const QString &filial, const QString &numero, const QString &previa)
{
    TForm_ImpressaoRPA &f = Form_ImpressaoRPA();
    const shell::TConfig &cfg = shell::Config();
    const bool automatico = cfg.RegimePagtoAutonomo.trimmed() == QLatin1String("Automatico");
    const bool achou = automatico ? f.abreAutomatico(filial, numero) : f.abreImpRPA(filial, numero);
    if (!achou) {
        ui::messageBox(QString::fromUtf8(MsgReciboNaoEncontrado), QStringLiteral("Atenção!"), ui::MessageButtons::Ok,
                       ui::MessageIcon::Warning);
        return ResultadoDaImpressaoRPA::NaoEncontrado;
    }
    f.abreFormulario(filial);
    // Installations of this kind always use this layout in preview: neither the caller's previa
    // nor the branch's form code is looked at, and a branch without a form can still print.
    if (instalacao::reciboSempreNaPrevia(cfg)) {
        // the layout of the ordinary mode reads the receipt of that mode
        if (automatico)
            f.abreImpRPA(filial, numero);
        return RPA0002(f, cfg, QStringLiteral("SIM"));
    }
    if (f.ClientDataSet_FormularioSerie->isEmpty()) {
        ui::messageBox(QString::fromUtf8(MsgSemFormularioRPA), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return ResultadoDaImpressaoRPA::SemFormulario;
    }
    const QString codigo = campoDe(f.ClientDataSet_FormularioSerie, "CodigoDoFormulario");
    if (codigo == QLatin1String("0001")) {
        f.abreRPA0001(filial, numero);
        return RPA0001(f, cfg, previa);
    }
    // each layout reads the datasets of its own mode: opened here when the branch's regime is
    // the other one, so a layout never prints what an earlier receipt left in them
    if (codigo == QLatin1String("0002")) {
        if (automatico)
            f.abreImpRPA(filial, numero);
        return RPA0002(f, cfg, previa);
    }
    if (codigo == QLatin1String("0003")) {
        // In automatic mode the datasets are already open and the short circuit avoids a second
        // round of queries. In the other mode they are opened here, and this can fail even though
        // the receipt was found above, because the search now goes by delivery lists.
        if (!automatico && !f.abreAutomatico(filial, numero)) {
            ui::messageBox(QString::fromUtf8(MsgReciboNaoEncontrado), QStringLiteral("Atenção!"), ui::MessageButtons::Ok,
                           ui::MessageIcon::Warning);
            return ResultadoDaImpressaoRPA::NaoEncontrado;
        }
        return RPA0003(f, cfg, previa);
    }
    // A form code without a layout gives the same result as a branch without a form, but shows no
    // message, so the caller has only the return value to go by.
    return ResultadoDaImpressaoRPA::SemFormulario;
}

ResultadoDaImpressaoRPA ImprimeReciboRPANovo(const QString &filial, const QString &numero, const QString &codigo,
                                             const QString &previa)
{
    TForm_ImpressaoRPA &f = Form_ImpressaoRPA();
    if (!f.abreReciboNovo(filial, numero)) {
        ui::showMessage(QString::fromUtf8(MsgReciboNaoEncontrado));
        return ResultadoDaImpressaoRPA::NaoEncontrado;
    }
    // The code is checked after the receipt is opened, so an unknown receipt is reported whatever
    // the layout. An unknown code returns without a message.
    if (codigo.trimmed() != QLatin1String("9999"))
        return ResultadoDaImpressaoRPA::SemFormulario;
    // The report is built after abreReciboNovo because its constructor reads the open datasets. It
    // lives only for this call, while the data form stays for the next receipt.
    TForm_ImpRPANovoZanquesa relatorio(f, shell::Config());
    return relatorio.imprime(previa.trimmed() == QLatin1String("SIM"));
}

} // namespace cv::contracts::rpa
