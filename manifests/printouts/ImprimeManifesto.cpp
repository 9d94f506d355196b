/*
 * Loads a trip into the shared holder, checks it and passes it to the function registered for the
 * form code. Three static tables hold those functions: an ordered list for ImprimeManifesto, and
 * two hashes for the manifest and contract reports of ImprimeManifestoNovo. The built-in entries
 * are registered once, before the first print or manifest replacement. Both routines go through
 * carregaViagemParaImpressao, and only a trip that passes reaches a layout, with the manifest
 * cursor back on its first row; the holder is released after the layouts have returned.
 */
#include "manifests/printouts/ImprimeManifesto.h"

#include "manifests/ConsultasDaImpressao.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ManifestoInterno.h"
#include "manifests/printouts/ViasDePreImpresso.h"
#include "manifests/printouts/ViasDeTexto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QHash>
#include <utility>

namespace cv::manifests::printouts {

namespace {

struct EntradaDoManifesto {
    QString codigo;
    // Empty until something is registered for the code; ImprimeManifesto then prints nothing and
    // returns false.
    LayoutDeManifesto layout;
};

// ImprimeManifesto's codes in the order they are compared.
QList<EntradaDoManifesto> &tabelaDoManifesto()
{
    // Built on first use, so the table exists whichever registration reaches it first. The codes
    // are fixed here; later calls only fill in the functions.
    static QList<EntradaDoManifesto> t = [] {
        QList<EntradaDoManifesto> l;
        for (const char *c : {"0001", "0002", "0003", "0004", "0005", "0007", "0008", "9999"})
            l.append({QLatin1String(c), {}});
        return l;
    }();
    return t;
}

QHash<QString, RelatorioDeManifesto> &relatoriosDoManifesto()
{
    static QHash<QString, RelatorioDeManifesto> r;
    return r;
}

QHash<QString, RelatorioDeContratoDaViagem> &relatoriosDoContratoDaViagem()
{
    static QHash<QString, RelatorioDeContratoDaViagem> r;
    return r;
}

// What each dot-matrix code takes of the caller's freight flag.
bool freteDoLayout(const QString &codigo, bool comValorDoFrete)
{
    // Layouts 0002, 0005 and 0007 are handed true, and 0004 and 9999 false, whatever the caller
    // asked; the rest, such as 0001, follow the caller.
    if (codigo == QLatin1String("0002") || codigo == QLatin1String("0005") || codigo == QLatin1String("0007"))
        return true;
    if (codigo == QLatin1String("0004") || codigo == QLatin1String("9999"))
        return false;
    return comValorDoFrete;
}

// One body for the internal report classes: Form needs a constructor taking the holder and the
// configuration, a ComValorDoFrete member and a QuickRep_Relatorio. Each instance has the
// RelatorioDeManifesto shape, so it goes straight into the table.
template <class Form>
bool imprimeManifestoInterno(TForm_ImpressaoViagem &dados, const ArgumentosDoRelatorio &a)
{
    Form form(dados, shell::Config());
    form.ComValorDoFrete = a.comValorDoFrete;
    print::Report &r = *form.QuickRep_Relatorio;
    r.setup.copies = a.copias;
    return a.visualizar ? r.previewPrinted(true) : r.print();
}

void registraManifestosInternos()
{
    static bool feito = false;
    if (feito)
        return;
    // Set before the registrars run: defineLayoutDeManifesto calls this function again, and with
    // the flag still false a registrar that uses it would recurse without end.
    feito = true;
    registraViasDeTexto();
    auto &r = relatoriosDoManifesto();
    // Codes 9998 and 9997 go only into this hash, so ImprimeManifesto, which searches the list,
    // does not find them.
    r.insert(QStringLiteral("9999"), imprimeManifestoInterno<TForm_ImpManifestoNovo>);
    r.insert(QStringLiteral("9998"), imprimeManifestoInterno<TForm_ImpManifestoNovoZNQ>);
    r.insert(QStringLiteral("9997"), imprimeManifestoInterno<TForm_ImpManifestoNovoDovelmarino>);
    auto &t = tabelaDoManifesto();
    // The built-in preview fills 9999 only if nothing has taken it by now. A layout set later
    // through defineLayoutDeManifesto replaces it.
    for (EntradaDoManifesto &e : t)
        if (e.codigo == QLatin1String("9999") && !e.layout)
            e.layout = [](TForm_ImpressaoViagem &dados, const ArgumentosDoManifesto &) {
                // previewed, no copies, no freight
                return imprimeManifestoInterno<TForm_ImpManifestoNovo>(dados, {true, false, 1});
            };
    registraViasDePreImpresso();
}

// Keeps the waiting window up while the dataset opens, and closes it on failure too before passing
// the exception on, so an error does not leave it on screen.
void abreComEspera(data::ClientDataSet &ds, const QString &espera)
{
    shell::MostraProcessa(espera);
    try {
        ds.open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
}

// Steps shared by both routines: load and check. False when a check refused the print (its
// message shown).
bool carregaViagemParaImpressao(TForm_ImpressaoViagem &f, const QString &Filial, const QString &NumeroDaViagem,
                                const QString &Serie, const QString &Manifesto)
{
    data::ClientDataSet &viagem = *f.ClientDataSet_ViaNovo;
    // Closed first because the holder may survive a refused print: open rows of the previous trip
    // must not be taken for this one.
    viagem.close();
    viagem.setParam(QStringLiteral("Filial"), Filial);
    viagem.setParam(QStringLiteral("NumeroDaViagem"), NumeroDaViagem);
    abreComEspera(viagem, QStringLiteral("Aguarde! Pesquisando Viagem"));
    if (viagem.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Manifesto não Encontrado para Impressão"), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Information);
        return false;
    }
    data::ClientDataSet &manifestos = *f.ClientDataSet_ViaManifestoNovo;
    manifestos.close();
    // FENDRAL prints every manifest of the trip, whatever the caller named
    const bool todos = shell::Config().NomeFantasia.trimmed() == QLatin1String("FENDRAL");
    manifestos.setParam(QStringLiteral("P0"), Filial);
    manifestos.setParam(QStringLiteral("P1"), NumeroDaViagem);
    manifestos.setParam(QStringLiteral("P2"), todos ? QStringLiteral("%") : Serie);
    manifestos.setParam(QStringLiteral("P3"), todos ? QStringLiteral("%") : Manifesto);
    abreComEspera(manifestos, QStringLiteral("Aguarde! Pesquisando Manifesto de Viagem"));
    if (manifestos.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Viagem sem Nenhum Manifesto para ser Impresso!!!\rVocê precisa Incluir pelo menos 1 "
                                         "Manifesto na Viagem para Imprimi-la..."),
                       {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return false;
    }
    data::ClientDataSet &conhecimentos = *f.ClientDataSet_ViagemManifestoCtrcNovo;
    // Walks the manifests before anything is printed, so one without bills cancels the whole trip
    // rather than stopping it half-way. The nested bills follow the current manifest row, hence
    // the test inside the loop.
    for (manifestos.first(); !manifestos.eof(); manifestos.next()) {
        if (!conhecimentos.active())
            conhecimentos.open();
        if (!conhecimentos.isEmpty())
            continue;
        const QString aviso = QStringLiteral("O manifesto ") + manifestos.fieldByName(QStringLiteral("Serie"))->asString() + u' ' +
                              manifestos.fieldByName(QStringLiteral("Manifesto"))->asString() +
                              QString::fromUtf8(" não possui conhecimentos.\r"
                                                "Você precisa Incluir pelo menos 1 Conhecimento no Manifesto para Imprimi-lo\r\r"
                                                "A impressão será cancelada.");
        ui::messageBox(aviso, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        manifestos.close();
        viagem.close();
        return false;
    }
    // The check left the cursor past the end; FonteDaVia would then skip the manifest row and fall
    // back to the trip.
    manifestos.first();
    data::ClientDataSet &contrato = *f.ClientDataSet_ContratoDeFrete;
    contrato.close();
    // read by Controle, so "the first row" is the same on every server
    contrato.setCommandText(QString::fromUtf8(consulta::ContratoDaViagemImp));
    contrato.setParam(QStringLiteral("FilialViagem"), Filial);
    contrato.setParam(QStringLiteral("NumeroDaViagem"), NumeroDaViagem);
    contrato.setParam(QStringLiteral("Situacao"), QStringLiteral("CANCELADO"));
    // A trip without a contract is not refused: the result is not tested here.
    contrato.open();
    return true;
}

} // namespace

QStringList codigosDoManifesto()
{
    QStringList c;
    for (const EntradaDoManifesto &e : tabelaDoManifesto())
        c << e.codigo;
    return c;
}

LayoutDeManifesto defineLayoutDeManifesto(const QString &codigo, LayoutDeManifesto layout)
{
    registraManifestosInternos();
    // Swaps in place, so the caller gets the old function back and can restore it later; an
    // unknown code leaves the table as it was.
    for (EntradaDoManifesto &e : tabelaDoManifesto())
        if (e.codigo == codigo)
            return std::exchange(e.layout, std::move(layout));
    return {};
}

RelatorioDeManifesto defineRelatorioDeManifesto(const QString &codigo, RelatorioDeManifesto relatorio)
{
    // The built-ins go in first; registered later, they would overwrite the report given here.
    registraManifestosInternos();
    RelatorioDeManifesto anterior = relatoriosDoManifesto().value(codigo);
    relatoriosDoManifesto().insert(codigo, std::move(relatorio));
    return anterior;
}

RelatorioDeContratoDaViagem defineRelatorioDeContratoDaViagem(const QString &codigo, RelatorioDeContratoDaViagem relatorio)
{
    // A code with no report yet gives back an empty function. No built-in registration comes
    // first, as it puts nothing in the contract table itself.
    RelatorioDeContratoDaViagem anterior = relatoriosDoContratoDaViagem().value(codigo);
    relatoriosDoContratoDaViagem().insert(codigo, std::move(relatorio));
    return anterior;
}

void registraImpressaoDeManifesto() { registraManifestosInternos(); }

bool ImprimeManifesto(const QString &Filial, const QString &NumeroDaViagem, const QString &Serie, const QString &Manifesto,
                      const QString &Visualizar, const QString &CodigoDoFormulario, bool ComValorDoFrete)
{
    registraManifestosInternos();
    TForm_ImpressaoViagem &f = Form_ImpressaoViagem();
    if (!carregaViagemParaImpressao(f, Filial, NumeroDaViagem, Serie, Manifesto))
        return false;
    bool imprimiu = false;
    for (const EntradaDoManifesto &e : tabelaDoManifesto())
        if (e.codigo == CodigoDoFormulario && e.layout) {
            // Only the exact text SIM asks for a preview; "sim" does not. The built-in 9999
            // previews either way.
            imprimiu = e.layout(f, {Visualizar == QLatin1String("SIM"), freteDoLayout(e.codigo, ComValorDoFrete)});
            break;
        }
    LiberaForm_ImpressaoViagem();
    return imprimiu;
}

ResultadoDoManifestoNovo ImprimeManifestoNovo(const QString &Filial, const QString &NumeroDaViagem, const QString &Serie,
                                              const QString &Manifesto, bool Visualizar, const QString &CodigoDoFormulario,
                                              const QString &CodigoDoContrato, bool ComValorDoFrete, int CopiasDoManifesto,
                                              int CopiasDoContrato)
{
    registraManifestosInternos();
    ResultadoDoManifestoNovo r;
    TForm_ImpressaoViagem &f = Form_ImpressaoViagem();
    if (!carregaViagemParaImpressao(f, Filial, NumeroDaViagem, Serie, Manifesto))
        return r;
    // A code outside these three is ignored even if a report was registered for it; zero or
    // negative copies skip the manifest but not the contract.
    const bool relatorioDoManifesto = CodigoDoFormulario == QLatin1String("9999") || CodigoDoFormulario == QLatin1String("9998") ||
                                      CodigoDoFormulario == QLatin1String("9997");
    if (CopiasDoManifesto > 0 && relatorioDoManifesto)
        if (const RelatorioDeManifesto rel = relatoriosDoManifesto().value(CodigoDoFormulario))
            r.manifesto = rel(f, {Visualizar, ComValorDoFrete, CopiasDoManifesto});
    if (CopiasDoContrato > 0) {
        data::ClientDataSet &g = *f.ClientDataSet_Geral;
        g.close();
        g.setCommandText(QString::fromUtf8(consulta::ManifestosDaSerie));
        g.setParam(QStringLiteral("Filial"), f.ClientDataSet_ViaNovo->fieldByName(QStringLiteral("Filial"))->asString());
        g.setParam(QStringLiteral("NumeroDaViagem"), f.ClientDataSet_ViaNovo->fieldByName(QStringLiteral("NumeroDaViagem"))->asString());
        g.setParam(QStringLiteral("Serie"), QStringLiteral("MDFe"));
        g.open();
        QString lista;
        // Rows 12 and 15 give "12/15/": each number is trimmed and followed by a slash, the last
        // one too, and no rows give an empty text.
        for (g.first(); !g.eof(); g.next())
            lista += g.field(0)->asString().trimmed() + u'/';
        g.close();
        // The contract goes ahead even if the manifest printed nothing, and the two results are
        // kept apart in r.
        if (CodigoDoContrato == QLatin1String("9999"))
            if (const RelatorioDeContratoDaViagem rel = relatoriosDoContratoDaViagem().value(CodigoDoContrato))
                r.contrato = rel(f, {Visualizar, CopiasDoContrato, NumeroDaViagem, lista.trimmed()});
    }
    LiberaForm_ImpressaoViagem();
    return r;
}

} // namespace cv::manifests::printouts
