/*
 * Loads one freight contract into the data sets of TForm_Cfv and hands it to the layout that the
 * form code selects. ImprimeContratoDeFrete looks the code up in a table whose slots start empty
 * and are filled through defineLayoutDeContrato, so the start-up registration has to run before
 * the first print. ImprimeContratoDeFreteNovo bypasses the table and builds the page report
 * itself. Both load the contract first and stop with false when there is none. The layouts read
 * the data sets afterwards, so a successful load leaves them open.
 */
#include "contracts/printouts/ImprimeContratoDeFrete.h"

#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/ContratoDeClausulas.h"
#include "contracts/printouts/ContratoEmQuadros.h"
#include "contracts/printouts/FormulariosPreImpressos.h"
#include "contracts/printouts/ContratoPaginado.h"
#include "contracts/printouts/InstrumentosDeSubcontratacao.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <utility>

namespace cv::contracts::printouts {

namespace {

struct EntradaDoContrato {
    QString codigo;
    LayoutDeContrato layout;
};

// A function-local static, filled on first use with the codes in this order and no layouts.
// Callers get a reference, so a layout set by defineLayoutDeContrato is the one
// ImprimeContratoDeFrete finds later.
QList<EntradaDoContrato> &tabelaDoContrato()
{
    static QList<EntradaDoContrato> t = [] {
        QList<EntradaDoContrato> l;
        for (const char *c : {"0001", "0002", "0003", "0004", "0006", "0007", "0008", "0009", "0010", "0011", "0012"})
            l.append({QLatin1String(c), {}});
        return l;
    }();
    return t;
}

// A field the data set lacks gives an empty string, not an error; the query fed with it then gets
// an empty parameter.
QString valorDoCfv(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f ? f->asString().trimmed() : QString();
}

// Closed, given its positional values and opened: no row stays from an earlier contract.
void reabreDoCfv(data::ClientDataSet &ds, std::initializer_list<QString> valores)
{
    ds.close();
    int i = 0;
    // Parameters are named by position from P0: {Filial, Controle} sets P0 and P1. The order of
    // the values in each call must match the query of that data set.
    for (const QString &v : valores)
        ds.setParam(QStringLiteral("P%1").arg(i++), v);
    ds.open();
}

bool imprimeRelatorioDoContrato(print::Report &r, int copias, bool visualizar)
{
    r.setup.copies = copias;
    return visualizar ? r.previewPrinted(true) : r.print();
}

} // namespace

bool CarregaContratoParaImpressao(TForm_Cfv &f, const QString &Filial, const QString &Controle)
{
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Contratos..."));
    try {
        data::ClientDataSet &contrato = *f.ClientDataSet_Contrato;
        reabreDoCfv(contrato, {Filial, Controle});
        if (contrato.isEmpty()) {
            shell::FechaProcessa();
            ui::messageBox(QStringLiteral("Contrato de Frete nao encontrado"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
            return false;
        }
        // The trip's keys come from the contract row, so the contract must be open and not empty
        // before the data sets that depend on it.
        const QString filialViagem = valorDoCfv(contrato, "FilialViagem"), viagem = valorDoCfv(contrato, "NumeroDaViagem");
        reabreDoCfv(*f.ClientDataSet_ViagemManifesto, {filialViagem, viagem, QStringLiteral("VIA")});
        reabreDoCfv(*f.ClientDataSet_FilialOrigem, {valorDoCfv(contrato, "Filial")});
        reabreDoCfv(*f.ClientDataSet_FilialDestino, {valorDoCfv(contrato, "FilialDestino")});
        reabreDoCfv(*f.ClientDataSet_Motorista, {valorDoCfv(contrato, "Motorista")});
        reabreDoCfv(*f.ClientDataSet_Proprietario, {valorDoCfv(contrato, "Proprietario")});
        reabreDoCfv(*f.ClientDataSet_Veiculo, {valorDoCfv(contrato, "Placa")});
        reabreDoCfv(*f.ClientDataSet_SegundoVeiculo, {valorDoCfv(contrato, "SegundaPlaca")});
        reabreDoCfv(*f.ClientDataSet_Viagem, {filialViagem, viagem});
        // the entries and observation lines came with the contract row
        f.ClientDataSet_Lancamento->close();
        f.ClientDataSet_Lancamento->open();
        f.ClientDataSet_Observacao->close();
        f.ClientDataSet_Observacao->open();
        // Needs the row of Veiculo opened above, since the brand is a field of the vehicle and not
        // of the contract.
        reabreDoCfv(*f.ClientDataSet_VeiculoMarca1, {valorDoCfv(*f.ClientDataSet_Veiculo, "Marca")});
        reabreDoCfv(*f.ClientDataSet_Filial, {shell::Config().Filial});
    } catch (...) {
        // The wait window must also go when a query fails; the exception then continues to the
        // caller.
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    return true;
}

QStringList codigosDoContrato()
{
    QStringList c;
    for (const EntradaDoContrato &e : tabelaDoContrato())
        c << e.codigo;
    return c;
}

LayoutDeContrato defineLayoutDeContrato(const QString &codigo, LayoutDeContrato layout)
{
    // The old layout moves out as the new one moves in, so a caller can restore it later.
    for (EntradaDoContrato &e : tabelaDoContrato())
        if (e.codigo == codigo)
            return std::exchange(e.layout, std::move(layout));
    return {};
}

bool ImprimeContratoDeFrete(const QString &Filial, const QString &Controle, const QString &CodigoDoFormulario, bool ComAcento,
                            bool SegundaVia)
{
    TForm_Cfv &f = Form_Cfv();
    if (!CarregaContratoParaImpressao(f, Filial, Controle))
        return false;
    // A listed code whose slot is still empty answers false, because calling an empty
    // std::function would throw.
    for (const EntradaDoContrato &e : tabelaDoContrato())
        if (e.codigo == CodigoDoFormulario)
            return e.layout ? e.layout(f, ComAcento, SegundaVia) : false;
    return false;
}

bool ImprimeContratoDeFreteNovo(const QString &Filial, const QString &Controle, const QString &NumeroDaViagem,
                                const QString &CodigoDoFormulario, int Copias, bool Visualizar)
{
    TForm_Cfv &f = Form_Cfv();
    if (!CarregaContratoParaImpressao(f, Filial, Controle))
        return false;
    if (CodigoDoFormulario != QLatin1String("9999"))
        return false;
    TForm_ImpContratoNovoRE form(f, shell::Config(), NumeroDaViagem);
    return imprimeRelatorioDoContrato(*form.QuickRep_Relatorio, Copias, Visualizar);
}

void registraImpressaoDeContrato()
{
    registraInstrumentosDeSubcontratacao();
    manifests::printouts::defineRelatorioDeContratoDaViagem(
        QStringLiteral("9999"),
        [](manifests::printouts::TForm_ImpressaoViagem &dados, const manifests::printouts::ArgumentosDoContratoDaViagem &a) {
            // This report takes its data from the trip's print form, so no contract is loaded into
            // TForm_Cfv here.
            TForm_ImpContratoNovo form(dados, shell::Config(), a.numeroDaViagem, a.manifestos);
            return imprimeRelatorioDoContrato(*form.QuickRep_Relatorio, a.copias, a.visualizar);
        });
    registraContratosEmQuadros();
    registraFormulariosPreImpressos();
    registraContratoDeClausulas();
}

} // namespace cv::contracts::printouts
